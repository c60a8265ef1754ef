/*
 * Runs and paints a drinking duel against a self-playing opponent. Run moves the phases from
 * challenge to duel to decided, fills the bowls and starts the drinks, while the paint methods
 * also carry state: they advance the drinking frames, charge the finished bowl to the meter, empty
 * it and settle a spill. Both must therefore be called while the duel lasts, or a started drink
 * never ends. Levels and meters are picture rows, so more wine means a smaller number.
 */
#include "features/minigames/DrinkWine.h"

#include <algorithm>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/OzmGameKit.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"

namespace {

constexpr uint32_t kDrinkChallenge = 2'000, kDrinkFillStep = 150, kDrinkFrameStep = 100, kDrinkEmptySip = 500,
                   kDrinkDecided = 3'000;
constexpr uint16_t kDrinkYellow = 0xFFE0;
// The still figures and the player's empty bowl.
constexpr TRect kDrinkPlayerStill{772, 0, 944, 289}, kDrinkTableSide{290, 145, 557, 297},
    kDrinkOpponentStill{145, 145, 290, 290}, kDrinkPlayerBowl{944, 53, 1005, 106};
constexpr TRect kDrinkSpill[2] = {{944, 106, 1012, 174}, {944, 174, 1012, 242}};

void DrinkSound(const char* Name) { PlaySoundEffect(Name, true); }

void DrinkText(Twb_PlainPic& T, int32_t X, int32_t Y, const char* Text) {
  if (wb_Chinese) wb_Chinese->DrawLargeTextToPic(X, Y, 1, T, Text, 24, 640, 0, kDrinkYellow, 0);
}

}  // namespace

TFep_DrinkWine::TFep_DrinkWine(uint32_t Game, const uint32_t* Seed) : FGame(Game), FRandom(Seed ? *Seed : wb_NowTime) {
  skillgame::LoadJpeg("pic\\OzmGB.mrg", "DrinkBG", 640, 480, FBackground);
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "Drink01", FOpponentSheet);
  skillgame::LoadSprite(archive, "Drink02", FPlayerSheet);
  skillgame::LoadSprite(archive, "WineQty", FMeterPic);
  FPhaseTime = FSpillTime = wb_NowTime;
  for (TDrinker* d : {&FPlayer, &FOpponent}) d->FillTime = d->DrinkTime = wb_NowTime;
  FPlayer.Level = kPlayerEmpty;
  FOpponent.Level = kOpponentEmpty;
  FOpponentTarget = NewTarget();
}

// Gives 241 to 263, so the opponent drinks once more than 27 to 49 rows of its bowl (empty at 290)
// are full.
int32_t TFep_DrinkWine::NewTarget() { return 241 + static_cast<int32_t>(FRandom() % 23); }

void TFep_DrinkWine::Tick(int32_t, int32_t) { Run(); }

void TFep_DrinkWine::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void TFep_DrinkWine::MouseDown(int32_t, int32_t, int32_t, int32_t) {
  FHeld = true;
  // A new press withdraws a release not yet acted on; otherwise the old release would start a
  // drink in the next Run.
  FReleased = false;
}

void TFep_DrinkWine::MouseUp(int32_t, int32_t, int32_t, int32_t) {
  FHeld = false;
  FReleased = true;
}

void TFep_DrinkWine::Fill(TDrinker& D) {
  if (!TimePassed(D.FillTime, kDrinkFillStep)) return;
  D.FillTime = wb_NowTime;
  // Pouring speeds up: the step grows by 4 at every third fill. From 53 the player's level stays
  // for two fills, then goes 49, 45, 41, 33, 25, 17, 5 and at the tenth fill -7, which is over the
  // rim.
  if (++D.FillCount % 3 == 0) D.FillStep += 4;
  D.Level -= D.FillStep;
}

void TFep_DrinkWine::StartDrinking(TDrinker& D) {
  D.Drinking = true;
  D.DrinkFrame = 1;
  D.DrinkTime = wb_NowTime;
  // Only the pouring speed starts over here. The level stays, because the paint method needs it to
  // charge the meter when the drink ends.
  D.FillCount = D.FillStep = 0;
}

