/*
 * Shows a screen-sized cut of a large region picture with markers laid over it. Open fixes the
 * region through PlaceOwn, then selects the tracked person and the listed positions by that
 * region, and finally clamps the view. Places are kept in picture coordinates, and Draw subtracts
 * the view's corner to get screen positions. The arrows move only the view.
 */
#include "hud/Tol_MapForm.h"

#include "hud/MapForm.h"
#include "hud/RegionMapRules.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/Tol_Widgets.h"
#include "world/session/GameModule.h"
#include "hud/HudState.h"

namespace {

constexpr int32_t kScreenW = 800, kScreenH = 600;
constexpr int32_t kMarkerSize = 12;

struct TArrow {
  const char* Key;
  int32_t X, Y;
};
// The order matters: an entry's index plus 1 becomes the button's tag and so the direction Scroll
// receives, giving left, right, up, down.
constexpr TArrow kArrowButtons[4] = {{"map011", 25, 287}, {"map012", 750, 287}, {"map013", 387, 25}, {"map014", 387, 550}};

}  // namespace

TTol_MapForm::TTol_MapForm() {
  SetBounds(0, 0, kScreenW, kScreenH);
  SetBorderWidth(0);
  Visible = false;
  Enabled = true;
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("SMap001");
  for (int32_t i = 0; i < 4; ++i) {
    auto* b = new TTol_AddButton(this);
    b->SetBounds(kArrowButtons[i].X, kArrowButtons[i].Y, 25, 25);
    SetButtonPicture(*b, kArrowButtons[i].Key);
    b->Tag = i + 1;
    b->OnPress = [this](int32_t tag) { Scroll(tag); };
    b->Visible = true;
    b->Enabled = true;
    FArrows[static_cast<size_t>(i)] = b;
  }
  FOwnPic = p.PictureNo("inf005");
  FMarkPic = p.PictureNo("inf006");
  FTrackPic = p.PictureNo("fpoint");
  FBlink.Randomize();
}

TTol_MapForm::~TTol_MapForm() {
  ForgetSessionSlot(&THudState::wb_TolMapForm, this);
}

TTol_MapForm::TPoint2 TTol_MapForm::PlaceOwn(bool Open, uint16_t Map, int32_t X, int32_t Y) {
  const regionmap::TRegionPlace at = regionmap::PlaceOnRegionMap(Map, X, Y);
  FRegion = at.Region;
  // Region 0 has no picture, so the previous picture and view are kept.
  if (Open && at.Region != 0) {
    const regionmap::TRegionPicture pic = regionmap::PictureOf(at.Region);
    FRegionPic = WidgetPaint().PictureNo(pic.Key);
    FPicWidth = pic.Width;
    FPicHeight = pic.Height;
    // A place at (1000, 700) gives the view corner (600, 400). Near an edge the result may be
    // negative, which Open's closing Scroll call corrects.
    FViewX = at.X - kScreenW / 2;
    FViewY = at.Y - kScreenH / 2;
  }
  return TPoint2{at.X, at.Y};
}

void TTol_MapForm::Open() {
  SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
  const TWorldMapInputs in = WorldMapSource().Read();
  // This has to run first: it sets FRegion, which the tracked person and the listed marks are
  // compared with.
  FOwnPoint = PlaceOwn(true, in.OwnMap, in.OwnX, in.OwnY);
  // Cleared beforehand, so that a person in another region, or none at all, leaves no old marker.
  FTrackPoint = {};
  if (in.TrackMap != 0 && regionmap::IsOnRegionMap(in.TrackMap)) {
    const regionmap::TRegionPlace t = regionmap::PlaceOnRegionMap(in.TrackMap, in.TrackX, in.TrackY);
    if (t.Region == FRegion) FTrackPoint = {t.X, t.Y};
  }
  RefreshMarks();
  // Direction 0 moves nothing but still clamps the freshly centred view to the picture.
  Scroll(0);
}

void TTol_MapForm::RefreshMarks() {
  // (0, 0) stands for no marker; positions that fail the tests below keep it and are not drawn.
  FMarks.fill({});
  const TFep_MapForm* world = SessionSlot(&THudState::wb_MapForm);
  if (!world) return;
  for (size_t i = 0; i < world->FMarkCount && i < FMarks.size(); ++i) {
    const TFep_MapForm::TMark& m = world->FMarks[i];
    if (m.Map == 0 || !regionmap::IsOnRegionMap(m.Map)) continue;
    const regionmap::TRegionPlace at = regionmap::PlaceOnRegionMap(m.Map, m.X, m.Y);
    if (at.Region == FRegion) FMarks[i] = {at.X, at.Y};
  }
}

void TTol_MapForm::Scroll(int32_t Direction) {
  switch (Direction) {
    case 1: FViewX -= 80; break;
    case 2: FViewX += 80; break;
    case 3: FViewY -= 60; break;
    case 4: FViewY += 60; break;
    default: break;
  }
  // On a picture 2000 wide, a view at 1180 moved right by 80 would reach 1260; as 1260 + 800
  // passes the edge, it becomes 1200.
  if (FViewX <= 0) FViewX = 0;
  else if (FViewX + Width >= FPicWidth) FViewX = FPicWidth - Width;
  if (FViewY <= 0) FViewY = 0;
  else if (FViewY + Height >= FPicHeight) FViewY = FPicHeight - Height;
}

void TTol_MapForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPictureRect(FRegionPic, 0, 0, TRect{FViewX, FViewY, FViewX + kScreenW, FViewY + kScreenH}, false);
  p.DrawPictureRect(Picture, 0, 0, TRect{0, 0, kScreenW, kScreenH}, true);
  FMarkersDrawn = FBlink.Random(2) == 1;
  if (FMarkersDrawn) {
    const TWorldMapInputs in = WorldMapSource().Read();
    // Passing false updates the player's place without centring on him, so a view moved by the
    // arrows stays put while he walks.
    FOwnPoint = PlaceOwn(false, in.OwnMap, in.OwnX, in.OwnY);
    // The own and listed markers use the second 12-pixel tile of their pictures, the tracked one
    // the first.
    const TRect second{kMarkerSize, 0, 2 * kMarkerSize, kMarkerSize};
    if (FOwnPoint.Shown()) p.DrawPictureRect(FOwnPic, FOwnPoint.X - FViewX, FOwnPoint.Y - FViewY, second, true);
    for (const TPoint2& m : FMarks)
      if (m.X != 0 && m.Y != 0) p.DrawPictureRect(FMarkPic, m.X - FViewX, m.Y - FViewY, second, true);
    if (FTrackPoint.Shown())
      p.DrawPictureRect(FTrackPic, FTrackPoint.X - FViewX, FTrackPoint.Y - FViewY,
                        TRect{0, 0, kMarkerSize, kMarkerSize}, true);
  }
  // The window fills the screen, so no test of the mouse position is needed.
  handler.Hover = this;
  DrawChildren(handler);
}

void RegisterRegionMap(TGameModule& m) { m.Window(&THudState::wb_TolMapForm); }
