#pragma once
// The built-in 8x8 face of the surface canvas: printable ASCII only. Row 0 is the
// top; bit 7 of a row byte is the leftmost pixel. Glyphs sit in a 5x7 box with the
// baseline on row 6; descenders use row 7.
#include <cstdint>

// The 8 rows of a printable character (0x20..0x7E), or nullptr for any other byte.
const uint8_t* Font8x8Glyph(uint8_t ch);
