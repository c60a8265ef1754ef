// The map view's drawing passes: the scene of each scene kind with its one walk over
// the sorted draw list, the overlays over the figures and the head marks. Which
// operation draws an entry, in which order and under which condition, is decided
// here; the operations themselves are the objects' and layers' own (MapDrawOps).
#include <initializer_list>

#include "scene/MapCtrl.h"
#include "world/Man.h"

namespace {

using K = TMapObjectKind;

constexpr uint16_t kSeaZoneMap = 9857;

// The draw modes of an element of the ship interior by its code (mod 1000) and the
// ship control's deck state; false when it is not drawn.
bool ShipElementModes(int32_t Code, int32_t Deck, int32_t& Mode1) {
  Mode1 = 0;
  switch (Code) {
    case 25:
      return Deck != 3 && Deck != 4;
    case 6:
      return Deck == 3;
    case 7:
      return Deck == 4;
    case 18:
      return Deck == 5;
    case 19:
      return Deck == 6;
    case 1:
    case 2:
      return Deck == 2;
    case 107:
      Mode1 = 6;
      return true;
    default:
      break;
  }
  if (Code < 100) return true;
  if (Code < 200) {
    Mode1 = 1;
    return true;
  }
  return Code < 300;
}

// A character whose own name label is left out: aboard a ship or a carriage, or in
// action state 14.
bool NameHidden(const TMapObject& Object) {
  const auto* man = dynamic_cast<const Twb_Man*>(&Object);
  return man && (man->FOnShipId != 0 || man->FOnCartId != 0 || man->Kind() == 14);
}

bool OneOf(K Kind, std::initializer_list<K> Kinds) {
  for (K k : Kinds)
    if (k == Kind) return true;
  return false;
}

}  // namespace

void Twb_MapCtrl::DrawScene() {
  FDrawCount = 0;
  TMapDrawOps& ops = MapDrawOps();
  const TMapDrawState s = ops.State();
  switch (s.SceneKind) {
    case 0:
      // Inside a carriage or the own ship the interior is all there is to draw.
      if (s.CartId != 0 && s.AboardCart) return DrawCartInterior(ops, s);
      if (s.ShipInterior) return DrawShipInterior(ops, s);
      DrawTileMap(ops, s);
      break;
    case 1:
      DrawElementScene(ops, s);
      break;
    case 6:
    case 8:
      DrawLayout(ops, s);
      break;
    case 12:
      if (ops.CloseSeaBaseEditor()) return;
      DrawSeaBaseEditor(ops);
      break;
    default:
      break;
  }
  if (TMapObject* top = FTopGroundItem) {
    ops.Draw(top->MapKind(), *top, FViewX, FViewY);
    FTopGroundItem = nullptr;
  }
}

void Twb_MapCtrl::EnterTileComponents() {
  // A component sorts by the bottom edge of its tile row.
  for (const TMapPiece& p : FPieces) AddDrawOrder(nullptr, p.Index, p.X * 48, (p.Y + 1) * 48);
}

void Twb_MapCtrl::EnterElements() {
  for (const TMapPiece& p : FPieces) AddDrawOrder(nullptr, p.Index, kElementSortX, p.Y);
}

void Twb_MapCtrl::DrawAllOf(TMapDrawOps& Ops, TMapObjectKind Kind) {
  for (int32_t i = 0; i < FDrawCount; ++i) {
    const TDrawEntry& e = FDrawEntries[static_cast<size_t>(i)];
    if (e.Object && e.Kind == Kind) Ops.Draw(Kind, *e.Object, FViewX, FViewY);
  }
}

