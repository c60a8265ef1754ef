// The chat line's small windows: the channel reception switches and their request,
// the channel button's cycles, the whisper partners and the whisper-target window.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "hud/Ozm_CtrlBoat.h"
#include "hud/ChannelForm.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "hud/HudState.h"
#include "world/session/GameEvents.h"
#include "hud/ControlForm.h"
#include "hud/DlgButton.h"
#include "hud/NoteForm.h"
#include "hud/SelectTalkerForm.h"
#include "hud/TalkerPop.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "platform/HostNull.h"
#include "support/PaintSpy.h"
#include "support/SentBytes.h"
#include "support/SenderWorld.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/PlayerManager.h"
#include "world/SceneState.h"
#include "FakeScene.h"
#include "world/WorldState.h"

namespace {

// The settings' switches and the edition flags, as the shell would give them.
struct TChatSwitchLink {
  // Indexed by channel number from 1 to 13; slot 0 stands for no channel. Values are not limited
  // to 0 and 1, as channel 9 may hold 2.
  std::array<uint8_t, 14> Stored{};
  bool Edition = false;
};

class ChatWindowsTest : public ::testing::Test {
 protected:
  TModuleSession Session;
  TChatSwitchLink Link;
  TEventAnswer<TChatSettingsAsked> SettingsAnswer{Session.Modules, [this](TChatSettingsAsked& e) {
    e.ReceptionSwitches = Link.Stored;
    e.EditionLimits = Link.Edition;
  }};
  // OK writes the switches back into the array that SettingsAnswer reads, so a window opened later
  // starts from what was last confirmed.
  TEventAnswer<TReceptionSwitchesKept> KeptAnswer{Session.Modules,
                                                  [this](TReceptionSwitchesKept& e) { Link.Stored = e.Switches; }};
  void SetUp() override {
    // The hud's windows are slots of its state: the world has it too.
    Session.Modules.State<THudState>();
    Session.Enter();
    SetHost(&Host);
    World.InstallWorld(Commute);
    SetWidgetPaint(&Paint);
    wb_MsgSender = Sender.get();
    wb_MenuHandler = &Handler;
    wb_NoteForm = &Log;
    // The settings' defaults: all on but 8 and 10; channel 9 keeps what the server gave.
    for (int c = 1; c <= 13; ++c) Link.Stored[static_cast<size_t>(c)] = c == 8 || c == 10 ? 0 : 1;
    // A value that is neither 0 nor 1 lets the tests tell whether the window keeps the stored
    // value and what it puts into the request.
    Link.Stored[9] = 2;
  }
  void TearDown() override {
    wb_NoteForm = nullptr;
    wb_MenuHandler = nullptr;
    wb_MsgSender = nullptr;
    SetWidgetPaint(nullptr);
    World.RemoveWorld();
    SetHost(nullptr);
    // The button test leaves this flag as its last case set it, which is on, so it is cleared for
    // whatever comes next.
    SessionValue(&TWorldState::wb_GMFlag) = 0;
  }
  // Clicks the label of a channel where the window stack sees the mouse.
  void ClickChannel(Twb_ChannelForm& form, int32_t channel) {
    // Channel 9 has no label, so channels from 10 up move one slot forward. Channel 12 is slot 11:
    // column 0, row 5, clicked at 25, 130 from the window's corner. Channel 9 must not be passed,
    // since it would hit channel 8's label.
    const int32_t slot = channel <= 8 ? channel : channel - 1;
    Handler.MouseX = form.Left + 20 + 110 * ((slot - 1) % 2) + 5;
    Handler.MouseY = form.Top + 25 + 20 * ((slot - 1) / 2) + 5;
    // The coordinates passed are zeros: the form takes the mouse position from the menu handler
    // set just above.
    form.MouseDown(0, 0, 0);
  }
  std::vector<std::string> Sent() { return sender_test::TakeQueued(Commute); }
  // Builds the request: one leading byte 0x2A, then a pair of channel number and switch for each
  // of the 13 channels, 27 bytes in all. Channel c's pair starts at offset 1 + 2 * (c - 1).
  std::string Expected(const std::array<uint8_t, 14>& on) {
    std::string m(1, '\x2A');
    for (int c = 1; c <= 13; ++c) {
      m.push_back(static_cast<char>(c));
      m.push_back(static_cast<char>(on[static_cast<size_t>(c)]));
    }
    return m;
  }

