// Children following their parents: other characters' children walk or jump beside
// their parent's goal; the own child finds a real path on the current kind of map
// and walks it turn point by turn point from the frame.
#include <algorithm>
#include <cstdlib>
#include <exception>

#include "engine/util/FindDiamondPath.h"
#include "engine/util/FindPath.h"
#include "engine/util/Geometry.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/ManProcs.h"
#include "world/MapView.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Ozm_KidManager.h"
#include "world/PathFinders.h"
#include "world/SceneState.h"
#include "world/WalkGrounds.h"

namespace {

constexpr int32_t kFollowDistance = 60;
constexpr int32_t kCartDistance = 40;
constexpr int32_t kSightStep = 6;

// A child that stays with its parent: on the map and in state 0.
TOzm_ChildMan* Following(const TOzm_ChildManager& T, int32_t ChildId) {
  TOzm_ChildMan* c = T.FindById(ChildId);
  return c && c->FState == 0 ? c : nullptr;
}

// The layout of the house or headquarters the view shows; null while none.
const TMapView::ILayoutCells* Layout() { return wb_MapView ? wb_MapView->FLayout : nullptr; }

bool BlockedAtPixel(const TMapView::ILayoutCells& L, int32_t X, int32_t Y) {
  int32_t c1 = 0, c2 = 0;
  L.PixelToCell(X, Y, c1, c2);
  return L.IsBlockedCell(c1, c2);
}

// The n-th 6-pixel step of the line from A toward B, along its longer axis.
TPoint SightPoint(int32_t Ax, int32_t Ay, int32_t Bx, int32_t By, int32_t N) {
  const int32_t dx = Bx - Ax, dy = By - Ay;
  const bool alongY = std::abs(dx) < std::abs(dy);
  const int32_t sx = alongY ? 0 : (dx < 0 ? -kSightStep : kSightStep);
  const int32_t sy = alongY ? (dy < 0 ? -kSightStep : kSightStep) : 0;
  return LinePointAtStep(Ax, Ay, Bx, By, sx, sy, N);
}

int32_t SightSteps(int32_t Ax, int32_t Ay, int32_t Bx, int32_t By) {
  return std::max(std::abs(Bx - Ax), std::abs(By - Ay)) / kSightStep;
}

bool CanSee(const TMapView::ILayoutCells& L, int32_t Ax, int32_t Ay, int32_t Bx, int32_t By) {
  if (Ax == Bx && Ay == By) return true;
  const int32_t n = SightSteps(Ax, Ay, Bx, By);
  for (int32_t i = 1; i <= n; ++i) {
    const TPoint p = SightPoint(Ax, Ay, Bx, By, i);
    if (BlockedAtPixel(L, p.X, p.Y)) return false;
  }
  return true;
}

}  // namespace

// ---- Other characters' children ----

void TOzm_ChildManager::FollowParent(int32_t ChildId, int32_t X, int32_t Y, int32_t Direction) {
  TOzm_ChildMan* c = Following(*this, ChildId);
  if (!c) return;
  int32_t x = 0, y = 0;
  ChildSpotNear(X, Y, kFollowDistance, Direction, x, y);
  c->WalkTo(x, y);
}

void TOzm_ChildManager::JumpWithParent(int32_t ParentId, int32_t ToX, int32_t ToY) {
  if (TOzm_ChildMan* c = Following(*this, ChildIdOf(ParentId))) c->JumpTo(c->GetX(), c->GetY(), ToX, ToY);
}

// ---- The own child ----

void TOzm_ChildManager::FollowOwnCharacter(int32_t X, int32_t Y, int32_t Direction) {
  if (!FOwnChild || FOwnChild->FState != 0) return;
  switch (CurrentSceneKind()) {
    case 0: WalkOwnChildNear(X, Y, Direction); break;
    case 1:
    case 8: WalkOwnChildDirect(X, Y, Direction); break;
    case 6: WalkOwnChildNearInBuilding(X, Y, Direction); break;
    default: break;
  }
}

void TOzm_ChildManager::WalkOwnChildNear(int32_t X, int32_t Y, int32_t Direction) {
  int32_t x = 0, y = 0;
  if (FindFreeSpotNear(X, Y, kFollowDistance, Direction, x, y)) WalkOwnChildTo(x, y);
}

void TOzm_ChildManager::WalkOwnChildDirect(int32_t X, int32_t Y, int32_t Direction) {
  int32_t x = 0, y = 0;
  if (FOwnChild && FindFreeSpotNear(X, Y, kFollowDistance, Direction, x, y)) FOwnChild->WalkTo(x, y);
}