void Twb_MapCtrl::DrawTileMap(TMapDrawOps& Ops, const TMapDrawState& S) {
  FPieces.clear();
  Ops.DrawTileGround(FViewX, FViewY, FPieces);
  for (TMapList list : {TMapList::Men, TMapList::Children, TMapList::Npcs, TMapList::Hunters, TMapList::GroundItems,
                        TMapList::Bodies, TMapList::Carts, TMapList::Boats, TMapList::ItemNpcs})
    Ops.BuildList(list, FViewX, FViewY);
  EnterTileComponents();
  if (S.ShowLights) Ops.DrawLayer(TMapLayer::LightBases, FViewX, FViewY);
  for (int32_t i = 0; i < FDrawCount; ++i) DrawTileEntry(Ops, S, i);
  // Boats held back by the highlight come last, in list order.
  if (S.Highlight) DrawAllOf(Ops, K::Boat);
  if (S.Highlight) DrawAllOf(Ops, K::GroundItem);
  if (S.RelicsOnTop) DrawAllOf(Ops, K::Body);
  Ops.DrawLayer(TMapLayer::ShipOverlay, FViewX, FViewY);
  Ops.DrawLayer(TMapLayer::TileOver, FViewX, FViewY);
  Ops.DrawLayer(TMapLayer::TileTop, FViewX, FViewY);
  Ops.DrawLayer(TMapLayer::LightTick, FViewX, FViewY);
}

void Twb_MapCtrl::DrawTileEntry(TMapDrawOps& Ops, const TMapDrawState& S, int32_t Index) {
  const TDrawEntry& e = FDrawEntries[static_cast<size_t>(Index)];
  if (!e.Object) return Ops.DrawTileComponent(FViewX, FViewY, e.Value, Index);
  switch (e.Kind) {
    case K::Body:
      if (S.RelicsOnTop) return;
      break;
    case K::Boat:
      if (S.Highlight) return;
      break;
    case K::SeaZoneEqu:
      if (S.MapNo != kSeaZoneMap) return;
      break;
    case K::GuessLight:
    case K::WishLight:
    case K::Component:
      return;
    default:
      break;
  }
  Ops.Draw(e.Kind, *e.Object, FViewX, FViewY);
}

void Twb_MapCtrl::DrawElementScene(TMapDrawOps& Ops, const TMapDrawState& S) {
  FPieces.clear();
  Ops.DrawElementGround(FViewX, FViewY, FPieces);
  for (TMapList list : {TMapList::Men, TMapList::Children, TMapList::Npcs, TMapList::Hunters, TMapList::GroundItems,
                        TMapList::GushItems, TMapList::Bodies, TMapList::ItemNpcs, TMapList::GuessLights,
                        TMapList::WishLights})
    Ops.BuildList(list, FViewX, FViewY);
  EnterElements();
  if (S.ShowLights) Ops.DrawLayer(TMapLayer::LightBases, FViewX, FViewY);
  for (int32_t i = 0; i < FDrawCount; ++i) DrawElementEntry(Ops, S, FDrawEntries[static_cast<size_t>(i)]);
  Ops.DrawLayer(TMapLayer::GushFinish, FViewX, FViewY);
  if (S.Highlight) DrawAllOf(Ops, K::GroundItem);
  if (S.RelicsOnTop) DrawAllOf(Ops, K::Body);
  Ops.DrawLayer(TMapLayer::ElementOverlay, FViewX, FViewY);
  Ops.DrawLayer(TMapLayer::LightTick, FViewX, FViewY);
}

void Twb_MapCtrl::DrawElementEntry(TMapDrawOps& Ops, const TMapDrawState& S, const TDrawEntry& E) {
  if (!E.Object) return Ops.DrawElement(FViewX, FViewY, E.Value, 0, 0);
  // Horses, carriages and boats have no place in element scenes.
  if (!OneOf(E.Kind, {K::Man, K::Child, K::Npc, K::Hunter, K::Car, K::Pet, K::GroundItem, K::GushItem, K::Body,
                      K::ItemNpc, K::GuessLight, K::WishLight}))
    return;
  if (E.Kind == K::Body && S.RelicsOnTop) return;
  Ops.Draw(E.Kind, *E.Object, FViewX, FViewY);
}

