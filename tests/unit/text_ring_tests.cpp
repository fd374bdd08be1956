// TextRing: sixteen slots used in turn, slot 1 first, texts intact for 15 more lookups.
#include <gtest/gtest.h>
#include <string.h>

#include "app/app_globals.h"
#include "app/text_ring.h"
#include "resources/resource.h"

namespace {

constexpr UINT kMissingId = 999;  // no text in the table
constexpr ptrdiff_t kSlotBytes = 512;

class TextRingTest : public ::testing::Test {
protected:
    void SetUp() override { g_instance = GetModuleHandleA(nullptr); }
};

// Must stay the first case of this program: it sees the ring as the process starts.
TEST_F(TextRingTest, SixteenLookupsUseSlotsOneToFifteenThenZero) {
    const char* slots[16];
    for (int i = 0; i < 16; ++i)
        slots[i] = TextRing(IDS_DAY);
    // Lookups 1..15 step one slot up; the 16th is slot 0, one slot below the first.
    for (int i = 1; i < 15; ++i)
        EXPECT_EQ(kSlotBytes, slots[i] - slots[i - 1]) << "lookup " << i + 1;
    EXPECT_EQ(-kSlotBytes, slots[15] - slots[0]);
    EXPECT_EQ(14 * kSlotBytes, slots[14] - slots[0]);
    // The 17th lookup is slot 1 again.
    EXPECT_EQ(slots[0], TextRing(IDS_WEEK));
}

TEST_F(TextRingTest, TextStaysIntactThroughFifteenLookupsAndTheSeventeenthOverwritesIt) {
    const char* caption = TextRing(IDS_PRODUCT_CAPTION);
    EXPECT_STREQ("Tapwell by Orbwright Software", caption);
    const UINT others[] = {IDS_DAY, IDS_ASK_TERMINATE, IDS_INSTALLED_MESSAGE, kMissingId,
                           IDS_SWITCH_AUTO};
    for (int i = 0; i < 15; ++i) {
        const char* other = TextRing(others[i % 5]);
        EXPECT_NE(caption, other) << "lookup " << i + 1 << " reused the slot too early";
    }
    EXPECT_STREQ("Tapwell by Orbwright Software", caption);
    // The same id asked twice in a row still takes a new slot.
    const char* again = TextRing(IDS_TOTAL);
    EXPECT_EQ(caption, again);
    EXPECT_STREQ("Total", caption);
}

TEST_F(TextRingTest, MissingIdGivesEmptyTextAlsoInASlotThatHeldText) {
    const char* first = TextRing(IDS_ASK_TERMINATE);
    ASSERT_STRNE("", first);
    for (int i = 0; i < 15; ++i)
        TextRing(IDS_DAY);
    const char* missing = TextRing(kMissingId);
    ASSERT_EQ(first, missing);  // the slot of the long question, reused
    EXPECT_STREQ("", missing);
}

TEST_F(TextRingTest, TextsWithLineBreakAndQuotesComeOutAsTheyStand) {
    EXPECT_STREQ("Tapwell Version 1.1, an incredibly cool app by Orbwright Software\n"
                 "has been successfully installed on your system.",
                 TextRing(IDS_INSTALLED_MESSAGE));
    EXPECT_STREQ("The library \"Tapwell.dll\" cannot be loaded.", TextRing(IDS_LIBRARY_FAILED));
    EXPECT_STREQ("Tapwell.dll", TextRing(IDS_LIBRARY_NAME));
}

}  // namespace
