// The cloud store on both databases: what it keeps, what survives a reopen, and what it refuses.
#include "tools/server/CloudStore.h"

#include <gtest/gtest.h>

#include <fstream>

#include "support/CloudTestKit.h"

namespace {

using cloudtest::eDatabase;
using server::CloudStore;
using server::eCloudPath;

class CloudStoreTest : public ::testing::TestWithParam<eDatabase> {
protected:
    std::unique_ptr<CloudStore> Open() {
        std::string error;
        std::unique_ptr<CloudStore> store = CloudStore::Open(database.Address(), error);
        EXPECT_TRUE(store) << error;
        return store;
    }
    // A registered player's uid.
    std::string Registered(CloudStore& store) {
        const cloudtest::Player player;
        EXPECT_EQ(store.PlayerKey(player.id, player.secret, NOW), player.secret);
        return player.id;
    }

    static constexpr int64_t NOW = cloudtest::TestClock::START;
    cloudtest::TestDatabase database{GetParam()};
};

TEST_P(CloudStoreTest, KeepsTheLastTenRecordsNewestFirstWithTheirUploadTimes) {
    const auto store = Open();
    ASSERT_TRUE(store);
    const std::string uid = Registered(*store);
    EXPECT_FALSE(store->Read(uid, eCloudPath::GameData));
    constexpr int UPLOADS = CloudStore::KEPT_RECORDS + 2;
    for (int i = 1; i <= UPLOADS; ++i) {
        store->Write(uid, eCloudPath::GameData, cloudtest::Record(i), NOW + i);
    }
    EXPECT_EQ(store->Read(uid, eCloudPath::GameData), cloudtest::Record(UPLOADS));
    const auto kept = store->History(uid);
    ASSERT_EQ(kept.size(), static_cast<size_t>(CloudStore::KEPT_RECORDS));
    for (size_t i = 0; i < kept.size(); ++i) {
        const int mark = UPLOADS - static_cast<int>(i);
        EXPECT_EQ(kept[i].record, cloudtest::Record(mark)) << i;
        EXPECT_EQ(kept[i].uploadedAt, NOW + mark) << i;
    }
    // Another player's uploads neither count against these nor show among them.
    const std::string other = Registered(*store);
    store->Write(other, eCloudPath::GameData, cloudtest::Record(99), NOW);
    EXPECT_EQ(store->History(uid).size(), static_cast<size_t>(CloudStore::KEPT_RECORDS));
    EXPECT_EQ(store->Read(other, eCloudPath::GameData), cloudtest::Record(99));

    store->Write(uid, eCloudPath::SaveTime, "\"2026/12/24 11:00:00\"", NOW);
    store->Write(uid, eCloudPath::SaveTime, "\"2026/12/24 12:00:00\"", NOW + 1);
    EXPECT_EQ(store->Read(uid, eCloudPath::SaveTime), "\"2026/12/24 12:00:00\"");
    EXPECT_FALSE(store->Read(other, eCloudPath::SaveTime));
}

TEST_P(CloudStoreTest, RegistersAPlayerOnceAndTheFirstKeyStays) {
    const auto store = Open();
    ASSERT_TRUE(store);
    const cloudtest::Player player;
    const cloudtest::Player impostor;
    EXPECT_FALSE(store->PlayerKey(player.id, std::nullopt, NOW)) << "unknown and no key offered";
    EXPECT_EQ(store->PlayerKey(player.id, player.secret, NOW), player.secret);
    EXPECT_EQ(store->PlayerKey(player.id, impostor.secret, NOW), player.secret);
    EXPECT_EQ(store->PlayerKey(player.id, std::nullopt, NOW), player.secret);
}

TEST_P(CloudStoreTest, KeepsItsSessionKeyAndEveryRecordWhenOpenedAgain) {
    std::string key;
    std::string uid;
    {
        const auto store = Open();
        ASSERT_TRUE(store);
        key = store->ServerKey();
        EXPECT_TRUE(server::IsLowerHex(key, 64)) << key;
        EXPECT_EQ(store->ServerKey(), key);
        uid = Registered(*store);
        store->Write(uid, eCloudPath::GameData, cloudtest::Record(1), NOW);
    }
    const auto reopened = Open();
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened->ServerKey(), key);
    EXPECT_EQ(reopened->Read(uid, eCloudPath::GameData), cloudtest::Record(1));