void TOzm_ChildManager::WalkOwnChildNearInBuilding(int32_t X, int32_t Y, int32_t Direction) {
  int32_t x = 0, y = 0;
  ChildSpotNear(X, Y, kFollowDistance, Direction, x, y);
  WalkOwnChildInBuilding(x, y);
}

void TOzm_ChildManager::WalkOwnChildNearInScene(int32_t X, int32_t Y, int32_t Direction) {
  int32_t x = 0, y = 0;
  ChildSpotNear(X, Y, kFollowDistance, Direction, x, y);
  WalkOwnChildInScene(x, y);
}

bool TOzm_ChildManager::IsPlacedObjectAt(int32_t Col, int32_t Row) const {
  const TOzm_ItemNpcManager* t = SessionSlot(&TWorldState::wb_ItemNpcManager);
  // Only resource areas block cells; the table is asked while their pictures or the
  // stalls' are loaded.
  if (!t || !(t->PicturesLoaded(TOzm_ItemNpc::kResourceArea) || t->PicturesLoaded(TOzm_ItemNpc::kStall))) return false;
  return t->IsCellBlocked(Col, Row);
}

namespace {

// The grid walk shared by the tile map and the element scene.
struct TGridWalk {
  int32_t Cell, Cols, Rows;
  Twb_FindPath* Finder;
  bool Scene;  // element scene: walks on the second position, blocked by the scene's grid
};

}  // namespace

// One search on the cells around the view: straight when it can, else the turn
// points of the path, else as far as the straight line reaches.
static void WalkOwnChildOnGrid(TOzm_ChildManager& T, const TGridWalk& G, int32_t X, int32_t Y) {
  TOzm_ChildMan* c = T.FOwnChild;
  if (!c) return;
  const auto walk = [&](int32_t x, int32_t y) {
    if (G.Scene)
      c->WalkOnDeckTo(x, y);
    else
      c->WalkTo(x, y);
  };
  const auto straight = [&] {
    walk(X, Y);
    T.FWalkStep = -1;
  };
  const int32_t s = G.Cell;
  const int32_t gl = (wb_MapView ? wb_MapView->FViewX : 0) / s, gt = (wb_MapView ? wb_MapView->FViewY : 0) / s;
  const int32_t fromX = G.Scene ? c->FDeckX : c->GetX(), fromY = G.Scene ? c->FDeckY : c->GetY();
  const int32_t sc = fromX / s - gl, sr = fromY / s - gt, gc = X / s - gl, gr = Y / s - gt;
  if (sc == gc && sr == gr) return straight();
  Twb_FindPath* f = G.Finder;
  const auto inside = [&](int32_t col, int32_t row) { return col >= 0 && col < G.Cols && row >= 0 && row < G.Rows; };
  // Without a finder of the grid's size, or with the child or the goal outside the
  // grid, there is nothing to search on.
  if (!f || f->Width != G.Cols || f->Height != G.Rows || !inside(sc, sr) || !inside(gc, gr)) return straight();
  try {
    for (int32_t i = 0; i < G.Rows; ++i)
      for (int32_t j = 0; j < G.Cols; ++j) {
        bool blocked = false;
        if (G.Scene)
          blocked = !wb_ElementGround || wb_ElementGround->IsBlocked(gt + i, gl + j);
        else
          blocked = !wb_TileGround || wb_TileGround->IsBlocked(gl + j, gt + i) || T.IsPlacedObjectAt(gl + j, gt + i);
        f->SetCell(j, i, blocked ? -1 : 0);
      }
    f->FindStraightPath(sc, sr, gc, gr);
    const int32_t straightCount = f->PathCount;
    const TPoint last = straightCount > 0 ? f->Path[static_cast<size_t>(straightCount - 1)] : TPoint{};
    if (straightCount >= 2 && last == TPoint{gc, gr}) return straight();
    const auto asFarAsStraight = [&] {
      if (straightCount < 2) return;
      walk((gl + last.X) * s + s / 2, (gt + last.Y) * s + s / 2);
      T.FWalkStep = -1;
    };
    if (f->GetCell(gc, gr) == -1) return asFarAsStraight();
    if (!f->FindPath(sc, sr, gc, gr)) return asFarAsStraight();
    f->BuildTurnList();
    if (f->TurnCount <= 1) return straight();
    const TPoint turn = f->Path[f->Turns[1]];
    walk((gl + turn.X) * s + s / 2, (gt + turn.Y) * s + s / 2);
    T.FWalkGoalX = X;
    T.FWalkGoalY = Y;
    T.FGridLeft = gl;
    T.FGridTop = gt;
    T.FWalkStep = 1;
  } catch (const std::exception&) {
    straight();
  }
}