void TFep_DrinkWine::Run() {
  if (FPhase == 0 && TimePassed(FPhaseTime, kDrinkChallenge)) {
    FPhase = 1;
    // A click during the challenge does not count as a drink.
    FReleased = false;
    DrinkSound("sg04");
  }
  if (FPhase == 1) {
    // Below 0 the bowl is overfull and filling stops; PaintBowl then plays the spill and sets the
    // level back.
    if (FHeld && !FPlayer.Drinking && FPlayer.Level >= 0) Fill(FPlayer);
    if (FReleased && !FPlayer.Drinking) StartDrinking(FPlayer);
    // The pouring sound of a new bowl waits for visible wine: from 53 the levels 49 and then 45
    // follow, so it plays at 45.
    if (FPlayer.PourDue && FPlayer.Level < 48) {
      DrinkSound("sg04");
      FPlayer.PourDue = false;
    }
    if (FOpponent.Level >= FOpponentTarget) Fill(FOpponent);
    else if (!FOpponent.Drinking) StartDrinking(FOpponent);
    if (FOpponent.PourDue && FOpponent.Level < 285) {
      DrinkSound("sg04");
      FOpponent.PourDue = false;
    }
    // A big bowl can carry the meter past the top, such as 10 - 12 = -2. The equality tests below
    // and in Paint rely on this clamp to 7.
    FPlayer.Meter = std::max(FPlayer.Meter, kMeterFull);
    FOpponent.Meter = std::max(FOpponent.Meter, kMeterFull);
    if (FPlayer.Meter == kMeterFull || FOpponent.Meter == kMeterFull) {
      FPhaseTime = wb_NowTime;
      FPhase = 2;
      // The opponent's meter is tested first, so both filling in the same frame counts as a loss
      // for the player.
      DrinkSound(FOpponent.Meter == kMeterFull ? "sg01" : "sg17");
    }
  }
  if (FPhase != 2) return;
  const bool won = FOpponent.Meter != kMeterFull;
  // The result stands from the moment of the decision, three seconds before the game ends; FEnded
  // keeps the ending to a single time.
  wb_SmallGameResult = won ? 1 : 0;
  if (FEnded || !TimePassed(FPhaseTime, kDrinkDecided)) return;
  FEnded = true;
  if (FGame == 62) ozmgame::SendContestResult(won);
  if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}

void TFep_DrinkWine::PaintStill(Twb_PlainPic& T) {
  T.DrawRect(446, 184, FPlayerSheet, kDrinkPlayerStill, 1);
  T.DrawRect(242, 321, FOpponentSheet, kDrinkTableSide, 1);
  T.DrawRect(175, 206, FOpponentSheet, kDrinkOpponentStill, 1);
  T.DrawRect(421, 289, FPlayerSheet, kDrinkPlayerBowl, 1);
}

void TFep_DrinkWine::PaintPlayer(Twb_PlainPic& T) {
  TDrinker& p = FPlayer;
  if (!p.Drinking) {
    T.DrawRect(446, 184, FPlayerSheet, kDrinkPlayerStill, 1);
    return;
  }
  if (p.Level < 48) {
    if (TimePassed(p.DrinkTime, kDrinkFrameStep)) {
      ++p.DrinkFrame;
      p.DrinkTime = wb_NowTime;
    }
    // Frames 3 to 5 share the last picture. The drink ends at 5, which is four steps of 100 ms
    // after the start at 1.
    const int32_t f = std::min(p.DrinkFrame, 3);
    T.DrawRect(446, 184, FPlayerSheet, TRect{193 * (f - 1), 0, 193 * f, 289}, 1);
    if (f == 3) DrinkSound("sg13");
  } else {
    // An almost empty bowl: a short sip.
    if (TimePassed(p.DrinkTime, kDrinkEmptySip)) p.DrinkFrame = 5;
    T.DrawRect(446, 184, FPlayerSheet, TRect{579, 0, 772, 289}, 1);
  }
  if (p.DrinkFrame <= 4) return;
  // A bowl at level 17 gives (53 - 17) / 4 = 9 rows of meter; the division drops the remainder.
  p.Meter -= (kPlayerEmpty - p.Level) / 4;
  p.Drinking = false;
  p.Level = kPlayerEmpty;
  // Clears the release that began this drink, which would otherwise start the next one at once
  // with an empty bowl.
  FReleased = false;
  p.FillTime = wb_NowTime;
  p.PourDue = true;
}

