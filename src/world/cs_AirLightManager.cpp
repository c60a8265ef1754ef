/*
 * Runs lanterns that rise, hover, rise again and expire, each in a slot of the manager. AddLantern
 * fills a slot and Release sets the starting state; TickAll then moves each lantern, draws its
 * body and glow, and frees it once its time is over. DrawBases and DrawTexts are separate passes
 * that use the positions the last Tick stored, so a lantern needs a Tick before them. Lanterns on
 * other maps keep moving and ageing, but draw nothing.
 */
#include "world/cs_AirLightManager.h"

#include <algorithm>

#include "engine/pictures/LightMasks.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "text/Chinese.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/RoleSettings.h"
#include "world/SceneState.h"

namespace {

constexpr int32_t kScreenW = 800, kScreenH = 600;

// Element scenes and the two layouts show lanterns at full size and higher labels.
bool FullSizeScene(uint8_t Kind) { return Kind == 1 || Kind == 6 || Kind == 8; }

// An item without a sprite gives 0: DrawLantern then skips the body, while glow, base and texts
// still appear.
int32_t LanternSprite(uint16_t Item) {
  switch (Item) {
    case 40497: return 42006;
    case 40498: return 42005;
    case 40499: return 42004;
    default: return 0;
  }
}

// The text centred on a field of Field pixels at Left, 6 pixels a byte, counting at
// most MaxBytes.
int32_t CentredX(int32_t Left, int32_t Field, const std::string& Text, size_t MaxBytes) {
  // Longer text counts as MaxBytes, so it starts at Left instead of sliding further left. A label
  // of 4 bytes in a field of 48 starts 12 pixels in.
  const auto bytes = static_cast<int32_t>(std::min(Text.size(), MaxBytes));
  return Left + (Field - 6 * bytes) / 2;
}

}  // namespace

void Tcs_AirLight::Release(const std::string& Sender, uint16_t Item, const std::string& Label, int32_t X, int32_t Y,
                           uint32_t StartTime, uint16_t Map) {
  const uint8_t kind = CurrentSceneKind();
  FSender = Sender;
  FLabel = Label;
  FX = X;
  FY = Y;
  FMap = Map;
  FAlive = 1;
  FPhase = 1;
  FRise = 0;
  FAction = 1;
  FFrame = 0;
  FFacing = 0;
  // The life span counts from the caller's start time, so an earlier start leaves less time; the
  // frame clock starts now.
  FStartTime = StartTime;
  FFrameTime = wb_NowTime;
  FHoverTime = kHoverTime;
  FLifeTime = kind == 0 ? 50'000 : 60'000;
  FFrameInterval = kind == 0 || kind == 1 || kind == 6 || kind == 8 ? 160 : 80;
  FSprite = LanternSprite(Item);
  FGlowKind = 1;
  FBaseOffsetY = kBaseOffset;
  FRiseLimit = kRiseLimit;
}

bool Tcs_AirLight::OnOwnMap() const {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const uint16_t map = own ? own->GetMapNo() : wb_SceneState ? wb_SceneState->FMapNo : 0;
  return map == FMap;
}

void Tcs_AirLight::Tick(int32_t ViewX, int32_t ViewY) {
  if (!FAlive) return;
  const uint32_t now = wb_NowTime;
  // A pause stops the rise and the change of phase, but not the ageing or the frames. The rise is
  // one pixel per tick, whereas hover and life run on the clock; the unsigned differences stay
  // right when the clock wraps.
  if (!FPaused) {
    if (FPhase == 1) {
      ++FRise;
      if (FRise > FRiseLimit) {
        FPhase = 2;
        FHoverStart = now;
      }
    } else if (FPhase == 2) {
      if (now - FHoverStart > FHoverTime) FPhase = 3;
    } else if (FPhase == 3) {
      ++FRise;
    }
  }
  if (FRise < 150) {
    FBaseSprite = 66002, FBaseAction = 2;
  } else if (FRise <= 251) {
    FBaseSprite = 66003, FBaseAction = 3;
  } else {
    FBaseSprite = 66004, FBaseAction = 4;
  }
  FLanternX = FX - ViewX;
  FLanternY = FY - ViewY - FRise;
  FGlowX = FLanternX;
  FGlowY = FLanternY - (FSprite == 42005 ? 86 : 70);
  FBaseX = FX - ViewX;
  FBaseY = FY - ViewY + FBaseOffsetY;
  // The option hides only body and glow; the base and the texts do not depend on it.
  if (RoleOption(kOptionShowLights) != 0) {
    DrawLantern();
    DrawGlow();
  }
  // Checked after drawing, so the lantern is still drawn in the tick that ends it.
  if (now - FStartTime > FLifeTime) {
    FAlive = 0;
  } else if (now - FFrameTime > FFrameInterval) {
    FFrame = static_cast<uint8_t>(FFrame >= 6 ? 0 : FFrame + 1);
    FFrameTime = now;
  }
}

void Tcs_AirLight::DrawLantern() const {
  if (!OnOwnMap() || !wb_MainRole || !wb_ScreenPic || FSprite == 0) return;
  if (FullSizeScene(CurrentSceneKind()))
    wb_MainRole->DrawSpriteFrame(FLanternX, FLanternY, nullptr, static_cast<uint32_t>(FSprite), FAction, FFacing, FFrame,
                                 *wb_ScreenPic, 0, 0);
  else
    wb_MainRole->DrawSpriteFrameReduced(FLanternX, FLanternY, nullptr, static_cast<uint32_t>(FSprite), FAction, FFacing,
                                        FFrame, *wb_ScreenPic, 0, 0);
}

