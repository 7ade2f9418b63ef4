// The server under many players at once, under a client cut off mid-upload, and killed mid-upload: on
// both databases, no player ever sees another's record or half a record, and nothing acknowledged is lost.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "support/CloudLoad.h"
#include "support/CloudTestKit.h"
#include "support/Loopback.h"
#include "support/ServerChild.h"

namespace {

using cloudtest::eDatabase;
using cloudtest::GameDataPath;
using cloudtest::Player;
using cloudtest::Record;

// The tests run once on each database and tell uploads apart by their number: Record(n) is a whole
// record, so comparing a body with it shows both which upload was kept and that it is complete.
// The load and cut-off tests run the server on a thread inside the test with a clock they control.
// The kill test needs a separate process that can die without taking the test along, and starts a
// second one on the same database to see what survived.
server::ServerOptions OnDatabase(const std::string& db) {
    server::ServerOptions options;
    options.db = db;
    return options;
}

class CloudLoadAndFaultsTest : public ::testing::TestWithParam<eDatabase> {
protected:
    // The fixture's members outlive the servers, which are locals of the test bodies, so a server
    // is gone before its database is.
    cloudtest::TestDatabase database{GetParam()};
    cloudtest::TestClock clock;
};

TEST_P(CloudLoadAndFaultsTest, TwoHundredPlayersAtOnceEachReadTheirOwnLastRecord) {
    constexpr int CLIENTS = 200;
    constexpr int ROUNDS = 20;
    loopback::ServerThread loop(OnDatabase(database.Address()), clock.Function());
    const cloudtest::LoadReport report = cloudtest::RunLoad(loop.Port(), CLIENTS, ROUNDS, clock.Now());
    // One request for each client and two for each round: 200 * (1 + 2 * 20) = 8200. A smaller
    // count means that some client stopped early.
    EXPECT_EQ(report.requests, CLIENTS * (1 + 2 * ROUNDS));
    EXPECT_EQ(report.serverErrors, 0);
    EXPECT_EQ(report.wrongAnswers, 0);
    EXPECT_EQ(report.foreignReads, 0);
}

TEST_P(CloudLoadAndFaultsTest, AClientCutOffMidUploadLeavesThePreviousWholeRecord) {
    loopback::ServerThread loop(OnDatabase(database.Address()), clock.Function());
    cloudtest::CloudClient client(loop.Port());
    const Player player;
    const std::string session = client.Session(player, clock.Now());
    ASSERT_EQ(client.Put(GameDataPath(player), Record(1), session)->status, 204);

    const std::string record = Record(2);
    // The declared length is always that of the whole record, so after a shorter body the server
    // is still owed bytes when the connection ends.
    const std::string head =
        "PUT " + GameDataPath(player) + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + session +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(record.size()) + "\r\n\r\n";
    // Nothing, half, and all but the last byte; the last is the closest a cut upload can come to
    // looking complete.
    for (const size_t sent : {size_t{0}, record.size() / 2, record.size() - 1}) {
        SCOPED_TRACE(sent);
        cloudtest::RawExchange(loop.Port(), head + record.substr(0, sent), true);
        EXPECT_EQ(client.Get(GameDataPath(player), session)->body, Record(1));
    }
    // The whole upload still goes through, and nothing of the cut ones was kept beside it.
    EXPECT_EQ(client.Put(GameDataPath(player), record, session)->status, 204);
    // The history comes newest first. A cut upload that had been stored would show up here as a
    // third entry.
    const auto kept = loop.Server().Store()->History(player.id);
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].record, Record(2));
    EXPECT_EQ(kept[1].record, Record(1));
}

