#pragma once
// Display-wide objects the picture caches share: the 15-bit display flag, the
// surface that holds the icon under the cursor and the 24-bit JPEG decode buffer.
// The main form sets them up with the display.
#include <cstdint>
#include <vector>

class TDirectDrawSurface;

// The display runs with 15-bit pixels: every copy into a surface converts with
// Rgb565To555. Ours always presents RGB565, so this stays 0 unless a host says so.
extern uint8_t wb_Is15BitDisplay;
// 72 x 36, colour key 0; its left 36 x 36 square is the icon under the cursor. Made by
// every surface initialisation, freed by the next finalisation; null in between.
extern TDirectDrawSurface* wb_SharedIconSurface;
// Room for 800 x 600 blue-green-red pixels.
extern std::vector<uint8_t> wb_JpegBuffer;

// Red and the upper five bits of green move down one bit, blue stays.
inline uint16_t Rgb565To555(uint16_t p) {
  return static_cast<uint16_t>(((p & 0xFFC0) >> 1) + (p & 0x001F));
}