void Tcs_AirLight::DrawGlow() const {
  if (FGlowKind < 1 || FGlowKind > 4 || !OnOwnMap()) return;
  // The masks hold light levels, as for the campfires' glow: the glow lights the scene
  // through the light plane. Blended onto the colours of the back buffer, the signed
  // maximum would put the masks' dim levels over every bright pixel.
  Twb_PlainPic* screen = wb_LightPic;
  const Twb_PlainPic* mask = wb_LightMasks[FGlowKind][FFrame & 1];
  if (!screen || !screen->Pixels || !mask || !mask->Pixels) return;
  const int32_t left = FGlowX - mask->Width / 2, top = FGlowY - mask->Height / 2;
  // Clipped to the screen and to the back buffer, whichever is smaller.
  const int32_t w = std::min(kScreenW, screen->Width), h = std::min(kScreenH, screen->Height);
  // The rectangle is in mask coordinates. With left at -20 the copy begins at mask column 20 and
  // lands on screen column 0; a mask wholly outside gives an empty rectangle.
  TRect src{std::max(0, -left), std::max(0, -top), std::min(mask->Width, w - left), std::min(mask->Height, h - top)};
  if (src.IsEmpty()) return;
  MmxBlitMax(mask->Pixels, screen->Pixels, src, left + src.Left, top + src.Top, mask->Pitch, screen->Pitch);
  LightPicAreaChanged(left + src.Left, top + src.Top, left + src.Right, top + src.Bottom);
}

void Tcs_AirLight::DrawBase() const {
  if (!OnOwnMap() || !wb_MainRole || !wb_ScreenPic) return;
  wb_MainRole->DrawSpriteFrame(FBaseX, FBaseY, nullptr, static_cast<uint32_t>(FBaseSprite), FAction, FFacing, FFrame,
                               *wb_ScreenPic, 0, 0);
}

void Tcs_AirLight::DrawTexts() const {
  if (!OnOwnMap() || !wb_Chinese || !wb_ScreenPic) return;
  // The label's height follows sprite and scene: for sprite 42004 it is 118 pixels above the
  // lantern's point at full size and 100 at reduced size.
  int32_t above;
  if (FullSizeScene(CurrentSceneKind()))
    above = FSprite == 42005 || FSprite == 42006 ? 128 : 118;
  else
    above = FSprite == 42004 ? 100 : FSprite == 42005 ? 113 : 108;
  wb_Chinese->DrawTextToPic(CentredX(FLanternX - 30, 48, FLabel, 8), FLanternY - above, 1, *wb_ScreenPic, FLabel, 18,
                            128, 0, FLabelColour, 0);
  const int32_t senderAbove = FSprite == 42005 || FSprite == 42006 ? 23 : 33;
  wb_Chinese->DrawTextToPic(CentredX(FLanternX - 35, 60, FSender, 10), FLanternY - senderAbove, 1, *wb_ScreenPic,
                            FSender, 18, 128, 0, FSenderColour, 0);
}

int32_t Tcs_AirLightManager::AddLantern(const std::string& Sender, uint16_t Item, const std::string& Label, int32_t X,
                                        int32_t Y, uint32_t StartTime, uint16_t Map) {
  // Takes the lowest free slot up to FHighest. When none is free, the slot stays 0 and the new
  // lantern replaces the one there.
  int32_t slot = 0;
  for (int32_t i = 0; i <= FHighest; ++i)
    if (!FSlots[static_cast<size_t>(i)]) {
      slot = i;
      break;
    }
  auto& cell = FSlots[static_cast<size_t>(slot)];
  cell = std::make_unique<Tcs_AirLight>();
  cell->Release(Sender, Item, Label, X, Y, StartTime, Map);
  // Moves FHighest on once its own slot is filled, so the next search reaches an empty one until
  // the last slot is in use.
  if (slot == FHighest && FHighest < kSlots - 1) ++FHighest;
  return slot;
}

void Tcs_AirLightManager::TickAll(int32_t ViewX, int32_t ViewY) {
  for (int32_t i = 0; i <= FHighest; ++i) {
    auto& cell = FSlots[static_cast<size_t>(i)];
    if (!cell) continue;
    cell->Tick(ViewX, ViewY);
    // A later lantern may take the freed slot, so neither a slot number nor a pointer from
    // GetByIndex should be kept past this.
    if (!cell->FAlive) cell.reset();
  }
}

void Tcs_AirLightManager::DrawBases(int32_t, int32_t) {
  for (int32_t i = 0; i <= FHighest; ++i)
    if (const auto& cell = FSlots[static_cast<size_t>(i)]) cell->DrawBase();
}

void Tcs_AirLightManager::DrawTexts() {
  for (int32_t i = 0; i <= FHighest; ++i)
    if (const auto& cell = FSlots[static_cast<size_t>(i)]) cell->DrawTexts();
}

Tcs_AirLight* Tcs_AirLightManager::GetByIndex(int32_t Slot) const {
  return Slot >= 0 && Slot < kSlots ? FSlots[static_cast<size_t>(Slot)].get() : nullptr;
}

// Goes over the whole array and includes lanterns on other maps.
int32_t Tcs_AirLightManager::Count() const {
  return static_cast<int32_t>(std::count_if(FSlots.begin(), FSlots.end(), [](const auto& c) { return c != nullptr; }));
}
