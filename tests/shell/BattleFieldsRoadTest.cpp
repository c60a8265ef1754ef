// The demo's scheduled battles as the player sees them, each brought forward to two
// seconds after the entry with the local server's scheduled events on and no other
// takeover: the headquarters battle, the siege of ground 9606, the ship battle and
// the guided battle each show their field (no black where the ground lies), the own
// unit and both foes in their robes at their cells, the objects of the field at their
// places, and the foes act: they come up, and strike where they reach the own unit.
// At the battle's time its end shows over the field, then the map comes back.
// WB_SCREENSHOT_FIELD and WB_SCREENSHOT_FIELD_END name PNG files for the frames
// checked, to look at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "FrameShot.h"
#include "FrameText.h"
#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"
#include "fixtures/DemoShipField.h"
#include "fixtures/DemoSiegeGround.h"
#include "fixtures/PictureWriter.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/DZCells.h"
#include "world/ManManager.h"

namespace {

// The robes of the demo NPCs' figures (30001 the waiter, 30002 the old smith).
const uint16_t kWaiterRobe = fixtures::Rgb(70, 110, 200), kSmithRobe = fixtures::Rgb(130, 80, 40);

enum TScheduledBattle { kHeadquarters, kSiege, kShips, kGuided };

constexpr const char* kWatcherLine = "  按<F11> 键结束观战 ";
constexpr const char* kEndPromptLine = "   按键盘任何键离开战场 ";

struct TFieldCase {
  TScheduledBattle Battle;
  uint8_t Kind;
  int32_t Map;
  bool FoesReach;  // the foes can come beside the own unit (not into a safe zone)
  // The top line at the battle's end: the watcher's way out where the battle's end is
  // the server's (the headquarters kinds), the end's own prompt where the client's end
  // rules see both camps no longer standing.
  const char* EndLine;
};

struct BattleFields : TDemoServerClient, testing::WithParamInterface<TFieldCase> {
  TErrorLogCapture logs;
  // Every place reached that is not built.
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink = SetNotBuiltSink([this](const std::string& What) { notBuilt.push_back(What); });
  ~BattleFields() override { SetNotBuiltSink(savedSink); }

