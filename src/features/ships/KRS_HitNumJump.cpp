/*
 * Splits a number into decimal digits at a map point and plays each digit through a fixed table of
 * lifts, one step per drawing. Show lays the digits out and clears the start time; the first Draw
 * after it stamps the clock, and later ones hide the number once its life has passed. Movement
 * therefore follows the count of drawings, while the lifetime follows the clock.
 */
#include "features/ships/KRS_HitNumJump.h"

#include <algorithm>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "text/Chinese.h"
#include "world/RoleSettings.h"

namespace {
// The per-character option "损益效果 图/字": on, numbers are drawn with picture digits.
constexpr int kHitNumPictureDigitsOption = 90;
}  // namespace

void TKRS_HitNumJump::Show(uint32_t Value, int32_t X, int32_t Y) {
  // Six places hold six digits: a value past them would need a seventh digit object.
  FValue = std::min(Value, kLargest);
  FHidden = false;
  FStartTime = 0;
  FDigitCount = static_cast<uint8_t>(std::to_string(FValue).size());
  uint32_t rest = FValue;
  for (int32_t i = 0; i < kPlaces; ++i) {
    TDigit& d = FDigits[static_cast<size_t>(i)];
    d.Digit = static_cast<uint8_t>(rest % 10);
    rest /= 10;
    // Places run from the units leftwards: 305 puts 5 at X + 60, 0 at X + 45 and 3 at X + 30, with
    // steps 0, 1 and 2.
    d.X = X + kUnitsOffset - kPlaceWidth * i;
    d.Y = Y;
    d.Step = i;
  }
}

TKRS_HitNumJump::TKRS_HitNumJump() = default;
TKRS_HitNumJump::~TKRS_HitNumJump() = default;

void TKRS_HitNumJump::Draw(int32_t ViewX, int32_t ViewY) {
  if (FStartTime == 0) {
    FStartTime = wb_NowTime;
  } else if (FHidden) {
    return;
  } else if (wb_NowTime - FStartTime > kLifeMs) {
    FHidden = true;
    return;
  }
  Twb_PlainPic* map = wb_ScreenPic;
  const bool pictures = RoleOption(kHitNumPictureDigitsOption) != 0;
  if (pictures && !FSheetTried) {
    // Set before the load, so a failed load is not repeated every frame.
    FSheetTried = true;
    Twb_MrgFile archive("pic\\FlashPic02.mrg");
    auto sheet = std::make_unique<Twb_Mem8bit>();
    if (const int at = archive.IndexOf("613"); at >= 0 && sheet->LoadFromMrg(archive, at)) {
      sheet->SetKeyFlags(1);
      sheet->SetKeyColor(0);
      FSheet = std::move(sheet);
    }
  }
  for (int32_t i = FDigitCount - 1; i >= 0; --i) {
    TDigit& d = FDigits[static_cast<size_t>(i)];
    const int32_t x = d.X - ViewX, y = DigitTop(d, ViewY);
    if (map && pictures && FSheet) {
      const int32_t top = 15 * d.Digit + 30;
      map->DrawRect(x, y, *FSheet, TRect{0, top, 15, top + 15}, 1);
    } else if (map && !pictures && wb_Chinese) {
      wb_Chinese->DrawTextToPic(x, y, 1, *map, std::to_string(d.Digit), 15, 468, 0, kTextColour, 0);
    }
    // Step stops at 21, the last index of kJump, where the lift is 0 again.
    if (d.Step < 21) ++d.Step;
  }
}
