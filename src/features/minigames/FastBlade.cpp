/*
 * Runs a duel of typed arrow rows on flags and frame-clock timers that Update, KeyDown and Paint
 * share. Update spins the row, opens the time for typing, steps the running attack and, once an
 * exchange is over, starts the next one or settles the duel. Painting is part of the game logic
 * here: Paint is what lets KeyDown take a key, lowers the shown countdown and starts the blood
 * timer whose end closes an exchange. Without a Paint between Updates no further key is accepted.
 */
#include "features/minigames/FastBlade.h"

#include <cstdio>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/OzmGameKit.h"
#include "features/minigames/SkillGameKit.h"
#include "platform/Types.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"

namespace {

constexpr uint32_t kBladeSpinStep = 60, kBladeSpin = 4'000, kBladeInput = 3'000, kBladePhase = 250, kBladeBlood = 1'000,
                   kBladeEnd = 3'000, kBladeTick = 80;
// A strike takes 54 pixels off a life bar, about a fifth of its 269.
constexpr int32_t kBladeSegment = 54, kBladeBarWidth = 269, kBladeBarHeight = 18;
constexpr int32_t kBladeSlotX = 128, kBladeSlotStep = 71, kBladeInputY = 141, kBladeArrowY = 73;

}  // namespace

TIbb_FastBlade::TIbb_FastBlade(const uint32_t* Seed) : FRandom(Seed ? *Seed : wb_NowTime) {
  skillgame::LoadJpeg("pic\\OzmGB3.mrg", "QKBG", 640, 480, FBackground);
  {
    Twb_MrgFile archive("pic\\OzmGame4.mrg");
    const std::pair<const char*, Twb_Mem8bit*> pictures[] = {
        {"QKLeft", &FOppBar},     {"QKRight", &FOwnBar},    {"QKPStop", &FOppStop},   {"QKPAtck1", &FOppAtck1},
        {"QKPAtck2", &FOppAtck2}, {"QKPDefe", &FOppDefe},   {"QKNStop", &FOwnStop},   {"QKNAtck1", &FOwnAtck1},
        {"QKNAtck2", &FOwnAtck2}, {"QKNDefe", &FOwnDefe},   {"QKBarr", &FArrowPic},   {"QKOarr", &FTypedPic},
        {"QKInBG", &FInputBar},   {"QKIN", &FSlotMarks},    {"QKBlood", &FBlood}};
    for (const auto& [key, picture] : pictures) skillgame::LoadSprite(archive, key, *picture);
  }
  // Started at construction, so that the first spin lasts its full four seconds.
  FSpinTime = FShuffleStart = FOppPhaseTime = wb_NowTime;
  NewArrows();
}

void TIbb_FastBlade::NewArrows() {
  // Once the duel is decided the row stays still and no new spin begins.
  if (FHits == 5 || FLives == 0) {
    FShuffling = false;
    return;
  }
  for (uint8_t& a : FArrows) a = static_cast<uint8_t>(FRandom() % 4);
  FShuffling = true;
}

int TIbb_FastBlade::ArrowOf(uint16_t Key) {
  switch (Key) {
    case VK_UP: return 0;
    case VK_DOWN: return 1;
    case VK_LEFT: return 2;
    case VK_RIGHT: return 3;
    default: return -1;
  }
}

std::string TIbb_FastBlade::CountdownText(float Value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", static_cast<double>(Value));
  return text;
}

void TIbb_FastBlade::Tick(int32_t, int32_t) { Update(); }

void TIbb_FastBlade::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

// One attack is three strikes, each after a wind-up, and FPhaseCount counts the changes between
// the two. From 0, a strike starts at 1, ends at 2, starts at 3, ends at 4, starts at 5 and ends
// at 6. The end of a strike clears Attacking, but at 2 and 4 the last test sets it again for the
// next wind-up; at 6 it stays clear and the attack is over. Both fighters share the counter, so
// only one may attack at a time.
void TIbb_FastBlade::StepAttack(bool& Attacking, bool& Striking, uint32_t& PhaseTime) {
  if (Striking && TimePassed(PhaseTime, kBladePhase)) {
    Attacking = false;
    Striking = false;
    ++FPhaseCount;
    PhaseTime = wb_NowTime;
  }
  if (!Striking && TimePassed(PhaseTime, kBladePhase)) {
    Striking = true;
    PhaseTime = wb_NowTime;
    ++FPhaseCount;
  }
  if (FPhaseCount == 2 || FPhaseCount == 4) {
    Striking = false;
    Attacking = true;
  }
}

