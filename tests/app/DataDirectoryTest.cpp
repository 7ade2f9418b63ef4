/*
 * Checks where the game's data goes by default and how a chosen folder is made ready. The default
 * is worked out from environment variables, supplied here by a map, so the machine's own settings
 * play no part. Preparation runs on real temporary folders, and after both success and refusal the
 * tests look at what is left on the disk.
 */
#include "app/DataDirectory.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include "support/ScopedNoFileOverride.h"

#include <map>
#include <string>

#include "platform/services/TempDir.h"

namespace {

namespace fs = std::filesystem;

DataDirectory::EnvironmentLookup Env(std::map<std::string, std::string> values) {
    // The returned pointer leads into the map held by this function object, so it is valid only as
    // long as the object lives. An unset name gives null, as getenv does.
    return [values = std::move(values)](const char* name) -> const char* {
        const auto it = values.find(name);
        return it == values.end() ? nullptr : it->second.c_str();
    };
}

TEST(DataDirectory, DefaultFollowsXdgDataHomeElseTheHomeFolder) {
    std::string error;
    EXPECT_EQ(DataDirectory::Default(Env({{"XDG_DATA_HOME", "/data"}, {"HOME", "/home/p"}}), error),
              fs::path("/data/jingleworks"));
    EXPECT_EQ(DataDirectory::Default(Env({{"HOME", "/home/p"}}), error),
              fs::path("/home/p/.local/share/jingleworks"));
    EXPECT_EQ(DataDirectory::Default(Env({{"XDG_DATA_HOME", "rel/dir"}, {"HOME", "/home/p"}}), error),
              fs::path("/home/p/.local/share/jingleworks"))
        << "a relative XDG_DATA_HOME is ignored";
    EXPECT_EQ(error, "");
    // With neither variable set there is no place to choose: the path is empty and the error
    // points to the option that sets one.
    EXPECT_EQ(DataDirectory::Default(Env({}), error), fs::path());
    EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
}

TEST(DataDirectory, PrepareCreatesTheFoldersAndLeavesNoProbeBehind) {
    TempDir dir;
    const fs::path target = dir.Path() / "a" / "b";
    std::string error;
    ASSERT_TRUE(DataDirectory::Prepare(target, error)) << error;
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_TRUE(fs::is_empty(target));
    EXPECT_TRUE(DataDirectory::Prepare(target, error)) << "an existing directory is fine";
}

TEST(DataDirectory, AFileInTheWayIsRefusedAndNothingIsLeft) {
    TempDir dir;
    dir.Write("taken", "player's file");
    std::string error;
    EXPECT_FALSE(DataDirectory::Prepare(dir.Path() / "taken", error));
    EXPECT_NE(error.find("taken"), std::string::npos) << error;
    // A file cannot be a parent folder either, and this attempt must leave the file in place as
    // well.
    EXPECT_FALSE(DataDirectory::Prepare(dir.Path() / "taken" / "sub", error));
    EXPECT_TRUE(fs::is_regular_file(dir.Path() / "taken"));
}

TEST(DataDirectory, AReadOnlyParentIsRefusedAndTheFoldersMadeOnTheWayAreRemoved) {
    // Mode 0500 stops only a process that obeys permission bits, which root does not. The guard
    // therefore comes first and lasts for the whole test.
    const testsupport::ScopedNoFileOverride asAPlayer;
    TempDir dir;
    const fs::path locked = dir.Path() / "locked";
    fs::create_directories(locked);
    // The owner may still list and enter the folder but cannot add entries, so the check that it
    // is empty keeps working.
    ASSERT_EQ(chmod(locked.c_str(), 0500), 0);
    std::string error;
    EXPECT_FALSE(DataDirectory::Prepare(locked / "x" / "y", error));
    EXPECT_NE(error.find("cannot be created"), std::string::npos) << error;
    // This folder exists, so there is nothing to create; the refusal must come from trying to
    // write in it.
    EXPECT_FALSE(DataDirectory::Prepare(locked, error));
    EXPECT_NE(error.find("cannot be written"), std::string::npos) << error;
    EXPECT_TRUE(fs::is_empty(locked));
    chmod(locked.c_str(), 0700);
}

}  // namespace
