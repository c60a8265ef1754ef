/*
 * Builds inputs for the sprite composer in the order the target takes them: the creature's entry,
 * the body's entry, three palette files, then loose bytes that steer the draws.
 */
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/LayoutWriter.h"

namespace {

std::string Layout(int perDirection, int w, int h) {
  fixtures::TPalette256 palette{};
  // Entry 0 is left as it was; from entry 32 on the product passes 16 bits and wraps, so 32 gives
  // 0x0820.
  for (int i = 1; i < 256; ++i) palette[static_cast<size_t>(i)] = static_cast<uint16_t>(0x0841 * i);
  std::vector<fixtures::TLayoutFrameSpec> frames;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < perDirection; ++f) {
      // Frames differ in place and width: Layout(2, 12, 20) at d = 3 and f = 1 gives -3, -19 and a
      // width of 13.
      fixtures::TLayoutFrameSpec fr{static_cast<int16_t>(-w / 2 + d), static_cast<int16_t>(-h + f), static_cast<uint16_t>(w + f),
                                    static_cast<uint16_t>(h), {}};
      // Pixels use only the values 0 to 4, shifted by the direction.
      for (int i = 0; i < fr.Width * fr.Height; ++i) fr.Pixels.push_back(static_cast<char>((i + d) % 5));
      frames.push_back(fr);
    }
  return fixtures::BuildLayoutEntry(palette, frames);
}

std::string Palettes(const std::string& name) {
  fixtures::TPaletteRecordSpec r;
  r.Name = name;
  for (int v = 0; v < 6; ++v) r.Variants[static_cast<size_t>(v)][1] = static_cast<uint16_t>(0x1000 + v);
  // A copy under the male key of the target's third item, so each file holds two records.
  fixtures::TPaletteRecordSpec other = r;
  other.Name = "MB0203";
  return fixtures::BuildPaletteFile({r, other});
}

std::string Draws() {
  std::string d;
  // Each pass adds 19 bytes; the target makes at most 24 draws and stops sooner when the bytes run
  // out.
  for (int i = 0; i < 24; ++i) d += std::string{static_cast<char>(1 + i % 4), static_cast<char>(i % 8), static_cast<char>(i % 6), 40, 0, 0, 0, 60, 0, 0, 0, 0, 1, static_cast<char>(i % 3), 0, static_cast<char>(i), 1, 2, 5};
  return d;
}

}  // namespace

FUZZ_SEEDS(sprite_layout) {
  const std::string pals = fuzz::Part(Palettes("FA0102")) + fuzz::Part(Palettes("MA0101")) + fuzz::Part(Palettes("MA0101"));
  seeds.Add("figure", fuzz::Part(Layout(2, 12, 20)) + fuzz::Part(Layout(3, 16, 30)) + pals + Draws());
  seeds.Add("one_frame", fuzz::Part(Layout(1, 1, 1)) + fuzz::Part(Layout(1, 40, 2)) + pals + Draws());
  // The four empty parts are the body entry and the three palette files; no draw bytes follow.
  seeds.Add("no_palettes", fuzz::Part(Layout(2, 8, 8)) + fuzz::Part(std::string()) + fuzz::Part(std::string()) + fuzz::Part(std::string()) + fuzz::Part(std::string()));
}
