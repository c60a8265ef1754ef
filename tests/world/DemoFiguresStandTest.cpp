// The demo's sprites stand on their anchors: each figure the demo shows, drawn by the
// composer's placing drawer at the size its scene draws it (three-quarter size on the
// tile map and in the land-plot villages, full size in the other element scenes and in
// battle), puts its lowest opaque row on the anchor's row. A figure laid for the other
// size floats or sinks by tens of pixels (the full-size draw lifts a figure that is no
// creature 68 pixels, the three-quarter one 20), which this catches. The map's NPCs
// take the size of their scene: a land-plot village draws them as the tile map does.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FigureWorld.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoBattleFoes.h"
#include "fixtures/DemoFigures.h"
#include "fixtures/DemoServiceFigures.h"
#include "world/NPC.h"
#include "world/SceneState.h"

namespace {

constexpr uint16_t kGround = 0x0001;
constexpr int kAnchorX = 150, kAnchorY = 300;

enum class TSize { Reduced, Full };

struct TStand {
  uint32_t Code;
  TSize Size;
  const char* What;
};

class TStandScene final : public TSceneState {
 public:
  void ForgetObject(const TObject*) override {}
  bool IsActionBlockedHere(int32_t) override { return false; }
  void ShowTextFirework(int32_t, int32_t, const std::string&) override {}
  void PrepareFight(int32_t&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
};

class DemoFiguresStand : public TFigureWorld {
 protected:
  Twb_PlainPic pic, under;

  void SetUp() override {
    TFigureWorld::SetUp();
    std::string why;
    ASSERT_TRUE(fixtures::WriteDemoFigures(tmp.Real(), why)) << why;
    Make();
    ASSERT_TRUE(pic.SetSize(300, 400));
    ASSERT_TRUE(under.SetSize(300, 400));
  }
  static void Fill(Twb_PlainPic& p) {
    for (int y = 0; y < p.Height; ++y)
      for (int x = 0; x < p.Width; ++x) p.At(x, y) = kGround;
  }
  // The sprite as the map's and the battle's drawers place it (its shadow underneath);
  // Visible 0 draws the shadow alone.
  void Place(Twb_PlainPic& p, const TStand& s, int Action, int Visible) {
    Fill(p);
    if (s.Size == TSize::Reduced)
      role->DrawNpcSpriteReduced(kAnchorX, kAnchorY, nullptr, s.Code, Action, 4, 0, p, 0, 0, Visible, 1, 0, 0);
    else
      role->DrawNpcSprite(kAnchorX, kAnchorY, nullptr, s.Code, Action, 4, 0, p, 0, 0, Visible, 1, 0, 0);
  }
  // The lowest row where the sprite itself (not its shadow) shows; -1 for none.
  int FeetRow(const TStand& s, int Action) {
    Place(under, s, Action, 0);
    Place(pic, s, Action, 1);
    for (int y = pic.Height - 1; y >= 0; --y)
      for (int x = 0; x < pic.Width; ++x)
        if (pic.At(x, y) != under.At(x, y)) return y;
    return -1;
  }
};

TEST_F(DemoFiguresStand, EveryFigureStandsOnItsAnchorAtTheSizeItsSceneDrawsIt) {
  using fixtures::DemoFullSizeFigure;
  std::vector<TStand> stands = {
      {30001, TSize::Reduced, "the waiter on the tile map"},
      {30002, TSize::Reduced, "the smith on the tile map"},
      {30003, TSize::Reduced, "the instructor on the tile map"},
      {30004, TSize::Reduced, "the casting furnace on the tile map"},
      {DemoFullSizeFigure(30001), TSize::Full, "the waiter in battle and in an element scene"},
      {DemoFullSizeFigure(30002), TSize::Full, "the smith at full size"},
      {DemoFullSizeFigure(30003), TSize::Full, "the instructor at full size"},
      {DemoFullSizeFigure(30004), TSize::Full, "the war field's headquarters"},
      {10178, TSize::Full, "a team contest costume in battle"},
      {10023, TSize::Full, "a famous master's costume in battle"},
      {44091, TSize::Full, "the sea beast in the sea hall"},
      {44090, TSize::Full, "the sea beast at its last level"},
      {10136, TSize::Reduced, "the mercenary following on the tile map"},
      {20500, TSize::Reduced, "the mount 20500"},
      {20581, TSize::Reduced, "the own horse"},
      {20587, TSize::Reduced, "a second rider's horse"},
      {20502, TSize::Reduced, "a Q-pet"},
      {20504, TSize::Reduced, "the own Q-pet"},
      {20507, TSize::Reduced, "a Q-pet without a shadow of its own"},
      {42104, TSize::Full, "the scheduled carriage"},
  };
  for (const uint16_t figure :
       {fixtures::DemoServiceFigure("杂货商"), fixtures::DemoServiceFigure("船坞老板"), fixtures::DemoServiceFigure("兵器师父")})
    stands.push_back({figure, TSize::Reduced, "a service keeper on the tile map"});
  for (const TStand& s : stands)
    for (const int action : {1, 2}) {
      const int feet = FeetRow(s, action);
      ASSERT_GE(feet, 0) << s.What << " (" << s.Code << ") draws";
      EXPECT_NEAR(feet, kAnchorY, 2) << s.What << " (" << s.Code << "), action " << action;
    }
}

// An NPC in a scene of each kind: the tile map and the land-plot village (21001) draw
// the tile map's figure, the other element scenes the full-size one, a battle none.
TEST_F(DemoFiguresStand, NpcsTakeTheSizeOfTheirScene) {
  const bool ownScreen = wb_ScreenPic == nullptr;
  if (ownScreen) CreateScreenPictures();
  TStandScene scene;
  wb_SceneState = &scene;
  wb_MainRole = role.get();
  const struct {
    uint8_t Kind;
    uint16_t Map, Figure;
    bool Drawn;
  } cases[] = {{0, 1000, 30001, true},
               {1, 21001, 30001, true},
               {1, 22003, 30002, true},
               {1, 1305, fixtures::DemoFullSizeFigure(30001), true},
               {1, 2885, fixtures::DemoFullSizeFigure(30003), true},
               {2, 1305, 30001, false}};
  for (const auto& c : cases) {
    scene.FSceneKind = c.Kind;
    scene.FMapNo = c.Map;
    Twb_NPC npc;
    npc.FRecord.Word25 = c.Figure;
    npc.FX = 1400, npc.FY = 900;
    npc.FFacing = 4;
    Twb_PlainPic& screen = *wb_ScreenPic;
    Fill(screen);
    npc.DrawSprite(1000, 500);
    int feet = -1;
    for (int y = screen.Height - 1; y >= 0 && feet < 0; --y)
      for (int x = 0; x < screen.Width; ++x)
        if (screen.At(x, y) != kGround) {
          feet = y;
          break;
        }
    if (!c.Drawn) {
      EXPECT_EQ(feet, -1) << "kind " << int{c.Kind} << " draws no NPC";
      continue;
    }
    EXPECT_NEAR(feet, 400, 2) << "figure " << c.Figure << " in kind " << int{c.Kind} << " on map " << c.Map;
  }
  wb_MainRole = nullptr;
  wb_SceneState = nullptr;
  if (ownScreen) FreeScreenPictures();
}

}  // namespace
