// The refuse-to-listen and friend lists in the game stage: the message log's quick
// adds, the list window of the commands 1007 and 1008 with its prompt, pick cursor,
// removal question, scrolling and closing, and the server's refuse-to-receive list
// (190/4) with the answers to its requests (190/5).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldStageFixture.h"
#include "engine/Folders.h"
#include "engine/util/GameNotice.h"
#include "fixtures/CharacterFiles.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_StopListen.h"
#include "support/AnswerBoxes.h"
#include "support/OwnSender.h"
#include "world/GameSet.h"
#include "support/ByteString.h"
#include "support/TempFolder.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "ui/UiDriver.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "hud/HudState.h"

namespace {

// A name of the server's list: its length byte, then its bytes.
std::string Named(const std::string& name) { return OneByte(static_cast<int>(name.size())) + name; }

// The text of that content the window drew last, or null.
const TRecordingPaint::TText* Drawn(const TRecordingPaint& paint, const std::string& text) {
  // The search starts at the front and stops at the first equal text, so of several equal ones it
  // gives the earliest in the list.
  for (const TRecordingPaint::TText& t : paint.Texts)
    if (t.Text == text) return &t;
  return nullptr;
}

// Fixture that runs the lists against a temporary data folder, its own settings object and a
// capturing notice sink. The globals it replaces are saved in SetUp and put back in TearDown, so a
// test can write list files and change settings freely.
struct RefuseLists : WorldStage {
  void SetUp() override {
    WorldStage::SetUp();
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = Tmp.Client();
    // A file placed in prlfile makes that folder exist before a list is saved into it.
    Tmp.Put("prlfile/keep");
    FSavedSet = wb_GameSet;
    // The role id appears in the list files' names: Stp() pads 10001 to ten digits, Frd() to
    // eleven.
    Set.FRoleId = 10001;
    wb_GameSet = &Set;
    FSavedSink = SetNoticeSink({[this](const std::string& text, int) { Notices.push_back(text); }, {}});
    // A live sender is made just when there is none, and FOwnSender remembers it so that TearDown
    // frees no sender it did not make.
    if (!wb_MsgSender) {
      MakeLiveSender();
      FOwnSender = true;
    }
    // These three are the players known by id and name. 250 and 301 lie on either side of the
    // limit below which a speaker is not taken as a friend.
    Known(456, "乙");
    Known(250, "二五零");
    Known(301, "三零一");
    // Drops whatever was sent during the set-up, so that later calls of Sent() show the test's own
    // requests alone.
    Sent();
  }
  void TearDown() override {
    // A window left open is closed first, because closing saves: it still needs the temporary
    // folder and this fixture's settings, which are put back below.
    if (SessionSlot(&THudState::wb_StopListen)) SessionSlot(&THudState::wb_StopListen)->CloseAndSave();
    if (FOwnSender) {
      FreeLiveSender();
    }
    SetNoticeSink(FSavedSink);
    wb_GameSet = FSavedSet;
    wb_DataFolder = FSavedFolder;
    WorldStage::TearDown();
  }
  void Known(int32_t id, const std::string& name) {
    wb_PlayerManager->GetByIndex(wb_PlayerManager->AddPlayer(id))->SetName(name);
  }
  // The log's notices since the last call.
  std::vector<std::string> LogNotices() {
    std::vector<std::string> out;
    for (const auto& m : wb_NoteForm->FMessages) out.push_back(m.Text);
    wb_NoteForm->FMessages.clear();
    return out;
  }
  // These are the notices that reached the sink, apart from the message log's own lines, which
  // LogNotices reads. The exchange leaves the list empty, so each check sees just what came since
  // the last one.
  std::vector<std::string> TakeNotices() { return std::exchange(Notices, {}); }
  // Needs an open window: the slot is dereferenced without a test, so tests that closed it compare
  // the slot with null instead.
  TOzm_StopListen& Window() { return *SessionSlot(&THudState::wb_StopListen); }
  // A click relative to the window's corner.
  void Click(int32_t x, int32_t y) { Window().MouseDown(0, Window().Left + x, Window().Top + y); }
  // The click at (60, 55) opens the name prompt, which is then answered. On a full list the same
  // click gives a notice instead, so Type needs room in the list.
  void Type(const std::string& name) {
    Click(60, 55);
    AnswerPrompt(*wb_TextInputForm, name);
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (int32_t i = 0; i < SessionSlot(&THudState::wb_StopListen)->Count(); ++i) out.push_back(SessionSlot(&THudState::wb_StopListen)->NameAt(i));
    return out;
  }
  static std::string Stp() { return "prlfile/qv0000010001.stp"; }
  static std::string Frd() { return "prlfile/qv00000010001.frd"; }

