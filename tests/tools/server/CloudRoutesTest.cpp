// The sign-in and the four data routes over HTTP, on both databases: every answer the game can meet, and
// that a refused request changes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "support/CloudTestKit.h"
#include "support/Loopback.h"
#include "tools/server/PostgresCloudStore.h"

namespace {

using cloudtest::eDatabase;
using cloudtest::GameDataPath;
using cloudtest::Player;
using cloudtest::Record;
using cloudtest::SaveTimePath;
using nlohmann::json;

// Each test on the fixture gets its own database, clock, server and client. The usual path is to
// sign a player in, send requests over HTTP, then read the values back through the same routes and
// count the store's history, which also shows writes that leave the text unchanged. Sign-in and
// refusals are driven by tables of cases, while odd paths and oversize bodies are written as raw
// HTTP. The last test stands apart from the fixture: it runs on Postgres alone and cuts the
// database connections under a running server. This value keeps its quotes because a save time
// travels as a JSON string.
constexpr const char* SAVE_TIME = "\"2026/12/24 11:00:00\"";

class CloudRoutesTest : public ::testing::TestWithParam<eDatabase> {
protected:
    static server::ServerOptions Options(const std::string& db) {
        server::ServerOptions options;
        options.db = db;
        return options;
    }
    int64_t Now() const { return clock.Now(); }
    // Gives text for each outcome, so a caller can search it for a fragment and a missing answer
    // or a body of another shape fails the comparison instead of throwing.
    std::string ErrorOf(const httplib::Result& result) const {
        if (!result) {
            return "(no answer)";
        }
        // The last argument turns exceptions off: a body that is not JSON comes back as a
        // discarded value, for which is_object() is false.
        const json body = json::parse(result->body, nullptr, false);
        return body.is_object() && body.contains("error") ? body["error"].get<std::string>()
                                                          : "(no JSON error)";
    }
    // Alice with a record and a save time uploaded: what every refused request must leave as it is.
    void AliceHasASave() {
        aliceSession = client.Session(alice, Now());
        ASSERT_FALSE(aliceSession.empty());
        ASSERT_EQ(client.Put(GameDataPath(alice), Record(1), aliceSession)->status, 204);
        ASSERT_EQ(client.Put(SaveTimePath(alice), SAVE_TIME, aliceSession)->status, 204);
    }
    // aliceSession must still be valid on the test clock when this is called, since both reads go
    // through the signed-in routes.
    void AliceStillHasHerSave() {
        const auto record = client.Get(GameDataPath(alice), aliceSession);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->body, Record(1));
        EXPECT_EQ(client.Get(SaveTimePath(alice), aliceSession)->body, SAVE_TIME);
        // An upload of the same text would leave the body equal, so the count of stored records is
        // checked too.
        EXPECT_EQ(loop.Server().Store()->History(alice.id).size(), 1u);
    }

    // The order of these members matters: the server takes the address and the clock, and the
    // client takes the server's port. They are destroyed in reverse, so the server stops before
    // its database goes.
    cloudtest::TestDatabase database{GetParam()};
    cloudtest::TestClock clock;
    loopback::ServerThread loop{Options(database.Address()), clock.Function()};
    cloudtest::CloudClient client{loop.Port()};
    Player alice;
    Player bob;
    std::string aliceSession;
};

