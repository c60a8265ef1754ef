// The cursor on the game's own objects: its kinds and screen slots, the cursor files,
// what the frame update does with the object under the mouse, the timed action, the
// one-shot click actions with the requests they send, and the work and study actions.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "hud/HudState.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/ShipsState.h"
#include "support/ModuleSession.h"
#include "support/ByteString.h"
#include "support/FakeKeys.h"
#include "ui/DialogDriver.h"
#include "InputGame.h"
#include "fixtures/CursorWriter.h"
#include "engine/Folders.h"
#include "features/ships/Ozm_BoatManager.h"
#include "hud/Ozm_CtrlBoat.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "shell/input/InputRules.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "features/martial/MainWugon.h"
#include "world/NPC.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/martial/MartialState.h"

namespace {

// The world's ships state, which keeps the stay's projectiles.
void KeepShipsState(TGameModule& m) { m.State<TShipsState>(); }
// The ship's helm is a slot of the hud's state.
void KeepHudState(TGameModule& m) { m.State<THudState>(); }
}  // namespace

void RegisterMartial(TGameModule& m);

namespace {

class CursorTest : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    C = wb_Cursor;
  }
  // One frame with the cursor's update after it, as the main form runs them.
  void CursorFrame(uint32_t ms = 20) {
    Advance(ms);
    C->Update();
  }
  std::vector<std::string> Sent() { return Requests.Sent(); }
  void Arm(int32_t kind) {
    C->SetKind(kind);
    C->SetClickAction(nullptr);
  }
  void Click(int x, int y) {
    C->OneShot = 0;  // the router clears it before the action runs
    C->RunClickAction(TMouseButton::mbLeft, 0, x, y);
  }

  // An NPC of the map with its number.
  static std::unique_ptr<Twb_NPC> Npc(int32_t code) {
    auto npc = std::make_unique<Twb_NPC>();
    npc->FCode = code;
    return npc;
  }
  // A resource area of the map that belongs to another character.
  static std::unique_ptr<TOzm_ItemNpc> OthersResourceArea() {
    auto area = std::make_unique<TOzm_ItemNpc>(TOzm_ItemNpc::kResourceArea);
    area->FId = 7;
    area->FOwnerId = 9;
    return area;
  }
  void TearDown() override {
    SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
    TDialogDriverTest::TearDown();
  }

  TInputGame Game;
  TRequestBench Requests;
  Twb_Cursor* C = nullptr;
};

TEST_F(CursorTest, SetKindShowsItsSlotOnceUnlessBlockedAndShowsTheArrowInMode2) {
  C->SetKind(7);
  EXPECT_EQ(Host.CursorSlot(), 7);
  Host.ShowCursorSlot(99);
  C->SetKind(7);  // the current kind: nothing happens
  EXPECT_EQ(Host.CursorSlot(), 99);

  C->Blocked = 1;
  C->SetKind(3);
  EXPECT_EQ(C->Kind, 7);
  C->Holding = 1;
  C->Reset();
  EXPECT_EQ(C->Holding, 1);
  C->Blocked = 0;
  C->Holding = 0;

  C->CursorMode = 2;
  C->SetKind(5);
  EXPECT_EQ(C->Kind, 5);
  EXPECT_EQ(Host.CursorSlot(), 0);
}

TEST_F(CursorTest, ATimedActionFiresOnceInTheFirstFrameAfterItsDuration) {
  int fired = 0;
  C->StartTimedAction(2000, [&] { ++fired; });
  EXPECT_EQ(C->Kind, 103);
  EXPECT_EQ(C->ActionMode, 1);
  const uint32_t start = wb_NowTime;
  while (wb_NowTime - start < 2000) {
    CursorFrame();
    if (wb_NowTime - start <= 2000) {
      EXPECT_EQ(fired, 0) << wb_NowTime - start;
    }
  }
  CursorFrame();
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(C->TimedActive, 0);
  EXPECT_EQ(C->ActionMode, 0);
  EXPECT_EQ(C->Kind, 0);
  for (int i = 0; i < 10; ++i) CursorFrame();
  EXPECT_EQ(fired, 1);

  C->StartTimedAction(0, [&] { ++fired; });
  EXPECT_EQ(C->TimedActive, 0);
}

