// Counting thread over the real named event, the watchdog's decisions, library loading.
#include <gtest/gtest.h>
#include <string.h>

#include <string>

#include "app/hook_loader.h"
#include "counters/counter_set.h"
#include "counting/counting_thread.h"
#include "counting/hook_watchdog.h"

namespace {

bool WaitForCount(DWORD expected) {
    for (int i = 0; i < 500 && HookClickCount() < expected; ++i)
        Sleep(10);
    return HookClickCount() == expected;
}

TEST(CountingThread, EachSignalOfTheNamedEventCountsOnce) {
    memset(const_cast<CounterSet*>(&g_counters), 0, sizeof g_counters);
    ASSERT_EQ(1, CreateClickEvent());
    ASSERT_EQ(1, StartCountingThread());
    // Signalled the way the hook library does it: opened by name, then set.
    HANDLE event = OpenEventA(EVENT_ALL_ACCESS, TRUE, "TapwellEvent");
    ASSERT_NE(nullptr, event);
    for (DWORD i = 1; i <= 5; ++i) {
        SetEvent(event);
        ASSERT_TRUE(WaitForCount(i)) << "after signal " << i;
    }
    Sleep(50);
    EXPECT_EQ(5u, HookClickCount());
    for (int p = 0; p < kPeriodCount; ++p)
        EXPECT_EQ(5, g_counters.current[p]) << p;
    CloseHandle(event);
}

TEST(CountingThread, EventIsAutoResetAndCreatedUnsignalled) {
    ASSERT_EQ(1, CreateClickEvent());
    HANDLE event = OpenEventA(EVENT_ALL_ACCESS, FALSE, "TapwellEvent");
    ASSERT_NE(nullptr, event);
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(event, 0));
    SetEvent(event);
    SetEvent(event);  // two signals before a wait merge into one
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(event, 0));
    EXPECT_EQ(static_cast<DWORD>(WAIT_TIMEOUT), WaitForSingleObject(event, 0));
    CloseHandle(event);
}

// A scripted run of the watchdog: the timer runs it on every tenth tick.
DWORD g_scriptCount;
int g_reinstalls;
DWORD ReadScriptCount() { return g_scriptCount; }
void CountReinstall() { ++g_reinstalls; }

// Runs ticks 1..lastTick; presses[] holds the ticks at which a press is counted.
// Returns the ticks at which the watchdog reinstalled, as a text.
std::string RunScript(const int* presses, int pressCount, int lastTick) {
    WatchdogState state = {};
    g_scriptCount = 0;
    g_reinstalls = 0;
    std::string reinstalledAt;
    int runs = 0;
    for (int tick = 1; tick <= lastTick; ++tick) {
        for (int i = 0; i < pressCount; ++i)
            if (presses[i] == tick)
                ++g_scriptCount;
        if (tick % 10 == 0 && RunWatchdog(state, ReadScriptCount, CountReinstall)) {
            reinstalledAt += (reinstalledAt.empty() ? "" : ",") + std::to_string(tick);
            ++runs;
        }
    }
    EXPECT_EQ(runs, g_reinstalls) << "result and reinstall calls disagree";
    return reinstalledAt;
}

TEST(HookWatchdog, ReinstallsOnceAfterEachQuietStretch) {
    const int pressAtThree[] = {3};
    EXPECT_EQ("20", RunScript(pressAtThree, 1, 90));

    EXPECT_EQ("", RunScript(nullptr, 0, 120)) << "no press since start";

    const int twoStretches[] = {3, 45};
    EXPECT_EQ("20,60", RunScript(twoStretches, 2, 120));

    int busy[12];
    for (int i = 0; i < 12; ++i)
        busy[i] = 5 + i * 10;  // a press in every ten-tick stretch
    EXPECT_EQ("130", RunScript(busy, 12, 150));

    const int pressOnWatchdogTick[] = {10, 20};
    EXPECT_EQ("30", RunScript(pressOnWatchdogTick, 2, 60));
}

TEST(HookLoader, LoadsTheLibraryBesideTheProgram) {
    EXPECT_EQ(1, LoadHookLibrary("Tapwell.dll"));
    EXPECT_EQ(0, LoadHookLibrary("Absent.dll"));
}

TEST(HookLoader, IgnoresALibraryPlantedInTheCurrentDirectory) {
    char here[MAX_PATH], planted[MAX_PATH], dir[MAX_PATH];
    ASSERT_TRUE(GetModuleFileNameA(nullptr, here, MAX_PATH));
    *strrchr(here, '\\') = 0;
    GetTempPathA(MAX_PATH, dir);
    strcat(dir, "tapwell-planted");
    CreateDirectoryA(dir, nullptr);
    wsprintfA(planted, "%s\\Planted.dll", dir);
    char library[MAX_PATH];
    wsprintfA(library, "%s\\Tapwell.dll", here);
    ASSERT_TRUE(CopyFileA(library, planted, FALSE));
    ASSERT_TRUE(SetCurrentDirectoryA(dir));
    HMODULE byBareName = LoadLibraryA("Planted.dll");
    EXPECT_NE(nullptr, byBareName) << "the plant is reachable through the search order";
    if (byBareName)
        FreeLibrary(byBareName);
    EXPECT_EQ(0, LoadHookLibrary("Planted.dll"));
    SetCurrentDirectoryA(here);
}

}  // namespace
