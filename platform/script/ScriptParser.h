// Reads an automation script as a whole before any of it runs: every line becomes a step or an error
// with its line number, so a typo on the last line never leaves a half-run game behind.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/script/Script.h"

namespace script {

class ScriptParser {
public:
    // Checks the words after an app command's name; returns why they are wrong, or "" when they are fine.
    using Validator = std::function<std::string(const std::vector<std::string>& args)>;

    // App commands ("debug add-teddy 100") are named by their first word. False for a name that is taken,
    // built in or not, so an app cannot change what a script means.
    bool AddExtension(std::string name, Validator validate);
    static bool IsBuiltIn(std::string_view name);

    Script Parse(std::string_view text, std::string fileName) const;
    // The step at `index` of a checked script, read again from its line; app commands are not validated
    // twice. False with the reason for a script checked by a parser that knew other app commands.
    bool Step(const Script& script, size_t index, ScriptStep& step, std::string& error) const;

    // Words split at spaces and tabs; "..." keeps spaces (\" and \\ inside), a word starting with # ends
    // the line. False with a reason for an unclosed quote.
    static bool Tokenize(std::string_view line, std::vector<std::string>& words, std::string& error);

private:
    // Returns why the line is wrong, or "".
    std::string ParseLine(const std::vector<std::string>& words, ScriptStep& step, bool validate) const;

    std::map<std::string, Validator, std::less<>> _extensions;
};

}  // namespace script