void Twb_MapCtrl::DrawLayout(TMapDrawOps& Ops, const TMapDrawState& S) {
  FPieces.clear();
  Ops.DrawLayoutGround(S.SceneKind, FViewX, FViewY, FPieces);
  for (TMapList list : {TMapList::Men, TMapList::Children, TMapList::GroundItems, TMapList::Bodies})
    Ops.BuildList(list, FViewX, FViewY);
  for (const TMapPiece& p : FPieces) AddDrawOrder(nullptr, p.Index, p.X, p.Y);
  if (S.ShowLights) Ops.DrawLayer(TMapLayer::LightBases, FViewX, FViewY);
  for (int32_t i = 0; i < FDrawCount; ++i) DrawLayoutEntry(Ops, S, FDrawEntries[static_cast<size_t>(i)]);
  if (S.RelicsOnTop) DrawAllOf(Ops, K::Body);
  Ops.DrawLayer(TMapLayer::LightTick, FViewX, FViewY);
}

void Twb_MapCtrl::DrawLayoutEntry(TMapDrawOps& Ops, const TMapDrawState& S, const TDrawEntry& E) {
  if (!E.Object) return Ops.DrawLayoutObject(S.SceneKind, FViewX, FViewY, E.Value);
  if (!OneOf(E.Kind, {K::Man, K::Child, K::Car, K::Pet, K::GroundItem, K::GushItem, K::Body})) return;
  if (E.Kind == K::Body && S.RelicsOnTop) return;
  Ops.Draw(E.Kind, *E.Object, FViewX, FViewY);
}

void Twb_MapCtrl::DrawSeaBaseEditor(TMapDrawOps& Ops) {
  // The tile map's ground and components only; no objects stand on the editor's map.
  FPieces.clear();
  Ops.DrawTileGround(FViewX, FViewY, FPieces);
  EnterTileComponents();
  for (int32_t i = 0; i < FDrawCount; ++i)
    Ops.DrawTileComponent(FViewX, FViewY, FDrawEntries[static_cast<size_t>(i)].Value, i);
  Ops.DrawLayer(TMapLayer::TileOver, FViewX, FViewY);
  Ops.DrawLayer(TMapLayer::TileTop, FViewX, FViewY);
  Ops.DrawLayer(TMapLayer::SeaZoneElements, FViewX, FViewY);
  Ops.DrawLayer(TMapLayer::SeaZoneOverlay, FViewX, FViewY);
}

void Twb_MapCtrl::DrawCartInterior(TMapDrawOps& Ops, const TMapDrawState& S) {
  // Carriages of the 500 and 600 series are large enough to scroll with the view;
  // the others are drawn at the screen's origin.
  const int32_t series = S.CartId / 100;
  const bool scrolls = series == 5 || series == 6;
  const int32_t a = scrolls ? FViewX : 0, b = scrolls ? FViewY : 0;
  FPieces.clear();
  Ops.DrawElementGround(a, b, FPieces);
  Ops.BuildList(TMapList::CartPassengers, a, b);
  EnterElements();
  for (int32_t i = 0; i < FDrawCount; ++i) {
    const TDrawEntry& e = FDrawEntries[static_cast<size_t>(i)];
    if (!e.Object) {
      if (S.CartInterior) Ops.DrawElement(a, b, e.Value, 0, 0);
    } else if (e.Kind == K::Man || e.Kind == K::Child) {
      Ops.Draw(e.Kind, *e.Object, a, b);
    }
  }
  if (S.CartInterior) Ops.DrawLayer(TMapLayer::ElementOverlay, a, b);
}

