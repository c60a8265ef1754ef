/*
 * Builds still cursors at five bit depths and animated ones with and without rates and a sequence,
 * turning the writers' byte vectors into the strings that seeds hold.
 */
#include <string>
#include <vector>

#include "common/Seeds.h"
#include "fixtures/CursorWriter.h"

namespace {
std::string Str(const std::vector<uint8_t>& b) { return std::string(b.begin(), b.end()); }
}  // namespace

FUZZ_SEEDS(cursor) {
  for (int bits : {1, 4, 8, 24, 32}) seeds.Add("cur" + std::to_string(bits), Str(fixtures::BuildCur({fixtures::SampleCurImage(bits)})));
  fixtures::TCurImage alpha = fixtures::SampleCurImage(32);
  alpha.AlphaChannel = true;
  seeds.Add("cur_alpha", Str(fixtures::BuildCur({alpha, fixtures::SampleCurImage(8)})));
  fixtures::TAniSpec spec;
  spec.Frames = {fixtures::BuildCur({fixtures::SampleCurImage(8)}), fixtures::BuildCur({fixtures::SampleCurImage(1)})};
  spec.Rates = {3, 9, 6};
  // Three steps play two frames, frame 0 coming back after 1, so Rates has three entries.
  spec.Sequence = {0, 1, 0};
  seeds.Add("ani", Str(fixtures::BuildAni(spec)));
  spec.Rates.clear();
  spec.Sequence.clear();
  seeds.Add("ani_plain", Str(fixtures::BuildAni(spec)));
}
