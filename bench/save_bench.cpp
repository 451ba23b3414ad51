// The cost of a save: encoding the record, decoding it, and a whole SaveRecord with
// its fsync and rename. Encode and decode together should stay under 5 us.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "engine/log.h"
#include "engine/paths.h"
#include "profile/nrbf_reader.h"
#include "profile/nrbf_writer.h"
#include "profile/save_system.h"

namespace {

// A player some way into the game: several colours, so strings, references and
// skipped ids all occur.
fuelrun::PlayerData Played() {
    fuelrun::PlayerData d = fuelrun::PlayerData::FirstStart();
    d.money = 1234567;
    d.bestScore = 98000;
    d.car_4_owned = d.car_21_owned = true;
    d.car_4_CurrentColor = "red";
    d.car_9_CurrentColor = "chrome";
    d.car_21_CurrentColor = "red";
    d.car_4_Upgrade_Speed = 255;
    d.car_4_Upgrade_Turbo = true;
    return d;
}

void BM_Encode(benchmark::State& state) {
    const fuelrun::PlayerData record = Played();
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        fuelrun::EncodeSaveFile(record, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_Encode);

void BM_Decode(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = fuelrun::EncodeSaveFile(Played());
    for (auto _ : state) {
        auto result = fuelrun::DecodeSaveFile(bytes);
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_Decode);

void BM_EncodeDecode(benchmark::State& state) {
    const fuelrun::PlayerData record = Played();
    std::vector<std::uint8_t> out;
    for (auto _ : state) {
        fuelrun::EncodeSaveFile(record, out);
        auto result = fuelrun::DecodeSaveFile(out);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_EncodeDecode);

// The whole save as the game does it, into a fresh data folder.
void BM_SaveRecord(benchmark::State& state) {
    engine::Log::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("fuelrun-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    engine::Paths::SetDataDirOverride(dir.string());
    const fuelrun::PlayerData record = Played();
    for (auto _ : state) {
        if (!fuelrun::SaveSystem::SaveRecord(record)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    engine::Paths::SetDataDirOverride("");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
