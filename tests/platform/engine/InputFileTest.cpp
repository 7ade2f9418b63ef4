/*
 * Runs InputFile::Read and Check on real files in a temporary directory that the fixture makes
 * before a test and removes after it. Accepted files must come back byte for byte. Refused ones
 * must give nullopt plus a reason in the error string.
 */
#include "platform/engine/InputFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>

namespace {

using engine::InputFile;
namespace fs = std::filesystem;

class InputFileTest : public testing::Test {
protected:
    InputFileTest() {
        // mkdtemp writes the unique suffix into this buffer, so it must be a writable array; _dir
        // keeps its own copy.
        char pattern[] = "/tmp/jw-input-XXXXXX";
        _dir = ::mkdtemp(pattern);
    }
    ~InputFileTest() override {
        std::error_code ignored;
        fs::remove_all(_dir, ignored);
    }
    fs::path Write(const std::string& name, const std::string& bytes) const {
        // The temporary stream is destroyed at the end of this statement, so the bytes are flushed
        // and closed before the path is returned.
        std::ofstream(_dir / name, std::ios::binary) << bytes;
        return _dir / name;
    }

    fs::path _dir;
};

TEST_F(InputFileTest, ARegularFileReadsWhole) {
    const std::string bytes = std::string("line 1\n\0binary\xff", 15) + std::string(100000, 'x');
    std::string error;
    EXPECT_EQ(InputFile::Read(Write("script.jws", bytes), error), bytes);
    EXPECT_EQ(InputFile::Read(Write("empty.jws", ""), error), "");
    EXPECT_EQ(InputFile::Check(_dir / "script.jws"), "");
}

TEST_F(InputFileTest, AnythingButAReadableFileOfBoundedSizeIsRefusedWithTheReason) {
    struct Case {
        const char* name;
        std::function<fs::path(const fs::path& dir)> make;
        const char* reason;
    };
    const Case cases[] = {
        {"a directory", [](const fs::path& dir) { return dir; }, "it is a directory"},
        // Read without end before.
        {"an endless device", [](const fs::path&) { return fs::path("/dev/zero"); }, "it is a device"},
        {"a pipe",
         [](const fs::path& dir) {
             ::mkfifo((dir / "fifo").c_str(), 0600);
             // Nothing opens the write end, so an ordinary blocking open for reading would hang
             // here instead of failing.
             return dir / "fifo";
         },
         "it is a pipe"},
        {"a missing file", [](const fs::path& dir) { return dir / "none.jws"; }, "No such file"},
        {"one byte over the cap",
         [](const fs::path& dir) {
             std::ofstream(dir / "big.jws") << std::string(InputFile::MAX_BYTES + 1, '#');
             return dir / "big.jws";
         },
         "it is larger than 4 MiB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string error;
        EXPECT_EQ(InputFile::Read(c.make(_dir), error), std::nullopt);
        EXPECT_THAT(error, testing::HasSubstr(c.reason));
    }
    std::string error;
    // The cap is inclusive: MAX_BYTES is accepted, one byte more is refused.
    EXPECT_TRUE(InputFile::Read(Write("exact.jws", std::string(InputFile::MAX_BYTES, '#')), error)) << error;
}

}  // namespace
