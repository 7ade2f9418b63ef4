// Costs of the preferences store: staging a write to a key that exists, and flushing a full save.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/SqlitePreferences.h"

namespace {

// About as many keys as a full save of the game writes.
constexpr int SAVE_KEY_COUNT = 400;

// A temporary directory that lives as long as the object. In the benchmarks it is declared before
// the store, so the store is destroyed first and its files are removed afterwards.
class BenchDir {
public:
    BenchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "jw-store-bench-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, so after a successful call the pattern
        // holds the real directory name.
        _path = mkdtemp(pattern.data()) != nullptr ? pattern : "";
    }
    ~BenchDir() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

// On failure the run is marked as skipped and null is returned, so each caller has to check the
// pointer and leave before its timing loop.
std::unique_ptr<store::SqlitePreferences> OpenIn(const BenchDir& dir, benchmark::State& state) {
    store::OpenResult result = store::SqlitePreferences::OpenInDirectory(dir.Path(), {});
    if (result.prefs == nullptr) {
        state.SkipWithError(result.reason.c_str());
    }
    return std::move(result.prefs);
}

std::vector<std::string> SaveKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < SAVE_KEY_COUNT; ++i) {
        keys.push_back("Interior_Earned_Price" + std::to_string(i));
    }
    return keys;
}

void BM_SetDoubleExistingKey(benchmark::State& state) {
    BenchDir dir;
    auto prefs = OpenIn(dir, state);
    if (prefs == nullptr) {
        return;
    }
    for (const std::string& key : SaveKeys()) {
        prefs->SetDouble(key, 0.0);
    }
    double value = 1.0;
    // The key was created above, since 123 lies within 0 to 399, and the value rises from 1
    // against a stored 0, so each write changes it.
    for (auto _ : state) {
        prefs->SetDouble("Interior_Earned_Price123", value);
        value += 1.0;
    }
}
BENCHMARK(BM_SetDoubleExistingKey);

void BM_SetIntExistingKey(benchmark::State& state) {
    BenchDir dir;
    auto prefs = OpenIn(dir, state);
    if (prefs == nullptr) {
        return;
    }
    for (const std::string& key : SaveKeys()) {
        prefs->SetInt(key, 0);
    }
    int value = 1;
    for (auto _ : state) {
        prefs->SetInt("Interior_Earned_Price123", value++);
    }
}
BENCHMARK(BM_SetIntExistingKey);

void BM_Flush400ChangedKeys(benchmark::State& state) {
    BenchDir dir;
    auto prefs = OpenIn(dir, state);
    if (prefs == nullptr) {
        return;
    }
    // Built before the timed loop so that making the strings isn't measured. The first pass
    // creates the keys and later passes change them.
    const std::vector<std::string> keys = SaveKeys();
    double value = 0.0;
    for (auto _ : state) {
        value += 1.0;
        for (const std::string& key : keys) {
            prefs->SetDouble(key, value);
        }
        if (!prefs->Flush()) {
            state.SkipWithError(prefs->LastError().c_str());
            // SkipWithError doesn't leave the loop by itself, so the break is needed.
            break;
        }
    }
}
BENCHMARK(BM_Flush400ChangedKeys)->Unit(benchmark::kMillisecond);

}  // namespace
