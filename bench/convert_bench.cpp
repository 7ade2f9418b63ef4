// Cost of one gold read-out: ConvertCash(x, 3, true) over amounts spread evenly in magnitude from 1 to
// 1e48, in the 10^4 and the 10^3 grouping.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/ConvertUnit.h"
#include "platform/services/MemoryLocalization.h"

namespace {

constexpr int AMOUNT_CNT = 1000;

// Built once, on the first call, and shared by both benchmarks. Dividing by AMOUNT_CNT - 1 makes
// both ends exact: i = 0 gives exponent 0, i = 333 gives 16 and i = 999 gives 48.
const std::vector<double>& Amounts() {
    static const std::vector<double> amounts = [] {
        std::vector<double> values;
        for (int i = 0; i < AMOUNT_CNT; ++i) {
            values.push_back(std::pow(10.0, 48.0 * i / (AMOUNT_CNT - 1)));
        }
        return values;
    }();
    return amounts;
}

void InitUnits(const std::string& language) {
    // Order matters: entry n becomes the term "unit" + (n + 1), so K is unit1 at 10^3 and Qad is
    // unit15 at 10^45.
    static constexpr std::array<const char*, 15> ENGLISH{"K",  "M",  "B",  "T",  "Qa", "Qi", "Sx", "Sp",
                                                         "Oc", "No", "Dc", "Ud", "Dd", "Td", "Qad"};
    // Steps of 10^4, so twelve names reach 10^48, the largest amount measured.
    static constexpr std::array<const char*, 12> KOREAN{"만", "억", "조", "경", "해", "자",
                                                        "양", "구", "간", "정", "재", "극"};
    services::MemoryLocalization localization(language);
    for (size_t n = 0; n < ENGLISH.size(); ++n) {
        localization.SetTerm("en", "unit" + std::to_string(n + 1), ENGLISH[n]);
    }
    for (size_t n = 0; n < KOREAN.size(); ++n) {
        localization.SetTerm("ko", "unit" + std::to_string(n + 1), KOREAN[n]);
    }
    localization.SetTerm("en", "Won", "G");
    localization.SetTerm("ko", "Won", "골드");
    ConvertUnit::Init(localization);
}

void ConvertSpread(benchmark::State& state, const std::string& language) {
    InitUnits(language);
    // Fetched before the loop, so that filling the table is not timed.
    const std::vector<double>& amounts = Amounts();
    size_t next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ConvertUnit::ConvertCash(amounts[next], 3, true));
        // Wraps from 999 to 0, so a run of any length stays in bounds and covers the magnitudes
        // evenly.
        next = next + 1 == amounts.size() ? 0 : next + 1;
    }
    state.SetItemsProcessed(state.iterations());
}

void BM_ConvertCash_TenThousandGrouping(benchmark::State& state) {
    ConvertSpread(state, "ko");
}
// Differs from the run above only in the language passed to InitUnits; the amounts are the same.
void BM_ConvertCash_ThousandGrouping(benchmark::State& state) {
    ConvertSpread(state, "en");
}

}  // namespace

BENCHMARK(BM_ConvertCash_TenThousandGrouping);
BENCHMARK(BM_ConvertCash_ThousandGrouping);
