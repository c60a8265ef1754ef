// The chat line's rules on a fake link that records the requests: the 2-second
// interval, the faint and mute stops, the repeat rule, the jail, the history, the
// talk target, the channel pop-up and the switch key.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hud/HudState.h"
#include "engine/util/FrameClock.h"
#include "hud/ChannelHotKey.h"
#include "hud/ChannelPop.h"
#include "hud/CommandForm.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"
#include "hud/ControlForm.h"
#include "hud/DlgButton.h"
#include "hud/NoteForm.h"
#include "net/Commute.h"
#include "text/DirtyWord.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "FakeScene.h"

namespace {

// What the stage and the settings answer the chat line: the requests recorded.
struct TFakeLink {
  std::vector<std::string> Sent;  // "kind:text"
  std::string Last;
  // Last and Count are the repeat rule's memory. LineAnswer hands them to the chat line and
  // KeptAnswer writes back what it decides, so the count carries over from one Say to the next.
  uint8_t Count = 0;
  bool Open = true, Friend = false, Dirty = false;
  std::array<uint8_t, 8> Switches{};
};

// Whispers and nearby lines get the target id or the number of listeners appended, so one string
// compare checks the receiver as well: a whisper to player 77 reads "whisper77:psst".
std::string ChatKindName(const TChatTyped& e) {
  switch (e.Kind) {
    case TChatKind::Public: return "public";
    case TChatKind::Broadcast: return "broadcast";
    case TChatKind::Sect: return "sect";
    case TChatKind::Org: return "org";
    case TChatKind::Team: return "team";
    case TChatKind::Whisper: return "whisper" + std::to_string(e.Target);
    case TChatKind::Friends: return "friends";
    case TChatKind::Nearby: return "nearby" + std::to_string(e.Nearby.size());
    case TChatKind::Passengers: return "passengers";
    case TChatKind::Service: return "service";
  }
  return "?";
}

// A painter without pictures: PictureNo answers -1 and every pixel is 0. Text still has a size, 8
// pixels per byte, and DrawText returns Y plus the line height, so a layout that stacks lines
// still moves down.
struct TQuietPaint final : IWidgetPaint {
  int PictureNo(const std::string&) override { return -1; }
  void DrawPictureRect(int, int, int, const TRect&, bool) override {}
  void DrawPicture(int, int, int, bool) override {}
  bool IsOpaqueAt(int, int, int) override { return false; }
  int DrawText(int, int, int Y, uint8_t, std::string_view, int LineHeight, int, uint16_t, uint16_t, uint8_t) override {
    return Y + LineHeight;
  }
  int TextWidth(int, std::string_view Text, uint8_t) override { return static_cast<int>(Text.size()) * 8; }
  void DrawItemIcon(int, int, uint16_t) override {}
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  uint16_t PixelAt(int, int, int) override { return 0; }
  void FillRect(const TRect&, uint16_t) override {}
};


class ChatEntryTest : public ::testing::Test {
 protected:
  // World has to stay above the answers. Members are built in declaration order, and each
  // TEventAnswer takes World.Modules in its initialiser.
  TModuleSession World;
  TFakeLink Link;
  // The handler reads Link when the question arrives, not when the fixture is built, so a test can
  // change the answer between two lines.
  TEventAnswer<TDirtyWordAsked> DirtyAnswer{World.Modules, [this](TDirtyWordAsked& e) { e.Dirty = Link.Dirty; }};
  TEventAnswer<TPublicLineAsked> LineAnswer{World.Modules, [this](TPublicLineAsked& e) {
    e.Line = Link.Last;
    e.Repeats = Link.Count;
  }};
  TEventAnswer<TPublicLineKept> KeptAnswer{World.Modules, [this](TPublicLineKept& e) {
    Link.Last = e.Line;
    Link.Count = e.Repeats;
  }};
  TEventAnswer<TChatSettingsAsked> SettingsAnswer{World.Modules, [this](TChatSettingsAsked& e) {
    e.WhisperOpen = Link.Open;
    e.MarkedFriend = Link.Friend;
    e.ChannelSwitches = Link.Switches;
  }};
  TEventAnswer<TChannelSwitchesKept> SwitchesAnswer{World.Modules,
                                                    [this](TChannelSwitchesKept& e) { Link.Switches = e.Switches; }};
  TEventAnswer<TChatTyped> ChatAnswer{World.Modules,
                                      [this](TChatTyped& e) { Link.Sent.push_back(ChatKindName(e) + ":" + e.Text); }};
  // Leaves the event as it was built, so the chat line sees the event's own default for the drink
  // rule.
  TEventAnswer<TDrinkRuleAsked> DrinkAnswer{World.Modules, [](TDrinkRuleAsked&) {}};
  void SetUp() override {
    // The talk permissions are the hud state's: the world has it too.
    World.Modules.State<THudState>();
    World.Enter();
    // The clock is a global shared with other tests. TearDown puts this value back after each
    // test.
    FSavedNow = wb_NowTime;
    wb_NowTime = 1'000'000;
    SetWidgetPaint(&Paint);
    wb_NoteForm = &Log;
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
    Scene.FMapNo = 1000;
    Panel = std::make_unique<Twb_ControlForm>();
    wb_ControlForm = Panel.get();
    Panel->SelectChannel(0);
    // The panel stamps FLastChatTime when it is created, here 1'000'000. Moving on to 1'005'000
    // puts the first Say well past the 2-second interval.
    Tick(5000);
  }
  // The global pointer is cleared before the panel is destroyed, and the panel goes while the
  // scene, role, note form and painter are still installed. The painter is removed after the
  // forms' pointers.
  void TearDown() override {
    wb_ControlForm = nullptr;
    Panel.reset();
    wb_PlayerManager = nullptr;
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
    wb_NoteForm = nullptr;
    SetWidgetPaint(nullptr);
    wb_NowTime = FSavedNow;
  }
  void Tick(uint32_t ms) { wb_NowTime += ms; }
  // Types the line and presses Enter.
  void Say(const std::string& text) {
    // SetText replaces what a refused line left in the editor, so repeated calls do not pile up
    // text.
    Panel->FChatEditor->SetText(text);
    Panel->SendChatLine();
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& n : Log.FMessages) out.push_back(n.Text);
    return out;
  }