  THostNull Host;
  TSenderWorld World;
  Twb_Commute Commute;
  TOwnSender Sender;
  Twb_MenuHandler Handler;
  TTextPaintSpy Paint;
  Twb_NoteForm Log;
};

// ---- Channel switches ----

TEST_F(ChatWindowsTest, OkSendsAll13ChannelsEvenUnchangedWithChannel9AsStored) {
  Twb_ChannelForm form;
  form.Open();
  form.ApplyClick();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].size(), 27u);
  std::array<uint8_t, 14> on{};
  // Channel 9 is expected as 1 although the settings hold 2: the request carries on or off, not
  // the stored number.
  for (int c = 1; c <= 13; ++c) on[static_cast<size_t>(c)] = c == 8 || c == 10 ? 0 : 1;
  EXPECT_EQ(sent[0], Expected(on));  // channel 9's 2 goes as on
}

TEST_F(ChatWindowsTest, ClickingFriendsTurnsItOffAndOkCarriesIt) {
  Twb_ChannelForm form;
  form.Open();
  // The spy collects texts across paints, so it is emptied before each one to make the indexes
  // below count from this paint's first label.
  Paint.Texts.clear();
  form.Paint();
  // Index 10 is channel 12. Indexes 0 to 7 are channels 1 to 8, and with 9 left out index 8 is
  // already channel 10.
  EXPECT_EQ(Paint.Strings()[10], "好友交谈 开");
  ClickChannel(form, 12);
  Paint.Texts.clear();
  form.Paint();
  EXPECT_EQ(Paint.Strings()[10], "好友交谈 关");
  form.ApplyClick();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Channel 12's pair starts at 1 + 2 * 11 = 23. The expected string needs its explicit length of
  // 2, because its second byte is zero and would otherwise end it after one.
  EXPECT_EQ(sent[0].substr(1 + 2 * 11, 2), std::string("\x0C\x00", 2));
  EXPECT_EQ(Link.Stored[12], 0);
}

TEST_F(ChatWindowsTest, CancelLosesTheTogglesAndEveryOpenStartsFromTheSettings) {
  Twb_ChannelForm form;
  form.Open();
  ClickChannel(form, 1);
  ClickChannel(form, 13);
  // Channel 8 starts off, so this click turns it on while the two before it turn theirs off.
  // Reopening has to undo changes in both directions.
  ClickChannel(form, 8);
  EXPECT_EQ(form.FSwitches[1], 0);
  EXPECT_EQ(form.FSwitches[13], 0);
  EXPECT_EQ(form.FSwitches[8], 1);
  form.Open();  // reopened without OK
  EXPECT_EQ(form.FSwitches, Link.Stored);
  EXPECT_TRUE(Sent().empty());
  // Between the labels nothing flips.
  Handler.MouseX = form.Left + 20 + 100;
  // The x set above is 120 from the left: past the first column's label and short of the second
  // column at 130. The y lies in the first row, so the gap between the columns is what is tested.
  Handler.MouseY = form.Top + 30;
  form.MouseDown(0, 0, 0);
  EXPECT_EQ(form.FSwitches, Link.Stored);
}

TEST_F(ChatWindowsTest, LabelsFillTwoColumnsInChannelOrderSkipping9) {
  Twb_ChannelForm form;
  form.LoadSwitches();
  Paint.Texts.clear();
  form.Paint();
  // Labels run left to right, then down. The eighth is channel 8 and the ninth channel 10; these
  // two are the ones off by default. Channel 9 gets neither a label nor an empty place.
  const std::vector<std::string> expected = {"千里传音 开", "天外飞仙 开", "传音入密 开", "门派交谈 开",
                                             "组织交谈 开", "队伍交谈 开", "轻声细语 开", "拍卖资讯 关",
                                             "字花频道 关", "情话绵绵 开", "好友交谈 开", "祈愿天灯 开"};
  EXPECT_EQ(Paint.Strings(), expected);
}

