// The command panel and its dispatcher: the tabs, the scrolled grid, the click that
// runs its command six shown frames later, the drag to the short-cut bar; the general
// refusals in their order, the position tables of the groups that come as panel
// places, the request rate shared with refused calls, the chat channel commands and
// the emotes.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeScene.h"
#include "engine/util/FrameClock.h"
#include "features/martial/DrillWugon.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/TagButton.h"
#include "hud/TagPages.h"
#include "ui/ScrollBar.h"
#include "ui/TabButton.h"
#include "support/SentBytes.h"
#include "ui/Cursor.h"
#include "ui/DialogDriver.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "support/ModuleSession.h"
#include "features/martial/MartialState.h"
#include "net/Commute.h"
#include "world/WorldState.h"

void RegisterMartial(TGameModule& m);

namespace {

// The group handlers the dispatcher reaches, and what the game answers of the states
// that refuse commands and of the ship windows.
struct TFakeCommandLink {
  bool Quiz = false, Famous = false, Casino = false;
  bool ShipControl = false, ShipWarehouse = false;
  std::array<int32_t, 2> ShipChannels{};
  std::vector<int32_t> Ran;  // the command codes the group handlers got
};

struct TPanelSwitchLink {
  std::array<uint8_t, 8> Switches{1, 1, 1, 1, 1, 1, 1, 1};
};

class CommandDispatch : public TUiDriverTest {
 protected:
  // The windows the commands ask for answer through the families' modules.
  TModuleSession World{{RegisterMartial}};
  TEventAnswer<TCommandGroupRun> GroupAnswer{World.Modules, [this](TCommandGroupRun& e) {
    Link.Ran.push_back(e.Code);
    e.Ran = true;
  }};
  TEventAnswer<TQuizRunningAsked> QuizAnswer{World.Modules, [this](TQuizRunningAsked& e) { e.Running = Link.Quiz; }};
  TEventAnswer<TFamousFightOpenAsked> FamousAnswer{World.Modules,
                                                   [this](TFamousFightOpenAsked& e) { e.Open = Link.Famous; }};
  TEventAnswer<TCasinoOpenAsked> CasinoAnswer{World.Modules, [this](TCasinoOpenAsked& e) { e.Open = Link.Casino; }};
  TEventAnswer<TShipChatAsked> ShipAnswer{World.Modules, [this](TShipChatAsked& e) {
    e.Shown = e.Window == TShipChatWindow::Control ? Link.ShipControl : Link.ShipWarehouse;
    e.Channel = Link.ShipChannels[static_cast<size_t>(e.Window)];
  }};
  TEventAnswer<TShipChatChannelSet> ShipPickAnswer{World.Modules, [this](TShipChatChannelSet& e) {
    Link.ShipChannels[static_cast<size_t>(e.Window)] = e.Channel;
  }};
  TEventAnswer<TChatSettingsAsked> SwitchAnswer{World.Modules,
                                                [this](TChatSettingsAsked& e) { e.ChannelSwitches = Chat.Switches; }};
  Twb_Commute Commute;
  Twb_Commute* SavedCommute = nullptr;
  void SetUp() override {
    TUiDriverTest::SetUp();
    SavedCommute = wb_Commute;
    wb_Commute = &Commute;
    wb_NoteForm = &Log;
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
    wb_PlayerManager = &Players;
    wb_ManManager = &Mans;
    Scene.FMapNo = 1000;
    Own = Mans.GetByIndex(Mans.AddMan(5000));
    Mans.FOwnMan = Own;
    Own->SetMapNo(1000);
    Role.FId = 5000;
    int n = 100;
    for (const char* key :
         {"frm001", "tab006s", "tab005s", "tab007s", "tab008s", "tab021s", "tab009s", "tab006", "tab005", "tab007",
          "tab008", "tab021", "tab009", "btn003", "btn004", "btn005", "btn006", "btn007", "btn008", "btn151",
          "btn121", "btn127", "btn128", "btn147", "btn148", "btn010", "btn015", "btn016", "btn017", "btn019",
          "btn026", "btn139", "btn028", "btn131", "btn021", "btn022", "btn023", "btn024", "btn025", "btn027",
          "btn138", "btn142", "btn137", "btn158", "btn157", "btn146", "btn159", "btn169", "btn179", "btn185",
          "btn186", "btn191", "btn192", "btn187", "btn161", "btn162", "btn030", "btn031", "btn032", "btn033",
          "btn133", "btn134", "btn135", "btn155", "btn156", "btn166"})
      Paint.Numbers[key] = n++;
    // The tabs catch the mouse on their whole strip.
    for (const char* key : {"tab006s", "tab005s", "tab007s", "tab008s", "tab021s", "tab009s", "tab006", "tab005",
                            "tab007", "tab008", "tab021", "tab009"})
      Paint.Opaque[Paint.Numbers[key]] = {TRect{0, 0, 112, 20}};
    for (auto& page : Tags) page.fill(-1);
    Panel = Window<Twb_ControlForm>(0, 600, 800, 170);
    wb_ControlForm = Panel;
    Commands = Window<Twb_CommandForm>(150, 30, 523, 458);
    wb_CommandForm = Commands;
  }
  void TearDown() override {
    wb_CommandForm = nullptr;
    wb_ControlForm = nullptr;
    SessionState<TMartialState>()->wb_DrillWugon = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
    wb_NoteForm = nullptr;
    SessionValue(&TWorldState::wb_GMView) = 0;
    wb_Commute = SavedCommute;
    TUiDriverTest::TearDown();
  }

