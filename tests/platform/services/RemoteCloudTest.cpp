// The cloud server as the game's cloud: sign-in with the profile's token (the secret only until the server
// has it), the user's paths read and written over HTTP, and what the server refuses.
#include "platform/services/RemoteCloud.h"

#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "TempDir.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/services/ProfileGamesPlatform.h"
#include "support/Loopback.h"

namespace {

class RemoteCloudTest : public ::testing::Test {
protected:
    // Drains the queue until `done` holds, within the bound.
    template <typename T>
    T Await(std::optional<T>& done) {
        const auto deadline = std::chrono::steady_clock::now() + loopback::TEST_BOUND;
        while (!done && std::chrono::steady_clock::now() < deadline) {
            queue.Drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_TRUE(done.has_value());
        return done.value_or(T{});
    }
    bool SignIn(services::RemoteCloud& cloud) {
        std::optional<bool> done;
        cloud.SignInWithIdToken(platform.IdToken(), [&](bool ok) { done = ok; });
        return Await(done);
    }
    bool Write(services::RemoteCloud& cloud, const std::string& path, const std::string& json) {
        std::optional<bool> done;
        cloud.Write(path, json, [&](bool ok) { done = ok; });
        return Await(done);
    }
    services::CloudReadResult Read(services::RemoteCloud& cloud, const std::string& path) {
        std::optional<services::CloudReadResult> done;
        cloud.Read(path, [&](const services::CloudReadResult& r) { done = r; });
        return Await(done);
    }
    std::string Url(const loopback::ServerThread& server) { return loopback::Url(server.Port(), ""); }

    void SetUp() override {
        platform.Authenticate(nullptr);
        queue.Drain();
        ASSERT_NE(platform.Profile(), nullptr);
    }

    TempDir dir;
    engine::MainThreadQueue queue;
    services::ProfileGamesPlatform platform{dir.Path(), queue, nullptr};
};

TEST_F(RemoteCloudTest, RegistersOnceThenReadsAndWritesTheUsersOwnPaths) {
    loopback::ServerThread server;
    services::RemoteCloud cloud(Url(server), platform, queue);
    ASSERT_TRUE(SignIn(cloud));
    const std::string uid = platform.Profile()->PlayerId();
    EXPECT_EQ(cloud.CurrentUid(), uid);
    EXPECT_TRUE(platform.Profile()->IsRegistered(Url(server)));

    const std::string saveTime = "User/" + uid + "/SaveTime";
    EXPECT_EQ(Read(cloud, saveTime).result, services::eCloudRead::NoValue);
    EXPECT_TRUE(Write(cloud, saveTime, "\"2026/12/24 11:00:00\""));
    const services::CloudReadResult read = Read(cloud, saveTime);
    EXPECT_EQ(read.result, services::eCloudRead::Value);
    EXPECT_EQ(read.json, "\"2026/12/24 11:00:00\"");

    // Refused, and nothing written: a time that is not one, a record that is not one, another user.
    EXPECT_FALSE(Write(cloud, saveTime, "\"yesterday\""));
    EXPECT_FALSE(Write(cloud, "User/" + uid + "/GameData", "{\"Teddy\":\"1\"}"));
    EXPECT_FALSE(Write(cloud, "User/" + std::string(32, 'a') + "/SaveTime", "\"2026/12/24 11:00:00\""));
    EXPECT_EQ(Read(cloud, saveTime).json, "\"2026/12/24 11:00:00\"");
    EXPECT_EQ(Read(cloud, "User/" + uid + "/GameData").result, services::eCloudRead::NoValue);

    // A second program of the same player signs in without the secret.
    services::RemoteCloud again(Url(server), platform, queue);
    EXPECT_TRUE(SignIn(again));
    EXPECT_EQ(Read(again, saveTime).json, "\"2026/12/24 11:00:00\"");
}

TEST_F(RemoteCloudTest, AServerThatLostThePlayerIsGivenTheSecretAgain) {
    loopback::ServerThread server;
    std::string error;
    // The profile says this server has the secret; its store, in memory, says otherwise.
    ASSERT_TRUE(platform.Profile()->MarkRegistered(Url(server), error));
    services::RemoteCloud cloud(Url(server), platform, queue);
    EXPECT_TRUE(SignIn(cloud));
    EXPECT_EQ(cloud.CurrentUid(), platform.Profile()->PlayerId());
}

TEST_F(RemoteCloudTest, NoServerIsAFailedSignInAndAFailedRead) {
    services::RemoteCloud cloud(loopback::Url(loopback::RefusingPort(), ""), platform, queue);
    EXPECT_FALSE(SignIn(cloud));
    EXPECT_EQ(cloud.CurrentUid(), "");
    EXPECT_EQ(Read(cloud, "User/x/SaveTime").result, services::eCloudRead::Failed);
}

}  // namespace
