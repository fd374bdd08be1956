// A DDE server answering "PROGMAN" on its own thread, recording execute commands.
#include "tests/unit/progman_server.h"

#include <windows.h>
#include <ddeml.h>
#include <string.h>

namespace {

constexpr int kMaxCommands = 32;
constexpr int kMaxCommandText = 1024;
constexpr DWORD kStartWait = 10000;

CRITICAL_SECTION s_lock;
bool s_lockReady = false;
char s_commands[kMaxCommands][kMaxCommandText];
int s_commandCount = 0;
int s_connections = 0;

HANDLE s_thread = nullptr;
DWORD s_threadId = 0;
HANDLE s_ready = nullptr;
int s_registered = 0;
DWORD s_instance = 0;
HSZ s_service = nullptr;

HDDEDATA CALLBACK ServerCallback(UINT type, UINT, HCONV, HSZ topic, HSZ, HDDEDATA data,
                                 ULONG_PTR, ULONG_PTR) {
    switch (type) {
    case XTYP_CONNECT:
        if (DdeCmpStringHandles(topic, s_service) != 0)
            return nullptr;
        EnterCriticalSection(&s_lock);
        ++s_connections;
        LeaveCriticalSection(&s_lock);
        return reinterpret_cast<HDDEDATA>(TRUE);
    case XTYP_EXECUTE: {
        char text[kMaxCommandText] = "";
        DWORD size = DdeGetData(data, reinterpret_cast<LPBYTE>(text), sizeof text - 1, 0);
        text[size < sizeof text ? size : sizeof text - 1] = 0;
        EnterCriticalSection(&s_lock);
        if (s_commandCount < kMaxCommands)
            lstrcpynA(s_commands[s_commandCount++], text, kMaxCommandText);
        LeaveCriticalSection(&s_lock);
        return reinterpret_cast<HDDEDATA>(DDE_FACK);
    }
    }
    return nullptr;
}

DWORD WINAPI ServerThread(void*) {
    s_instance = 0;
    if (DdeInitializeA(&s_instance, ServerCallback,
                       APPCLASS_STANDARD | CBF_SKIP_REGISTRATIONS | CBF_SKIP_UNREGISTRATIONS,
                       0) == DMLERR_NO_ERROR) {
        s_service = DdeCreateStringHandleA(s_instance, "PROGMAN", CP_WINANSI);
        s_registered = s_service && DdeNameService(s_instance, s_service, nullptr, DNS_REGISTER);
    }
    SetEvent(s_ready);
    MSG msg;
    while (s_registered && GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    if (s_service) {
        DdeNameService(s_instance, s_service, nullptr, DNS_UNREGISTER);
        DdeFreeStringHandle(s_instance, s_service);
    }
    if (s_instance)
        DdeUninitialize(s_instance);
    s_service = nullptr;
    s_instance = 0;
    return 0;
}

}  // namespace

int StartProgmanServer() {
    if (!s_lockReady) {
        InitializeCriticalSection(&s_lock);
        s_lockReady = true;
    }
    ClearProgmanCommands();
    s_registered = 0;
    s_ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    s_thread = CreateThread(nullptr, 0, ServerThread, nullptr, 0, &s_threadId);
    if (!s_thread)
        return 0;
    WaitForSingleObject(s_ready, kStartWait);
    return s_registered;
}

void StopProgmanServer() {
    if (!s_thread)
        return;
    PostThreadMessageA(s_threadId, WM_QUIT, 0, 0);
    WaitForSingleObject(s_thread, kStartWait);
    CloseHandle(s_thread);
    CloseHandle(s_ready);
    s_thread = nullptr;
    s_ready = nullptr;
}

int ProgmanCommandCount() {
    EnterCriticalSection(&s_lock);
    int count = s_commandCount;
    LeaveCriticalSection(&s_lock);
    return count;
}

const char* ProgmanCommand(int index) {
    return index >= 0 && index < ProgmanCommandCount() ? s_commands[index] : "";
}

void ClearProgmanCommands() {
    EnterCriticalSection(&s_lock);
    s_commandCount = 0;
    s_connections = 0;
    LeaveCriticalSection(&s_lock);
}

int ProgmanConnectionCount() {
    EnterCriticalSection(&s_lock);
    int count = s_connections;
    LeaveCriticalSection(&s_lock);
    return count;
}
