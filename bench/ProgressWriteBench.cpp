// The cost of one durable progress write: a set and a committed, synced save of the store.
#include "AllocationCounter.h"
#include "foundation/ProgressStore.h"
#include "platform/Preferences.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

void BM_ProgressWrite(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / ("mowfield-bench-" + std::string(6, 'X')))
                             .string(); // mkdtemp's template
    if (::mkdtemp(folder.data()) == nullptr || !Preferences::Open(folder)) {
        state.SkipWithError("cannot open a store in a temporary folder");
        return;
    }
    int coins = 0;
    AllocationCounter::Scope allocs(state);
    for (auto _ : state) ProgressStore::SaveCoins(++coins); // a new value each time, so every save commits
    allocs.Report();
    Preferences::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}
BENCHMARK(BM_ProgressWrite)->Unit(benchmark::kMicrosecond);

} // namespace
