// What a record save costs the frame, and what the disk's waiting does to a long headless run.
// Records go to a fresh folder under the system temporary folder (a real disk here, so a sync
// waits for it).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/core/CoreContent.h"
#include "engine/core/Engine.h"
#include "engine/io/RecordWriter.h"

namespace {

namespace fs = std::filesystem;

fs::path FreshFolder(const std::string& name) {
    const fs::path p = fs::temp_directory_path() / ("cafe-bench-" + std::to_string(::getpid())) / name;
    fs::remove_all(p);
    fs::create_directories(p);
    return p;
}

// One save of a 2 KB record: arg 0 writes it on the calling thread (temporary, sync, rename),
// arg 1 hands it to the writer thread.
void BM_RecordSaveMainThread(benchmark::State& state) {
    const bool queued = state.range(0) == 1;
    const fs::path folder = FreshFolder(queued ? "queued" : "direct");
    if (queued) eng::RecordWriter::Start();
    const std::vector<uint8_t> record(2048, 0x5a);
    int n = 0;
    for (auto _ : state) {
        // Five records in turn, like the app-info and day-clock records of a few cafes.
        benchmark::DoNotOptimize(eng::RecordWriter::Write(folder / ("rec" + std::to_string(n++ % 5)), record));
    }
    eng::RecordWriter::Stop();  // past the timed loop
    state.SetLabel(queued ? "queued for the writer" : "written on the frame");
}
BENCHMARK(BM_RecordSaveMainThread)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// 60,000 headless frames of the game from its splash (the app-info record saves every 5 s of play,
// the day clock up to once a second): wall time against the main thread's CPU time.
void BM_HeadlessFrames60000(benchmark::State& state) {
    const bool queued = state.range(0) == 1;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path folder = FreshFolder(queued ? "game-queued" : "game-direct");
        eng::Engine::Reset();
        if (queued) eng::RecordWriter::Start();
        cafe::content::PrepareGame(folder);
        eng::HeadlessBackend backend;
        state.ResumeTiming();
        eng::FrameDriver::Run(backend, 60000);
        eng::RecordWriter::Stop();
        state.PauseTiming();
        eng::Engine::Shutdown();
        state.ResumeTiming();
    }
    state.SetLabel(queued ? "saves queued for the writer" : "saves written on the frame");
}
BENCHMARK(BM_HeadlessFrames60000)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
