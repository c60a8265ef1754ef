/*
 * Two parallel tables pair each colour name with its RGB565 value, and a linear search finds the
 * index that serves both.
 */
#include "text/TextColors.h"

const std::array<std::string_view, kTextColorCount> wb_TextColorNames = {
    "Black",  "NearBlack", "White",      "Red",    "DarkRed",    "Green", "DarkGreen", "Blue",
    "DarkBlue", "Purple",  "DarkPurple", "Pink",   "DarkPink",   "Yellow", "DarkYellow", "Gold",
    "Orange", "DarkOrange", "Sky",       "DarkSky", "LightGray", "Gray",  "DarkGray"};

const std::array<uint16_t, kTextColorCount> wb_TextColors = {
    0x0000, 0x0841, 0xFFFF, 0xF800, 0x8000, 0x07E0, 0x0400, 0x001F, 0x0010, 0x8010, 0x4008, 0xFE19,
    0xE2B0, 0xFFE0, 0x8400, 0xFEA0, 0xFD20, 0xFC60, 0x867D, 0x05FF, 0xD69A, 0x8410, 0x4208};

// "Gold" gives 15 and wb_TextColors[15] is 0xFEA0; "gold" gives -1, so test the result before
// indexing.
int TextColorIndex(std::string_view Name) {
  for (int i = 0; i < kTextColorCount; ++i)
    if (wb_TextColorNames[i] == Name) return i;
  return -1;
}