  // Each run starts a new request window unless the test says otherwise.
  void Run(int32_t code, bool newWindow = true) {
    if (newWindow) wb_NowTime += 1001;
    Twb_CommandForm::RunCommand(code);
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : Log.FMessages) out.push_back(n.Text);
    return out;
  }
  std::string LastNotice() const { return Log.FMessages.empty() ? std::string() : Log.FMessages.back().Text; }
  // Whether the command got past the refusals: its group's handler ran it, or the
  // channel command moved the control panel's channel from 0.
  bool Reached(int32_t command) {
    if (command / 1000 == 1) {
      const bool moved = Panel->FChannel != 0;
      Panel->SelectChannel(0);
      return moved;
    }
    const bool ran = !Link.Ran.empty() && Link.Ran.back() == command;
    Link.Ran.clear();
    return ran;
  }

  TFakeCommandLink Link;
  TPanelSwitchLink Chat;
  Twb_NoteForm Log;
  Twb_Role Role;
  TFakeScene Scene;
  Twb_PlayerManager Players;
  Twb_ManManager Mans;
  Twb_Man* Own = nullptr;
  Twb_ControlForm* Panel = nullptr;
  Twb_CommandForm* Commands = nullptr;
  TTagCodes Tags{};
  uint16_t TagPage = 1;

  // Screen points: the centre of the grid button (c, r), of tab t, of tag button i.
  static TPoint ButtonAt(int c, int r) { return {150 + 85 + 40 * c + 18, 30 + (r == 3 ? 298 : 177 + 40 * r) + 18}; }
  static TPoint TabAt(int t) { return {150 + 33 + 50 * t + 20, 30 + 153 + 10}; }
  static TPoint TagAt(int i) { return {190 + 42 * i + 18, 600 - 102 + 18}; }
  // A press and release at one point without a frame between or after them.
  void Click(TPoint p) {
    Press(p.X, p.Y);
    H->MouseUp(TMouseButton::mbLeft, 0, p.X, p.Y);
  }
  // The grid icons drawn in the last frame, by their place on the grid.
  std::vector<int> DrawnGridPictures() const {
    std::vector<int> out;
    for (const auto& p : Paint.Pictures)
      if (p.X >= 235 && p.X < 235 + 320 && p.Y >= 207 && p.Y < 207 + 160 && !p.Whole) out.push_back(p.PicNo);
    return out;
  }
  void RightDrag(TPoint from, TPoint to) {
    Press(from.X, from.Y, TMouseButton::mbRight);
    Release(to.X, to.Y, TMouseButton::mbRight);
  }