    cloudtest::TestDatabase another(GetParam());
    std::string error;
    const auto elsewhere = CloudStore::Open(another.Address(), error);
    ASSERT_TRUE(elsewhere) << error;
    EXPECT_NE(elsewhere->ServerKey(), key) << "each database makes its own key";
}

TEST_P(CloudStoreTest, AWriteForAnUnregisteredPlayerFailsAndLeavesNothing) {
    const auto store = Open();
    ASSERT_TRUE(store);
    const cloudtest::Player stranger;
    EXPECT_THROW(store->Write(stranger.id, eCloudPath::GameData, cloudtest::Record(1), NOW),
                 server::CloudStoreError);
    EXPECT_THROW(store->Write(stranger.id, eCloudPath::SaveTime, "\"2026/12/24 11:00:00\"", NOW),
                 server::CloudStoreError);
    EXPECT_FALSE(store->Read(stranger.id, eCloudPath::GameData));
    EXPECT_TRUE(store->History(stranger.id).empty());
    // The store goes on working after a refused write.
    const std::string uid = Registered(*store);
    store->Write(uid, eCloudPath::GameData, cloudtest::Record(2), NOW);
    EXPECT_EQ(store->Read(uid, eCloudPath::GameData), cloudtest::Record(2));
}

INSTANTIATE_TEST_SUITE_P(Databases, CloudStoreTest, ::testing::Values(eDatabase::Sqlite, eDatabase::Postgres),
                         [](const auto& info) { return cloudtest::NameOf(info.param); });

struct OpenCase {
    std::string address;
    std::string reasonContains;
};

class CloudStoreOpenTest : public ::testing::TestWithParam<OpenCase> {};

constexpr const char* NOT_A_DATABASE = "<a text file>";

TEST_P(CloudStoreOpenTest, RefusesAnUnusableDatabaseWithTheReasonAndNoPassword) {
    std::string address = GetParam().address;
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / cloudtest::RandomName("jw-cloud-");
    std::filesystem::create_directories(folder);
    if (const size_t at = address.find(NOT_A_DATABASE); at != std::string::npos) {
        std::ofstream(folder / "notes.txt") << std::string(4096, 'x');
        address.replace(at, std::string(NOT_A_DATABASE).size(), (folder / "notes.txt").string());
    }
    std::string error;
    EXPECT_FALSE(CloudStore::Open(address, error));
    std::filesystem::remove_all(folder);
    EXPECT_NE(error.find(GetParam().reasonContains), std::string::npos) << error;
    EXPECT_EQ(error.find("topsecret"), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, CloudStoreOpenTest,
    ::testing::Values(OpenCase{"mysql://jw:topsecret@127.0.0.1/x", "must be sqlite:PATH or a postgresql://"},
                      OpenCase{"sqlite:", "needs a file"},
                      OpenCase{"sqlite:/nonexistent-folder/cloud.sqlite3", "cannot open the SQLite file"},
                      OpenCase{std::string("sqlite:") + NOT_A_DATABASE, "cannot use the SQLite file"},
                      OpenCase{"postgresql://jw:topsecret@127.0.0.1:1/x",
                               "cannot use the PostgreSQL database"},
                      OpenCase{"postgres://127.0.0.1:1/x?password=topsecret&sslmode=disable",
                               "postgres://127.0.0.1:1/x?password=***&sslmode=disable"}));

TEST(CloudStore, ShowsAnAddressWithoutItsPassword) {
    EXPECT_EQ(CloudStore::Redacted("postgresql://jw:pw@db:5432/cloud"), "postgresql://jw:***@db:5432/cloud");
    EXPECT_EQ(CloudStore::Redacted("postgresql://jw@db/cloud"), "postgresql://jw@db/cloud");
    EXPECT_EQ(CloudStore::Redacted("sqlite:/a:b@c"), "sqlite:/a:b@c");
}

}  // namespace