void TIbb_FastBlade::Finish() {
  FOwnAttacking = false;
  FShuffling = false;
  // Update comes here every frame once the duel is decided, because FExchangeOver stays set. The
  // flag lets only the first call set FEndTime; otherwise the closing three seconds would never
  // run out.
  if (FEndTimeSet) {
    FEndTime = wb_NowTime;
    FEndTimeSet = false;
  }
}

void TIbb_FastBlade::Update() {
  if (FShuffling) {
    if (TimePassed(FSpinTime, kBladeSpinStep)) {
      // All eight arrows step together, so the row that stops is the drawn one shifted by a common
      // amount: 0, 3, 1 becomes 1, 0, 2.
      for (uint8_t& a : FArrows) a = static_cast<uint8_t>((a + 1) % 4);
      FSpinTime = wb_NowTime;
    }
    // Renewed in every spinning frame, so the three seconds for typing count from the end of the
    // spin.
    FInputStart = wb_NowTime;
    FWaiting = true;
    FCountdownTick = wb_NowTime;
  }
  if (TimePassed(FShuffleStart, kBladeSpin)) {
    FShuffling = false;
    FShuffleStart = wb_NowTime;
  }
  if (FOppAttacking) StepAttack(FOppAttacking, FOppStriking, FOppPhaseTime);
  if (FOwnAttacking) StepAttack(FOwnAttacking, FOwnStriking, FOwnPhaseTime);
  if (FWaiting) {
    if (TimePassed(FInputStart, kBladeInput)) {
      FInputAllowed = false;
      FTimeOut = true;
      FWaiting = false;
    }
    if (!FShuffling) FInputPhase = true;
  }
  // Must follow the test above, which may set FInputPhase in this same frame; here it is cleared
  // again before Paint can reopen the input.
  if (FTimeOut) {
    FOppAttacking = true;
    FInputPhase = FInputAllowed = FTypedShown = false;
    --FLives;
    FOppPhaseTime = wb_NowTime;
    FTimeOut = false;
  }
  if (FBloodShown && TimePassed(FBloodTime, kBladeBlood)) {
    FExchangeOver = true;
    FBloodShown = false;
  }
  if (FExchangeOver) {
    if (FHits == 5) {
      FVerdict = 1;
      FDuelOver = true;
      wb_SmallGameResult = 1;
      FOppAttacking = FOwnStriking = false;
      Finish();
    } else if (FLives == 0) {
      FVerdict = 2;
      FDuelOver = true;
      wb_SmallGameResult = 0;
      FOppAttacking = false;
      Finish();
    } else {
      NewArrows();
      FShuffling = true;
      FInputPhase = FInputAllowed = FOppAttacking = FOwnAttacking = FOwnStriking = FWaiting = FExchangeOver = false;
      FShuffleStart = FOppPhaseTime = wb_NowTime;
      FTypedCount = 0;
      // Left at 6, the next attack would end after a single strike, since only 2 and 4 prolong it.
      FPhaseCount = 0;
      FCountdown = 3.0f;
    }
  }
  if (FDuelOver && TimePassed(FEndTime, kBladeEnd) && wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
}

void TIbb_FastBlade::KeyDown(uint16_t& Key, int32_t /*Shift*/) {
  // A count of 8 means a full row; the test keeps the index below within the eight arrows.
  if (!FInputAllowed || FTypedCount > 7) return;
  const int code = ArrowOf(Key);
  if (code < 0) return;
  if (code == FArrows[FTypedCount]) {
    FTyped[FTypedCount++] = static_cast<uint8_t>(code);
    FTypedShown = true;
    FInputAllowed = false;  // one key a frame
    if (FTypedCount == 8) {
      FWaiting = FInputAllowed = FInputPhase = FTypedShown = false;
      FOwnAttacking = true;
      FOppAttacking = false;
      ++FHits;
    }
    return;
  }
  // One wrong key ends the exchange: the life is lost at once, and FOppPhaseTime gives the
  // opponent a full wind-up before the first strike.
  FWaiting = FOppStriking = FInputAllowed = FInputPhase = FTypedShown = false;
  FOppAttacking = true;
  --FLives;
  FOppPhaseTime = wb_NowTime;
}

void TIbb_FastBlade::Paint(Twb_PlainPic& T) {
  T.Draw(74, 4, FBackground, 0);
  const auto oppBar = [&] {
    // The bar empties from the left, so target and source move together: after 2 hits both skip
    // 108 pixels and the part from 108 to 269 stays where it was.
    T.DrawRect(85 + kBladeSegment * FHits, 29, FOppBar, TRect{kBladeSegment * FHits, 0, kBladeBarWidth, kBladeBarHeight}, 1);
  };
  const auto ownBar = [&] { T.DrawRect(430, 29, FOwnBar, TRect{0, 0, kBladeSegment * FLives, kBladeBarHeight}, 1); };
  const auto blood = [&](int32_t x, int32_t y) {
    for (int f = 0; f < 3; ++f) T.DrawRect(x, y, FBlood, TRect{188 * f, 0, 188 * (f + 1), 204}, 1);
    // Set again in each painted strike frame, so the second of blood counts from the last one. The
    // 250 ms between strikes is too short for it to run out.
    FBloodShown = true;
    FBloodTime = wb_NowTime;
  };
  const auto frame = [](int k) { return TRect{50 * k, 0, 50 * k + 50, 50}; };
  const auto text = [&](const std::string& s, uint16_t colour) {
    if (wb_Chinese) wb_Chinese->DrawLargeTextToPic(364, 204, 0, T, s, 20, 300, 0xF800, colour, 0);
  };
  oppBar();
  ownBar();
  if (FInputPhase) {
    T.DrawRect(kBladeSlotX, kBladeInputY, FInputBar, TRect{0, 0, 545, 50}, 1);
    T.DrawRect(kBladeSlotX, kBladeInputY, FSlotMarks, TRect{50, 0, 100, 50}, 1);
    FInputAllowed = true;
    if (TimePassed(FCountdownTick, kBladeTick)) {
      // Only the shown number; the real deadline is FInputStart in Update.
      FCountdown -= 0.0938f;
      FCountdownTick = wb_NowTime;
    }
    text(CountdownText(FCountdown), 0xFFE0);
  }
  if (FTypedShown) {
    for (uint32_t i = 0; i < FTypedCount; ++i) {
      const int32_t x = kBladeSlotX + kBladeSlotStep * static_cast<int32_t>(i);
      T.DrawRect(x, kBladeInputY, FTypedPic, frame(FTyped[i]), 1);
      T.DrawRect(x, kBladeInputY, FSlotMarks, TRect{0, 0, 50, 50}, 1);
    }
    if (FTypedCount < 8)
      T.DrawRect(kBladeSlotX + kBladeSlotStep * static_cast<int32_t>(FTypedCount), kBladeInputY, FSlotMarks,
                 TRect{50, 0, 100, 50}, 1);
  }
  for (int i = 0; i < 8; ++i)
    T.DrawRect(kBladeSlotX + kBladeSlotStep * i, kBladeArrowY, FArrowPic, frame(FArrows[static_cast<size_t>(i)]), 1);
  if (FOppAttacking) {
    if (FOppStriking) {
      T.Draw(114, 149, FOppAtck2, 1);
      T.Draw(264, 189, FOwnDefe, 1);
      ownBar();
      blood(404, 194);
    } else {
      T.Draw(124, 149, FOppAtck1, 1);
    }
  }
  if (FOwnAttacking) {
    if (FOwnStriking) {
      T.Draw(264, 189, FOwnAtck2, 1);
      T.Draw(124, 149, FOppDefe, 1);
      oppBar();
      blood(194, 204);
    } else {
      T.Draw(264, 189, FOwnAtck1, 1);
    }
  }
  // A fighter stands idle only when not attacking and not being struck, as a struck one was
  // already drawn in its defending picture.
  if (!FOppAttacking && !FOwnStriking) T.Draw(124, 149, FOppStop, 1);
  if (!FOwnAttacking && !FOppStriking) T.Draw(264, 189, FOwnStop, 1);
  if (FVerdict == 1) text("Winer!", 31);
  if (FVerdict == 2) text("Loser!", 31);
}
