/*
 * Draws the picture board and lets the player drag animated thumbnails onto four slots. Entry
 * numbers tie the steps together: LoadPage fills the sixteen thumbnails from FFirstEntry on,
 * MouseDown loads the dragged entry, and MouseUp stores its number and picture in the slot.
 * Scrolling moves FFirstEntry by a row of eight, within the row count that ComputeAllowance
 * derives. Tick advances one frame number, which Paint uses for thumbnails, slots and the dragged
 * picture alike.
 */
#include "features/martial/BuildLight.h"

#include <cstdio>

#include "battle/KFManager.h"
#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/martial/SelfMadeRules.h"
#include "hud/CommandForm.h"
#include "text/Chinese.h"
#include "text/ChineseType.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

namespace {

// The right and bottom edges are outside: with left 66 and size 80, x from 66 to 145 counts.
bool Inside(int32_t x, int32_t y, int32_t left, int32_t top, int32_t size) {
  return x >= left && x < left + size && y >= top && y < top + size;
}
}  // namespace

TOzm_BuildLight::TOzm_BuildLight() {
  FArchive = std::make_unique<Twb_MrgFile>("pic\\OzmGame4.mrg");
  FBoard = LoadArchivePicture(*FArchive, "cwugon");
  FTitle = LoadArchivePicture(*FArchive, "cwtitle");
  LoadPage();
}

TOzm_BuildLight::~TOzm_BuildLight() = default;

bool TOzm_BuildLight::LoadEntry(int32_t Entry, std::unique_ptr<Twb_Mem8bit>& Pic) {
  char name[16];
  std::snprintf(name, sizeof name, "L%.2d", Entry);
  if (!FArchive || FArchive->IndexOf(name) < 0) return false;
  std::unique_ptr<Twb_Mem8bit> loaded = LoadArchivePicture(*FArchive, name);
  if (!loaded) return false;
  // Pic is replaced here and not earlier, so a failed load leaves the caller's picture as it was.
  Pic = std::move(loaded);
  return true;
}

void TOzm_BuildLight::LoadPage() {
  for (int32_t i = 1; i <= kThumbs; ++i) {
    std::unique_ptr<Twb_Mem8bit>& thumb = FThumbs[static_cast<size_t>(i - 1)];
    // A missing entry must clear its thumbnail, or the picture of the previous page would stay in
    // that square.
    if (!LoadEntry(FFirstEntry + i - 1, thumb)) thumb.reset();
  }
}

void TOzm_BuildLight::ComputeAllowance() {
  if (FArtKind == 3) {
    FEffectLevel = GameContext().Role() ? GameContext().Role()->GetSkillLevel(FRefArt) : 0;
  } else {
    const int32_t inner = GameContext().Role() ? GameContext().Role()->FBasicSkills[selfmade::kInnerForceCategory].Level : 0;
    FEffectLevel = static_cast<uint16_t>(selfmade::EffectLevel(FBasicLevel, inner, FRefLevel));
  }
  const selfmade::TAllowance a = selfmade::AllowanceOf(FEffectLevel);
  FRowCount = a.Rows;
  FSoundCount = a.Sounds;
}

void TOzm_BuildLight::LoadForReedit() {
  FRefArt = wb_CommandForm ? wb_CommandForm->FSelfMadeBasicLevel : 0;
  FName = wb_KFManager ? wb_KFManager->GetArtName(FRefArt, 0) : std::string();
  FArtKind = 3;
  WriteLog("light re-edit: art " + std::to_string(FRefArt) + " from the command panel's basic-skill level field");
  // Reads FArtKind and FRefArt, so both have to be set before this call.
  ComputeAllowance();
}

void TOzm_BuildLight::ScrollUp() {
  if (FRowPos < 2) return;
  --FRowPos;
  // Positions 1 and 2 both show rows 1 and 2; from there on position r shows rows r - 1 and r.
  // Going from 3 to 2 therefore takes FFirstEntry from 9 back to 1, while 2 to 1 loads nothing.
  if (FRowPos >= 2) {
    FFirstEntry -= 8;
    LoadPage();
  }
}

