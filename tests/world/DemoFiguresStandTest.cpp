// The demo's sprites stand on their anchors: each figure the demo shows, drawn by the
// composer's placing drawer at the size its scene draws it (three-quarter size on the
// tile map and in the land-plot villages, full size in the other element scenes and in
// battle), puts its lowest opaque row on the anchor's row. A figure laid for the other
// size floats or sinks by tens of pixels (the full-size draw lifts a figure that is no
// creature 68 pixels, the three-quarter one 20), which this catches.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "FigureWorld.h"
#include "engine/pictures/PlainPic.h"
#include "fixtures/DemoBattleFoes.h"
#include "fixtures/DemoFigures.h"
#include "fixtures/DemoServiceFigures.h"

namespace {

constexpr uint16_t kGround = 0x0001;
constexpr int kAnchorX = 150, kAnchorY = 300;

enum class TSize { Reduced, Full };

struct TStand {
  uint32_t Code;
  TSize Size;
  const char* What;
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

}  // namespace