void TOzm_ChildManager::WalkOwnChildTo(int32_t X, int32_t Y) {
  WalkOwnChildOnGrid(*this, TGridWalk{16, kTileCols, kTileRows, wb_KidPath, false}, X, Y);
}

void TOzm_ChildManager::WalkOwnChildInScene(int32_t X, int32_t Y) {
  WalkOwnChildOnGrid(*this, TGridWalk{20, kSceneCols, kSceneRows, wb_KidSmallPath, true}, X, Y);
}

void TOzm_ChildManager::WalkOwnChildInBuilding(int32_t X, int32_t Y) {
  TOzm_ChildMan* c = FOwnChild;
  if (!c) return;
  FWaypoints.clear();
  const TMapView::ILayoutCells* L = Layout();
  int32_t s1 = 0, s2 = 0, g1 = 0, g2 = 0;
  if (L) {
    L->PixelToCell(c->GetX(), c->GetY(), s1, s2);
    L->PixelToCell(X, Y, g1, g2);
  }
  if (!L || (s1 == g1 && s2 == g2)) {
    c->WalkTo(X, Y);
    FWalkStep = -1;
    return;
  }
  // The grid starts nine rows above the cell of the view origin.
  int32_t o1 = 0, o2 = 0;
  L->PixelToCell(wb_MapView->FViewX, wb_MapView->FViewY, o1, o2);
  o1 -= 9;
  Twb_FindDiamondPath* f = wb_KidDiamondPath;
  const auto inside = [](int32_t r, int32_t col) {
    return r >= 0 && r < kLayoutCells && col >= 0 && col < kLayoutCells;
  };
  bool found = false;
  if (f && f->Rows == kLayoutCells && f->Cols == kLayoutCells && inside(s1 - o1, s2 - o2) && inside(g1 - o1, g2 - o2)) {
    f->ResetSearch();
    for (int32_t r = 0; r < kLayoutCells; ++r)
      for (int32_t col = 0; col < kLayoutCells; ++col) f->SetCell(r, col, L->IsBlockedCell(o1 + r, o2 + col) ? 1 : 0);
    found = f->FindPath(s1 - o1, s2 - o2, g1 - o1, g2 - o2);
  }
  if (found) {
    // Along the path from the child toward the goal, each turn cell that can be seen
    // from the current start replaces the pending waypoint; one that cannot be seen
    // makes the pending one a waypoint and the new start.
    int32_t ax = c->GetX(), ay = c->GetY();
    bool pending = false;
    int32_t px = 0, py = 0;
    for (int32_t i = f->WaypointCount - 1; i >= 0; --i) {
      const Twb_FindDiamondPath::TRowCol& w = f->Waypoints[static_cast<size_t>(i)];
      int32_t x = 0, y = 0;
      L->CellToPixel(w.Row + o1, w.Col + o2, x, y);
      if (!CanSee(*L, ax, ay, x, y) && pending) {
        FWaypoints.emplace_back(px, py);
        ax = px;
        ay = py;
      }
      pending = true;
      px = x;
      py = y;
    }
    if (pending && !CanSee(*L, ax, ay, X, Y)) FWaypoints.emplace_back(px, py);
    FWaypoints.emplace_back(X, Y);
  } else {
    // No way there: as far along the straight line as it is free.
    const int32_t n = SightSteps(c->GetX(), c->GetY(), X, Y);
    bool any = false;
    TPoint last{};
    for (int32_t i = 1; i <= n; ++i) {
      const TPoint p = SightPoint(c->GetX(), c->GetY(), X, Y, i);
      if (BlockedAtPixel(*L, p.X, p.Y)) break;
      last = p;
      any = true;
    }
    if (any) FWaypoints.emplace_back(last.X, last.Y);
  }
  if (FWaypoints.empty()) return;
  c->WalkTo(FWaypoints[0].first, FWaypoints[0].second);
  FWalkStep = FWaypoints.size() == 1 ? -1 : 1;
}

