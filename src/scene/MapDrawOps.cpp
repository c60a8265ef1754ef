// The client's own drawing operations of the map view's passes. Each reaches the
// object, table or layer the pass names as far as the client holds it: a table or
// layer the client does not hold yet enters and draws nothing, and an object of a
// kind without a draw operation is left undrawn.
#include "scene/MapDrawOps.h"

#include <typeinfo>

#include "engine/util/NotBuilt.h"
#include "scene/Fep_Draw.h"
#include "scene/Ozm_CartManager.h"
#include "scene/Ozm_LetCashGift.h"
#include "scene/Fep_KDraw.h"
#include "scene/QOR_KDraw.h"
#include "platform/SysUtils.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneSeaBaseEditor.h"
#include "scene/Tol_GushItemMrg.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/BodyManager.h"
#include "world/GdItemManager.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/HunterManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPCManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/PanelLink.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/Zaumem8bit.h"
#include "world/cs_AirLightManager.h"
#include "world/WishLights.h"
#include "world/cs_Pet.h"
#include "world/session/GameEvents.h"
#include "scene/SceneStayState.h"

namespace {

// The object as the class its kind stands for; null for an object of another class
// (a stand-in of that kind). The same class is the same type_info: one comparison.
template <class T>
T* OfKind(TMapObject& Object) {
  // A class derived from T is refused too, unlike with the dynamic casts in Draw.
  return typeid(Object) == typeid(T) ? static_cast<T*>(&Object) : nullptr;
}

// The followers' bubbles and the horse's label.
void DrawFollowerOverlay(TMapOverlay Step, TMapObject& Object, int32_t ViewX, int32_t ViewY) {
  // Each follower answers to a single step, bubbles to Faces and the horse's label to Name; at
  // other steps nothing is drawn.
  if (auto* car = OfKind<Twb_Car>(Object)) {
    if (Step == TMapOverlay::Faces) car->DrawBubble(ViewX, ViewY);
  } else if (auto* pet = OfKind<Tcs_Pet>(Object)) {
    if (Step == TMapOverlay::Faces) pet->DrawTalk(ViewX, ViewY);
  } else if (auto* horse = OfKind<Twb_Horse>(Object)) {
    if (Step == TMapOverlay::Name) horse->DrawLabel(ViewX, ViewY);
  }
}

// Looks up the managers and maps anew at each call, so one that appears or goes away between
// frames needs no notice here. Its members are only scratch lists for the ground passes, not state
// that the drawing depends on from frame to frame.
class TClientMapDrawOps final : public TMapDrawOps {
 public:
  // Collects what the passes need to know into one value; a source that is absent leaves its
  // fields at their defaults. It is more than a query, since it also raises an event and moves the
  // pick point.
  TMapDrawState State() override {
    TMapDrawState s;
    if (const Twb_SceneCtrl* scene = wb_SceneCtrl) {
      s.SceneKind = scene->FSceneKind;
      s.MapNo = scene->FMapNo;
    }
    s.ShowNames = RoleOption(kOptionShowNames) != 0;
    s.RelicsOnTop = RoleOption(kOptionRelicsOnTop) != 0;
    s.ShowLights = RoleOption(kOptionShowLights) != 0;
    s.Highlight = PanelHighlight();
    if (wb_Role1) s.CartId = wb_Role1->FRidingCart;
    if (const TOzm_CartManager* carts = wb_CartManager) {
      s.AboardCart = carts->FInteriorView;
      s.CartInterior = carts->FUnderWay;
    }
    if (wb_Cursor) s.CursorKind = wb_Cursor->Kind;
    TShipCabinViewAsked cabin;
    // The answer comes back inside the event object, so it must be a named variable that is read
    // after the call. If nobody answers, Cabin keeps its initial value.
    RaiseGameEvent(cabin);
    s.ShipInterior = cabin.Cabin;
    // The figures drawn this frame claim the mouse at its place on the screen.
    if (wb_MenuHandler) {
      // Without a menu handler the pick point keeps the place of an earlier frame.
      wb_PickX = wb_MenuHandler->MouseX;
      wb_PickY = wb_MenuHandler->MouseY;
    }
    return s;
  }

