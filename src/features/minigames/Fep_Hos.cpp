// The needle-and-jar game: the patients' drain and souls, the angels' descent and
// their cap by level, the tools' clicks and the drawing of the ward.
#include "features/minigames/Fep_Hos.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/MrgFile.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/OzmGameKit.h"
#include "features/minigames/SkillGameKit.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"

namespace {

// The order must match kNames in the constructor, as these values index FPics. The beds and the
// empty beds each run left, middle, right, so that adding a patient's Bed picks the picture:
// kLeftEmpty + 2 is kRightEmpty.
enum THosPic { kLeftBed, kMidBed, kRightBed, kAngelPic, kJarPic, kNeedlePic, kGhost, kLeftEmpty, kMidEmpty,
               kRightEmpty, kLifeBar };

// The first is the screen row where the beds are drawn, the second the playfield height past which
// an angel takes its patient.
constexpr int32_t kHosBedY = 232, kHosTakeY = 214;
constexpr uint16_t kHosYellow = 0xFFE0, kHosRed = 0xF800;

void DrawHosText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour) {
  skillgame::DrawLargeText(X, Y, Text, 30, 300, Colour);
}

}  // namespace

TFep_Hos::TFep_Hos() {
  Twb_Cursor::ApplyScreenCursor(-1);  // the game draws its tool
  skillgame::LoadJpeg("pic\\OzmGB3.mrg", "HosBack", 640, 480, FBackground);
  Twb_MrgFile pics("pic\\OzmGame3.mrg");
  static const char* const kNames[11] = {"PMLeft", "PMMid", "PMMRight", "Angel", "PosCan", "Sword",
                                         "Ghost",  "SKL",   "SKM",      "SKR",   "LifeBar"};
  for (size_t i = 0; i < FPics.size(); ++i) skillgame::LoadSprite(pics, kNames[i], FPics[i]);
  Twb_MrgFile frames("pic\\OzmGame.mrg");
  skillgame::LoadSprite(frames, "UDframe", FUpDownFrame);
  skillgame::LoadSprite(frames, "LRframe", FLeftRightFrame);
  // The two patients in the middle share one bed picture.
  static constexpr int32_t kBeds[kPatients] = {0, 1, 1, 2};
  static constexpr int32_t kSpots[kPatients][2] = {{44, 231}, {212, 228}, {352, 227}, {506, 229}};
  for (int i = 0; i < kPatients; ++i) {
    THosPatient& p = FPatients[static_cast<size_t>(i)];
    p.Bed = kBeds[i];
    p.Life = 181 + Random(20);
    p.Frame = Random(6);
    p.X = kSpots[i][0], p.Y = kSpots[i][1];
  }
  // An angel keeps its lane for the whole game, so X is set just once. Y is set anew when it is
  // sent down.
  for (THosAngel& a : FAngels) {
    a.Lane = Random(kPatients);
    a.X = FPatients[static_cast<size_t>(a.Lane)].X;
    a.Y = -200 - Random(20);
    a.Frame = Random(7);
  }
  FStart = wb_NowTime;
}

int32_t TFep_Hos::Alive() const {
  int32_t n = 0;
  for (const THosPatient& p : FPatients) n += p.Life > 0 ? 1 : 0;
  return n;
}

int32_t TFep_Hos::BedWidth(const THosPatient& P) const {
  return FPics[static_cast<size_t>(kLeftBed + std::clamp(P.Bed, 0, 2))].Width;
}

// Tick calls this every frame once the time is up or nobody lives. The first call fixes the
// outcome by the clock: all dead at 42,000 ms is a loss, while the call after 60,000 ms is a win
// that later deaths can't change.
bool TFep_Hos::Finish() {
  const uint32_t now = wb_NowTime;
  if (!FOver) {
    FOver = true;
    FEnd = now;
    FLost = now - FStart <= kPlayMs - 1;
    wb_SmallGameResult = FLost ? 0 : 1;
  }
  // Draw stops painting the tool once FOver is set, so the screen cursor has to come back.
  Twb_Cursor::ApplyScreenCursor(0);
  if (now - FEnd <= kClosingMs) return false;
  if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
  return true;
}