 private:
  // The settings' tag pages, as the stage answers for them.
  TEventAnswer<TTagPagesAsked> FTagAnswer{World.Modules, [this](TTagPagesAsked& e) {
    e.Codes = &Tags;
    e.Page = &TagPage;
  }};
};

// ---- The panel ----

TEST_F(CommandDispatch, TabTwoScrolledOneRowShowsPlacesEightTo39OnlyUpTo30Filled) {
  Click(TabAt(2));
  ASSERT_EQ(Commands->FTab, 2);
  EXPECT_EQ(Commands->FTabButtons[2]->Selected, 1);
  EXPECT_EQ(Commands->FTabButtons[1]->Selected, 0);
  EXPECT_EQ(Commands->FScrollBar->Max, 1);
  // The bar's lower arrow.
  Click({150 + 406 + 13, 30 + 173 + 166 - 4 - 10});
  ASSERT_EQ(Commands->FScrollRow[2], 1);
  Paint.Clear();
  Frame();
  // Places 8..30: 23 icons, in place order from the top-left button.
  std::vector<int> expected;
  for (int p = 8; p <= 30; ++p) expected.push_back(Twb_CommandForm::PictureAt(2, p));
  EXPECT_EQ(DrawnGridPictures(), expected);
  EXPECT_EQ(Commands->FButtons[0][0]->FCode, 2008);
  // Place 31 (column 7, row 2) is empty and takes no click; place 30 does.
  Click(ButtonAt(7, 2));
  EXPECT_EQ(Commands->FCountdown, 0);
  Click(ButtonAt(6, 2));
  EXPECT_EQ(Commands->FCountdown, 6);
  EXPECT_EQ(Commands->FPendingCode, 2030);
  // Each tab keeps its own row: tab 1 does not scroll.
  Click(TabAt(1));
  EXPECT_EQ(Commands->FScrollRow[1], 0);
  EXPECT_EQ(Commands->FScrollBar->Max, 0);
  Click(TabAt(2));
  EXPECT_EQ(Commands->FScrollBar->Position, 1);
}

TEST_F(CommandDispatch, TheGameMastersCommandShowsOnlyWithHisDisplay) {
  EXPECT_EQ(Twb_CommandForm::PictureAt(1, 12), -1);
  EXPECT_EQ(Twb_CommandForm::CommandCodeAt(1, 12), -1);
  EXPECT_EQ(Twb_CommandForm::HintAt(1, 12), "天外飞仙");
  Paint.Clear();
  Frame();
  EXPECT_EQ(DrawnGridPictures().size(), 12u);
  SessionValue(&TWorldState::wb_GMView) = 1;
  EXPECT_EQ(Twb_CommandForm::PictureAt(1, 12), Paint.Numbers["btn010"]);
  EXPECT_EQ(Twb_CommandForm::CommandCodeAt(1, 12), 1012);
  Paint.Clear();
  Frame();
  EXPECT_EQ(DrawnGridPictures().size(), 13u);
  EXPECT_EQ(Twb_CommandForm::PictureAt(1, 13), -1);
  EXPECT_EQ(Twb_CommandForm::HintAt(1, 13), "");
  EXPECT_EQ(Twb_CommandForm::PictureAt(1, -1), -1);
  EXPECT_EQ(Twb_CommandForm::CommandCodeAt(6, 29), 8029);
  EXPECT_EQ(Twb_CommandForm::HintAt(6, 29), "学武消点");
  EXPECT_EQ(Twb_CommandForm::CommandOfPosition(8029), 8042);
  EXPECT_EQ(Twb_CommandForm::CommandCodeAt(6, 30), -1);
}

