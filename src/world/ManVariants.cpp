// The figure drawing's variants: transformed characters, champion outfits, the sprites
// attached beside a figure and the head icons.
#include <memory>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

namespace {

enum class TSize { Full, Reduced };

// The sprite takes the figure's own facing and frame, so whatever is drawn in its place or beside
// it stays in step with its animation.
void DrawSprite(Twb_Man& Man, TSize Size, int32_t X, int32_t Y, uint32_t Code, int Action, int Aura) {
  if (!wb_MainRole || !wb_ScreenPic) return;
  if (Size == TSize::Reduced)
    wb_MainRole->DrawNpcSpriteReduced(X, Y, &Man, Code, Action, Man.FDir, Man.FFrame, *wb_ScreenPic, Aura, 0, 1, 1, 0, 0);
  else
    wb_MainRole->DrawNpcSprite(X, Y, &Man, Code, Action, Man.FDir, Man.FFrame, *wb_ScreenPic, Aura, 0, 1, 1, 0, 0);
}

void DrawFigure(Twb_Man& Man, TSize Size, int32_t X, int32_t Y, int Figure, int Action, const uint16_t Looks[3],
                int Aura) {
  if (!wb_MainRole || !wb_ScreenPic) return;
  if (Size == TSize::Reduced)
    wb_MainRole->DrawRoleReduced(X, Y, &Man, Figure, Action, Man.FDir, Man.FFrame, Looks, *wb_ScreenPic, Aura, false, 1,
                                 true, 0, 0);
  else
    wb_MainRole->DrawRole(X, Y, &Man, Figure, Action, Man.FDir, Man.FFrame, Looks, *wb_ScreenPic, Aura, false, 1, true,
                          0, 0);
}

// ViewX and ViewY are the view's corner, passed on as they come, while DrawSprite and DrawFigure
// take a screen point with the view already subtracted.
void DrawTeleportAt(Twb_Man& Man, TSize Size, int32_t ViewX, int32_t ViewY, int Action, const uint16_t Looks[3],
                    int Aura) {
  if (Size == TSize::Reduced) Man.DrawTeleportEffectReduced(ViewX, ViewY, Man.GetFigure(), Action, Looks, Aura);
  else Man.DrawTeleportEffect(ViewX, ViewY, Man.GetFigure(), Action, Looks, Aura);
}

// The three figures that flash a second picture (code + 1) for one frame in 201 ms.
bool IsTwoPictureCode(int Code) { return Code == 41107 || Code == 41109 || Code == 41111; }

// The order of the tests decides the picture: first the actions that fall back to the character's
// own figure, then the teleport effect, then the flashing codes, and last the plain transformed
// picture.
void DrawTransformedAt(Twb_Man& Man, TSize Size, int32_t ViewX, int32_t ViewY, int Action, const uint16_t Looks[3],
                       int Aura) {
  const int code = Man.FTransformCode;
  const int32_t x = Man.GetX() - ViewX, y = Man.GetY() - ViewY;
  // Codes above 10000 show action 7 as action 2. Figures up to 10000 keep action 7.
  if (Action == 7 && code > 10000) Action = 2;
  // Codes 41000-41999 and 43000-43999 walk as the character's own figure, and actions 8 and 9 use
  // it for every code. This returns before the teleport test, so these draws never show the
  // effect.
  if ((Action == 1 && (code / 1000 == 41 || code / 1000 == 43)) || Action == 8 || Action == 9)
    return DrawFigure(Man, Size, x, y, Man.GetFigure(), Action, Looks, Aura);
  if (Man.InTeleportEffect()) return DrawTeleportAt(Man, Size, ViewX, ViewY, Action, Looks, Aura);
  if (IsTwoPictureCode(code)) {
    // With the last switch at 1000, draws up to 1200 show 41107. A draw at 1201 shows 41108 and
    // moves the switch time to 1201, so the next draw shows 41107 again. Drawing changes the state
    // here: a second draw at the same moment gets the plain code.
    if (wb_NowTime - Man.FAltSwitchTime < 201) return DrawSprite(Man, Size, x, y, static_cast<uint32_t>(code), Action, Aura);
    Man.FAltSwitchTime = wb_NowTime;
    return DrawSprite(Man, Size, x, y, static_cast<uint32_t>(code + 1), Action, Aura);
  }
  // Up to 10000 the code is a figure number and is drawn with Looks. Above that it is a sprite
  // code, which has no use for them.
  if (code <= 10000) DrawFigure(Man, Size, x, y, code, Action, Looks, Aura);
  else DrawSprite(Man, Size, x, y, static_cast<uint32_t>(code), Action, Aura);
}

}  // namespace

void Twb_Man::DrawTransformed(int32_t ViewX, int32_t ViewY, int Action, const uint16_t Looks[3], int Aura) {
  DrawTransformedAt(*this, TSize::Full, ViewX, ViewY, Action, Looks, Aura);
}

void Twb_Man::DrawTransformedReduced(int32_t ViewX, int32_t ViewY, int Action, const uint16_t Looks[3], int Aura) {
  DrawTransformedAt(*this, TSize::Reduced, ViewX, ViewY, Action, Looks, Aura);
}

// Size 1 draws reduced and any other value full size. Aura reaches only the teleport effect; the
// champion sprite is drawn with 0.
void Twb_Man::DrawChampion(int32_t ViewX, int32_t ViewY, int Rank, int Size, int Action, const uint16_t Looks[3],
                           int Aura) {
  const TSize size = Size == 1 ? TSize::Reduced : TSize::Full;
  // Tested before action 7 is replaced, so the teleport effect still gets the action as the caller
  // gave it.
  if (InTeleportEffect()) return DrawTeleportAt(*this, size, ViewX, ViewY, Action, Looks, Aura);
  if (Action == 7) Action = 2;
  if (const uint32_t code = ChampionSprite(Rank, GetBaseFigure()))
    DrawSprite(*this, size, FX - ViewX, FY - ViewY, code, Action, 0);
}