void TOzm_ChildManager::StepOwnPathWalk() {
  TOzm_ChildMan* c = FOwnChild;
  if (!c || c->FAction != TOzm_ChildMan::kStand || FWalkStep < 1) return;
  const uint8_t kind = CurrentSceneKind();
  if (kind == 0 || kind == 1) {
    Twb_FindPath* f = kind == 0 ? wb_KidPath : wb_KidSmallPath;
    const int32_t s = kind == 0 ? 16 : 20;
    ++FWalkStep;
    if (!f || FWalkStep >= f->TurnCount) {
      c->WalkTo(FWalkGoalX, FWalkGoalY);
      FWalkStep = -1;
      return;
    }
    const TPoint turn = f->Path[f->Turns[static_cast<size_t>(FWalkStep)]];
    c->WalkTo((FGridLeft + turn.X) * s + s / 2, (FGridTop + turn.Y) * s + s / 2);
    // In an element scene the path walk ends after this step.
    if (kind == 1) FWalkStep = -1;
    return;
  }
  if (kind == 6 || kind == 8) {
    if (FWalkStep >= static_cast<int32_t>(FWaypoints.size())) {
      FWalkStep = -1;
      return;
    }
    const auto& w = FWaypoints[static_cast<size_t>(FWalkStep)];
    c->WalkTo(w.first, w.second);
    ++FWalkStep;
    return;
  }
  FWalkStep = -1;
}

// ---- Returning and riding ----

int32_t TOzm_ChildManager::PlaceNearParent(int32_t ChildId, int32_t Slot) {
  if (Slot == -1) Slot = IndexOfId(ChildId);
  TOzm_ChildMan* c = GetByIndex(Slot);
  if (!c) {
    if (SessionSlot(&TWorldState::wb_KidManager)) SessionSlot(&TWorldState::wb_KidManager)->ShowWithParent(ParentIdOf(ChildId), -1);
    return IndexOfId(ChildId);
  }
  if (const Twb_Man* parent = ManOfId(ParentIdOf(ChildId))) {
    int32_t x = 0, y = 0;
    ChildSpotNear(parent->GetX(), parent->GetY(), kFollowDistance, parent->FDir, x, y);
    c->PlaceAt(x, y, c->FDirection);
    if (parent->FOnCartId != 0) {
      RideCartWithParent(wb_ManManager->IndexOfId(parent->FId), -1);
    } else if (parent->FOnShip != 0) {
      c->FAboard = parent->FOnShipId != 0 ? parent->FOnShipId : 1;
      c->FDeckX = parent->FSeaX;
      c->FDeckY = parent->FSeaY;
    }
  }
  c->FMapNo = CurrentMapNo();
  return Slot;
}

void TOzm_ChildManager::RideCartWithParent(int32_t CharacterIndex, int32_t Cart) {
  const Twb_Man* parent = wb_ManManager ? wb_ManManager->GetByIndex(CharacterIndex) : nullptr;
  if (!parent) return;
  TOzm_ChildMan* c = Following(*this, ChildIdOf(parent->FId));
  if (!c) return;
  int32_t x = 0, y = 0;
  ChildSpotNear(parent->GetX(), parent->GetY(), kCartDistance, parent->FDir, x, y);
  c->SetX(x);
  c->SetY(y);
  c->FDirection = 4;
  c->FCart = Cart == -1 ? parent->FOnCartId : Cart;
}

void TOzm_ChildManager::SetChildCart(int32_t ParentId, int32_t Cart) {
  if (TOzm_ChildMan* c = Following(*this, ChildIdOf(ParentId))) c->FCart = Cart;
}

void TOzm_ChildManager::SetAboardShip(int32_t ParentId, int32_t Value) {
  if (TOzm_ChildMan* c = FindById(ChildIdOf(ParentId))) c->FAboard = Value;
}

void TOzm_ChildManager::SetDeckPosition(int32_t ParentId, int32_t X, int32_t Y) {
  if (TOzm_ChildMan* c = FindById(ChildIdOf(ParentId))) ChildSpotNear(X, Y, kFollowDistance, 6, c->FDeckX, c->FDeckY);
}

void TOzm_ChildManager::MoveOnDeck(int32_t Kind, int32_t ParentId, int32_t X, int32_t Y, int32_t Direction) {
  TOzm_ChildMan* c = FindById(ChildIdOf(ParentId));
  if (!c) return;
  if (Kind != 1) {
    c->FDeckX = X;
    c->FDeckY = Y;
    return;
  }
  int32_t x = 0, y = 0;
  ChildSpotNear(X, Y, kFollowDistance, Direction, x, y);
  c->WalkOnDeckTo(x, y);
}
