/*
 * Gives the scene games their shared drawing and result helpers, all tied to one playfield on the
 * screen. Sprites are cut to that field by ClipToPlayfield, which DrawClipped applies before
 * drawing, while the frame functions cover the field's edges and so belong after the sprites. The
 * contest result is built as bytes by one function and sent by another, which first checks that a
 * challenge is running.
 */
#include "features/minigames/OzmGameKit.h"

#include <algorithm>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FileLog.h"
#include "features/minigames/SkillGameKit.h"
#include "hud/ControlForm.h"
#include "net/Commute.h"
#include "text/Chinese.h"

namespace ozmgame {
namespace {

// The event challenge's mode on the control panel while the contest games report.
constexpr uint8_t kOzmContestMode = 3;

}  // namespace

// A 20 x 20 sprite at (70, 0) with its source at (0, 0) gives the source part (4, 4, 20, 20) and
// moves X, Y to (74, 4). The empty case must return before X and Y are written, as callers are
// promised them unchanged.
TRect ClipToPlayfield(int32_t& X, int32_t& Y, const TRect& Source) {
  const int32_t w = Source.Width(), h = Source.Height();
  const int32_t left = std::max(X, kPlayfield.Left), top = std::max(Y, kPlayfield.Top);
  const int32_t right = std::min(X + w, kPlayfield.Right), bottom = std::min(Y + h, kPlayfield.Bottom);
  if (w <= 0 || h <= 0 || left >= right || top >= bottom) return TRect{};
  const TRect clipped{Source.Left + (left - X), Source.Top + (top - Y), Source.Left + (right - X),
                      Source.Top + (bottom - Y)};
  X = left;
  Y = top;
  return clipped;
}

std::string ContestResultBytes(const std::array<int32_t, 3>& Values, bool Won) {
  std::string m{'\x31', '\x7C'};
  for (int32_t v : Values) {
    // Clamping comes before the cast, so 70000 is sent as 65535 and -5 as 0 instead of wrapping.
    // The low byte goes first: 300 becomes 2C 01.
    const auto u = static_cast<uint16_t>(std::clamp(v, 0, 0xFFFF));
    m += static_cast<char>(u & 0xFF);
    m += static_cast<char>(u >> 8);
  }
  m += static_cast<char>(Won ? 0 : 1);
  return m;
}

bool SendContestResult(bool Won) {
  if (!wb_ControlForm || wb_ControlForm->FRemainKind != kOzmContestMode || !wb_Commute) return false;
  wb_Commute->SendMsg(ContestResultBytes(wb_ControlForm->FContestValues, Won));
  const auto& v = wb_ControlForm->FContestValues;
  WriteLog("contest result sent: " + std::to_string(v[0]) + " " + std::to_string(v[1]) + " " + std::to_string(v[2]) +
           (Won ? " won" : " lost"));
  return true;
}

void DrawBorderStrips(Twb_PlainPic& Target, const Twb_PlainPic& Board) {
  // The side strips run the full height and the top and bottom ones fit between them, so no corner
  // is drawn twice. The targets are the strip origins moved by (74, 4): 629 becomes 703 and 469
  // becomes 473.
  static constexpr TRect kStrips[4] = {{0, 0, 11, 480}, {11, 0, 629, 11}, {629, 0, 640, 480}, {11, 469, 629, 480}};
  static constexpr TPoint kAt[4] = {{74, 4}, {85, 4}, {703, 4}, {85, 473}};
  for (int i = 0; i < 4; ++i) Target.DrawRect(kAt[i].X, kAt[i].Y, Board, kStrips[i], 1);
}

void DrawLargeText(Twb_PlainPic& Target, int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, int Step,
                   int Wrap) {
  if (wb_Chinese) wb_Chinese->DrawLargeTextToPic(X, Y, 1, Target, Text, Step, Wrap, 0, Colour, 0);
}

void TScoreShadow::Set(int32_t Score) {
  // A score of 100 gives A = 2638.5 and B = 3746. A shadow never set holds two zeros, which match
  // no score, not even 0, so Set must run at the start of a game too.
  A = Score * 7.25 + 1913.5;
  B = 4096.0 - Score * 3.5;
}

bool TScoreShadow::Agrees(int32_t Score) const {
  TScoreShadow expected;
  expected.Set(Score);
  // Exact comparison works because both sides come from the same formula, and its quarter and half
  // steps have exact double values.
  return expected.A == A && expected.B == B;
}

void DrawClipped(Twb_PlainPic& Target, const Twb_Mem8bit& Sheet, int32_t X, int32_t Y, const TRect& Part) {
  const TRect c = ClipToPlayfield(X, Y, Part);
  if (c.Width() > 0) Target.DrawRect(X, Y, Sheet, c, 1);
}

void DrawFramePictures(Twb_PlainPic& Target, const Twb_Mem8bit& UD, const Twb_Mem8bit& LR) {
  Target.DrawRect(74, 4, LR, TRect{0, 0, 11, 480}, 1);
  Target.DrawRect(703, 4, LR, TRect{11, 0, 22, 480}, 1);
  Target.DrawRect(85, 4, UD, TRect{0, 0, 618, 11}, 1);
  Target.DrawRect(85, 473, UD, TRect{0, 11, 618, 22}, 1);
}

void DrawText(Twb_PlainPic& Target, int32_t X, int32_t Y, const std::string& Text, uint16_t Colour) {
  if (wb_Chinese) wb_Chinese->DrawTextToPic(X, Y, 1, Target, Text, 16, 640, 0, Colour, 0);
}

}  // namespace ozmgame

namespace {

constexpr int32_t kOzmDigitWide = 24, kOzmDigitHigh = 48, kOzmLargeDigit = 48, kOzmBoard = 60;

}  // namespace

TOzm_Number::TOzm_Number() {
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "Number", FSmall);
  skillgame::LoadSprite(archive, "Number01", FLarge);
  skillgame::LoadSprite(archive, "NumBoard", FBoard);
}

void TOzm_Number::Draw(int32_t Value) {
  if (wb_ScreenPic) DrawOn(*wb_ScreenPic, Value);
}

void TOzm_Number::DrawOn(Twb_PlainPic& Target, int32_t Value) const {
  Target.DrawRect(X, Y, FBoard, TRect{0, 0, kOzmBoard, kOzmBoard}, 1);
  if (Value <= 0) return;  // the large digits hold no 0: the board alone
  if (Value <= 9) {
    // The large sheet starts with 1, hence Value - 1: a 7 is cut from 288 to 336.
    Target.DrawRect(X + 6, Y + 6, FLarge, TRect{kOzmLargeDigit * (Value - 1), 0, kOzmLargeDigit * Value, kOzmLargeDigit},
                    1);
    return;
  }
  // From here Value is at least 10, so two characters exist; 125 shows as 12. The small sheet does
  // start with 0, so a 4 is cut from 96 to 120.
  const std::string digits = std::to_string(Value);
  for (int i = 0; i < 2; ++i) {
    const int32_t d = digits[static_cast<size_t>(i)] - '0';
    Target.DrawRect(X + (i == 0 ? 6 : 29), Y + 6, FSmall,
                    TRect{kOzmDigitWide * d, 0, kOzmDigitWide * d + kOzmDigitWide, kOzmDigitHigh}, 1);
  }
}
