/*
 * Checks the in-memory preferences, which can be told to fail their flushes. Sets and deletes are
 * staged and visible to reads at once, a successful Flush makes them the state that DropUnflushed
 * returns to, and a failed one leaves that state alone.
 */
#include "platform/store/MemoryPreferences.h"

#include <gtest/gtest.h>

namespace store {
namespace {

TEST(MemoryPreferencesTest, CountsOnlyFlushesThatSucceed) {
    MemoryPreferences prefs;
    EXPECT_TRUE(prefs.Flush());
    prefs.SetFailFlushes(true);
    EXPECT_FALSE(prefs.Flush());
    prefs.SetFailFlushes(false);
    EXPECT_TRUE(prefs.Flush());
    EXPECT_EQ(prefs.FlushCount(), 2);
}

TEST(MemoryPreferencesTest, DropUnflushedReturnsToTheLastSuccessfulFlush) {
    MemoryPreferences prefs;
    prefs.SetDouble("Teddy", 100.0);
    prefs.SetInt("Mana", 5);
    ASSERT_TRUE(prefs.Flush());

    prefs.SetDouble("Teddy", 250.0);
    prefs.DeleteKey("Mana");
    prefs.SetInt("SantaLv", 2);
    // The failing flush must not move the point to return to, or the drop below would keep 250.
    prefs.SetFailFlushes(true);
    EXPECT_FALSE(prefs.Flush());
    EXPECT_EQ(prefs.GetDouble("Teddy"), 250.0) << "a failed flush keeps what was staged";

    prefs.DropUnflushed();
    EXPECT_EQ(prefs.GetDouble("Teddy"), 100.0);
    EXPECT_EQ(prefs.GetInt("Mana"), 5);
    EXPECT_FALSE(prefs.HasKey("SantaLv"));
}

TEST(MemoryPreferencesTest, DropUnflushedUndoesAnUnflushedDeleteAll) {
    MemoryPreferences prefs;
    prefs.SetBool("V37", true);
    ASSERT_TRUE(prefs.Flush());
    prefs.DeleteAll();
    prefs.DropUnflushed();
    EXPECT_TRUE(prefs.GetBool("V37"));

    // This time the delete is flushed, so the drop has nothing to undo.
    prefs.DeleteAll();
    ASSERT_TRUE(prefs.Flush());
    prefs.DropUnflushed();
    EXPECT_FALSE(prefs.HasKey("V37"));
}

}  // namespace
}  // namespace store
