// The race's scene: the start line with its gate and countdown, the start run, the
// course whose view follows the own shark, and the finish.
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/TTol_SharkRace.h"
#include "features/minigames/Tol_Kit.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "ui/kits/ScreenPicDraw.h"
#include "ui/kits/Tol_Ani.h"
#include "ui/kits/Tol_Helpers.h"

namespace {

constexpr int32_t kRaceFieldX = 85, kRaceFieldY = 0, kRaceFieldW = 630, kRaceFieldH = 470;
// Left edge that centres a shark of width 123 in the field: (630 - 123) / 2 is 253 by integer
// division, and 85 + 253 = 338. In state 3 the own shark is stopped once its X falls below this.
constexpr int32_t kRaceStopX = kRaceFieldX + (kRaceFieldW - TTol_SharkRace::kSharkW) / 2;  // 338
constexpr int32_t kRaceBiteX = kRaceFieldX + kRaceFieldW - 340;                             // 375
constexpr int32_t kRaceLeftStop = 97, kRaceDriftY = 210;

// Picture name and movement kind of one course background. The table index is the BackgroundIndex
// used by Update and Paint, so the order of the entries matters.
struct TRaceBackground {
  const char* Picture;
  uint8_t Kind;
};
constexpr TRaceBackground kRaceBackgrounds[5] = {{"F_S_Threshold", TTol_GameUnit::Still},
                                                 {"F_S_Deep", TTol_GameUnit::WrapScroll},
                                                 {"F_S_Deep", TTol_GameUnit::WrapScroll},
                                                 {"F_S_Shoal", TTol_GameUnit::WrapScroll},
                                                 {"F_S_destination", TTol_GameUnit::Still}};

void RaceText(int32_t X, int32_t Y, const std::string& Text, int Width, uint16_t Colour) {
  ScreenDrawText(X, Y, Text, 20, Width, 0, Colour, 0);
}

}  // namespace

// Builds what does not depend on the roster; Sprites and Bites stay empty here. The units get a
// pointer to Field, which is declared ahead of them in the class and so is destroyed after them.
TTol_SharkRace::TTol_SharkRace() {
  Field.Game = TSharkField::Race;
  Field.Play = TRect{97, 12, 703, 458};
  // -1 marks a section whose background is not known yet, because 0 is a valid background index.
  SectionBackgrounds.fill(-1);
  Twb_MrgFile archive(kTolArchive);
  Frame = LoadArchivePicture(archive, "F_S_BF");
  AttackOverlay = LoadArchivePicture(archive, "F_S_AniF");
  Gate = std::make_unique<TTol_GameUnit>("A_S_Paling", 8, &Field);
  Gate->SetUp(407, 95, 148, 296, 0, TTol_GameUnit::PlayOnce);
  for (int i = 0; i < kBalls; ++i) {
    auto& ball = Balls[static_cast<size_t>(i)];
    ball = std::make_unique<TTol_GameUnit>("A_S_EndBall", 8, &Field);
    // The four balls stand in a column 65 pixels apart, at y 95, 160, 225 and 290. Their frame
    // intervals get a random part so that they do not roll in step.
    ball->SetUp(155, 95 + 65 * i, 62, 61, 0, TTol_GameUnit::Roll);
    ball->FrameInterval = 300 + static_cast<uint32_t>(Random(200));
  }
  Attack = std::make_unique<TTol_Ani>(archive, "A_S_Atk", 16, 1);
  Attack->EndMode = 2;
  for (size_t i = 0; i < Backgrounds.size(); ++i) {
    auto& bg = Backgrounds[i];
    bg = std::make_unique<TTol_GameUnit>(kRaceBackgrounds[i].Picture, 3, &Field);
    bg->SetUp(kRaceFieldX, kRaceFieldY, kRaceFieldW, kRaceFieldH, 0, kRaceBackgrounds[i].Kind);
    bg->Speed = 6;
  }
  for (auto& branch : Branches) {
    branch = std::make_unique<TTol_GameUnit>("F_S_Branch1", 1, &Field);
    branch->SetUp(0, 0, 0, 0, 5, TTol_GameUnit::SlideRight);
  }
  Countdown = std::make_unique<TTol_Num>(0);
  Countdown->SetBounds(400, 235, 55, 55);
  Countdown->Start(5);
  Countdown->OnEnd = [this] { OnCountdownEnd(); };
}

