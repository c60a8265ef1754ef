// What an entry keeps besides the map: the object set of a house by its kind and floor,
// loaded on entering a house, and a blocked own point on a house or headquarters layout
// moved to the free cell the element scene's probe order finds, with the server told.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "net/requests/MsgSender.h"
#include "scene/Fep_EventPack.h"
#include "scene/QOR_KDraw.h"
#include "scene/SceneCtrl.h"
#include "support/SenderFixture.h"
#include "support/SenderWorld.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

using TCell = std::pair<int32_t, int32_t>;

struct THouseLinks {
  uint8_t Kind = 0;
  TModuleSession Session;
  const TEventAnswer<THouseOfMapAsked> House{Session.Modules, [this](THouseOfMapAsked& e) { e.Kind = Kind; }};
};

class SceneEnterRules : public ::testing::Test {
 protected:
  void SetUp() override {
    World.InstallWorld(Commute);
    wb_NowTime = 1'000'000;
    Scene.CreateWorld(70'001);
    wb_SceneCtrl = &Scene;
    Sender.SetCheckKeys(&Keys);
    Sender.SetSerialStep(1);
    wb_MsgSender = &Sender;
  }
  void TearDown() override {
    wb_MsgSender = nullptr;
    wb_SceneCtrl = nullptr;
    World.RemoveWorld();
  }
  std::vector<std::string> Sent() { return sender_test::TakeQueued(Commute); }
  Twb_Man& Own() { return *wb_ManManager->FOwnMan; }
  // A layout whose only open cells are Open.
  static void OpenOnly(TQOR_KDraw& layout, const std::vector<TCell>& Open) {
    layout.FillWalkMask(true);
    for (const auto& [c, r] : Open) layout.SetCellBlocked(c, r, false);
  }

  THouseLinks Links;
  Twb_SceneCtrl Scene;
  Twb_Commute Commute;
  TSenderWorld World;
  sender_test::TFakeKeys Keys;
  Twb_MsgSender Sender;
};

// The object set of each house kind on the first (odd map) and second floor; kinds
// without a set give 0.
TEST(HouseObjectSets, ByKindAndFloor) {
  const struct {
    int32_t Kind, First, Second;
  } rows[] = {
      {0, 0, 0},            {1, 23001, 23002},    {2, 23001, 23002},    {3, 23004, 23002},
      {6, 23004, 23002},    {7, 23037, 23038},    {8, 23037, 23038},    {9, 23006, 23038},
      {11, 23006, 23038},   {12, 24001, 24002},   {13, 24001, 24002},   {14, 24003, 24002},
      {16, 24003, 24002},   {17, 24025, 24026},   {18, 24025, 24026},   {19, 24007, 24026},
      {20, 24007, 24026},   {21, 0, 0},           {255, 0, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Kind);
    EXPECT_EQ(Twb_SceneCtrl::HouseObjectSet(r.Kind, 23'015), r.First);
    EXPECT_EQ(Twb_SceneCtrl::HouseObjectSet(r.Kind, 24'001), r.First);
    EXPECT_EQ(Twb_SceneCtrl::HouseObjectSet(r.Kind, 23'016), r.Second);
    EXPECT_EQ(Twb_SceneCtrl::HouseObjectSet(r.Kind, 24'344), r.Second);
  }
}

// Entering a house loads the set of the plot's house kind standing for its grade; a
// plot without a kind loads set 0, so the last map's objects do not stay.
TEST_F(SceneEnterRules, EnteringAHouseLoadsTheSetOfItsPlotsKind) {
  const struct {
    uint16_t Map;
    uint8_t Kind;
    int32_t Set;
  } rows[] = {{23'015, 4, 23'004}, {23'016, 4, 23'002}, {24'003, 19, 24'007}, {24'004, 12, 24'002}, {23'015, 0, 0}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Map);
    Links.Kind = r.Kind;
    Scene.FHouseObjectSet = -1;
    Scene.EnterScene(r.Map);
    EXPECT_EQ(Scene.FSceneKind, 8);
    EXPECT_EQ(Scene.FHouseObjectSet, r.Set);
  }
}

// From a blocked cell the probes go ring by ring: one left, then up, right, further
// right, down, further down, left, further left, each keeping the other coordinate of
// the probe before. The first open one in that order wins, whatever lies nearer.
TEST_F(SceneEnterRules, ABlockedCellMovesToTheFirstOpenProbe) {
  ASSERT_NE(wb_HouseDraw, nullptr);
  TQOR_KDraw& layout = *wb_HouseDraw;
  const TCell start{100, 100};
  const struct {
    const char* Name;
    std::vector<TCell> Open;
    TCell Want;
  } rows[] = {
      {"left", {{99, 100}, {101, 100}}, {99, 100}},
      {"up-left before right", {{99, 99}, {101, 100}}, {99, 99}},
      {"the fourth probe before the cell below", {{102, 99}, {100, 101}}, {102, 99}},
      {"ring 0 ends left of the last row", {{98, 102}, {100, 101}}, {98, 102}},
      {"ring 1 goes up three", {{99, 97}, {101, 101}}, {99, 97}},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Name);
    OpenOnly(layout, r.Open);
    TCell cell = start;
    ASSERT_TRUE(layout.FindFreeCell(cell.first, cell.second));
    EXPECT_EQ(cell, r.Want);
  }
  // No open cell anywhere: the search ends and the cell stays.
  OpenOnly(layout, {});
  TCell cell = start;
  EXPECT_FALSE(layout.FindFreeCell(cell.first, cell.second));
  EXPECT_EQ(cell, start);
}

// The own figure on a blocked point stands on the found cell and the server hears of
// it (scene event 3, then the walk to the new point); on an open point nothing moves.
TEST_F(SceneEnterRules, TheOwnFigureLeavesABlockedLayoutPoint) {
  TQOR_KDraw& layout = *wb_HouseDraw;
  layout.FWidth = 96 * 300;
  layout.FHeight = 32 * 300;
  int32_t x = 0, y = 0;
  layout.CellToPixel(160, 160, x, y);
  Own().PlaceAt(x, y, 3);
  OpenOnly(layout, {{161, 159}, {159, 160}});
  Sent();
  ASSERT_TRUE(Scene.PlaceOwnOnFreeLayoutPoint(layout));
  int32_t wantX = 0, wantY = 0;
  layout.CellToPixel(159, 160, wantX, wantY);
  EXPECT_EQ(Own().GetX(), wantX);
  EXPECT_EQ(Own().GetY(), wantY);
  EXPECT_FALSE(layout.IsBlockedAtPixel(Own().GetX(), Own().GetY()));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][0]), 0x12);
  EXPECT_EQ(static_cast<uint8_t>(sent[0][1]), 3);
  EXPECT_EQ(static_cast<uint8_t>(sent[1][0]), 0x07);
  EXPECT_EQ(static_cast<uint8_t>(sent[1][2]) | static_cast<uint8_t>(sent[1][3]) << 8, wantX);
  EXPECT_EQ(static_cast<uint8_t>(sent[1][4]) | static_cast<uint8_t>(sent[1][5]) << 8, wantY);
  // Standing free: nothing moves, nothing is sent.
  EXPECT_FALSE(Scene.PlaceOwnOnFreeLayoutPoint(layout));
  EXPECT_TRUE(Sent().empty());
}

// Back from a battle fought from map 109 (an element scene after a battle): the own
// figure stands with no walk leg and off its horse, the objects of an object fight's
// map are read again, and the wait for a placement ends with its cursor.
TEST_F(SceneEnterRules, ReturningFromABattleSetsTheOwnFigureBackOnTheMap) {
  Twb_Cursor cursor;
  wb_Cursor = &cursor;
  cursor.SetKind(kWaitCursor);
  Scene.FMapNo = 109;
  Scene.FSceneKind = 2;
  Scene.FFightPending = 1;
  Scene.FObjectFight = 1;
  Scene.FAwaitingPlacement = 1;
  Own().Walk();
  Own().SetHorse(1);
  Own().MountHorse();
  ASSERT_EQ(Own().FRiding, 1);
  wb_ManManager->FLegIndex = 4;
  Scene.ReturnFromBattle();
  EXPECT_EQ(Scene.FSceneKind, 1);
  EXPECT_EQ(Scene.FFightPending, 0);
  EXPECT_EQ(Scene.FObjectFight, 0);
  EXPECT_EQ(Scene.FAwaitingPlacement, 0);
  EXPECT_EQ(cursor.Kind, 0);
  EXPECT_EQ(Own().FAction, 0);
  EXPECT_EQ(wb_ManManager->FLegIndex, -1);
  EXPECT_EQ(Own().FRiding, 0);
  EXPECT_NE(Own().FHorse, nullptr);  // the horse still follows
  // Another cursor than the waiting one stays.
  Scene.FSceneKind = 2;
  cursor.SetKind(15);
  Scene.ReturnFromBattle();
  EXPECT_EQ(cursor.Kind, 15);
  wb_Cursor = nullptr;
}

}  // namespace
