// The NPCs of the map: the table's slots, the time windows, walking and chatter on a
// tile map, and what a click on an NPC does.
#include <gtest/gtest.h>

#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/CommandState.h"
#include "world/ControlState.h"
#include "world/FeatureWindowLink.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "WorldFixture.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/Commute.h"
#include "platform/Random.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_EventPack.h"
#include "support/HostileBytes.h"
#include "support/TempFolder.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Group.h"
#include "world/NPCManager.h"
#include "world/NpcLink.h"
#include "world/RankUnion.h"
#include "world/Role.h"
#include "world/WalkGrounds.h"
#include "world/session/GameEvents.h"
#include "world/WorldState.h"

namespace {

// Drives an NPC manager on a small tile map: a test adds NPCs, sets their fields, moves wb_NowTime
// and then ticks, collects draw orders, changes the period or clicks. Results are read from the
// NPC's fields, the two send queues, the notices and the text added to the logs. The fixture's own
// cursor, menu, role and other objects are lent to the globals the world code uses, and tear-down
// takes them back. DoSelect refuses a second click on an NPC within 800 ms, so tests that click
// again first move the clock by at least that much. The random seed is fixed, so walks repeat from
// run to run.
class Npcs : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FSavedClock = wb_NowTime;
    wb_NowTime = 100'000;
    SetRandSeed(53);
    FMapDraw = std::make_unique<TFep_Draw>();
    FMapDraw->FWidth = FMapDraw->FHeight = 40;
    wb_Draw = FMapDraw.get();
    wb_NPCManager = &FNpcs;
    wb_EventPack = &FPack;
    wb_Cursor = &FCursor;
    wb_MenuHandler = &FMenu;
    wb_Commute = &FCommute;
    wb_Role1 = &FRole;
    FScene->FMapNo = 1000;
    FScene->FSceneKind = 0;
    CreateTestLogs();
    // Only text written from here on counts; NewErrors and NewLog cut the files at these marks.
    FErrorMark = Slurp(wb_ErrorLog->FileName()).size();
    FLogMark = Slurp(wb_Log->FileName()).size();
    FOldSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { FNotices.push_back(t); }, nullptr});
  }
  void TearDown() override {
    // The sink captures this fixture, so the old one goes back before anything else is taken down.
    SetNoticeSink(FOldSink);
    // Emptied while the globals still point at live objects: removing an NPC, for one, clears the
    // menu's Hover.
    FNpcs.Clear();
    FreeLogs();
    wb_Role1 = nullptr;
    wb_Commute = nullptr;
    wb_MenuHandler = nullptr;
    wb_Cursor = nullptr;
    wb_EventPack = nullptr;
    wb_NPCManager = nullptr;
    wb_Draw = nullptr;
    wb_NowTime = FSavedClock;
    WorldFixture::TearDown();
  }
  // The slot from AddNpc is used unchecked, so this suits only NPCs the table takes; tests of a
  // refusal call AddNpc themselves and look for -1.
  Twb_NPC& Npc(uint16_t code, uint16_t key = 1) { return *FNpcs.GetByIndex(FNpcs.AddNpc(key, code, "")); }
  std::string NewErrors() const { return Slurp(wb_ErrorLog->FileName()).substr(FErrorMark); }
  std::string NewLog() const { return Slurp(wb_Log->FileName()).substr(FLogMark); }
  void Block(int32_t col, int32_t row) { FMapDraw->SetBlocked(col * 16, row * 16, true); }
  // Empties both queues, so the next call sees only newer messages. Normal ones come first, then
  // priority ones, whatever order they were queued in.
  std::vector<std::string> Sent() {
    std::vector<std::string> out(FCommute.FNormalQueue.begin(), FCommute.FNormalQueue.end());
    out.insert(out.end(), FCommute.FPriorityQueue.begin(), FCommute.FPriorityQueue.end());
    FCommute.FNormalQueue.clear();
    FCommute.FPriorityQueue.clear();
    return out;
  }

  uint32_t FSavedClock = 0;
  std::unique_ptr<TFep_Draw> FMapDraw;
  Twb_NPCManager FNpcs;
  TFep_EventPack FPack;
  Twb_Cursor FCursor;
  Twb_MenuHandler FMenu;
  Twb_Commute FCommute;
  Twb_Role FRole;
  size_t FErrorMark = 0, FLogMark = 0;
  std::vector<std::string> FNotices;
  TNoticeSink FOldSink;
  // The stage's side: the account the refusal lines name.
  TModuleSession FWorld;
  // Uses FWorld's modules, so it has to be declared after FWorld: members are built in that order.
  TEventAnswer<TAccountNameAsked> FAccount{FWorld.Modules, [](TAccountNameAsked& e) { e.Name = "tester"; }};
};

