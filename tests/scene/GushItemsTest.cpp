// Items flying out over the map on a manual clock: the arc and the landing, the slots
// and their limit, the source figure, the map change, and hostile payloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "platform/Types.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "scene/MapDrawOps.h"
#include "scene/SceneCtrl.h"
#include "scene/Tol_GushItemMrg.h"
#include "support/HostileBytes.h"
#include "world/GdItemManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "support/ModuleSession.h"

namespace {

// Builds payloads of items that fly from one start point to their targets, feeds them to
// AddGushItems and moves a manual clock until they lie in the ground table. The first payload
// creates the global manager and later ones add to it; it frees itself one update after the last
// flight has ended. For that reason loops test wb_GushItemMrg before each step, and pointers into
// its slots are good only while it exists. The fixture lends the ground table and releases
// leftover flights after each test.
struct TGushRecord {
  uint16_t Item, Value;
  uint8_t Tag;
  uint16_t X, Y;
};

// The low byte goes first: 500 is 0x01F4 and becomes F4 01.
void PutU16(std::string& s, uint16_t v) {
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}

// The header takes 5 bytes and each record 9, so three records make 32 bytes. No record count is
// written; the reader has to derive it from the length.
std::string Payload(uint8_t mode, uint16_t x, uint16_t y, const std::vector<TGushRecord>& records) {
  std::string s(1, static_cast<char>(mode));
  PutU16(s, x);
  PutU16(s, y);
  for (const TGushRecord& r : records) {
    PutU16(s, r.Item);
    PutU16(s, r.Value);
    s.push_back(static_cast<char>(r.Tag));
    PutU16(s, r.X);
    PutU16(s, r.Y);
  }
  return s;
}

class GushItems : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  // The clock starts well above zero and the random seed is fixed, so flights take the same course
  // in every run.
  void SetUp() override {
    wb_NowTime = 1'000'000;
    SetRandSeed(7);
    SessionValue(&TWorldState::wb_GdItemManager) = &FGround;
  }
  // Flights go first, while the ground table they would land in is still installed. The two
  // pointers are cleared because they may refer to the fixture's table and to a test's local
  // figure table.
  void TearDown() override {
    TTol_GushItemMrg::Release();
    SessionValue(&TWorldState::wb_GdItemManager) = nullptr;
    wb_NPCManager = nullptr;
  }
  // Frames of 20 ms through the map view's finishing pass until the manager is gone or
  // Ms pass.
  void Run(uint32_t ms) {
    for (uint32_t t = 0; t < ms && wb_GushItemMrg; t += 20) {
      wb_NowTime += 20;
      RunGushItems();
    }
  }
  // Positions come in slot order, not in order of landing, and empty slots are skipped.
  std::vector<TPoint> Landed() const {
    std::vector<TPoint> points;
    for (int32_t i = 0; i < FGround.Top(); ++i)
      if (const Twb_GroundItem* g = FGround.GetItem(i)) points.push_back({g->FX, g->FY});
    return points;
  }
  Twb_GdItemManager FGround;
};

TEST_F(GushItems, AFlightStraightDownPeaksHalfWayAndLandsOnItsTarget) {
  AddGushItems(Payload(0, 500, 100, {{77, 3, 9, 500, 400}}));
  ASSERT_NE(wb_GushItemMrg, nullptr);
  // The reference stays usable after the loop because the manager outlives the update in which its
  // last item lands; it is freed at the following one.
  TTol_GushItem& item = *wb_GushItemMrg->Slots[0];
  EXPECT_EQ(item.Distance, 300);
  EXPECT_EQ(item.Half, 150);
  int32_t highest = 0, middleHeight = 0, middleOff = 1000;
  uint32_t steps = 0, lastStep = item.StepTime;
  while (wb_GushItemMrg && !item.Arrived) {
    // The clock moves 10 ms at a time while an item steps after 50 ms at the earliest, so several
    // updates in a row must leave it where it is.
    wb_NowTime += 10;
    wb_GushItemMrg->Update();
    if (item.StepTime != lastStep) {
      ++steps;
      EXPECT_GE(item.StepTime - lastStep, 50u);
      lastStep = item.StepTime;
    }
    EXPECT_EQ(item.X, 500);
    EXPECT_GE(item.Y, 100);
    EXPECT_LE(item.Y, 400);
    // Height is negative in the air, so the smallest value is the highest point. The sample
    // nearest to y = 250, half of the 300 pixels below the start at 100, is kept to compare its
    // height with the peak.
    highest = std::min(highest, item.Height);
    if (std::abs(item.Y - 250) < middleOff) {
      middleOff = std::abs(item.Y - 250);
      middleHeight = item.Height;
    }
  }
  EXPECT_GT(steps, 1u);
  // The peak is reached half-way down and nowhere passed.
  EXPECT_GE(highest, item.Peak);
  EXPECT_LE(highest, item.Peak + 1);
  // A step of 50 ms covers a twentieth of the speed per second, so some sample must lie within
  // that distance of the middle.
  EXPECT_LE(middleOff, item.Speed / 20 + 1);
  EXPECT_LE(middleHeight, item.Peak + 1);
  EXPECT_EQ(item.Height, 0);
  ASSERT_EQ(FGround.Count(), 1);
  const Twb_GroundItem* g = FGround.GetItem(0);
  EXPECT_EQ(g->FItem, 77);
  EXPECT_EQ(g->FValue, 3);
  EXPECT_EQ(g->FSlot, 9);
  EXPECT_EQ(g->FX, 500);
  EXPECT_EQ(g->FY, 400);
  // One update later the manager frees itself.
  Run(100);
  EXPECT_EQ(wb_GushItemMrg, nullptr);
}

