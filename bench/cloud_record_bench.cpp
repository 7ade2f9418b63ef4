// The cloud record's costs: a record made and written as JSON, read back, and checked whole, the check
// being what the game server runs on every upload.
#include <benchmark/benchmark.h>

#include "cloud/CloudRecordCheck.h"
#include "cloud/CloudSaveData.h"
#include "cloud_record/CloudRecordFixture.h"

namespace {

void BM_RecordToJson(benchmark::State& state) {
    const CloudSaveData record = ValidCloudRecord();
    for (auto _ : state) {
        benchmark::DoNotOptimize(record.ToJson());
    }
}
BENCHMARK(BM_RecordToJson);

void BM_RecordFromJson(benchmark::State& state) {
    const std::string json = ValidCloudRecord().ToJson();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CloudSaveData::FromJson(json));
    }
    state.counters["bytes"] = static_cast<double>(json.size());
}
BENCHMARK(BM_RecordFromJson);

void BM_CheckCloudRecord(benchmark::State& state) {
    const std::string json = ValidCloudRecord().ToJson();
    for (auto _ : state) {
        benchmark::DoNotOptimize(CheckCloudRecord(json));
    }
}
BENCHMARK(BM_CheckCloudRecord);

}  // namespace