// NPC 60457 of map 2496 counts from the map's entry: hidden 60 s (it says so once as
// it goes), shown 3 s, then the cycle starts again.
TEST_F(Npcs, OnMap2496TheNpc60457ShowsThreeSecondsOfEverySixtyThree) {
  TControlState panel;
  wb_ControlState = &panel;
  FScene->FMapNo = 2496;
  Twb_NPC& n = Npc(60457);
  n.FX = n.FY = 100;
  n.FShown = 1;
  const uint32_t entry = wb_NowTime;
  panel.FMap2496Time = entry;
  // The rows run in order on one NPC, because the notice marks the change from shown to hidden: at
  // 0 it goes and speaks, at 59999 it is already hidden and silent. 123000 is 63000 + 60000, the
  // start of the second showing.
  const struct {
    uint32_t Elapsed;
    bool Listed, Notice;
  } cases[] = {{0, false, true},       {59'999, false, false}, {60'000, true, false},
               {62'999, true, false}, {63'000, false, true},  {123'000, true, false}};
  for (const auto& c : cases) {
    wb_NowTime = entry + c.Elapsed;
    FMap->FDrawCount = 0;
    FNotices.clear();
    FNpcs.CollectDrawOrders(0, 0);
    EXPECT_EQ(FMap->FDrawCount, c.Listed ? 1 : 0) << c.Elapsed;
    EXPECT_EQ(FNotices, c.Notice ? std::vector<std::string>{"留拔..."} : std::vector<std::string>{}) << c.Elapsed;
  }
  // Elsewhere it shows as any NPC.
  FScene->FMapNo = 2497;
  // 130000 is two cycles of 63000 and 4000 more, a hidden moment on map 2496, so only the changed
  // map explains the drawing.
  wb_NowTime = entry + 130'000;
  FMap->FDrawCount = 0;
  FNpcs.CollectDrawOrders(0, 0);
  EXPECT_EQ(FMap->FDrawCount, 1);
  // The panel is a local of this test; the global must not outlive it.
  wb_ControlState = nullptr;
}

// The union's statues of the four cities take their figure from the union's state
// when the map's NPCs load, tell the union where they stand and block their
// footprint in the element scene's walk grid.
TEST_F(Npcs, TheUnionsStatuesTakeItsFigureAndBlockTheirFootprint) {
  struct TGround final : TElementGround {
    bool IsBlocked(int32_t, int32_t) const override { return false; }
    void BlockNpcFootprint(uint16_t Kind, uint16_t X, uint16_t Y) override { Blocked.push_back({Kind, X, Y}); }
    std::vector<std::array<uint16_t, 3>> Blocked;
  } ground;
  wb_ElementGround = &ground;
  Twb_RankUnion rankUnion;
  Twb_RankUnion* savedUnion = std::exchange(wb_RankUnion, &rankUnion);
  FScene->FSceneKind = 1;  // 20-pixel cells
  FScene->FMapNo = 1300;
  FPack.FNpcRecords.clear();
  const auto record = [](uint16_t slot, uint16_t code, int32_t x, int32_t y) {
    TFep_NpcRecord r;
    r.Slot = slot;
    r.Code = code;
    r.X = x;
    r.Y = y;
    return r;
  };
  // Three records, of which one may block the ground. The second has the statue's code in a slot
  // that is not the union's, the third has another code.
  FPack.FNpcRecords = {record(13, Twb_NPCManager::kRankStatueCode, 10, 12),
                       record(20, Twb_NPCManager::kRankStatueCode, 4, 4),  // not the union's
                       record(14, 100, 6, 6)};
  for (const uint32_t state : {1u, 2u, 0u}) {
    rankUnion.FStatueKind = state;
    ground.Blocked.clear();
    FNpcs.Clear();
    FNpcs.LoadMapNpcs();
    // State 0 comes last on purpose: the union object is the same in every round, so the load has
    // to overwrite the figure left by state 2.
    const uint16_t figure = state == 1 ? 41387 : state == 2 ? 41390 : 0;
    EXPECT_EQ(rankUnion.FStatueFigure, figure) << state;
    // Record positions are cells. At 20 pixels a cell, (10, 12) becomes (200, 240).
    EXPECT_EQ(rankUnion.FStatueX, 200) << state;
    EXPECT_EQ(rankUnion.FStatueY, 240) << state;
    if (figure != 0) {
      EXPECT_EQ(FNpcs.FindByKey(13)->GetFigure(), figure) << state;
      EXPECT_EQ(ground.Blocked, (std::vector<std::array<uint16_t, 3>>{{figure, 200, 240}})) << state;
    } else {
      EXPECT_TRUE(ground.Blocked.empty()) << "no figure, nothing blocked";
    }
  }
  wb_RankUnion = savedUnion;
  wb_ElementGround = nullptr;
}

TEST_F(Npcs, RemovingAMiddleSlotMovesTheLastIntoItAndAddingAppendsAgain) {
  for (uint16_t k = 0; k < 5; ++k) Npc(static_cast<uint16_t>(100 + k), k);
  FMenu.Hover = FNpcs.GetByIndex(1);  // the removed NPC leaves the hover
  // Codes 100 to 104 fill slots 0 to 4. Taking out slot 1 moves 104 there and lowers FTop to 4, so
  // the next add gets slot 4. A slot number kept across a removal may therefore name another NPC.
  FNpcs.RemoveNpc(1);
  EXPECT_EQ(FMenu.Hover, nullptr);
  EXPECT_EQ(FNpcs.FTop, 4);
  EXPECT_EQ(FNpcs.GetByIndex(1)->FCode, 104);
  EXPECT_EQ(FNpcs.AddNpc(9, 200, ""), 4);
  // Below the table, the first free slot and one past the table's end: all three are ignored.
  for (int32_t bad : {-1, 5, 3200}) FNpcs.RemoveNpc(bad);
  EXPECT_EQ(FNpcs.FCount, 5);
  EXPECT_EQ(FNpcs.FindByCode(104), 1);
  // The NPC with code 104 was added with key 4 and keeps it in its new slot, so key 3 finds
  // nothing.
  EXPECT_EQ(FNpcs.FindByCode(104, 3), -1);
  EXPECT_EQ(FNpcs.FindByCode(104, 4), 1);
  EXPECT_EQ(FNpcs.CodeOfKey(9), 200);
  EXPECT_EQ(FNpcs.CodeOfKey(77), -1);
}

TEST_F(Npcs, AFullTableGivesMinusOneAndALogLine) {
  for (int32_t i = 0; i < Twb_NPCManager::kSlots; ++i) ASSERT_GE(FNpcs.AddNpc(1, 100, ""), 0);
  EXPECT_EQ(FNpcs.AddNpc(1, 100, ""), -1);
  EXPECT_NE(NewErrors().find("the NPC table holds 3200"), std::string::npos);
  // Maps refuse some NPCs.
  FNpcs.Clear();
  // The table has just been emptied, so this -1 comes from the map's rule and not from a lack of
  // room. Callers get the same value for both.
  FScene->FMapNo = 8206;
  EXPECT_EQ(FNpcs.AddNpc(1, 60441, ""), -1);
}

TEST_F(Npcs, ATimeWindowWrapsOverPeriodZero) {
  Twb_NPC& n = Npc(13009);
  // Entry 3 of the two windows holds the first and the last period, both included. From 10 to 1
  // means 10, 11, 0 and 1.
  n.FWindow1[3] = 10;
  n.FWindow2[3] = 1;
  std::string shown;
  for (uint8_t p = 0; p < 12; ++p) {
    FScene->FHour = p;
    n.UpdateShown();
    shown += n.FShown ? 'x' : '.';
  }
  EXPECT_EQ(shown, "xx........xx");
  n.FWindow1[3] = 3;
  n.FWindow2[3] = 6;
  EXPECT_FALSE(n.InTimeWindow(2));
  EXPECT_TRUE(n.InTimeWindow(6));
  n.FWindow2[3] = 3;  // equal: every period
  for (int32_t p = 0; p < 12; ++p) EXPECT_TRUE(n.InTimeWindow(p)) << p;

  // At the changes: shown at the first period, hidden after the last.
  n.FWindow1[3] = 10;
  n.FWindow2[3] = 1;
  n.FShown = 0;
  FNpcs.OnPeriodChange(10);
  EXPECT_EQ(n.FShown, 1);
  // Period 2 is the first one after the window's last period, 1.
  FNpcs.OnPeriodChange(2);
  EXPECT_EQ(n.FShown, 0);
  // No window is set on this one: code 39005 by itself is hidden in period 0 and shown in period
  // 1.
  Twb_NPC& night = Npc(39005);
  FNpcs.OnPeriodChange(0);
  EXPECT_EQ(night.FShown, 0);
  FNpcs.OnPeriodChange(1);
  EXPECT_EQ(night.FShown, 1);
}

TEST_F(Npcs, AWanderersTargetsStayNearItsAnchorWithAnEvenSum) {
  Twb_NPC& n = Npc(100);
  n.FX = n.FAX = n.FLegX = 300;
  // The anchor's own sum, 601, is odd, so an even target sum has to be made by the choice and
  // cannot be inherited.
  n.FY = n.FAY = n.FLegY = 301;
  n.FShown = 1;
  n.FMoveKind = 3;  // radius 110 on a tile map
  for (int i = 0; i < 200; ++i) {
    // Back on the anchor, standing still and with 4000 ms of rest behind it, the NPC picks a fresh
    // target on the next tick. Without this reset the rounds would not start alike.
    n.FX = n.FAX;
    n.FY = n.FAY;
    n.FMotion = 0;
    n.FRestStart = wb_NowTime - 4000;
    n.Tick();
    ASSERT_EQ(n.FMotion, 1);
    EXPECT_EQ((n.FTargetX + n.FTargetY) % 2, 0);
    // Within the radius, give or take the one-cell move onto a free cell.
    EXPECT_LE(std::abs(n.FTargetX - n.FAX), 110 + 16);
    EXPECT_LE(std::abs(n.FTargetY - n.FAY), 110 + 16);
  }
}

TEST_F(Npcs, AWalkIntoABlockedCellStopsAtTheLastFreePoint) {
  Twb_NPC& n = Npc(100);
  n.FX = n.FAX = 100;
  n.FY = n.FAY = 100;
  n.FBX = 300;
  n.FBY = 100;
  n.FMoveKind = 1;
  n.FShown = 1;
  Block(12, 6);  // x 192..207 on the walk's row
  n.FRestStart = wb_NowTime - 4000;
  n.Tick();
  ASSERT_EQ(n.FMotion, 1);
  // The target is still point B beyond the block: the walk finds the blocked cell on its way, not
  // when it sets out.
  EXPECT_EQ(n.FTargetX, 300);
  EXPECT_EQ(n.FFacing, 6);
  // At most 200 ticks of 20 ms, so a walk that never ends fails the check below and does not hang.
  for (int i = 0; i < 200 && n.FMotion == 1; ++i) {
    wb_NowTime += 20;
    n.Tick();
  }
  EXPECT_EQ(n.FMotion, 0);
  EXPECT_LT(n.FX, 192);
  EXPECT_GT(n.FX, 180);
  EXPECT_EQ(n.FY, 100);
}

TEST_F(Npcs, ChatterLinesRotateOnePositionApartEvery4000Ms) {
  Twb_NPC& a = Npc(100);
  Twb_NPC& b = Npc(101);
  for (Twb_NPC* n : {&a, &b}) {
    n->FShown = 1;
    n->FChatterId = 500;
    n->FChatterTime = wb_NowTime;
    for (int k = 0; k < 10; ++k) n->FChatterLines[static_cast<size_t>(k)] = "line" + std::to_string(k);
  }
  FNpcs.TickAll();
  EXPECT_EQ(a.FChatterText, "");
  // Just over the interval. The tick before it came with no time passed and left the text empty.
  wb_NowTime += 4001;
  FNpcs.TickAll();
  EXPECT_EQ(a.FChatterText, "line0");
  EXPECT_EQ(b.FChatterText, "line1");
  wb_NowTime += 4001;
  FNpcs.TickAll();
  // In tick order the picks run 0, 1, 2, 3 across both NPCs, so the second round goes on from
  // where the first one stopped.
  EXPECT_EQ(a.FChatterText, "line2");
  EXPECT_EQ(b.FChatterText, "line3");
}

TEST_F(Npcs, TheSeaBeastOfTheHallWearsItsLevelsFigureOnlyThere) {
  Twb_NPC& beast = Npc(Twb_NPC::kSeaBeastCode);
  beast.FShown = 1;
  beast.FRecord.Word25 = 7;
  // A level is set although the NPC is on another map, to show that the level alone does not
  // change the figure.
  SessionValue(&TWorldState::wb_SeaBeastLevel) = 4;
  FNpcs.TickAll();
  EXPECT_EQ(beast.GetFigure(), 7) << "off the hall's map the beast keeps its figure";
  FScene->FMapNo = 2885;
  const struct {
    uint8_t Level;
    uint16_t Figure;
  } cases[] = {{0, 44091}, {1, 44086}, {2, 44082}, {3, 44088}, {4, 44079}, {5, 44090}, {6, 44090}, {255, 44090}};
  for (const auto& c : cases) {
    SessionValue(&TWorldState::wb_SeaBeastLevel) = c.Level;
    FNpcs.TickAll();
    EXPECT_EQ(beast.GetFigure(), c.Figure) << "level " << int(c.Level) << ": past the table the last figure stays";
  }
  SessionValue(&TWorldState::wb_SeaBeastLevel) = 0;
}

TEST_F(Npcs, ClicksCloserThan800MsAreRefusedWithTheGapLine) {
  Twb_NPC& n = Npc(100);
  n.FShown = 1;
  FCursor.Kind = 7;  // a cursor that runs nothing
  n.DoSelect();
  EXPECT_EQ(n.FSelectTime, wb_NowTime);
  const uint32_t first = wb_NowTime;
  wb_NowTime += 799;
  n.DoSelect();
  // A refused click does not restamp the time, so the gap counts from the last accepted one: 799 +
  // 1 is enough below. If it did restamp, steady clicking would never get through.
  EXPECT_EQ(n.FSelectTime, first);
  EXPECT_NE(NewErrors().find("Twb_NPC.DoSelect(wb_NowTime=" + std::to_string(wb_NowTime) + ", FSelectTime=" +
                             std::to_string(first) + ", wb_NPCGap=800)! account=tester"),
            std::string::npos);
  wb_NowTime += 1;
  n.DoSelect();
  EXPECT_EQ(n.FSelectTime, wb_NowTime);
  // On a cart nobody answers, and the select time stays.
  FRole.FRidingCart = 4;
  wb_NowTime += 5000;
  n.DoSelect();
  EXPECT_EQ(n.FSelectTime, wb_NowTime - 5000);
  EXPECT_NE(NewErrors().find("Twb_NPC.DoSelect(wb_Role1.FGetOnCartID=4)! account=tester"), std::string::npos);
}

TEST_F(Npcs, AFightCursorOnALowCodeSendsNothing) {
  Twb_NPC& n = Npc(9999);
  n.FRecord.Byte82 = 20;
  FCursor.Kind = 1;
  n.DoSelect();
  // The refused attack also puts the cursor back to 0, so it does not stay in fight mode.
  EXPECT_EQ(FCursor.Kind, 0);
  EXPECT_NE(NewErrors().find("Twb_NPC.DoSelect(aid = 9999)! account=tester"), std::string::npos);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Npcs, ACraftingMasterAnswersWithin160Pixels) {
  AddOwn(1, 400, 300);
  Twb_NPC& n = Npc(41262);
  FMap->FViewX = FMap->FViewY = 0;
  // With the view at (0, 0) a mouse point is also a map point. The NPC's position is never set
  // here: the reach is measured from the own man at (400, 300) to the mouse, and 161 is one pixel
  // too far.
  FMenu.MouseX = 400 + 161;
  FMenu.MouseY = 300;
  n.DoSelect();
  ASSERT_EQ(FNotices.size(), 1u);
  EXPECT_EQ(FNotices[0], "距离太远，无法合成物品");
  wb_NowTime += 800;
  FMenu.MouseX = 400 + 160;
  // Any kind other than 0 would do; it makes the reset to 0 visible.
  FCursor.Kind = 25;
  n.DoSelect();
  // The notices were not cleared, so a count of 1 means that the second click added none.
  EXPECT_EQ(FNotices.size(), 1u);
  EXPECT_EQ(FCursor.Kind, 0);
}

// The crafting list's master opens the shared list pop-up of kind 22 with no data, and
// only within reach.
TEST_F(Npcs, TheCraftingListMasterOpensListKind22WithinReach) {
  std::vector<int> kinds;
  TModuleSession world;
  const TEventAnswer<TEmptyListPopAsked> lists(world.Modules, [&](TEmptyListPopAsked& e) { kinds.push_back(e.Kind); });
  AddOwn(1, 400, 300);
  Twb_NPC& n = Npc(41268);
  FMap->FViewX = FMap->FViewY = 0;
  FMenu.MouseX = 400 + 161;
  FMenu.MouseY = 300;
  n.DoSelect();
  // Out of reach, the click asks for no list at all.
  EXPECT_TRUE(kinds.empty());
  wb_NowTime += 800;
  FMenu.MouseX = 400 + 160;
  FCursor.Kind = 25;
  n.DoSelect();
  EXPECT_EQ(kinds, std::vector<int>{22});
  EXPECT_EQ(FCursor.Kind, 0);
}

// On the arena's event maps its four NPCs put their message (0x31 0xBA, the code and
// point A, 16 bits each) into the panel's pending text; elsewhere, and for other
// codes, the text stays.
TEST_F(Npcs, ArenaNpcsLeaveTheirMessageForThePanel) {
  bool arena = false;
  TCommandState pending;
  wb_CommandState = &pending;
  TModuleSession world;
  // The answer reads the local flag by reference, so each row below can switch the map's nature
  // without a new listener.
  const TEventAnswer<TArenaEventMapAsked> arenaMaps(world.Modules, [&](TArenaEventMapAsked& e) { e.In = arena; });
  const TEventAnswer<TCampNpcAttacked> stations(world.Modules, [](TCampNpcAttacked&) {});
  const struct {
    uint16_t Code;
    bool Arena;
    bool Leaves;
  } rows[] = {{55001, true, true}, {55004, true, true}, {55005, true, false}, {55000, true, false}, {55002, false, false}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.Code);
    pending.FPendingText.clear();
    arena = r.Arena;
    Twb_NPC& n = Npc(r.Code, static_cast<uint16_t>(r.Code - 54000));
    n.FAX = 0x1234;
    n.FAY = 0x0305;
    wb_NowTime += 800;
    n.DoSelect();
    if (!r.Leaves) {
      EXPECT_TRUE(pending.FPendingText.empty());
      continue;
    }
    // Both numbers go low byte first: code 55001 is 0xD6D9 and travels as D9 D6, and point A
    // (0x1234, 0x0305) as 34 12 05 03.
    const std::string want = std::string("\x31\xBA", 2) + static_cast<char>(r.Code & 0xFF) +
                             static_cast<char>(r.Code >> 8) + std::string("\x34\x12\x05\x03", 4);
    EXPECT_EQ(pending.FPendingText, want);
  }
  EXPECT_TRUE(Sent().empty());  // the panel sends it later
  wb_CommandState = nullptr;
}

TEST_F(Npcs, AGateOfMap17004ReportsItsByte) {
  FScene->FMapNo = 17004;
  Twb_NPC& n = Npc(60251);
  n.FShown = 1;
  n.DoSelect();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xD1\x02\x01\x05", 4)});
  FRole.FGateFlag = 1;  // closed: nothing
  // Without this step the click would be refused for coming too soon, and the empty queue would
  // say nothing about the gate.
  wb_NowTime += 800;
  n.DoSelect();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Npcs, AGroupMemberWhoDoesNotLeadRunsNoEvent) {
  Twb_Man* own = AddOwn(1);
  Twb_Man* leader = Add(2);
  Twb_Group group;
  // A group carries its leader's id. The own man has id 1 and the group id 2, so he is a member
  // who does not lead.
  group.FId = leader->FId;
  own->FGroup = &group;
  Twb_NPC& n = Npc(100, 12);
  n.DoSelect();
  // This refusal goes to the ordinary log, unlike the ones above, which are read from the error
  // log.
  EXPECT_NE(NewLog().find("Twb_NPC.DoSelect(wb_Cursor.Kind = 0)! account=tester"), std::string::npos);
  own->FGroup = nullptr;
}

}  // namespace

