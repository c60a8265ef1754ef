// The map view's drawing passes, seen through recording draw operations: per scene
// kind the ground, the list builders, the walk over the sorted list with the draw
// operation of each kind of entry, and the layers after it; the carriage and ship
// interiors; the overlays and the head marks over the same list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MapRecorder.h"
#include "scene/MapCtrl.h"
#include "world/Man.h"

namespace {

using TKind = TMapObjectKind;
using TLines = std::vector<std::string>;

// Runs the view's passes against a recorder. Put fills the lists that the recorder's builders
// enter, Scene draws one frame and returns its lines. Ops installs itself as the draw operations
// when constructed and restores the former ones when destroyed.
class MapPassesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The recorder enters its objects through this global and compares origins with it, so it must
    // be set before a frame is drawn.
    wb_MapCtrl = &FMap;
    // A non-zero origin lets the lines tell two cases apart: a call made with the view's origin
    // has no suffix, one made at the screen origin ends in "@0,0".
    FMap.FViewX = 1000;
    FMap.FViewY = 2000;
  }
  // FMap dies with the fixture, so the global must not keep pointing at it.
  void TearDown() override { wb_MapCtrl = nullptr; }

  // A stand-in entered by a builder at foot line Y (and X).
  TNamedObject& Put(TMapList list, TKind kind, const std::string& name, int32_t y, int32_t x = 0) {
    // Objects are held by pointer so that the raw pointers in FLists and the returned reference
    // stay valid when the vector grows.
    FObjects.push_back(std::make_unique<TNamedObject>(kind, name));
    // The entry takes X before Y, the reverse of the parameters of Put, where Y comes first
    // because depth order depends on it.
    Ops.FLists[list].push_back({FObjects.back().get(), x, y});
    return *FObjects.back();
  }
  TLines Scene() {
    FMap.DrawScene();
    return Ops.Take();
  }

  Twb_MapCtrl FMap;
  TMapRecorder Ops;
  std::vector<std::unique_ptr<TNamedObject>> FObjects;
};

// The builders of a tile map in call order. They run even when their lists are empty, so the whole
// block is expected in each tile scene.
const TLines kTileBuilders = {"build Men",    "build Children", "build Npcs",  "build Hunters", "build GroundItems",
                              "build Bodies", "build Carts",    "build Boats", "build ItemNpcs"};

TLines Join(std::initializer_list<TLines> parts) {
  TLines out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST_F(MapPassesTest, TileMapDrawsGroundObjectsInDepthOrderThenTheTopLayers) {
  Ops.FState.SceneKind = 0;
  Ops.FState.ShowLights = true;
  Put(TMapList::Men, TKind::Man, "m", 200);
  Put(TMapList::Men, TKind::Horse, "h", 210);
  Put(TMapList::Npcs, TKind::Npc, "n", 100);
  Put(TMapList::Boats, TKind::Boat, "b", 120);
  Put(TMapList::Bodies, TKind::Body, "r", 150);
  Put(TMapList::GroundItems, TKind::GroundItem, "g", 180);
  Put(TMapList::ItemNpcs, TKind::SeaZoneEqu, "z", 220);
  Put(TMapList::ItemNpcs, TKind::GuessLight, "l", 230);  // lanterns belong to element scenes
  Ops.FGround = {{7, 2, 3}};                          // column 2, row 3: sorts at (96, 192)

  EXPECT_EQ(Scene(), Join({{"tile ground"},
                           kTileBuilders,
                           {"layer LightBases", "draw Npc n", "draw Boat b", "draw Body r", "draw GroundItem g",
                            "component 7 slot 4", "draw Man m", "draw Horse h", "layer ShipOverlay", "layer TileOver",
                            "layer TileTop", "layer LightTick"}}));
  // Eight objects and one component. The sea-zone fitting and the lantern are counted although
  // neither was drawn: the choice by kind is made during the walk, not when entries are added.
  EXPECT_EQ(FMap.FDrawCount, 9);
  EXPECT_EQ(FMap.FDrawEntries[4].SortX, 96);
  EXPECT_EQ(FMap.FDrawEntries[4].SortY, 192);

  // Sea-zone fittings show on their own map only.
  Ops.FState.MapNo = 9857;
  Ops.FState.ShowLights = false;
  const TLines lines = Scene();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "draw SeaZoneEqu z"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "layer LightBases"), lines.end());
}

