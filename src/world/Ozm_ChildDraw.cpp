// Drawing children: the list builder, the figure (reduced on the tile map and in the
// houses, as a disguise, or through the whirlwind), the state icons and the labels.
#include <exception>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "platform/SysUtils.h"
#include "text/Chinese.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/ManProcs.h"
#include "world/MapView.h"
#include "world/Ozm_ChildManager.h"
#include "world/SceneState.h"

namespace {

constexpr uint16_t kChildLabelColour = 0xFFE0;
constexpr uint16_t kNightGarment = 27068;
constexpr uint32_t kIconFrameMs = 240;
// The icon picture holds its frames side by side, so frame 2 is cut from x 128 to 192.
constexpr int32_t kIconFrames = 3, kIconSize = 64;

// Figures at three-quarter size: the tile map, and the house maps.
bool ReducedFigures() {
  // Scene kind 0 is reduced whatever the map number; elsewhere the thousands decide, so map 21500
  // gives 21 and is reduced.
  if (CurrentSceneKind() == 0) return true;
  const int area = CurrentMapNo() / 1000;
  return area == 21 || area == 22;
}

// On the war maps 17011..17090 children are neither drawn nor named.
bool OwnOnWarMap() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own && own->FMapNo >= 17011 && own->FMapNo <= 17090;
}

// The player looks inside the vehicle it rides: the children riding it show there.
bool AboardCart() { return CartRideViewOpen(); }

// Tests the wind bit alone, since other bits of FWindOn can stay set after the whirlwind ends.
bool WindRuns(const TOzm_ChildMan& C) { return (C.FWindOn & TOzm_ChildMan::kWindBit) != 0; }

}  // namespace

// Picks children by their foot point on the current map and hands them to the view with that
// point. Drawing itself happens later through Draw.
void TOzm_ChildManager::AddToDrawList(int32_t ViewX, int32_t ViewY) {
  if (!wb_MapView) return;
  const uint8_t kind = CurrentSceneKind();
  int32_t left = 0, right = 0, bottom = 0;
  if (kind == 0) {
    // The window is wider than the view so that figures cut by an edge still show: with ViewX
    // 1000, x may run from 955 to 1845. The extra room at the bottom is for figures whose feet are
    // below the view but whose bodies reach up into it.
    left = ViewX - 45, right = ViewX + 845, bottom = ViewY + 630;
  } else if (kind == 1 || kind == 6 || kind == 8) {
    left = ViewX - 60, right = ViewX + 860, bottom = ViewY + 660;
  } else {
    return;
  }
  const uint16_t map = CurrentMapNo();
  for (int32_t i = 0; i < FCount; ++i) {
    TOzm_ChildMan* c = FChildren[static_cast<size_t>(i)].get();
    // FVisible is cleared when a departing whirlwind ends, which hides the child while it still
    // has a slot here.
    if (!c || !c->FVisible || c->FMapNo != map) continue;
    const int32_t x = c->GetX(), y = c->GetY();
    if (x < left || x > right || y < ViewY || y > bottom) continue;
    wb_MapView->AddDrawOrder(c, 0, x, y);
  }
}

// Uses the deck position, which is kept apart from FX and FY, and lists only a child in state 0.
// Neither the map nor the view bounds are tested here.
void TOzm_ChildManager::AddToDrawListOnShip(int32_t ParentId) {
  TOzm_ChildMan* c = FindById(ChildIdOf(ParentId));
  if (c && c->FState == 0 && wb_MapView) wb_MapView->AddDrawOrder(c, 0, c->FDeckX, c->FDeckY);
}

// ---- The child's draw operations ----

int TOzm_ChildMan::SpriteAction() const {
  if (FAction == kWalk) return 1;
  // A jump borrows the walking action, but only until FJumpTime has passed; for the rest of the
  // flight the child shows action 7. The elapsed time is widened so that it compares correctly
  // with the signed FJumpTime.
  if (FAction == kJump && static_cast<int64_t>(wb_NowTime - FMoveStart) <= FJumpTime) return 1;
  return 7;
}

// A running whirlwind takes precedence over the garment, so its fading level is never replaced by
// the fixed 10.
int TOzm_ChildMan::EffectValue() const {
  if (WindRuns(*this)) return FWindLevel;
  if (FEquip[1].Item == kNightGarment && wb_SceneState && wb_SceneState->FHour < 3) return 10;
  return 0;
}

// The order of the tests matters. Sprite 41005 walking (action 1) matches the first test and shows
// the child's own figure; standing (action 7) it falls through to Creature, where 7 becomes 2.
// Codes up to 10000 are drawn as figure codes with the action unchanged.
TOzm_ChildMan::TDisguiseChoice TOzm_ChildMan::ChooseDisguise(uint16_t Sprite, int Action) {
  const int series = Sprite / 1000;
  if (Action == 1 && (series == 41 || series == 43)) return {TDisguiseDraw::ChildFigure, Action};
  if (Action == 8 || Action == 9) return {TDisguiseDraw::ChildFigure, Action};
  if (Sprite > 10000) return {TDisguiseDraw::Creature, Action == 7 ? 2 : Action};
  return {TDisguiseDraw::FigureCode, Action};
}