  TQuietPaint Paint;
  Twb_NoteForm Log;
  Twb_Role Role;
  TFakeScene Scene;
  std::unique_ptr<Twb_ControlForm> Panel;
  uint32_t FSavedNow = 0;
};

TEST_F(ChatEntryTest, EnterWithin1999MsDoesNothingAndAt2000ItGoes) {
  Say("one");
  ASSERT_EQ(Link.Sent, std::vector<std::string>{"public:one"});
  Tick(1999);
  Say("two");
  EXPECT_EQ(Link.Sent.size(), 1u);
  EXPECT_EQ(Panel->FChatEditor->Text, "two");
  // "two" is still in the editor, so Enter is pressed again without typing. It passes 2000 ms
  // after "one", which also shows that the refused try at 1999 ms did not restart the interval.
  Tick(1);
  Panel->SendChatLine();
  EXPECT_EQ(Link.Sent.back(), "public:two");
  EXPECT_TRUE(Panel->FChatEditor->Text.empty());
}

TEST_F(ChatEntryTest, EmptyEditorKeepsTheIntervalAMutedLineRestartsIt) {
  Say("");
  // The clock stands at 1'005'000 by now. An empty line leaves the stamp alone, so pressing Enter
  // on nothing costs no waiting time.
  EXPECT_EQ(Panel->FLastChatTime, 1'000'000u);  // stamped at creation, not now
  SessionState<THudState>()->wb_MayTalk = 0;
  Say("muted");
  EXPECT_TRUE(Link.Sent.empty());
  EXPECT_EQ(Panel->FChatEditor->Text, "muted");
  // A muted line is not sent but still stamps the time. That is why the next attempt needs the
  // full 2000 ms before it can show anything about the mute rule.
  EXPECT_EQ(Panel->FLastChatTime, wb_NowTime);
  // Only customer service passes a muted player.
  Tick(2000);
  // Channel 7 is customer service. The mute flag is still 0 here, so the line that goes out shows
  // the exception and not a lifted mute.
  Panel->SetChannel(7);
  Say("help");
  EXPECT_EQ(Link.Sent, std::vector<std::string>{"service:help"});
}

