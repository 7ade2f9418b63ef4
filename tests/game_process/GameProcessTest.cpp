// The game as a process among others: a second game on the same data directory, the signals a terminal
// or a service manager sends, and a file-size limit.
#include "GameProcess.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <ctime>
#include <fstream>
#include <map>

#include "platform/store/SqlitePreferences.h"
#include "support/ServerProcess.h"

namespace gameprocess {
namespace {

using testing::HasSubstr;
namespace fs = std::filesystem;

class GameProcessTest : public testing::Test {
protected:
    GameProcessTest() {
        char pattern[] = "/tmp/jw-process-XXXXXX";
        _work = ::mkdtemp(pattern);
        _data = _work / "data";
    }
    ~GameProcessTest() override {
        std::error_code ignored;
        fs::remove_all(_work, ignored);
    }

    fs::path Script(const std::string& name, const std::string& text) const {
        const fs::path file = _work / name;
        std::ofstream(file) << text;
        return file;
    }

    // Goes to the background, which saves everything, then changes the game without saving it and
    // writes `ready`: from then on only a save on quit can bring the changes into the store, as game
    // time stands still in the background and no automatic save runs. Then it waits for years.
    fs::path HoldingScript() const {
        return Script("hold.jws", "pause\ndebug add-mana 77\ndebug add-teddy 5000\ndump " + Ready().string() +
                                      "\nwait 100000000\n");
    }
    fs::path Ready() const { return _work / "ready.json"; }

    Launch Headless(const fs::path& script) const {
        return {
            {"--headless", "--frame-time", "1", "--script", script.string(), "--data-dir", _data.string()},
            {},
            std::nullopt};
    }

    // Every file of the data directory with its size and a hash of its bytes.
    std::map<std::string, std::string> DataFiles() const {
        std::map<std::string, std::string> files;
        for (const auto& entry : fs::directory_iterator(_data)) {
            files[entry.path().filename().string()] = Fingerprint(entry.path());
        }
        return files;
    }
    static std::string Fingerprint(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        return std::to_string(bytes.size()) + " bytes, hash " +
               std::to_string(std::hash<std::string>{}(bytes));
    }

    std::unique_ptr<store::SqlitePreferences> Store() const {
        store::OpenResult opened = store::SqlitePreferences::OpenInDirectory(_data, {});
        EXPECT_NE(opened.prefs, nullptr) << opened.reason;
        return std::move(opened.prefs);
    }

