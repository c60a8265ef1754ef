#pragma once
// The renderer's named colours (RGB565), in the order of their names: texts with
// inline colour markup pick them by name.
#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int kTextColorCount = 23;

// "Black", "NearBlack", "White", "Red", ... "DarkGray".
extern const std::array<std::string_view, kTextColorCount> wb_TextColorNames;
extern const std::array<uint16_t, kTextColorCount> wb_TextColors;

// The index of a colour name (exact, case-sensitive), -1 for none.
int TextColorIndex(std::string_view Name);
