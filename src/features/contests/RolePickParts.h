#pragma once
// What the role choice screen and the staged duel's choice share: the frame picture,
// the page arrows fixed on the screen with the page text beside them, the two buttons
// at the bottom, the name rectangles' hit test and the chosen figure that steps
// through its seven frames.
#include <cstdint>
#include <functional>
#include <string>

#include "platform/Types.h"

class Twb_Form;

namespace rolepick {

inline constexpr TRect kPrevArrow{640, 140, 665, 165}, kNextArrow{640, 380, 665, 405};

bool Inside(const TRect& R, int32_t X, int32_t Y);
// The hit rectangle of a name drawn at (X, Y): 16 pixels a byte wide, 16 high.
TRect NameRect(int32_t X, int32_t Y, const std::string& Name);
// Makes the frame's pictures and the buttons "saf001" (left) and "saf002" (right).
void Build(Twb_Form& Form, std::function<void()> LeftButton, std::function<void()> RightButton);
// The frame, both arrows' first 25 x 25 cells and the page text.
void PaintFrame(const Twb_Form& Form, const std::string& PageText);
// Steps the figure's frame after more than 150 ms and draws the figure at (525, 300).
void DrawFigure(uint8_t& Frame, uint32_t& FrameTime, uint32_t Sprite);

}  // namespace rolepick