void TOzm_ChildMan::Draw(int32_t ViewX, int32_t ViewY) {
  // A rider is drawn as a normal figure only while the cart's inside is shown. Otherwise it
  // appears on deck in the sea view, and in other views not at all.
  if ((FCart == 0 && FAboard == 0) || AboardCart())
    DrawFigure(ViewX, ViewY);
  else if (SeaViewShown())
    DrawOnShip(ViewX, ViewY);
}

void TOzm_ChildMan::DrawBody(int32_t ViewX, int32_t ViewY, bool Reduced) {
  if (!wb_MainRole || !wb_ScreenPic) return;
  const uint16_t looks[3] = {FEquip[0].Item, FEquip[1].Item, FEquip[2].Item};
  const int x = FX - ViewX, y = FY - ViewY;
  if (Reduced)
    wb_MainRole->DrawRoleReduced(x, y, this, FFigure, SpriteAction(), FDirection, FFrame, looks, *wb_ScreenPic,
                                 EffectValue(), false, 1, true, 0, 0);
  else
    wb_MainRole->DrawRole(x, y, this, FFigure, SpriteAction(), FDirection, FFrame, looks, *wb_ScreenPic,
                          EffectValue(), false, 1, true, 0, 0);
}

void TOzm_ChildMan::DrawDisguise(int32_t ViewX, int32_t ViewY, bool Reduced, int Effect, int Action) {
  if (!wb_MainRole || !wb_ScreenPic) return;
  const TDisguiseChoice choice = ChooseDisguise(FDisguiseSprite, Action);
  const uint16_t looks[3] = {FEquip[0].Item, FEquip[1].Item, FEquip[2].Item};
  const int x = FX - ViewX, y = FY - ViewY;
  // Creatures are drawn without the equipment; the two figure cases below pass it on.
  if (choice.Draw == TDisguiseDraw::Creature) {
    if (Reduced)
      wb_MainRole->DrawNpcSpriteReduced(x, y, this, FDisguiseSprite, choice.Action, FDirection, FFrame, *wb_ScreenPic,
                                        Effect, 0, 1, 1, 0, 0);
    else
      wb_MainRole->DrawNpcSprite(x, y, this, FDisguiseSprite, choice.Action, FDirection, FFrame, *wb_ScreenPic,
                                 Effect, 0, 1, 1, 0, 0);
    return;
  }
  const int figure = choice.Draw == TDisguiseDraw::FigureCode ? FDisguiseSprite : FFigure;
  if (Reduced)
    wb_MainRole->DrawRoleReduced(x, y, this, figure, choice.Action, FDirection, FFrame, looks, *wb_ScreenPic, Effect,
                                 false, 1, true, 0, 0);
  else
    wb_MainRole->DrawRole(x, y, this, figure, choice.Action, FDirection, FFrame, looks, *wb_ScreenPic, Effect, false,
                          1, true, 0, 0);
}

void TOzm_ChildMan::DrawFigure(int32_t ViewX, int32_t ViewY) {
  // Drawing also drives the farm work of a standing child, and does so before the scene checks
  // that may return early.
  if (FAction == kStand) UpdateFarmWork();
  try {
    const uint8_t kind = CurrentSceneKind();
    bool reduced = true;
    if (kind == 0) {
      // A child in its whirlwind skips the riding rule, so it stays visible and reduced even with
      // FCart set.
      if (!WindRuns(*this) && FCart != 0 && FState == 0) {
        // Riding a carriage with the parent: full size, only while inside it.
        if (!AboardCart()) return;
        reduced = false;
      }
    } else if (kind == 1 || kind == 6 || kind == 8) {
      if (OwnOnWarMap()) return;
      reduced = ReducedFigures();
    } else {
      return;
    }
    // The whirlwind is tested before the disguise, so a disguised child shows its own figure while
    // it runs. The wind is added over the body and must therefore be drawn second.
    if (WindRuns(*this)) {
      DrawBody(ViewX, ViewY, reduced);
      DrawWind(ViewX, ViewY);
    } else if (FDisguised) {
      DrawDisguise(ViewX, ViewY, reduced, EffectValue(), SpriteAction());
    } else {
      DrawBody(ViewX, ViewY, reduced);
    }
  } catch (const std::exception& e) {
    WriteErrorLog(Format("Child %d not drawn: %s", FId, e.what()));
  }
}