namespace {

// NPC records of any content (the map objects' reader keeps what fits, whatever it
// says) place NPCs that tick, walk and answer without leaving the map's range.
TEST_F(Npcs, HostileRecordsPlaceNpcsThatStayInRange) {
  // A fixed seed, so a failing round comes back with the same records.
  THostileBytes rng(8102);
  for (int round = 0; round < 40; ++round) {
    FPack.FNpcRecords.clear();
    for (int i = 0; i < 20; ++i) {
      TFep_NpcRecord r;
      r.Slot = static_cast<uint16_t>(rng.Below(3200));
      r.Code = static_cast<uint16_t>(rng.Next());
      r.Name = rng.GbkText(rng.Below(20));
      r.X = static_cast<int32_t>(rng.Next());
      // Half of the rows fall within the map's 40, so some NPCs land where they can walk; the
      // others use the full 32-bit range, negative values included.
      r.Y = rng.OneIn(2) ? static_cast<int32_t>(rng.Below(40)) : static_cast<int32_t>(rng.Next());
      r.X2 = static_cast<int32_t>(rng.Next());
      r.Y2 = static_cast<int32_t>(rng.Below(40));
      r.AttrA = rng.Byte();
      r.AttrB = rng.Byte();
      for (uint8_t& b : r.BlockA) b = rng.Byte();
      for (uint8_t& b : r.BlockB) b = rng.Byte();
      r.TextIds[0] = static_cast<int32_t>(rng.Next());
      FPack.FNpcRecords.push_back(r);
    }
    FScene->FHour = static_cast<uint8_t>(rng.Below(12));
    FNpcs.Clear();
    FNpcs.LoadMapNpcs();
    for (int f = 0; f < 50; ++f) {
      // 50 ticks of 400 ms make 20 seconds, well past the 4000 ms rest, so the NPCs have time to
      // set out on walks.
      wb_NowTime += 400;
      FNpcs.TickAll();
    }
    FNpcs.OnPeriodChange(static_cast<int32_t>(rng.Below(12)));
    // Goes up to FTop and not to 20, because the load may refuse records.
    for (int32_t i = 0; i < FNpcs.FTop; ++i) {
      const Twb_NPC* n = FNpcs.GetByIndex(i);
      ASSERT_NE(n, nullptr);
      ASSERT_LE(n->FName.size(), 20u);
      ASSERT_LE(n->FFacing, 7);
      ASSERT_GE(n->FX, 0);
      ASSERT_LE(n->FX, 65536);
    }
  }
}

}  // namespace