TEST_F(CommandDispatch, AClickRunsItsCommandOnTheSixthFrameAfterHidingThePanel) {
  for (bool battle : {false, true}) {
    SCOPED_TRACE(battle);
    Scene.FSceneKind = battle ? 2 : 0;
    Log.FMessages.clear();
    H->ShowForm(Commands, true);
    Click(TabAt(2));
    wb_NowTime += 1001;
    Click(ButtonAt(1, 0));  // fight: refused in a battle
    for (int frame = 1; frame <= 5; ++frame) {
      Frame();
      EXPECT_TRUE(Commands->Visible) << frame;
      EXPECT_TRUE(Link.Ran.empty() && Log.FMessages.empty()) << frame;
    }
    Frame();
    EXPECT_FALSE(Commands->Visible);
    EXPECT_EQ(Commands->FCountdown, 0);
    if (battle)
      EXPECT_EQ(LastNotice(), "战斗中，不得执行本指令");
    else
      EXPECT_TRUE(Reached(2001));
  }
}

TEST_F(CommandDispatch, AHiddenPanelKeepsItsCountdown) {
  Click(TabAt(2));
  Click(ButtonAt(1, 0));
  Frame();
  Frame();
  EXPECT_EQ(Commands->FCountdown, 4);
  H->ShowForm(Commands, false);
  for (int i = 0; i < 10; ++i) Frame();
  EXPECT_EQ(Commands->FCountdown, 4);
  EXPECT_TRUE(Link.Ran.empty());
  H->ShowForm(Commands, true);
  wb_NowTime += 1001;
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_TRUE(Link.Ran.empty());
  Frame();
  EXPECT_TRUE(Reached(2001));
  EXPECT_FALSE(Commands->Visible);
}

TEST_F(CommandDispatch, ADraggedIconGoesToTheSlotUnderItOrToTheFirstFreeOne) {
  TagPage = 2;
  Panel->LoadTagPage();
  // Onto tag button 3: the button and the page on show take the code.
  Click(TabAt(2));
  RightDrag(ButtonAt(4, 0), TagAt(3));
  EXPECT_EQ(Tags[1][3], 2004);
  EXPECT_EQ(Panel->FTagButtons[3]->FCode, 2004);
  EXPECT_EQ(Panel->FTagButtons[3]->Picture, Twb_CommandForm::PictureAt(2, 4));
  // Onto the map: the first free slot of the page on show.
  RightDrag(ButtonAt(0, 1), {60, 60});
  EXPECT_EQ(Tags[1][0], 2008);
  // Tab 3's last two keep the codes their click runs.
  Click(TabAt(3));
  RightDrag(ButtonAt(2, 1), TagAt(6));
  RightDrag(ButtonAt(3, 1), TagAt(7));
  EXPECT_EQ(Tags[1][6], 3010);
  EXPECT_EQ(Tags[1][7], 3011);
  EXPECT_EQ(Panel->FTagButtons[7]->Picture, Twb_CommandForm::PictureAt(3, 11));
  EXPECT_EQ(Commands->FCountdown, 0);
}

// ---- The general refusals, one row per step ----