  // Passes the request to the one owner of the asked list. An absent owner adds nothing, so a pass
  // can ask for any list without knowing which managers exist.
  void BuildList(TMapList List, int32_t ViewX, int32_t ViewY) override {
    if (List == TMapList::Men && wb_ManManager) wb_ManManager->AddVisibleToDrawList(ViewX, ViewY);
    if (List == TMapList::Npcs && wb_NPCManager) wb_NPCManager->CollectDrawOrders(ViewX, ViewY);
    if (List == TMapList::GushItems && wb_GushItemMrg) wb_GushItemMrg->AddToDrawList(ViewX, ViewY);
    if (List == TMapList::Hunters && SessionSlot(&TWorldState::wb_HunterManager)) SessionSlot(&TWorldState::wb_HunterManager)->CollectDrawOrders(ViewX, ViewY);
    if (List == TMapList::GroundItems && SessionSlot(&TWorldState::wb_GdItemManager)) SessionSlot(&TWorldState::wb_GdItemManager)->CollectDrawOrders(ViewX, ViewY);
    if (List == TMapList::Bodies && SessionSlot(&TWorldState::wb_BodyManager)) SessionSlot(&TWorldState::wb_BodyManager)->CollectDrawOrders(ViewX, ViewY);
    if (List == TMapList::Children && SessionSlot(&TWorldState::wb_ChildManager)) SessionSlot(&TWorldState::wb_ChildManager)->AddToDrawList(ViewX, ViewY);
    if (List == TMapList::ItemNpcs && SessionSlot(&TWorldState::wb_ItemNpcManager)) SessionSlot(&TWorldState::wb_ItemNpcManager)->AddToDrawList(ViewX, ViewY);
    if (List == TMapList::Carts && wb_CartManager) wb_CartManager->AddToDrawList(ViewX, ViewY);
    if (List == TMapList::CartPassengers && wb_CartManager) wb_CartManager->AddPassengersToDrawList(ViewX, ViewY);
    if (List == TMapList::WishLights)
      if (Twix_WhishLightHandler* lanterns = WishLanterns()) lanterns->CollectVisible(ViewX, ViewY);
    if (List == TMapList::GuessLights) RaiseGameEvent(TRiddleLanternsDrawOrderAsked{ViewX, ViewY});
    // Boats and their passengers share one event type; the flag is false for the ships themselves
    // and true for the people aboard.
    if (List == TMapList::Boats) RaiseGameEvent(TShipsDrawOrderAsked{false, ViewX, ViewY});
    if (List == TMapList::ShipPassengers) RaiseGameEvent(TShipsDrawOrderAsked{true, ViewX, ViewY});
  }