TEST_F(CursorTest, ATimedActionStartedFromItsOwnCallbackRuns) {
  int fired = 0;
  C->StartTimedAction(100, [&] { C->StartTimedAction(100, [&] { ++fired; }); });
  for (int i = 0; i < 20; ++i) CursorFrame();
  EXPECT_EQ(fired, 1);
}

TEST_F(CursorTest, Kind4StaysOverNothingAndAWorkingKindStaysOverWidgets) {
  Twb_Form* w = Window(100, 100, 50, 50);
  w->SetCursor(7);
  MoveTo(400, 400);
  C->SetKind(4);
  C->Update();
  EXPECT_EQ(C->Kind, 4);
  for (int working : {22, 63}) {
    C->SetKind(working);
    MoveTo(120, 120);
    C->Update();
    EXPECT_EQ(C->Kind, working);
    MoveTo(400, 400);
  }
}

TEST_F(CursorTest, TheEventCursorBlocksTheHoverCursorForItsLifetime) {
  Twb_Form* w = Window(100, 100, 50, 50);
  w->SetCursor(7);
  MoveTo(120, 120);
  C->LoadEventCursor(0);
  C->SetKind(15);
  C->OneShot = 1;
  Clock.Advance(5000);
  Frame();
  C->Update();
  EXPECT_EQ(C->Kind, 15);
  Clock.Advance(1);
  Frame();
  C->Update();
  EXPECT_EQ(C->OneShot, 0);
  EXPECT_EQ(C->Kind, 7);
}

TEST_F(CursorTest, AResourceNpcShowsSlot25And42002KeepsTheLastPicture) {
  const auto fir = Npc(42001), rock = Npc(42002), plain = Npc(10);
  H->Hover = fir.get();
  C->Update();
  EXPECT_EQ(C->Kind, 25);
  EXPECT_EQ(Host.CursorSlotsSet().back(), 25);
  const size_t loads = Host.CursorSlotsSet().size();

  C->SetKind(0);
  H->Hover = rock.get();
  C->Update();
  EXPECT_EQ(C->Kind, 25);
  EXPECT_EQ(Host.CursorSlotsSet().size(), loads);

  C->SetKind(0);
  H->Hover = plain.get();
  C->Update();
  EXPECT_EQ(C->Kind, 0);
}

TEST_F(CursorTest, AGatheringToolSwitchesBetweenItsTwoKindsByFit) {
  // A workbench under the mouse and the chosen tool that it takes.
  const auto bench = Npc(41001);
  Game.Role.FCraftTool = 45013;
  C->SetKind(23);
  H->Hover = bench.get();
  C->Update();
  EXPECT_EQ(C->Kind, 24);
  C->Update();
  EXPECT_EQ(C->Kind, 24);
  Game.Role.FCraftTool = 45003;
  C->Update();
  EXPECT_EQ(C->Kind, 23);
}

