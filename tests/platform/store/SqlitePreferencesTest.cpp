/*
 * Exercises the SQLite-backed preferences against real files: value round trips, deletes, odd
 * rows, foreign files, unwritable places and flushes that fail. The usual path is to open a store,
 * stage changes, call Flush, close the store and then look at the file through a second store or a
 * raw connection, so that nothing is answered from memory. Opening reports an outcome such as
 * Created, Opened, MovedAside or Failed, with a reason, and the tests check which one each state
 * of the file leads to. Messages go to a log function, and the fixture's own collects them in
 * `_log`.
 */
#include "platform/store/SqlitePreferences.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <limits>

#include "StoreTestSupport.h"
#include "platform/store/PrefsValue.h"

namespace store {
namespace {

using testing::HasSubstr;

class SqlitePreferencesTest : public testing::Test {
protected:
    std::filesystem::path File() const { return _dir / SqlitePreferences::FILE_NAME; }

    // The log function holds `this`, so a store opened with these options must not outlive the
    // fixture.
    SqlitePreferences::Options Options() {
        return {[this](const std::string& line) { _log.push_back(line); }, 50};
    }

    OpenResult OpenResultOf() { return SqlitePreferences::Open(File(), Options()); }

    std::unique_ptr<SqlitePreferences> Open() {
        OpenResult result = OpenResultOf();
        EXPECT_NE(result.prefs, nullptr) << result.reason;
        return std::move(result.prefs);
    }

    std::string Log() const {
        std::string all;
        for (const std::string& line : _log) {
            all += line + "\n";
        }
        return all;
    }