// ---- Channel button ----

TEST_F(ChatWindowsTest, TheChannelButtonCyclesByMode) {
  struct TCase {
    const char* Name;
    bool Guest, Cross, GameMaster, Edition;
    // Each list ends with the caption the button started from, so the last click also checks that
    // the cycle closes and has no further entry.
    std::vector<std::string> Captions;  // after each click, starting from entry 0
  } const kCases[] = {
      {"guest", true, false, false, true, {"桌频交谈", "队伍交谈", "千里传音"}},
      {"edition", false, false, false, true,
       {"传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "千里传音"}},
      {"edition, game master", false, false, true, true,
       {"传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "千里传音"}},
      {"cross-server is not guest", true, true, false, true,
       {"传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "千里传音"}},
      {"no edition, game master", false, false, true, false,
       {"传音入密", "轻声细语", "门派交谈", "组织交谈", "队伍交谈", "好友交谈", "客服中心", "天外飞仙", "千里传音"}},
  };
  for (const TCase& c : kCases) {
    Commute.FGuestServer = c.Guest;
    Commute.FCrossServerMode = c.Cross;
    SessionValue(&TWorldState::wb_GMFlag) = c.GameMaster;
    Link.Edition = c.Edition;
    // The button gets its mode in the constructor, and GuestMode is asked here, so the commute
    // flags above must be set first. With both the guest and the cross-server flag on, the full
    // cycle is expected, not the three guest entries.
    Twb_DlgButton button(nullptr, Twb_DlgButton::GuestMode(), c.GameMaster);
    EXPECT_EQ(button.Caption, "千里传音") << c.Name;
    std::vector<std::string> captions;
    for (size_t i = 0; i < c.Captions.size(); ++i) {
      button.MouseDown(0, 0, 0);
      captions.push_back(button.Caption);
    }
    EXPECT_EQ(captions, c.Captions) << c.Name;
  }
}

// ---- Whisper partners ----

TEST_F(ChatWindowsTest, TheLastTenWhisperersStayInArrivalOrderARepeatUnmovedAndUnrenamed) {
  Twb_TalkerPop pop;
  for (int i = 1; i <= 11; ++i) pop.AddTalker(i, "p" + std::to_string(i));
  // Ids 1 to 11 into ten places push out id 1 and leave 2 to 11 at indexes 0 to 9. Adding id 5
  // again changes nothing: it stays at index 3 under the name "p5".
  pop.AddTalker(5, "renamed");
  ASSERT_EQ(pop.FTalkers.size(), 10u);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(pop.FTalkers[i].Id, static_cast<int32_t>(i + 2));
    EXPECT_EQ(pop.FTalkers[i].Name, "p" + std::to_string(i + 2));
  }
}

TEST_F(ChatWindowsTest, LongNamesAreShortenedWithoutSplittingACharacter) {
  const std::string wide = "\xD5\xC5";
  struct TCase {
    std::string Name, Shown;
  } const kCases[] = {
      {std::string(11, 'a'), std::string(11, 'a')},
      {std::string(12, 'a'), std::string(11, 'a')},
      {std::string(10, 'a') + wide + "bb", std::string(10, 'a')},          // 14 bytes, 11th starts a character
      {std::string(10, 'a') + "b" + wide + "c", std::string(10, 'a') + "b"},  // 14 bytes, 11th ASCII
  };
  // Names up to 11 bytes stay whole; longer ones are cut to 11, or to 10 if byte 11 is the first
  // half of a double-byte character. Ten letters followed by a wide character therefore keep just
  // the letters.
  for (const TCase& c : kCases) EXPECT_EQ(Twb_TalkerPop::ShownName(c.Name), c.Shown) << c.Name;
}

TEST_F(ChatWindowsTest, AClickOnAPartnerFillsTheNameField) {
  Twb_SelectTalkerForm form;
  // The pop-up reaches the name field through this slot of the hud state, so the form must be
  // registered before the click. It is local, so the slot is emptied at the end.
  SessionState<THudState>()->wb_SelectTalkerForm = &form;
  Twb_TalkerPop pop;
  pop.AddTalker(7, "alpha");
  pop.AddTalker(8, "beta");
  form.FNameEdit->SetText("typed");
  // Rows start 12 below the top and are 18 high. An offset of 32 falls in row 1, "beta"; the later
  // click at 50 falls in row 2, which has no entry and leaves the field as it was.
  pop.MouseDown(0, pop.Left + 10, pop.Top + 12 + 18 + 2);
  EXPECT_EQ(form.FNameEdit->Text, "beta");
  pop.MouseDown(0, pop.Left + 10, pop.Top + 12 + 18 * 2 + 2);  // no third entry
  EXPECT_EQ(form.FNameEdit->Text, "beta");
  SessionState<THudState>()->wb_SelectTalkerForm = nullptr;
}

// ---- Whisper target ----

class WhisperTargetTest : public ChatWindowsTest {
 protected:
  void SetUp() override {
    ChatWindowsTest::SetUp();
    wb_NowTime = 1'000'000;
    wb_SceneState = &Scene;
    wb_PlayerManager = &Players;
    Panel = std::make_unique<Twb_ControlForm>();
    // The target window hands the name to the panel only while the panel is visible, as the last
    // step of the ship window test shows.
    Panel->Visible = true;
    wb_ControlForm = Panel.get();
    Form = std::make_unique<Twb_SelectTalkerForm>();
    SessionState<THudState>()->wb_SelectTalkerForm = Form.get();
    PreviousSink = SetNotBuiltSink([this](const std::string& what) { Reached.push_back(what); });
  }
  void TearDown() override {
    // The sink's function captures this fixture, so the previous one must be back before the
    // fixture is destroyed.
    SetNotBuiltSink(PreviousSink);
    SessionState<THudState>()->wb_SelectTalkerForm = nullptr;
    wb_ControlForm = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneState = nullptr;
    ChatWindowsTest::TearDown();
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : Log.FMessages) out.push_back(n.Text);
    return out;
  }

  TFakeScene Scene;
  // Stays empty, so every name is unknown. The resulting "not in the game" notice is how the tests
  // see that a name reached a receiver.
  Twb_PlayerManager Players;
  std::unique_ptr<Twb_ControlForm> Panel;
  std::unique_ptr<Twb_SelectTalkerForm> Form;
  std::vector<std::string> Reached;
  TNotBuiltSink PreviousSink;
};

TEST_F(WhisperTargetTest, PickingTheWhisperChannelAsksForTheNameInAnEmptyField) {
  Form->FNameEdit->SetText("stale");
  Panel->SetChannel(1);
  EXPECT_TRUE(Form->Visible);
  EXPECT_TRUE(Form->FNameEdit->Text.empty());
}

TEST_F(WhisperTargetTest, EnterWithAnEmptyNamePassesItToThePanel) {
  Form->FocusEditor();
  uint16_t key = 13;
  Form->FNameEdit->OnEnter(key, 0);
  // The notice starts with a blank because the name in front of it is empty. The window does not
  // hold back an empty name; the panel looks it up and answers.
  EXPECT_EQ(Notices(), std::vector<std::string>{" 不在游戏中"});
}

TEST_F(WhisperTargetTest, WithTheShipControlWindowOpenTheNameGoesThereNotToThePanel) {
  TOzm_CtrlBoat boat;
  SessionState<THudState>()->wb_CtrlBoat = &boat;
  Form->FNameEdit->SetText("Nobody");
  Form->ApplyClick();
  if (THudState* hud = SessionState<THudState>()) hud->wb_CtrlBoat = nullptr;
  // Ship window and panel answer with the same text, so the count tells them apart: a single
  // notice means that only one of them received the name.
  EXPECT_EQ(Notices(), std::vector<std::string>{"Nobody 不在游戏中"}) << "the ship window's own answer";
  EXPECT_TRUE(Reached.empty());

  Form->ApplyClick();
  EXPECT_EQ(Notices().size(), 2u) << "the panel's answer";
  // With the ship slot empty and the panel hidden there is no receiver left, and the count must
  // stay at 2.
  Panel->Visible = false;
  Form->ApplyClick();  // nobody to take it: dropped
  EXPECT_EQ(Notices().size(), 2u);
}

}  // namespace
