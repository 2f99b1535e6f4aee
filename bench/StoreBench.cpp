// Committed string sets on the settings store: 1,000 sets of Base64 keys and
// values, each committed and synced before it returns, timed one by one. The
// median_us counter is the median time of one set in microseconds.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/SettingsStore.h"

namespace {

void BM_CommittedSets(benchmark::State& state) {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillop-bench-XXXXXX").string();
  const std::filesystem::path folder = mkdtemp(pattern.data());
  const int sets = static_cast<int>(state.range(0));
  std::vector<double> micros;
  for (auto _ : state) {
    engine::SettingsStore store((folder / "settings.sqlite").string());
    for (int i = 0; i < sets; ++i) {
      const std::string key = "a2V5X" + std::to_string(i % 50) + "==";
      const auto start = std::chrono::steady_clock::now();
      store.setString(key, "dmFsdWUr/" + std::to_string(i));
      micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
  }
  std::nth_element(micros.begin(), micros.begin() + static_cast<ptrdiff_t>(micros.size() / 2), micros.end());
  state.counters["median_us"] = micros[micros.size() / 2];
  state.SetItemsProcessed(state.iterations() * sets);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_CommittedSets)->Arg(1000)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