TEST_P(CloudRoutesTest, UploadsAndReadsBackTheRawTextOfBothValues) {
    const auto first = client.SignIn(alice, Now() + 600, true);
    ASSERT_TRUE(first);
    ASSERT_EQ(first->status, 200) << first->body;
    const json answer = json::parse(first->body);
    EXPECT_EQ(answer["uid"], alice.id);
    // In seconds, the same hour that the session test below steps through.
    EXPECT_EQ(answer["expiresIn"], 3600);
    const std::string session = answer["sessionToken"];

    // Before the first upload both paths are valid but hold nothing. The word looked for in the
    // error tells this 404 from the one for an unknown path.
    for (const std::string& path : {GameDataPath(alice), SaveTimePath(alice)}) {
        const auto none = client.Get(path, session);
        EXPECT_EQ(none->status, 404) << path;
        EXPECT_NE(ErrorOf(none).find("yet"), std::string::npos) << none->body;
    }
    // The record goes in and comes out as the very text the game sent, spacing and all.
    const std::string spaced = " " + Record(7) + "\n";
    EXPECT_EQ(client.Put(GameDataPath(alice), spaced, session)->status, 204);
    EXPECT_EQ(client.Put(SaveTimePath(alice), SAVE_TIME, session)->status, 204);
    const auto record = client.Get(GameDataPath(alice), session);
    EXPECT_EQ(record->status, 200);
    // Text that had been parsed and written out again would lose the leading space and the final
    // line break.
    EXPECT_EQ(record->body, spaced);
    EXPECT_EQ(record->get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(client.Get(SaveTimePath(alice), session)->body, SAVE_TIME);

    // A later sign-in without the key finds the same player and the same save.
    const std::string again = client.Session(alice, Now(), false);
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(client.Get(GameDataPath(alice), again)->body, spaced);
}

// One row of the sign-in table. registeredBefore decides whether the player signs in with the key
// first, and errorContains is looked at only when the status is not 200.
struct SignInCase {
    const char* name;
    bool registeredBefore;
    // The body sent, made from the player, a stranger and the server's time.
    std::function<std::string(const Player&, const Player&, int64_t)> body;
    int status;
    const char* errorContains;
};

// An empty key leaves the member out altogether, so the server sees a request without a key and
// not one with an empty key.
std::string SignInBody(const std::string& idToken, const std::string& playerKey = "") {
    json body{{"idToken", idToken}};
    if (!playerKey.empty()) {
        body["playerKey"] = playerKey;
    }
    return body.dump();
}

// The bodies are functions because tokens depend on a player and a time that exist only while the
// test runs. Both ends of the expiry range are covered by a pair: now passes and now - 1 is
// expired, now + 3600 passes and now + 3601 is too far ahead.
const SignInCase SIGN_IN_CASES[] = {
    {"first sign-in with the key", false,
     [](auto& p, auto&, int64_t now) { return SignInBody(p.IdToken(now + 600), p.secret); }, 200, ""},
    {"unknown player without the key", false,
     [](auto& p, auto&, int64_t now) { return SignInBody(p.IdToken(now + 600)); }, 401, "unknown player"},
    {"unknown player, token of another key", false,
     [](auto& p, auto& s, int64_t now) { return SignInBody(p.IdToken(now + 600, s.secret), p.secret); }, 401,
     "does not verify"},
    {"known player without the key", true,
     [](auto& p, auto&, int64_t now) { return SignInBody(p.IdToken(now + 600)); }, 200, ""},
    {"known player, another key sent and ignored", true,
     [](auto& p, auto& s, int64_t now) { return SignInBody(p.IdToken(now + 600), s.secret); }, 200, ""},
    {"known player, token signed with the sent key", true,
     [](auto& p, auto& s, int64_t now) { return SignInBody(p.IdToken(now + 600, s.secret), s.secret); }, 401,
     "does not verify"},
    {"token expiring now", true, [](auto& p, auto&, int64_t now) { return SignInBody(p.IdToken(now)); }, 200,
     ""},
    {"expired token", true, [](auto& p, auto&, int64_t now) { return SignInBody(p.IdToken(now - 1)); }, 401,
     "expired"},
    {"token an hour ahead", true,
     [](auto& p, auto&, int64_t now) { return SignInBody(p.IdToken(now + 3600)); }, 200, ""},
    {"token more than an hour ahead", true,
     [](auto& p, auto&, int64_t now) { return SignInBody(p.IdToken(now + 3601)); }, 401, "more than an hour"},
    {"token of another shape", true, [](auto&, auto&, int64_t) { return SignInBody("abc.def"); }, 401,
     "playerId.expiry.mac"},
    {"not JSON", true, [](auto&, auto&, int64_t) { return std::string("idToken=abc"); }, 400, "JSON object"},
    {"a JSON array", true, [](auto&, auto&, int64_t) { return std::string("[]"); }, 400, "JSON object"},
    {"idToken not a string", true, [](auto&, auto&, int64_t) { return std::string(R"({"idToken": 5})"); },
     400, "string idToken"},
    {"playerKey of the wrong shape", false,
     [](auto& p, auto&, int64_t now) { return SignInBody(p.IdToken(now + 600), "ABC"); }, 400,
     "64 lowercase hex"},
    {"body over 1 MiB", false,
     [](auto& p, auto&, int64_t now) {
         // Spaces after the object keep the JSON valid, so the size is the only ground for
         // refusing it. The padding alone is exactly 1 MiB and the sign-in text takes it over.
         return SignInBody(p.IdToken(now + 600), p.secret) + std::string(1024 * 1024, ' ');
     },
     413, "1 MiB"},
};

TEST_P(CloudRoutesTest, SignInAnswersEveryKindOfRequestWithItsStatus) {
    // One kept-alive connection for every case: a refusal must leave it ready for the next request.
    httplib::Client http("127.0.0.1", loop.Port());
    http.set_keep_alive(true);
    for (const SignInCase& c : SIGN_IN_CASES) {
        SCOPED_TRACE(c.name);
        // New players for each row, so a registration made by one case cannot decide the next.
        const Player player;
        const Player stranger;
        if (c.registeredBefore) {
            // Registers through the fixture's own client, so the connection under test carries
            // only the requests of the table.
            ASSERT_FALSE(client.Session(player, Now()).empty());
        }
        const auto result = http.Post("/auth/signin", c.body(player, stranger, Now()), "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << result->body;
        if (c.status == 200) {
            const json answer = json::parse(result->body);
            EXPECT_EQ(answer["uid"], player.id);
            EXPECT_FALSE(answer["sessionToken"].get<std::string>().empty());
        } else {
            EXPECT_NE(ErrorOf(result).find(c.errorContains), std::string::npos) << result->body;
            EXPECT_EQ(result->get_header_value("Content-Type"), "application/json");
        }
        // A refused first sign-in registers nobody: the player can still register with the real key.
        if (!c.registeredBefore && c.status != 200) {
            // Asked without offering a key, the store must have none for this player. This has to
            // come before the sign-in on the next line, which registers the player.
            EXPECT_FALSE(loop.Server().Store()->PlayerKey(player.id, std::nullopt, Now()));
            EXPECT_FALSE(client.Session(player, Now()).empty());
        }
    }
}

// One row of the refusal table. bobsPath and saveTime together pick one of four paths, and the
// body is used only by the PUT rows.
struct RefusalCase {
    const char* name;
    const char* method;
    bool bobsPath;  // the path names Bob, the session is Alice's
    bool saveTime;
    std::string authorization;  // "" sends none; "alice" sends Alice's session
    std::string body;
    int status;
    const char* errorContains;
};

TEST_P(CloudRoutesTest, ARefusedRequestAnswersItsStatusAndChangesNothing) {
    AliceHasASave();
    // Bob gets record 2 while Alice has record 1 and the refused uploads carry others, so a value
    // in the wrong place shows whose it was.
    const std::string bobSession = client.Session(bob, Now());
    ASSERT_EQ(client.Put(GameDataPath(bob), Record(2), bobSession)->status, 204);
    // Built like an ID token, with a real player id and an expiry ten minutes ahead, so nothing
    // but the mac at its end is wrong.
    const std::string forged = alice.id + "." + std::to_string(Now() + 600) + "." + std::string(64, 'f');
    // Padded with spaces after a valid record, so for the record route only the size can be at
    // fault.
    const std::string huge = Record(3) + std::string(1024 * 1024, ' ');
    // Built inside the test because the rows need the session, the forged token and the oversize
    // text made above.
    const RefusalCase cases[] = {
        {"no token", "PUT", false, false, "", Record(3), 401, "sign in first"},
        {"no token, read", "GET", false, false, "", "", 401, "sign in first"},
        {"not a bearer token", "PUT", false, false, "Basic " + aliceSession, Record(3), 401, "sign in first"},
        {"garbage token", "PUT", false, false, "Bearer garbage", Record(3), 401, "not valid"},
        {"forged token", "PUT", false, false, "Bearer " + forged, Record(3), 401, "not valid"},
        {"the ID token as a session", "PUT", false, false, "Bearer " + alice.IdToken(Now() + 600), Record(3),
         401, "not valid"},
        {"another player's record, read", "GET", true, false, "alice", "", 403, "another player"},
        {"another player's record, write", "PUT", true, false, "alice", Record(3), 403, "another player"},
        {"another player's save time, read", "GET", true, true, "alice", "", 403, "another player"},
        {"another player's save time, write", "PUT", true, true, "alice", SAVE_TIME, 403, "another player"},
        {"a record failing the check", "PUT", false, false, "alice", R"({"Teddy":"1"})", 422, "missing"},
        {"a record with a short list", "PUT", false, false, "alice",
         [] {
             // Starts from a valid record and shortens a single list, so the refusal must come
             // from that list's length and the error must name it.
             auto r = json::parse(Record(3));
             r["AlbaLv"] = json::array({1});
             return r.dump();
         }(),
         422, "AlbaLv"},
        {"a record that is not JSON", "PUT", false, false, "alice", "{\"Teddy\":", 422, "not JSON"},
        {"a save time that is a number", "PUT", false, true, "alice", "20261224", 422, "JSON string"},
        {"a save time in another format", "PUT", false, true, "alice", "\"2026-12-24 11:00:00\"", 422,
         "yyyy/MM/dd"},
        {"a save time on no real day", "PUT", false, true, "alice", "\"2026/02/30 11:00:00\"", 422,
         "yyyy/MM/dd"},
        {"a record over 1 MiB", "PUT", false, false, "alice", huge, 413, "1 MiB"},
        {"a save time over 1 MiB", "PUT", false, true, "alice", huge, 413, "1 MiB"},
    };
    httplib::Client http("127.0.0.1", loop.Port());
    http.set_keep_alive(true);
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The two flags give the four combinations; the session, when one is sent, stays Alice's
        // whichever path is chosen.
        const std::string path = c.bobsPath ? (c.saveTime ? SaveTimePath(bob) : GameDataPath(bob))
                                            : (c.saveTime ? SaveTimePath(alice) : GameDataPath(alice));
        httplib::Headers headers;
        // With an empty authorization the header is left out entirely, which differs from sending
        // it without a value.
        if (!c.authorization.empty()) {
            headers.emplace("Authorization",
                            c.authorization == "alice" ? "Bearer " + aliceSession : c.authorization);
        }
        const auto result = std::string(c.method) == "GET"
                                ? http.Get(path.c_str(), headers)
                                : http.Put(path.c_str(), headers, c.body, "application/json");
        ASSERT_TRUE(result);
        EXPECT_EQ(result->status, c.status) << result->body;
        EXPECT_NE(ErrorOf(result).find(c.errorContains), std::string::npos) << result->body;
        // Nothing of the other player's save comes back in a refusal.
        EXPECT_EQ(result->body.find("\"Mana\""), std::string::npos) << result->body;
        // Run after each row and not once at the end, so a change is reported under the case that
        // made it.
        AliceStillHasHerSave();
        EXPECT_EQ(client.Get(GameDataPath(bob), bobSession)->body, Record(2));
        // Bob's history is counted as well, since a refused write could otherwise land in it
        // unseen.
        EXPECT_EQ(loop.Server().Store()->History(bob.id).size(), 1u);
    }
}

// The refused upload below leaves the kept-alive connection ready for the sign-in that follows.
TEST_P(CloudRoutesTest, ASessionLastsAnHourAndTheGameSignsInAgain) {
    AliceHasASave();
    // The limit is inclusive: after exactly 3600 seconds the session still reads, and one second
    // more ends it.
    clock.Advance(3600);
    EXPECT_EQ(client.Get(GameDataPath(alice), aliceSession)->status, 200);
    clock.Advance(1);
    const auto expired = client.Get(GameDataPath(alice), aliceSession);
    EXPECT_EQ(expired->status, 401);
    // HTTP has a 401 answer name the scheme to sign in with.
    EXPECT_EQ(expired->get_header_value("WWW-Authenticate"), "Bearer");
    EXPECT_EQ(client.Put(GameDataPath(alice), Record(5), aliceSession)->status, 401);
    // Kept in the fixture's member because AliceStillHasHerSave() reads with it. Its history count
    // also shows that the upload refused just above stored nothing.
    aliceSession = client.Session(alice, Now(), false);
    AliceStillHasHerSave();
}

// Raw requests, since an HTTP client library would tidy these paths before sending them.
TEST_P(CloudRoutesTest, PathTricksFindNothingAndWriteNothing) {
    AliceHasASave();
    const std::string id = alice.id;
    // Player ids are matched by case, so the same id in capitals must not reach Alice's save.
    std::string upper = id;
    for (char& c : upper) {
        c = static_cast<char>(std::toupper(c));
    }
    // Dot segments, percent-encoded slashes and letters, segments added, left empty or missing, a
    // query, and changes of case. Several of them would lead to Alice's record if the server
    // tidied or decoded the path before matching it.
    const std::string paths[] = {
        "/User/" + id + "/../" + id + "/GameData",
        "/User/" + bob.id + "/../" + id + "/GameData",
        "/User/" + id + "%2FGameData",
        "/User%2F" + id + "/GameData",
        "/User/" + id + "/%47ameData",
        "/User/%2E%2E/GameData",
        "/User/" + id + "/GameData/extra",
        "/User/" + id + "/GameData/",
        "/User/" + id + "/GameData?shallow=true",
        "/User//GameData",
        "/User/" + upper + "/GameData",
        "/user/" + id + "/GameData",
        "/User/" + id + "/gamedata",
        "/User/" + id + "/Other",
        "/User/" + id,
        "//User/" + id + "/GameData",
    };
    const std::string record = Record(9);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // The request is otherwise a valid upload with Alice's own session and a whole record, so
        // a refusal can come only from the path.
        const std::string answer = cloudtest::RawExchange(
            loop.Port(), "PUT " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " +
                             aliceSession + "\r\nContent-Type: application/json\r\nContent-Length: " +
                             std::to_string(record.size()) + "\r\nConnection: close\r\n\r\n" + record);
        // Either status will do, as an odd path may be refused as malformed or just not found. A
        // 204 would mean that it was matched, and a 401 or 403 that it got as far as the session
        // check.
        EXPECT_TRUE(answer.starts_with("HTTP/1.1 404") || answer.starts_with("HTTP/1.1 400")) << answer;
        EXPECT_NE(answer.find("{\"error\":"), std::string::npos) << answer;
        AliceStillHasHerSave();
    }
}

