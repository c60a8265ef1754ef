#pragma once
// What the scene games share: the 640 x 480 playfield at (74, 4) that their sprites
// are clipped to, the countdown digits on their board, and the contest result the
// contest games send back during an event challenge.
#include <array>
#include <cstdint>
#include <string>

#include "engine/pictures/Mem8bit.h"
#include "platform/Types.h"

class Twb_PlainPic;

namespace ozmgame {

inline constexpr TRect kPlayfield{74, 4, 714, 484};

// The part of a sprite of Source's size drawn at (X, Y) that falls in the playfield;
// X and Y move to where that part starts. Nothing visible: an empty rectangle and X, Y
// unchanged.
TRect ClipToPlayfield(int32_t& X, int32_t& Y, const TRect& Source);

// The contest result message: 31 7C, the three values (16 bits each, cut to 0..65535)
// and the outcome (0 won, 1 lost).
std::string ContestResultBytes(const std::array<int32_t, 3>& Values, bool Won);
// Sends it for the contest games 61 to 64 while the control panel holds an event
// challenge (mode 3); false, and nothing sent, otherwise.
bool SendContestResult(bool Won);

// The 11-pixel frame of a 640 x 480 board drawn over everything (keyed), hiding the
// sprites that stick out of the playfield.
void DrawBorderStrips(Twb_PlainPic& Target, const Twb_PlainPic& Board);

// Large glyphs on a picture (nothing before the text renderer exists).
void DrawLargeText(Twb_PlainPic& Target, int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, int Step,
                   int Wrap);

// A second, encoded copy of a game's score, changed with every scoring move; the end
// reports the result only when it agrees with this copy (a guard against a score
// changed behind the game's back).
struct TScoreShadow {
  double A = 0, B = 0;
  void Set(int32_t Score);
  bool Agrees(int32_t Score) const;
};

// Part of Sheet at (X, Y), keyed, clipped to the playfield.
void DrawClipped(Twb_PlainPic& Target, const Twb_Mem8bit& Sheet, int32_t X, int32_t Y, const TRect& Part);
// The 11-pixel frame of the games with their own frame pictures: the left and right
// strips of LR and the top and bottom ones of UD, over everything.
void DrawFramePictures(Twb_PlainPic& Target, const Twb_Mem8bit& UD, const Twb_Mem8bit& LR);

// Normal 16-pixel glyphs on a picture, on a transparent back.
void DrawText(Twb_PlainPic& Target, int32_t X, int32_t Y, const std::string& Text, uint16_t Colour);

}  // namespace ozmgame

// The countdown on its board: one large digit for 1 to 9, two small ones from 10 (the
// first two digits), the board alone for 0 and below.
class TOzm_Number {
 public:
  // The digit pictures of the scene games' archive, black keyed.
  TOzm_Number();
  void Draw(int32_t Value);
  void DrawOn(Twb_PlainPic& Target, int32_t Value) const;

  int32_t X = 90, Y = 60;
  Twb_Mem8bit FSmall, FLarge, FBoard;
};
