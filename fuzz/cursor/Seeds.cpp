#include <string>
#include <vector>

#include "common/Seeds.h"
#include "fixtures/CursorWriter.h"

namespace {
fixtures::TCurImage Picture(int bitCount) {
  fixtures::TCurImage im;
  im.Width = 5;
  im.Height = 3;
  im.BitCount = bitCount;
  im.HotX = 2;
  im.HotY = 1;
  im.Argb = {0, 0xFFFFFFFF, 0xFFC01020, 0, 0xFFFFFFFF, 0xFF20C040, 0, 0, 0xFFFFFFFF, 0xFFC01020,
             0, 0xFF20C040, 0xFFFFFFFF, 0, 0};
  if (bitCount == 1)
    for (uint32_t& p : im.Argb) p = p != 0 ? 0xFFFFFFFF : 0;
  return im;
}
std::string Str(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }
}  // namespace

FUZZ_SEEDS(cursor) {
  for (int bits : {1, 4, 8, 24, 32}) seeds.Add("cur" + std::to_string(bits), Str(fixtures::BuildCur({Picture(bits)})));
  fixtures::TCurImage alpha = Picture(32);
  alpha.AlphaChannel = true;
  seeds.Add("cur_alpha", Str(fixtures::BuildCur({alpha, Picture(8)})));
  fixtures::TAniSpec spec;
  spec.Frames = {fixtures::BuildCur({Picture(8)}), fixtures::BuildCur({Picture(1)})};
  spec.Rates = {3, 9, 6};
  spec.Sequence = {0, 1, 0};
  seeds.Add("ani", Str(fixtures::BuildAni(spec)));
  spec.Rates.clear();
  spec.Sequence.clear();
  seeds.Add("ani_plain", Str(fixtures::BuildAni(spec)));
}
