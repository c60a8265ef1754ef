// The data-file checksums over a 50 MB file: ours (whole blocks read 64 at a time, each
// kind's loop unrolled by its period, the range checked once a block) against the
// rule as written (8,000-byte reads, one byte at a time through the kind's switch,
// the range checked at every byte).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "fixtures/TableBytes.h"
#include "platform/Paths.h"
#include "platform/Streams.h"
#include "shell/stage/DataFileSums.h"

namespace {

// Times two ways of computing the same data-file checksum on one generated file, for each of the
// kinds 0, 1 and 2. The file is written on first use and shared by all runs. Before its timing
// starts, the first benchmark checks that both ways agree, so a fast but wrong sum is reported as
// an error instead of a ratio. Opening and reading the file are part of each timed iteration on
// both sides.
constexpr size_t kFileBytes = 50u << 20;

const std::string& BigFile() {
  static const std::string name = [] {
    const auto path = std::filesystem::temp_directory_path() / "wb_bench_sums" / "big.dat";
    std::string bytes(kFileBytes, '\0');
    std::mt19937 rng(5);
    for (char& c : bytes) c = static_cast<char>(rng());
    fixtures::WriteFileBytes(path.string(), bytes);
    return ToClientPath(path.string());
  }();
  return name;
}

// The baseline: the rule read literally.
uint32_t PlainFileChecksum(const std::string& name, uint8_t kind) {
  TFileStream file(name, fmOpenRead | fmShareDenyNone);
  // The + 1 covers the partial last block: 52,428,800 bytes make 6,553 full blocks and one of
  // 4,800. When the size is an exact multiple, the extra read gets 0 bytes and adds nothing.
  const int64_t blocks = file.Size() / static_cast<int64_t>(kDataSumBlock) + 1;
  std::vector<uint8_t> block(kDataSumBlock);
  int64_t sum = 0;
  for (int64_t k = 0; k < blocks; ++k) {
    const int64_t got = file.Read(block.data(), static_cast<int64_t>(kDataSumBlock));
    for (int64_t i = 0; i < got; ++i) {
      // Positions count from 1 and start again in each block. Kind 2 depends on this, as 8,000 is
      // not a multiple of 3.
      const int64_t p = i + 1;
      const uint8_t b = block[static_cast<size_t>(i)];
      switch (kind) {
        case 0: sum += b & 0x0F; break;
        // Bytes 0x85, 0x10 give -2 * 5 + 16 = 6.
        case 1: sum += p % 2 == 0 ? b : -2 * (b & 0x7F); break;
        // Bytes 0x1F, 0x0F, 0x12 give -15 + 14 + 2 = 1.
        case 2:
          if (p % 3 == 0) sum += b & 0x0F;
          else if (p % 3 == 1) sum -= b & 0x0F;
          else sum += (b & 0x07) * 2;
          break;
        default: break;
      }
      // Checked after every byte, so a sum that leaves the 32-bit range throws even if later bytes
      // would bring it back. The 64-bit total cannot itself overflow before that.
      if (sum < std::numeric_limits<int32_t>::min() || sum > std::numeric_limits<int32_t>::max())
        throw std::overflow_error("sum out of range");
    }
  }
  // The lowest allowed sum, -2,147,483,648, still fits once its sign is dropped, because the
  // result is unsigned.
  return static_cast<uint32_t>(std::llabs(sum));
}

void BM_Sums(benchmark::State& state) {
  const std::string& name = BigFile();
  const auto kind = static_cast<uint8_t>(state.range(0));
  // After SkipWithError the timing loop below does not run.
  if (DataFileChecksum(name, kind) != PlainFileChecksum(name, kind)) state.SkipWithError("the sums differ");
  for (auto _ : state) benchmark::DoNotOptimize(DataFileChecksum(name, kind));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_Sums)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_SumsBy8000ByteReads(benchmark::State& state) {
  const std::string& name = BigFile();
  const auto kind = static_cast<uint8_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(PlainFileChecksum(name, kind));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kFileBytes));
}
BENCHMARK(BM_SumsBy8000ByteReads)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The number after the slash is the kind given by Arg.
  return RunWithRatios(argc, argv,
                       {{"BM_Sums/0", "BM_SumsBy8000ByteReads/0"},
                        {"BM_Sums/1", "BM_SumsBy8000ByteReads/1"},
                        {"BM_Sums/2", "BM_SumsBy8000ByteReads/2"}});
}
