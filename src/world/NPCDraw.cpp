// Drawing an NPC: its sprite by the sprite composer, then the name, the chatter and
// the speech bubble over it. Like the sprite, the texts go onto the screen picture:
// the back buffer is covered by it once the scene has drawn.
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "text/Chinese.h"
#include "ui/MenuHandler.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/NPC.h"
#include "world/SceneState.h"

void Twb_NPC::DrawSprite(int32_t ViewX, int32_t ViewY) {
  if (!wb_MainRole || !wb_ScreenPic) return;
  const uint8_t kind = CurrentSceneKind();
  const int action = FMotion == 1 ? 1 : 2;
  const int x = FX - ViewX, y = FY - ViewY;
  // Three-quarter size on the tile map and where the scene asks for reduced figures
  // (the land-plot villages), full size in the other element, headquarters and house
  // scenes; no sprite in any other kind.
  const bool scene = kind == 1 || kind == 6 || kind == 8;
  if (kind == 0 || (scene && FiguresDrawnReduced()))
    wb_MainRole->DrawNpcSpriteReduced(x, y, this, GetFigure(), action, FFacing, FFrame, *wb_ScreenPic, 0, 0, 1, 1, 0, 0);
  else if (scene)
    wb_MainRole->DrawNpcSprite(x, y, this, GetFigure(), action, FFacing, FFrame, *wb_ScreenPic, 0, 0, 1, 1, 0, 0);
  if (FInBattle && wb_Chinese)
    wb_Chinese->DrawTextToPic(x - 40, y - 60, 1, *wb_ScreenPic, "战役进行中", 15, 200, 0, rgb565::kRed, 0);
}

void Twb_NPC::DrawName(int32_t ViewX, int32_t ViewY) {
  if (!wb_ScreenPic || !wb_Chinese || FName.empty()) return;
  const int16_t reputation = GetReputation();
  const int32_t colour = reputation > 350 ? rgb565::kWhite : reputation < -350 ? rgb565::kCyan : rgb565::kYellow;
  const int x = FX - ViewX - 40, y = FY - ViewY - 82;
  const int width = static_cast<int>(FName.size()) * 8;
  wb_Chinese->DrawTextToPic(x, y, 1, *wb_ScreenPic, FName, 15, width + 2, 0, colour, 0);
  // Clicking the name selects the NPC as a click on its figure does.
  if (Twb_MenuHandler* router = wb_MenuHandler;
      router && router->MouseX >= x && router->MouseX < x + width && router->MouseY >= y && router->MouseY < y + 15)
    router->Hover = this;
}

void Twb_NPC::DrawChatter(int32_t ViewX, int32_t ViewY) {
  if (!wb_ScreenPic || !wb_Chinese || FChatterText.empty()) return;
  wb_Chinese->DrawTextToPic(FX - ViewX - 80, FY - ViewY - 170, 1, *wb_ScreenPic, FChatterText, 18, 160, 0,
                            rgb565::kYellow, 0);
}

void Twb_NPC::DrawBubble(int32_t ViewX, int32_t ViewY) {
  if (!wb_ScreenPic || !wb_Chinese || !FBubbleShown || FBubbleText.empty()) return;
  wb_Chinese->DrawTextToPic(FX - ViewX + FBubbleDX + 20, FY - ViewY + FBubbleDY + 10, 1, *wb_ScreenPic, FBubbleText,
                            18, 160, 0, rgb565::kYellow, 0);
}
