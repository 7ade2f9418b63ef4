#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/server/ServerOptions.h"

namespace {

using server::ServerOptions;

struct OptionsCase {
    std::vector<std::string> args;
    std::string bind;
    int port;
    std::string errorContains;  // empty: accepted
    std::string db = "";        // empty: the default, chosen later
};

class ServerOptionsParseTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ServerOptionsParseTest, TakesBindAndPortAndRefusesTheRest) {
    const OptionsCase& c = GetParam();
    const server::ServerOptionsParse parse = ServerOptions::Parse(c.args);
    if (!c.errorContains.empty()) {
        EXPECT_NE(parse.error.find(c.errorContains), std::string::npos) << parse.error;
        return;
    }
    EXPECT_EQ(parse.error, "");
    EXPECT_EQ(parse.options.bind, c.bind);
    EXPECT_EQ(parse.options.port, c.port);
    EXPECT_EQ(parse.options.db, c.db);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ServerOptionsParseTest,
    ::testing::Values(
        OptionsCase{{}, "127.0.0.1", 8780, ""}, OptionsCase{{"--port", "0"}, "127.0.0.1", 0, ""},
        OptionsCase{{"--port=9000", "--bind", "0.0.0.0"}, "0.0.0.0", 9000, ""},
        OptionsCase{{"--bind=::1", "--port", "65535"}, "::1", 65535, ""},
        OptionsCase{{"--port", "65536"}, "", 0, "0 to 65535"},
        OptionsCase{{"--port", "-1"}, "", 0, "0 to 65535"},
        OptionsCase{{"--port", "80x"}, "", 0, "not '80x'"}, OptionsCase{{"--port="}, "", 0, "0 to 65535"},
        OptionsCase{{"--port"}, "", 0, "--port needs a value"},
        OptionsCase{{"--bind", ""}, "", 0, "--bind needs an address"},
        OptionsCase{{"--verbose"}, "", 0, "unknown option '--verbose'"},
        OptionsCase{{"8780"}, "", 0, "unknown option '8780'"},
        OptionsCase{
            {"--db", "sqlite:/srv/cloud.sqlite3"}, "127.0.0.1", 8780, "", "sqlite:/srv/cloud.sqlite3"},
        OptionsCase{{"--db=postgresql://jw@db/cloud"}, "127.0.0.1", 8780, "", "postgresql://jw@db/cloud"},
        OptionsCase{{"--db"}, "", 0, "--db needs a value"},
        OptionsCase{{"--db="}, "", 0, "--db needs sqlite:PATH"}));

TEST(ServerOptions, HelpIsNotAnError) {
    const server::ServerOptionsParse parse = ServerOptions::Parse({"--help"});
    EXPECT_EQ(parse.error, "");
    EXPECT_TRUE(parse.options.help);
    EXPECT_NE(ServerOptions::Usage().find("--port"), std::string::npos);
}

}  // namespace