TEST_P(CloudRoutesTest, AnOversizeBodyIsRefusedBeforeItIsSent) {
    AliceHasASave();
    // The head ends after a header line and not with the blank line, so each request below can add
    // its own way of giving the length.
    const std::string head = "PUT " + GameDataPath(alice) +
                             " HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Bearer " + aliceSession +
                             "\r\nContent-Type: application/json\r\n";
    // A very large declared length is answered though not one byte of the body comes.
    const std::string declared =
        cloudtest::RawExchange(loop.Port(), head + "Content-Length: 1073741824\r\n\r\n");
    // 1073741824 bytes is 1 GiB. The answer must rest on the header alone, since a server waiting
    // for the body would wait for bytes that never come.
    EXPECT_TRUE(declared.starts_with("HTTP/1.1 413")) << declared;
    // A client that asks first is told not to send.
    const std::string asked =
        cloudtest::RawExchange(loop.Port(), head + "Content-Length: 2097152\r\nExpect: 100-continue\r\n\r\n");
    // 2097152 bytes is 2 MiB. The final 413 must come in place of the interim 100 Continue that
    // would invite the body.
    EXPECT_TRUE(asked.starts_with("HTTP/1.1 413")) << asked;
    EXPECT_NE(asked.find("1 MiB"), std::string::npos) << asked;
    // A chunked body declares no length and is counted as it comes.
    const std::string chunk(64 * 1024, ' ');
    std::string chunked = head + "Transfer-Encoding: chunked\r\n\r\n";
    // Twenty chunks of 65536 bytes make 1310720. Sixteen of them are exactly 1 MiB, so the limit
    // is passed in the seventeenth.
    for (int i = 0; i < 20; ++i) {
        // A chunk's size is written in hexadecimal: 10000 is 65536, and it must stay equal to the
        // length of chunk.
        chunked += "10000\r\n" + chunk + "\r\n";
    }
    // A chunk of size zero ends the body, so the request is well formed and only its length is
    // wrong.
    chunked += "0\r\n\r\n";
    const std::string counted = cloudtest::RawExchange(loop.Port(), chunked);
    EXPECT_TRUE(counted.starts_with("HTTP/1.1 413")) << counted.substr(0, 200);
    AliceStillHasHerSave();
}