TEST_F(CursorTest, CursorFilesFillTheirSlotsAndAFileThatFailsLeavesTheArrow) {
  TTempFolder folder;
  const auto still = fixtures::BuildCur({{2, 2, 32, 0, 0, {0xFF0000FF, 0xFF00FF00, 0xFFFF0000, 0}, false, {}}});
  fixtures::TAniSpec ani;
  ani.Frames = {still, still, still};
  const auto animated = fixtures::BuildAni(ani);
  for (const char* name : {"18_02", "38_02", "22_02", "19_02", "21_02", "24_02", "25_02", "26_02", "41_01",
                           "40_02", "47_01", "49_01"})
    folder.Put(std::string("cursor/cur") + name + ".ani", std::string(animated.begin(), animated.end()));
  folder.Put("cursor/cur38_01.cur", std::string(still.begin(), still.end()));
  folder.Put("cursor/cur41_01.ani", "RIFF not a cursor");  // slot 9 fails to parse
  ::remove(folder.Real("cursor/cur47_01.ani").c_str());     // slot 12 is missing
  const std::string oldFolder = wb_ProgramFolder;
  wb_ProgramFolder = folder.Client();
  Twb_Cursor cursor;
  wb_ProgramFolder = oldFolder;
  EXPECT_EQ(Host.CursorFrames(1), 3u);
  EXPECT_EQ(Host.CursorFrames(105), 3u);
  EXPECT_EQ(Host.CursorFrames(31), 3u);
  EXPECT_EQ(Host.CursorFrames(10), 1u);
  EXPECT_EQ(Host.CursorFrames(9), 0u);
  EXPECT_EQ(Host.CursorFrames(12), 0u);
  EXPECT_EQ(cursor.EventDuration, 5000u);
  EXPECT_EQ(cursor.Counter, 0);
}

TEST_F(CursorTest, ToolsLoadTheirThreeCursorsAndOtherItemsNone) {
  struct TCase {
    uint16_t Item;
    std::vector<int> Slots;
  };
  const std::vector<TCase> cases = {
      {16123, {20, 21, 22}}, {59650, {20, 21, 22}}, {45037, {20, 21, 22}}, {37009, {44}},
      {59631, {}},           {45003, {}},
  };
  for (const TCase& c : cases) {
    const size_t before = Host.CursorSlotsSet().size();
    Twb_Cursor::LoadToolCursors(c.Item);
    const std::vector<int> set(Host.CursorSlotsSet().begin() + before, Host.CursorSlotsSet().end());
    EXPECT_EQ(set, c.Slots) << c.Item;
  }
  const size_t before = Host.CursorSlotsSet().size();
  Twb_Cursor::LoadGatherCursors(45025);
  EXPECT_EQ(Host.CursorSlotsSet().size(), before + 2);
}

TEST_F(CursorTest, ShipFireTwiceWithinASecondSendsOneRequest) {
  TModuleSession world{KeepShipsState};
  Game.Map.FViewX = 1000;
  Game.Map.FViewY = 2000;
  Arm(57);
  Click(100, 50);
  EXPECT_EQ(Sent(), (std::vector<std::string>{ByteString({0x98, 0xA0, 0x4C, 0x04, 0x02, 0x08})}));
  EXPECT_EQ(C->Kind, 0);
  Clock.Advance(500);
  Frame();
  Arm(57);
  Click(100, 50);
  EXPECT_TRUE(Sent().empty());
  Clock.Advance(501);
  Frame();
  Arm(57);
  Click(0, 0);
  EXPECT_EQ(Sent().size(), 1u);
  // The throw's answer will fly in the shared projectile manager, made by the first throw.
  ASSERT_NE(AmmuManager(), nullptr);
  TOzm_AmmuManager::Clear();
}

