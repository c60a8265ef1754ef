// Drawing the placed objects: the body in the draw list's order and, after every
// body, the overlay (the castles' floating value, the stalls' labels and
// advertisements). A picture the archive lacks draws nothing.
#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/pictures/LightMasks.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "scene/SceneCtrl.h"
#include "hud/ControlForm.h"
#include "text/Chinese.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/RoleSettings.h"
#include "world/Zaumem8bit.h"
#include "world/Ozm_ItemNpcManager.h"

namespace {

Twb_Mem8bit* Pic(const std::string& Name) { return wb_ItemNpcManager ? wb_ItemNpcManager->Picture(Name) : nullptr; }

// Resource areas claim the mouse where their pictures are opaque.
void DrawPicked(TObject* Owner, const std::string& Name, int32_t X, int32_t Y, const TRect* R) {
  Twb_Mem8bit* p = Pic(Name);
  if (!p || !wb_ScreenPic) return;
  if (R)
    wb_ScreenPic->DrawRectPick(Owner, wb_PickX, wb_PickY, X, Y, *p, *R, 1);
  else
    wb_ScreenPic->DrawPick(Owner, wb_PickX, wb_PickY, X, Y, *p, 1);
}

void DrawWhole(const std::string& Name, int32_t X, int32_t Y) {
  if (Twb_Mem8bit* p = Pic(Name); p && wb_ScreenPic) wb_ScreenPic->Draw(X, Y, *p, 1);
}

void DrawPart(const std::string& Name, int32_t X, int32_t Y, const TRect& R) {
  if (Twb_Mem8bit* p = Pic(Name); p && wb_ScreenPic)
    wb_ScreenPic->DrawRect(X, Y, *p, R, 1);
}

const char* const kFires[] = {"bfire", "mfire", "sfire"};
const char* const kFood[] = {"gempty", "gother", "gfish", "gchick", "gpig"};
const char* const kTimberPics[] = {"rTree1", "rTree2", "yTree1", "yTree2", "bTree1", "bTree2"};
const char* const kOrePics[] = {"sun", "moon", "star"};
const char* const kCropPics[] = {"rSeed", "ySeed", "bSeed"};
const char* const kFish[] = {"yfish", "rfish", "bfish"};

char Digit(int32_t N) { return static_cast<char>('0' + N); }

}  // namespace

const char* FishPictureOfFrame(uint16_t Frame) { return kFish[Frame % 3]; }

bool GlowPeriod(uint8_t Period) { return Period <= 2 || Period == 10 || Period == 11; }

void MaxIntoPlane(Twb_MemSur& Plane, const Twb_MemSur& Mask, int32_t CentreX, int32_t CentreY) {
  if (!Plane.Pixels || !Mask.Pixels) return;
  const int32_t left = CentreX - Mask.Width / 2, top = CentreY - Mask.Height / 2;
  for (int32_t y = std::max(0, -top); y < Mask.Height && top + y < Plane.Height; ++y)
    for (int32_t x = std::max(0, -left); x < Mask.Width && left + x < Plane.Width; ++x) {
      uint16_t& p = Plane.At(left + x, top + y);
      p = std::max(p, Mask.At(x, y));
    }
}

void TOzm_ItemNpc::DrawGlow(uint8_t Size, int32_t X, int32_t Y) const {
  const Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (Size < 1 || Size > 4 || !scene || !wb_LightPic) return;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || own->GetMapNo() != scene->FMapNo) return;
  // The two masks of a size flicker with the animation frame.
  if (const Twb_PlainPic* mask = wb_LightMasks[Size][FFrame & 1]) MaxIntoPlane(*wb_LightPic, *mask, X, Y);
}

