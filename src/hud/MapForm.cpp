/*
 * Draws one page of the world map with its labels and blinking marks. Draw takes a single snapshot
 * from WorldMapSource and passes it down, so the page and the marks of a frame rest on the same
 * values. FPageCol and FPageRow hold the page; ChoosePage sets them until an arrow press raises
 * FScrolled. FOpenState is 0 after a hidden Draw, 1 when this window shows the map itself and 2
 * when the region map has taken its place.
 */
#include "hud/MapForm.h"

#include <algorithm>

#include "hud/RegionMapRules.h"
#include "hud/Tol_MapForm.h"

#include "engine/util/FrameClock.h"
#include "platform/Bytes.h"
#include "scene/Ozm_CartManager.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "hud/HudState.h"

using worldmap::TPoint2;

namespace {

constexpr uint8_t kElementScene = 1;
constexpr int32_t kMarkSize = 12;
// Labels: line advance and wrap width.
constexpr int32_t kLabelLine = 15, kLabelWrap = 100;

class TGameWorldMapSource final : public IWorldMapSource {
 public:
  // An object that does not exist leaves its fields at the zero defaults, so the caller gets a
  // usable snapshot in any case.
  TWorldMapInputs Read() const override {
    TWorldMapInputs in;
    if (const Twb_SceneCtrl* scene = wb_SceneCtrl) {
      in.SceneKind = scene->FSceneKind;
      in.TrackMap = scene->FTrackMap;
      in.TrackX = scene->FTrackX;
      in.TrackY = scene->FTrackY;
      in.TrackTime = scene->FTrackTime;
    }
    if (const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr) {
      in.OwnMap = own->FMapNo;
      in.OwnX = own->FX;
      in.OwnY = own->FY;
    }
    // Riding, the vehicle is where the player is.
    if (wb_Role1 && wb_Role1->FRidingCart != 0 && wb_CartManager) {
      // Only the position is replaced: OwnMap still comes from the man, and without an own cart
      // the man's position stands.
      if (const TOzm_Cart* cart = wb_CartManager->OwnCart()) {
        in.OwnX = cart->FX;
        in.OwnY = cart->FY;
      }
    }
    return in;
  }
  void EndTracking() override {
    if (Twb_SceneCtrl* scene = wb_SceneCtrl) scene->FTrackTime = 0;
  }
};

TGameWorldMapSource gGameSource;
IWorldMapSource* gSource = nullptr;

Twb_Button* ScrollButton(TFep_MapForm* form, int32_t left, int32_t top, const char* key) {
  auto* b = new Twb_Button(form);
  b->SetBounds(left, top, 25, 25);
  SetButtonPicture(*b, key);
  b->Visible = true;
  b->Enabled = true;
  return b;
}

// The element scenes whose maps may have a local map picture.
bool HasLocalMapGroup(uint16_t map) {
  // Integer division groups the maps by hundreds: map 1305 gives 13 and counts, map 1400 gives 14
  // and does not.
  switch (map / 100) {
    case 0: case 13: case 28: case 33: case 81: case 82: return true;
    default: return false;
  }
}

}  // namespace

IWorldMapSource& WorldMapSource() { return gSource ? *gSource : gGameSource; }
void SetWorldMapSource(IWorldMapSource* Source) { gSource = Source; }

TFep_MapForm::TFep_MapForm() {
  SetBounds(0, 0, 800, 600);
  SetBorderWidth(0);
  Visible = false;
  Enabled = true;
  IWidgetPaint& p = WidgetPaint();
  FOwnMarkPic = p.PictureNo("inf005");
  FListMarkPic = p.PictureNo("inf006");
  FTargetPic = p.PictureNo("fpoint");
  FCityIconPic = p.PictureNo("Map018");
  FBtnLeft = ScrollButton(this, 25, 270, "map011");
  FBtnLeft->OnPress = [this](TShiftState, int) { ScrollLeftClick(); };
  FBtnRight = ScrollButton(this, 750, 270, "map012");
  FBtnRight->OnPress = [this](TShiftState, int) { ScrollRightClick(); };
  FBtnUp = ScrollButton(this, 750, 240, "map013");
  FBtnUp->OnPress = [this](TShiftState, int) { ScrollUpClick(); };
  FBtnDown = ScrollButton(this, 750, 300, "map014");
  FBtnDown->OnPress = [this](TShiftState, int) { ScrollDownClick(); };
}

