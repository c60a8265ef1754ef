// Unpacking an event text table: TGzip (a whole entry at once, member handling,
// checksum) against the raw inflate of the same deflate data in one call into a
// buffer of the right size, by zlib and by libdeflate, and against zlib's
// gzip-wrapped inflate (raw plus the checksum).
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <string>

#include "RatioReporter.h"
#include "engine/Gzip.h"
#include "fixtures/GzipWriter.h"

namespace {

const std::string& Sample() {
  static const std::string data = [] {
    std::string s;
    for (int i = 0; s.size() < (4u << 20); ++i)
      s += "事件文本 " + std::to_string(i * 7919 % 100003) + " 对话第" + std::to_string(i % 37) +
           "句：你好，江湖路远，后会有期。\r\n";
    return s;
  }();
  return data;
}

const std::string& Packed() {
  static const std::string packed = fixtures::GzipMember(Sample());
  return packed;
}

void BM_TGzip(benchmark::State& state) {
  std::string dest;
  const std::string& packed = Packed();  // built before the clock runs, as in the baselines
  for (auto _ : state) {
    dest.clear();  // keeps its memory, as the baselines keep their output buffer
    TGzip gz;
    gz.FSource = packed;
    gz.FDest = &dest;
    if (!gz.Gunzip()) state.SkipWithError("Gunzip failed");
    benchmark::DoNotOptimize(dest.data());
  }
  if (dest != Sample()) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample().size()));
}
BENCHMARK(BM_TGzip);

void Inflate(benchmark::State& state, int windowBits, size_t skip) {
  std::string out(Sample().size(), '\0');
  const std::string& packed = Packed();
  for (auto _ : state) {
    z_stream z{};
    inflateInit2(&z, windowBits);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data() + skip));
    z.avail_in = static_cast<uInt>(packed.size() - skip);
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int rc = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    if (rc != Z_STREAM_END) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  if (out != Sample()) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample().size()));
}

// The gzip header zlib writes without a name is 10 bytes.
void BM_ZlibRawInflate(benchmark::State& state) { Inflate(state, -15, 10); }
BENCHMARK(BM_ZlibRawInflate);

void BM_ZlibGzipInflate(benchmark::State& state) { Inflate(state, 15 + 16, 0); }
BENCHMARK(BM_ZlibGzipInflate);

// zlib's gzip inflate driven in 16 KB blocks into a reused buffer: what the block
// size alone costs (zlib keeps its own copy of the window between calls).
void BM_ZlibGzipInflate16K(benchmark::State& state) {
  std::string out(Sample().size(), '\0');
  const std::string& packed = Packed();
  for (auto _ : state) {
    z_stream z{};
    inflateInit2(&z, 15 + 16);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    size_t at = 0;
    int rc = Z_OK;
    while (rc == Z_OK) {
      z.next_out = reinterpret_cast<Bytef*>(out.data() + at);
      z.avail_out = static_cast<uInt>(std::min<size_t>(TGzip::kBlockSize, out.size() - at));
      rc = inflate(&z, Z_NO_FLUSH);
      at = z.total_out;
    }
    inflateEnd(&z);
    if (rc != Z_STREAM_END) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  if (out != Sample()) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample().size()));
}
BENCHMARK(BM_ZlibGzipInflate16K);

// libdeflate's raw inflate: the deflate data between the 10-byte header and the
// 8-byte trailer, into a buffer of the right size.
void BM_LibdeflateRawInflate(benchmark::State& state) {
  std::string out(Sample().size(), '\0');
  const std::string& packed = Packed();
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  for (auto _ : state) {
    size_t made = 0;
    const libdeflate_result rc =
        libdeflate_deflate_decompress(d, packed.data() + 10, packed.size() - 18, out.data(), out.size(), &made);
    if (rc != LIBDEFLATE_SUCCESS || made != out.size()) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  libdeflate_free_decompressor(d);
  if (out != Sample()) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample().size()));
}
BENCHMARK(BM_LibdeflateRawInflate);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_TGzip", "BM_ZlibRawInflate"}, {"BM_TGzip", "BM_LibdeflateRawInflate"}});
}