void TFep_Hos::StepPatient(THosPatient& P, uint32_t Now) {
  if (P.Time == 0) P.Time = Now;
  if (P.Life > 0 && Now - P.Time > 100 && !FOver) {
    // One life per full 100 ms, so 200 last about 20 seconds. The remainder is dropped: after 250
    // ms the patient loses 2 and the count starts afresh.
    P.Life -= static_cast<int32_t>((Now - P.Time) / 100);
    P.Time = Now;
  }
  // Runs once per patient, whether the drain, an angel or the needle took the last life. It also
  // lifts a negative Life back to 0 and restarts Frame and Time for the rising soul.
  if (P.Life <= 0 && !P.Dead) {
    P.Dead = true;
    P.Life = 0;
    P.Frame = 0;
    P.Time = Now;
  }
  if (P.Life > 0) {
    // Time is left alone here because the drain above measures by it.
    if (Now - P.Time > 50) P.Frame = (P.Frame + 1) % 6;
  } else if (Now - P.Time > 200 && P.Y > -100) {
    P.Y -= 15;
    P.Time = Now;
    P.Frame = (P.Frame + 1) % 6;
  }
}

void TFep_Hos::StepAngels(uint32_t Now) {
  // Shared by all passes of the loop below, so it bounds the tries of the whole frame.
  int picks = kPicksPerFrame;
  for (THosAngel& a : FAngels) {
    if (a.State == THosAngel::kDescending) {
      // A tenth of a pixel per millisecond: a 33 ms frame moves the angel 3 pixels. FLastFrame
      // must still hold the previous frame's time, so Tick updates it last.
      a.Y += static_cast<int32_t>((Now - FLastFrame) / 10);
      if (a.Y > kHosTakeY && !FOver) {
        a.State = THosAngel::kWaiting;
        // FActive is the number of descending angels; every change of State has to keep it in
        // step.
        --FActive;
        FPatients[static_cast<size_t>(a.Lane)].Life = 0;
      }
    }
    while (FActive < FLevel && picks > 0) {
      --picks;
      THosAngel& next = FAngels[static_cast<size_t>(Random(kAngels))];
      // The level is also the chance in a hundred that a try succeeds, so angels come both in
      // greater number and sooner as it rises.
      if (next.State != THosAngel::kWaiting || Random(100) >= FLevel) continue;
      // During play an angel comes only for a living patient; after the end any may.
      if (!FOver && FPatients[static_cast<size_t>(next.Lane)].Life <= 0) continue;
      next.State = THosAngel::kDescending;
      next.Y = -90;
      ++FActive;
    }
    a.Frame = (a.Frame + 1) % 7;
  }
}

void TFep_Hos::Tick(int32_t MouseX, int32_t MouseY) {
  FMouseX = MouseX, FMouseY = MouseY;
  const uint32_t now = wb_NowTime;
  if (FLastFrame == 0) FLastFrame = now;
  if (now - FStart > kPlayMs && Finish()) return;
  // Rises every ten seconds: 25,000 ms gives level 3.
  FLevel = static_cast<int32_t>((now - FStart) / 10'000) + 1;
  for (THosPatient& p : FPatients) StepPatient(p, now);
  // The dead can't be revived, as the jar needs Life above 0, so this holds on every later frame
  // and Finish gets its closing calls.
  if (Alive() == 0 && Finish()) return;
  StepAngels(now);
  FLastFrame = now;
}

void TFep_Hos::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button == 1) {
    FTool = (FTool + 1) % 2;
    return;
  }
  if (Button != 0) return;
  for (THosPatient& p : FPatients) {
    if (!TRect{p.X + 69, p.Y - 1, p.X + BedWidth(p) + 79, p.Y + 99}.Contains(X, Y)) continue;
    // The needle kills a patient it hits, so a careless click at an angel over a bed costs a life.
    if (FTool == kNeedle) p.Life = 0;
    else if (p.Life > 0 && p.Life < 180) p.Life = std::min(p.Life + 30, 200);
  }
  if (FTool != kNeedle) return;
  // There is no stop at the first hit: one click drives off every descending angel under it.
  for (THosAngel& a : FAngels)
    if (a.State == THosAngel::kDescending && TRect{a.X + 69, a.Y - 1, a.X + 144, a.Y + 99}.Contains(X, Y)) {
      a.State = THosAngel::kWaiting;
      --FActive;
    }
}