TEST_F(GushItems, FlightsInEveryDirectionLandOnTheirTargets) {
  std::vector<TGushRecord> records;
  // Sixteen directions, 22.5 degrees apart, on an ellipse of 300 by 200 pixels around the start.
  // The centre at 1000 keeps all coordinates positive, as the 16-bit fields need.
  for (int i = 0; i < 16; ++i) {
    const double a = i * 3.14159265 / 8;
    records.push_back({static_cast<uint16_t>(i + 1), 0, 0, static_cast<uint16_t>(1000 + 300 * std::cos(a)),
                       static_cast<uint16_t>(1000 + 200 * std::sin(a))});
  }
  AddGushItems(Payload(0, 1000, 1000, records));
  Run(20'000);
  EXPECT_EQ(wb_GushItemMrg, nullptr);
  std::vector<TPoint> landed = Landed();
  ASSERT_EQ(landed.size(), records.size());
  for (const TGushRecord& r : records)
    EXPECT_NE(std::find(landed.begin(), landed.end(), TPoint{r.X, r.Y}), landed.end()) << r.Item;
}

TEST_F(GushItems, ATargetCloseToTheStartLandsAtTheNextUpdateInANewOrAReusedSlot) {
  // The first target is 3 and 2 pixels away and counts as arrived at once. The second is 500
  // pixels away and keeps the manager alive for the next payload.
  AddGushItems(Payload(0, 100, 100, {{1, 0, 0, 103, 102}, {2, 0, 0, 600, 100}}));
  EXPECT_TRUE(wb_GushItemMrg->Slots[0]->Arrived);
  wb_NowTime += 1;
  RunGushItems();
  // Arriving at creation does not put the item on the ground; that takes an update, even one only
  // 1 ms later.
  EXPECT_EQ(FGround.Count(), 1);
  // The first slot is free again: the next close record takes it.
  AddGushItems(Payload(0, 100, 100, {{3, 0, 0, 100, 104}}));
  // Two slots rather than three: the landed item's slot was taken over, and the far one still
  // flies in the second.
  EXPECT_EQ(wb_GushItemMrg->SlotCount, 2);
  wb_NowTime += 1;
  RunGushItems();
  EXPECT_EQ(FGround.Count(), 2);
}

TEST_F(GushItems, TwoRecordsWithOneTargetBecomeTwoGroundItems) {
  AddGushItems(Payload(0, 0, 0, {{5, 1, 1, 200, 50}, {5, 1, 1, 200, 50}}));
  Run(20'000);
  EXPECT_EQ(Landed(), (std::vector<TPoint>{{200, 50}, {200, 50}}));
}

// No update runs here, so nothing can land and free a slot. The limit holds within one payload of
// 2500 and again for a single record sent afterwards.
TEST_F(GushItems, AtMost1999ItemsFlyAndTheRestAreDropped) {
  std::vector<TGushRecord> records(2500, TGushRecord{9, 0, 0, 900, 900});
  AddGushItems(Payload(0, 100, 100, records));
  EXPECT_EQ(wb_GushItemMrg->SlotCount, 1999);
  AddGushItems(Payload(0, 100, 100, {{10, 0, 0, 900, 900}}));
  EXPECT_EQ(wb_GushItemMrg->SlotCount, 1999);
}

TEST_F(GushItems, AMapChangeWhileItemsFlyLeavesNoGroundItem) {
  AddGushItems(Payload(0, 100, 100, {{1, 0, 0, 900, 900}, {2, 0, 0, 800, 100}}));
  // Half a second is too short for targets about 1131 and 700 pixels away, which the check below
  // confirms.
  Run(500);
  ASSERT_NE(wb_GushItemMrg, nullptr);
  TTol_GushItemMrg::Release();
  EXPECT_EQ(wb_GushItemMrg, nullptr);
  Run(20'000);
  EXPECT_EQ(FGround.Count(), 0);
}

TEST_F(GushItems, ACancelledFlightNeverLands) {
  AddGushItems(Payload(0, 100, 100, {{1, 2, 3, 900, 900}, {1, 2, 3, 900, 901}}));
  // The arguments are item, value, target x, target y and tag. The two flights differ only in y,
  // so 901 picks out the second; the next call has tag 4 instead of 3 and must leave the first one
  // flying.
  wb_GushItemMrg->CancelFlight(1, 2, 900, 901, 3);
  wb_GushItemMrg->CancelFlight(1, 2, 900, 901, 4);  // matches nothing
  Run(20'000);
  EXPECT_EQ(Landed(), (std::vector<TPoint>{{900, 900}}));
}

TEST_F(GushItems, TheSourceFigureStandsAtTheStartWhileItemsFly) {
  Twb_NPCManager npcs;
  wb_NPCManager = &npcs;
  Twb_NPC* npc = npcs.GetByIndex(npcs.AddNpc(1, TTol_GushItemMrg::kSourceNpc, "source"));
  ASSERT_NE(npc, nullptr);
  // Hidden beforehand, so that the check after the payload proves that mode 1 made the figure
  // appear.
  npc->FShown = 0;
  AddGushItems(Payload(1, 321, 123, {{1, 0, 0, 323, 124}}));
  EXPECT_EQ(npc->FShown, 1);
  EXPECT_EQ(npc->FX, 321);
  EXPECT_EQ(npc->FY, 123);
  wb_NowTime += 1;
  RunGushItems();  // the item lands
  EXPECT_EQ(npc->FShown, 1);
  wb_NowTime += 1;
  RunGushItems();  // one update later the figure goes
  EXPECT_EQ(npc->FShown, 0);
  EXPECT_EQ(wb_GushItemMrg, nullptr);
}

TEST_F(GushItems, ItemsInTheAirEndWithTheWorld) {
  Twb_SceneCtrl scene;
  AddGushItems(Payload(0, 100, 100, {{1, 0, 0, 900, 900}}));
  SessionValue(&TWorldState::wb_GdItemManager) = nullptr;  // the fixture's own, not the world's
  // Nothing here releases the flights explicitly, so freeing the world has to do it.
  scene.FreeWorld();
  EXPECT_EQ(wb_GushItemMrg, nullptr);
}

TEST_F(GushItems, ShortPayloadsAreIgnoredAndAPartialRecordDropped) {
  // Fewer than 5 bytes do not even fill the header. The manager is created all the same, with no
  // slots, and stays because no update runs in between.
  for (size_t n = 0; n < 5; ++n) {
    AddGushItems(std::string(n, '\x01'));
    EXPECT_EQ(wb_GushItemMrg->SlotCount, 0) << n;
  }
  const std::string full = Payload(0, 1, 1, {{1, 0, 0, 500, 500}, {2, 0, 0, 600, 600}});
  // 22 of 23 bytes remain: after the header of 5 there are 17, which is one whole record of 9 and
  // 8 bytes of the next.
  AddGushItems(full.substr(0, full.size() - 1));
  EXPECT_EQ(wb_GushItemMrg->SlotCount, 1);
  // A manager without items is done at its first update.
  TTol_GushItemMrg::Release();
  AddGushItems(Payload(0, 1, 1, {}));
  RunGushItems();
  EXPECT_EQ(wb_GushItemMrg, nullptr);
}

TEST_F(GushItems, FarTargetsSquareTheirDistanceIn64Bits) {
  AddGushItems(Payload(0, 0, 0, {{1, 0, 0, 65535, 65535}}));
  // Twice 65535 squared is 8,589,672,450, more than 32 bits can hold. Its root is 92680.49, cut to
  // 92680.
  EXPECT_EQ(wb_GushItemMrg->Slots[0]->Distance, 92680);
}

TEST_F(GushItems, HostilePayloadsNeverReadPastTheDataAndAllLand) {
  THostileBytes rng(169);
  // The third record has the start as its target, so a flight of length 0 is covered too.
  const std::string good = Payload(0, 400, 300, {{1, 0, 0, 500, 350}, {2, 0, 0, 300, 100}, {3, 0, 0, 400, 300}});
  for (int round = 0; round < 200; ++round) {
    const std::string data = rng.OneIn(2) ? rng.Mutate(good) : rng.Bytes(rng.Below(80));
    AddGushItems(data);
    ASSERT_NE(wb_GushItemMrg, nullptr);
    const int32_t flying = wb_GushItemMrg->SlotCount;
    // A record needs 9 bytes, so more flights than this would mean that bytes beyond the data had
    // been read.
    EXPECT_LE(static_cast<size_t>(flying), data.size() / 9);
    // Every flight ends: targets are at most 92,681 pixels away and speeds at least 50
    // a second, so the bound is generous.
    for (int i = 0; i < 100'000 && wb_GushItemMrg; ++i) {
      wb_NowTime += 50;
      RunGushItems();
    }
    EXPECT_EQ(wb_GushItemMrg, nullptr) << round;
    // Does away with flights left by a failed round, so that the next one starts with a new
    // manager.
    TTol_GushItemMrg::Release();
  }
}

TEST_F(GushItems, TheMapViewListsTheFlightsInViewAndRunsThem) {
  auto scene = std::make_unique<Twb_SceneCtrl>();
  auto map = std::make_unique<Twb_MapCtrl>();
  wb_SceneCtrl = scene.get();
  wb_MapCtrl = map.get();
  // Three in the air: near the view's corner, far beyond its right edge, and just
  // inside the element scene's margin.
  AddGushItems(Payload(0, 400, 300, {{1, 0, 0, 500, 350}, {2, 0, 0, 400, 310}, {3, 0, 0, 500, 300}}));
  // The positions are set by hand so that the listing can be checked without flying the items
  // there first.
  wb_GushItemMrg->Slots[1]->X = 1300;
  wb_GushItemMrg->Slots[2]->X = -17;
  struct TCase {
    uint8_t Kind;
    int32_t Listed;
  };
  // Kinds 1, 6 and 8 list the first and the third item, since -17 is within their margin. Kind 0
  // has a narrower one and lists the first alone, and kinds 2 and 3 list nothing.
  for (const TCase& c : {TCase{1, 2}, TCase{6, 2}, TCase{8, 2}, TCase{0, 1}, TCase{2, 0}, TCase{3, 0}}) {
    scene->FSceneKind = c.Kind;
    map->FDrawCount = 0;
    MapDrawOps().BuildList(TMapList::GushItems, 0, 0);
    EXPECT_EQ(map->FDrawCount, c.Listed) << int(c.Kind);
    for (int32_t i = 0; i < map->FDrawCount; ++i) {
      EXPECT_EQ(map->FDrawEntries[static_cast<size_t>(i)].Kind, TMapObjectKind::GushItem);
      // Without the item pictures nothing is drawn, and nothing breaks.
      MapDrawOps().Draw(TMapObjectKind::GushItem, *map->FDrawEntries[static_cast<size_t>(i)].Object, 0, 0);
    }
  }
  // The finishing pass steps the flights until the manager frees itself; the freed
  // items leave the draw list.
  for (int i = 0; i < 2000 && wb_GushItemMrg; ++i) {
    wb_NowTime += 20;
    MapDrawOps().DrawLayer(TMapLayer::GushFinish, 0, 0);
  }
  EXPECT_EQ(wb_GushItemMrg, nullptr);
  EXPECT_EQ(FGround.Count(), 3);
  for (int32_t i = 0; i < map->FDrawCount; ++i) EXPECT_EQ(map->FDrawEntries[static_cast<size_t>(i)].Object, nullptr);
  // Both globals point at objects owned by this test and must be cleared before these are
  // destroyed at its end.
  wb_MapCtrl = nullptr;
  wb_SceneCtrl = nullptr;
}

}  // namespace