TEST_F(CursorTest, TheBombardRefusesTheSeaMapsSafeHarboursAndOtherwiseShootsFromTheOwnShip) {
  // Map 9804's harbour spans (1200, 4704) to (1487, 5072): its left and top edges are
  // inside, its right and bottom edges outside. Outside it the shot goes from the own
  // ship's gun with the ship window's firing value and shell class; either way the gun
  // is no longer loading.
  Game.Map.FViewX = 1000;
  Game.Map.FViewY = 4600;
  TOzm_BoatManager boats;
  boats.FOwnShipId = 5000;
  wb_BoatManager = &boats;
  TModuleSession world{KeepHudState};
  TOzm_CtrlBoat ship;
  ship.FGunPost = 11;
  ship.FFiringValue = 60;
  ship.FShellClass = 2;
  SessionState<THudState>()->wb_CtrlBoat = &ship;
  struct TCase {
    uint16_t Map;
    int X, Y;
    bool Refused;
  };
  const TCase cases[] = {
      {9804, 200, 104, true},  {9804, 486, 471, true},   {9804, 487, 200, false},
      {9804, 300, 472, false}, {9804, 199, 200, false}, {9805, 300, 200, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Map << " " << c.X << "," << c.Y);
    Game.Scene.FMapNo = c.Map;
    Game.Notices.clear();
    ship.FLoading = true;
    Arm(46);
    Click(c.X, c.Y);
    std::vector<std::string> sent;
    for (const std::string& m : Sent()) sent.push_back(sender_test::ToHex(m));
    const int x = c.X + 1000, y = c.Y + 4600;
    char shot[64];
    std::snprintf(shot, sizeof shot, "9C 1F 88 13 00 00 02 %02X %02X %02X %02X 3C 02", x & 0xFF, x >> 8, y & 0xFF, y >> 8);
    EXPECT_EQ(sent, c.Refused ? std::vector<std::string>{} : std::vector<std::string>{shot});
    EXPECT_FALSE(ship.FLoading);
    EXPECT_EQ(Game.Notices, c.Refused ? std::vector<std::string>{"安全区域不能炮击"} : std::vector<std::string>{});
    EXPECT_FALSE(Game.Reaches("sea map safe zone"));
    EXPECT_EQ(C->Kind, 0);
  }
  // Without a ship window there is no own ship to shoot from.
  if (THudState* hud = SessionState<THudState>()) hud->wb_CtrlBoat = nullptr;
  Arm(46);
  Click(487, 200);
  EXPECT_TRUE(Sent().empty());
  wb_BoatManager = nullptr;
}

TEST_F(CursorTest, TheCampfireIsUsedWithin100PixelsOfTheOwnFigure) {
  // The own figure stands at (0, 0) with its own campfire under the mouse.
  Game.Role.FId = 5;
  TOzm_ItemNpc fire(TOzm_ItemNpc::kCampfire);
  fire.FId = 5;
  fire.FVariant = 255;
  H->Hover = &fire;
  struct TCase {
    int X, Y;
    bool Used;
  };
  for (const TCase& c : {TCase{60, 80, true}, TCase{71, 71, true}, TCase{72, 71, false}}) {
    Game.Notices.clear();
    Arm(52);
    Click(c.X, c.Y);
    EXPECT_EQ(Sent().size(), c.Used ? 1u : 0u) << c.X << "," << c.Y;
    EXPECT_EQ(Game.Notices, c.Used ? std::vector<std::string>{} : std::vector<std::string>{"距离太远"});
    EXPECT_EQ(C->Kind, 0);
  }
}

TEST_F(CursorTest, TheItemTargetKindEndsOnPressAndOnCancelAndIsNotRearmed) {
  Arm(44);
  Click(0, 0);
  EXPECT_EQ(C->Kind, 0);
  Arm(44);
  C->CancelClickAction();
  EXPECT_EQ(C->LastKind, 0);
  C->OneShot = 0;  // the router clears it at the right press
  C->RearmLastAction();
  EXPECT_EQ(C->OneShot, 0);
  EXPECT_EQ(C->Kind, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Game.Reached.empty());
}

TEST_F(CursorTest, AWorkToolActionIsRearmedAsKind20) {
  // Another's resource area under the mouse takes the click and refuses the work.
  Twix_HighLevelSkill skill;
  TModuleSession tables;  // the world the test lends its skills to
  SessionValue(&TWorldState::wb_HighLevelSkill) = &skill;
  Game.Role.FEssence = 30;
  const auto area = OthersResourceArea();
  H->Hover = area.get();
  Arm(22);
  Click(0, 0);
  EXPECT_EQ(Game.Notices, (std::vector<std::string>{"你无法在此资源区工作"}));
  // The working kind skips the tail: the kind stays.
  EXPECT_EQ(C->Kind, 22);
  EXPECT_EQ(C->LastKind, 20);
  C->SetKind(0);
  C->RearmLastAction();
  EXPECT_EQ(C->Kind, 20);
  EXPECT_EQ(C->OneShot, 1);
}