void TOzm_ChildMan::DrawOnShip(int32_t ViewX, int32_t ViewY) {
  if (CurrentSceneKind() != 0 || !wb_MainRole || !wb_ScreenPic) return;
  const uint16_t looks[3] = {FEquip[0].Item, FEquip[1].Item, FEquip[2].Item};
  // Only walking is told apart here: a jump shows as action 7, and a disguise has no effect on
  // deck.
  wb_MainRole->DrawRole(FDeckX - ViewX, FDeckY - ViewY, this, FFigure, FAction == kWalk ? 1 : 7, FDirection, FFrame,
                        looks, *wb_ScreenPic, EffectValue(), false, 1, true, 0, 0);
}

void TOzm_ChildMan::DrawWind(int32_t ViewX, int32_t ViewY) {
  if (!SessionSlot(&TWorldState::wb_ChildManager) || !wb_ScreenPic) return;
  const int32_t step = FWindStep;
  // Steps 0 to 14 use 200-pixel frames stacked downward in the first picture, so step 3 takes rows
  // 600 to 800. Later steps use 120-pixel frames of the second picture, counted from 15, so step
  // 16 takes rows 120 to 240.
  if (step < 15) {
    const Twb_Mem8bit* pic = SessionSlot(&TWorldState::wb_ChildManager)->FWhirlPicture.get();
    if (!pic || !pic->Pixels) return;
    wb_ScreenPic->DrawRectAdditive(FX - ViewX - 100, FY - ViewY - 150, *pic,
                                   TRect{0, step * 200, 200, step * 200 + 200}, 1);
    return;
  }
  const Twb_Mem8bit* pic = SessionSlot(&TWorldState::wb_ChildManager)->FWindPicture.get();
  if (!pic || !pic->Pixels) return;
  wb_ScreenPic->DrawRectAdditive(FX - ViewX - 60, FY - ViewY - 60, *pic,
                                 TRect{0, (step - 15) * 120, 120, (step - 14) * 120}, 1);
}

void TOzm_ChildMan::StepStateIcon() {
  // At most one frame is advanced per call, however long the pause was, so the icon never skips
  // frames.
  if (wb_NowTime - FIconTime > kIconFrameMs) {
    FIconTime = wb_NowTime;
    ++FIconFrame;
  }
  if (FIconFrame < 0 || FIconFrame >= kIconFrames) FIconFrame = 0;
}

void TOzm_ChildMan::DrawStateIcon(int32_t ViewX, int32_t ViewY) {
  if (FState < 1 || FState > 4) return;
  // The animation advances before the scene kind is checked, so it keeps running in scenes that
  // show no icon.
  StepStateIcon();
  const uint8_t kind = CurrentSceneKind();
  const int32_t x = FX - ViewX, y = FY - ViewY;
  TRect box;
  if (kind == 0)
    box = TRect{x - 16, y - 120, x + 16, y - 88};
  else if (kind == 1 || kind == 6 || kind == 8)
    box = TRect{x - 24, y - 150, x + 24, y - 102};
  else
    return;
  if (!wb_ManManager) return;
  wb_ManManager->TakeHeadMarkerPictures();
  // States 1 to 4 select entries 3 to 6, which is why the state range is checked first.
  // TakeHeadMarkerPictures runs before the table is read.
  const int32_t pic = wb_ManManager->FHeadMarkerPics[static_cast<size_t>(FState + 2)];
  DrawInterfaceFrameStretched(pic, TRect{FIconFrame * kIconSize, 0, FIconFrame * kIconSize + kIconSize, kIconSize},
                              box);
}

namespace {

void DrawName(const std::string& Name, int32_t X, int32_t Y) {
  if (!wb_Chinese || !wb_ScreenPic || Name.empty()) return;
  wb_Chinese->DrawTextToPic(X, Y, 1, *wb_ScreenPic, Name, 16, 200, 0, kChildLabelColour, 0);
}

}  // namespace

void TOzm_ChildMan::DrawLabel(int32_t ViewX, int32_t ViewY) {
  // Children in a cart are named by DrawLabelInCart instead.
  if (FCart != 0 || OwnOnWarMap()) return;
  const bool deck = SeaViewShown();
  const int32_t px = deck ? FDeckX : FX, py = deck ? FDeckY : FY;
  DrawName(FName, px - ViewX - 40, py - ViewY - 90);
}

void TOzm_ChildMan::DrawLabelInCart(int32_t ViewX, int32_t ViewY) {
  int32_t bx = FX - 40, by = FY - 118;
  // Above 500 the position is on the map and the view origin is taken off; otherwise it is used as
  // a screen position. With FY 400, ViewY 100 and cart 501 the name lands at 400 - 118 - 100 + 18
  // = 200.
  if (FCart > 500) {
    bx -= ViewX;
    by -= ViewY;
  }
  DrawName(FName, bx, by + 18);
}