TTol_SharkRace::~TTol_SharkRace() = default;

void TTol_SharkRace::Tick(int32_t MouseX, int32_t MouseY) {
  Field.Mouse = TPoint{MouseX, MouseY};
  Update();
}

void TTol_SharkRace::Draw() { Paint(); }

// Called from inside Countdown->Update() while Update is still in state 1, which is why that case
// tests State again afterwards. A higher speed gives a shorter frame interval: speed 150 gives
// 500, speed 250 gives 400.
void TTol_SharkRace::OnCountdownEnd() {
  State = 2;
  for (auto& s : Sprites) {
    s->FrameInterval = static_cast<uint32_t>(650 - s->Speed);
    s->SpeedFactor = 200;
  }
}

void TTol_SharkRace::StopRacers() {
  for (auto& s : Sprites) s->Stopped = true;
}

// Every shark heads left; right of DriftRight it drifts toward the middle lane.
void TTol_SharkRace::RunDrift(int32_t DriftRight) {
  // Each call moves every target 5 further left, so the pace follows how often Update runs. A
  // shark at y 200 aims for 201, and one at exactly 210 aims for 209, so it hovers around the
  // middle lane. The first shark whose left edge is under 97 stops the whole field, not just
  // itself.
  for (size_t i = 0; i < Sprites.size(); ++i) {
    TTol_GameUnit& s = *Sprites[i];
    s.TargetX -= 5;
    if (s.X > DriftRight) s.TargetY = s.PosY < kRaceDriftY ? s.PosY + 1 : s.PosY - 1;
    s.Update();
    // The draw x stays at the field's edge once the shark reaches it: its own left
    // edge tells when it passes.
    if (s.PosX - s.Width / 2 < kRaceLeftStop) StopRacers();
  }
}

void TTol_SharkRace::Update() {
  // Background 0, the start line, is drawn but not updated here.
  if (BackgroundIndex != 0) Backgrounds[BackgroundIndex]->Update();
  switch (State) {
    case 1:
      Countdown->Update();
      // The countdown's end may have started the run.
      if (State == 1)
        for (auto& s : Sprites) s->Update();
      break;
    case 2:
      RunDrift(385);
      Gate->Update();
      break;
    case 3: {
      // Own() indexes Sprites without a check, so an empty roster must leave before it.
      if (Sprites.empty()) break;
      if (Own().X < kRaceStopX) Own().Stopped = true;
      // A bite waits here until the bitten shark has come far enough left to be seen, X below 375.
      // Setting BittenRacer back to -1 makes it play once. Bites is indexed like Sprites, so both
      // lists must stay parallel.
      if (BittenRacer >= 0 && static_cast<size_t>(BittenRacer) < Sprites.size()) {
        const TTol_GameUnit& s = *Sprites[static_cast<size_t>(BittenRacer)];
        if (s.X < kRaceBiteX) {
          TTol_Ani& bite = *Bites[static_cast<size_t>(BittenRacer)];
          bite.Play(s.X - bite.FrameWidth / 2, s.Y - bite.FrameHeight / 2, 100, 0);
          BittenRacer = -1;
        }
      }
      for (auto& s : Sprites) s->Update();
      if (BackgroundIndex == 1) MoveBranches();
      break;
    }
    case 4: {
      if (wb_NowTime - FinishTime > kEndDelay) {
        if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
        return;  // the end frees the race
      }
      RunDrift(185);
      // FinishLine latches once any shark's X is left of the first ball's right edge, and from
      // then on the balls are pushed along.
      const TTol_GameUnit& first = *Balls[0];
      if (!FinishLine)
        for (const auto& s : Sprites)
          if (s->X < first.X + first.Width) FinishLine = true;
      for (size_t i = 0; i < Balls.size(); ++i) {
        TTol_GameUnit& ball = *Balls[i];
        // The outer balls (0 and 3) aim 1 pixel left of their position and the inner two aim 2, so
        // the column bows to the left as it is pushed.
        if (FinishLine) ball.TargetX = ball.PosX - (i == 0 || i == 3 ? 1 : 2);
        ball.Update();
      }
      break;
    }
    default: break;
  }
}

