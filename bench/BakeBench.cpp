// Times the asset baker: a bake of an unchanged tree (hashing every source and
// skipping every job), a whole rebuild with every job's last time known (so
// the longest start first; wall and CPU seconds, and how many cores were kept
// busy on average), the texture encoder, and rendering the menu music.
#include <benchmark/benchmark.h>

#include "tools/bake/Catalogue.h"
#include "tools/bake/Files.h"
#include "tools/bake/JobRunner.h"
#include "tools/bake/MusicRecipe.h"
#include "tools/bake/PvrCcz.h"
#include "tools/bake/SourceScan.h"

#include <sys/resource.h>

#include <filesystem>
#include <thread>

namespace {

namespace fs = std::filesystem;

// The game's asset sources baked into a scratch folder, removed afterwards.
struct ScratchBake {
  explicit ScratchBake(const char* folder)
      : out(fs::temp_directory_path() / folder),
        catalogue(bake::Catalogue::load((sources / "catalogue.tsv").string())),
        stamps(out / "stamps") {}
  ~ScratchBake() { fs::remove_all(out); }
  bake::RunReport run() const {
    return bake::runJobs(bake::scanSources({sources, out / "assets"}, catalogue), stamps, "bench", threads);
  }

  fs::path sources = QUILLOP_ASSET_SOURCES;
  fs::path out;
  bake::Catalogue catalogue;
  bake::StampStore stamps;
  unsigned threads = std::max(1u, std::thread::hardware_concurrency());
};

void BM_UnchangedBake(benchmark::State& state) {
  ScratchBake tree("quillop-bake-bench");
  tree.run();
  for (auto _ : state) benchmark::DoNotOptimize(tree.run().skipped);
}
BENCHMARK(BM_UnchangedBake)->Unit(benchmark::kMillisecond);

double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void BM_WholeRebuild(benchmark::State& state) {
  ScratchBake tree("quillop-bake-rebuild-bench");
  // A first bake times every job.
  tree.run();
  double cpu = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(tree.out / "assets");
    const double cpuBefore = processCpuSeconds();
    state.ResumeTiming();
    benchmark::DoNotOptimize(tree.run().built);
    cpu += processCpuSeconds() - cpuBefore;
  }
  state.counters["cpu_s"] = cpu / static_cast<double>(state.iterations());
  state.counters["busy_cores"] = benchmark::Counter(cpu, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WholeRebuild)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(2);

void BM_EncodePvrCcz(benchmark::State& state) {
  auto side = static_cast<int>(state.range(0));
  bake::Image image(side, side);
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) image.at(x, y) = (x * 7 + y * 13) % 97 < 40 ? 0xff6ec6f5u : 0u;
  for (auto _ : state) benchmark::DoNotOptimize(bake::encodePvrCcz(image));
  state.SetBytesProcessed(state.iterations() * int64_t(side) * side * 4);
}
BENCHMARK(BM_EncodePvrCcz)->Arg(256)->Arg(1024)->Unit(benchmark::kMillisecond);

void BM_RenderMenuMusic(benchmark::State& state) {
  fs::path recipe = fs::path(QUILLOP_ASSET_SOURCES) / "music" / "bg_all.music";
  auto music = bake::parseMusicRecipe(bake::readText(recipe), recipe.string());
  for (auto _ : state) benchmark::DoNotOptimize(bake::renderMusic(music));
}
BENCHMARK(BM_RenderMenuMusic)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