// By foot line the order would be b1, r, m, g, b2. The walk draws just m and g; then follow the
// held boats in their own order, the ground item a second time, and the relic, all before the top
// layers.
TEST_F(MapPassesTest, HighlightHoldsBoatsBackAndRelicsOnTopDrawAfterEverything) {
  Ops.FState.SceneKind = 0;
  Ops.FState.Highlight = true;
  Ops.FState.RelicsOnTop = true;
  Put(TMapList::Boats, TKind::Boat, "b1", 100);
  Put(TMapList::Bodies, TKind::Body, "r", 150);
  Put(TMapList::Men, TKind::Man, "m", 200);  // stands in front of the relic
  Put(TMapList::GroundItems, TKind::GroundItem, "g", 250);
  Put(TMapList::Boats, TKind::Boat, "b2", 300);
  EXPECT_EQ(Scene(), Join({{"tile ground"},
                           kTileBuilders,
                           {"draw Man m", "draw GroundItem g", "draw Boat b1", "draw Boat b2", "draw GroundItem g",
                            "draw Body r", "layer ShipOverlay", "layer TileOver", "layer TileTop", "layer LightTick"}}));
}

TEST_F(MapPassesTest, ElementSceneDrawsAnElementAfterTheObjectsOnItsLine) {
  Ops.FState.SceneKind = 1;
  Ops.FState.Highlight = true;
  Put(TMapList::Men, TKind::Man, "m", 200, 900);
  // These three come in through the Men list, whose builder does run here, so their absence from
  // the lines is the walk's doing.
  Put(TMapList::Men, TKind::Horse, "h", 150);  // no horses, carriages or boats here
  Put(TMapList::Men, TKind::Cart, "c", 150);
  Put(TMapList::Men, TKind::Boat, "b", 150);
  Put(TMapList::GuessLights, TKind::GuessLight, "l", 100);
  Put(TMapList::GroundItems, TKind::GroundItem, "g", 250);
  Ops.FGround = {{4, 0, 200}, {5, 0, 120}};  // elements with their base lines
  EXPECT_EQ(Scene(), (TLines{"element ground", "build Men", "build Children", "build Npcs", "build Hunters",
                             "build GroundItems", "build GushItems", "build Bodies", "build ItemNpcs",
                             "build GuessLights", "build WishLights", "draw GuessLight l", "element 5 modes 0,0",
                             "draw Man m", "element 4 modes 0,0", "draw GroundItem g", "layer GushFinish",
                             "draw GroundItem g", "layer ElementOverlay", "layer LightTick"}));
}

TEST_F(MapPassesTest, LayoutsDrawTheirPlacedObjectsByTheirOwnKeys) {
  for (uint8_t kind : {6, 8}) {
    Ops.FState.SceneKind = kind;
    Ops.FState.RelicsOnTop = true;
    // The lists hold raw pointers into FObjects, so both are emptied together before the next kind
    // is set up; a list kept from the first round would point at destroyed objects.
    FObjects.clear();
    Ops.FLists.clear();
    Put(TMapList::Men, TKind::Man, "m", 200);
    Put(TMapList::Men, TKind::Pet, "p", 210);
    Put(TMapList::Men, TKind::Npc, "n", 100);  // no NPCs in layouts
    Put(TMapList::Bodies, TKind::Body, "r", 50);
    Ops.FGround = {{11, 5, 205}, {12, 0, 90}};  // index, sort x, sort y
    const std::string k = std::to_string(kind);
    // Sorted by line: object 12 at 90, the man at 200, object 11 at 205, the pet at 210. The relic
    // at 50 would come first but is held to the end by RelicsOnTop.
    EXPECT_EQ(Scene(), (TLines{"layout ground " + k, "build Men", "build Children", "build GroundItems",
                               "build Bodies", "layout object " + k + " 12", "draw Man m",
                               "layout object " + k + " 11", "draw Pet p", "draw Body r", "layer LightTick"}))
        << k;
  }
}