void TFep_DrinkWine::PaintOpponent(Twb_PlainPic& T) {
  TDrinker& o = FOpponent;
  T.DrawRect(242, 321, FOpponentSheet, kDrinkTableSide, 1);
  if (!o.Drinking) {
    T.DrawRect(175, 206, FOpponentSheet, kDrinkOpponentStill, 1);
    // Source top and target top move together, so the wine's lower edge stays at 290 + 61 = 351
    // while its surface rises.
    T.DrawRect(286, o.Level + 61, FOpponentSheet, TRect{111, o.Level, 144, kOpponentEmpty}, 1);
    return;
  }
  if (TimePassed(o.DrinkTime, kDrinkFrameStep)) {
    ++o.DrinkFrame;
    o.DrinkTime = wb_NowTime;
  }
  const int32_t f = std::min(o.DrinkFrame, 3);
  T.DrawRect(175, 206, FOpponentSheet, TRect{119 * (f - 1), 0, 119 * f, 145}, 1);
  if (f == 3) DrinkSound("sg13");
  if (o.DrinkFrame <= 4) return;
  o.Meter -= (kOpponentEmpty - o.Level) / 4;
  // The level must return to 290, below any new target's row, or Run would start another drink
  // instead of filling.
  o.Level = kOpponentEmpty;
  o.FillTime = wb_NowTime;
  FOpponentTarget = NewTarget();
  o.Drinking = false;
  o.PourDue = true;
}

void TFep_DrinkWine::PaintBowl(Twb_PlainPic& T) {
  T.DrawRect(421, 289, FPlayerSheet, kDrinkPlayerBowl, 1);
  if (!FHeld) return;
  if (FPlayer.Level >= 0) {
    T.DrawRect(421, FPlayer.Level + 289, FPlayerSheet, TRect{944, FPlayer.Level, 1005, kPlayerEmpty}, 1);
    return;
  }
  // Overfilled: the wine runs over the rim and part of it is lost.
  if (TimePassed(FSpillTime, kDrinkFrameStep)) {
    ++FSpillFrame;
    FSpillTime = wb_NowTime;
  }
  if (FSpillFrame >= 1 && FSpillFrame <= 2) T.DrawRect(403, 275, FPlayerSheet, kDrinkSpill[FSpillFrame - 1], 1);
  if (FSpillFrame >= 3) {
    // After two spill pictures 53 - 29 = 24 rows of wine are left, worth 6 on the meter, and
    // pouring starts slowly again.
    FPlayer.Level = kSpilledLevel;
    FSpillFrame = FPlayer.FillStep = FPlayer.FillCount = 0;
  }
}

void TFep_DrinkWine::Paint(Twb_PlainPic& T) {
  T.Draw(74, 4, FBackground, 0);
  T.DrawRect(104, 124, FMeterPic, TRect{0, 0, 40, 236}, 1);
  T.DrawRect(644, 124, FMeterPic, TRect{0, 0, 40, 236}, 1);
  // The column's foot stays at 228 - 7 + 131 = 352; a full meter has its top at 131.
  T.DrawRect(110, FOpponent.Meter - 7 + 131, FMeterPic, TRect{42, FOpponent.Meter, 69, kMeterEmpty}, 1);
  T.DrawRect(650, FPlayer.Meter - 7 + 131, FMeterPic, TRect{42, FPlayer.Meter, 69, kMeterEmpty}, 1);
  if (FPhase == 0) {
    DrinkText(T, 204, 44, "朋友！敢不敢跟我比试一下酒量呀？");
    PaintStill(T);
    return;
  }
  if (FPhase == 2) DrinkText(T, 104, 44, FOpponent.Meter == kMeterFull ? "不自量力" : "我输了???");
  // Once a meter is full the drinking painters no longer run, so no further bowl is charged after
  // the decision.
  if (FPlayer.Meter == kMeterFull || FOpponent.Meter == kMeterFull) {
    PaintStill(T);
    return;
  }
  PaintPlayer(T);
  PaintOpponent(T);
  // Tested after PaintPlayer, so the bowl is back on the table in the very frame the drink ends.
  if (!FPlayer.Drinking) PaintBowl(T);
}