// Refills hidden branch slots at random, then moves all of them. Four values of k spawn a branch,
// 7 and 9 a wide one, 8 and 10 a tall one; any other value ends the search for this update, so the
// remaining slots are not tried.
void TTol_SharkRace::MoveBranches() {
  for (auto& branch : Branches) {
    if (branch->Visible || Random(6) != 0) continue;
    const int32_t k = 1 + Random(12);
    if (k == 7 || k == 9) branch->Spawn(97, 45 + Random(315), 113, 40, 1, "F_S_Branch2");
    else if (k == 8 || k == 10) branch->Spawn(97, 45 + Random(242), 40, 113, 1, "F_S_Branch3");
    else break;
  }
  for (auto& branch : Branches) branch->Update();
}

void TTol_SharkRace::Paint() {
  Backgrounds[BackgroundIndex]->Draw();
  switch (State) {
    case 1:
    case 2:
      if (State == 1) Countdown->Draw();
      for (const auto& s : Sprites) s->Draw();
      Gate->Draw();
      break;
    case 3: {
      // Sprites, Bites and Racers share one index. While a bite plays on a visible shark it
      // replaces the shark's own picture.
      for (size_t i = 0; i < Sprites.size(); ++i) {
        const TTol_GameUnit& s = *Sprites[i];
        if (Bites[i]->Playing && s.Visible) Bites[i]->Draw();
        else s.Draw();
        // The rank is drawn only where its anchor lies inside the play area, so sharks that are
        // off the view show no stray number.
        if (Field.Play.Contains(s.PosX - 24, s.PosY - 12))
          DrawSharkText(s.PosX - 24, s.PosY - 12, std::to_string(Racers[i].Rank), 20, 640,
                        i == OwnRacer ? 0xF800 : 0xFE04, 0);
      }
      if (BackgroundIndex == 1)
        for (const auto& b : Branches) b->Draw();
      RaceText(208, 420, "目前名次：第" + SharkNumeral(Rank) + "名  距离终点：" + std::to_string(DistanceShown), 640,
               0xF800);
      if (Attack->Playing) {
        Attack->Draw();
        if (AttackOverlay)
          ScreenDrawRect(*AttackOverlay, 225, 70, TRect{0, 0, AttackOverlay->Width, AttackOverlay->Height});
      }
      break;
    }
    case 4:
      // Racers that gave up are left out of the finish. The result lines follow 30 pixels apart,
      // so the third one is at y 150.
      for (size_t i = 0; i < Sprites.size(); ++i)
        if (!Racers[i].GaveUp) Sprites[i]->Draw();
      for (const auto& b : Balls) b->Draw();
      for (size_t k = 0; k < ResultLines.size(); ++k)
        RaceText(164, 90 + 30 * static_cast<int32_t>(k), ResultLines[k], 512, 0x07FF);
      break;
    default: break;
  }
  // Drawn last so that the frame covers whatever reaches over the edge of the field.
  if (Frame) ScreenDrawRect(*Frame, kRaceFieldX, kRaceFieldY, TRect{0, 0, Frame->Width, Frame->Height});
}