TEST_F(ChatEntryTest, FaintAbove70Stops) {
  // The limit is exclusive: 71 refuses the line and keeps it in the editor, 70 lets it through.
  Role.FStatus[9] = 71;
  Say("hello");
  EXPECT_EQ(Notices(), std::vector<std::string>{"昏迷中......"});
  EXPECT_EQ(Panel->FChatEditor->Text, "hello");
  Role.FStatus[9] = 70;
  // No Tick before this second try: it passes because the faint refusal, unlike the mute one, does
  // not restart the interval.
  Say("hello");
  EXPECT_EQ(Link.Sent.size(), 1u);
}

TEST_F(ChatEntryTest, TheFourthIdenticalPublicLineIsRefused) {
  // The second entry has blanks around it and must count as the same line. If it counted as
  // different, the last "same" would be only the second in a row and would be sent.
  const char* lines[] = {"same", "  same ", "same", "same"};
  for (const char* l : lines) {
    Say(l);
    // Waiting the full interval after every line leaves the repeat rule as the one thing that can
    // stop the fourth.
    Tick(2000);
  }
  EXPECT_EQ(Link.Sent.size(), 3u);
  EXPECT_EQ(Notices(), std::vector<std::string>{"换个话题吧"});
  EXPECT_EQ(Panel->FChatEditor->Text, "same");
  Say("other");
  EXPECT_EQ(Link.Sent.back(), "public:other");
  // A different line starts the count again at 0, so the refusal ends as soon as the player
  // changes the text.
  EXPECT_EQ(Link.Count, 0);
}

TEST_F(ChatEntryTest, JailRefusesFourChannelsAndLetsTheOthersThrough) {
  Scene.FMapNo = 0;
  // Finds the first jail map without naming its number. Each m that is no jail moves FMapNo on to
  // m + 1; if 5 were the first jail map, m = 4 would store 5 and the loop would stop at m = 5. The
  // assertion below catches a search that found none.
  for (int m = 1; m < 30000 && !Twb_CommandForm::IsJailMap(m); ++m) Scene.FMapNo = static_cast<uint16_t>(m + 1);
  ASSERT_TRUE(Twb_CommandForm::IsJailMap(Scene.FMapNo));
  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  // The loop expects every channel that the jail allows to empty the editor, the friends' channel
  // included, so the settings report a marked friend.
  Link.Friend = true;
  for (int ch = 0; ch <= 8; ++ch) {
    Log.FMessages.clear();
    Panel->SetChannel(ch);
    Tick(2000);
    Say("x");
    // Only the jail's own notice counts as a refusal. Channel 1 has no whisper target here, and a
    // notice about that must not be mistaken for the jail rule. The log is cleared for each
    // channel, so entry 0 belongs to this round.
    const bool refused = !Log.FMessages.empty() && Log.FMessages[0].Text ==
                                                      "被关在监狱内的玩家，仅能使用\"传音入密\",\"轻声细语\"和\"好友交谈\"频道";
    EXPECT_EQ(refused, ch == 0 || ch == 3 || ch == 4 || ch == 5) << "channel " << ch;
    // A line the jail refuses stays in the editor for another try, while a line that gets past the
    // jail check leaves it empty.
    EXPECT_EQ(Panel->FChatEditor->Text.empty(), !refused) << "channel " << ch;
  }
}

TEST_F(ChatEntryTest, WhisperWithoutTargetOrOfflineKeepsTheLineInTheHistory) {
  Panel->SetChannel(1);
  // No target is set and no player manager is installed yet. The missing target is reported, the
  // editor is emptied and the text goes to history slot 0, so the player can call it back.
  Say("psst");
  EXPECT_EQ(Notices(), std::vector<std::string>{"未选定交谈对象"});
  EXPECT_TRUE(Panel->FChatEditor->Text.empty());
  EXPECT_EQ(Panel->FChatHistory[0], "psst");
  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  // The target is now set but the manager holds no players, so the answer changes from "no target"
  // to "not online".
  Panel->FTalkTargetId = 77;
  Tick(2000);
  Say("psst");
  EXPECT_EQ(Notices().back(), "此人不在线上");
  const int32_t i = players.AddPlayer(77);
  ASSERT_GE(i, 0);
  // With the player's own whisper channel closed the line still goes out. The closed switch adds a
  // warning and does not stop the whisper.
  Link.Open = false;
  Tick(2000);
  Say("psst");
  EXPECT_EQ(Link.Sent, std::vector<std::string>{"whisper77:psst"});
  EXPECT_EQ(Notices().back(), "你的密频没有打开喔！");
}