void TOzm_ItemNpc::Draw(int32_t ViewX, int32_t ViewY) {
  const int32_t sx = FLeft - ViewX, sy = FTop - ViewY;
  switch (FKind) {
    case kCampfire:
      if (FValue <= 2) {
        DrawPart(kFires[FValue], sx, FValue == 0 ? sy : sy + 48, FFrameRect);
        if (wb_SceneCtrl && GlowPeriod(wb_SceneCtrl->FHour)) DrawGlow(FStage, sx + 45, sy + 60);
      }
      if (FVariant >= 1 && FVariant <= 5) DrawPart(kFood[FVariant - 1], sx - 20, sy - 30, FSecondRect);
      return;
    case kWishTree:
      DrawWhole("XMasTree", sx, sy);
      if (FShownNumber < 300) DrawGlow(3, sx + 105, sy + 310);
      return;
    case kSandCastle: {
      if (FVariant < 1 || FVariant > 3 || FStage < 1) return;
      const int32_t picture = FStage <= 2 ? 1 : FStage - 1;
      std::string name = "ksand";
      name += Digit(FVariant);
      name += Digit(picture);
      DrawPart(name, sx, sy, FFrameRect.Right > 0 ? FFrameRect : TRect{0, 0, 150, 150});
      return;
    }
    case kResourceArea: {
      const auto& d = kSpotOffsets[FSpotRow % 6];
      const int32_t xs[3] = {sx, sx + d[0], sx + d[2]}, ys[3] = {sy, sy + d[1], sy + d[3]};
      if (FValue == kTimber) {
        if (FVariant >= 1 && FVariant <= 6) DrawPicked(this, kTimberPics[FVariant - 1], sx, sy, nullptr);
      } else if (FValue == kFish) {
        const TRect r{0, FFrame * 96, 48, FFrame * 96 + 96};
        for (int32_t i = 0; i < 3; ++i) DrawPicked(this, FishPictureOfFrame(FFrame), xs[i], ys[i], &r);
      } else if (FValue == kOre) {
        const TRect r{0, FFrame * 48, 96, FFrame * 48 + 48};
        if (FVariant >= 1 && FVariant <= 3)
          for (int32_t i = 0; i < 3; ++i) DrawPicked(this, kOrePics[FVariant - 1], xs[i], ys[i], &r);
      } else if (FVariant >= 1 && FVariant <= 3) {
        for (int32_t i = 0; i < 3; ++i) DrawPicked(this, kCropPics[FVariant - 1], xs[i], ys[i], nullptr);
      }
      return;
    }
    case kStall: {
      // Kinds 0 and 11 and above lay no goods and show no banner.
      if (FVariant >= 1 && FVariant <= 10) {
        char name[16];
        std::snprintf(name, sizeof name, "Vendor%.2d", FVariant);
        DrawWhole(name, sx, sy);
        DrawWhole("Vendor22", FBannerX - ViewX, FBannerY - ViewY);
      } else if (FVariant == 21) {
        DrawWhole("Vendor22", sx, sy);
      }
      return;
    }
    default: return;
  }
}

void TOzm_ItemNpc::DrawOverlay(int32_t ViewX, int32_t ViewY) {
  if (!wb_Chinese || !wb_ScreenPic) return;
  const int32_t sx = FLeft - ViewX, sy = FTop - ViewY;
  if (FKind == kSandCastle && FShownNumber != 0) {
    // The change floats up over the castle: gains large and cyan, losses red.
    const std::string text = (FShownNumber > 0 ? "+" : "") + std::to_string(FShownNumber);
    const int32_t y = sy + 40 - FRise;
    if (FShownNumber > 0)
      wb_Chinese->DrawLargeTextToPic(sx + 52, y, 1, *wb_ScreenPic, text, 20, 200, 0, 0x07FF, 0);
    else
      wb_Chinese->DrawTextToPic(sx + 52, y, 1, *wb_ScreenPic, text, 15, 200, 0, 0xF800, 0);
    return;
  }
  if (FKind == kStall && (RoleOption(kOptionShowNames) != 0 || (wb_ControlForm && wb_ControlForm->FHighlight != 0)))
    wb_Chinese->DrawTextToPic(sx + 110, sy - 70, 1, *wb_ScreenPic, FOwnerName + " 的摊位", 15, 200, 0, 0xFFE0, 0);
  if (FKind == kStall && FLineCount > 0 && sx >= -200 && sx <= 1000 && sy >= -120 && sy <= 720) {
    const std::string& line = FAdLines[FCurrentLine % kAdLines];
    const uint8_t kind = wb_SceneCtrl ? wb_SceneCtrl->FSceneKind : 0;
    const int32_t y = kind == 0 ? sy - 140 : kind == 1 ? sy - 155 : sy;
    const int32_t x = sx > 399 ? sx : sx + 162;
    wb_Chinese->DrawTextToPic(x, y + 15, 1, *wb_ScreenPic, line, 25, 100, 0, FLineColour, 0);
  }
}

void TOzm_ItemNpc::DrawHoverText(int32_t ViewX, int32_t ViewY) {
  if (FKind != kResourceArea || !wb_Chinese || !wb_ScreenPic) return;
  if (!wb_MenuHandler || wb_MenuHandler->Hover != this) return;
  wb_Chinese->DrawTextToPic(FLeft - ViewX + 25, FTop - ViewY + 32, 1, *wb_ScreenPic, FName, 20, 200, 0, 0xFFE0, 0);
}