void Twb_MapCtrl::DrawShipInterior(TMapDrawOps& Ops, const TMapDrawState& S) {
  if (S.CursorKind == 22 && S.RoleState == 5) Ops.DrawLayer(TMapLayer::TileHoverReset, FViewX, FViewY);
  FPieces.clear();
  Ops.DrawElementGround(FViewX, FViewY, FPieces);
  Ops.BuildList(TMapList::ShipPassengers, FViewX, FViewY);
  EnterElements();
  for (int32_t i = 0; i < FDrawCount; ++i) {
    const TDrawEntry& e = FDrawEntries[static_cast<size_t>(i)];
    if (e.Object) {
      if (e.Kind == K::Man || e.Kind == K::Child) Ops.Draw(e.Kind, *e.Object, FViewX, FViewY);
      continue;
    }
    int32_t mode1 = 0;
    if (ShipElementModes(Ops.ElementCode(e.Value) % 1000, S.DeckState, mode1))
      Ops.DrawElement(FViewX, FViewY, e.Value, mode1, 0);
  }
  Ops.DrawLayer(TMapLayer::ElementOverlay, FViewX, FViewY);
  Ops.DrawLayer(TMapLayer::ShipInterior, FViewX, FViewY);
}

void Twb_MapCtrl::DrawOverlays() {
  TMapDrawOps& ops = MapDrawOps();
  const TMapDrawState s = ops.State();
  // Each step is a walk of its own over the whole list, so that every object's
  // overlays of one step lie under every object's overlays of the next.
  const auto walk = [this](auto&& Each) {
    for (int32_t i = 0; i < FDrawCount; ++i) {
      const TDrawEntry& e = FDrawEntries[static_cast<size_t>(i)];
      if (e.Object) Each(e.Kind, *e.Object);
    }
  };
  const auto step = [&](TMapOverlay Step, std::initializer_list<K> Kinds) {
    walk([&](K Kind, TMapObject& Object) {
      if (OneOf(Kind, Kinds)) ops.DrawOverlay(Step, Kind, Object, FViewX, FViewY);
    });
  };
  step(TMapOverlay::Icons, {K::Man, K::Child, K::Hunter});
  step(TMapOverlay::Faces, {K::Man, K::Npc, K::Pet, K::Car, K::ItemNpc});
  step(TMapOverlay::Further, {K::Man});
  if (s.ShowNames) {
    walk([&](K Kind, TMapObject& Object) {
      if (Kind == K::Man) {
        if (s.AboardCart)
          ops.DrawOverlay(TMapOverlay::CartName, Kind, Object, FViewX, FViewY);
        else if (!NameHidden(Object))
          ops.DrawOverlay(TMapOverlay::Name, Kind, Object, FViewX, FViewY);
      } else if (OneOf(Kind, {K::Npc, K::Child, K::Hunter, K::Horse, K::Boat, K::NpcBoat})) {
        ops.DrawOverlay(TMapOverlay::Name, Kind, Object, FViewX, FViewY);
      }
    });
  }
  if (s.Highlight) {
    walk([&](K Kind, TMapObject& Object) {
      if (Kind == K::Npc)
        ops.DrawOverlay(TMapOverlay::Name, Kind, Object, FViewX, FViewY);
      else if (Kind == K::GroundItem)
        ops.Draw(Kind, Object, FViewX, FViewY);
    });
  }
  RunFireworkShow();
  if (s.ShowLights) ops.DrawLayer(TMapLayer::LightTexts, FViewX, FViewY);
  ops.DrawLayer(TMapLayer::CashGift, FViewX, FViewY);
  RunWeddingFlight();
}

void Twb_MapCtrl::DrawHeadMarks() {
  TMapDrawOps& ops = MapDrawOps();
  for (int32_t i = 0; i < FDrawCount; ++i) {
    const TDrawEntry& e = FDrawEntries[static_cast<size_t>(i)];
    if (e.Object && e.Kind == K::Man) ops.DrawOverlay(TMapOverlay::HeadMark, e.Kind, *e.Object, FViewX, FViewY);
  }
}