TEST_F(CommandDispatch, EachRefusalStepStopsItsCodesAndLetsItsExceptionsThrough) {
  TOzm_DrillWugon drill;
  struct TCase {
    const char* Step;
    std::function<void()> Block, Lift;
    int32_t Refused;      // as passed to the dispatcher
    int32_t RefusedCommand;
    const char* Notice;   // empty: silent
    int32_t Passing;      // passes the step under the same block; 0 none
    int32_t PassingCommand;
  };
  const TCase cases[] = {
      {"1 quiz", [&] { Link.Quiz = true; }, [&] { Link.Quiz = false; }, 2001, 2001, "「智力大挑战活动尚未结束」", 0, 0},
      {"2 famous fight", [&] { Link.Famous = true; }, [&] { Link.Famous = false; }, 2001, 2001, "", 0, 0},
      {"3 past the table", [] {}, [] {}, 2031, -1, "", 2030, 2023},
      {"4 special scene", [&] { Scene.FMapNo = 15920; }, [&] { Scene.FMapNo = 1000; }, 2001, 2001,
       "特殊场景不能使用此指令", 0, 0},
      {"4 ignored scene", [&] { Scene.FMapNo = 17050; }, [&] { Scene.FMapNo = 1000; }, 2001, 2001, "", 0, 0},
      {"5 leap", [&] { Own->FAction = 4; }, [&] { Own->FAction = 0; }, 2001, 2001, "轻功跳跃中,不得使用此指令", 0, 0},
      {"6 input blocked", [&] { Stage.Blocked = true; }, [&] { Stage.Blocked = false; }, 1005, 1005, "", 1010, 1010},
      {"7 casino", [&] { Link.Casino = true; }, [&] { Link.Casino = false; }, 2001, 2001, "", 1005, 1005},
      {"8 drilling", [&] { SessionState<TMartialState>()->wb_DrillWugon = &drill; }, [&] { SessionState<TMartialState>()->wb_DrillWugon = nullptr; }, 2001, 2001, "", 2021, 2024},
      {"8 drilling, channel", [&] { SessionState<TMartialState>()->wb_DrillWugon = &drill; }, [&] { SessionState<TMartialState>()->wb_DrillWugon = nullptr; }, 1005, 1005, "",
       1010, 1010},
      {"9 light editor", [&] { Scene.FSceneKind = 10; }, [&] { Scene.FSceneKind = 0; }, 1010, 1010, "", 0, 0},
      {"9 mini-game", [&] { Scene.FSceneKind = 3; }, [&] { Scene.FSceneKind = 0; }, 2001, 2001, "", 1010, 1010},
      {"9 mini-game, chat", [&] { Scene.FSceneKind = 3; }, [&] { Scene.FSceneKind = 0; }, 2001, 2001, "", 1005, 1005},
      {"11 battle", [&] { Scene.FSceneKind = 2; }, [&] { Scene.FSceneKind = 0; }, 2001, 2001, "战斗中，不得执行本指令",
       2002, 2002},
      {"11 battle, arts", [&] { Scene.FSceneKind = 2; }, [&] { Scene.FSceneKind = 0; }, 3003, 3003,
       "战斗中，不得执行本指令", 3002, 3002},
      {"12 faint", [&] { Role.FStatus[9] = 71; }, [&] { Role.FStatus[9] = 0; }, 8000, 8000, "昏迷中......", 4025, 0},
      {"12 faint, groups", [&] { Role.FStatus[9] = 71; }, [&] { Role.FStatus[9] = 0; }, 2001, 2001, "昏迷中......",
       5000, 5000},
      {"13 ferry", [&] { Role.FRidingCart = 601; }, [&] { Role.FRidingCart = 0; }, 2000, 2000,
       "在渡轮上，不得执行本指令", 2017, 2017},
      {"13 carriage", [&] { Role.FRidingCart = 301; }, [&] { Role.FRidingCart = 0; }, 5001, 5001,
       "在马车上，不得执行本指令", 5000, 5000},
      {"14 jail", [&] { Own->SetMapNo(98); }, [&] { Own->SetMapNo(1000); }, 2014, 2014,
       "被关在监狱内的玩家，不可使用抓拿公敌指令", 2001, 2001},
      {"14 jail, trade", [&] { Own->SetMapNo(98); }, [&] { Own->SetMapNo(1000); }, 8004, 8004,
       "被关在监狱内的玩家，不可使用安全交易指令", 8003, 8003},
      {"15 jail 1802", [&] { Own->SetMapNo(1802); }, [&] { Own->SetMapNo(1000); }, 2001, 2001, "狱中不能使用任何指令",
       8007, 8008},
      {"15 jail 1802, chat", [&] { Own->SetMapNo(1802); }, [&] { Own->SetMapNo(1000); }, 1005, 1005,
       "狱中不能使用任何指令", 2030, 2023},
      {"16 merchant", [&] { Own->SetBaseFigure(140); }, [&] { Own->SetBaseFigure(0); }, 2000, 2000,
       "商人,不能使用此指令", 2017, 2017},
      {"16 merchant, hire", [&] { Own->SetBaseFigure(12); }, [&] { Own->SetBaseFigure(0); }, 3000, 3000,
       "商人,不能使用此指令", 2024, 2033},
      {"17 guest server", [&] { Commute.FGuestServer = 1; }, [&] { Commute.FGuestServer = 0; }, 2010, 2010, "", 2007, 2007},
      {"17 guest server on 15049", [&] {
         Commute.FGuestServer = 1;
         Own->SetMapNo(15049);
       },
       [&] {
         Commute.FGuestServer = 0;
         Own->SetMapNo(1000);
       },
       2013, 2013, "", 2010, 2010},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Step);
    Log.FMessages.clear();
    c.Block();
    Run(c.Refused);
    EXPECT_FALSE(Reached(c.RefusedCommand));
    EXPECT_EQ(LastNotice(), c.Notice);
    if (c.Passing != 0) {
      Log.FMessages.clear();
      Run(c.Passing);
      if (c.PassingCommand != 0) { EXPECT_TRUE(Reached(c.PassingCommand)); }
      EXPECT_TRUE(Log.FMessages.empty());
    }
    c.Lift();
    // Without the block the refused code goes through.
    if (c.RefusedCommand != -1) {
      Run(c.Refused);
      EXPECT_TRUE(Reached(c.RefusedCommand));
    }
  }
}

