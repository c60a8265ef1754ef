// Unpacking an event text table: TGzip (a whole entry at once, member handling,
// checksum) against the raw inflate of the same deflate data in one call into a
// buffer of the right size, by zlib and by libdeflate, and against zlib's
// gzip-wrapped inflate (raw plus the checksum); and against libdeflate's own gzip
// call, the fair peer, which does the same whole-entry work.
#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <zlib.h>

#include <algorithm>
#include <map>
#include <string>

#include "RatioReporter.h"
#include "engine/Gzip.h"
#include "engine/util/Crc32.h"
#include "fixtures/GzipWriter.h"

namespace {

// An event text table of 1 or 4 MiB, the larger one past what the second-level
// cache holds.
const std::string& Sample(const benchmark::State& state) {
  static std::map<int64_t, std::string> samples;
  std::string& s = samples[state.range(0)];
  for (int i = 0; s.size() < (static_cast<size_t>(state.range(0)) << 20); ++i)
    s += "事件文本 " + std::to_string(i * 7919 % 100003) + " 对话第" + std::to_string(i % 37) +
         "句：你好，江湖路远，后会有期。\r\n";
  return s;
}

const std::string& Packed(const benchmark::State& state) {
  static std::map<int64_t, std::string> packed;
  std::string& p = packed[state.range(0)];
  if (p.empty()) p = fixtures::GzipMember(Sample(state));
  return p;
}

// Into bytes of its own, as the event texts are unpacked.
void BM_TGzip(benchmark::State& state) {
  TUnpackedBytes out;
  const std::string& packed = Packed(state);
  for (auto _ : state) {
    out.clear();  // keeps its memory, as the baselines keep their output buffer
    TGzip gz;
    gz.FSource = packed;
    gz.FOut = &out;
    if (!gz.Gunzip()) state.SkipWithError("Gunzip failed");
    benchmark::DoNotOptimize(out.data());
  }
  if (out.view() != Sample(state)) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample(state).size()));
}
BENCHMARK(BM_TGzip)->Arg(1)->Arg(4);

// Into a std::string, whose resize clears what the unpacking then writes.
void BM_TGzipString(benchmark::State& state) {
  std::string dest;
  const std::string& packed = Packed(state);  // built before the clock runs, as in the baselines
  for (auto _ : state) {
    dest.clear();  // keeps its memory, as the baselines keep their output buffer
    TGzip gz;
    gz.FSource = packed;
    gz.FDest = &dest;
    if (!gz.Gunzip()) state.SkipWithError("Gunzip failed");
    benchmark::DoNotOptimize(dest.data());
  }
  if (dest != Sample(state)) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample(state).size()));
}
BENCHMARK(BM_TGzipString)->Arg(1)->Arg(4);

void Inflate(benchmark::State& state, int windowBits, size_t skip) {
  std::string out(Sample(state).size(), '\0');
  const std::string& packed = Packed(state);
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
  if (out != Sample(state)) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample(state).size()));
}

// The gzip header zlib writes without a name is 10 bytes.
void BM_ZlibRawInflate(benchmark::State& state) { Inflate(state, -15, 10); }
BENCHMARK(BM_ZlibRawInflate)->Arg(1)->Arg(4);

void BM_ZlibGzipInflate(benchmark::State& state) { Inflate(state, 15 + 16, 0); }
BENCHMARK(BM_ZlibGzipInflate)->Arg(1)->Arg(4);

// zlib's gzip inflate driven in 16 KB blocks into a reused buffer: what the block
// size alone costs (zlib keeps its own copy of the window between calls).
void BM_ZlibGzipInflate16K(benchmark::State& state) {
  std::string out(Sample(state).size(), '\0');
  const std::string& packed = Packed(state);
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
  if (out != Sample(state)) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample(state).size()));
}
BENCHMARK(BM_ZlibGzipInflate16K)->Arg(1)->Arg(4);

// libdeflate's raw inflate: the deflate data between the 10-byte header and the
// 8-byte trailer, into a buffer of the right size.
void BM_LibdeflateRawInflate(benchmark::State& state) {
  std::string out(Sample(state).size(), '\0');
  const std::string& packed = Packed(state);
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  for (auto _ : state) {
    size_t made = 0;
    const libdeflate_result rc =
        libdeflate_deflate_decompress(d, packed.data() + 10, packed.size() - 18, out.data(), out.size(), &made);
    if (rc != LIBDEFLATE_SUCCESS || made != out.size()) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  libdeflate_free_decompressor(d);
  if (out != Sample(state)) state.SkipWithError("wrong output");
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample(state).size()));
}
BENCHMARK(BM_LibdeflateRawInflate)->Arg(1)->Arg(4);

// The parts of a whole entry beyond the raw inflate: libdeflate's own gzip inflate
// (raw plus its header, trailer and checksum) into a buffer of the right size, the
// checksum alone by ours and by libdeflate's, and the zero fill a std::string's resize
// writes before the inflate.
void BM_LibdeflateGzipInflate(benchmark::State& state) {
  std::string out(Sample(state).size(), '\0');
  const std::string& packed = Packed(state);
  libdeflate_decompressor* d = libdeflate_alloc_decompressor();
  for (auto _ : state) {
    size_t made = 0;
    const libdeflate_result rc = libdeflate_gzip_decompress(d, packed.data(), packed.size(), out.data(), out.size(), &made);
    if (rc != LIBDEFLATE_SUCCESS || made != out.size()) state.SkipWithError("inflate failed");
    benchmark::DoNotOptimize(out.data());
  }
  libdeflate_free_decompressor(d);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample(state).size()));
}
BENCHMARK(BM_LibdeflateGzipInflate)->Arg(1)->Arg(4);

void BM_Crc32Ours(benchmark::State& state) {
  const std::string& s = Sample(state);
  for (auto _ : state) benchmark::DoNotOptimize(Crc32(0, reinterpret_cast<const uint8_t*>(s.data()), s.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample(state).size()));
}
BENCHMARK(BM_Crc32Ours)->Arg(1)->Arg(4);

void BM_Crc32Libdeflate(benchmark::State& state) {
  const std::string& s = Sample(state);
  for (auto _ : state) benchmark::DoNotOptimize(libdeflate_crc32(0, s.data(), s.size()));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample(state).size()));
}
BENCHMARK(BM_Crc32Libdeflate)->Arg(1)->Arg(4);

void BM_StringZeroFill(benchmark::State& state) {
  std::string out;
  out.reserve(Sample(state).size());
  for (auto _ : state) {
    out.clear();
    out.resize(Sample(state).size());
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * Sample(state).size()));
}
BENCHMARK(BM_StringZeroFill)->Arg(1)->Arg(4);

}  // namespace

int main(int argc, char** argv) {
  return RunWithRatios(argc, argv,
                       {{"BM_TGzip/4", "BM_ZlibRawInflate/4"},
                        {"BM_TGzip/1", "BM_LibdeflateRawInflate/1"},
                        {"BM_TGzip/4", "BM_LibdeflateRawInflate/4"},
                        {"BM_TGzipString/4", "BM_LibdeflateRawInflate/4"},
                        {"BM_TGzip/1", "BM_LibdeflateGzipInflate/1"},
                        {"BM_TGzip/4", "BM_LibdeflateGzipInflate/4"},
                        {"BM_LibdeflateGzipInflate/4", "BM_LibdeflateRawInflate/4"}});
}