// Rank 3 with base figure 120 gives 10775, and with base figure 99 gives 10773. Ranks outside 1-4
// give 0, which DrawChampion takes as nothing to draw.
uint32_t Twb_Man::ChampionSprite(int Rank, uint8_t BaseFigure) {
  const bool grown = BaseFigure > 99;
  if (Rank == 1) return grown ? 10774 : 10772;
  if (Rank >= 2 && Rank <= 4) return grown ? 10775 : 10773;
  return 0;
}

namespace {

struct TAttached {
  int Kind;
  uint32_t Code;
  int32_t DX, DY;
};

// Looked up by the Kind in each row, not by position, since the kinds have gaps.
constexpr TAttached kCarried[] = {
    {1, 10697, -50, -25}, {2, 10696, -50, -25}, {13, 10692, 0, 0}, {14, 10694, 0, 0}, {15, 10695, 0, 0},
};
// Indexed by Kind - 1, so the order of the codes matters.
constexpr uint32_t kFollowerCodes[6] = {10786, 10789, 10792, 10787, 10785, 10793};
// One (x, y) offset from the figure for each facing 0-7.
constexpr int32_t kFollowerOffsets[8][2] = {{-50, -25}, {65, 25}, {60, 0}, {60, -25},
                                            {50, -25},  {-50, -25}, {-50, 0}, {-65, 25}};

// Attached sprites follow the figure's action, with 2 in place of 7, as in DrawChampion.
int AttachedAction(Twb_Man& Man) {
  const int action = Man.FigureAction();
  return action == 7 ? 2 : action;
}

}  // namespace

void Twb_Man::DrawRideSprite(int32_t ViewX, int32_t ViewY) {
  if (!FRideSprite) return;
  DrawSprite(*this, TSize::Full, FX - ViewX - 50, FY - ViewY - 25, 20507, AttachedAction(*this), 0);
}

// A kind without a row gives an empty result, and DrawCarriedSprite skips a Code of 0.
Twb_Man::TAttachedSprite Twb_Man::CarriedSprite(int Kind) {
  for (const TAttached& a : kCarried)
    if (a.Kind == Kind) return {a.Code, a.DX, a.DY};
  return {};
}

// Kind 4 with facing 1 gives code 10787 at (65, 25). The mask keeps the facing inside the eight
// offsets, so 9 counts as 1.
Twb_Man::TAttachedSprite Twb_Man::FollowerSprite(int Kind, uint8_t Dir) {
  if (Kind < 1 || Kind > 6) return {};
  const int32_t* d = kFollowerOffsets[Dir & 7];
  return {kFollowerCodes[Kind - 1], d[0], d[1]};
}

void Twb_Man::DrawCarriedSprite(int32_t ViewX, int32_t ViewY, int Kind) {
  const TAttachedSprite a = CarriedSprite(Kind);
  if (a.Code != 0) DrawSprite(*this, TSize::Full, FX - ViewX + a.DX, FY - ViewY + a.DY, a.Code, AttachedAction(*this), 0);
}

void Twb_Man::DrawFollowerSprite(int32_t ViewX, int32_t ViewY, int Kind) {
  // The offset is chosen anew from the current facing at each draw, so the sprite changes sides as
  // soon as the figure turns.
  const TAttachedSprite a = FollowerSprite(Kind, FDir);
  if (a.Code != 0) DrawSprite(*this, TSize::Full, FX - ViewX + a.DX, FY - ViewY + a.DY, a.Code, AttachedAction(*this), 0);
}

void Twb_Man::DrawHeadIcon(int32_t ViewX, int32_t ViewY, int Icon) {
  // Icons outside 1-6 have no picture: nothing, rather than a strip out of the table.
  if (Icon < 1 || Icon > 6 || !wb_ManManager || !wb_ScreenPic) return;
  // Must come before the slot is read, because the first call is what fills the table.
  wb_ManManager->LoadHeadIconPictures();
  const Twb_Mem8bit* pic = wb_ManManager->FHeadIconPics[static_cast<size_t>(Icon - 1)].get();
  if (!pic || !pic->Pixels) return;
  // The counter belongs to the manager, so all head icons step together. It picks a 32-pixel
  // column of the strip: 2 cuts x from 64 to 96.
  const int32_t f = wb_ManManager->FPhases[Twb_ManManager::kPhaseF].Counter;
  wb_ScreenPic->DrawRect(FX - ViewX - 13, FY - ViewY - 145, *pic, TRect{32 * f, 0, 32 * (f + 1), 32}, 1);
}

bool Twb_Man::IsInListB() const { return wb_PlayerManager && wb_PlayerManager->InListB(FId); }

void Twb_ManManager::LoadHeadIconPictures() {
  // Slot 0 stands for the whole table. The loop below never leaves it null, even for a missing
  // picture, so the file is opened only once.
  if (FHeadIconPics[0]) return;  // looked for once
  Twb_MrgFile file("pic\\EP15.mrg");
  // Slot 0 holds God_bmp1, which is why DrawHeadIcon looks up Icon - 1.
  for (size_t i = 0; i < FHeadIconPics.size(); ++i) {
    // A missing one stays an empty picture, so that it is not looked for again.
    FHeadIconPics[i] = LoadEffectEntry(file, "God_bmp" + std::to_string(i + 1));
    if (!FHeadIconPics[i]) FHeadIconPics[i] = std::make_unique<Twb_Mem8bit>();
  }
}
