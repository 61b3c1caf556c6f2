// The hub's record reader on a long record that arrives in small frames: each frame must cost
// its own bytes, not a scan of everything held.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/hub/hub_protocol.h"

namespace {

void BM_LongRecordInSmallFrames(benchmark::State& state) {
  const size_t recordBytes = static_cast<size_t>(state.range(0));
  const std::string frame(64, 'x');
  for (auto _ : state) {
    platform::hubproto::RecordReader reader(recordBytes + 1);
    for (size_t sent = 0; sent < recordBytes; sent += frame.size()) {
      reader.Append(frame);
      benchmark::DoNotOptimize(reader.Next());
    }
    reader.Append("\x1e");
    benchmark::DoNotOptimize(reader.Next());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * recordBytes));
}
BENCHMARK(BM_LongRecordInSmallFrames)->Arg(64 << 10)->Arg(1 << 20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