TEST_F(CursorTest, CancellingTheCombinedSkillAsksForAPartner) {
  Arm(50);
  C->CancelClickAction();
  Frame();
  EXPECT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "请邀请合体技对象");
  // Without the art's window nothing waits for a partner: the answer does nothing.
  wb_OKCancelForm->OK();
  EXPECT_EQ(C->Kind, 0);
  EXPECT_TRUE(Game.Reached.empty());

  // With it, OK arms the partner cursor again; Cancel gives the art up (sub-code 10).
  TModuleSession world{{RegisterMartial}};
  for (const bool ok : {true, false}) {
    TOzm_MainWugon* art = TOzm_MainWugon::Start(2, 2);
    Arm(50);
    C->CancelClickAction();
    Frame();
    ASSERT_EQ(wb_OKCancelForm->Prompt, "请邀请合体技对象");
    Sent();
    if (ok) wb_OKCancelForm->OK(); else wb_OKCancelForm->Cancel();
    if (ok) {
      EXPECT_EQ(C->Kind, 50);
      EXPECT_EQ(C->OneShot, 1);
      EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon), art);
      art->Close();
    } else {
      EXPECT_EQ(SessionSlot(&TMartialState::wb_MainWugon), nullptr);
      ASSERT_EQ(Sent().size(), 1u);
    }
    C->Reset();
    Frame();
  }
}

TEST_F(CursorTest, ASnowmanIsBuiltOnlyOffResourcesAndWhenTheFigureHasNone) {
  Twix_HighLevelSkill skill;
  TModuleSession tables;  // the world the test lends its skills to
  SessionValue(&TWorldState::wb_HighLevelSkill) = &skill;
  Game.Role.FEssence = 30;
  const auto area = OthersResourceArea();
  Arm(59);
  H->Hover = area.get();
  Click(0, 0);
  EXPECT_EQ(Game.Notices, (std::vector<std::string>{"你无法在此资源区工作"}));
  // On the bare map the snowman is placed: here the map has no ground for it.
  H->Hover = nullptr;
  Arm(59);
  Click(0, 0);
  EXPECT_EQ(Game.Notices.back(), "此地不能堆雪人");
}

TEST_F(CursorTest, StudyStepsShowProgressAndTheStageTexts) {
  C->SetKind(65);
  C->TickTime = wb_NowTime;
  std::vector<std::string> stageTexts;
  for (int step = 1; step <= 96; ++step) {
    Clock.Advance(5001);
    Frame();
    Game.Notices.clear();
    C->ActionTick();
    ASSERT_EQ(Game.Notices.size(), 1u) << step;
    if (step % 12 != 0)
      EXPECT_EQ(Game.Notices[0], "修练中........") << step;
    else
      stageTexts.push_back(Game.Notices[0]);
  }
  const std::string one = Twb_Cursor::StudyText(1), two = Twb_Cursor::StudyText(2);
  EXPECT_EQ(stageTexts, (std::vector<std::string>{one, one, one, one, two, two, two, two}));
  // Too early for the next step: nothing.
  Clock.Advance(5000);
  Frame();
  Game.Notices.clear();
  C->ActionTick();
  EXPECT_TRUE(Game.Notices.empty());
}