  TTempFolder Tmp;
  Twb_GameSet Set;
  std::vector<std::string> Notices;
  bool FOwnSender = false;

 private:
  std::string FSavedFolder;
  Twb_GameSet* FSavedSet = nullptr;
  TNoticeSink FSavedSink;
};

TEST_F(RefuseLists, TheLogTurnsTheOldTextFileIntoTheBinaryOne) {
  // Each line of the old format is an id, a star and a name. The line abc has no star and is
  // dropped, which leaves 123 to be carried over before 456 is appended.
  Tmp.Put("prlfile/qv0000010001.txt", "123*甲\r\nabc\r\n");
  wb_NoteForm->AddToIgnoreList(456);
  EXPECT_EQ(Tmp.Get(Stp()), fixtures::IgnoreFile({{123, "甲"}, {456, "乙"}}));
  EXPECT_FALSE(Tmp.Exists("prlfile/qv0000010001.txt"));
  EXPECT_EQ(Set.FIgnoreIds, (std::vector<std::string>{"123", "456"}));
  EXPECT_TRUE(LogNotices().empty());
  // A second add is refused before anything is written: an old text file put back stays.
  Tmp.Put("prlfile/qv0000010001.txt", "9*x\r\n");
  wb_NoteForm->AddToIgnoreList(456);
  EXPECT_EQ(LogNotices(), std::vector<std::string>{"已经设定过"});
  EXPECT_TRUE(Tmp.Exists("prlfile/qv0000010001.txt"));
  // A speaker the client does not know is not added.
  wb_NoteForm->AddToIgnoreList(777);
  EXPECT_EQ(Tmp.Get(Stp()), fixtures::IgnoreFile({{123, "甲"}, {456, "乙"}}));
}

TEST_F(RefuseLists, TheLogKeepsWhatADamagedFileHeld) {
  // With 3 as its second argument the fixture's file is reported as incomplete. The one entry it
  // does hold is kept, and the file is written again with 456 after it.
  Tmp.Put("prlfile/qv0000010001.stp", fixtures::IgnoreFile({{123, "甲"}}, 3));
  wb_NoteForm->AddToIgnoreList(456);
  EXPECT_EQ(LogNotices(), std::vector<std::string>{"读档不完整"});
  EXPECT_EQ(Tmp.Get(Stp()), fixtures::IgnoreFile({{123, "甲"}, {456, "乙"}}));
}

TEST_F(RefuseLists, TheLogAddsFriendsAboveTheServiceIds) {
  struct TCase {
    int32_t Speaker;
    std::vector<std::string> Names;
    std::vector<std::string> Notices;
  };
  // The cases share one list and depend on their order: 250 is known but too low, 301 is added,
  // 301 again is refused with a notice, and 999 is unknown and passed over silently.
  const TCase cases[] = {{250, {}, {}}, {301, {"三零一"}, {}}, {301, {"三零一"}, {"已经设定过"}}, {999, {"三零一"}, {}}};
  for (const TCase& c : cases) {
    wb_NoteForm->AddToFriendList(c.Speaker);
    EXPECT_EQ(Set.FFriendNames, c.Names) << c.Speaker;
    EXPECT_EQ(LogNotices(), c.Notices) << c.Speaker;
  }
  EXPECT_EQ(Set.FFriendTags, std::vector<std::string>{"__"});
  EXPECT_EQ(Tmp.Get(Frd()), fixtures::FriendFile({{"__", "三零一", 301}}));
}

TEST_F(RefuseLists, TypedFriendsAreKeptByWhetherTheyAreKnown) {
  Twb_CommandForm::RunListCommand(1008);
  ASSERT_NE(SessionSlot(&THudState::wb_StopListen), nullptr);
  EXPECT_EQ(Window().FMode, 2);
  Type("  ");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"姓名不能空白"});
  // An unknown name is kept with the id 0, a known one above the limit with its own id. 二五零 is
  // known as 250 and is left out without a notice, so the single notice below comes from the
  // repeated 远方.
  Type("远方");
  Type("二五零");
  Type("三零一");
  Type("远方");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已经设定过"});
  ASSERT_EQ(Window().FFriends,
            (std::vector<TFriendListEntry>{{"__", "远方", "0"}, {"__", "三零一", "301"}}));
  // A mark clicked twice is plain again; once it marks a partner of the friends chat.
  Click(10, 82);
  EXPECT_EQ(Window().FFriends[0].Mark, "“");
  Click(10, 82);
  EXPECT_EQ(Window().FFriends[0].Mark, "__");
  // Rows are 21 pixels apart, so 82 + 21 = 103 falls on the second row. An x of 10 hits the mark,
  // while an x of 60 would hit the name.
  Click(10, 103);
  Window().CloseAndSave();
  EXPECT_EQ(SessionSlot(&THudState::wb_StopListen), nullptr);
  EXPECT_EQ(Set.FFriendNames, (std::vector<std::string>{"远方", "三零一"}));
  EXPECT_EQ(Set.FFriendTags, (std::vector<std::string>{"__", "“"}));
  // The window holds ids as text and the file as numbers: "0" and "301" are saved as 0 and 301.
  EXPECT_EQ(Tmp.Get(Frd()), fixtures::FriendFile({{"__", "远方", 0}, {"“", "三零一", 301}}));
}

