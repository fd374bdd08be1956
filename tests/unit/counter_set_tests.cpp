// Counter set: percentages, session clock, the operations, and counting races.
#include <gtest/gtest.h>
#include <string.h>

#include "counters/counter_set.h"

namespace {

class CounterSetTest : public ::testing::Test {
protected:
    void SetUp() override { memset(const_cast<CounterSet*>(&g_counters), 0, sizeof g_counters); }
};

struct PercentCase {
    LONG current;
    LONG last;
    LONG expected;
};

TEST(ChangePercentage, FollowsTruncatingFormula) {
    const PercentCase cases[] = {
        {150, 100, 50},  {50, 100, -50}, {7, 3, 133},  {1, 3, -67}, {2, 3, -34},
        {0, 9, -100},    {4, 4, 0},      {5, 4, 25},   {3, 4, -25}, {0, 7, -100},
        {5, 0, NoComparison}, {0, 0, NoComparison},
        // Above 21,474,836 the product no longer fits 32 bits.
        {21474837, 1, 2147483600},       {100000000, 50000000, 100},
        {2147483647, 2147483647, 0},     {2147483647, 1000000000, 114},
        {2147483647, 100, 2147483547},   {30000000, 40000000, -25},
        // Beyond what 32 bits can show the percentage saturates.
        {2147483647, 1, 2147483647},
    };
    for (const PercentCase& c : cases)
        EXPECT_EQ(c.expected, ChangePercentage(c.current, c.last))
            << c.current << " against " << c.last;
}

TEST(ChangePercentage, NeverYieldsTheMarkerForARealComparison) {
    EXPECT_NE(NoComparison, ChangePercentage(-999999899, 100));
}

TEST(SessionClock, ElapsedSecondsAcrossTickWrap) {
    EXPECT_EQ(12u, ElapsedSeconds(4294960000u, 5000u));
    EXPECT_EQ(0u, ElapsedSeconds(1000u, 1999u));
    EXPECT_EQ(1u, ElapsedSeconds(1000u, 2000u));
    EXPECT_EQ(4294967u, ElapsedSeconds(0u, 4294967295u));
}

TEST_F(CounterSetTest, UpdateSessionClockUsesStartTick) {
    StartSessionClockAt(4294960000u);
    UpdateSessionClockAt(5000u);
    EXPECT_EQ(12u, g_counters.clock.elapsedSeconds);
}

TEST_F(CounterSetTest, CountClickRaisesEveryPeriodByOne) {
    g_counters.current[PeriodWeek] = 41;
    CountClick();
    for (int p = 0; p < kPeriodCount; ++p)
        EXPECT_EQ(p == PeriodWeek ? 42 : 1, g_counters.current[p]) << p;
    for (int p = 0; p < kPeriodCount; ++p)
        EXPECT_EQ(0, g_counters.last[p]);
}

TEST_F(CounterSetTest, ClosePeriodMovesCurrentToLast) {
    g_counters.current[PeriodDay] = 1234;
    g_counters.last[PeriodDay] = 99;
    EXPECT_EQ(1234, ClosePeriod(PeriodDay));
    EXPECT_EQ(0, g_counters.current[PeriodDay]);
    EXPECT_EQ(1234, g_counters.last[PeriodDay]);
}

TEST_F(CounterSetTest, StartNewSessionMovesSessionAndRestartsClock) {
    for (int p = 0; p < kPeriodCount; ++p)
        g_counters.current[p] = 120 + p;
    g_counters.clock.elapsedSeconds = 77;
    StartNewSessionAt(5555);
    EXPECT_EQ(0, g_counters.current[PeriodSession]);
    EXPECT_EQ(120, g_counters.last[PeriodSession]);
    EXPECT_EQ(0u, g_counters.clock.elapsedSeconds);
    EXPECT_EQ(5555u, g_counters.clock.startTick);
    for (int p = PeriodDay; p < kPeriodCount; ++p)
        EXPECT_EQ(120 + p, g_counters.current[p]);
    UpdateChangePercentages();
    EXPECT_EQ(-100, g_counters.change[PeriodSession]);

    StartNewSessionAt(6000);  // an empty session leaves nothing to compare with
    UpdateChangePercentages();
    EXPECT_EQ(0, g_counters.last[PeriodSession]);
    EXPECT_EQ(NoComparison, g_counters.change[PeriodSession]);
}

TEST_F(CounterSetTest, ResetsClearValuesButNotTheClock) {
    for (int p = 0; p < kPeriodCount; ++p) {
        g_counters.current[p] = 10 + p;
        g_counters.last[p] = 20 + p;
    }
    StartSessionClockAt(1000);
    g_counters.clock.elapsedSeconds = 33;

    ResetPeriod(PeriodSession);
    EXPECT_EQ(0, g_counters.current[PeriodSession]);
    EXPECT_EQ(0, g_counters.last[PeriodSession]);
    EXPECT_EQ(1000u, g_counters.clock.startTick);
    EXPECT_EQ(33u, g_counters.clock.elapsedSeconds);
    EXPECT_EQ(11, g_counters.current[PeriodDay]);

    ResetPeriod(PeriodTotal);
    EXPECT_EQ(0, g_counters.current[PeriodTotal]);
    EXPECT_EQ(14, g_counters.current[PeriodYear]);

    ResetAllPeriods();
    UpdateChangePercentages();
    for (int p = 0; p < kPeriodCount; ++p) {
        EXPECT_EQ(0, g_counters.current[p]);
        EXPECT_EQ(0, g_counters.last[p]);
    }
    for (int p = 0; p < kComparedPeriodCount; ++p)
        EXPECT_EQ(NoComparison, g_counters.change[p]);
    EXPECT_EQ(1000u, g_counters.clock.startTick);
}

// Presses counted on one thread while the main thread takes values away on another: the
// taken counts and what is left add up to the presses, for every Period.
constexpr LONG kPresses = 300000;
volatile LONG g_counterDone;

DWORD WINAPI PressThread(LPVOID) {
    for (LONG i = 0; i < kPresses; ++i)
        CountClick();
    InterlockedExchange(&g_counterDone, 1);
    return 0;
}

HANDLE StartPresses() {
    g_counterDone = 0;
    return CreateThread(nullptr, 0, PressThread, nullptr, 0, nullptr);
}

void Finish(HANDLE thread) {
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

TEST_F(CounterSetTest, NoPressLostOrDoubledWhileClosing) {
    long long closedDay = 0, closedYear = 0;
    int closes = 0;
    HANDLE thread = StartPresses();
    while (!g_counterDone) {
        closedDay += ClosePeriod(PeriodDay);
        closedYear += ClosePeriod(PeriodYear);
        ++closes;
    }
    Finish(thread);
    EXPECT_GT(closes, 1);
    EXPECT_EQ(kPresses, closedDay + g_counters.current[PeriodDay]);
    EXPECT_EQ(kPresses, closedYear + g_counters.current[PeriodYear]);
    EXPECT_EQ(kPresses, g_counters.current[PeriodWeek]);
    EXPECT_EQ(kPresses, g_counters.current[PeriodTotal]);
}

TEST_F(CounterSetTest, NoPressLostOrDoubledAcrossNewSessions) {
    long long finished = 0;
    HANDLE thread = StartPresses();
    while (!g_counterDone) {
        StartNewSessionAt(GetTickCount());
        finished += g_counters.last[PeriodSession];
    }
    Finish(thread);
    EXPECT_EQ(kPresses, finished + g_counters.current[PeriodSession]);
    EXPECT_EQ(kPresses, g_counters.current[PeriodDay]);
}

TEST_F(CounterSetTest, ResetDuringCountingKeepsOnlyLaterPresses) {
    bool midway = false;
    HANDLE thread = StartPresses();
    while (!g_counterDone) {
        LONG seen = g_counters.current[PeriodSession];
        ResetPeriod(PeriodMonth);
        midway = midway || (seen > 0 && seen < kPresses);
    }
    Finish(thread);
    ASSERT_TRUE(midway);
    // A reset during the presses drops what came before it, and no other Period lost any.
    EXPECT_LT(g_counters.current[PeriodMonth], kPresses);
    EXPECT_EQ(kPresses, g_counters.current[PeriodSession]);
    EXPECT_EQ(kPresses, g_counters.current[PeriodTotal]);
    ResetPeriod(PeriodMonth);
    CountClick();
    EXPECT_EQ(1, g_counters.current[PeriodMonth]);
}

}  // namespace