    test::TempDir _dir;
    std::vector<std::string> _log;
};

// ---- values ---------------------------------------------------------------------------------------

void SetValue(Preferences& prefs, const std::string& key, const PrefsValue& value) {
    // The type is part of what gets stored, so each value has to go through the setter of its own
    // type; a bool sent through SetInt would be filed as an int.
    switch (TypeOf(value)) {
        case eValueType::Int:
            return prefs.SetInt(key, std::get<int>(value));
        case eValueType::Float:
            return prefs.SetFloat(key, std::get<float>(value));
        case eValueType::Double:
            return prefs.SetDouble(key, std::get<double>(value));
        case eValueType::Bool:
            return prefs.SetBool(key, std::get<bool>(value));
        case eValueType::String:
            return prefs.SetString(key, std::get<std::string>(value));
    }
}

template <class T>
bool SameBits(T a, T b) {
    // Plain == would get two cases wrong: NaN is unequal to itself, and 0.0 equals -0.0. One NaN
    // is taken for any other, because the file keeps it as the text NaN, without its payload bits.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

void ExpectValue(const Preferences& prefs, const std::string& key, const PrefsValue& expected) {
    switch (TypeOf(expected)) {
        case eValueType::Int:
            // The fallback is a value no case uses, so a key that went missing fails the
            // comparison instead of passing by luck.
            EXPECT_EQ(prefs.GetInt(key, 12345), std::get<int>(expected)) << key;
            break;
        case eValueType::Float: {
            float stored = prefs.GetFloat(key, 12345.0f);
            EXPECT_TRUE(SameBits(stored, std::get<float>(expected))) << key << " read back as " << stored;
            break;
        }
        case eValueType::Double: {
            double stored = prefs.GetDouble(key, 12345.0);
            EXPECT_TRUE(SameBits(stored, std::get<double>(expected))) << key << " read back as " << stored;
            break;
        }
        case eValueType::Bool:
            // With two possible values no fallback is out of range, so the opposite of the
            // expected one is passed.
            EXPECT_EQ(prefs.GetBool(key, !std::get<bool>(expected)), std::get<bool>(expected)) << key;
            break;
        case eValueType::String:
            EXPECT_EQ(prefs.GetString(key, "default"), std::get<std::string>(expected)) << key;
            break;
    }
}

struct ValueCase {
    std::string key;
    PrefsValue value;
};

// Extremes and awkward values of each type. DBL_MIN minus the smallest subnormal is the largest
// subnormal, and 2^53 is where doubles stop holding every whole number. Some keys are cases too:
// one contains a quote and SQL, which would break a statement built by pasting text together, and
// one has Korean letters and a space.
std::vector<ValueCase> RoundTripCases() {
    using D = std::numeric_limits<double>;
    using F = std::numeric_limits<float>;
    return {
        {"int min", INT_MIN},
        {"int max", INT_MAX},
        {"int zero", 0},
        {"int minus one", -1},
        {"double zero", 0.0},
        {"double minus zero", -0.0},
        {"double smallest subnormal", D::denorm_min()},
        {"double largest subnormal", DBL_MIN - D::denorm_min()},
        {"double min normal", DBL_MIN},
        {"double 1e48", 1e48},
        {"double max", DBL_MAX},
        {"double lowest", D::lowest()},
        {"double tenth", 0.1},
        {"double third", 1.0 / 3.0},
        {"double 2^53", 9007199254740992.0},
        {"double infinity", D::infinity()},
        {"double minus infinity", -D::infinity()},
        {"double nan", D::quiet_NaN()},
        {"float zero", 0.0f},
        {"float minus zero", -0.0f},
        {"float smallest subnormal", F::denorm_min()},
        {"float max", FLT_MAX},
        {"float tenth", 0.1f},
        {"float third", 1.0f / 3.0f},
        {"float infinity", F::infinity()},
        {"float nan", F::quiet_NaN()},
        {"bool true", true},
        {"bool false", false},
        {"string empty", std::string()},
        {"string korean", std::string("산타의 선물")},
        {"string time", std::string("2026/12/23 06:42:00")},
        {"string long", std::string(100000, 'x') + "end"},
        {"string quote'; DROP TABLE prefs; --", std::string("it's")},
        {"키 산타", std::string("값")},
    };
}

TEST_F(SqlitePreferencesTest, EveryTypeRoundTripsBitExactThroughTheFile) {
    {
        // The block closes this store before the next one opens, so the values below have come
        // through the file.
        std::unique_ptr<SqlitePreferences> prefs = Open();
        ASSERT_NE(prefs, nullptr);
        for (const ValueCase& c : RoundTripCases()) {
            SetValue(*prefs, c.key, c.value);
        }
        ASSERT_TRUE(prefs->Flush()) << prefs->LastError();
    }
    std::unique_ptr<SqlitePreferences> reopened = Open();
    ASSERT_NE(reopened, nullptr);
    for (const ValueCase& c : RoundTripCases()) {
        ExpectValue(*reopened, c.key, c.value);
    }
    EXPECT_TRUE(std::signbit(reopened->GetDouble("double minus zero", 1.0)));
    EXPECT_TRUE(std::signbit(reopened->GetFloat("float minus zero", 1.0f)));
    EXPECT_EQ(Log(), "") << "nothing odd should be met in a file the store wrote itself";
}

TEST_F(SqlitePreferencesTest, TheFileReadsPlainlyInTheSqliteShell) {
    {
        std::unique_ptr<SqlitePreferences> prefs = Open();
        ASSERT_NE(prefs, nullptr);
        prefs->SetInt("Mana", 7);
        prefs->SetFloat("Deer_Gift_Buff0", 0.1f);
        prefs->SetDouble("Teddy", 1e48);
        prefs->SetDouble("Broken", std::numeric_limits<double>::quiet_NaN());
        prefs->SetBool("V37", true);
        prefs->SetString("LastPlayTime", "2026/12/23 06:42:00");
        ASSERT_TRUE(prefs->Flush());
    }
    test::RawDb raw(File());
    // Compared as text, so a change to the wording of the store's CREATE TABLE fails here, even
    // one that leaves the columns the same.
    EXPECT_THAT(
        raw.Column("SELECT sql FROM sqlite_master WHERE name = 'prefs'"),
        testing::ElementsAre("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL "
                             "CHECK (type IN ('int','float','double','bool','string')), value NOT NULL)"));
    EXPECT_THAT(raw.Column("PRAGMA journal_mode"), testing::ElementsAre("wal"));
    // typeof shows what SQLite really holds. NaN is stored as text because SQLite turns a NaN
    // number into NULL, which the NOT NULL column would refuse. The 0.1f appears with 15 digits of
    // the double it widens to, since 0.1 has no exact float.
    EXPECT_THAT(raw.Column("SELECT key || ' ' || type || ' ' || typeof(value) || ' ' || value FROM prefs "
                           "ORDER BY key"),
                testing::ElementsAre("Broken double text NaN", "Deer_Gift_Buff0 float real 0.100000001490116",
                                     "LastPlayTime string text 2026/12/23 06:42:00", "Mana int integer 7",
                                     "Teddy double real 1.0e+48", "V37 bool integer 1"));
    // A float is kept as the double it widens to, exactly.
    EXPECT_THAT(
        raw.Column("SELECT value = 0.100000001490116119384765625 FROM prefs WHERE key = 'Deer_Gift_Buff0'"),
        testing::ElementsAre("1"));
}

TEST_F(SqlitePreferencesTest, UnflushedChangesAreReadButLostWithoutAFlush) {
    {
        std::unique_ptr<SqlitePreferences> prefs = Open();
        ASSERT_NE(prefs, nullptr);
        prefs->SetDouble("Teddy", 10.0);
        prefs->SetInt("Mana", 1);
        ASSERT_TRUE(prefs->Flush());
        // One change of each kind after the flush: an overwrite, a delete and a new key. Reads
        // must see all three at once, while closing the store without another Flush must write
        // none of them.
        prefs->SetDouble("Teddy", 20.0);
        prefs->DeleteKey("Mana");
        prefs->SetInt("SantaLv", 3);
        EXPECT_EQ(prefs->GetDouble("Teddy"), 20.0);
        EXPECT_FALSE(prefs->HasKey("Mana"));
        EXPECT_EQ(prefs->GetInt("SantaLv"), 3);
    }
    std::unique_ptr<SqlitePreferences> reopened = Open();
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetDouble("Teddy"), 10.0);
    EXPECT_EQ(reopened->GetInt("Mana"), 1);
    EXPECT_FALSE(reopened->HasKey("SantaLv"));
}

TEST_F(SqlitePreferencesTest, DeletesReachTheFile) {
    struct Case {
        const char* name;
        std::function<void(Preferences&)> change;
        std::vector<std::string> keysAfter;
    };
    // Every case starts from a, b and c already in the file and makes its change in one flush. The
    // mixed cases turn on order: a set after a delete has to win, and a delete after a set has to
    // take the key away again. `keysAfter` is in sorted order to match the query.
    const Case cases[] = {
        {"delete one key", [](Preferences& p) { p.DeleteKey("b"); }, {"a", "c"}},
        {"delete all", [](Preferences& p) { p.DeleteAll(); }, {}},
        {"delete all, then set",
         [](Preferences& p) {
             // If the flush applied the delete-all last, this new key would vanish with the old
             // ones.
             p.DeleteAll();
             p.SetInt("new", 1);
         },
         {"new"}},
        {"delete, then set the key again",
         [](Preferences& p) {
             p.DeleteKey("a");
             p.SetInt("a", 9);
         },
         {"a", "b", "c"}},
        {"set a new key, then delete it",
         [](Preferences& p) {
             p.SetInt("new", 1);
             p.DeleteKey("new");
         },
         {"a", "b", "c"}},
        {"delete a key that does not exist", [](Preferences& p) { p.DeleteKey("none"); }, {"a", "b", "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::filesystem::path file = dir / SqlitePreferences::FILE_NAME;
        {
            std::unique_ptr<SqlitePreferences> prefs = SqlitePreferences::Open(file).prefs;
            ASSERT_NE(prefs, nullptr);
            for (const char* key : {"a", "b", "c"}) {
                prefs->SetInt(key, 1);
            }
            ASSERT_TRUE(prefs->Flush());
            c.change(*prefs);
            ASSERT_TRUE(prefs->Flush());
        }
        test::RawDb raw(file);
        EXPECT_EQ(raw.Column("SELECT key FROM prefs ORDER BY key"), c.keysAfter);
        std::unique_ptr<SqlitePreferences> reopened = SqlitePreferences::Open(file).prefs;
        ASSERT_NE(reopened, nullptr);
        for (const std::string& key : c.keysAfter) {
            EXPECT_TRUE(reopened->HasKey(key)) << key;
        }
    }
}

// ---- rows a person or a fault put into the file ------------------------------------------------------

TEST_F(SqlitePreferencesTest, RowsThatDoNotFitTheirTypeReadAsMissingAndAreLogged) {
    // The temporary store is closed at the end of this statement, before the raw connection opens
    // the file.
    ASSERT_EQ(Open()->GetInt("x"), 0);  // makes the file
    {
        test::RawDb raw(File());
        // The value column has no declared type, so SQLite keeps each value in the form it was
        // given. 1099511627776 is 2^40 and does not fit an int, and 1e300 is beyond the largest
        // float. An integer 5 under double is accepted, but the text '1.5' is not.
        raw.Exec(
            "INSERT INTO prefs VALUES ('good', 'int', 5), ('text in int', 'int', 'abc'), "
            "('int too big', 'int', 1099511627776), ('real in int', 'int', 1.5), ('bool two', 'bool', 2), "
            "('int in string', 'string', 42), ('blob in double', 'double', x'00'), "
            "('text in double', 'double', '1.5'), ('hand-typed double', 'double', 5), "
            "('float too big', 'float', 1e300)");
        // Rows that break the table's own constraints, as only a damaged or tampered file has them.
        raw.Exec(
            "PRAGMA ignore_check_constraints = ON; INSERT INTO prefs VALUES ('unknown type', 'long', 1)");
        // Loosens the stored table definition by editing SQLite's schema table, so that a later
        // connection, reading the definition afresh, finds neither the CHECK nor the NOT NULL on
        // the value.
        raw.Exec(
            "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE prefs (key TEXT "
            "PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)' WHERE name = 'prefs'");
    }
    {
        // A new connection is needed here, because the one above had already parsed the strict
        // definition.
        test::RawDb raw(File());
        raw.Exec("INSERT INTO prefs VALUES ('null value', 'double', NULL)");
        // Puts the strict wording back, as a table with another definition would be moved aside as
        // foreign and its rows not read. The doubled quotes are how SQL writes a quote inside a
        // string.
        raw.Exec(
            "PRAGMA writable_schema = ON; UPDATE sqlite_master SET sql = 'CREATE TABLE prefs (key TEXT "
            "PRIMARY "
            "KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
            "(''int'',''float'',''double'',''bool'',''string'')), "
            "value NOT NULL)' WHERE name = 'prefs'");
    }
    OpenResult result = OpenResultOf();
    ASSERT_NE(result.prefs, nullptr) << result.reason;
    EXPECT_EQ(result.outcome, eOpenOutcome::Opened) << "one bad row must not cost the whole save";
    EXPECT_EQ(result.prefs->GetInt("good"), 5);
    EXPECT_EQ(result.prefs->GetDouble("hand-typed double"), 5.0);

    const char* badKeys[] = {"text in int",   "int too big",    "real in int",    "bool two",
                             "int in string", "blob in double", "text in double", "unknown type",
                             "null value",    "float too big"};
    for (const char* key : badKeys) {
        EXPECT_FALSE(result.prefs->HasKey(key)) << key;
        EXPECT_EQ(result.prefs->GetInt(key, -1), -1) << key;
        EXPECT_EQ(result.prefs->GetDouble(key, -1.0), -1.0) << key;
        // The row reads as missing, but its key has to be named in the log, so the loss can be
        // noticed.
        EXPECT_THAT(Log(), HasSubstr("key '" + std::string(key) + "'"));
    }
    // The store can still write over a bad row.
    result.prefs->SetDouble("null value", 2.5);
    ASSERT_TRUE(result.prefs->Flush()) << result.prefs->LastError();
    result.prefs.reset();
    EXPECT_EQ(Open()->GetDouble("null value"), 2.5);
}

// ---- opening files that are not this store ---------------------------------------------------------

constexpr const char* PREFS_TABLE =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
    "('int','float','double','bool','string')), value NOT NULL)";

std::string ValidDatabaseBytes(const std::filesystem::path& scratch, const std::string& sql) {
    {
        test::RawDb raw(scratch);
        raw.Exec(sql);
    }
    return test::ReadBytes(scratch);
}

TEST_F(SqlitePreferencesTest, AFileThatIsNotThisStoreIsMovedAsideAndANewStoreStarts) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* reasonPart;
    };
    test::TempDir scratch;
    std::string store = ValidDatabaseBytes(
        scratch / "store",
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
        "('int','float','double','bool','string')), value NOT NULL); INSERT INTO prefs VALUES ('Mana', "
        "'int', 3)");
    // Keeps the first 100 bytes, which are SQLite's file header, and overwrites the rest with 0xff
    // at the same length. The file still introduces itself as a database, but its pages make no
    // sense.
    std::string truncated = store.substr(0, 100) + std::string(store.size() - 100, '\xff');
    const Case cases[] = {
        {"garbage", std::string("this is not a database, it is a letter to Santa\n") + std::string(5000, '*'),
         "not a database"},
        {"another table",
         ValidDatabaseBytes(scratch / "other", "CREATE TABLE settings (name TEXT, value TEXT)"),
         "no prefs table"},
        {"prefs with another layout",
         ValidDatabaseBytes(scratch / "layout", "CREATE TABLE prefs (key TEXT PRIMARY KEY, value TEXT)"),
         "no prefs table"},
        // Both change what the store's own writes do: a trigger runs with them, a unique index on the
        // values refuses them.
        {"prefs with a trigger",
         ValidDatabaseBytes(scratch / "trigger",
                            std::string(PREFS_TABLE) +
                                "; CREATE TABLE log (k); CREATE TRIGGER t AFTER INSERT ON prefs BEGIN "
                                "DELETE FROM prefs; END"),
         "change what a write does (trigger t)"},
        {"prefs with a unique index",
         ValidDatabaseBytes(scratch / "unique",
                            std::string(PREFS_TABLE) + "; CREATE UNIQUE INDEX one_value ON prefs (value)"),
         "change what a write does (index one_value)"},
        {"damaged pages", truncated, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::filesystem::path file = dir / SqlitePreferences::FILE_NAME;
        test::WriteBytes(file, c.bytes);
        // A journal lying beside the file belongs to it. Left behind, it would sit next to the new
        // store under the name SQLite looks for, so the move has to take it along.
        test::WriteBytes(dir / "prefs.sqlite3-wal", "stale journal");

        OpenResult result = SqlitePreferences::Open(file);
        ASSERT_NE(result.prefs, nullptr) << result.reason;
        EXPECT_EQ(result.outcome, eOpenOutcome::MovedAside);
        EXPECT_THAT(result.reason, HasSubstr(c.reasonPart));
        EXPECT_EQ(result.movedAsidePath.parent_path(), dir.Path());
        EXPECT_THAT(result.movedAsidePath.filename().string(), testing::StartsWith("prefs.sqlite3.broken-"));
        EXPECT_EQ(test::ReadBytes(result.movedAsidePath), c.bytes) << "the original must be kept untouched";
        std::filesystem::path asideWal = result.movedAsidePath;
        asideWal += "-wal";
        EXPECT_EQ(test::ReadBytes(asideWal), "stale journal") << "a journal goes with its file";

        // The damaged copy held Mana = 3; nothing of the old file may show through in the new
        // store.
        EXPECT_FALSE(result.prefs->HasKey("Mana"));
        result.prefs->SetInt("Mana", 4);
        ASSERT_TRUE(result.prefs->Flush()) << result.prefs->LastError();
        result.prefs.reset();
        OpenResult again = SqlitePreferences::Open(file);
        EXPECT_EQ(again.outcome, eOpenOutcome::Opened) << again.reason;
        ASSERT_NE(again.prefs, nullptr);
        EXPECT_EQ(again.prefs->GetInt("Mana"), 4);
    }
}

// The counterpart to the cases above: objects that cannot refuse or alter a write to the prefs
// table are no reason to reject the file. by_type is an index on that table but not a unique one,
// so it does not stand in the way of a write.
TEST_F(SqlitePreferencesTest, TablesIndexesAndViewsBesideThePrefsTableAreLeftAlone) {
    // A support tool's notes, an index to look keys up by type, a view: none of them is the store's.
    {
        test::RawDb raw(File());
        raw.Exec(std::string(PREFS_TABLE) +
                 "; INSERT INTO prefs VALUES ('Mana', 'int', 3); CREATE TABLE notes (text); INSERT INTO "
                 "notes VALUES ('checked on 12/24'); CREATE INDEX notes_text ON notes (text); CREATE INDEX "
                 "by_type ON prefs (type); CREATE VIEW ints AS SELECT key FROM prefs WHERE type = 'int'");
    }
    OpenResult result = OpenResultOf();
    EXPECT_EQ(result.outcome, eOpenOutcome::Opened) << result.reason;
    ASSERT_NE(result.prefs, nullptr);
    EXPECT_EQ(result.prefs->GetInt("Mana"), 3);
    result.prefs->DeleteAll();
    result.prefs->SetInt("SantaLv", 2);
    ASSERT_TRUE(result.prefs->Flush()) << result.prefs->LastError();
    result.prefs.reset();

    test::RawDb raw(File());
    // The view reads the prefs table, so it shows the state after the delete-all and the one new
    // key, and proves that the view itself is still there.
    EXPECT_THAT(raw.Column("SELECT key FROM ints"), testing::ElementsAre("SantaLv"));
    EXPECT_THAT(raw.Column("SELECT text FROM notes"), testing::ElementsAre("checked on 12/24"))
        << "delete-all empties the store's own table only";
    EXPECT_EQ(OpenResultOf().outcome, eOpenOutcome::Opened);
}

TEST_F(SqlitePreferencesTest, AValueReadAsAnotherTypeIsLoggedOncePerKey) {
    {
        test::RawDb raw(File());
        raw.Exec(std::string(PREFS_TABLE) +
                 "; INSERT INTO prefs VALUES ('Teddy', 'int', 5000), ('Mana', 'string', '7'), ('SantaLv', "
                 "'int', 3)");
    }
    std::unique_ptr<SqlitePreferences> prefs = Open();
    ASSERT_NE(prefs, nullptr);
    // These rows fit their own types, so opening has nothing to report; the mismatch appears when
    // a getter of another type asks.
    EXPECT_TRUE(_log.empty()) << Log();
    for (int read = 0; read < 3; ++read) {
        EXPECT_EQ(prefs->GetDouble("Teddy", 0.0), 0.0) << "the caller still gets its default";
        EXPECT_EQ(prefs->GetInt("Mana", 0), 0);
        EXPECT_EQ(prefs->GetInt("SantaLv", 0), 3);
    }
    EXPECT_THAT(_log, testing::UnorderedElementsAre(
                          "prefs: " + File().string() +
                              ": key 'Teddy' is stored as int but read as double; it reads as "
                              "the default",
                          "prefs: " + File().string() +
                              ": key 'Mana' is stored as string but read as int; it reads as "
                              "the default"))
        << Log();
}

// SQLite keeps a table definition largely as it was typed, so recognizing the store by that text
// has to allow for small letters, line breaks and extra spaces.
TEST_F(SqlitePreferencesTest, TheSameTableTypedDifferentlyIsStillThisStore) {
    {
        test::RawDb raw(File());
        raw.Exec(
            "create table prefs (\n    key   text primary key not null,\n    type  text not null check "
            "(type in ('int','float','double','bool','string')),\n    value not null\n);\n"
            "insert into prefs values ('Mana', 'int', 3)");
    }
    OpenResult result = OpenResultOf();
    EXPECT_EQ(result.outcome, eOpenOutcome::Opened) << result.reason;
    ASSERT_NE(result.prefs, nullptr);
    EXPECT_EQ(result.prefs->GetInt("Mana"), 3);
}

TEST_F(SqlitePreferencesTest, ReportsWhetherTheStoreWasCreatedOrOpened) {
    OpenResult first = OpenResultOf();
    EXPECT_EQ(first.outcome, eOpenOutcome::Created);
    first.prefs.reset();
    EXPECT_EQ(OpenResultOf().outcome, eOpenOutcome::Opened);
    EXPECT_EQ(SqlitePreferences::OpenInDirectory(_dir / "new" / "deeper", {}).outcome, eOpenOutcome::Created)
        << "a missing data directory is made";
}

// ---- places that cannot be written -----------------------------------------------------------------

TEST_F(SqlitePreferencesTest, APlaceThatCannotBeWrittenIsAClearErrorAndNothingIsTouched) {
    struct Case {
        const char* name;
        std::function<std::filesystem::path(const test::TempDir&)> prepare;  // returns the store path
        const char* named;                                                   // what the reason names
    };
    const Case cases[] = {
        {"read-only directory",
         [](const test::TempDir& dir) {
             std::filesystem::create_directory(dir / "ro");
             std::filesystem::permissions(dir / "ro", std::filesystem::perms(0555));
             return dir / "ro" / SqlitePreferences::FILE_NAME;
         },
         "ro"},
        {"read-only directory holding a store",
         [](const test::TempDir& dir) {
             std::filesystem::create_directory(dir / "ro");
             // The result is thrown away, which closes the store at once and leaves its file
             // behind. The folder loses its write permission after that, since the store could not
             // be made otherwise.
             SqlitePreferences::Open(dir / "ro" / SqlitePreferences::FILE_NAME);
             std::filesystem::permissions(dir / "ro", std::filesystem::perms(0555));
             return dir / "ro" / SqlitePreferences::FILE_NAME;
         },
         "ro"},
        {"read-only file",
         [](const test::TempDir& dir) {
             SqlitePreferences::Open(dir / SqlitePreferences::FILE_NAME);
             std::filesystem::permissions(dir / SqlitePreferences::FILE_NAME, std::filesystem::perms(0444));
             return dir / SqlitePreferences::FILE_NAME;
         },
         "read-only"},
        {"directory path through a file",
         [](const test::TempDir& dir) {
             test::WriteBytes(dir / "plain", "a file, not a directory");
             return dir / "plain" / SqlitePreferences::FILE_NAME;
         },
         "plain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::filesystem::path file = c.prepare(dir);
        // Taken before the open, so the checks can tell that no file appeared and that an existing
        // one kept its bytes.
        const bool existed = std::filesystem::exists(file);
        const std::string before = existed ? test::ReadBytes(file) : "";
        std::vector<std::string> log;
        OpenResult result;
        {
            // Permission bits do not stop root, so with that privilege in force the read-only
            // places could be written after all. The guard covers the open alone and ends before
            // the checks.
            test::ScopedNoFileOverride asAnyUser;
            result =
                SqlitePreferences::Open(file, {[&log](const std::string& line) { log.push_back(line); }});
        }
        EXPECT_EQ(result.outcome, eOpenOutcome::Failed);
        EXPECT_EQ(result.prefs, nullptr);
        EXPECT_THAT(result.reason, HasSubstr(file.string()));
        EXPECT_THAT(result.reason, HasSubstr(c.named));
        ASSERT_EQ(log.size(), 1u);
        EXPECT_THAT(log[0], HasSubstr(result.reason));
        EXPECT_EQ(std::filesystem::exists(file), existed);
        if (existed) {
            EXPECT_EQ(test::ReadBytes(file), before);
        }
        // In the last case the parent is not a folder; with an error code the iterator then starts
        // at its end and the loop does nothing, where the other overload would throw.
        std::error_code ignored;
        for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ignored)) {
            EXPECT_THAT(entry.path().filename().string(), testing::Not(HasSubstr("broken")));
        }
    }
}

TEST_F(SqlitePreferencesTest, AJournalLeftByADeadWriterIsPlayedBackAndTheStoreOpens) {
    // A writer in the rollback-journal mode (a first start switching to the write-ahead journal, a tool)
    // dies inside a transaction whose pages already reached the file.
    {
        test::RawDb raw(File());
        raw.Exec(std::string(PREFS_TABLE) + "; INSERT INTO prefs VALUES ('Mana', 'int', 3)");
    }
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        sqlite3* db = nullptr;
        sqlite3_open(File().c_str(), &db);
        // About 1 MB of rows, 2000 of 500 characters, against a cache of one page forces SQLite to
        // write changed pages to the file before any commit. The rollback journal then holds the
        // old pages, and no COMMIT follows.
        sqlite3_exec(db,
                     "PRAGMA cache_size = 1; BEGIN; WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                     "FROM n WHERE i < 2000) INSERT INTO prefs SELECT 'k' || i, 'string', printf('%.500c', "
                     "'x') FROM n",
                     nullptr, nullptr, nullptr);
        // Leaves without closing the database, so SQLite gets no chance to roll back and tidy away
        // the journal.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(writer, &status, 0), writer);
    // Without a journal on disk the rest would pass without testing the recovery.
    ASSERT_TRUE(std::filesystem::exists(File().string() + "-journal")) << "the writer left no journal";

    OpenResult result = OpenResultOf();
    EXPECT_EQ(result.outcome, eOpenOutcome::Opened) << result.reason;
    ASSERT_NE(result.prefs, nullptr);
    EXPECT_EQ(result.prefs->GetInt("Mana"), 3);
    EXPECT_FALSE(result.prefs->HasKey("k1")) << "the unfinished transaction is undone";
}

TEST_F(SqlitePreferencesTest, AStoreHeldByAnotherProcessIsNotMovedAside) {
    // A tool that made the file in SQLite's default journal mode and holds it: not even reading is possible.
    test::RawDb other(File());
    other.Exec(
        "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL CHECK (type IN "
        "('int','float','double','bool','string')), value NOT NULL); INSERT INTO prefs VALUES ('Mana', "
        "'int', 3)");
    // In the default rollback mode an exclusive transaction shuts out readers too, so the store
    // cannot even find out whether the file is its own.
    other.Exec("BEGIN EXCLUSIVE; INSERT INTO prefs VALUES ('SantaLv', 'int', 1)");
    OpenResult result = OpenResultOf();
    // A lock passes, so it must not be mistaken for damage: the outcome is Failed, with the file
    // left in place for the next try.
    EXPECT_EQ(result.outcome, eOpenOutcome::Failed);
    EXPECT_THAT(result.reason, HasSubstr("locked"));
    other.Exec("COMMIT");
    result = OpenResultOf();
    EXPECT_EQ(result.outcome, eOpenOutcome::Opened) << result.reason;
    ASSERT_NE(result.prefs, nullptr);
    EXPECT_EQ(result.prefs->GetInt("Mana"), 3);
}

// ---- flushes that fail -----------------------------------------------------------------------------

// A real failure of the file while the store is open, and the way it is lifted again.
struct Fault {
    const char* name;
    // Runs after the changes are staged and just before the flush; `lift` has to undo it fully,
    // because the same store flushes again afterwards.
    std::function<void(const std::filesystem::path& file)> apply;
    std::function<void(const std::filesystem::path& file)> lift;
    const char* reasonPart;
};

std::vector<Fault> Faults() {
    // A fault's two functions have to work on the same lock or limit, and std::function needs
    // callables that can be copied, so the state sits behind a shared pointer.
    auto lock = std::make_shared<std::unique_ptr<test::RawDb>>();
    auto limit = std::make_shared<rlimit>();
    return {
        {"another process holds the file",
         [lock](const std::filesystem::path& file) {
             *lock = std::make_unique<test::RawDb>(file);
             (*lock)->Exec("BEGIN EXCLUSIVE");
         },
         [lock](const std::filesystem::path&) { lock->reset(); }, "locked"},
        {"the file was moved away",
         [](const std::filesystem::path& file) {
             // An open file stays usable after a rename, so writes could go on into the moved file
             // unnoticed; the flush has to find out that nothing is left at the path itself.
             std::filesystem::rename(file, file.string() + ".elsewhere");
         },
         [](const std::filesystem::path& file) {
             std::filesystem::rename(file.string() + ".elsewhere", file);
         },
         "no longer there"},
        // The file size limit makes writes fail the way a full disk does, also for root.
        {"no room to write",
         [limit](const std::filesystem::path&) {
             // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored,
             // it leaves the write to fail with an error, File too large.
             std::signal(SIGXFSZ, SIG_IGN);
             getrlimit(RLIMIT_FSIZE, limit.get());
             rlimit small = *limit;
             // Lowers the soft limit alone, to 65536 bytes. The hard limit stays, so the process
             // may raise the soft one again without special rights.
             small.rlim_cur = 64 * 1024;
             setrlimit(RLIMIT_FSIZE, &small);
         },
         [limit](const std::filesystem::path&) {
             // Limit first, then the signal: the other way round there would be a moment when a
             // long write could end the process.
             setrlimit(RLIMIT_FSIZE, limit.get());
             std::signal(SIGXFSZ, SIG_DFL);
         },
         "disk I/O error: File too large"},
    };
}

TEST_F(SqlitePreferencesTest, AFailedFlushKeepsEveryStagedChangeForTheNextFlush) {
    for (const Fault& fault : Faults()) {
        SCOPED_TRACE(fault.name);
        test::TempDir dir;
        const std::filesystem::path file = dir / SqlitePreferences::FILE_NAME;
        // The log belongs to the fixture, so lines from the previous fault could otherwise satisfy
        // the checks of this one.
        _log.clear();
        std::unique_ptr<SqlitePreferences> prefs = SqlitePreferences::Open(file, Options()).prefs;
        ASSERT_NE(prefs, nullptr);
        prefs->SetDouble("Teddy", 1.0);
        prefs->SetInt("Mana", 1);
        prefs->SetString("gone", "soon");
        ASSERT_TRUE(prefs->Flush());

        // A large value, so that the write has to grow the file.
        const std::string bulk(1 << 20, 'g');
        // The staged batch mixes an overwrite, a delete, a value of 1048576 bytes and 100 new
        // keys. The large value alone is 16 times the 65536 bytes that the size limit allows.
        prefs->SetDouble("Teddy", 2.0);
        prefs->DeleteKey("gone");
        prefs->SetString("LastPlayTime", bulk);
        for (int i = 0; i < 100; ++i) {
            prefs->SetInt("AlbaLv" + std::to_string(i), i);
        }
        fault.apply(file);
        const bool flushed = prefs->Flush();
        // Lifted before the first check, so that no check runs under the fault and the raw
        // connection below can read the file.
        fault.lift(file);

        EXPECT_FALSE(flushed);
        EXPECT_THAT(prefs->LastError(), HasSubstr(file.string()));
        EXPECT_THAT(prefs->LastError(), HasSubstr(fault.reasonPart));
        EXPECT_THAT(Log(), HasSubstr(prefs->LastError()));
        EXPECT_EQ(prefs->GetDouble("Teddy"), 2.0) << "reads still see the staged values";
        EXPECT_FALSE(prefs->HasKey("gone"));
        {
            test::RawDb raw(file);
            // The state of the first flush, whole. Capitals sort before small letters in SQLite's
            // default order, which is why gone comes last.
            EXPECT_THAT(raw.Column("SELECT key || '=' || value FROM prefs ORDER BY key"),
                        testing::ElementsAre("Mana=1", "Teddy=1.0", "gone=soon"))
                << "nothing of the failed flush may reach the file";
        }

        // Staged after the failure, so the next flush has to carry both the kept batch and this
        // newer value, which replaces the stored 1.
        prefs->SetInt("Mana", 2);
        ASSERT_TRUE(prefs->Flush()) << prefs->LastError();
        EXPECT_EQ(prefs->LastError(), "");
        prefs.reset();
        std::unique_ptr<SqlitePreferences> reopened = SqlitePreferences::Open(file).prefs;
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(reopened->GetDouble("Teddy"), 2.0);
        EXPECT_EQ(reopened->GetInt("Mana"), 2);
        EXPECT_FALSE(reopened->HasKey("gone"));
        EXPECT_EQ(reopened->GetString("LastPlayTime"), bulk);
        EXPECT_EQ(reopened->GetInt("AlbaLv99"), 99);
    }
}

TEST_F(SqlitePreferencesTest, AFlushWithNothingStagedDoesNotTouchTheFile) {
    std::unique_ptr<SqlitePreferences> prefs = Open();
    ASSERT_NE(prefs, nullptr);
    prefs->SetInt("Mana", 1);
    ASSERT_TRUE(prefs->Flush());
    test::RawDb other(File());
    // The other connection now holds the write lock, so a flush that began a write transaction
    // would fail.
    other.Exec("BEGIN EXCLUSIVE");
    EXPECT_TRUE(prefs->Flush()) << "an idle flush needs no lock";
    other.Exec("COMMIT");
}

}  // namespace
}  // namespace store