TEST_F(ChatEntryTest, HistoryOfTwentyLinesUpFromZeroShowsNineteen) {
  // line0 to line19 fill slots 0 to 19 and line20 wraps round to slot 0. The texts all differ and
  // each waits 2000 ms, so neither the repeat rule nor the interval holds one back.
  for (int i = 0; i < 21; ++i) {
    Say("line" + std::to_string(i));
    Tick(2000);
  }
  EXPECT_EQ(Panel->FChatHistory[0], "line20");  // the 21st overwrote the oldest
  EXPECT_EQ(Panel->FChatHistory[19], "line19");
  // Starting from slot 0 tests the wrap both ways: back goes from 0 to 19, and forward goes from
  // 19 to 0, where line20 now stands.
  Panel->FChatHistoryIndex = 0;
  Panel->HistoryBack();
  EXPECT_EQ(Panel->FChatHistoryIndex, 19);
  EXPECT_EQ(Panel->FChatEditor->Text, "line19");
  Panel->HistoryForward();
  EXPECT_EQ(Panel->FChatEditor->Text, "line20");
}

TEST_F(ChatEntryTest, SelectSevenSelectsZeroSetSevenSelectsService) {
  // The two setters treat 7 differently: SelectChannel ends on 0 with the public caption, while
  // SetChannel accepts 7. Code that wants the service channel has to use SetChannel.
  Panel->SelectChannel(7);
  EXPECT_EQ(Panel->FChannel, 0);
  EXPECT_EQ(Panel->FChannelButton->Caption, "千里传音");
  Panel->SetChannel(7);
  EXPECT_EQ(Panel->FChannel, 7);
  EXPECT_EQ(Panel->FChannelButton->Caption, "客服中心");
}

TEST_F(ChatEntryTest, TalkTargetByNameAndById) {
  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  Panel->SetTalkTargetByName(true, "Nobody");
  EXPECT_EQ(Notices(), std::vector<std::string>{"Nobody 不在游戏中"});
  // The first argument decides whether an unknown name is reported. With false the lookup fails
  // silently and the notice count stays at 1.
  Panel->SetTalkTargetByName(false, "Nobody");
  EXPECT_EQ(Notices().size(), 1u);
  Panel->SetTalkTarget(5);  // unknown: nothing
  EXPECT_EQ(Panel->FTalkTargetId, 0);
}

TEST_F(ChatEntryTest, SwitchKeyStopsAtFlaggedChannelsAndKeepsTheChannelWhenAllAreOff) {
  struct TCase {
    int32_t From;
    std::array<uint8_t, 8> Flags;
    int32_t To;
  } const kCases[] = {{2, {1, 0, 0, 0, 0, 1, 0, 0}, 5}, {5, {1, 0, 0, 0, 0, 1, 0, 0}, 0},
                      {7, {0, 0, 1, 0, 0, 0, 0, 0}, 2}, {3, {}, 3}, {3, {0, 0, 0, 1, 0, 0, 0, 0}, 3}};
  // The search starts after From and wraps past 7. With flags on 0 and 5, channel 2 moves to 5 and
  // channel 5 moves to 0. With no flag set, or just its own, channel 3 stays 3.
  for (const TCase& c : kCases) EXPECT_EQ(Twb_ControlForm::NextSwitchChannel(c.From, c.Flags), c.To) << c.From;
  Panel->SetChannel(2);
  // The same rule through the key itself: the flags now come from the settings answer, and with
  // all eight off the panel keeps channel 2.
  Link.Switches = {};
  Panel->SwitchChannelKey();
  EXPECT_EQ(Panel->FChannel, 2);
}