TEST_F(RefuseLists, TheFriendWindowDrawsTheHoveredRowAndTheMarkHint) {
  Tmp.Put(Frd(), fixtures::FriendFile({{"“", "远方", 0}, {"__", "近邻", 0}}));
  Twb_CommandForm::RunListCommand(1008);
  TOzm_StopListen& w = Window();
  TRecordingPaint spy;
  SetWidgetPaint(&spy);
  // The point (12, 84) lies in the first row, whose text starts at 80, and over its mark, so one
  // drawing shows both the row's highlight and the hint.
  wb_MenuHandler->MouseX = w.Left + 12;
  wb_MenuHandler->MouseY = w.Top + 84;
  w.Draw(*wb_MenuHandler);
  // The spy is a local object, so it is taken out before the first assertion that could leave the
  // test early and keep a pointer to it.
  SetWidgetPaint(nullptr);
  const TRecordingPaint::TText* title = Drawn(spy, "好友名单");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->X, w.Left + 76);
  EXPECT_EQ(title->Color, 0x07FF);
  EXPECT_EQ(title->FontSize, 2);
  ASSERT_NE(Drawn(spy, "设定好友"), nullptr);
  EXPECT_EQ(Drawn(spy, "点选好友")->Color, 0xFFE0);
  // The hovered first row in yellow on red, the second white (its mark on blue).
  const TRecordingPaint::TText* hovered = Drawn(spy, "远方");
  ASSERT_NE(hovered, nullptr);
  EXPECT_EQ(hovered->X, w.Left + 40);
  EXPECT_EQ(hovered->Y, w.Top + 80);
  EXPECT_EQ(hovered->Color, 0xFFE0);
  EXPECT_EQ(hovered->Back, 0xF800);
  EXPECT_EQ(Drawn(spy, "“")->Back, 0xF800);
  EXPECT_EQ(Drawn(spy, "近邻")->Color, 0xFFFF);
  EXPECT_EQ(Drawn(spy, "__")->Back, 0x001F);
  const TRecordingPaint::TText* hint = Drawn(spy, "设定交谈对象");
  ASSERT_NE(hint, nullptr);
  // The hint stands 15 pixels to the right of the pointer, which was put at 12.
  EXPECT_EQ(hint->X, w.Left + 12 + 15);
  EXPECT_EQ(hint->Color, 0x0841);
  EXPECT_EQ(hint->Back, 0xFFE0);
}

TEST_F(RefuseLists, TheRefuseListenWindowNeedsThePlayerOnLine) {
  Tmp.Put("prlfile/qv0000010001.txt", "123*甲\r\n");
  Twb_CommandForm::RunListCommand(1007);
  ASSERT_NE(SessionSlot(&THudState::wb_StopListen), nullptr);
  // Unlike the friend list, this one refuses a name that belongs to no known player.
  Type("不在");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"此人目前不在线上"});
  Type("乙");
  // The typed id reaches the settings at once.
  EXPECT_EQ(Set.FIgnoreIds, std::vector<std::string>{"456"});
  Type("甲");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已经设定过"});
  // Removing asks first, by name.
  Click(60, 82);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要移除「甲」");
  AnswerQuestion(*wb_OKCancelForm, true);
  EXPECT_EQ(Names(), std::vector<std::string>{"乙"});
  // The close button saves; the window goes with the next frames.
  Window().FCloseButton->MouseDown(0, 0, 0);
  EXPECT_EQ(SessionSlot(&THudState::wb_StopListen), nullptr);
  for (int frame = 0; frame < 20; ++frame) TickAt(wb_NowTime + 50);
  EXPECT_EQ(Set.FIgnoreIds, std::vector<std::string>{"456"});
  EXPECT_EQ(Tmp.Get(Stp()), fixtures::IgnoreFile({{456, "乙"}}));
  EXPECT_FALSE(Tmp.Exists("prlfile/qv0000010001.txt"));
}