TEST_F(MapPassesTest, SeaBaseEditorDrawsTheMapComponentsOrClosesTheEditor) {
  Ops.FState.SceneKind = 12;
  Put(TMapList::Men, TKind::Man, "m", 200);
  Ops.FGround = {{3, 0, 0}, {1, 0, 9}};
  // No builder runs for this scene kind, so the man given to the Men list never enters the draw
  // list.
  EXPECT_EQ(Scene(), (TLines{"tile ground", "component 3 slot 0", "component 1 slot 1", "layer TileOver",
                             "layer TileTop", "layer SeaZoneElements", "layer SeaZoneOverlay"}));
  // When the operation reports that the editor was closed, the frame ends there: no ground,
  // components or layers.
  Ops.FCloseEditor = true;
  EXPECT_EQ(Scene(), (TLines{"close sea-base editor"}));
}

TEST_F(MapPassesTest, OtherSceneKindsLeaveTheListEmptyAndDrawOnlyAPendingTopGroundItem) {
  TNamedObject top(TKind::GroundItem, "top");
  Put(TMapList::Men, TKind::Man, "m", 200);
  for (uint8_t kind : {2, 3, 4, 5, 7, 9, 10, 11, 13}) {
    Ops.FState.SceneKind = kind;
    // A count left from an earlier frame must be reset even though these kinds build no list.
    FMap.FDrawCount = 5;
    FMap.FTopGroundItem = &top;
    EXPECT_EQ(Scene(), (TLines{"draw GroundItem top"})) << int{kind};
    EXPECT_EQ(FMap.FDrawCount, 0);
    EXPECT_EQ(FMap.FTopGroundItem, nullptr);
    // The pending item is used up by the first frame, so a second one draws nothing.
    EXPECT_TRUE(Scene().empty());
  }
}

TEST_F(MapPassesTest, AGroundItemRecordedAsTopDuringTheFrameIsDrawnOnceMoreAtItsEnd) {
  Ops.FState.SceneKind = 1;
  TNamedObject& g = Put(TMapList::GroundItems, TKind::GroundItem, "g", 100);
  Put(TMapList::Men, TKind::Man, "m", 200);
  // The hook also runs during the closing draw and sets the pointer again, so the null expected
  // below holds only if the pointer is cleared after that draw.
  Ops.FOnDraw = [&](TMapObject& o) {
    if (&o == &g) FMap.FTopGroundItem = &g;
  };
  const TLines lines = Scene();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), "draw GroundItem g");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "draw GroundItem g"), 2);
  EXPECT_EQ(FMap.FTopGroundItem, nullptr);
}

TEST_F(MapPassesTest, ACarriageOfThe500And600SeriesScrollsOthersDrawAtTheOrigin) {
  Ops.FState.SceneKind = 0;
  Ops.FState.AboardCart = true;
  Ops.FState.CartInterior = true;
  Put(TMapList::CartPassengers, TKind::Man, "m", 200);
  Put(TMapList::CartPassengers, TKind::Child, "c", 210);
  Put(TMapList::CartPassengers, TKind::Pet, "p", 220);  // only passengers and their children
  Ops.FGround = {{8, 0, 100}};
  // 512 lies in the scrolling range, so no line carries an origin suffix; 312 below gives the same
  // lines at 0,0.
  Ops.FState.CartId = 512;
  EXPECT_EQ(Scene(), (TLines{"element ground", "build CartPassengers", "element 8 modes 0,0", "draw Man m",
                             "draw Child c", "layer ElementOverlay"}));
  Ops.FState.CartId = 312;
  EXPECT_EQ(Scene(), (TLines{"element ground @0,0", "build CartPassengers @0,0", "element 8 modes 0,0 @0,0",
                             "draw Man m @0,0", "draw Child c @0,0", "layer ElementOverlay @0,0"}));
  // The passengers' list takes the view's origin for the ids 500 to 699 alone.
  const std::pair<int32_t, const char*> origins[] = {{499, " @0,0"}, {500, ""}, {699, ""}, {700, " @0,0"}};
  // Both ends of the range are tried from either side: 499 and 700 draw at the origin, 500 and 699
  // scroll.
  for (const auto& [id, at] : origins) {
    Ops.FState.CartId = id;
    const TLines lines = Scene();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], std::string("build CartPassengers") + at) << id;
  }
  // Without the interior flag only the passengers are drawn.
  Ops.FState.CartInterior = false;
  // The id is still 700 from the loop, hence the origin suffix. The ground stays; the elements and
  // their overlay go.
  EXPECT_EQ(Scene(), (TLines{"element ground @0,0", "build CartPassengers @0,0", "draw Man m @0,0",
                             "draw Child c @0,0"}));
  // A carriage id without the aboard flag is the plain tile map.
  Ops.FState.AboardCart = false;
  EXPECT_EQ(Scene().front(), "tile ground");
}

