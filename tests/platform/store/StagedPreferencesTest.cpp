// The type rules every store shares, run against the memory store and the file store alike.
#include "platform/store/StagedPreferences.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>

#include "AllocationCounter.h"
#include "StoreTestSupport.h"
#include "platform/store/MemoryPreferences.h"
#include "platform/store/PrefsValue.h"
#include "platform/store/SqlitePreferences.h"

namespace store {
namespace {

// A store implementation under test. The fixture calls make with its own temporary directory
// before each test body, so each TEST_P below runs once per StoreKind listed at the end, on a
// newly made store; name becomes the suffix of the test's name.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<Preferences>(const test::TempDir&)> make;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StoreKind. Without it a failure would print the parameter as raw bytes.
void PrintTo(const StoreKind& kind, std::ostream* out) {
    *out << kind.name;
}

class StagedPreferencesTest : public testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override { _prefs = GetParam().make(_dir); }

    // Declared before _prefs, so it is destroyed after it: the store is gone before the directory
    // object it was made with.
    test::TempDir _dir;
    std::unique_ptr<Preferences> _prefs;
};

// Every getter of a store, each asked for a distinctive default.
struct Defaults {
    // The values differ from the zeros, false and "1" stored below, so a returned default can be
    // told from a converted value. -7.5 and -7.25 are exact in binary, which makes plain equality
    // valid.
    int i = -7;
    float f = -7.5f;
    double d = -7.25;
    bool b = true;
    std::string s = "fallback";
};

// Skips the getter whose type is named in except, and checks the others; a name that matches none
// of the five skips nothing.
void ExpectAllDefaults(const Preferences& prefs, const std::string& key, const std::string& except) {
    Defaults expected;
    if (except != "int") {
        EXPECT_EQ(prefs.GetInt(key, expected.i), expected.i) << key;
    }
    if (except != "float") {
        EXPECT_EQ(prefs.GetFloat(key, expected.f), expected.f) << key;
    }
    if (except != "double") {
        EXPECT_EQ(prefs.GetDouble(key, expected.d), expected.d) << key;
    }
    if (except != "bool") {
        EXPECT_EQ(prefs.GetBool(key, expected.b), expected.b) << key;
    }
    if (except != "string") {
        EXPECT_EQ(prefs.GetString(key, expected.s), expected.s) << key;
    }
}

TEST_P(StagedPreferencesTest, MissingKeyYieldsTheCallersDefault) {
    ExpectAllDefaults(*_prefs, "Teddy", "");
    EXPECT_FALSE(_prefs->HasKey("Teddy"));
    EXPECT_EQ(_prefs->StoredType("Teddy"), std::nullopt);
}

TEST_P(StagedPreferencesTest, KeyOfAnotherTypeYieldsTheDefault) {
    struct Case {
        const char* type;
        std::function<void(Preferences&)> set;
    };
    // All cases write the same key in turn, so each one after the first also replaces a value of
    // another type. After SetInt("k", 0), for example, GetDouble must give -7.25, not 0.0.
    const Case cases[] = {
        {"int", [](Preferences& p) { p.SetInt("k", 0); }},
        {"float", [](Preferences& p) { p.SetFloat("k", 0.0f); }},
        {"double", [](Preferences& p) { p.SetDouble("k", 0.0); }},
        {"bool", [](Preferences& p) { p.SetBool("k", false); }},
        {"string", [](Preferences& p) { p.SetString("k", "1"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        c.set(*_prefs);
        EXPECT_TRUE(_prefs->HasKey("k"));
        // An ASSERT, because the next line dereferences the optional and must not run when it is
        // empty.
        ASSERT_TRUE(_prefs->StoredType("k").has_value());
        EXPECT_EQ(TypeName(*_prefs->StoredType("k")), c.type);
        ExpectAllDefaults(*_prefs, "k", c.type);
    }
}

TEST_P(StagedPreferencesTest, SettingAnotherTypeReplacesTheValue) {
    // The text and the number look alike on purpose: a store that converted, or kept the old text
    // beside the number, would return "12" where "none" is expected.
    _prefs->SetString("Mana", "12");
    _prefs->SetInt("Mana", 12);
    EXPECT_EQ(_prefs->GetInt("Mana"), 12);
    EXPECT_EQ(_prefs->GetString("Mana", "none"), "none");

    _prefs->SetString("Mana", "again");
    EXPECT_EQ(_prefs->GetString("Mana"), "again");
    EXPECT_EQ(_prefs->GetInt("Mana", -1), -1);
}

TEST_P(StagedPreferencesTest, KeysAreExactAndIndexedKeysAreDistinct) {
    // One key is a prefix of the other, so a prefix match could mix up 3 and 30. The lookups
    // expecting -1 rule out ignoring case and accepting a partial key.
    _prefs->SetInt("AlbaLv1", 3);
    _prefs->SetInt("AlbaLv10", 30);
    EXPECT_EQ(_prefs->GetInt("AlbaLv1"), 3);
    EXPECT_EQ(_prefs->GetInt("AlbaLv10"), 30);
    EXPECT_EQ(_prefs->GetInt("albalv1", -1), -1);
    EXPECT_EQ(_prefs->GetInt("AlbaLv", -1), -1);
}

TEST_P(StagedPreferencesTest, DeleteKeyAndDeleteAllForgetValues) {
    _prefs->SetDouble("Teddy", 5.0);
    _prefs->SetInt("Mana", 3);
    _prefs->DeleteKey("Teddy");
    EXPECT_FALSE(_prefs->HasKey("Teddy"));
    EXPECT_EQ(_prefs->GetDouble("Teddy", 1.5), 1.5);
    EXPECT_EQ(_prefs->GetInt("Mana"), 3);

    _prefs->DeleteAll();
    EXPECT_FALSE(_prefs->HasKey("Mana"));
    // The store must stay usable after being emptied.
    _prefs->SetInt("SantaLv", 4);
    EXPECT_EQ(_prefs->GetInt("SantaLv"), 4);
}

TEST_P(StagedPreferencesTest, NonFiniteNumbersAreReturnedAsStored) {
    _prefs->SetDouble("inf", std::numeric_limits<double>::infinity());
    _prefs->SetDouble("nan", std::numeric_limits<double>::quiet_NaN());
    _prefs->SetFloat("fnan", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(_prefs->GetDouble("inf"), std::numeric_limits<double>::infinity());
    // NaN compares unequal even to itself, so EXPECT_EQ could not pass here.
    EXPECT_TRUE(std::isnan(_prefs->GetDouble("nan")));
    EXPECT_TRUE(std::isnan(_prefs->GetFloat("fnan")));
    // The reads above come before this flush, which must still report success with infinity and
    // NaN among the values.
    EXPECT_TRUE(_prefs->Flush());
}

TEST_P(StagedPreferencesTest, WritingAKeyThatExistsDoesNotAllocate) {
    // Keys too long for a string's inline buffer, so that building a string from one would show.
    _prefs->SetDouble("Interior_Earned_Price12", 1.0);
    _prefs->SetInt("AlbaCollectableGiftCnt10", 1);
    _prefs->SetFloat("Interior_Gift_Buff12", 1.0f);
    _prefs->SetBool("Happiness_Have_Purchased10", false);
    _prefs->SetString("EndTime_AlbaAutoSell10", "2026/12/23 06:42:00");

    // Taken once all five keys exist, so only the overwrites are measured. Each new value differs
    // from the old one, so skipping equal writes cannot hide an allocation, and the new text has
    // the same 19 characters as the old, so it needs no larger buffer.
    const size_t before = test::AllocationCount();
    _prefs->SetDouble("Interior_Earned_Price12", 2.0);
    _prefs->SetInt("AlbaCollectableGiftCnt10", 2);
    _prefs->SetFloat("Interior_Gift_Buff12", 2.0f);
    _prefs->SetBool("Happiness_Have_Purchased10", true);
    _prefs->SetString("EndTime_AlbaAutoSell10", "2026/12/24 00:00:00");
    EXPECT_EQ(test::AllocationCount(), before);

    // The control for the check above: if the counter were not working, the overwrites would seem
    // free of allocations too.
    _prefs->SetInt("AchievementGetRewardStep13", 1);
    EXPECT_GT(test::AllocationCount(), before) << "a new key is stored, so the counter must see it";
}

// Gives the TEST_P bodies their stores; the last argument names the runs, as in
// Stores/StagedPreferencesTest.DeleteKeyAndDeleteAllForgetValues/Memory. Names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, StagedPreferencesTest,
    testing::Values(StoreKind{"Memory",
                              [](const test::TempDir&) { return std::make_unique<MemoryPreferences>(); }},
                    StoreKind{"Sqlite",
                              [](const test::TempDir& dir) -> std::unique_ptr<Preferences> {
                                  // Only the prefs member of the temporary result is kept, moved
                                  // out into the returned pointer.
                                  return SqlitePreferences::OpenInDirectory(dir.Path(), {}).prefs;
                              }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace store