TEST_F(CursorTest, WorkStartsWithEnergyAndToolAndEndsWithoutThem) {
  // The action byte of each work report sent (A0 20, serial, action, ...).
  const auto actions = [&] {
    std::vector<int> out;
    for (const std::string& m : Sent())
      if (m.size() > 6 && static_cast<uint8_t>(m[0]) == 0xA0 && m[1] == 0x20) out.push_back(m[6]);
    return out;
  };
  sender_test::TFakeKeys keys;
  Requests.Sender.SetCheckKeys(&keys);
  Twix_HighLevelSkill skill;
  TModuleSession tables;  // the world the test lends its skills to
  SessionValue(&TWorldState::wb_HighLevelSkill) = &skill;
  Game.Role.FEssence = 30;
  // The remembered tool is in the bag: its value and wear go into the report.
  Game.Role.FWorkTool = 45010;
  TRoleBagEntry& axe = Game.Role.Bag(3).Entries[0];
  axe.Item = 45010;
  axe.Value = 77;
  axe.Wear = 9;
  Game.Role.Bag(3).Used = 1;
  C->SkillKind = 1;
  Sent();
  EXPECT_TRUE(TInputRules::StartWork(*C, 1));
  EXPECT_EQ(Game.Role.FWorkToolValue, 77);
  EXPECT_EQ(Game.Role.FWorkToolWear, 9);
  EXPECT_EQ(actions(), std::vector<int>{1});
  EXPECT_EQ(Game.Scene.FTimedAction, 1);
  EXPECT_EQ(C->Kind, 22);
  EXPECT_EQ(C->SkillState, 1);
  // The next step of the same work reports progress.
  EXPECT_TRUE(TInputRules::StartWork(*C, 0));
  EXPECT_EQ(actions(), std::vector<int>{2});

  // Without energy the work ends: reported stopped, the working byte cleared.
  Game.Role.FEssence = 0;
  Game.Role.FWorkBusy = 5;
  EXPECT_FALSE(TInputRules::StartWork(*C, 1));
  EXPECT_EQ(Game.Notices.back(), "(精力不足)无法工作");
  EXPECT_EQ(actions(), std::vector<int>{3});
  EXPECT_EQ(Game.Role.FWorkBusy, 0);
  EXPECT_EQ(C->SkillState, 0);
  EXPECT_EQ(C->Kind, 0);

  // The tool is gone from the bag: only work of skill kind 4 needs none.
  Game.Role.FEssence = 30;
  axe.Item = 0;
  C->SkillKind = 1;
  EXPECT_FALSE(TInputRules::StartWork(*C, 1));
  EXPECT_EQ(Game.Notices.back(), "取消做技能");
  EXPECT_EQ(actions(), std::vector<int>{3});
  C->SkillKind = 4;
  EXPECT_TRUE(TInputRules::StartWork(*C, 1));
  EXPECT_EQ(actions(), std::vector<int>{1});
  EXPECT_TRUE(Game.Reached.empty());
  Requests.Sender.SetCheckKeys(nullptr);
}

TEST_F(CursorTest, ResourceWorkEndsWhenTheEnergyRunsOut) {
  Twix_HighLevelSkill skill;
  TModuleSession tables;  // the world the test lends its skills to
  SessionValue(&TWorldState::wb_HighLevelSkill) = &skill;
  Game.Scene.FEffectRunning = 1;
  C->SetKind(63);
  C->SetActionMode(1);
  C->ActionDone();
  EXPECT_EQ(Game.Notices.back(), "(精力不足)好..累..喔....");
  EXPECT_EQ(C->Kind, 0);
  EXPECT_EQ(C->ActionMode, 0);
  // The scene's effect that led to the work is done with.
  EXPECT_EQ(Game.Scene.FEffectRunning, 0);
}

TEST_F(CursorTest, TheEndOfAStudySendsItsRequest) {
  C->SetKind(47);
  C->Counter = 30;
  C->ActionDone();
  EXPECT_EQ(Sent(), (std::vector<std::string>{ByteString({0x98, 0x06})}));
  EXPECT_EQ(Game.Notices.back(), Twb_Cursor::StudyText(6));
  EXPECT_EQ(C->Counter, 0);
}

}  // namespace
