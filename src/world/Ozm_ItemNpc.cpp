/*
 * Holds the rules of placed objects that need no drawing: animation steps, footprints, castle
 * stages and the text of value changes. The constructor sets frame counts and intervals by kind,
 * and Update relies on them at each call to move frames, counters and advertisement lines on. Time
 * stamps move only when a step is taken, so calls may come at any rate.
 */
#include "world/Ozm_ItemNpc.h"

#include <algorithm>

#include "engine/util/FrameClock.h"

const std::array<std::array<int16_t, 4>, 6> kSpotOffsets = {{
    {-40, -25, 50, -30},
    {-40, -25, 40, 30},
    {-40, 25, 40, 30},
    {-40, 25, 50, -30},
    {-50, 0, 50, 0},
    {0, -40, 0, 40},
}};

// Upper bounds are inclusive, and the fifth band ends at 99: 99 gives stage 5 and 100 gives stage
// 6.
uint8_t CastleStageOf(uint8_t Value) {
  if (Value <= 20) return 1;
  if (Value <= 40) return 2;
  if (Value <= 60) return 3;
  if (Value <= 80) return 4;
  if (Value <= 99) return 5;
  if (Value <= 120) return 6;
  return 0;
}

TCastleValueText CastleValueText(int16_t Change) {
  if (Change >= 20) return {"+" + std::to_string(Change), true, 0x07FF};
  if (Change > 0) return {"+" + std::to_string(Change), false, 0x07E0};
  // Zero lands here too and is written as a red "0"; losses bring their own minus sign.
  return {std::to_string(Change), false, 0xF800};
}

TOzm_ItemNpc::TOzm_ItemNpc(uint8_t Kind) : FKind(Kind) {
  switch (Kind) {
    // Both counts must stay above zero because Update divides by them.
    case kCampfire: FStepInterval = 120; FFrameCount = 4; FSecondCount = 6; FStage = 2; break;
    case kWishTree: FStepInterval = 150; FFrameCount = 2; break;
    case kSandCastle: FStepInterval = 80; FFrameCount = 13; FSecondCount = 13; break;
    case kResourceArea: FStepInterval = 160; FFrameCount = 5; break;
    case kStall: FLineColour = 0xF800; break;
    default: break;
  }
}

void TOzm_ItemNpc::NextAdLine() {
  // The next non-empty line up to line 4, else the first non-empty one from line 0.
  for (int32_t i = FCurrentLine + 1; i < kAdLines; ++i)
    if (!FAdLines[static_cast<size_t>(i)].empty()) {
      FCurrentLine = static_cast<uint8_t>(i);
      return;
    }
  // This pass includes the current line, so a single filled line simply stays.
  for (int32_t i = 0; i < kAdLines; ++i)
    if (!FAdLines[static_cast<size_t>(i)].empty()) {
      FCurrentLine = static_cast<uint8_t>(i);
      return;
    }
}

bool TOzm_ItemNpc::CoversPoint(int32_t X, int32_t Y) const {
  const auto inCentred = [&](int32_t cx, int32_t cy, int32_t w, int32_t h) {
    // The left and top edges count, the right and bottom do not: a castle with FLeft 100 has its
    // centre at 165 and covers x from 65 to 264.
    return cx - w / 2 <= X && X < cx + w / 2 && cy - h / 2 <= Y && Y < cy + h / 2;
  };
  switch (FKind) {
    case kSandCastle: return inCentred(FLeft + 65, FTop + 65, 200, 200);
    case kResourceArea: return FValue == kOre && inCentred(FLeft + 30, FTop + 40, 180, 80);
    case kStall: {
      // The stall's ground overlaps the 250 by 150 place a new object would take.
      const int32_t l = std::max(FLeft + 15, X - 125), r = std::min(FLeft + 265, X + 125);
      const int32_t t = std::max(FTop + 10, Y), b = std::min(FTop + 140, Y + 150);
      return l < r && t < b;
    }
    default: return false;
  }
}

void TOzm_ItemNpc::Update(uint32_t Now) {
  const bool due = Now - FLastStep > FStepInterval;
  switch (FKind) {
    case kCampfire:
      if (due) {
        FFrame = static_cast<uint16_t>((FFrame + 1) % FFrameCount);
        FSecondFrame = static_cast<int16_t>((FSecondFrame + 1) % FSecondCount);
        FLastStep = Now;
      }
      // Values above 2 leave the frame rectangle as it was.
      if (FValue <= 2) {
        const int32_t h = FValue == 0 ? 96 : 48;
        FFrameRect = {FFrame * 96, 0, FFrame * 96 + 96, h};
      }
      FSecondRect = {FSecondFrame * 144, 0, FSecondFrame * 144 + 144, 144};
      return;
    case kWishTree:
      // At 300 both the frames and the seconds count stop.
      if (FShownNumber >= 300) return;
      if (due) {
        if (++FFrame >= FFrameCount) FFrame = 0;
        FLastStep = Now;
      }
      if (Now - FSecondTimer > 1000) {
        ++FShownNumber;
        FSecondTimer = Now;
      }
      return;
    case kSandCastle:
      if (Now - FLastStep <= 80) return;
      if (FFinished) {
        if (++FFrame >= FFrameCount) FFrame = 0;
        ++FSecondCount;
      }
      // The fireworks' frame (the table ends the show once it has run its steps).
      FFrameRect = {0, FFrame * 150, 150, FFrame * 150 + 150};
      // The floating number rises one per step and vanishes after 40; a rise of 255 holds it
      // still.
      if (FShownNumber != 0 && FRise < 255) {
        if (++FRise > 40) FRise = 0, FShownNumber = 0;
      }
      FLastStep = Now;
      return;
    case kResourceArea:
      if (due) {
        FFrame = static_cast<uint16_t>((FFrame + 1) % 5);
        FLastStep = Now;
      }
      return;
    case kStall:
      if (FLineCount > 0 && Now - FLineSwitchTime > 3000) {
        FLineSwitchTime = Now;
        NextAdLine();
      }
      return;
    default: return;
  }
}
