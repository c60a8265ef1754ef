#pragma once
// What the three teaching windows share: their place on the screen, the list bars
// beside their two lists and the row text of a name with its level.
#include <cstdint>
#include <string>

class Twb_GrBasic;
class TOzm_ScrollBar;

namespace teach_kit {

// A master's introduction is at most this many bytes, in the teaching window and the
// apprentice's view alike.
constexpr size_t kIntroBytes = 100;
constexpr int32_t kLeft = 25, kTop = 52, kWidth = 750, kHeight = 408;
// Both lists show 7 rows from y 201, 21 pixels apart, 16 high.
constexpr int32_t kRowTop = 201, kRowStep = 21, kRowHeight = 16;
constexpr int32_t kLeftListX = 64, kRightListX = 393, kRowWidth = 256;
constexpr uint16_t kWhite = 0xFFFF, kYellow = 0xFFE0, kRed = 0xF800;

// A list bar at (X, 169) on Window, 27 by 148, with its arrows and thumb, 7 rows a page.
TOzm_ScrollBar* MakeListBar(Twb_GrBasic* Window, int32_t X);
// The name padded to 28 columns, then the level right-aligned in 3.
std::string Row(const std::string& Name, int32_t Level);
// The screen row (0..6) under Y (relative to the window), -1 outside the rows.
int RowAt(int32_t Y);
// Text in the small font, transparent.
void Text(int32_t X, int32_t Y, const std::string& S, uint16_t Colour, int32_t Wrap = 0);
// A row of a list, in the highlight colours when Lit.
void ListRow(int32_t X, int32_t Y, const std::string& S, bool Lit);

}  // namespace teach_kit
