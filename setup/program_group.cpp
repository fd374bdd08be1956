// Client of the shell's program-group DDE interface (service and topic "PROGMAN").
#include "setup/program_group.h"

#include <windows.h>
#include <ddeml.h>
#include <string.h>

#include "app/text_format.h"
#include "app/text_ring.h"
#include "resources/resource.h"
#include "setup/program_group_commands.h"

namespace {

constexpr char kServiceName[] = "PROGMAN";
constexpr DWORD kTransactionTimeout = 5000;  // ms for each execute transaction
constexpr DWORD kSettleTime = 500;           // ms after the last command

struct GroupConversation {
    DWORD instance;
    HCONV conversation;
    HSZ serviceName;
};

GroupConversation s_group = {};
constexpr UINT kConvContextSize = 36;
static_assert(sizeof(CONVCONTEXT) == kConvContextSize, "the 32-bit CONVCONTEXT record");
// The record's size alone is set; every other field 0.
CONVCONTEXT s_context = {kConvContextSize, 0, 0, 0, 0, 0, {}};

HDDEDATA CALLBACK GroupCallback(UINT, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR) {
    return nullptr;
}

int OpenGroupConversation() {
    s_group.instance = 0;
    if (DdeInitializeA(&s_group.instance, GroupCallback, APPCMD_CLIENTONLY, 0) !=
        DMLERR_NO_ERROR) {
        s_group.instance = 0;
        EndGroupConversation();
        return 0;
    }
    s_group.serviceName = DdeCreateStringHandleA(s_group.instance, kServiceName, CP_WINANSI);
    if (!s_group.serviceName) {
        EndGroupConversation();
        return 0;
    }
    s_group.conversation =
        DdeConnect(s_group.instance, s_group.serviceName, s_group.serviceName, &s_context);
    if (!s_group.conversation) {
        EndGroupConversation();
        return 0;
    }
    return 1;
}

}  // namespace

int ExecuteGroupCommand(const char* format, const char* a1, const char* a2, const char* a3) {
    if (!format)
        return 0;
    char command[kCommandSize];
    if (!ComposeGroupCommand(command, countof(command), format, a1, a2, a3))
        return 0;
    HDDEDATA data = DdeCreateDataHandle(s_group.instance, reinterpret_cast<LPBYTE>(command),
                                        static_cast<DWORD>(strlen(command) + 1), 0, nullptr,
                                        CF_TEXT, 0);
    if (!data)
        return 0;
    HDDEDATA result =
        DdeClientTransaction(reinterpret_cast<LPBYTE>(data), static_cast<DWORD>(-1),
                             s_group.conversation, nullptr, 0, XTYP_EXECUTE,
                             kTransactionTimeout, nullptr);
    if (!result) {
        DdeGetLastError(s_group.instance);
        return 0;
    }
    return 1;
}

void EndGroupConversation() {
    if (s_group.serviceName)
        DdeFreeStringHandle(s_group.instance, s_group.serviceName);
    if (s_group.conversation)
        DdeDisconnect(s_group.conversation);
    if (s_group.instance)
        DdeUninitialize(s_group.instance);
    s_group = GroupConversation{};
}

int CreateProgramGroup(const char* programPath, const char* readmePath,
                       const char* uninstallerPath, const char* uninstallCommandLine) {
    // A path too long for its buffer would give a cut item: the group is left out instead.
    GroupArguments args;
    if (!PrepareGroupArguments(programPath, readmePath, uninstallerPath, uninstallCommandLine,
                               &args))
        return 0;
    if (!OpenGroupConversation())
        return 0;
    for (int i = 0; i < kGroupCommandCount; ++i) {
        const char *format, *a1, *a2, *a3;
        GroupCommandParts(i, args, &format, &a1, &a2, &a3);
        ExecuteGroupCommand(format, a1, a2, a3);
    }
    Sleep(kSettleTime);
    EndGroupConversation();
    return 1;
}

int DeleteProgramGroup() {
    if (!OpenGroupConversation())
        return 0;
    ExecuteGroupCommand(kDeleteGroupFormat, TextRing(IDS_GROUP_NAME));
    Sleep(kSettleTime);
    EndGroupConversation();
    return 1;
}