void TOzm_BuildLight::ScrollDown() {
  if (FRowPos >= FRowCount) return;
  ++FRowPos;
  if (FRowPos > 2) {
    FFirstEntry += 8;
    LoadPage();
  }
}

int32_t TOzm_BuildLight::ThumbAt(int32_t X, int32_t Y) {
  for (int32_t i = 1; i <= kThumbs; ++i)
    if (Inside(X, Y, ThumbX(i), ThumbY(i), kFrameSize)) return i;
  return 0;
}

int32_t TOzm_BuildLight::SlotAt(int32_t X, int32_t Y) {
  for (int32_t i = 1; i <= kSlots; ++i)
    if (Inside(X, Y, SlotX(i), kSlotY, kFrameSize)) return i;
  return 0;
}

void TOzm_BuildLight::MouseDown(int32_t Button, int32_t X, int32_t Y) {
  if (Button != 0) return;
  const int32_t i = ThumbAt(X, Y);
  if (i == 0) return;
  LoadEntry(FFirstEntry + i - 1, FDragPic);
  FDragSlot = i;
}

void TOzm_BuildLight::MouseMove(int32_t X, int32_t Y) {
  if (FDragSlot == 0) return;
  FDragX = X, FDragY = Y;
}

void TOzm_BuildLight::MouseUp(int32_t Button, int32_t X, int32_t Y) {
  if (Button != 0) return;
  if (FDragSlot != 0)
    if (const int32_t slot = SlotAt(X, Y); slot != 0) {
      // With FFirstEntry 9, thumbnail 3 is entry 11.
      const int32_t entry = FFirstEntry + FDragSlot - 1;
      LoadEntry(entry, FSlotPics[static_cast<size_t>(slot - 1)]);
      FPicks[static_cast<size_t>(slot - 1)] = entry;
    }
  FDragSlot = 0;
  FDragX = FDragY = 0;
}

void TOzm_BuildLight::Tick() {
  if (wb_NowTime - FLastStep <= kFrameMs) return;
  // Runs from 1 to 6 and back to 1; the initial 0 also becomes 1.
  FFrame = static_cast<uint8_t>(FFrame % kFrames + 1);
  FLastStep = wb_NowTime;
}

void TOzm_BuildLight::Paint() {
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!screen) return;
  const int32_t f = FFrame == 0 ? 1 : FFrame;
  // The frames lie one below the other in the picture: frame 3 is rows 160 up to 240.
  const TRect frame{0, (f - 1) * kFrameSize, kFrameSize, f * kFrameSize};
  if (FBoard) screen->Draw(0, 0, *FBoard, 0);
  if (wb_Chinese) {
    const std::string texts[3] = {std::to_string(FRowPos), "/", std::to_string(FRowCount)};
    for (int32_t k = 0; k < 3; ++k)
      wb_Chinese->DrawTextToPic(750, 263 + 15 * k, 1, *screen, texts[k], 20, 20, 0, rgb565::kDarkGrey, 0);
  }
  if (FTitle) {
    const bool simplified = IsSimplifiedChinese(false);
    screen->DrawRect(255, 27, *FTitle, simplified ? TRect{0, 60, 294, 120} : TRect{0, 0, 294, 60}, 1);
  }
  for (int32_t i = 1; i <= kSlots; ++i)
    if (const auto& pic = FSlotPics[static_cast<size_t>(i - 1)]; pic && FPicks[static_cast<size_t>(i - 1)] != 0)
      screen->DrawRect(SlotX(i), kSlotY, *pic, frame, 0);
  for (int32_t i = 1; i <= kThumbs; ++i)
    if (const auto& pic = FThumbs[static_cast<size_t>(i - 1)]) screen->DrawRect(ThumbX(i), ThumbY(i), *pic, frame, 0);
  // The picture appears with the first mouse move, as MouseUp leaves the drag position at 0, 0.
  // Subtracting 40 centres the 80-pixel square on the pointer.
  if (FDragSlot != 0 && FDragPic && (FDragX != 0 || FDragY != 0))
    screen->DrawRectAdditive(FDragX - 40, FDragY - 40, *FDragPic, frame, 1);
}
