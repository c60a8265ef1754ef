// The row routines on a full 800 x 600 frame: each vector routine against its scalar
// reference, the keyed copy against SDL's colour-keyed blit, the additive blit against
// pixman's ADD and SDL's additive blend, and the present through the light picture.
#include <SDL.h>
#include <pixman.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "engine/pictures/RowBlit.h"

namespace {

// Times a table of row routines by registering a vector and a scalar benchmark for each entry,
// with three library blits as further yardsticks. Everything starts from one lazily built frame of
// 16-bit pixels; the runs write to their own copies, so the shared frame keeps its pixels from one
// benchmark to the next. main registers the benchmarks first and only then passes the name pairs
// to RunWithRatios. A pair refers to its benchmarks by name, so its strings must match the
// registered ones exactly.
constexpr int kW = 800, kH = 600, kPitch = kW * 2;
const TRect kFrame{0, 0, kW, kH};

struct TFrame {
  std::vector<uint16_t> Src, Dst, Light;
  TFrame() : Src(kW * kH), Dst(kW * kH), Light(kW * kH) {
    // The fixed seed gives the same pixels in every process. With i / 37 as the run number, 37 key
    // pixels are followed by 111 random ones: i = 0..36 and 148..184 are key. The | 1 keeps a
    // random pixel from becoming 0 and so counting as key by chance.
    std::mt19937 rng(1);
    // A sprite-like source: a quarter key colour (0), in runs, the rest random.
    for (size_t i = 0; i < Src.size(); ++i)
      Src[i] = ((i / 37) % 4 == 0) ? 0 : static_cast<uint16_t>(rng() | 1);
    for (auto& p : Dst) p = static_cast<uint16_t>(rng());
    // rng() % 51 gives 0..50, so the levels run from 22 to 72.
    for (auto& l : Light) l = static_cast<uint16_t>(22 + rng() % 51);  // the scene's light levels
  }
};
// Built on the first call and shared from then on. Treat it as read-only: a routine writing here
// would change the input of every later benchmark.
TFrame& Frame() {
  static TFrame frame;
  return frame;
}

using TCall = void (*)(const uint16_t*, uint16_t*);
// Both calls of an entry must pass the same arguments, or the ratio would compare different work.
struct TRoutine {
  const char* Name;
  TCall Simd;
  TCall Ref;
};

// Expands to the five leading arguments that the rectangle routines share; it is undefined again
// right after the table.
#define RECT_ARGS(s, d) s, d, kFrame, 0, 0
// The lambdas capture nothing, which is what lets them convert to the plain function pointers of
// TCall. Whatever else they need comes from constants or from Frame().
const TRoutine kRoutines[] = {
    {"Keyed",
     [](const uint16_t* s, uint16_t* d) { MmxBlitKeyed(RECT_ARGS(s, d), 0, kPitch, kPitch); },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxBlitKeyed(RECT_ARGS(s, d), 0, kPitch, kPitch);
     }},
    {"Keyed555",
     [](const uint16_t* s, uint16_t* d) { MmxBlitKeyed555(RECT_ARGS(s, d), 0, kPitch, kPitch); },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxBlitKeyed555(RECT_ARGS(s, d), 0, kPitch, kPitch);
     }},
    {"Tinted",
     [](const uint16_t* s, uint16_t* d) {
       MmxBlitTinted(RECT_ARGS(s, d), 0, 0x0841, kPitch, kPitch);
     },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxBlitTinted(RECT_ARGS(s, d), 0, 0x0841, kPitch, kPitch);
     }},
    {"Additive",
     [](const uint16_t* s, uint16_t* d) { MmxBlitAdditive(RECT_ARGS(s, d), 0, kPitch, kPitch); },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxBlitAdditive(RECT_ARGS(s, d), 0, kPitch, kPitch);
     }},
    {"Alpha",
     [](const uint16_t* s, uint16_t* d) { MmxBlitAlpha(RECT_ARGS(s, d), 128, 0, kPitch, kPitch); },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxBlitAlpha(RECT_ARGS(s, d), 128, 0, kPitch, kPitch);
     }},
    {"Bright",
     [](const uint16_t* s, uint16_t* d) { MmxBlitBright(RECT_ARGS(s, d), 96, 0, kPitch, kPitch); },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxBlitBright(RECT_ARGS(s, d), 96, 0, kPitch, kPitch);
     }},
    {"Dither",
     [](const uint16_t* s, uint16_t* d) { MmxBlitDither(RECT_ARGS(s, d), 0, kPitch, kPitch, 0); },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxBlitDither(RECT_ARGS(s, d), 0, kPitch, kPitch, 0);
     }},
    {"DitherTinted",
     [](const uint16_t* s, uint16_t* d) {
       MmxBlitDitherTinted(RECT_ARGS(s, d), 0, 0x0841, kPitch, kPitch, 0);
     },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxBlitDitherTinted(RECT_ARGS(s, d), 0, 0x0841, kPitch, kPitch, 0);
     }},
    {"Glow", [](const uint16_t* s, uint16_t* d) { MmxBlitGlow(RECT_ARGS(s, d), kPitch, kPitch); },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxBlitGlow(RECT_ARGS(s, d), kPitch, kPitch);
     }},
    {"Max", [](const uint16_t* s, uint16_t* d) { MmxBlitMax(RECT_ARGS(s, d), kPitch, kPitch); },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxBlitMax(RECT_ARGS(s, d), kPitch, kPitch);
     }},
    {"FillRows800", [](const uint16_t*, uint16_t* d) { FillRows800(d, 0, kH); },
     [](const uint16_t*, uint16_t* d) { wb_scalar::FillRows800(d, 0, kH); }},
    {"FillRowsDiagonal800", [](const uint16_t*, uint16_t* d) { FillRowsDiagonal800(d, 64, kH); },
     [](const uint16_t*, uint16_t* d) { wb_scalar::FillRowsDiagonal800(d, 64, kH); }},
    {"ShadeRows800",
     [](const uint16_t* s, uint16_t* d) {
       // The light levels are fetched inside the call because TCall has room for a source and a
       // destination only.
       MmxShadeRows800(s, d, Frame().Light.data(), 0x0841, kH, kPitch);
     },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxShadeRows800(s, d, Frame().Light.data(), 0x0841, kH, kPitch);
     }},
    {"ShadeRows800To555",
     [](const uint16_t* s, uint16_t* d) {
       MmxShadeRows800To555(s, d, Frame().Light.data(), 0x0841, kH, kPitch);
     },
     [](const uint16_t* s, uint16_t* d) {
       wb_scalar::MmxShadeRows800To555(s, d, Frame().Light.data(), 0x0841, kH, kPitch);
     }},
};
#undef RECT_ARGS