TEST_F(CommandDispatch, TheStepsComeInTheirOrder) {
  // Battle and faint at once: the battle's notice; faint and a ferry: the faint's.
  Scene.FSceneKind = 2;
  Role.FStatus[9] = 80;
  Run(2001);
  EXPECT_EQ(LastNotice(), "战斗中，不得执行本指令");
  Scene.FSceneKind = 0;
  Role.FRidingCart = 501;
  Run(2001);
  EXPECT_EQ(LastNotice(), "昏迷中......");
  // A jail that is also 1802: the jail's own text for the fight.
  Role.FStatus[9] = 0;
  Role.FRidingCart = 0;
  Own->SetMapNo(1802);
  Run(2000);
  EXPECT_EQ(LastNotice(), "被关在监狱内的玩家，不可使用战斗指令");
  // In cross-server mode the guest server refuses nothing.
  Own->SetMapNo(1000);
  Commute.FGuestServer = Commute.FCrossServerMode = true;
  Run(2010);
  EXPECT_TRUE(Reached(2010));
  Commute.FGuestServer = Commute.FCrossServerMode = false;
  // The quiz notice comes before the special scene's.
  Own->SetMapNo(1000);
  Scene.FMapNo = 1741;
  Link.Quiz = true;
  Run(2001);
  EXPECT_EQ(LastNotice(), "「智力大挑战活动尚未结束」");
}

// The server's command lock holds every command back without a word, the quiz's
// notice included; its end lets them run again.
TEST_F(CommandDispatch, TheServersCommandLockSkipsEveryCommandSilently) {
  bool locked = true;
  const TEventAnswer<TCommandsLockedAsked> lock(World.Modules, [&](TCommandsLockedAsked& e) { e.Locked = locked; });
  Link.Quiz = true;
  const size_t notices = Log.FMessages.size();
  for (const int32_t code : {2010, 3001}) {
    Run(code);
    EXPECT_FALSE(Reached(code)) << code;
  }
  EXPECT_EQ(Log.FMessages.size(), notices);
  Link.Quiz = false;
  locked = false;
  Run(2010);
  EXPECT_TRUE(Reached(2010));
}

// ---- Position tables ----

TEST_F(CommandDispatch, PanelPlacesTurnIntoCommandsThroughTheirGroupsTables) {
  const std::vector<int32_t> group2 = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                       16, 17, 18, 19, 20, 24, 25, 27, 33, 34, 36, 37, 35, 22, 23};
  const std::vector<int32_t> group8 = {0,  1,  2,  3,  4,  5,  6,  8,  11, 14, 16, 17, 19,
                                       20, 23, 22, 30, 29, 32, 21, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42};
  for (int32_t p = 0; p < static_cast<int32_t>(group2.size()); ++p) {
    Run(2000 + p);
    EXPECT_TRUE(Reached(2000 + group2[static_cast<size_t>(p)])) << p;
  }
  for (int32_t p = 0; p < 12; ++p) {
    Run(3000 + p);
    EXPECT_TRUE(Reached(3000 + p)) << p;
  }
  for (int32_t p = 0; p < static_cast<int32_t>(group8.size()); ++p) {
    Run(8000 + p);
    EXPECT_TRUE(Reached(8000 + group8[static_cast<size_t>(p)])) << p;
  }
  // Organisation commands come as codes; past every table nothing happens.
  Run(5028);
  EXPECT_TRUE(Reached(5028));
  for (int32_t code : {2031, 2999, 3012, 8030, 5029, 4026, 1013, 7001, 9000, -5}) {
    Run(code);
    EXPECT_TRUE(Link.Ran.empty()) << code;
    EXPECT_EQ(Panel->FChannel, 0) << code;
  }
  EXPECT_TRUE(Log.FMessages.empty());
}

