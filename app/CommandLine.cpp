/*
 * Turns the argument list into AppOptions or one error text. Parse handles the plain flags itself
 * and looks every other argument up in a table that maps option names to small parsers. Each
 * parser checks its value, stores it in the options and returns an empty string, or returns the
 * message to show. The first error ends the parsing, so the options then hold only what came
 * before it. An option given twice keeps its last value.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "platform/engine/ClockText.h"
#include "platform/headless/VirtualClock.h"

namespace {

constexpr int MAX_SCREEN_SIDE = 16384;
// Game timers add the frame time in single precision: below a tenth of a millisecond a step is lost
// against a few seconds already counted, and the frame count of a long run no longer fits. Above one
// second a frame skips whole periods of the game's one-second processes.
constexpr double MIN_FRAME_TIME = 1e-4;
constexpr double MAX_FRAME_TIME = 1.0;

// Succeeds only when the whole text is one number that fits the type. from_chars skips no leading
// spaces and accepts no leading plus sign, and the end test refuses leftovers: "64px" reads 64 but
// stops at "p", so it fails.
template <class T>
bool ParseNumber(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc{} && ptr == end;
}

// "1920x1080"
std::string ParseScreen(std::string_view text, AppOptions& options) {
    const size_t x = text.find('x');
    int width = 0;
    int height = 0;
    // For "1920x1080" the x is at 4, which gives "1920" and "1080". "1280x720x2" fails because the
    // second part, "720x2", is not wholly a number. Nothing is stored until both sides have
    // passed.
    if (x == std::string_view::npos || !ParseNumber(text.substr(0, x), width) ||
        !ParseNumber(text.substr(x + 1), height) || width < 1 || height < 1 || width > MAX_SCREEN_SIDE ||
        height > MAX_SCREEN_SIDE) {
        return "--screen takes WIDTHxHEIGHT in pixels, for example 1280x720";
    }
    options.host.screenWidth = width;
    options.host.screenHeight = height;
    return "";
}

std::string ParseSeed(std::string_view text, AppOptions& options) {
    return ParseNumber(text, options.host.seed) ? "" : "--seed takes a whole number from 0 to 2^64-1";
}

std::string ParseFrameTime(std::string_view text, AppOptions& options) {
    double seconds = 0.0;
    // The negated comparison also refuses NaN, which from_chars can read and for which every
    // ordering comparison is false. Infinity fails the upper bound.
    if (!ParseNumber(text, seconds) || !(seconds >= MIN_FRAME_TIME) || seconds > MAX_FRAME_TIME) {
        return "--frame-time takes seconds from 0.0001 to 1, for example 0.0166667";
    }
    options.host.frameTime = seconds;
    return "";
}

std::string ParseRunSeconds(std::string_view text, AppOptions& options) {
    double seconds = 0.0;
    // NaN would slip past both range comparisons, so finiteness is tested on its own. The upper
    // limit of 1e8 seconds applies although the message does not mention it.
    if (!ParseNumber(text, seconds) || !std::isfinite(seconds) || seconds < 0.0 || seconds > 1e8) {
        return "--run-seconds takes a number of seconds, 0 or more";
    }
    options.runSeconds = seconds;
    return "";
}

std::string ParseClock(std::string_view text, AppOptions& options) {
    const auto time = engine::ParseClockText(text);
    if (!time || !headless::VirtualClock::InRange(*time)) {
        return std::string("--clock takes a local time \"yyyy/MM/dd HH:mm:ss\" from ") +
               headless::VirtualClock::MIN_LOCAL_TIME + " to " + headless::VirtualClock::MAX_LOCAL_TIME;
    }
    // The parsed time serves only to validate; the host options receive the text itself.
    options.host.startLocalTime = std::string(text);
    return "";
}

// "+09:00", "-05:30", "+00:00"
std::string ParseUtcOffset(std::string_view text, AppOptions& options) {
    int hours = 0;
    int minutes = 0;
    // The length is tested first, so the fixed positions read here exist.
    const bool shaped = text.size() == 6 && (text[0] == '+' || text[0] == '-') && text[3] == ':';
    if (!shaped || !ParseNumber(text.substr(1, 2), hours) || !ParseNumber(text.substr(4, 2), minutes) ||
        hours > 14 || minutes > 59) {
        return "--utc-offset takes +HH:MM or -HH:MM, for example +09:00";
    }
    // The sign applies to the whole sum: "-05:30" becomes minus 330 minutes, not minus five hours
    // plus thirty minutes, which would be minus 270.
    const auto offset = std::chrono::hours{hours} + std::chrono::minutes{minutes};
    options.host.utcOffset = text[0] == '-' ? -offset : offset;
    return "";
}

std::string ParseWebTime(std::string_view text, AppOptions& options) {
    if (text == "real") {
        options.webTime = eWebTimeSource::Real;
    } else if (text == "scripted") {
        options.webTime = eWebTimeSource::Scripted;
    } else {
        return "--web-time takes real or scripted";
    }
    return "";
}

std::string Assign(std::string& field, std::string_view text, const char* name) {
    if (text.empty()) {
        return std::string(name) + " must not be empty";
    }
    field = std::string(text);
    return "";
}

std::string ParseScene(std::string_view text, AppOptions& options) {
    if (text != "Main" && text != "Placeholder") {
        return "--scene takes Main or Placeholder";
    }
    options.scene = std::string(text);
    return "";
}

using ValueOption = std::function<std::string(std::string_view value, AppOptions& options)>;

const std::map<std::string, ValueOption, std::less<>>& ValueOptions() {
    // Built once, on the first call. The transparent comparison lets Parse look up a string_view
    // without making a string. A new option that takes a value needs an entry here and a mention
    // in Usage.
    static const std::map<std::string, ValueOption, std::less<>> options{
        {"--script", [](std::string_view v, AppOptions& o) { return Assign(o.script, v, "--script"); }},
        {"--data-dir", [](std::string_view v, AppOptions& o) { return Assign(o.dataDir, v, "--data-dir"); }},
        {"--config", [](std::string_view v, AppOptions& o) { return Assign(o.config, v, "--config"); }},
        {"--screen", ParseScreen},
        {"--seed", ParseSeed},
        {"--frame-time", ParseFrameTime},
        {"--run-seconds", ParseRunSeconds},
        {"--clock", ParseClock},
        {"--utc-offset", ParseUtcOffset},
        {"--scene", ParseScene},
        {"--web-time", ParseWebTime},
    };
    return options;
}

}  // namespace

CommandLineResult CommandLine::Parse(std::span<const std::string_view> args) {
    CommandLineResult result;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string_view arg = args[i];
        if (arg == "--headless") {
            result.options.headless = true;
            continue;
        }
        if (arg == "--frame-stats") {
            result.options.frameStats = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            result.options.help = true;
            continue;
        }
        // Both "--seed 7" and "--seed=7".
        std::string_view value;
        bool inlineValue = false;
        // Only the first "=" splits, so "--config=a=b.json" gives the value "a=b.json". The plain
        // flags were compared whole above, so "--headless=1" arrives here and ends as an unknown
        // option.
        if (const size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string_view::npos) {
            value = arg.substr(equals + 1);
            arg = arg.substr(0, equals);
            inlineValue = true;
        }
        const auto option = ValueOptions().find(arg);
        if (option == ValueOptions().end()) {
            result.error = "unknown option " + std::string(args[i]);
            return result;
        }
        if (!inlineValue) {
            if (i + 1 >= args.size()) {
                result.error = std::string(arg) + " needs a value";
                return result;
            }
            // Advancing i keeps the loop from reading the value as an option. The value is taken
            // whatever it starts with, which "--utc-offset -05:30" depends on.
            value = args[++i];
        }
        result.error = option->second(value, result.options);
        if (!result.error.empty()) {
            return result;
        }
    }
    // Only the headless host answers the time endpoint itself.
    if (result.options.webTime == eWebTimeSource::Scripted && !result.options.headless) {
        result.error = "--web-time scripted needs --headless; the window always asks the real web host";
    }
    return result;
}

std::string CommandLine::Usage() {
    return "usage: jingleworks [--headless] [--script FILE] [--data-dir DIR] [--config FILE]\n"
           "                   [--screen WxH] [--seed N] [--frame-time S] [--run-seconds S]\n"
           "                   [--clock \"yyyy/MM/dd HH:mm:ss\"] [--utc-offset +HH:MM]\n"
           "                   [--scene Main|Placeholder] [--frame-stats] [--web-time real|scripted]\n";
}