// Codes 42, 1107, 150 and 250 are drawn in all four deck states tried, 1107 with first mode 6 and
// 150 with first mode 1. Codes 25 and 2025 drop out in state 3, where 6 appears; state 2 adds 1
// and 2, state 5 adds 18. Codes 7, 19 and 300 are drawn in none of them.
TEST_F(MapPassesTest, ShipInteriorElementsAreChosenByCodeAndDeckState) {
  Ops.FState.SceneKind = 0;
  Ops.FState.ShipInterior = true;
  // Element index i has code Codes[i]; each at its own line, in index order.
  const int32_t codes[] = {25, 6, 7, 18, 19, 1, 2, 42, 1107, 150, 250, 300, 2025};
  Ops.FGround.clear();
  // Index and line rise together, so the expected draws can be read in index order.
  for (int32_t i = 0; i < 13; ++i) {
    Ops.FGround.push_back({i, 0, 100 + i});
    Ops.FElementCodes[i] = codes[i];
  }
  Put(TMapList::ShipPassengers, TKind::Man, "m", 105);
  const struct {
    int32_t Deck;
    TLines Drawn;  // the element draws, with the passenger among them
  } cases[] = {
      {0,
       {"element 0 modes 0,0", "element 7 modes 0,0", "element 8 modes 6,0", "element 9 modes 1,0",
        "element 10 modes 0,0", "element 12 modes 0,0"}},
      {3,
       {"element 1 modes 0,0", "element 7 modes 0,0", "element 8 modes 6,0", "element 9 modes 1,0",
        "element 10 modes 0,0"}},
      {2,
       {"element 0 modes 0,0", "element 5 modes 0,0", "element 6 modes 0,0", "element 7 modes 0,0",
        "element 8 modes 6,0", "element 9 modes 1,0", "element 10 modes 0,0", "element 12 modes 0,0"}},
      {5, {"element 0 modes 0,0", "element 3 modes 0,0", "element 7 modes 0,0", "element 8 modes 6,0",
           "element 9 modes 1,0", "element 10 modes 0,0", "element 12 modes 0,0"}},
  };
  for (const auto& c : cases) {
    Ops.FState.DeckState = c.Deck;
    TLines lines = Scene();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], "element ground");
    EXPECT_EQ(lines[1], "build ShipPassengers");
    EXPECT_EQ(lines[lines.size() - 2], "layer ElementOverlay");
    EXPECT_EQ(lines.back(), "layer ShipInterior");
    // Cuts off the ground and builder lines in front and the two layers behind; the size check
    // above keeps these iterators in range.
    TLines drawn(lines.begin() + 2, lines.end() - 2);
    // The passenger stands between elements 4 and 5 (lines 104 and 105: equal keys
    // put the element after it).
    const auto man = std::find(drawn.begin(), drawn.end(), "draw Man m");
    // Must stop here when the passenger is missing, because erasing the end iterator is undefined.
    ASSERT_NE(man, drawn.end()) << c.Deck;
    drawn.erase(man);
    EXPECT_EQ(drawn, c.Drawn) << "deck " << c.Deck;
  }
  // Holding the work cursor while the own record is in state 5 clears the tile map's
  // hover first.
  Ops.FState.CursorKind = 22;
  Ops.FState.RoleState = 5;
  EXPECT_EQ(Scene().front(), "layer TileHoverReset");
}

