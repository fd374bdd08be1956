// Benchmark of the hook library and the counting thread (prints figures; not a test).
//
//   hook_bench rate PER_SECOND SECONDS normal|above   presses sent and counted
//   hook_bench latency COUNT normal|above             press-to-count times, median and p99
//   hook_bench movecost COUNT                         cost of the hook per mouse move
//
// Presses are injected with SendInput into the "target plain" window of click_target.exe,
// another process, where the hook runs; this process hosts the counting thread.
#include <windows.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

#include "app/hook_loader.h"
#include "counting/counting_thread.h"

namespace {

double g_ticksPerMs;

double NowMs() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / g_ticksPerMs;
}

void SendMouse(DWORD flags, LONG x, LONG y) {
    INPUT in = {};
    in.type = INPUT_MOUSE;
    in.mi.dx = x * 65535 / (GetSystemMetrics(SM_CXSCREEN) - 1);
    in.mi.dy = y * 65535 / (GetSystemMetrics(SM_CYSCREEN) - 1);
    in.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &in, sizeof in);
}

void Press(LONG x, LONG y) {
    SendMouse(MOUSEEVENTF_LEFTDOWN | MOUSEEVENTF_MOVE, x, y);
    SendMouse(MOUSEEVENTF_LEFTUP, x, y);
}

bool TargetCentre(LONG* x, LONG* y) {
    HWND target = FindWindowA("TapwellTargetPlain", nullptr);
    if (!target)
        return false;
    RECT r;
    GetClientRect(target, &r);
    POINT p = {r.right / 2, r.bottom / 2};
    ClientToScreen(target, &p);
    *x = p.x;
    *y = p.y;
    return true;
}

void WaitQuiet(DWORD ms) {
    DWORD last = HookClickCount();
    for (;;) {
        Sleep(ms);
        DWORD now = HookClickCount();
        if (now == last)
            return;
        last = now;
    }
}

int StartCounting(const char* priority) {
    if (!LoadHookLibrary("Tapwell.dll") || !CreateClickEvent())
        return 0;
    StartCountingThread(strcmp(priority, "above") == 0 ? THREAD_PRIORITY_ABOVE_NORMAL
                                                       : THREAD_PRIORITY_NORMAL);
    InstallHook();
    Sleep(300);
    return 1;
}

int Rate(int perSecond, int seconds, const char* priority) {
    LONG x, y;
    if (!TargetCentre(&x, &y) || !StartCounting(priority))
        return 1;
    int total = perSecond * seconds;
    double interval = 1000.0 / perSecond;
    DWORD before = HookClickCount();
    double start = NowMs();
    for (int i = 0; i < total; ++i) {
        double due = start + i * interval;
        while (NowMs() < due) {
            double left = due - NowMs();
            if (left > 2)
                Sleep(1);
        }
        Press(x + (i % 2) * 40, y);  // alternate spots: no double clicks
    }
    double elapsed = NowMs() - start;
    WaitQuiet(300);
    DWORD counted = HookClickCount() - before;
    printf("rate %d/s for %d s (%s priority): sent %d in %.0f ms, counted %lu (%.2f%%)\n",
           perSecond, seconds, priority, total, elapsed, counted, 100.0 * counted / total);
    RemoveHook();
    return 0;
}

int Latency(int count, const char* priority) {
    LONG x, y;
    if (!TargetCentre(&x, &y) || !StartCounting(priority))
        return 1;
    std::vector<double> times;
    for (int i = 0; i < count; ++i) {
        DWORD before = HookClickCount();
        double start = NowMs();
        Press(x + (i % 2) * 40, y);
        while (HookClickCount() == before && NowMs() - start < 1000)
            ;
        if (HookClickCount() != before)
            times.push_back(NowMs() - start);
        Sleep(20);
    }
    std::sort(times.begin(), times.end());
    if (times.empty())
        return 1;
    printf("latency press-to-count (%s priority): %zu of %d counted, median %.3f ms, "
           "p99 %.3f ms, max %.3f ms\n",
           priority, times.size(), count, times[times.size() / 2],
           times[std::min(times.size() - 1, times.size() * 99 / 100)], times.back());
    RemoveHook();
    return 0;
}

// Moves injected one after another into the target window; the time until the target
// has retrieved them all (it reports its message count in its title) is compared with
// and without the hook installed.
volatile LONG g_moves;

LRESULT CALLBACK MoveProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_MOUSEMOVE)
        InterlockedIncrement(&g_moves);
    return DefWindowProcA(w, msg, wp, lp);
}

double MoveStream(HWND w, int count) {
    RECT r;
    GetWindowRect(w, &r);
    SetForegroundWindow(w);
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&m);
    g_moves = 0;
    double start = NowMs();
    for (int i = 0; i < count; ++i) {
        SendMouse(MOUSEEVENTF_MOVE, r.left + 20 + (i % 200), r.top + 20 + (i % 2));
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageA(&m);
    }
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE))
        DispatchMessageA(&m);
    return (NowMs() - start) / count;
}

int MoveCost(int count) {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = MoveProc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TapwellBenchMoves";
    RegisterClassA(&wc);
    HWND w = CreateWindowExA(WS_EX_TOPMOST, wc.lpszClassName, "moves", WS_POPUP | WS_VISIBLE,
                             100, 100, 300, 100, nullptr, nullptr, wc.hInstance, nullptr);
    if (!LoadHookLibrary("Tapwell.dll") || !CreateClickEvent())
        return 1;
    MoveStream(w, count / 10);  // warm up
    double without[3], with[3];
    for (int round = 0; round < 3; ++round) {
        without[round] = MoveStream(w, count);
        InstallHook();
        with[round] = MoveStream(w, count);
        RemoveHook();
    }
    std::sort(without, without + 3);
    std::sort(with, with + 3);
    printf("hook cost per mouse move (%d moves, median of 3): without %.4f ms, with %.4f ms, "
           "ratio %.3f, %ld moves seen in the last round\n",
           count, without[1], with[1], with[1] / without[1], static_cast<long>(g_moves));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    g_ticksPerMs = static_cast<double>(f.QuadPart) / 1000.0;
    if (argc >= 5 && strcmp(argv[1], "rate") == 0)
        return Rate(atoi(argv[2]), atoi(argv[3]), argv[4]);
    if (argc >= 4 && strcmp(argv[1], "latency") == 0)
        return Latency(atoi(argv[2]), argv[3]);
    if (argc >= 3 && strcmp(argv[1], "movecost") == 0)
        return MoveCost(atoi(argv[2]));
    fprintf(stderr, "usage: hook_bench rate|latency|movecost ...\n");
    return 2;
}