// Players upload as fast as they can while the server is killed; every upload it acknowledged is there
// after the restart, and the sessions it handed out still work.
TEST_P(CloudLoadAndFaultsTest, AServerKilledDuringUploadsRestartsWithEveryAcknowledgedRecord) {
    constexpr int CLIENTS = 8;
    constexpr int ACKS_BEFORE_KILL = 80;
    // Held by pointer so that the restarted server can take the place of the killed one. Port 0
    // lets the system choose a free port, which WaitListening() reports.
    auto server =
        std::make_unique<ServerChild>(std::vector<std::string>{"--port", "0", "--db", database.Address()});
    const int port = server->WaitListening();
    ASSERT_NE(port, 0) << server->ReadStderr();

    // sent is set before an upload and acknowledged after its 204, so sent is equal to
    // acknowledged or one ahead of it.
    struct Uploader {
        Player player;
        std::string session;
        std::atomic<int> acknowledged = 0;
        std::atomic<int> sent = 0;
    };
    // Sized once and never grown: the threads keep references to the elements, and the atomics in
    // them cannot be moved.
    std::vector<Uploader> uploaders(CLIENTS);
    std::atomic<int> acknowledgedInAll = 0;
    std::vector<std::thread> threads;
    for (Uploader& uploader : uploaders) {
        // The child is not given the test clock, so the sign-in is dated by the system clock. All
        // sessions are made before the first thread starts, because a failed ASSERT must not
        // return past threads that are still joinable.
        uploader.session = cloudtest::CloudClient(port).Session(uploader.player, std::time(nullptr));
        ASSERT_FALSE(uploader.session.empty());
    }
    for (Uploader& uploader : uploaders) {
        threads.emplace_back([&uploader, &acknowledgedInAll, port] {
            cloudtest::CloudClient client(port);
            for (int mark = 1;; ++mark) {
                uploader.sent = mark;
                const auto result = client.Put(GameDataPath(uploader.player), Record(mark), uploader.session);
                // This is the loop's only way out: an upload fails once the server has been
                // killed.
                if (!result || result->status != 204) {
                    return;
                }
                uploader.acknowledged = mark;
                ++acknowledgedInAll;
            }
        });
    }
    const auto bound = std::chrono::steady_clock::now() + loopback::TEST_BOUND;
    while (acknowledgedInAll < ACKS_BEFORE_KILL && std::chrono::steady_clock::now() < bound) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The kill has to come before the joins, since the uploaders run until their requests fail.
    EXPECT_EQ(server->Exit(SIGKILL), -1) << "killed, not exited";
    for (std::thread& thread : threads) {
        thread.join();
    }
    // Checked only after the joins, because returning early with joinable threads would terminate
    // the whole test program.
    ASSERT_GE(acknowledgedInAll, ACKS_BEFORE_KILL);

    server =
        std::make_unique<ServerChild>(std::vector<std::string>{"--port", "0", "--db", database.Address()});
    const int restarted = server->WaitListening();
    ASSERT_NE(restarted, 0) << server->ReadStderr();
    cloudtest::CloudClient client(restarted);
    for (const Uploader& uploader : uploaders) {
        const int acknowledged = uploader.acknowledged;
        // With 12 acknowledged and 13 sent, the server may have stored 13 and died before
        // answering, so either record is right; record 11 would mean that an acknowledged upload
        // was lost.
        const int sent = uploader.sent;
        SCOPED_TRACE("acknowledged " + std::to_string(acknowledged) + ", sent " + std::to_string(sent));
        const auto newest = client.Get(GameDataPath(uploader.player), uploader.session);
        ASSERT_TRUE(newest);
        if (acknowledged == 0) {
            // Nothing acknowledged: no record, or the one in flight whole.
            EXPECT_TRUE(newest->status == 404 || newest->body == Record(sent)) << newest->body;
            continue;
        }
        ASSERT_EQ(newest->status, 200) << newest->body;
        // The last acknowledged record, or the one in flight when the server died, whole either way.
        EXPECT_TRUE(newest->body == Record(acknowledged) || newest->body == Record(sent)) << newest->body;
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, CloudLoadAndFaultsTest,
                         ::testing::Values(eDatabase::Sqlite, eDatabase::Postgres),
                         [](const auto& info) { return cloudtest::NameOf(info.param); });

}  // namespace
