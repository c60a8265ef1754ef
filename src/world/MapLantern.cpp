/*
 * Draws a lantern in three steps that share one screen position: the strip's current frame, the
 * glow over it, then the hover test. The animation advances only inside the draw, so a lantern
 * that is not drawn stands still. The glow is clipped to the target before its rows are blended.
 */
#include "world/MapLantern.h"

#include <algorithm>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/LightMasks.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/SceneState.h"

bool TMapLantern::OnLanternMap() { return wb_SceneState && wb_SceneState->FMapNo == kMap; }

bool TMapLantern::NearView(int32_t ViewX, int32_t ViewY) const {
  return FX >= ViewX - kWidth && FX <= ViewX + 895 && FY >= ViewY - kHeight && FY <= ViewY + 744;
}

void TMapLantern::DrawLantern(int32_t ViewX, int32_t ViewY, bool Glow) {
  if (!OnLanternMap()) return;
  // A late draw still moves one frame only; missed steps are not made up.
  if (wb_NowTime - FStepTime > kStepMs) {
    FStepTime = wb_NowTime;
    FFrame = (FFrame + 1) % kFrames;
    FBlink ^= 1;
  }
  Twb_CachePicDB* pics = wb_CachePicDB;
  Twb_PlainPic* screen = wb_ScreenPic;
  if (!pics || !screen) return;
  if (FPicture < 0) FPicture = pics->GetPictureNo(FPictureKey);
  const int32_t sx = FX - ViewX, sy = FY - ViewY;
  if (FPicture >= 0)
    pics->DrawToPlainPicRect(FPicture, *screen, sx, sy, TRect{0, kHeight * FFrame, kWidth, kHeight * FFrame + kHeight},
                             true);
  // The glow shows only to a character standing on the lanterns' map.
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // The scene state needs no null test here, since OnLanternMap has already found one.
  if (Glow && own && own->GetMapNo() == wb_SceneState->FMapNo)
    if (const Twb_PlainPic* mask = wb_LightMasks[1][FBlink & 1]) BlendGlow(*screen, *mask, sx + 45, sy + 90);
  Twb_MenuHandler* router = wb_MenuHandler;
  if (!router || FPicture < 0) return;
  // The mouse in the picture's own coordinates, as the opacity test needs it.
  const int32_t mx = router->MouseX - sx, my = router->MouseY - sy;
  if (mx >= 0 && my >= 0 && mx < kWidth && my < kHeight && pics->IsOpaqueAt(FPicture, mx, my)) router->Hover = this;
}

void BlendGlow(Twb_PlainPic& Target, const Twb_MemSur& Mask, int32_t CentreX, int32_t CentreY) {
  if (!Target.Pixels || !Mask.Pixels) return;
  const int32_t left = CentreX - Mask.Width / 2, top = CentreY - Mask.Height / 2;
  const int32_t right = std::min({left + Mask.Width, Target.Width, 800});
  const int32_t bottom = std::min({top + Mask.Height, Target.Height, 600});
  const int32_t x0 = std::max(left, 0), y0 = std::max(top, 0);
  if (x0 >= right || y0 >= bottom) return;
  // The clipped part in mask coordinates. A mask 100 wide centred at x = 20 has left = -30, so it
  // is read from column 30 to 100 and lands at screen x = 0.
  const TRect src{x0 - left, y0 - top, right - left, bottom - top};
  MmxBlitGlow(Mask.Pixels, Target.Pixels, src, x0, y0, Mask.Pitch, Target.Pitch);
}
