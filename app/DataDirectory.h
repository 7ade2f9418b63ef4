// The player's data directory: where it is by default, and making sure it exists and can be written
// before anything is stored in it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

class DataDirectory {
public:
    static constexpr const char* APP_FOLDER = "jingleworks";
    // Returns an environment variable's value, or null when it is not set.
    using EnvironmentLookup = std::function<const char*(const char*)>;

    // $XDG_DATA_HOME/jingleworks when that is an absolute path, else ~/.local/share/jingleworks; empty with
    // the reason in `error` when neither can be known.
    static std::filesystem::path Default(const EnvironmentLookup& getEnvironment, std::string& error);

    // Creates the directory if needed and checks that a file can be written in it. On failure the reason
    // names the directory, and any folder made on the way is removed again, so nothing changes.
    static bool Prepare(const std::filesystem::path& directory, std::string& error);

private:
    static bool CheckWritable(const std::filesystem::path& directory, std::string& error);
};