namespace {

TEST_F(Npcs, OnMap8000TheTokenChangerWantsItsTokenAndRunsNoEvent) {
  FScene->FMapNo = 8000;
  Twb_NPC& n = Npc(39003, 200);
  n.DoSelect();
  EXPECT_EQ(FNotices, std::vector<std::string>{"需有岚霄对对碰代币才能玩!"});
  // The entry is written by hand, so the bag's Used count has to be raised with it.
  FRole.FBag1.Entries[0].Item = 63057;
  FRole.FBag1.Used = 1;
  wb_NowTime += 800;
  n.DoSelect();
  EXPECT_EQ(FNotices.size(), 1u);
  // Another NPC of the map answers as anywhere (its event).
  Twb_NPC& other = Npc(39010, 5);
  FCursor.Kind = 1;  // a fight cursor on a school-less NPC does nothing
  other.DoSelect();
  // The select time is kept per NPC, so this first click needs no clock step. The new time proves
  // it was accepted and not turned away.
  EXPECT_EQ(other.FSelectTime, wb_NowTime);
  EXPECT_EQ(FCursor.Kind, 1);
}

// The exchange merchant of map 8000 opens the conference pop-up on its prize exchange
// (two rows, mode 251); on another map he is an NPC like any.
TEST_F(Npcs, OnMap8000TheExchangeMerchantOpensThePrizeExchange) {
  std::vector<std::pair<int32_t, int32_t>> pages;
  TModuleSession world;
  const TEventAnswer<TConferenceAsked> conference(world.Modules,
                                                  [&](TConferenceAsked& e) { pages.emplace_back(e.Rows, e.Mode); });
  FScene->FMapNo = 8001;
  // Clicked on the wrong map first: same code and key, but no page is asked for. The second
  // merchant is a new NPC, so only the map differs in what decides.
  Npc(39007, 199).DoSelect();
  EXPECT_TRUE(pages.empty());
  FScene->FMapNo = 8000;
  wb_NowTime += 800;
  Npc(39007, 199).DoSelect();
  EXPECT_EQ(pages, (std::vector<std::pair<int32_t, int32_t>>{{2, 251}}));
}

}  // namespace