// ---- The request rate ----

TEST_F(CommandDispatch, TheSixthCallOfASecondIsDroppedAlsoAfterRefusedCalls) {
  Scene.FSceneKind = 2;
  Run(2001);
  for (int i = 0; i < 4; ++i) Run(2001, false);
  EXPECT_EQ(Notices().size(), 5u);
  // The call for help would pass the battle: the sixth call never gets there.
  Run(2002, false);
  EXPECT_FALSE(Reached(2002));
  EXPECT_EQ(Notices().size(), 5u);
  wb_NowTime += 1000;
  Run(2002, false);
  EXPECT_FALSE(Reached(2002));
  wb_NowTime += 1;
  Run(2002, false);
  EXPECT_TRUE(Reached(2002));
}

TEST_F(CommandDispatch, CallsStoppedBeforeTheRateDoNotCount) {
  Scene.FMapNo = 17050;  // ignored: stops before the rate
  Run(2001);
  for (int i = 0; i < 9; ++i) Run(2001, false);
  Scene.FMapNo = 1000;
  for (int i = 0; i < 5; ++i) {
    Run(2001, false);
    EXPECT_TRUE(Reached(2001)) << i;
  }
  Run(2001, false);
  EXPECT_FALSE(Reached(2001));
}

TEST_F(CommandDispatch, TheCastrationAnswerRunsTheCastrationOnOK) {
  wb_NowTime += 1001;
  Twb_CommandForm::ConfirmCastration(false);
  EXPECT_TRUE(Link.Ran.empty());
  Twb_CommandForm::ConfirmCastration(true);
  EXPECT_TRUE(Reached(3011));
}

// ---- Group 1 ----

