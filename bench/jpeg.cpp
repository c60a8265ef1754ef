// JPEG decoding: a whole 800 x 600 picture into padded BGR rows against
// libjpeg-turbo's own tjDecompress2, and a 120 x 120 rectangle (crop and skipped rows)
// against decoding the whole picture; one 240 x 180 film frame decoded into the film
// window's frame picture against tjDecompress2's plain decode of it (goal: within
// 1.5 x, and under 5 ms).
#include "engine/Jpeg.h"
#include "engine/pictures/PlainPic.h"
#include "features/minigames/B_JPGAnim.h"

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

const std::string& FilmFrame() {
  static const std::string data = fixtures::EncodeJpeg(240, 180, fixtures::TestPatternRgb(240, 180), 70);
  return data;
}

// Opened and decoded each iteration, as the window does for every new frame.
void FilmFrameOurs(benchmark::State& state) {
  TIJL_JpgToBmp jpg;
  Twb_PlainPic frame;
  frame.SetSize(TB_JPGAnim::kFrameWidth, TB_JPGAnim::kFrameHeight);
  for (auto _ : state) {
    jpg.Open(FilmFrame());
    TB_JPGAnim::DecodeFrame(jpg, frame);
    benchmark::DoNotOptimize(frame.Pixels);
  }
}

void FilmFrameTurbo(benchmark::State& state) {
  tjhandle tj = tjInitDecompress();
  std::vector<uint8_t> buf(static_cast<size_t>(240) * 180 * 3);
  const auto* data = reinterpret_cast<const unsigned char*>(FilmFrame().data());
  for (auto _ : state) {
    tjDecompress2(tj, data, static_cast<unsigned long>(FilmFrame().size()), buf.data(), 240, 240 * 3, 180,
                  TJPF_BGR, 0);
    benchmark::DoNotOptimize(buf.data());
  }
  tjDestroy(tj);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Jpeg800x600/ours", Ours800x600)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Jpeg800x600/tjDecompress2", TurboJpeg800x600)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("JpegCrop120x120/ours", OursCrop120)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("JpegFilmFrame240x180/ours", FilmFrameOurs)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("JpegFilmFrame240x180/tjDecompress2", FilmFrameTurbo)->Unit(benchmark::kMicrosecond);
  return RunWithRatios(argc, argv,
                       {{"Jpeg800x600/ours", "Jpeg800x600/tjDecompress2"},
                        {"JpegCrop120x120/ours", "Jpeg800x600/tjDecompress2"},
                        {"JpegCrop120x120/ours", "Jpeg800x600/ours"},
                        {"JpegFilmFrame240x180/ours", "JpegFilmFrame240x180/tjDecompress2"}});
}