TEST_F(ChatEntryTest, HotKeyWindowTogglesAndCancelStoresNothing) {
  Link.Switches = {1, 1, 1, 1, 1, 1, 1, 1};
  TOzm_ChannelHotKey w;
  w.Open();
  // Open copies the settings' switches into FFlags. Clicks change the copy, and the settings
  // change when StoreFlags runs.
  EXPECT_EQ(w.FFlags, Link.Switches);
  // Item 3 (column 1, row 1): x 130, y 70 relative to the window.
  w.MouseDown(TShiftState{}, w.Left + 135, w.Top + 75);
  EXPECT_EQ(w.FFlags[3], 0);
  EXPECT_EQ(Link.Switches[3], 1);  // cancelled: nothing stored
  // Opening again reloads the copy, which undoes the click on item 3.
  w.Open();
  EXPECT_EQ(w.FFlags[3], 1);
  // Items lie in two columns 110 apart and in rows 20 apart, so item i is at column i % 2, row i /
  // 2. Item 5 is clicked at 135, 95. One click on each turns all eight from 1 to 0.
  for (int i = 0; i < 8; ++i) w.MouseDown(TShiftState{}, w.Left + 25 + 110 * (i % 2), w.Top + 55 + 20 * (i / 2));
  w.StoreFlags();
  // The extra parentheses keep the comma between the template arguments from splitting the macro's
  // arguments.
  EXPECT_EQ(Link.Switches, (std::array<uint8_t, 8>{}));
}

TEST_F(ChatEntryTest, ChannelPopRowsAndClick) {
  Twb_ChannelPop pop;
  EXPECT_EQ(pop.RowCount(), 8);
  EXPECT_EQ(pop.RowTop(0), 412 + 14);
  // Rows start at 426 and are 18 high, so y = 426 + 108 + 3 = 537 falls in row 6, which selects
  // channel 6.
  pop.MouseDown(TShiftState{}, 160 + 20, 412 + 14 + 18 * 6 + 3);
  EXPECT_EQ(Panel->FChannel, 6);
  pop.MouseDown(TShiftState{}, 160 + 80, 412 + 14);  // right of the rows: nothing
  EXPECT_EQ(Panel->FChannel, 6);
  Twb_Commute commute;
  // The guest state is read through the global, so a local commute stands in for it. The old
  // pointer goes back at the end of the test, before the local one is destroyed.
  Twb_Commute* saved = std::exchange(wb_Commute, &commute);
  // Guest mode cuts the list to three rows and starts it 100 pixels lower, at 526 instead of 426.
  // RowTop has to follow RowCount, or clicks would land on the wrong row.
  commute.FGuestServer = 1;
  EXPECT_EQ(pop.RowCount(), 3);
  EXPECT_EQ(pop.RowTop(0), 412 + 114);
  Scene.FMapNo = 17335;  // the table maps keep the normal list
  EXPECT_EQ(pop.RowCount(), 8);
  wb_Commute = saved;
}

TEST_F(ChatEntryTest, FilterCutsAWordOnlyWhereItStartsOnACharacter) {
  DGL_DirtyWord words;
  words.Add("\xB0\xA1");  // one double-byte character
  DGL_DirtyWord* saved = std::exchange(wb_DirtyWord, &words);
  // "\xA1\xB0\xA1\xB0": the word appears at byte 1 across two characters, and at 2.
  const std::string text = "\xA1\xB0\xA1\xB0";
  // The characters here begin at bytes 0 and 2. The match at byte 1 starts on the second half of a
  // character, and cutting it would leave two broken halves, so the text comes back whole.
  EXPECT_EQ(Twb_ControlForm::FilterChatText(text, text, true), text);
  // The literal is split because a hex escape takes every hex digit that follows: written in one
  // piece, the "b" would become part of the escape. Both words start on a character, at bytes 1
  // and 4, and both are cut.
  const std::string whole = "a\xB0\xA1" "b\xB0\xA1";
  EXPECT_EQ(Twb_ControlForm::FilterChatText(whole, whole, true), "ab");
  wb_DirtyWord = saved;
}

}  // namespace