// Runs either side of a table entry. The benchmark library may call this several times while it
// settles the iteration count, and each call starts again from the same destination pixels.
void RunRoutine(benchmark::State& state, TCall fn) {
  TFrame& f = Frame();
  // The copy is made once per call, outside the timing. It is not renewed between iterations, so a
  // routine that reads its destination works on its own earlier output.
  std::vector<uint16_t> dst = f.Dst;
  for (auto _ : state) {
    fn(f.Src.data(), dst.data());
    // Together these two lines make the compiler treat the pixels as used, so the writes cannot be
    // dropped as dead stores.
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  // An item is a pixel: 480,000 for each iteration.
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

// SDL surfaces over copies of the frame's pixels.
struct TSdlPair {
  SDL_Surface* Src = nullptr;
  SDL_Surface* Dst = nullptr;
  // The surfaces point into these vectors, so the vectors must not be resized while the surfaces
  // exist.
  std::vector<uint16_t> SrcPixels, DstPixels;
  TSdlPair() : SrcPixels(Frame().Src), DstPixels(Frame().Dst) {
    // SDL takes the buffer as it is, without copying it. The vectors are already filled here,
    // because members are initialised before the constructor body runs.
    Src = SDL_CreateRGBSurfaceWithFormatFrom(SrcPixels.data(), kW, kH, 16, kPitch,
                                             SDL_PIXELFORMAT_RGB565);
    Dst = SDL_CreateRGBSurfaceWithFormatFrom(DstPixels.data(), kW, kH, 16, kPitch,
                                             SDL_PIXELFORMAT_RGB565);
  }
  // SDL leaves caller-supplied pixels alone when it frees a surface. The destructor body also runs
  // before the vectors go, so no surface outlives its pixels.
  ~TSdlPair() {
    SDL_FreeSurface(Src);
    SDL_FreeSurface(Dst);
  }
};

void SdlKeyedBlit(benchmark::State& state) {
  TSdlPair p;
  // Key 0 matches the zero runs of the source, so SDL skips those pixels. It is set before the
  // loop and stays on the surface.
  SDL_SetColorKey(p.Src, SDL_TRUE, 0);
  for (auto _ : state) {
    SDL_BlitSurface(p.Src, nullptr, p.Dst, nullptr);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

void SdlAdditiveBlit(benchmark::State& state) {
  TSdlPair p;
  // RGB565 has no alpha channel, so the source counts as opaque and its colours are added in full.
  // No key is needed, as a zero pixel adds nothing.
  SDL_SetSurfaceBlendMode(p.Src, SDL_BLENDMODE_ADD);
  for (auto _ : state) {
    SDL_BlitSurface(p.Src, nullptr, p.Dst, nullptr);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

void PixmanAdd(benchmark::State& state) {
  std::vector<uint16_t> src = Frame().Src, dst = Frame().Dst;
  // pixman wants the buffer as uint32_t* and the stride in bytes, as a multiple of four; 1,600
  // fits. The images only borrow the vectors, which are declared first and so outlive them.
  pixman_image_t* s = pixman_image_create_bits(PIXMAN_r5g6b5, kW, kH,
                                               reinterpret_cast<uint32_t*>(src.data()), kPitch);
  pixman_image_t* d = pixman_image_create_bits(PIXMAN_r5g6b5, kW, kH,
                                               reinterpret_cast<uint32_t*>(dst.data()), kPitch);
  for (auto _ : state) {
    // The null image means no mask; the six zeros are the source, mask and destination origins.
    pixman_image_composite(PIXMAN_OP_ADD, s, nullptr, d, 0, 0, 0, 0, 0, 0, kW, kH);
    benchmark::ClobberMemory();
  }
  pixman_image_unref(s);
  pixman_image_unref(d);
  state.SetItemsProcessed(state.iterations() * kW * kH);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<TRatio> pairs;
  for (const auto& r : kRoutines) {
    // The entry Keyed becomes Keyed/sse2 and Keyed/scalar.
    const std::string simd = std::string(r.Name) + "/sse2", ref = std::string(r.Name) + "/scalar";
    // The extra argument is handed on to RunRoutine as fn, so one function serves the whole table.
    benchmark::RegisterBenchmark(simd.c_str(), RunRoutine, r.Simd)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(ref.c_str(), RunRoutine, r.Ref)->Unit(benchmark::kMicrosecond);
    pairs.push_back({simd, ref});
  }
  benchmark::RegisterBenchmark("Keyed/SDL_BlitSurface_colorkey", SdlKeyedBlit)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Additive/pixman_OP_ADD_r5g6b5", PixmanAdd)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("Additive/SDL_BLENDMODE_ADD", SdlAdditiveBlit)
      ->Unit(benchmark::kMicrosecond);
  // The vector runs registered above are reused here by name, each measured against a library blit
  // instead of its scalar twin.
  pairs.push_back({"Keyed/sse2", "Keyed/SDL_BlitSurface_colorkey"});
  pairs.push_back({"Additive/sse2", "Additive/pixman_OP_ADD_r5g6b5"});
  pairs.push_back({"Additive/sse2", "Additive/SDL_BLENDMODE_ADD"});
  return RunWithRatios(argc, argv, pairs);
}
