// The desktop's cloud save services: the player profile and its tokens, the embedded cloud's sign-in and
// paths, and the store backups.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <fstream>

#include "TempDir.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/services/EmbeddedCloud.h"
#include "platform/services/PlayerProfile.h"
#include "platform/services/ProfileGamesPlatform.h"
#include "platform/services/SqliteStoreBackup.h"

namespace {

using services::PlayerProfile;

// A fixed instant handed to both MakeIdToken and VerifyIdToken, so the expiry checks at NOW + 600
// and NOW + 601 do not depend on the machine's clock.
constexpr int64_t NOW = 1'800'000'000;

TEST(PlayerProfileTest, IsMadeOnceReadableOnlyByThePlayerAndReadBackTheSame) {
    TempDir dir;
    std::string error;
    const auto made = PlayerProfile::LoadOrCreate(dir.Path(), error);
    ASSERT_TRUE(made) << error;
    // The token test below leans on this length: it takes the first 33 characters of a token as
    // the id plus its dot.
    EXPECT_EQ(made->PlayerId().size(), 32u);
    EXPECT_EQ(made->Secret().size(), 64u);
    struct stat info {};
    ASSERT_EQ(::stat((dir.Path() / PlayerProfile::FILE_NAME).c_str(), &info), 0);
    // The mask drops the file type bits from st_mode. 0600 leaves reading and writing to the owner
    // alone, which matters because the file holds the secret.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const auto again = PlayerProfile::LoadOrCreate(dir.Path(), error);
    ASSERT_TRUE(again) << error;
    EXPECT_EQ(again->PlayerId(), made->PlayerId());
    EXPECT_EQ(again->Secret(), made->Secret());

    // A second, empty directory has no profile to read back, so a new player is made, and its id
    // has to differ from the first one.
    TempDir other;
    EXPECT_NE(PlayerProfile::LoadOrCreate(other.Path(), error)->PlayerId(), made->PlayerId());
}

TEST(PlayerProfileTest, ADamagedProfileIsAnErrorNotANewPlayer) {
    TempDir dir;
    // This parses as JSON, but the id has 3 characters instead of 32 and the secret is a number.
    // The unnamed stream is destroyed at the end of the statement, so the text is on disk before
    // LoadOrCreate reads it.
    std::ofstream(dir.Path() / PlayerProfile::FILE_NAME) << R"({"playerId": "abc", "secret": 5})";
    std::string error;
    EXPECT_FALSE(PlayerProfile::LoadOrCreate(dir.Path(), error));
    EXPECT_NE(error.find("player_profile.json"), std::string::npos) << error;
}

TEST(PlayerProfileTest, TokensVerifyOnlyWithTheirSecretAndUntilTheyExpire) {
    TempDir dir;
    std::string error;
    const auto profile = PlayerProfile::LoadOrCreate(dir.Path(), error);
    ASSERT_TRUE(profile);
    const std::string token = profile->MakeIdToken(NOW);
    EXPECT_EQ(token.substr(0, 33), profile->PlayerId() + ".");
    EXPECT_EQ(PlayerProfile::VerifyIdToken(token, profile->Secret(), NOW), profile->PlayerId());
    // The limit is inclusive: a token made at NOW still verifies 600 later and is refused at 601.
    EXPECT_EQ(PlayerProfile::VerifyIdToken(token, profile->Secret(), NOW + 600), profile->PlayerId());
    EXPECT_FALSE(PlayerProfile::VerifyIdToken(token, profile->Secret(), NOW + 601));
    // This wrong secret has the proper 64 characters, so its length cannot be what gets the token
    // refused.
    EXPECT_FALSE(PlayerProfile::VerifyIdToken(token, std::string(64, 'a'), NOW));
    std::string forged = token;
    // Picks a digit that surely differs from the last character: a token ending in 0 now ends in
    // 1, and one with another ending now ends in 0.
    forged[forged.size() - 1] = forged.back() == '0' ? '1' : '0';
    EXPECT_FALSE(PlayerProfile::VerifyIdToken(forged, profile->Secret(), NOW));
    // A later expiry under the old signature.
    std::string stretched =
        profile->PlayerId() + "." + std::to_string(NOW + 99999) + token.substr(token.rfind('.'));
    // The stretched token is the same id, the expiry NOW + 99999 and the old signature with its
    // dot. It has not expired at NOW, so it can only be refused because the signature covers the
    // expiry.
    EXPECT_FALSE(PlayerProfile::VerifyIdToken(stretched, profile->Secret(), NOW));
    EXPECT_FALSE(PlayerProfile::VerifyIdToken("", profile->Secret(), NOW));
}

TEST(PlayerProfileTest, RemembersTheServersItRegisteredWith) {
    TempDir dir;
    std::string error;
    auto profile = PlayerProfile::LoadOrCreate(dir.Path(), error);
    EXPECT_FALSE(profile->IsRegistered("http://127.0.0.1:9"));
    ASSERT_TRUE(profile->MarkRegistered("http://127.0.0.1:9", error)) << error;
    // Loads the profile anew from the directory, which shows that MarkRegistered wrote the server
    // to the file and did not just remember it in the object.
    EXPECT_TRUE(PlayerProfile::LoadOrCreate(dir.Path(), error)->IsRegistered("http://127.0.0.1:9"));
}

// The platform and the cloud post their callbacks to the same queue, so a test sees a result only
// after Drain. The member order matters: the platform is built from the directory and the queue,
// and the cloud from all three, so each must be declared after what it uses. Destruction runs the
// other way, with the cloud going first.
class EmbeddedCloudTest : public ::testing::Test {
protected:
    void Drain() { queue.Drain(); }

