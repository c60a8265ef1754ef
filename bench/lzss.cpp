// LZSS decoding of a map-like block: the client's decoder against a plain
// transcription of the classic ring-buffer loop.
#include <benchmark/benchmark.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/Lzss.h"
#include "fixtures/LzssEncoder.h"

namespace {

// Tile numbers and object records: runs, repeats and some noise.
const std::string& Sample() {
  // Built once from a fixed seed, so both benchmarks decode the same bytes.
  static const std::string data = [] {
    std::mt19937 rng(5);
    std::string s;
    std::uniform_int_distribution<int> kind(0, 9), byte(0, 255), len(4, 60);
    while (s.size() < (1u << 20)) {
      const int k = kind(rng);
      if (k < 2) {
        s.push_back(static_cast<char>(byte(rng)));
      } else if (k < 4) {
        s.append(static_cast<size_t>(len(rng)), static_cast<char>(byte(rng) & 7));
      } else if (!s.empty()) {
        // Copies reach back at most 4,000 bytes, within the decoder's 4,096-byte ring.
        const size_t back = std::uniform_int_distribution<size_t>(1, std::min<size_t>(s.size(), 4000))(rng);
        const size_t n = static_cast<size_t>(len(rng));
        // The string grows with each push, so the source moves along too; with back = 1 the last
        // byte is repeated n times.
        for (size_t i = 0; i < n; ++i) s.push_back(s[s.size() - back]);
      }
    }
    // The last run or copy can overshoot, so the excess is cut to exactly 1 MiB.
    s.resize(1u << 20);
    return s;
  }();
  return data;
}

const std::string& Coded() {
  static const std::string coded = fixtures::LzssEncode(Sample());
  return coded;
}

// The textbook loop: a 4,096-byte ring of spaces, every byte through the ring.
size_t ReferenceDecode(size_t inLen, const uint8_t* in, uint8_t* out) {
  uint8_t ring[4096 + 18];
  std::memset(ring, 0x20, sizeof ring);
  // Writing starts 18 bytes before the ring's end; a nonzero unpacked size means 8 leading bytes
  // to skip.
  size_t r = 4078, j = LzssUnpackedSize(in, inLen) ? 8 : 0, n = 0;
  unsigned flags = 0;
  for (;;) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (j >= inLen) break;
      // The high ones count the flags: after seven shifts 0xFF00 is 0x1FE, bit 8 still set; the
      // eighth leaves 0xFF, and the next flag byte is read.
      flags = in[j++] | 0xFF00;
    }
    if (flags & 1) {
      if (j >= inLen) break;
      const uint8_t c = in[j++];
      out[n++] = c;
      ring[r] = c;
      r = (r + 1) & 0xFFF;
    } else {
      if (j + 1 >= inLen) break;
      const size_t b1 = in[j], b2 = in[j + 1];
      j += 2;
      // Twelve bits of ring position and four of length: bytes 0x34, 0x52 give position 0x534 and
      // length 2 + 3 = 5.
      const size_t p = b1 | ((b2 & 0xF0) << 4);
      const size_t len = (b2 & 0x0F) + 3;
      for (size_t k = 0; k < len; ++k) {
        // Read and written byte by byte, because a match may run into bytes it has just produced.
        const uint8_t c = ring[(p + k) & 0xFFF];
        out[n++] = c;
        ring[r] = c;
        r = (r + 1) & 0xFFF;
      }
    }
  }
  return n;
}

void BM_LzssDecode(benchmark::State& state) {
  const std::string& coded = Coded();
  std::vector<uint8_t> out(Sample().size());
  const auto* in = reinterpret_cast<const uint8_t*>(coded.data());
  for (auto _ : state) {
    benchmark::DoNotOptimize(LzssDecode(coded.size(), in, out.data(), out.size()));
    benchmark::ClobberMemory();
  }
  if (std::memcmp(out.data(), Sample().data(), out.size()) != 0) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_LzssDecode);

void BM_ReferenceLoop(benchmark::State& state) {
  const std::string& coded = Coded();
  // ReferenceDecode is given no output limit; the spare 18 bytes equal the longest match, 15 + 3.
  std::vector<uint8_t> out(Sample().size() + 18);
  const auto* in = reinterpret_cast<const uint8_t*>(coded.data());
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReferenceDecode(coded.size(), in, out.data()));
    benchmark::ClobberMemory();
  }
  // Checked after the timed loop, leaving out the spare bytes.
  if (std::memcmp(out.data(), Sample().data(), Sample().size()) != 0) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample().size()));
}
BENCHMARK(BM_ReferenceLoop);

}  // namespace

int main(int argc, char** argv) { return RunWithRatios(argc, argv, {{"BM_LzssDecode", "BM_ReferenceLoop"}}); }