TEST_F(MapPassesTest, OverlaysWalkTheSameListStepByStep) {
  Ops.FState.SceneKind = 0;
  Put(TMapList::Men, TKind::Man, "m", 100);
  Put(TMapList::Children, TKind::Child, "c", 110);
  Put(TMapList::Npcs, TKind::Npc, "n", 120);
  Put(TMapList::Hunters, TKind::Hunter, "u", 130);
  Put(TMapList::Men, TKind::Pet, "p", 140);
  Put(TMapList::Men, TKind::Car, "e", 150);
  Put(TMapList::Men, TKind::Horse, "h", 160);
  Put(TMapList::ItemNpcs, TKind::ItemNpc, "i", 170);
  Put(TMapList::Boats, TKind::Boat, "b", 180);
  Put(TMapList::GroundItems, TKind::GroundItem, "g", 190);
  Put(TMapList::Bodies, TKind::Body, "r", 200);
  // The overlays use the list that the last DrawScene left behind, so a scene is drawn first and
  // its own lines are thrown away.
  FMap.DrawScene();
  Ops.Take();

  // Each step walks the whole list before the next one starts, so the man appears once under
  // Icons, once under Faces and once under Further.
  const TLines steps = {"Icons Man m",  "Icons Child c",  "Icons Hunter u", "Faces Man m",   "Faces Npc n",
                        "Faces Pet p",  "Faces Car e",    "Faces ItemNpc i", "Further Man m"};
  FMap.DrawOverlays();
  EXPECT_EQ(Ops.Take(), Join({steps, {"layer CashGift"}}));

  Ops.FState.ShowNames = true;
  Ops.FState.Highlight = true;
  Ops.FState.ShowLights = true;
  FMap.DrawOverlays();
  // Labels follow foot lines from 100 to 180, and the NPC's is drawn again after them. The pet,
  // the car, the item NPC and the relic get none.
  EXPECT_EQ(Ops.Take(), Join({steps,
                              {"Name Man m", "Name Child c", "Name Npc n", "Name Hunter u", "Name Horse h",
                               "Name Boat b", "Name Npc n", "draw GroundItem g", "layer LightTexts",
                               "layer CashGift"}}));

  // Riding a carriage, the characters carry the carriage's name label.
  Ops.FState.AboardCart = true;
  // The flags change without a new scene, so the list is the same and any difference comes from
  // the overlay pass.
  Ops.FState.Highlight = false;
  FMap.DrawOverlays();
  const TLines lines = Ops.Take();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "CartName Man m"), lines.end());
  EXPECT_EQ(std::find(lines.begin(), lines.end(), "Name Man m"), lines.end());

  FMap.DrawHeadMarks();
  EXPECT_EQ(Ops.Take(), (TLines{"HeadMark Man m"}));
}

TEST_F(MapPassesTest, CharactersAboardAShipOrCarriageOrInState14ShowNoNameLabel) {
  Ops.FState.SceneKind = 0;
  Ops.FState.ShowNames = true;
  Twb_Man plain, ship, cart, state14;
  ship.FOnShipId = 9;
  cart.FOnCartId = 301;
  // 14 | 0x40 is 0x4E; masking with 0x3F gives 14 again, so the upper bit must not hide the state.
  state14.FKindByte = 14 | 0x40;  // the kind is the low six bits
  int32_t y = 100;
  for (Twb_Man* m : {&plain, &ship, &cart, &state14}) Ops.FLists[TMapList::Men].push_back({m, 0, y++});
  FMap.DrawScene();
  Ops.Take();
  FMap.DrawOverlays();
  const TLines lines = Ops.Take();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Name Man ?"), 1);
  // All four are in the list and pass through this step, so the three missing labels come from the
  // name step alone.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Further Man ?"), 4);
}

}  // namespace