void TFep_Hos::Draw() {
  const uint32_t now = wb_NowTime;
  skillgame::DrawWhole(FBackground, 74, 4, false);
  for (const auto& [y, text] : {std::pair<int32_t, const char*>{400, "1.按滑鼠右键切换针与药罐"},
                                {420, "2.用针赶走天使"},
                                {440, "3.用药罐医治病患"}})
    skillgame::DrawText(488, y, text, kHosYellow);
  for (const THosPatient& p : FPatients) {
    if (p.Life > 0) {
      const int32_t w = BedWidth(p);
      skillgame::DrawPart(FPics[static_cast<size_t>(kLeftBed + p.Bed)], p.X + 74, kHosBedY,
                          TRect{0, 90 * p.Frame, w, 90 * p.Frame + 90}, true);
      continue;
    }
    skillgame::DrawWhole(FPics[static_cast<size_t>(kLeftEmpty + p.Bed)], p.X + 79, kHosBedY, true);
    if (p.Y >= -99)
      skillgame::DrawPart(FPics[kGhost], p.X + 79, p.Y + 4,
                          TRect{0, 90 * p.Frame, FPics[kGhost].Width, 90 * p.Frame + 90}, true);
  }
  for (const THosAngel& a : FAngels) {
    // The frames are 90 pixels high, so above -90 nothing of the angel would show.
    if (a.State != THosAngel::kDescending || a.Y + 4 < -90) continue;
    int32_t x = a.X + 74, y = a.Y + 4;
    const TRect part =
        ozmgame::ClipToPlayfield(x, y, TRect{0, 90 * a.Frame, FPics[kAngelPic].Width, 90 * a.Frame + 90});
    if (!part.IsEmpty()) skillgame::DrawPart(FPics[kAngelPic], x, y, part, true);
  }
  // A pass of its own, so that angels don't cover the life bars. A life of 120 gives 30 of the 50
  // pixels.
  for (const THosPatient& p : FPatients)
    if (p.Life > 0)
      skillgame::DrawPart(FPics[kLifeBar], p.X + 74, 304, TRect{0, 0, p.Life * 50 / 200, 5}, true);
  if (!FOver) {
    if (FTool == kJar) {
      FToolFrame = (FToolFrame + 1) % 4;
      const int32_t w = FPics[kJarPic].Width;
      skillgame::DrawPart(FPics[kJarPic], FMouseX - w / 2, FMouseY - 35,
                          TRect{0, 70 * FToolFrame, w, 70 * FToolFrame + 70}, true);
    } else {
      FToolFrame = (FToolFrame + 1) % 2;
      const int32_t w = FPics[kNeedlePic].Width;
      skillgame::DrawPart(FPics[kNeedlePic], FMouseX - w / 2, FMouseY - 25,
                          TRect{0, 50 * FToolFrame, w, 50 * FToolFrame + 50}, true);
    }
    DrawHosText(380, 400, std::to_string(60 - static_cast<int32_t>((now - FStart) / 1'000)), kHosRed);
  } else if (now % 2 == 0) {
    if (FLost) {
      DrawHosText(380, 200, "Loser", kHosRed);
    } else {
      DrawHosText(380, 200, "Winner", kHosYellow);
      DrawHosText(300, 300, "Score:", kHosYellow);
    }
  }
  // The frame is drawn last, over whatever reaches the playfield's edges.
  skillgame::DrawPart(FLeftRightFrame, 74, 4, TRect{0, 0, 11, 480}, true);
  skillgame::DrawPart(FLeftRightFrame, 703, 4, TRect{11, 0, 22, 480}, true);
  skillgame::DrawPart(FUpDownFrame, 85, 4, TRect{0, 0, 618, 11}, true);
  skillgame::DrawPart(FUpDownFrame, 85, 473, TRect{0, 11, 618, 22}, true);
}
