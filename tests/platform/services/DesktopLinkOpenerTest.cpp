/*
 * Checks which links may be handed to an external opener program, and how they get there. A table
 * of links runs through IsOpenableUrl. Spawn is then tried with a small script in the opener's
 * place, which records the arguments it receives. Last, Open is called with a missing program and
 * with a refused link, and both failures must arrive as log lines.
 */
#include "platform/services/DesktopLinkOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

namespace {

using services::DesktopLinkOpener;

struct UrlCase {
    const char* url;
    bool openable;
};

class DesktopLinkOpenerUrls : public ::testing::TestWithParam<UrlCase> {};

TEST_P(DesktopLinkOpenerUrls, OpensOnlyLinksWithASchemeAndNoControlCharacters) {
    EXPECT_EQ(DesktopLinkOpener::IsOpenableUrl(GetParam().url), GetParam().openable) << GetParam().url;
}

// A scheme must start with a letter, so "1http" and "-https" fail, and a link can never look like
// a command line option. A space is fine after the colon, as in "Hi there", but not within the
// scheme.
INSTANTIATE_TEST_SUITE_P(Urls, DesktopLinkOpenerUrls,
                         ::testing::Values(UrlCase{"https://store.example.org/app?id=1&x=2", true},
                                           UrlCase{"mailto:help@example.org?subject=Hi there&body=a;b", true},
                                           UrlCase{"market://details?id=org.example.game", true},
                                           UrlCase{"x-custom+v1.2:thing", true}, UrlCase{"--help", false},
                                           UrlCase{"-https://x", false}, UrlCase{"/etc/passwd", false},
                                           UrlCase{"store.example.org", false}, UrlCase{":nothing", false},
                                           UrlCase{"1http://x", false}, UrlCase{"ht tp://x", false},
                                           UrlCase{"https://x\nrm -rf", false},
                                           UrlCase{"https://x\x7f", false}, UrlCase{"", false}));

// The opener gets the link as one argument, exactly as given: a shell would split it at the spaces and
// run what follows ";" and "$(...)".
TEST(DesktopLinkOpener, HandsTheLinkOverAsOneUntouchedArgument) {
    TempDir dir;
    const auto opener = dir.Path() / "fake-opener";
    const auto record = dir.Path() / "args.txt";
    // The script writes its argument count and then its first argument, each on a line, since
    // printf repeats its format for every value.
    dir.Write("fake-opener", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" + record.string() + "\"\n");
    ASSERT_EQ(chmod(opener.c_str(), 0700), 0);

    const std::string url = "mailto:help@example.org?subject=Hi there; $(touch pwned) `id` &body='x'";
    std::string error;
    const pid_t pid = DesktopLinkOpener::Spawn(opener.string(), url, error);
    ASSERT_GT(pid, 0) << error;
    int status = 0;
    // The record is complete only once the script has exited, so the child is waited for before
    // the file is read.
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    std::ifstream in(record);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "1\n" + url + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(DesktopLinkOpener, AMissingOpenerOrARefusedLinkIsLoggedNotThrown) {
    std::vector<std::string> log;
    DesktopLinkOpener opener([&](const std::string& line) { log.push_back(line); },
                             "/nonexistent/jingleworks-opener");
    // The first link is well formed but the program does not exist; the second fails the link
    // check. Each call adds one log line, in call order.
    opener.Open("https://example.org");
    opener.Open("--version");
    ASSERT_EQ(log.size(), 2u);
    EXPECT_NE(log[0].find("could not open link https://example.org"), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("link refused"), std::string::npos) << log[1];
}

}  // namespace
