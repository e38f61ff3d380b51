// The data layer's costs: the whole start-up (Create, Init, Load) on a first start and with every
// user document present, one document's save and the full save, each without and with the disk
// flush, and the deal. Each figure comes with the heap allocations per call.
//
// Run the optimised build: build/release/bin/data_bench
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>

#include "bench/data/AllocationCounter.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/storage/Storage.h"
#include "game/data/DataManagers.h"
#include "game/data/XmlDataFiles.h"
#include "korbit/data/xml/XmlDocument.h"

namespace fs = std::filesystem;

namespace {

fs::path g_folder;

void UseFolders(bool withUserDocuments) {
    engine::Storage::SetRoot(g_folder);
    for (const char* name : {"user_score", "user_theme", "user_avatar", "user_player", "user_setting"}) {
        const fs::path file = g_folder / (std::string(name) + ".xml");
        fs::remove(file);
        if (withUserDocuments) {
            fs::copy_file(
                fs::path(PISTI_SOURCE_DIR) / "resources/data/xml/user" / (std::string(name) + ".xml"), file);
        }
    }
}

DataManagers& Started() {
    DataManagers& managers = DataManagers::Instance();
    managers.Create();
    managers.Init();
    managers.Load();
    return managers;
}

// Reports the heap allocations per iteration.
class Allocations {
public:
    explicit Allocations(benchmark::State& state) : _state(state), _start(bench::AllocationCount()) {}
    ~Allocations() {
        _state.counters["allocs/call"] = benchmark::Counter(
            static_cast<double>(bench::AllocationCount() - _start), benchmark::Counter::kAvgIterations);
    }

private:
    benchmark::State& _state;
    uint64_t _start;
};

// A save as the persistent folder makes it (temporary file, rename) but without flushing to
// disk: the part of a save that the goal counts.
// The real save path with the disk flushes turned off, so the figure is the save's own cost.
class WithoutFlush {
public:
    WithoutFlush() { engine::Storage::SetDurable(false); }
    ~WithoutFlush() { engine::Storage::SetDurable(true); }
};

void BM_StartupFirstStart(benchmark::State& state) {
    UseFolders(false);
    Allocations allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(&Started());
}
BENCHMARK(BM_StartupFirstStart)->Unit(benchmark::kMicrosecond);

void BM_StartupWithUserDocuments(benchmark::State& state) {
    UseFolders(true);
    Allocations allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(&Started());
}
BENCHMARK(BM_StartupWithUserDocuments)->Unit(benchmark::kMicrosecond);

// One document (the statistics, saved at the end of every game): serialising it alone, then
// written without the flush, then the real save with the flush.
void BM_SaveOneSerialiseOnly(benchmark::State& state) {
    UseFolders(true);
    DataManagers& m = Started();
    Allocations allocations(state);
    for (auto _ : state)
        benchmark::DoNotOptimize(korbit::data::xml::WriteDocument(*m.ScoreDataManager->UserDataCollection));
}
BENCHMARK(BM_SaveOneSerialiseOnly)->Unit(benchmark::kMicrosecond);

void BM_SaveOneWithoutFlush(benchmark::State& state) {
    UseFolders(true);
    DataManagers& m = Started();
    WithoutFlush withoutFlush;
    Allocations allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(m.ScoreDataManager->Save());
}
BENCHMARK(BM_SaveOneWithoutFlush)->Unit(benchmark::kMicrosecond);

void BM_SaveOneWithFlush(benchmark::State& state) {
    UseFolders(true);
    DataManagers& m = Started();
    Allocations allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(m.ScoreDataManager->Save());
}
BENCHMARK(BM_SaveOneWithFlush)->Unit(benchmark::kMicrosecond);

// The five documents, as on pause, resume and quit.
void BM_SaveAllWithoutFlush(benchmark::State& state) {
    UseFolders(true);
    DataManagers& m = Started();
    WithoutFlush withoutFlush;
    Allocations allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(m.Save());
}
BENCHMARK(BM_SaveAllWithoutFlush)->Unit(benchmark::kMicrosecond);

void BM_SaveAllWithFlush(benchmark::State& state) {
    UseFolders(true);
    DataManagers& m = Started();
    Allocations allocations(state);
    for (auto _ : state) benchmark::DoNotOptimize(m.Save());
}
BENCHMARK(BM_SaveAllWithFlush)->Unit(benchmark::kMicrosecond);

void BM_GetShuffledCardDataList(benchmark::State& state) {
    UseFolders(false);
    DataManagers& m = Started();
    Allocations allocations(state);
    int startPlayer = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.CardDataManager->GetShuffledCardDataList(startPlayer));
        startPlayer = 3 - startPlayer;
    }
    state.counters["deals/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GetShuffledCardDataList)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    g_folder = fs::temp_directory_path() / ("pisti-data-bench-" + std::to_string(::getpid()));
    fs::create_directories(g_folder);
    engine::Resources::SetRoot(fs::path(PISTI_SOURCE_DIR) / "resources");
    // The balancing's group dump is a debug line per unbalanced deal; keep the figures readable.
    engine::Log::SetMinimumLevel(engine::LogLevel::Warning);

    // The very first start of the process, which also indexes the resources folder and reads the
    // configuration document.
    UseFolders(false);
    const auto begin = std::chrono::steady_clock::now();
    Started();
    const double cold =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    std::printf("Cold first start (resource index and configuration included): %.1f us\n", cold);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    fs::remove_all(g_folder);
    return 0;
}
