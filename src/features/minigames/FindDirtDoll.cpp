/*
 * Hides small dolls on a background picture and has the player click them all, level by level,
 * before the time runs out. StartLevel scatters the dolls and restarts the clock, Click marks
 * finds and NextLevel moves on when none is left. Paint does more than draw: from the time since
 * FLevelStart it ends the opening pause, switches clicks on and off, sets the result and ends the
 * game, so the game advances only while it is painted.
 */
#include "features/minigames/FindDirtDoll.h"

#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/SceneState.h"
#include "world/WishLights.h"

// Levels count from 1. The limit runs from the level's start and so includes the opening pause.
uint32_t Twix_FindDirtDollGame::TimeLimit(int Level) {
  static constexpr uint32_t kLimits[kLevels] = {40'000, 40'000, 40'000, 50'000, 60'000, 70'000};
  return kLimits[Level - 1];
}

Twix_FindDirtDollGame::Twix_FindDirtDollGame(const uint32_t* Seed) : FRandom(Seed ? *Seed : wb_NowTime) {
  // Chosen for all levels at once; two levels may get the same picture.
  for (uint8_t& b : FBackgrounds) b = static_cast<uint8_t>(FRandom() % 18);
  Twb_MrgFile archive("pic\\OzmGame4.mrg");
  for (size_t k = 0; k < FDollPics.size(); ++k) skillgame::LoadSprite(archive, "DDoll" + std::to_string(k + 1), FDollPics[k]);
  StartLevel(1);
}

void Twix_FindDirtDollGame::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void Twix_FindDirtDollGame::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button == 0) Click(X, Y);
}

void Twix_FindDirtDollGame::StartLevel(int Level) {
  // Clicks stay off until Paint has seen the pause pass.
  FClicksEnabled = false;
  skillgame::LoadJpeg("pic\\OzmGB3.mrg", "DDBG" + std::to_string(FBackgrounds[static_cast<size_t>(Level - 1)] + 1), 640, 480,
                      FBackground);
  FFoundInLevel = 0;
  FDolls.fill(Twix_MudDoll{});
  FLevel = Level;
  FPause = true;
  FLevelStart = wb_NowTime;
  for (int i = 0; i < DollCount(Level); ++i) {
    Twix_MudDoll& d = FDolls[static_cast<size_t>(i)];
    d.Kind = static_cast<uint8_t>(FRandom() % 3);
    d.X = 92 + static_cast<int32_t>(FRandom() % 580);
    d.Y = 25 + static_cast<int32_t>(FRandom() % 430);
    // Only 6 by 10 pixels from the doll's upper left corner react to a click.
    d.Hit = TRect{d.X, d.Y, d.X + 6, d.Y + 10};
  }
}

void Twix_FindDirtDollGame::Click(int32_t X, int32_t Y) {
  if (FWon || FEnded) return;
  if (FClicksEnabled)
    for (int i = 0; i < DollCount(FLevel); ++i) {
      Twix_MudDoll& d = FDolls[static_cast<size_t>(i)];
      if (!d.Hit.Contains(X, Y)) continue;
      // Emptied so that a second click on the same spot can't count this doll twice.
      d.Hit = TRect{};
      d.Found = true;
      ++FFoundInLevel;
      ++FFoundInGame;
      // One find per click; where dolls overlap, the next click gets the next one.
      break;
    }
  NextLevel(FLevel);
}

void Twix_FindDirtDollGame::NextLevel(int Level) {
  if (FFoundInLevel != DollCount(Level)) return;
  if (Level < kLevels) {
    StartLevel(Level + 1);
    return;
  }
  FWon = true;
  FWonTime = wb_NowTime;
}

void Twix_FindDirtDollGame::DrawLightSpot(int Shape, int32_t X, int32_t Y) {
  // The range test must come before Shape is used as an index into the masks.
  if (Shape < 1 || Shape > 4 || !wb_LightPic || !wb_SceneState) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || own->GetMapNo() != wb_SceneState->FMapNo) return;
  const Twb_PlainPic* mask = wb_LightMasks[Shape][0];
  if (!mask || !mask->Pixels) return;
  // The blend keeps to the light picture whatever the spot's centre.
  BlendGlow(*wb_LightPic, *mask, X, Y);
  // Right and bottom are left and top plus the full size, which keeps odd sizes whole: a mask 65
  // wide at X 100 covers 68 to 133.
  LightPicAreaChanged(X - mask->Width / 2, Y - mask->Height / 2, X - mask->Width / 2 + mask->Width,
                      Y - mask->Height / 2 + mask->Height);
}

void Twix_FindDirtDollGame::End() {
  // From here on Paint and Click return at once.
  FEnded = true;
  rulesgame::LeaveTable();
}

void Twix_FindDirtDollGame::Paint(Twb_PlainPic& T) {
  if (FEnded) return;
  if (FWon) {
    wb_SmallGameResult = 1;
    rulesgame::Text24(T, 250, 250, "终 于 过 关 了!");
    if (wb_NowTime - FWonTime > kEndShown) End();
    return;
  }
  const int count = DollCount(FLevel);
  T.Draw(80, 0, FBackground, 0);
  for (int i = 0; i < count; ++i) {
    const Twix_MudDoll& d = FDolls[static_cast<size_t>(i)];
    if (!d.Found) T.Draw(d.X, d.Y, FDollPics[d.Kind], 1);
  }
  const uint32_t elapsed = wb_NowTime - FLevelStart, seconds = elapsed / 1000;
  const uint32_t limit = TimeLimit(FLevel);
  if (FPause) {
    if (FLevel == 1) {
      rulesgame::Text24(T, 240, 180, "游 戏 即 将 开 始 了!");
    } else {
      rulesgame::Text24(T, 240, 150, "眼睛累了吗? 休息一下吧!");
      rulesgame::Text24(T, 240, 180, "下 一 关 即 将 开 始 了");
    }
    if (elapsed < kPause) rulesgame::Text24(T, 360, 250, std::to_string(9 - seconds));
  }
  if (elapsed > kPause && elapsed <= limit) {
    FPause = false;
    FClicksEnabled = true;
  }
  // Strictly below the limit, because the subtraction is unsigned: at 40,000 of 40,000 ms, 40 - 1
  // - 40 would wrap round to a huge number. At 12,000 ms it shows 27.
  if (elapsed > kPause && elapsed < limit) {
    rulesgame::Text24(T, 380, 2, std::to_string(limit / 1000 - 1 - seconds));
    rulesgame::Text16(T, 550, 2, "还剩" + std::to_string(count - FFoundInLevel) + "只小泥偶");
  }
  if (elapsed > limit) {
    FClicksEnabled = false;
    FPause = false;
    wb_SmallGameResult = 0;
    rulesgame::Text24(T, 250, 250, "找 泥 偶 失 败");
    for (int i = 0; i < count; ++i) {
      const Twix_MudDoll& d = FDolls[static_cast<size_t>(i)];
      if (d.Found) continue;
      DrawLightSpot(1, d.X, d.Y);
      // Missed dolls flash, drawn bright over their plain picture in every even second.
      if (seconds % 2 == 0) T.DrawBright(d.X, d.Y, FDollPics[d.Kind], 1, 1);
    }
    if (elapsed > limit + kEndShown) End();
  }
}