void TFep_MapForm::ScrollLeftClick() {
  // The pages left of these have no sheets of their own row.
  if (FPageCol == 2 && (FPageRow == -2 || FPageRow == -1 || FPageRow == 1)) return;
  // The column stops at -1. FScrolled is set even when the column could not move, so the page
  // stops following the player all the same.
  if (FPageCol > -1) --FPageCol;
  FScrolled = true;
}

void TFep_MapForm::ScrollRightClick() {
  if ((FPageCol == 2 && (FPageRow == -2 || FPageRow == -1)) || (FPageCol == 0 && FPageRow == 1)) return;
  if (FPageCol < FPageCols - 1) ++FPageCol;
  FScrolled = true;
  // The row goes back to 0 except on page (3, 1) and in column 0. A step from (2, 1) lands on (3,
  // 1) and keeps its row; one from (1, 1) ends on (2, 0).
  if (!(FPageCol == 3 && FPageRow == 1) && FPageCol != 0) FPageRow = 0;
}

void TFep_MapForm::ScrollUpClick() {
  // Lowered first, then held at the column's own top: -1 in column 0, -2 in column 2 and 0
  // elsewhere.
  --FPageRow;
  if (FPageCol == 0) {
    if (FPageRow < -1) FPageRow = -1;
  } else if (FPageCol == 2) {
    if (FPageRow < -2) FPageRow = -2;
  } else if (FPageRow < 0) {
    FPageRow = 0;
  }
  FScrolled = true;
}

void TFep_MapForm::ScrollDownClick() {
  if (FPageRow < FPageRows - 1) ++FPageRow;
  FScrolled = true;
}

void TFep_MapForm::ChoosePage(const TWorldMapInputs& In) {
  worldmap::ChoosePage(In.SceneKind, In.OwnMap, FPageCol, FPageRow);
}

void TFep_MapForm::SetMarks(const uint8_t* Data, size_t Length) {
  // Only whole records count: 20 bytes give 3 marks and leave 2 bytes unread. 72 bytes hold 12
  // records but are cut to 10, the size of FMarks. An empty answer sets the count to 0, which
  // takes earlier marks off the map.
  const size_t count = std::min<size_t>(Length / 6, kMaxMarks);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* r = Data + i * 6;
    FMarks[i] = TMark{LoadU16(r), LoadU16(r + 2), LoadU16(r + 4)};
  }
  FMarkCount = static_cast<uint8_t>(count);
}

void TFep_MapForm::CheckLocalMap(const TWorldMapInputs& In) {
  // Set before the early returns, so that Draw does not repeat this check on every frame; it runs
  // again only after the window has been hidden.
  FOpenState = 1;
  // Some element scenes have a place on a region picture: the region map is shown
  // instead, and this window draws nothing while it stays the top one.
  if (In.SceneKind != kElementScene || !HasLocalMapGroup(In.OwnMap)) return;
  TTol_MapForm* region = OpenSessionWindow(&THudState::wb_TolMapForm);
  if (!region || !regionmap::IsOnRegionMap(In.OwnMap)) return;
  FOpenState = 2;
  region->Open();
}

void TFep_MapForm::DrawSheets() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint2 off = worldmap::PageOffset(FPageCol, FPageRow, FPageWidth, FPageHeight);
  for (const worldmap::TSheet& s : worldmap::SheetsOfPage(FPageCol, FPageRow))
    p.DrawPicture(p.PictureNo(s.Key), Left + s.X - off.X, Top + s.Y - off.Y, false);
}

// Label positions leave out Left and Top, so they match the sheets as long as the window stands at
// 0, 0, where the constructor puts it.
void TFep_MapForm::DrawLabels(int32_t XOffset, int32_t YOffset) {
  IWidgetPaint& p = WidgetPaint();
  for (const worldmap::TLabel& l : worldmap::Labels())
    p.DrawText(0, l.X - XOffset, l.Y - YOffset, 1, worldmap::NameText(l.Table, l.Index), kLabelLine, kLabelWrap, 0,
               l.Colour, 0);
  for (const TPoint2& c : worldmap::CityIcons()) p.DrawPicture(FCityIconPic, c.X - XOffset, c.Y - YOffset, true);
}

