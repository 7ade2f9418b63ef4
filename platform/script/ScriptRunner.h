// Runs an automation script on a host: parses the whole file first, then performs its steps through the
// same input and button paths a player uses, and stops at the first step that fails.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/script/Script.h"
#include "platform/script/ScriptParser.h"

namespace engine {
class GameObject;
}

namespace store {
class Preferences;
}

namespace script {

class ScriptHost;

class ScriptRunner {
public:
    static constexpr int EXIT_OK = 0;
    static constexpr int EXIT_STEP_FAILED = 1;
    static constexpr int EXIT_INVALID_SCRIPT = 2;

    // Runs an app command; false with the reason when it fails, which ends the run like a failed expect.
    using Handler = std::function<bool(const std::vector<std::string>& args, std::string& error)>;
    using StateDump = std::function<nlohmann::ordered_json()>;
    // Builds the game on the host.
    using StartGame = std::function<void()>;

    // `out` receives what the script asks to print (pref get, dump); `err` the failures.
    ScriptRunner(std::ostream& out, std::ostream& err);

    // The store `pref get` and `pref set` work on; without one those steps fail.
    void SetPreferences(store::Preferences* prefs) { _prefs = prefs; }
    // What `dump` writes under "game".
    void SetGameState(StateDump state) { _gameState = std::move(state); }
    // A command of the app's own, checked by `validate` when the script is parsed. False for a name that
    // is already taken, or without a handler.
    bool RegisterCommand(std::string name, ScriptParser::Validator validate, Handler run);

    // Parsing changes nothing, so a host parses before it builds the game. A file that cannot be read
    // comes back with one error at line 0.
    Script Parse(std::string_view text, const std::string& fileName) const;
    Script ParseFile(const std::filesystem::path& file) const;
    // Prints the script's errors to `err`; true when there are none.
    bool Check(const Script& script) const;
    // The exit code: EXIT_OK, EXIT_STEP_FAILED (a step or expect failed) or EXIT_INVALID_SCRIPT (the
    // script has errors, which are printed, and nothing ran).
    int Run(const Script& script, ScriptHost& host) { return Run(script, host, {}); }
    // Runs the script on a game that `startGame` builds: `net`, `webclock`, `webtime` and `ads` steps that
    // come before the first step that runs a frame are performed first, then the game starts, then the other
    // steps run in order. So a script can start a game that finds no network or a failing time endpoint.
    int Run(const Script& script, ScriptHost& host, const StartGame& startGame);
    int RunFile(const std::filesystem::path& file, ScriptHost& host) { return Run(ParseFile(file), host); }

    // The script's `quit` ran; the host should stop.
    bool QuitRequested() const { return _quit; }
    nlohmann::ordered_json Dump(ScriptHost& host) const;

    // Script pixels (top left, y down) to the engine's screen points (bottom left, y up).
    static engine::Vec2 ToScreenPoint(engine::Vec2 scriptPixel, int screenHeight);
    // Whether a step of this command steps the game; the steps before the first one that does may set up
    // the world the game starts in.
    static bool RunsFrames(eScriptCommand command);
    // The commands that set up that world when they come before the first frame.
    static bool SetsUpStart(eScriptCommand command);

private:
    // Each returns false with the reason in `error`.
    bool Perform(const ScriptStep& step, std::string& error);
    // Reads the script's step at `index` again, performs and reports it; false when the run must stop.
    bool RunStep(const Script& script, size_t index);
    bool Touch(const ScriptStep& step, std::string& error);
    bool Tap(const ScriptStep& step, std::string& error);
    bool PressButton(const ScriptStep& step, std::string& error);
    bool RunExtension(const ScriptStep& step, std::string& error);
    bool PrefGet(const ScriptStep& step, std::string& error);
    bool PrefSet(const ScriptStep& step, std::string& error);
    bool WriteDump(const ScriptStep& step, std::string& error);
    bool Expect(const ScriptStep& step, std::string& error);
    bool ReadProperty(const engine::GameObject& object, const ScriptStep& step, std::string& actual,
                      std::string& error) const;

    ScriptHost* _host = nullptr;  // while a script runs
    std::ostream& _out;
    std::ostream& _err;
    store::Preferences* _prefs = nullptr;
    StateDump _gameState;
    ScriptParser _parser;
    std::map<std::string, Handler, std::less<>> _handlers;
    // Fingers the script holds down with `touch`, and where.
    std::map<int, engine::Vec2> _fingersDown;
    bool _quit = false;
};

}  // namespace script
