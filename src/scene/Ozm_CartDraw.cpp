// The vehicles in the map view's draw order, their sprites and the label over the one
// under the mouse.
#include <exception>

#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FileLog.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartManager.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/Ozm_ChildManager.h"
#include "world/WorldState.h"
#include "world/ManManager.h"
#include "world/SceneState.h"

void TOzm_CartManager::AddToDrawList(int32_t ViewX, int32_t ViewY) {
  TMapView* view = wb_MapView;
  if (!view || !wb_SceneState || wb_SceneState->FSceneKind != 0) return;
  // Slots can be empty, so each pointer is tested. The window is wider than the 800 by 540 map
  // area so that a vehicle whose anchor lies just outside still shows its visible part: with ViewX
  // at 1000, FX from 850 to 1949 is kept.
  for (int32_t i = 0; i < FHighCount; ++i) {
    TOzm_Cart* c = FCarts[static_cast<size_t>(i)].get();
    if (c && c->FX >= ViewX - 150 && c->FX < ViewX + 950 && c->FY >= ViewY - 10 && c->FY < ViewY + 640)
      view->AddDrawOrder(c, 0, c->FX, c->FY);
  }
}

void TOzm_CartManager::AddPassengersToDrawList(int32_t OriginX, int32_t OriginY) const {
  const TOzm_Cart* c = OwnCart();
  TMapView* view = wb_MapView;
  if (!c || !view || !wb_ManManager) return;
  // The small coaches fill the screen above the panel; the ferries scroll with the view.
  const bool screen = c->FId <= 500;
  // Riders are compared in whichever space their coordinates use: for ids up to 500 the limits are
  // fixed screen pixels, above that they move with the origin. With OriginX at 1000 a ferry rider
  // is listed for x from 940 to 1859.
  const int32_t left = screen ? 0 : OriginX - 60, right = screen ? 800 : OriginX + 860;
  const int32_t top = screen ? 0 : OriginY, bottom = screen ? 540 : OriginY + 660;
  TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager);
  for (size_t s = 1; s <= 20; ++s) {
    // A seat holds a man's id, with 0 for an empty one; index 0 of the array is not used.
    if (c->FSeats[s] == 0) continue;
    try {
      Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(c->FSeats[s]));
      if (!man) continue;
      // A hidden passenger is passed over with its child; one outside the view still
      // brings its child, which may sit inside it.
      if (!man->FVisible) continue;
      const int32_t x = man->GetX(), y = man->GetY();
      if (x >= left && x < right && y >= top && y < bottom) view->AddDrawOrder(man, 0, x, y);
      // The child is looked up by an id derived from its carrier's, and only when the carrier is
      // flagged as having one.
      if (TOzm_ChildMan* child = man->FHasChild && children ? children->FindById(ChildIdOf(man->FId)) : nullptr)
        view->AddDrawOrder(child, 0, child->GetX(), child->GetY());
    } catch (const std::exception&) {
      // One broken seat must not keep the others off the list.
    }
  }
}

void TOzm_Cart::Draw(int32_t ViewX, int32_t ViewY) { Paint(ViewX, ViewY); }

void TOzm_Cart::Paint(int32_t ViewX, int32_t ViewY) {
  if (wb_SceneState && wb_SceneState->FSceneKind == 0 && wb_MainRole && wb_ScreenPic)
    wb_MainRole->DrawNpcSprite(FX - ViewX, FY - ViewY, this, static_cast<uint32_t>(FSprite), FState == 0 ? 2 : 1,
                               FDirection, FFrame, *wb_ScreenPic, 0, 0, 1, 1, 0, 0);
  // The countdown advances once per Paint call, outside the guard above, so it moves on even when
  // the sprite is not drawn. Painting a cart twice in one frame would step it twice.
  StepCountdown();
}

std::array<std::string, 4> TOzm_Cart::LabelLines() const {
  std::array<std::string, 4> lines;
  lines[0] = CartRouteName(FRoute) + "  " + "第" + " " + std::to_string(FRun) + " " + "班";
  const int32_t g = wb_CartManager ? wb_CartManager->PositionOfStation(FStationId, FRoute, FStopIndex) : 0;
  // Turns the position code into the number of the next station: 0 gives 1, 1 and 2 give 2, 3 and
  // 4 give 3. Past the end of the route the name comes back empty and the line stays blank.
  const int32_t k = (g + 1) / 2 + 1;
  const std::string next = CartStationName(FRoute, k);
  lines[1] = next.empty() ? std::string() : "下一站：" + next;
  lines[2] = std::string(CartIsFerry(FRoute) ? "船内人数： " : "车内人数： ") + std::to_string(OccupiedSeats()) + " " + "人";
  // The departure line needs all four conditions; otherwise it stays empty, which DrawHoverLabel
  // takes as the sign to leave it out.
  if (FState == 0 && FDocked && FCountdown >= 0 && FNotTerminal) lines[3] = "约 " + std::to_string(FCountdown) + " " + "秒过后出发";
  return lines;
}

void TOzm_Cart::DrawHoverLabel() {
  TDirectDrawSurface* back = GameBackBuffer();
  const TMapView* view = wb_MapView;
  if (!back || !view || !wb_Chinese) return;
  try {
    const std::array<std::string, 4> lines = LabelLines();
    // Map position minus view origin gives screen pixels; the label starts 50 left of and 120
    // above the cart's anchor, with rows 20 apart.
    const int32_t x = FX - view->FViewX - 50, y = FY - view->FViewY - 120;
    wb_Chinese->DrawText(x, y, 1, *back, lines[0], 15, 200, 0, 0xFFE0, 0);
    wb_Chinese->DrawText(x, y + 20, 1, *back, lines[1], 15, 160, 0, 0xFFE0, 0);
    wb_Chinese->DrawText(x, y + 40, 1, *back, lines[2], 15, 160, 0, 0xFFE0, 0);
    if (!lines[3].empty()) wb_Chinese->DrawText(x, y + 60, 1, *back, lines[3], 15, 160, 0, 0xFFFF, 0);
  } catch (const std::exception& e) {
    WriteErrorLog(std::string("TOzm_Cart.DrawHoverLabel: ") + e.what());
  }
}
