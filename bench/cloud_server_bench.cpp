// The cloud-save server under 200 players at once, on each database: every player signs in, then uploads
// and reads back its own record 20 times. Reports requests per second and the latency percentiles; the
// PostgreSQL run needs a cluster (JW_TEST_POSTGRES_URL, or one started with scripts/postgres-cluster.sh
// start build/release/postgres-test).
#include <benchmark/benchmark.h>

#include <memory>

#include "support/CloudLoad.h"
#include "support/CloudTestKit.h"
#include "support/Loopback.h"

namespace {

constexpr int CLIENTS = 200;
constexpr int ROUNDS = 20;

void BM_CloudLoad(benchmark::State& state, cloudtest::eDatabase kind) {
    std::unique_ptr<cloudtest::TestDatabase> database;
    try {
        database = std::make_unique<cloudtest::TestDatabase>(kind);
    } catch (const std::exception& failure) {
        state.SkipWithError(failure.what());
        return;
    }
    server::ServerOptions options;
    options.db = database->Address();
    loopback::ServerThread loop(options, [] { return std::chrono::system_clock::now(); });
    cloudtest::LoadReport report;
    for (auto _ : state) {
        report = cloudtest::RunLoad(loop.Port(), CLIENTS, ROUNDS, std::time(nullptr));
        state.SetIterationTime(report.seconds);
    }
    state.counters["requests_per_s"] = static_cast<double>(report.requests) / report.seconds;
    state.counters["p50_ms"] = report.Percentile(0.50);
    state.counters["p99_ms"] = report.Percentile(0.99);
    state.counters["max_ms"] = report.Percentile(1.0);
    state.counters["failures"] = report.serverErrors + report.wrongAnswers + report.foreignReads;
}

BENCHMARK_CAPTURE(BM_CloudLoad, Sqlite, cloudtest::eDatabase::Sqlite)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CloudLoad, Postgres, cloudtest::eDatabase::Postgres)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