TEST_F(RefuseLists, ThePickCursorAddsTheClickedCharacter) {
  Twb_CommandForm::RunListCommand(1008);
  Click(150, 55);
  EXPECT_EQ(wb_Cursor->Kind, 6);
  ASSERT_TRUE(wb_Cursor->ClickAction);
  Twb_Man* other = AddOther(301);
  wb_MenuHandler->Hover = other;
  wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_EQ(Names(), std::vector<std::string>{"三零一"});
  // The pick action stays on the cursor after a click, so the same figure can be picked again and
  // is refused as a duplicate.
  wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"已经设定过"});
  // The own figure is never added.
  wb_MenuHandler->Hover = Own();
  // The own id gets a name first, so the refusal comes from its being the player's own figure and
  // not from an unknown id.
  Known(10001, "Hero");
  wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  EXPECT_EQ(Names().size(), 1u);
  wb_MenuHandler->Hover = nullptr;
  Window().CloseAndSave();
  // Closing the window also ends the picking and gives back the plain cursor.
  EXPECT_EQ(wb_Cursor->Kind, 0);
}

TEST_F(RefuseLists, ThirteenEntriesScrollByOneRow) {
  // Twelve entries just fill the window and thirteen are one too many, so the last first row is 0
  // or 1 and the second ScrollDown must stop there.
  for (const int count : {12, 13}) {
    std::vector<fixtures::TIgnoreEntry> entries;
    for (int i = 0; i < count; ++i) entries.push_back({1000 + i, "n" + std::to_string(i)});
    Tmp.Put(Stp(), fixtures::IgnoreFile(entries));
    Twb_CommandForm::RunListCommand(1007);
    TOzm_StopListen& w = Window();
    EXPECT_EQ(w.VisibleRows(), 12);
    w.ScrollDown();
    w.ScrollDown();
    EXPECT_EQ(w.FirstRow(), count - 12) << count;
    // With thirteen entries a single step covers the thumb's whole way to MaxPos; with twelve it
    // has nowhere to go and stays at MinPos.
    EXPECT_EQ(w.FThumb->Top, count == 12 ? w.FThumb->MinPos : w.FThumb->MaxPos) << count;
    w.ScrollUp();
    EXPECT_EQ(w.FirstRow(), 0);
    EXPECT_EQ(w.FThumb->Top, w.FThumb->MinPos);
    w.CloseAndSave();
  }
}

TEST_F(RefuseLists, TheServerListTakesThirtyNamesAndStillLetsThemGo) {
  std::string list;
  for (int i = 0; i < 30; ++i) list += Named("p" + std::to_string(i));
  // The last name claims nine bytes but three follow, so this cut tail adds no row and the count
  // stays at 30.
  Handle(190, OneByte(4) + list + OneByte(9) + "cut");
  ASSERT_NE(SessionSlot(&THudState::wb_StopListen), nullptr);
  EXPECT_EQ(Window().FMode, 3);
  EXPECT_EQ(Window().Count(), 30);
  // A second list while the window is open changes nothing.
  Handle(190, OneByte(4) + Named("other"));
  EXPECT_EQ(Window().Count(), 30);
  Click(60, 55);
  Click(150, 55);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"设定人数已满", "设定人数已满"}));
  EXPECT_NE(wb_Cursor->Kind, 6);
  Click(60, 82);
  AnswerQuestion(*wb_OKCancelForm, true);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA3\x05" "p0"});
  // The row is not removed yet: its index waits here until the server's answer arrives.
  EXPECT_EQ(wb_CommandForm->FPendingRefuseIndex, 0);
  // After the 5 comes the request answered, 1 for an addition or 2 for a removal, then 1 for
  // agreed or 0 for refused.
  Handle(190, OneByte(5) + OneByte(2) + OneByte(1));
  EXPECT_EQ(Window().Count(), 29);
  EXPECT_EQ(Window().NameAt(0), "p1");
  // Room again: a typed name is asked for, and listed when the server agrees.
  Type("新人");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA3\x04" "新人"});
  EXPECT_EQ(wb_CommandForm->FPendingRefuseName, "新人");
  Handle(190, OneByte(5) + OneByte(1) + OneByte(1));
  EXPECT_EQ(Window().Count(), 30);
  EXPECT_EQ(Window().NameAt(29), "新人");
  // The window scrolls to the new last row: 30 entries less 12 visible rows make 18.
  EXPECT_EQ(Window().FirstRow(), 18);
  Handle(190, OneByte(5) + OneByte(1) + OneByte(0));
  // This removal answer lacks its result byte and gives no notice; the one notice below belongs to
  // the refused addition before it.
  Handle(190, OneByte(5) + OneByte(2));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"新增失败"});
  Window().CloseAndSave();
  // Closing also forgets the name that was waiting for an answer.
  EXPECT_EQ(wb_CommandForm->FPendingRefuseName, "");
  EXPECT_EQ(SessionSlot(&THudState::wb_StopListen), nullptr);
  // No window, no answer to take.
  Handle(190, OneByte(5) + OneByte(1) + OneByte(1));
}

}  // namespace