void TFep_MapForm::DrawListedMarks(TPoint2 Offset) {
  IWidgetPaint& p = WidgetPaint();
  for (size_t i = 0; i < FMarkCount && i < FMarks.size(); ++i) {
    TPoint2 at;
    // A mark on a map that no rule places is passed over; the ones after it are still drawn.
    if (!worldmap::WorldPoint(worldmap::TMarkKind::Listed, 0, FMarks[i].Map, FMarks[i].X, FMarks[i].Y, at)) continue;
    p.DrawPictureRect(FListMarkPic, at.X - Offset.X, at.Y - Offset.Y, TRect{kMarkSize, 0, 2 * kMarkSize, kMarkSize},
                      true);
  }
}

void TFep_MapForm::DrawTrackedTarget(const TWorldMapInputs& In, TPoint2 Offset) {
  // The tracked player blinks at half the rate of the other markers.
  if (wb_NowTime % 2 != 0) return;
  if (In.TrackX == worldmap::kHiddenPoint.X || In.TrackY == worldmap::kHiddenPoint.Y) return;
  TPoint2 at;
  if (!worldmap::WorldPoint(worldmap::TMarkKind::Tracked, In.SceneKind, In.TrackMap, In.TrackX, In.TrackY, at))
    return;
  WidgetPaint().DrawPictureRect(FTargetPic, at.X - Offset.X + 5, at.Y - Offset.Y + 5,
                                TRect{0, 0, kMarkSize, kMarkSize}, true);
}

void TFep_MapForm::DrawMarkers(const TWorldMapInputs& In, TPoint2 Offset) {
  TPoint2 own;
  const bool ownKnown =
      worldmap::WorldPoint(worldmap::TMarkKind::Own, In.SceneKind, In.OwnMap, In.OwnX, In.OwnY, own);
  // The tracked target is drawn first, then the own mark, then the listed ones, so the later lie
  // on top where they meet.
  if (wb_NowTime - In.TrackTime < kTrackMs)
    DrawTrackedTarget(In, Offset);
  else
    WorldMapSource().EndTracking();
  if (ownKnown)
    WidgetPaint().DrawPictureRect(FOwnMarkPic, own.X - Offset.X, own.Y - Offset.Y,
                                  TRect{kMarkSize, 0, 2 * kMarkSize, kMarkSize}, true);
  DrawListedMarks(Offset);
}

void TFep_MapForm::Draw(Twb_MenuHandler& handler) {
  // A hidden window uses its Draw call to reset itself: the next showing follows the player again
  // and repeats the local map check. A region map still showing is taken down along with it.
  if (!Visible) {
    FScrolled = false;
    FOpenState = 0;
    if (TTol_MapForm* region = SessionSlot(&THudState::wb_TolMapForm); region && region->Visible) {
      handler.HideLater(region);
    }
    return;
  }
  const TWorldMapInputs in = WorldMapSource().Read();
  if (in.SceneKind == kBattleScene) {
    FScrolled = false;
    return;
  }
  if (FOpenState == 0) CheckLocalMap(in);
  if (FOpenState == 2) return;
  // Columns -1 and 1 have no rows to scroll through, so the up and down arrows are off there.
  const bool rows = FPageCol >= 2 || FPageCol == 0;
  FBtnUp->Enabled = rows;
  FBtnDown->Enabled = rows;
  FBtnLeft->Enabled = true;
  FBtnRight->Enabled = true;
  // Must come before DrawSheets and PageOffset, which both read the page; otherwise a change of
  // map would show one frame late.
  if (!FScrolled) ChoosePage(in);
  DrawSheets();
  const TPoint2 off = worldmap::PageOffset(FPageCol, FPageRow, FPageWidth, FPageHeight);
  DrawLabels(off.X, off.Y);
  FBlink ^= 1;
  // FBlink flips between 0 and 1 on each drawn frame, so the marks appear on one frame and are
  // left out on the next.
  if (FBlink == 1) DrawMarkers(in, off);
  // The map takes every click that misses its buttons: a click on it closes it.
  handler.Hover = this;
  DrawChildren(handler);
}
