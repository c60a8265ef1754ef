// The cursor: its kinds and screen slots, the cursor files, what the frame update does
// with the object under the mouse, the timed action, the one-shot click actions with
// the requests they send, and the work and study actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ByteString.h"
#include "ui/DialogDriver.h"
#include "FakeCursorGame.h"
#include "fixtures/CursorWriter.h"
#include "engine/Folders.h"
#include "support/TempFolder.h"
#include "ui/Button.h"
#include "shell/input/InputRules.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"

namespace {

struct TCursorMapObject final : TObject {};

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

  TFakeCursorGame Game;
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
  TCursorMapObject fir, rock, plain;
  Game.Npcs = {{&fir, 42001}, {&rock, 42002}, {&plain, 10}};
  H->Hover = &fir;
  C->Update();
  EXPECT_EQ(C->Kind, 25);
  EXPECT_EQ(Host.CursorSlotsSet().back(), 25);
  const size_t loads = Host.CursorSlotsSet().size();

  C->SetKind(0);
  H->Hover = &rock;
  C->Update();
  EXPECT_EQ(C->Kind, 25);
  EXPECT_EQ(Host.CursorSlotsSet().size(), loads);

  C->SetKind(0);
  H->Hover = &plain;
  C->Update();
  EXPECT_EQ(C->Kind, 0);
}

TEST_F(CursorTest, AGatheringToolSwitchesBetweenItsTwoKindsByFit) {
  C->SetKind(23);
  Game.Fits = true;
  C->Update();
  EXPECT_EQ(C->Kind, 24);
  C->Update();
  EXPECT_EQ(C->Kind, 24);
  Game.Fits = false;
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
  Game.Origin = {1000, 2000};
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
  EXPECT_EQ(Game.Calls.front(), "ammunition");
}

TEST_F(CursorTest, TheBombardRequestCarriesShipPointAndGunsOutsideTheSafeZone) {
  Game.Origin = {100, 200};
  Game.HasShip = true;
  Game.Ship = {0x01020304, 12, 5, 6};
  Game.Map = 9804;
  Game.HasSafeZone = true;
  Game.SafeZone = TRect{0, 0, 100, 100};
  Arm(46);
  Click(10, 20);
  EXPECT_EQ(Sent(), (std::vector<std::string>{ByteString({0x9C, 0x1F, 0x04, 0x03, 0x02, 0x01, 0x03, 0x6E, 0x00, 0xDC,
                                                     0x00, 0x05, 0x06})}));
  Game.Origin = {0, 0};
  Arm(46);
  Click(10, 20);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Game.Notices.back(), "安全区域不能炮击");
  // Outside the five sea maps nothing is a safe zone.
  Game.Map = 9805;
  Arm(46);
  Click(10, 20);
  EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(CursorTest, TheCampfireIsUsedWithin100PixelsOfTheOwnFigure) {
  Game.HasOwnFigure = true;
  struct TCase {
    int X, Y;
    bool Used;
  };
  for (const TCase& c : {TCase{60, 80, true}, TCase{71, 71, true}, TCase{72, 71, false}}) {
    Game.Calls.clear();
    Game.Notices.clear();
    Arm(52);
    Click(c.X, c.Y);
    EXPECT_EQ(!Game.Calls.empty() && Game.Calls.front() == "campfire", c.Used) << c.X << "," << c.Y;
    EXPECT_EQ(Game.Notices.empty(), c.Used);
    EXPECT_EQ(C->Kind, 0);
  }
}

TEST_F(CursorTest, TheCommandTargetRunsOnPressAndOnCancelAndIsNotRearmed) {
  C->SetCommandTarget(3, 4, 5);
  Arm(44);
  Click(0, 0);
  Arm(44);
  C->CancelClickAction();
  EXPECT_EQ(std::count(Game.Calls.begin(), Game.Calls.end(), "target 3 4 5"), 2);
  EXPECT_EQ(C->LastKind, 0);
  C->OneShot = 0;  // the router clears it at the right press
  C->RearmLastAction();
  EXPECT_EQ(C->OneShot, 0);
  EXPECT_EQ(C->Kind, 0);
}

TEST_F(CursorTest, AWorkToolActionIsRearmedAsKind20) {
  TCursorMapObject tree;
  Game.Resource = &tree;
  H->Hover = &tree;
  Arm(22);
  Click(0, 0);
  EXPECT_EQ(Game.Calls, (std::vector<std::string>{"click resource"}));
  // The working kind skips the tail: the kind stays.
  EXPECT_EQ(C->Kind, 22);
  EXPECT_EQ(C->LastKind, 20);
  C->SetKind(0);
  C->RearmLastAction();
  EXPECT_EQ(C->Kind, 20);
  EXPECT_EQ(C->OneShot, 1);
  EXPECT_EQ(Game.Calls.back(), "retake tool");
}

TEST_F(CursorTest, CancellingTheCombinedSkillAsksForAPartner) {
  Arm(50);
  C->CancelClickAction();
  Frame();
  EXPECT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "请邀请合体技对象");
  wb_OKCancelForm->OK();
  EXPECT_EQ(Game.Calls.back(), "invite yes");
  EXPECT_EQ(C->Kind, 0);
}

TEST_F(CursorTest, ASnowmanIsBuiltOnlyOffResourcesAndWhenTheFigureHasNone) {
  TCursorMapObject snow;
  Game.Resource = &snow;
  Arm(59);
  H->Hover = &snow;
  Click(0, 0);
  EXPECT_EQ(Game.Calls, (std::vector<std::string>{"click resource"}));
  H->Hover = nullptr;
  Arm(59);
  Click(0, 0);
  EXPECT_EQ(Game.Calls.back(), "snowman");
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
  EXPECT_TRUE(TInputRules::StartWork(*C, 1));
  EXPECT_EQ(Game.Reports, (std::vector<uint8_t>{1}));
  EXPECT_TRUE(Game.TimerRunning);
  EXPECT_EQ(C->Kind, 22);
  EXPECT_EQ(C->SkillState, 1);

  Game.Energy = false;
  EXPECT_FALSE(TInputRules::StartWork(*C, 1));
  EXPECT_EQ(Game.Notices.back(), "(精力不足)无法工作");
  EXPECT_EQ(Game.Reports.back(), 3);
  EXPECT_EQ(C->SkillState, 0);
  EXPECT_EQ(C->Kind, 0);

  Game.Energy = true;
  Game.ToolValues = false;
  EXPECT_FALSE(TInputRules::StartWork(*C, 1));
  EXPECT_EQ(Game.Notices.back(), "取消做技能");
}

TEST_F(CursorTest, ResourceWorkEndsWhenTheEnergyRunsOut) {
  C->SetKind(63);
  C->SetActionMode(1);
  Game.Energy = false;
  C->ActionDone();
  EXPECT_EQ(Game.Notices.back(), "(精力不足)好..累..喔....");
  EXPECT_EQ(C->Kind, 0);
  EXPECT_EQ(C->ActionMode, 0);
  EXPECT_EQ(Game.Calls.back(), "pop effect");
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
