// A process killed in the middle of its flushes leaves a file as of one whole flush.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <random>
#include <thread>

#include "StoreTestSupport.h"
#include "platform/store/SqlitePreferences.h"

namespace store {
namespace {

constexpr int KEY_COUNT = 50;
constexpr int KILL_COUNT = 30;

// The keys of round n, of every type, each value telling n and the key apart.
void WriteRound(Preferences& prefs, int n) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        const std::string key = "k" + std::to_string(i);
        switch (i % 5) {
            case 0:
                prefs.SetInt(key, n * 100 + i);
                break;
            case 1:
                prefs.SetDouble(key, n + i / 64.0);
                break;
            case 2:
                prefs.SetFloat(key, static_cast<float>(n) + 0.5f);
                break;
            case 3:
                prefs.SetBool(key, (n + i) % 2 == 0);
                break;
            default:
                prefs.SetString(key, "round " + std::to_string(n) + " key " + std::to_string(i));
                break;
        }
    }
    prefs.SetInt("n", n);
}

// Empty when every key belongs to round n; otherwise the first key that does not.
std::string FirstKeyNotOfRound(const Preferences& prefs, int n) {
    for (int i = 0; i < KEY_COUNT; ++i) {
        const std::string key = "k" + std::to_string(i);
        bool matches = false;
        switch (i % 5) {
            case 0:
                matches = prefs.GetInt(key, -1) == n * 100 + i;
                break;
            case 1:
                matches = prefs.GetDouble(key, -1.0) == n + i / 64.0;
                break;
            case 2:
                matches = prefs.GetFloat(key, -1.0f) == static_cast<float>(n) + 0.5f;
                break;
            case 3:
                matches = prefs.HasKey(key) && prefs.GetBool(key) == ((n + i) % 2 == 0);
                break;
            default:
                matches = prefs.GetString(key) == "round " + std::to_string(n) + " key " + std::to_string(i);
                break;
        }
        if (n == 0 ? prefs.HasKey(key) : !matches) {
            return key;
        }
    }
    return {};
}

// The child: continues from the stored round, flushing round after round until it is killed, and tells
// the parent every round whose flush returned.
[[noreturn]] void FlushForever(const std::filesystem::path& file, int reportFd) {
    std::unique_ptr<SqlitePreferences> prefs = SqlitePreferences::Open(file).prefs;
    if (prefs == nullptr) {
        _exit(3);
    }
    for (int n = prefs->GetInt("n") + 1;; ++n) {
        WriteRound(*prefs, n);
        if (prefs->Flush() && write(reportFd, &n, sizeof n) != sizeof n) {
            _exit(4);
        }
    }
}

// The last round the child reported as flushed, or `previous` if it reported none.
int LastReported(int readFd, int previous) {
    int last = previous;
    int n = 0;
    while (read(readFd, &n, sizeof n) == sizeof n) {
        last = n;
    }
    return last;
}

TEST(SqlitePreferencesCrashTest, AKilledWriterLeavesOneWholeFlush) {
    test::TempDir dir;
    const std::filesystem::path file = dir / SqlitePreferences::FILE_NAME;
    // The delays are a fixed series, so every run kills at comparable moments.
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMs(1, 20);
    int reported = 0;  // the last round the writers said was flushed
    int stored = 0;    // the round found in the file after the last kill
    for (int kill = 0; kill < KILL_COUNT; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            FlushForever(file, fds[1]);
        }
        close(fds[1]);
        // The kill lands a random time after the writer's first flush, not after the fork: on a busy
        // machine a writer may need longer than any fixed delay just to open the store, and a kill
        // before any flush would prove nothing.
        int first = 0;
        ASSERT_EQ(read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first))
            << "the writer ended before its first flush";
        reported = first;
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer stopped by itself with status " << WEXITSTATUS(status);
        reported = LastReported(fds[0], reported);
        close(fds[0]);

        OpenResult result = SqlitePreferences::Open(file);
        ASSERT_NE(result.prefs, nullptr) << result.reason;
        ASSERT_NE(result.outcome, eOpenOutcome::MovedAside) << result.reason;
        const int n = result.prefs->GetInt("n");
        EXPECT_GE(n, reported) << "a flush that returned must be in the file";
        // The writer may be killed after its flush returned and before it said so.
        EXPECT_LE(n, std::max(reported, stored) + 1) << "a round nobody wrote is in the file";
        EXPECT_EQ(FirstKeyNotOfRound(*result.prefs, n), "") << "round " << n << " is only partly in the file";
        stored = n;
    }
}

}  // namespace
}  // namespace store
