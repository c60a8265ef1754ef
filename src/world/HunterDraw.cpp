// Drawing a hunter: its sprite by the sprite composer, its name as NPC names are
// drawn, and the battle icon over a hunter that is fighting.
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "text/Chinese.h"
#include "world/Hunter.h"
#include "world/MainRole.h"
#include "world/ManManager.h"
#include "world/ManProcs.h"
#include "world/SceneState.h"

namespace {

constexpr uint16_t kFullSizeSeaHunter = 50012;

}  // namespace

void Twb_Hunter::DrawSprite(int32_t ViewX, int32_t ViewY) {
  if (FState == kTakenAway || !wb_MainRole || !wb_ScreenPic) return;
  const uint8_t kind = CurrentSceneKind();
  const int action = FState == kWandering || FState == kChasing ? 1 : 2;
  const int x = FX - ViewX, y = FY - ViewY;
  if (kind == 0 && FCode != kFullSizeSeaHunter)
    wb_MainRole->DrawNpcSpriteReduced(x, y, this, GetFigure(), action, FFacing, FFrame, *wb_ScreenPic, 0, 0, 1, 1, 0, 0);
  else if (kind == 0 || kind == 1)
    wb_MainRole->DrawNpcSprite(x, y, this, GetFigure(), action, FFacing, FFrame, *wb_ScreenPic, 0, 0, 1, 1, 0, 0);
}

void Twb_Hunter::DrawName(int32_t ViewX, int32_t ViewY) {
  if (FCode == kFullSizeSeaHunter || FState == kTakenAway || FName.empty() || !wb_Chinese || !wb_ScreenPic) return;
  const int16_t reputation = GetReputation();
  const int32_t colour = reputation > 350 ? rgb565::kWhite : reputation < -350 ? rgb565::kCyan : rgb565::kYellow;
  const int width = static_cast<int>(FName.size()) * 8;
  // The scene is composed in the screen picture; the name goes with it.
  wb_Chinese->DrawTextToPic(FX - ViewX - 40, FY - ViewY - 82, 1, *wb_ScreenPic, FName, 15, width + 2, 0, colour, 0);
}

void Twb_Hunter::DrawBattleIcon(int32_t ViewX, int32_t ViewY) {
  if (FState != kFighting) return;
  if (wb_NowTime - FIconTime > 240) {
    FIconFrame = static_cast<uint8_t>((FIconFrame + 1) % 6);
    FIconTime = wb_NowTime;
  }
  // The character manager's battle strip: six frames of 80 x 60, drawn smaller over
  // the hunter's head.
  const uint8_t kind = CurrentSceneKind();
  if ((kind != 0 && kind != 1) || !wb_ManManager) return;
  wb_ManManager->TakeHeadMarkerPictures();
  const int32_t x = FX - ViewX, y = FY - ViewY;
  const TRect box = kind == 0 ? TRect{x - 16, y - 120, x - 16 + 40, y - 120 + 30}
                              : TRect{x - 24, y - 150, x - 24 + 60, y - 150 + 45};
  DrawInterfaceFrameStretched(wb_ManManager->FHeadMarkerPics[Twb_ManManager::kBattleMarker],
                              TRect{80 * FIconFrame, 0, 80 * FIconFrame + 80, 60}, box);
}