  // The caller's Kind picks the branch and the cast then checks the object. A derived class passes
  // and is drawn through its base's call, while an object that does not match its Kind is skipped
  // silently.
  void Draw(TMapObjectKind Kind, TMapObject& Object, int32_t ViewX, int32_t ViewY) override {
    if (Kind == TMapObjectKind::Man) {
      if (auto* man = dynamic_cast<Twb_Man*>(&Object)) man->Paint(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::Horse) {
      if (auto* horse = dynamic_cast<Twb_Horse*>(&Object)) horse->Draw(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::Car) {
      if (auto* car = dynamic_cast<Twb_Car*>(&Object)) car->Draw(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::Pet) {
      if (auto* pet = dynamic_cast<Tcs_Pet*>(&Object)) pet->Draw(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::Npc) {
      if (auto* npc = dynamic_cast<Twb_NPC*>(&Object)) npc->DrawSprite(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::GushItem) {
      if (auto* item = dynamic_cast<TTol_GushItem*>(&Object)) item->Draw(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::Hunter) {
      if (auto* hunter = dynamic_cast<Twb_Hunter*>(&Object)) hunter->DrawSprite(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::GroundItem) {
      if (auto* item = dynamic_cast<Twb_GroundItem*>(&Object)) item->Draw(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::Body) {
      if (auto* relic = dynamic_cast<Twb_Body*>(&Object)) relic->Draw(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::Child) {
      if (auto* child = dynamic_cast<TOzm_ChildMan*>(&Object)) child->Draw(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::Cart) {
      if (auto* cart = dynamic_cast<TOzm_Cart*>(&Object)) cart->Draw(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::ItemNpc) {
      if (auto* placed = dynamic_cast<TOzm_ItemNpc*>(&Object)) placed->Draw(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::WishLight || Kind == TMapObjectKind::GuessLight) {
      if (auto* light = dynamic_cast<TMapLantern*>(&Object)) light->Draw(ViewX, ViewY);
    } else if (Kind == TMapObjectKind::Boat || Kind == TMapObjectKind::NpcBoat) {
      // Ships are drawn by whoever handles the event. The object travels as a plain pointer whose
      // class is not checked here.
      RaiseGameEvent(TShipDrawAsked{&Object, ViewX, ViewY});
    }
  }

  // The kind handed in by the caller is ignored in favour of the object's own MapKind. OfKind then
  // demands the exact class, so an object that merely reports a kind draws no overlay.
  void DrawOverlay(TMapOverlay Step, TMapObjectKind, TMapObject& Object, int32_t ViewX, int32_t ViewY) override {
    // Chosen by the object's own kind: a chain of casts costs string compares for
    // every class it passes, once per object and pass.
    switch (Object.MapKind()) {
      case TMapObjectKind::Hunter:
        if (auto* hunter = OfKind<Twb_Hunter>(Object)) {
          if (Step == TMapOverlay::Icons) hunter->DrawBattleIcon(ViewX, ViewY);
          if (Step == TMapOverlay::Name) hunter->DrawName(ViewX, ViewY);
        }
        return;
      case TMapObjectKind::Child:
        if (auto* child = OfKind<TOzm_ChildMan>(Object)) {
          if (Step == TMapOverlay::Icons) child->DrawStateIcon(ViewX, ViewY);
          if (Step == TMapOverlay::Name) child->DrawLabel(ViewX, ViewY);
          if (Step == TMapOverlay::CartName) child->DrawLabelInCart(ViewX, ViewY);
        }
        return;
      case TMapObjectKind::Npc:
        if (auto* npc = OfKind<Twb_NPC>(Object)) {
          if (Step == TMapOverlay::Name) npc->DrawName(ViewX, ViewY);
          if (Step == TMapOverlay::Faces) {
            // The order is the stacking: where the two overlap, the bubble is painted after the
            // chatter and so lies over it.
            npc->DrawChatter(ViewX, ViewY);
            npc->DrawBubble(ViewX, ViewY);
          }
        }
        return;
      case TMapObjectKind::ItemNpc:
        if (auto* placed = OfKind<TOzm_ItemNpc>(Object))
          if (Step == TMapOverlay::Faces) placed->DrawOverlay(ViewX, ViewY);
        return;
      case TMapObjectKind::Car:
      case TMapObjectKind::Pet:
      case TMapObjectKind::Horse:
        DrawFollowerOverlay(Step, Object, ViewX, ViewY);
        return;
      // Leaves the switch rather than the method: characters answer to more steps than the other
      // kinds and get a switch of their own below.
      case TMapObjectKind::Man:
        break;
      default:
        return;
    }
    auto* man = OfKind<Twb_Man>(Object);
    if (!man) return;
    switch (Step) {
      case TMapOverlay::Icons: man->DrawHeadMarker(ViewX, ViewY); break;
      case TMapOverlay::Faces:
        man->DrawSpeech(ViewX, ViewY);
        man->DrawOverheadEffects(ViewX, ViewY);
        break;
      case TMapOverlay::Further: man->DrawStallSign(ViewX, ViewY); break;
      case TMapOverlay::Name: man->DrawNamePlate(ViewX, ViewY); break;
      case TMapOverlay::CartName: man->DrawNamePlateSimple(ViewX, ViewY); break;
      case TMapOverlay::HeadMark: man->DrawFightMarker(ViewX, ViewY); break;
      default: break;
    }
  }

  // Layers with an owner of their own are settled first and return. What remains belongs to the
  // lights or to the tile map, so a new layer placed after the tile map check would be lost in
  // scenes without one.
  void DrawLayer(TMapLayer Layer, int32_t ViewX, int32_t ViewY) override {
    if (Layer == TMapLayer::ElementOverlay) return DrawElementOverlay(ViewX, ViewY);
    if (Layer == TMapLayer::CashGift) return RunCashGiftShow();
    if (Layer == TMapLayer::GushFinish) return RunGushItems();
    if (Layer == TMapLayer::ShipOverlay) {
      RaiseGameEvent(TShipEffectsDrawn{TShipEffectsLayer::Sea, ViewX, ViewY});
      return;
    }
    if (Layer == TMapLayer::SeaZoneElements || Layer == TMapLayer::SeaZoneOverlay) {
      if (ISceneSeaBaseEditor* editor = SessionSlot(&TSceneStayState::wb_SceneSeaBaseEditor))
        Layer == TMapLayer::SeaZoneElements ? editor->DrawElements(ViewX, ViewY) : editor->DrawOverlay(ViewX, ViewY);
      return;
    }
    if (Layer == TMapLayer::ShipInterior) {
      RaiseGameEvent(TShipEffectsDrawn{TShipEffectsLayer::Deck, ViewX, ViewY});
      return;
    }
    // Only the three light layers return from this block. Without a light manager they run on to
    // the tile switch, where its default case ignores them.
    if (Tcs_AirLightManager* lights = SessionSlot(&TWorldState::wb_AirLightManager)) {
      if (Layer == TMapLayer::LightBases) return lights->DrawBases(ViewX, ViewY);
      if (Layer == TMapLayer::LightTick) return lights->TickAll(ViewX, ViewY);
      if (Layer == TMapLayer::LightTexts) return lights->DrawTexts();
    }
    // ---- The tile map's layers ----
    TFep_Draw* map = wb_Draw;
    if (!map) return;
    switch (Layer) {
      case TMapLayer::TileOver: map->DrawOverObjects(); break;
      case TMapLayer::TileTop: map->DrawTopObjects(); break;
      // Paints nothing; it only sets the tile map's hovered object back to none.
      case TMapLayer::TileHoverReset: map->FHoverCom = -1; break;
      default: break;
    }
  }

  // ---- The tile map: ground, then its standing objects as pieces (column, row) ----
  void DrawTileGround(int32_t ViewX, int32_t ViewY, std::vector<TMapPiece>& Standing) override {
    TFep_Draw* map = wb_Draw;
    if (!map) return;
    // The buffer outlives the frame, so the entries of the last one have to go before DrawMap gets
    // it.
    FStanding.clear();
    map->DrawMap(ViewX, ViewY, FStanding);
    for (int32_t entry : FStanding) {
      // The entries are indices into the object table's second layer, not the objects themselves.
      // Each one goes into its piece beside the column and row, so that the object can be found
      // again when its turn to be drawn comes.
      const TFep_MapObject& o = map->FObjects[1][static_cast<size_t>(entry)];
      Standing.push_back({entry, o.Col, o.Row});
    }
  }
  void DrawTileComponent(int32_t ViewX, int32_t ViewY, int32_t Index, int32_t Slot) override {
    if (wb_Draw) wb_Draw->DrawStandingObject(ViewX, ViewY, Index, Slot);
  }
  // ---- Layouts: the house view (8), the headquarters view (6) ----
  void DrawLayoutGround(uint8_t SceneKind, int32_t ViewX, int32_t ViewY, std::vector<TMapPiece>& Objects) override {
    TLayoutGrid* grid = nullptr;
    FLayoutItems.clear();
    // A view is used only when both the scene kind matches and the view exists. Otherwise grid
    // stays null and the method ends without pieces, which also covers any kind other than 6 and
    // 8.
    if (TQOR_KDraw* house = wb_HouseDraw; SceneKind == 8 && house) {
      house->DrawHouse(ViewX, ViewY, FLayoutItems);
      grid = house;
    } else if (TFep_KDraw* zone = wb_KDraw; SceneKind == 6 && zone) {
      zone->DrawMapLayers(ViewX, ViewY, FLayoutItems);
      grid = zone;
    }
    if (!grid) return;
    for (int32_t i : FLayoutItems) {
      // The index list refers to layer 1 of the same grid that has just been drawn, so the list
      // and the grid must come from the same branch. The two keys fill the places that hold column
      // and row for tiles.
      const TLayoutGrid::TDrawItem& it = grid->Layer(1).Items[static_cast<size_t>(i)];
      Objects.push_back(TMapPiece{i, it.XKey, it.DepthKey});
    }
  }
  void DrawLayoutObject(uint8_t SceneKind, int32_t ViewX, int32_t ViewY, int32_t Index) override {
    // Index is the number that DrawLayoutGround put into the piece. It has meaning only for the
    // view of the same scene kind, so both calls must be given the same one.
    if (SceneKind == 8) {
      if (TQOR_KDraw* house = wb_HouseDraw) house->DrawLayerItem(ViewX, ViewY, 0, 0, Index);
    } else if (SceneKind == 6) {
      if (TFep_KDraw* zone = wb_KDraw) zone->DrawZoneObject(ViewX, ViewY, 0, 0, Index);
    }
  }
  // True only if an editor exists and reports that it closed; without an editor the answer is
  // false.
  bool CloseSeaBaseEditor() override { ISceneSeaBaseEditor* editor = SessionSlot(&TSceneStayState::wb_SceneSeaBaseEditor);
    return editor && editor->CloseForBattle(); }

  // ---- The element scene: scene kind 1 and the carriage and ship interiors ----
  void DrawElementGround(int32_t ViewX, int32_t ViewY, std::vector<TMapPiece>& Elements) override {
    TSC_SceneHandle* scene = wb_SceneHandle;
    if (!scene) return;
    int32_t count = 0;
    scene->GatherVisibleElements(ViewX, ViewY, count, FVisible);
    // The list is kept between frames, so the loop goes by the returned count and not by the
    // list's size.
    for (int32_t i = 0; i < count; ++i) {
      const TPTEntry& e = FVisible[static_cast<size_t>(i)];
      // The elements have a single sort key. It takes the place of the row, and the column is 0
      // for all of them.
      Elements.push_back(TMapPiece{e.Index, 0, e.SortKey});
    }
  }
  void DrawElement(int32_t ViewX, int32_t ViewY, int32_t Index, int32_t Mode1, int32_t Mode2) override {
    if (TSC_SceneHandle* scene = wb_SceneHandle)
      scene->DrawSceneElement(ViewX, ViewY, Index, static_cast<uint8_t>(Mode1), static_cast<uint8_t>(Mode2));
  }
  // Reads the element's key as a number. The result 0 is ambiguous: it stands for no scene, an
  // unknown element, a key that is not a number, or the key "0" itself.
  int32_t ElementCode(int32_t Index) override {
    const TSC_SceneHandle* scene = wb_SceneHandle;
    int32_t dx = 0, dy = 0, count = 0, code = 0;
    std::string key;
    // Only the key is wanted from this call; the offsets and the count are received because the
    // signature asks for them, and the view origin can therefore be 0.
    if (!scene || !scene->GetElementInfo(0, 0, Index, dx, dy, key, count)) return 0;
    return TryStrToInt(key, code) ? code : 0;
  }
  void DrawElementOverlay(int32_t ViewX, int32_t ViewY) {
    if (TSC_SceneHandle* scene = wb_SceneHandle) scene->DrawOverlayLayers(ViewX, ViewY);
  }

 private:
  TPTarray FVisible;  // kept, so that the frames allocate nothing once warm
  std::vector<int32_t> FLayoutItems;
  TFep_ComArray FStanding;
};

TClientMapDrawOps gClientOps;
// Null means that no replacement is set and the client's own operations are in use.
TMapDrawOps* gOps = nullptr;

}  // namespace

// Returns the former replacement, or null if there was none, so a caller can put the old state
// back by passing the result in again. The pointer is not owned: the object must live until it is
// replaced.
TMapDrawOps* SetMapDrawOps(TMapDrawOps* Ops) {
  TMapDrawOps* before = gOps;
  gOps = Ops;
  return before;
}

// The choice is made at each call. A caller that keeps the reference goes on using the old
// operations after a swap, so it should be fetched anew.
TMapDrawOps& MapDrawOps() { return gOps ? *gOps : gClientOps; }