INSTANTIATE_TEST_SUITE_P(Databases, CloudRoutesTest,
                         ::testing::Values(eDatabase::Sqlite, eDatabase::Postgres),
                         [](const auto& info) { return cloudtest::NameOf(info.param); });

}  // namespace

namespace {

// The database drops every connection (a restart, a fail-over): the requests that meet a dropped one are
// answered 503 and change nothing, and the server reconnects by itself.
TEST(CloudRoutesOnPostgres, ADroppedDatabaseConnectionAnswers503AndTheServerReconnects) {
    // The same order as in the fixture, since the server needs the address and the clock, and must
    // be gone before the database is.
    cloudtest::TestDatabase database(eDatabase::Postgres);
    cloudtest::TestClock clock;
    server::ServerOptions options;
    options.db = database.Address();
    loopback::ServerThread loop(options, clock.Function());
    cloudtest::CloudClient client(loop.Port());
    const Player alice;
    const std::string session = client.Session(alice, clock.Now());
    ASSERT_EQ(client.Put(GameDataPath(alice), Record(1), session)->status, 204);

    // Connected through the cluster's address and not the test database's, since it is there to
    // end the sessions of that database.
    pqxx::connection admin(cloudtest::PostgresClusterUrl());
    // Ends each session on the test database but its own. The database name is the part of the
    // address after the last slash, and it is passed as a parameter, not pasted into the
    // statement.
    pqxx::nontransaction(admin).exec_params(
        "SELECT pg_terminate_backend(pid) FROM pg_stat_activity WHERE datname = $1 AND pid <> "
        "pg_backend_pid()",
        database.Address().substr(database.Address().rfind('/') + 1));

    int unavailable = 0;
    // Each kept connection fails once at most; then a new one answers.
    for (size_t attempt = 0; attempt <= server::PostgresCloudStore::MAX_CONNECTIONS; ++attempt) {
        const auto upload = client.Put(GameDataPath(alice), Record(2), session);
        ASSERT_TRUE(upload);
        if (upload->status == 204) {
            // Stops at the first upload that is accepted, so record 2 is stored once however many
            // attempts were refused before it.
            break;
        }
        EXPECT_EQ(upload->status, 503) << upload->body;
        EXPECT_NE(upload->body.find("unavailable"), std::string::npos) << upload->body;
        ++unavailable;
    }
    // Without a single 503 the loop would have passed without meeting a dropped connection, and
    // the test would have shown nothing.
    EXPECT_GE(unavailable, 1) << "the dropped connection was met";
    EXPECT_EQ(client.Get(GameDataPath(alice), session)->body, Record(2));
    const auto kept = loop.Server().Store()->History(alice.id);
    // One entry from before the drop and one from the accepted retry. An upload that was answered
    // 503 but stored all the same would make a third.
    ASSERT_EQ(kept.size(), 2u) << "the refused uploads left nothing";
    EXPECT_EQ(kept[1].record, Record(1));
}

}  // namespace