    fs::path _work;
    fs::path _data;
};

std::string Describe(const Ending& ending) {
    return (ending.exitCode ? "exit " + std::to_string(*ending.exitCode)
                            : "killed by signal " + std::to_string(ending.signal.value_or(0))) +
           "\nstderr:\n" + ending.stderrText;
}

TEST_F(GameProcessTest, ASecondGameOnTheSameDataIsRefusedAndAKilledGameLeavesNoLock) {
    const fs::path addMana = Script("add.jws", "debug add-mana 77\n");
    GameProcess first(Headless(HoldingScript()));
    ASSERT_TRUE(WaitForFile(Ready())) << "the first game did not start";
    const std::map<std::string, std::string> before = DataFiles();

    const Ending second = GameProcess::Run(Headless(addMana));
    EXPECT_EQ(second.exitCode, 2) << Describe(second);
    EXPECT_THAT(second.stderrText,
                HasSubstr("the saved game in " + _data.string() + " is in use by another jingleworks"));
    EXPECT_EQ(DataFiles(), before) << "a refused start changes nothing";

    // Killed the hard way, the first game gets no chance to clean up; the system drops its lock.
    first.Signal(SIGKILL);
    const Ending killed = first.Wait();
    ASSERT_EQ(killed.signal, SIGKILL) << Describe(killed);
    const Ending third = GameProcess::Run(Headless(addMana));
    ASSERT_EQ(third.exitCode, 0) << Describe(third);
    EXPECT_EQ(Store()->GetInt("Mana"), 77) << "the first game's unsaved 77 are lost, the third's are saved";
}

struct QuitCase {
    const char* name;
    int signal;
    bool windowed;
};

class QuitSignalTest : public GameProcessTest, public testing::WithParamInterface<QuitCase> {};

TEST_P(QuitSignalTest, SavesAndExitsLikeClosingTheWindow) {
    const QuitCase& c = GetParam();
    Launch launch = Headless(HoldingScript());
    if (c.windowed) {
        // SDL's dummy drivers give a real window loop without a display or a sound card.
        launch.args.erase(launch.args.begin(), launch.args.begin() + 3);
        launch.environment = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    }
    GameProcess game(launch);
    ASSERT_TRUE(WaitForFile(Ready())) << "the game did not start";
    game.Signal(c.signal);
    const Ending ending = game.Wait();
    ASSERT_EQ(ending.exitCode, 0) << Describe(ending);
    const std::unique_ptr<store::SqlitePreferences> saved = Store();
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->GetInt("Mana"), 77);
    EXPECT_EQ(saved->GetDouble("Teddy"), 5000.0);
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSignalTest,
                         testing::Values(QuitCase{"HeadlessTerm", SIGTERM, false},
                                         QuitCase{"HeadlessInterrupt", SIGINT, false},
                                         QuitCase{"HeadlessHangup", SIGHUP, false},
                                         QuitCase{"WindowHangup", SIGHUP, true}),
                         [](const testing::TestParamInfo<QuitCase>& info) { return info.param.name; });

TEST_F(GameProcessTest, AFileSizeLimitIsAnErrorInWordsAndLosesNothing) {
    const Ending first = GameProcess::Run(Headless(Script("add.jws", "debug add-mana 77\n")));
    ASSERT_EQ(first.exitCode, 0) << Describe(first);
    const fs::path file = _data / store::SqlitePreferences::FILE_NAME;
    const std::string before = Fingerprint(file);

    // No store file fits under one byte: the limit kills the game unless the write is let to fail.
    Launch limited = Headless(Script("more.jws", "debug add-mana 1\n"));
    limited.fileSizeLimit = 1;
    const Ending ending = GameProcess::Run(limited);
    EXPECT_EQ(ending.exitCode, 2) << Describe(ending);
    EXPECT_THAT(ending.stderrText, HasSubstr(file.string()));
    EXPECT_THAT(ending.stderrText, HasSubstr("File too large"));
    EXPECT_EQ(Fingerprint(file), before);
    EXPECT_EQ(Store()->GetInt("Mana"), 77);
}

// The headless program on the real network client starts from the web host's time, which is this
// machine's, not the headless device clock's years ahead.
TEST_F(GameProcessTest, WithTheRealWebTimeTheHeadlessGameStartsFromTheServersTime) {
    ServerProcess server(JW_SERVER_BINARY);
    ASSERT_NE(server.Port(), 0);
    const fs::path config = _work / "settings.json";
    std::ofstream(config) << "{\"webHostUrl\": \"http://127.0.0.1:" << server.Port() << "\"}";
    const std::time_t before = std::time(nullptr);
    // Ten minutes of frames leave the loopback answer time to arrive whatever the machine's speed.
    const Ending ending = GameProcess::Run(
        {{"--headless", "--web-time", "real", "--config", config.string(), "--clock", "2031/05/05 12:00:00",
          "--script", Script("start.jws", "wait 600\nquit\n").string(), "--data-dir", _data.string()},
         {},
         std::nullopt});
    ASSERT_EQ(ending.exitCode, 0) << Describe(ending);
    char year[8];
    std::strftime(year, sizeof(year), "%Y", std::gmtime(&before));
    const std::string stored = Store()->GetString("LastPlayTime");
    EXPECT_EQ(stored.substr(0, 4), year) << stored;
    EXPECT_EQ(ending.stderrText.find("runs on the device clock"), std::string::npos) << ending.stderrText;
}

}  // namespace
}  // namespace gameprocess