TEST_F(CommandDispatch, NextChannelSearchesEightChannelsAtMost) {
  struct TCase {
    int32_t Current;
    std::array<uint8_t, 8> Flags;
    int32_t Next;
  };
  const TCase cases[] = {
      {0, {1, 1, 1, 1, 1, 1, 1, 1}, 1}, {6, {1, 1, 1, 1, 1, 1, 1, 1}, 7}, {7, {1, 0, 0, 0, 0, 0, 0, 1}, 0},
      {2, {0, 0, 1, 0, 0, 1, 0, 0}, 5}, {5, {0, 0, 1, 0, 0, 1, 0, 0}, 2}, {3, {0, 0, 0, 1, 0, 0, 0, 0}, 3},
      {3, {0, 0, 0, 0, 0, 0, 0, 0}, 3}, {8, {0, 0, 0, 0, 0, 0, 0, 0}, 8}, {8, {0, 1, 0, 0, 0, 0, 0, 0}, 1},
      {8, {1, 1, 0, 0, 0, 0, 0, 0}, 0}, {12, {0, 0, 0, 0, 0, 0, 0, 0}, 12},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(Twb_CommandForm::NextShownChannel(c.Current, c.Flags), c.Next) << c.Current;
}

TEST_F(CommandDispatch, Command1010StepsTheShownWindowsChannel) {
  // Every channel off: the channel stays, also from the customer-service channel 8.
  Chat.Switches.fill(0);
  for (int32_t start : {0, 4, 8}) {
    Panel->SetChannel(start);
    Run(1010);
    EXPECT_EQ(Panel->FChannel, start);
  }
  Chat.Switches = {0, 0, 0, 1, 0, 0, 0, 0};
  Panel->SetChannel(8);
  Run(1010);
  EXPECT_EQ(Panel->FChannel, 3);
  // The ship control window before the panel; a hidden panel takes nothing.
  Link.ShipControl = true;
  Link.ShipChannels[0] = 1;
  Run(1010);
  EXPECT_EQ(Link.ShipChannels[0], 3);
  EXPECT_EQ(Panel->FChannel, 3);
  Link.ShipControl = false;
  Panel->SetVisible(false);
  Panel->SetChannel(0);
  Run(1010);
  EXPECT_EQ(Panel->FChannel, 0);
  // On a guest server the first three channels go round, shown or not.
  Commute.FGuestServer = 1;
  for (int32_t expected : {1, 2, 0}) {
    Run(1010);
    EXPECT_EQ(Panel->FChannel, expected);
  }
}

TEST_F(CommandDispatch, ChannelCommandsGoToTheFirstWindowThatTakesThem) {
  Link.ShipControl = true;
  Link.ShipWarehouse = true;
  Run(1003);
  EXPECT_EQ(Link.ShipChannels[0], 3);
  Link.ShipControl = false;
  Run(1004);
  EXPECT_EQ(Link.ShipChannels[1], 4);
  Link.ShipWarehouse = false;
  Run(1006);
  EXPECT_EQ(Panel->FChannel, 6);
  Panel->SetVisible(false);
  Run(1003);
  EXPECT_EQ(Panel->FChannel, 6);
  Panel->SetVisible(true);
  // The guest server: no world or whisper channel; the sect channel becomes channel 2.
  Commute.FGuestServer = 1;
  Run(1002);
  EXPECT_EQ(Panel->FChannel, 6);
  Run(1005);
  EXPECT_EQ(Panel->FChannel, 2);
  // Channel 8 only for character numbers below 1100.
  Commute.FGuestServer = 0;
  Role.FId = 1099;
  Run(1012);
  EXPECT_EQ(Panel->FChannel, 8);
  Panel->SetChannel(0);
  Role.FId = 1100;
  Run(1012);
  EXPECT_EQ(Panel->FChannel, 0);
}

// ---- Group 4 ----

TEST_F(CommandDispatch, AnEmoteArmsTheCursorAndItsClickTellsEveryoneOnScreen) {
  TRequestBench requests;
  Twb_Cursor& cursor = *wb_Cursor;
  Own->PlaceAt(400, 300, 0);
  Twb_Man* other = Mans.GetByIndex(Mans.AddMan(7001));
  other->SetMapNo(1000);
  other->PlaceAt(700, 500, 0);
  Twb_Man* far = Mans.GetByIndex(Mans.AddMan(7002));
  far->SetMapNo(1000);
  far->PlaceAt(900, 100, 0);

  Run(4023);
  EXPECT_FALSE(cursor.ClickAction);
  Run(4005);
  EXPECT_EQ(Commands->FEmoteIndex, 5);
  ASSERT_TRUE(cursor.ClickAction);
  H->Hover = other;
  cursor.ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_EQ(requests.Sent(),
            std::vector<std::string>{sender_test::Hex("11 59 1B 00 00 05 88 13 00 00 59 1B 00 00")});
  // Nothing under the mouse: the target is 0.
  H->Hover = nullptr;
  cursor.ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_EQ(requests.Sent(),
            std::vector<std::string>{sender_test::Hex("11 00 00 00 00 05 88 13 00 00 59 1B 00 00")});
}

TEST_F(CommandDispatch, AnEmoteTellsAtMost255Characters) {
  TRequestBench requests;
  Twb_Cursor& cursor = *wb_Cursor;
  for (int32_t i = 0; i < 300; ++i) Mans.GetByIndex(Mans.AddMan(8000 + i))->PlaceAt(10 + i, 10, 0);
  Run(4000);
  ASSERT_TRUE(cursor.ClickAction);
  cursor.ClickAction(TMouseButton::mbLeft, 0);
  const std::vector<std::string> sent = requests.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 1u + 4u + 1u + 255u * 4u);
}

}  // namespace
