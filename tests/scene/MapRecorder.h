#pragma once
// The map view's drawing operations replaced by a recorder: every call the passes
// make is written as one line ("draw Man a", "component 7 slot 2", "layer TileTop"),
// the ground of each scene kind returns the pieces a test gives it, and the list
// builders enter the objects a test gives them. Objects are stand-ins of any kind
// with a name.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "scene/MapCtrl.h"
#include "scene/MapDrawOps.h"

class TNamedObject : public TMapObject {
 public:
  TNamedObject(TMapObjectKind Kind, std::string Name) : FKind(Kind), FName(std::move(Name)) {}
  TMapObjectKind MapKind() const override { return FKind; }
  const std::string& Name() const { return FName; }

 private:
  TMapObjectKind FKind;
  std::string FName;
};

inline const char* KindName(TMapObjectKind k) {
  static const char* const names[] = {"Component", "Man",        "Child",   "Npc",     "Hunter",     "Car",
                                      "Pet",       "Horse",      "Cart",    "GroundItem", "GushItem", "Body",
                                      "Boat",      "NpcBoat",    "ItemNpc", "SeaZoneEqu", "GuessLight", "WishLight"};
  return names[static_cast<int>(k)];
}

inline const char* ListName(TMapList l) {
  static const char* const names[] = {"Men",    "CartPassengers", "ShipPassengers", "Children", "Npcs",
                                      "Hunters", "GroundItems",   "GushItems",      "Bodies",   "Carts",
                                      "Boats",   "ItemNpcs",      "GuessLights",    "WishLights"};
  return names[static_cast<int>(l)];
}

inline const char* LayerName(TMapLayer l) {
  static const char* const names[] = {"LightBases",     "LightTick",    "LightTexts",   "TileOver",     "TileTop",
                                      "TileHoverReset", "ShipOverlay",  "ShipInterior", "ElementOverlay",
                                      "GushFinish",     "SeaZoneElements", "SeaZoneOverlay", "CashGift"};
  return names[static_cast<int>(l)];
}

inline const char* OverlayName(TMapOverlay o) {
  static const char* const names[] = {"Icons", "Faces", "Further", "Name", "CartName", "HeadMark"};
  return names[static_cast<int>(o)];
}

// An object's name for the record: the stand-in's name, or "?" for any other object.
inline std::string NameOf(const TMapObject& o) {
  const auto* n = dynamic_cast<const TNamedObject*>(&o);
  return n ? n->Name() : "?";
}

class TMapRecorder final : public TMapDrawOps {
 public:
  TMapRecorder() { FSaved = SetMapDrawOps(this); }
  ~TMapRecorder() override { SetMapDrawOps(FSaved); }
  TMapRecorder(const TMapRecorder&) = delete;
  TMapRecorder& operator=(const TMapRecorder&) = delete;

  TMapDrawState FState;
  std::vector<std::string> FLines;
  // What each builder enters: the object with its sort keys.
  struct TEntry {
    TMapObject* Object;
    int32_t SortX, SortY;
  };
  std::map<TMapList, std::vector<TEntry>> FLists;
  std::vector<TMapPiece> FGround;  // returned by every ground of every scene kind
  std::map<int32_t, int32_t> FElementCodes;
  bool FCloseEditor = false;
  // Called once by the ground item's draw (to record a top ground item, say).
  std::function<void(TMapObject&)> FOnDraw;

  // The lines recorded since the last call, and forgotten.
  std::vector<std::string> Take() { return std::exchange(FLines, {}); }

  TMapDrawState State() override { return FState; }
  void BuildList(TMapList List, int32_t ViewX, int32_t ViewY) override {
    Say("build ", ListName(List), At(ViewX, ViewY));
    for (const TEntry& e : FLists[List]) wb_MapCtrl->AddDrawOrder(e.Object, 0, e.SortX, e.SortY);
  }
  void Draw(TMapObjectKind Kind, TMapObject& Object, int32_t ViewX, int32_t ViewY) override {
    Say("draw ", std::string(KindName(Kind)) + " " + NameOf(Object), At(ViewX, ViewY));
    if (FOnDraw) FOnDraw(Object);
  }
  void DrawOverlay(TMapOverlay Step, TMapObjectKind Kind, TMapObject& Object, int32_t ViewX, int32_t ViewY) override {
    Say(std::string(OverlayName(Step)) + " ", std::string(KindName(Kind)) + " " + NameOf(Object), At(ViewX, ViewY));
  }
  void DrawLayer(TMapLayer Layer, int32_t ViewX, int32_t ViewY) override {
    Say("layer ", LayerName(Layer), At(ViewX, ViewY));
  }
  void DrawTileGround(int32_t ViewX, int32_t ViewY, std::vector<TMapPiece>& Standing) override {
    Say("tile ground", "", At(ViewX, ViewY));
    Standing = FGround;
  }
  void DrawTileComponent(int32_t ViewX, int32_t ViewY, int32_t Index, int32_t Slot) override {
    Say("component ", std::to_string(Index) + " slot " + std::to_string(Slot), At(ViewX, ViewY));
  }
  void DrawElementGround(int32_t ViewX, int32_t ViewY, std::vector<TMapPiece>& Elements) override {
    Say("element ground", "", At(ViewX, ViewY));
    Elements = FGround;
  }
  void DrawElement(int32_t ViewX, int32_t ViewY, int32_t Index, int32_t Mode1, int32_t Mode2) override {
    Say("element ", std::to_string(Index) + " modes " + std::to_string(Mode1) + "," + std::to_string(Mode2),
        At(ViewX, ViewY));
  }
  int32_t ElementCode(int32_t Index) override { return FElementCodes[Index]; }
  void DrawLayoutGround(uint8_t SceneKind, int32_t ViewX, int32_t ViewY, std::vector<TMapPiece>& Objects) override {
    Say("layout ground ", std::to_string(SceneKind), At(ViewX, ViewY));
    Objects = FGround;
  }
  void DrawLayoutObject(uint8_t SceneKind, int32_t ViewX, int32_t ViewY, int32_t Index) override {
    Say("layout object ", std::to_string(SceneKind) + " " + std::to_string(Index), At(ViewX, ViewY));
  }
  bool CloseSeaBaseEditor() override {
    if (FCloseEditor) FLines.push_back("close sea-base editor");
    return FCloseEditor;
  }

 private:
  // The view origin is recorded only where it differs from the one the test set.
  std::string At(int32_t x, int32_t y) const {
    if (wb_MapCtrl && x == wb_MapCtrl->FViewX && y == wb_MapCtrl->FViewY) return "";
    return " @" + std::to_string(x) + "," + std::to_string(y);
  }
  void Say(const std::string& what, const std::string& detail, const std::string& at) {
    FLines.push_back(what + detail + at);
  }
  TMapDrawOps* FSaved = nullptr;
};
