// JPEG decoding: a whole 800 x 600 picture into padded BGR rows against
// libjpeg-turbo's own tjDecompress2, and a 120 x 120 rectangle (crop and skipped rows)
// against decoding the whole picture.
#include "engine/Jpeg.h"

#include <turbojpeg.h>

#include <cstdint>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "fixtures/JpegWriter.h"

namespace {

const std::string& Picture() {
  static const std::string data =
      fixtures::EncodeJpeg(800, 600, fixtures::TestPatternRgb(800, 600), 85);
  return data;
}

// Decodes the rectangle of the picture into a buffer of its size, once an iteration.
void DecodeOurs(benchmark::State& state, const TRect& rect) {
  TIJL_JpgToBmp jpg;
  jpg.Open(Picture());
  std::vector<uint8_t> buf(static_cast<size_t>(TIJL_JpgToBmp::RowBytes(rect.Width())) * rect.Height());
  for (auto _ : state) {
    jpg.Decode(buf, rect);
    benchmark::DoNotOptimize(buf.data());
  }
}

void Ours800x600(benchmark::State& state) {
  DecodeOurs(state, TRect{0, 0, 800, 600});
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}

void TurboJpeg800x600(benchmark::State& state) {
  tjhandle tj = tjInitDecompress();
  std::vector<uint8_t> buf(static_cast<size_t>(TIJL_JpgToBmp::RowBytes(800)) * 600);
  const auto* data = reinterpret_cast<const unsigned char*>(Picture().data());
  for (auto _ : state) {
    tjDecompress2(tj, data, static_cast<unsigned long>(Picture().size()), buf.data(), 800,
                  TIJL_JpgToBmp::RowBytes(800), 600, TJPF_BGR, 0);
    benchmark::DoNotOptimize(buf.data());
  }
  tjDestroy(tj);
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}

void OursCrop120(benchmark::State& state) { DecodeOurs(state, TRect{340, 240, 460, 360}); }

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Jpeg800x600/ours", Ours800x600)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Jpeg800x600/tjDecompress2", TurboJpeg800x600)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("JpegCrop120x120/ours", OursCrop120)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv,
                       {{"Jpeg800x600/ours", "Jpeg800x600/tjDecompress2"},
                        {"JpegCrop120x120/ours", "Jpeg800x600/tjDecompress2"},
                        {"JpegCrop120x120/ours", "Jpeg800x600/ours"}});
}
