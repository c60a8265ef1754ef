#pragma once
// The plain colours the windows draw their texts, marks and frames in, as 16-bit
// RGB565 pixels of the back buffer. One table, so a white is the same white everywhere.
#include <cstdint>

namespace rgb565 {
inline constexpr uint16_t kWhite = 0xFFFF;
inline constexpr uint16_t kYellow = 0xFFE0;
inline constexpr uint16_t kRed = 0xF800;
inline constexpr uint16_t kGreen = 0x07E0;
inline constexpr uint16_t kCyan = 0x07FF;
inline constexpr uint16_t kBlue = 0x001F;
inline constexpr uint16_t kOrange = 0xFC00;
inline constexpr uint16_t kDarkGreen = 0x0540;
inline constexpr uint16_t kDarkGrey = 0x0841;
}  // namespace rgb565