    TempDir dir;
    engine::MainThreadQueue queue;
    services::ProfileGamesPlatform platform{dir.Path(), queue, nullptr};
    services::EmbeddedCloud cloud{dir.Path() / services::EmbeddedCloud::FILE_NAME, platform, queue};
};

TEST_F(EmbeddedCloudTest, SignsInThePlayerAndKeepsItsPathsInTheFile) {
    bool platformOk = false;
    platform.Authenticate([&](bool ok) { platformOk = ok; });
    EXPECT_FALSE(platformOk);  // never inside the call
    Drain();
    ASSERT_TRUE(platformOk);
    bool signedIn = false;
    cloud.SignInWithIdToken(platform.IdToken(), [&](bool ok) { signedIn = ok; });
    Drain();
    ASSERT_TRUE(signedIn);
    EXPECT_EQ(cloud.CurrentUid(), platform.Profile()->PlayerId());

    const std::string path = "User/" + cloud.CurrentUid() + "/GameData";
    services::CloudReadResult read;
    cloud.Read(path, [&](const services::CloudReadResult& r) { read = r; });
    Drain();
    // A path that was never written answers NoValue, which is kept apart from Failed, the answer
    // for a path the user may not read.
    EXPECT_EQ(read.result, services::eCloudRead::NoValue);
    bool written = false;
    cloud.Write(path, R"({"Mana":3})", [&](bool ok) { written = ok; });
    // Both writes are queued before one Drain and must keep their order: the other program below
    // reads 4, not 3. A null callback is allowed for callers that do not need the outcome.
    cloud.Write(path, R"({"Mana":4})", nullptr);
    Drain();
    EXPECT_TRUE(written);

    // Another program on the same data directory reads what was written.
    engine::MainThreadQueue otherQueue;
    services::ProfileGamesPlatform otherPlatform(dir.Path(), otherQueue, nullptr);
    services::EmbeddedCloud other(dir.Path() / services::EmbeddedCloud::FILE_NAME, otherPlatform, otherQueue);
    otherPlatform.Authenticate(nullptr);
    // The token is taken before otherQueue has been drained, so the player must be known as soon
    // as Authenticate returns; only the callbacks wait for the queue. The single Drain below then
    // settles the sign-in and the read.
    other.SignInWithIdToken(otherPlatform.IdToken(), nullptr);
    other.Read(path, [&](const services::CloudReadResult& r) { read = r; });
    otherQueue.Drain();
    EXPECT_EQ(read.result, services::eCloudRead::Value);
    EXPECT_EQ(read.json, R"({"Mana":4})");
}

TEST_F(EmbeddedCloudTest, RefusesBadTokensAndPathsOutsideTheUsersOwn) {
    // Starts out true, so the check below passes only if the callback really ran and reported
    // false.
    bool signedIn = true;
    cloud.SignInWithIdToken("nobody.1.abc", [&](bool ok) { signedIn = ok; });
    Drain();
    EXPECT_FALSE(signedIn);  // no platform player yet
    platform.Authenticate(nullptr);
    Drain();
    cloud.SignInWithIdToken(platform.IdToken() + "0", [&](bool ok) { signedIn = ok; });
    Drain();
    EXPECT_FALSE(signedIn);
    EXPECT_EQ(cloud.CurrentUid(), "");
    // Signs in properly, so that the refusals in the loop come from the paths and not from the
    // lack of a user.
    cloud.SignInWithIdToken(platform.IdToken(), nullptr);
    Drain();
    const std::string uid = cloud.CurrentUid();
    // One path for each way to stray: another user's id, an extra segment after GameData, a climb
    // through "..", and a last segment other than GameData.
    for (const std::string& path :
         std::vector<std::string>{"User/someoneelse/GameData", "User/" + uid + "/GameData/x",
                                  "User/" + uid + "/../x/GameData", "User/" + uid + "/Other"}) {
        // The flag and the read result both start at the value a success would give, so a callback
        // that never ran would fail the checks.
        bool written = true;
        cloud.Write(path, "{}", [&](bool ok) { written = ok; });
        services::CloudReadResult read;
        read.result = services::eCloudRead::Value;
        cloud.Read(path, [&](const services::CloudReadResult& r) { read = r; });
        Drain();
        EXPECT_FALSE(written) << path;
        EXPECT_EQ(read.result, services::eCloudRead::Failed) << path;
    }
}

// Gives the number of rows in table t, or -1 when the query yields no row, as when the file is no
// database or has no such table. The statement is finalized before the close because SQLite
// refuses to close a connection that still has one open.
int CountRows(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM t", -1, &stmt, nullptr);
    const int rows = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
}

TEST(SqliteStoreBackupTest, CopiesTheWholeStoreAndKeepsTheNewestFive) {
    TempDir dir;
    const auto store = dir.Path() / "prefs.sqlite3";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(store.c_str(), &db), SQLITE_OK);
    sqlite3_exec(db, "CREATE TABLE t (k TEXT); INSERT INTO t VALUES ('a'), ('b');", nullptr, nullptr,
                 nullptr);
    sqlite3_close(db);
    services::SqliteStoreBackup backup(store, dir.Path());
    // Seven backups are two more than are kept, so the two oldest must go. They run back to back,
    // so their file names must differ even then; copies overwriting one another would leave too
    // few.
    for (int i = 0; i < 7; ++i) {
        ASSERT_EQ(backup.BackUp(), "");
    }
    std::vector<std::filesystem::path> kept;
    // Counts whatever lies in the folder, so BackUp must leave no temporary or side files there
    // beside the five copies.
    for (const auto& entry : std::filesystem::directory_iterator(backup.Folder())) {
        kept.push_back(entry.path());
    }
    ASSERT_EQ(kept.size(), 5u);
    for (const auto& file : kept) {
        EXPECT_EQ(CountRows(file), 2) << file;
    }
    // The folder of this store does not exist. BackUp reports that through a non-empty text, while
    // an empty text means success.
    services::SqliteStoreBackup missing(dir.Path() / "none" / "prefs.sqlite3", dir.Path() / "none");
    EXPECT_NE(missing.BackUp(), "");
}

}  // namespace