  void AdjustScenario(TScenario& s) override {
    DropScheduledEvents(s);
    s.ScheduledEvents = true;
    switch (GetParam().Battle) {
      case kHeadquarters: s.Siege.After = 2; break;
      case kSiege: s.Siege.Headquarters = 2; break;
      case kShips: s.Ships.After = 2; break;
      case kGuided: s.Guided.After = 2; break;
    }
  }
  uint16_t Pixel(int32_t X, int32_t Y) const { return host.FrontBuffer()[static_cast<size_t>(Y) * 800 + X]; }
  // The screen point of a battle cell's centre.
  std::pair<int32_t, int32_t> CellPoint(int32_t Row, int32_t Column) const {
    const TDZ_Fight& f = *wb_DZ_Fight;
    int32_t x = 0, y = 0;
    TDZCells::CellToPixel(x, y, Row, Column, f.FViewX, f.FViewY, f.FMapWidth, f.FMapHeight);
    return {x, y};
  }
  // Pixels of Colour in the box Left..Right x Top..Bottom of the frame (clipped).
  int CountIn(uint16_t Colour, int32_t Left, int32_t Top, int32_t Right, int32_t Bottom) const {
    int n = 0;
    for (int32_t y = std::max(Top, 0); y < std::min(Bottom, 600); ++y)
      for (int32_t x = std::max(Left, 0); x < std::min(Right, 800); ++x) n += Pixel(x, y) == Colour ? 1 : 0;
    return n;
  }
  // A figure standing on (Row, Column) shows Colour on its body: the box from the
  // cell's centre up a figure's height.
  int FigureColourAt(int32_t Row, int32_t Column, uint16_t Colour) const {
    const auto [x, y] = CellPoint(Row, Column);
    return CountIn(Colour, x - 30, y - 90, x + 30, y + 10);
  }
  // The field's ground under the map: points across the part of the screen the
  // panels and the message log leave, and how many of them are not black.
  int GroundProbesLit() const {
    int lit = 0;
    for (int32_t y = 40; y <= 400; y += 40)
      for (int32_t x = 300; x <= 760; x += 46) lit += Pixel(x, y) != 0 ? 1 : 0;
    return lit;
  }
  static constexpr int kGroundProbes = 10 * 11;
};

TEST_P(BattleFields, TheFieldShowsBothSidesAndTheFoesAct) {
  const TFieldCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_TRUE(Until([&] { return wb_DZ_Fight && wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight->FBattleKind == c.Kind; }, 600));
  // What the walk on the map before the battle reaches is not the battle's.
  notBuilt.clear();
  TDZ_Fight& f = *wb_DZ_Fight;
  EXPECT_EQ(f.FMapId, c.Map);
  const Human& own = f.FPlayers[0];
  const Human& waiter = f.FNpcs[0];
  const Human& smith = f.FNpcs[1];
  // The own unit stands on its cell, the foes step up toward it, and the view is on them.
  ASSERT_TRUE(Until([&] { return own.Used && own.Y + own.X != 0 && Logged("steps up to") && waiter.Used && smith.Used; }, 300));
  Frames(25);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_FIELD");

  EXPECT_GE(GroundProbesLit(), kGroundProbes * 9 / 10) << "the ground is drawn";
  EXPECT_GT(waiter.Life, 0);
  EXPECT_GT(smith.Life, 0);
  EXPECT_GE(FigureColourAt(waiter.Y, waiter.X, kWaiterRobe), 40) << "the waiter at " << int(waiter.Y) << "," << int(waiter.X);
  EXPECT_GE(FigureColourAt(smith.Y, smith.X, kSmithRobe), 40) << "the old smith at " << int(smith.Y) << "," << int(smith.X);

  // The objects of the field at their places.
  if (c.Battle == kSiege) {
    // The stone gate (its anchor cell, the module's) and the first arrow tower.
    const ModuleRd& gate = f.FModules[fixtures::kSiegeGate];
    const ModuleRd& tower = f.FModules[fixtures::kSiegeTowerA];
    const auto [gx, gy] = CellPoint(gate.AnchorY, gate.AnchorX);
    EXPECT_GE(CountIn(fixtures::Rgb(130, 130, 140), gx - 120, gy - 160, gx + 120, gy + 20), 500) << "the gate's stone";
    const auto [tx, ty] = CellPoint(tower.AnchorY, tower.AnchorX);
    EXPECT_GE(CountIn(fixtures::Rgb(130, 90, 50), tx - 60, ty - 220, tx + 60, ty + 20), 300) << "the tower's timber";
  }
  if (c.Battle == kShips) {
    // The foes' standard and cannon, and the own side's crates.
    const auto objectShows = [&](size_t Index, uint16_t Colour) {
      const fixtures::TDemoShipObject& o = fixtures::DemoShipObjects()[Index];
      const auto [x, y] = CellPoint(o.Row, o.Column);
      return CountIn(Colour, x - 80, y - 140, x + 80, y + 20);
    };
    EXPECT_GE(objectShows(3, fixtures::Rgb(40, 80, 170)), 300) << "the standard's cloth";
    EXPECT_GE(objectShows(2, fixtures::Rgb(60, 64, 70)), 300) << "the cannon's iron";
    EXPECT_GE(objectShows(1, fixtures::Rgb(190, 150, 90)), 300) << "the crates";
  }

  // The foes act: they come on, and where they can reach the own unit they strike it.
  const uint8_t waiterRow = waiter.Y, waiterColumn = waiter.X;
  ASSERT_TRUE(Until([&] { return waiter.Y != waiterRow || waiter.X != waiterColumn; }, 300)) << "the waiter comes on";
  if (c.FoesReach) {
    const int32_t before = own.Life;
    ASSERT_TRUE(Until([&] { return own.Life < before; }, 600)) << "a foe strikes";
  }

  // The end on screen: at the battle's time the own unit leaves the fight to watch,
  // the top line tells it over the field, and then the map comes back.
  ASSERT_TRUE(Until([&] { return wb_DZ_Fight && ProbeText(host.FrontBuffer(), 300, 5, c.EndLine, 0xFFFF).Shown(); },
                    2500))
      << "the end shows";
  EXPECT_EQ(own.Watching, 1);
  EXPECT_GE(GroundProbesLit(), kGroundProbes * 9 / 10) << "over the field";
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_FIELD_END");
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 600)) << "back on the map";
  EXPECT_EQ(wb_DZ_Fight, nullptr);
  EXPECT_EQ(logs.Text(), "");
  EXPECT_TRUE(notBuilt.empty()) << "the battle reaches " << testing::PrintToString(notBuilt);
}

std::string BattleName(const testing::TestParamInfo<TFieldCase>& Info) {
  static const char* const kNames[] = {"Headquarters", "Siege", "Ships", "Guided"};
  return kNames[Info.param.Battle];
}

INSTANTIATE_TEST_SUITE_P(Scheduled, BattleFields,
                         testing::Values(TFieldCase{kHeadquarters, 11, fixtures::kDemoHeadquartersBattleMap, false,
                                                    kWatcherLine},
                                         TFieldCase{kSiege, 5, fixtures::kDemoSiegeMap, true, kWatcherLine},
                                         TFieldCase{kShips, 8, fixtures::kDemoShipMap, true, kEndPromptLine},
                                         TFieldCase{kGuided, 3, 80200, true, kEndPromptLine}),
                         BattleName);

}  // namespace
