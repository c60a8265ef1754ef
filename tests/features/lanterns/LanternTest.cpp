// The sky-lantern and give-flowers windows, the list pop-up and the name prompt: the
// texts made from memo lines and the echo lines as rules, then the windows in a
// headless window stack with a request bench: what each send puts on the wire and in
// the own chat log, the refusals, the friend rows read from the friend file, and the
// organisation merge question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/lanterns/LanternRules.h"
#include "features/lanterns/LanternTexts.h"
#include "features/lanterns/LanternWindows.h"
#include "features/lanterns/cs_AirLightForm.h"
#include "features/lanterns/cs_AirLightList.h"
#include "features/lanterns/cs_GiveFlowerForm.h"
#include "features/lanterns/Cs_TextInputForm.h"
#include "fixtures/CharacterFiles.h"
#include "hud/CommandFixture.h"
#include "support/EventAnswer.h"
#include "support/TempFolder.h"
#include "ui/ScrollButton.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/FixedLabel.h"
#include "ui/cs_GeneralMemo.h"
#include "world/CharacterLists.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "features/lanterns/LanternsState.h"
#include "world/session/GameEvents.h"

namespace {

using namespace lantern_rules;

// ---- Rules ----

TEST(LanternRules, FlowerMessageTrimsEachMemoLineAndEndsItWithABlank) {
  // Each line is trimmed of blanks, tabs and control bytes, then gets one blank behind it, even if
  // nothing is left of it. So a, an empty line and b become "a " + " " + "b ", with two blanks in
  // the middle.
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  };
  const Case cases[] = {
      {{""}, " "},  // an empty memo still sends one blank
      {{"  爱你 \t", "\x01永远"}, "爱你 永远 "},
      {{"a", "", "b"}, "a  b "},
      {{"   "}, " "},
  };
  for (const Case& c : cases) EXPECT_EQ(FlowerMessage(c.lines), c.message) << c.message;
}

// Unlike the flower message, empty lines leave no blanks at the front or the end, and a memo of
// empty lines gives an empty text. That empty result is what selects the silent echo.
TEST(LanternRules, LanternWishJoinsTrimmedLinesBySingleBlanks) {
  EXPECT_EQ(LanternWish({"  天天 ", " 向上"}), "天天 向上");
  EXPECT_EQ(LanternWish({"", "", ""}), "");
  EXPECT_EQ(LanternWish({"", "龙马精神！ "}), "龙马精神！");
}

TEST(LanternRules, EchoLinesNameSenderRecipientAndText) {
  // The recipient's name is trimmed but the text keeps its closing blank, because FlowerMessage
  // ends each line with one.
  EXPECT_EQ(FlowerEcho("阿明", " 小红  ", "爱你 "), "<情>阿明: 小红,爱你 ");
  EXPECT_EQ(LanternEcho("阿明", "小红", "天天向上", false), "<愿>阿明: 小红,天天向上");
  // An empty text selects the silent wording, which leaves out the sender. The last argument says
  // whether the lantern goes to the sender, and then the name gives way to 自己.
  EXPECT_EQ(LanternEcho("阿明", "阿明", "", true), "<愿>你默然不语地送了一个天灯给自己");
  EXPECT_EQ(LanternEcho("阿明", "小红", "", false), "<愿>你默然不语地送了一个天灯给小红");
}

// From 20 bytes on the text starts at 18, and each byte fewer moves it 4 to the right: 10 bytes
// give 18 + 4 * 10 = 58. The 56-byte case shows that longer prompts never go left of 18.
TEST(LanternRules, ThePromptIsCentredInFourPixelStepsBelowTwentyBytes) {
  const std::pair<size_t, int32_t> cases[] = {{20, 18}, {10, 58}, {19, 22}, {0, 98}, {56, 18}};
  for (const auto& [bytes, left] : cases) EXPECT_EQ(PromptLeft(bytes), left) << bytes;
}

// Each of these characters takes two bytes, so a limit of 5 would split the third one and the cut
// falls back to 4 bytes. With two single bytes in front, a limit of 3 keeps just those two.
TEST(LanternRules, CutTextKeepsDoubleByteCharactersWhole) {
  EXPECT_EQ(CutText("天天向上", 5), "天天");
  EXPECT_EQ(CutText("ab天天", 3), "ab");
  EXPECT_EQ(CutText("abc", 52), "abc");
}

TEST(LanternRules, FriendRowsMarkPlayersOnLineAndLeaveOutTheGamesOwnCharacters) {
  const std::vector<TFriendListEntry> friends = {
      {"__", "路人", "0"}, {"__", "三零零", "0"}, {"__", "三零一", "0"}, {"__", "", "0"},
      {"__", std::string(16, 'n'), "0"}, {"__", std::string(17, 'l'), "0"}};
  // Gives the id of a player on line, or -1. Ids 300 and 301 lie on either side of the limit: 300
  // is left out of the rows, 301 is listed and marked. Names pass with 1 to 16 bytes, so the empty
  // one and the one of 17 fall out.
  const auto known = [](const std::string& name) {
    if (name == "三零零") return 300;
    if (name == "三零一") return 301;
    return -1;
  };
  EXPECT_EQ(FriendRows(friends, known),
            (std::vector<TNameRow>{{"路人", ""}, {"三零一", "[上线中]"}, {std::string(16, 'n'), ""}}));
}

// The windows pick stock texts by index, as in PickWish(101) and PickLine(6), so a row put in or
// taken out shifts every later one. The quoted rows would show that.
TEST(LanternTexts, TheStockTablesHoldTheirQuotedRows) {
  EXPECT_EQ(lantern_texts::kSubjects[0], "恭喜");
  EXPECT_EQ(lantern_texts::kSubjects[4], "亲情");
  EXPECT_EQ(lantern_texts::kWishes[2], "祝你心想事成，事事顺利");
  EXPECT_EQ(lantern_texts::kWishes[26], "我会与你同在");
  EXPECT_EQ(lantern_texts::kWishes[63], "天天向上");
  EXPECT_EQ(lantern_texts::kWishes[99], "龙马精神！");
  EXPECT_EQ(lantern_texts::kLoveLines[13], "爱一个人很难！贵在坚持！");
  EXPECT_EQ(lantern_texts::kLoveLines[19], "未来的日子里可以有你陪伴吗？");
  EXPECT_EQ(lantern_texts::kLoveLines[36], "今生永相依！");
  EXPECT_EQ(lantern_texts::kLoveLines[46], "因为有你，我不会孤独");
  // Sizes are in bytes. A subject has to fit the eight bytes that the lantern request keeps for
  // it.
  for (std::string_view s : lantern_texts::kSubjects) EXPECT_LE(s.size(), 8u) << s;
  for (std::string_view w : lantern_texts::kWishes) EXPECT_TRUE(w.size() >= 8 && w.size() <= 140) << w;
  for (std::string_view l : lantern_texts::kLoveLines) EXPECT_TRUE(l.size() >= 12 && l.size() <= 218) << l;
}

// ---- The windows ----

constexpr int32_t kFriendId = 5001;

// The tests call the windows' own methods or click on them, then read the queued requests, the
// chat log and the last notice. Player 5000 is the sender and kFriendId the usual recipient.
class Lanterns : public TCommandTest {
 protected:
  void SetUp() override {
    // The lantern windows' slots are the lanterns state's: the world has it too.
    World.Modules.State<TLanternsState>();
    // Comes after the registration above, so that the world entered here has the slots which
    // Lantern and Flowers fill.
    World.Enter();
    TCommandTest::SetUp();
    wb_PlayerManager = &Players;
    Own->FPlayer = Players.GetByIndex(Players.AddPlayer(5000));
    Own->FPlayer->SetName("阿明");
    Players.GetByIndex(Players.AddPlayer(kFriendId))->SetName("小红");
    // Player 300 is on line for the friend list test, which expects it to be left out all the
    // same.
    Players.GetByIndex(Players.AddPlayer(300))->SetName("三零零");
    NameInput = Window<Tcs_TextInputForm>(300, 200, 194, 195);
    // The prompt starts hidden because a window shows it when it asks for a name, and the flower
    // test checks that it does.
    NameInput->SetVisible(false);
    wb_NameInputForm = NameInput;
  }
  // Globals and slots are emptied before the base class tears down, so that none of them still
  // points at a window or at Players by then.
  void TearDown() override {
    wb_NameInputForm = nullptr;
    SessionState<TLanternsState>()->wb_AirLightForm = nullptr;
    SessionState<TLanternsState>()->wb_GiveFlowerForm = nullptr;
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    wb_PlayerManager = nullptr;
    TCommandTest::TearDown();
  }
  // Builds the window, puts it in its state slot and opens it for an item. HideLanternWindows
  // takes no argument, so the slot is what leads it to the window.
  Tcs_AirLightForm* Lantern() {
    auto* w = Window<Tcs_AirLightForm>(80, 100, 400, 300);
    SessionState<TLanternsState>()->wb_AirLightForm = w;
    w->OpenForItem(40497);
    Frame();
    return w;
  }
  Tcs_GiveFlowerForm* Flowers() {
    auto* w = Window<Tcs_GiveFlowerForm>(100, 160, 613, 237);
    SessionState<TLanternsState>()->wb_GiveFlowerForm = w;
    w->OpenForItem(40304);
    Frame();
    return w;
  }
  // The requests since the last look, the chat note first: the chat path queues ahead
  // of the item requests.
  std::vector<std::string> Sent() {
    std::vector<std::string> sent = SentHex();
    // Chat requests start with 02 and are moved behind the rest, which keep their order. Tests can
    // then read the item request at 0 and the note at 1 although they were queued the other way
    // round.
    std::stable_partition(sent.begin(), sent.end(), [](const std::string& m) { return m.rfind("02 ", 0) != 0; });
    return sent;
  }
  std::string LastChatLine() const { return Log.FChatLines.empty() ? std::string() : Log.FChatLines.back().Text; }
  // The chat request of a channel without item links.
  static std::string Note(int channel, int32_t id, const std::string& text) {
    // The header is built from a list of characters because it holds a zero byte, at which a plain
    // literal would end. After it come the recipient's id and the text as it stands.
    return sender_test::ToHex(std::string{'\x02', static_cast<char>(channel), '\0'} + IdBytes(id) + text);
  }

  Twb_PlayerManager Players;
  Tcs_TextInputForm* NameInput = nullptr;
};

TEST_F(Lanterns, TheSubjectIsPaddedWithBlanksToEightBytes) {
  struct Case {
    std::string subject;
    std::string sentSubject;
  };
  // Padding counts bytes, not characters: 恭喜 takes 4 and gets 4 blanks, while 新年快乐 fills all 8 and
  // gets none.
  const Case cases[] = {
      {"恭喜", "恭喜    "}, {"abcdefg", "abcdefg "}, {"", "        "}, {"新年快乐", "新年快乐"}, {"abc", "abc     "}};
  Tcs_AirLightForm* w = Lantern();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.subject);
    w->OpenForItem(40498);
    w->SubjectEditor->SetText(c.subject);
    w->OnNameEntered(true, "小红");
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 2u);
    // After the two leading bytes come the recipient's id, the item in two bytes, low first (40498
    // is 0x9E32, so 32 9E), and the padded subject.
    EXPECT_EQ(sent[0], sender_test::ToHex(std::string("\x98\x01", 2) + IdBytes(kFriendId) + "\x32\x9E" + c.sentSubject));
    // The padding belongs to the request alone; the window keeps the subject as it was typed.
    EXPECT_EQ(w->Subject, c.subject);
  }
}

TEST_F(Lanterns, ASentLanternPostsItsWishAndEchoesIt) {
  Tcs_AirLightForm* w = Lantern();
  w->WishMemo->SetText("  天天向上  ");
  w->OnNameEntered(true, "小红");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[1], Note(13, kFriendId, "天天向上"));
  EXPECT_EQ(LastChatLine(), "<愿>阿明: 小红,天天向上");
  // The echo stands in the own log under channel 14, although the request names channel 13.
  EXPECT_EQ(Log.FChatLines.back().Channel, 14);

  // An empty wish to oneself.
  w->OpenForItem(40497);
  // The own name is looked up like any other. An empty wish still sends both requests, and only
  // the echo changes.
  w->OnNameEntered(true, "阿明");
  EXPECT_EQ(SentHex().size(), 2u);
  EXPECT_EQ(LastChatLine(), "<愿>你默然不语地送了一个天灯给自己");
}

TEST_F(Lanterns, ARecipientNotOnLineOrNoCharacterUnderThePointerSendsNothing) {
  Tcs_AirLightForm* w = Lantern();
  // A name counts as on line only if the player manager has it, and 无名 was never added.
  w->OnNameEntered(true, "无名");
  EXPECT_EQ(LastNotice(), "无此玩家或玩家未上线，所以无法送天灯");
  // false means that the prompt was cancelled, so nothing may go out even though the name is a
  // valid one.
  w->OnNameEntered(false, "小红");
  w->PickReceiverOnMap();
  EXPECT_EQ(wb_Cursor->Kind, 7);
  Frame();
  EXPECT_FALSE(w->Visible);
  H->Hover = Commands;  // a window, no character
  w->OnMapPick();
  EXPECT_EQ(LastNotice(), "赠送天灯请点选玩家");
  // Covers every refusal so far: the unknown name, the cancelled prompt and the pick on a window.
  EXPECT_TRUE(SentHex().empty());

  Twb_Man* friendMan = Mans.GetByIndex(Mans.AddMan(kFriendId));
  // The pick takes the recipient's name from the character's player record, so the two have to be
  // linked first.
  friendMan->FPlayer = Players.GetByIndex(Players.IndexOfId(kFriendId));
  H->Hover = friendMan;
  w->OnMapPick();
  EXPECT_EQ(SentHex().size(), 2u);
  EXPECT_EQ(w->ReceiverName, "小红");
}

TEST_F(Lanterns, PickingStockSubjectsAndWishesFillsTheEditors) {
  Tcs_AirLightForm* w = Lantern();
  w->ToggleSubjectList();
  Frame();
  Tcs_AirLightList* subjects = w->SubjectList.get();
  ASSERT_NE(subjects, nullptr);
  EXPECT_TRUE(subjects->Visible);
  EXPECT_EQ(subjects->RowCount, 6);
  // More steps than the list has, to show that scrolling stops at 26 - 6 = 20 and does not run
  // past the end.
  for (int i = 0; i < 30; ++i) subjects->ScrollDown();
  EXPECT_EQ(subjects->TopIndex, 20);  // 26 subjects, 6 rows
  // The second row's band: 5 + 17 below the list's top.
  Click(subjects->Left + 10, subjects->Top + 5 + 17 + 3);
  Frame();
  // With 20 as the top row, the second visible row is subject 21. The pick fills the editor and
  // the label and closes the list.
  EXPECT_EQ(w->SubjectEditor->Text, "笑傲天下");
  EXPECT_EQ(w->SubjectLabel->Caption, "笑傲天下");
  EXPECT_FALSE(subjects->Visible);

  w->ToggleWishList();
  Frame();
  ASSERT_NE(w->WishList, nullptr);
  // With nothing selected, the text picked next can come only from the index handed to PickWish.
  w->WishList->Selected = -1;
  w->PickWish(101);
  EXPECT_EQ(w->WishLabel->Caption, lantern_texts::kWishes[101]);
  w->OnNameEntered(true, "小红");
  EXPECT_EQ(Sent()[1], Note(13, kFriendId, std::string(lantern_texts::kWishes[101])));
}

TEST_F(Lanterns, TheMemberLookClosesBackToTheTop) {
  // Built on its own, without a lantern window, because the look made from this picture key has a
  // close button and a width of its own.
  Tcs_AirLightList list("alf001");
  EXPECT_EQ(list.Width, 599);
  ASSERT_NE(list.CloseButton, nullptr);
  list.Items.assign(40, "x");
  list.VisibleRows = 10;
  list.Open(Tcs_AirLightList::kMembers);
  list.ScrollDown();
  list.ScrollDown();
  EXPECT_EQ(list.TopIndex, 2);
  // Calls the button's handler directly. Closing must also take the list back to its first row, or
  // the next opening would start at row 2.
  list.CloseButton->OnPress(TShiftState{}, 0);
  EXPECT_EQ(list.TopIndex, 0);
  // Rows 17 apart from the look's origin; the second column 135 right of it.
  list.ShowSecondColumn = true;
  list.SecondColumn.assign(40, "y");
  // The close above put the list away, so it has to be shown again before Paint is called by hand.
  list.SetVisible(true);
  Paint.Clear();
  list.Paint();
  const auto ys = TextsOf("y");
  ASSERT_GE(ys.size(), 2u);
  EXPECT_EQ(ys[0].X, 75 + 135);
  EXPECT_EQ(ys[1].Y - ys[0].Y, 17);
}

TEST_F(Lanterns, FlowersSendTheMemoLinesAndEchoThem) {
  Tcs_GiveFlowerForm* w = Flowers();
  // A \r ends a line rather than starting another, so this text makes two lines. A third, empty
  // one would add a further blank to the message below.
  w->Memo->SetText("  因为有你 \r 我不会孤独\r");
  w->AskRecipientName();
  Frame();
  EXPECT_TRUE(NameInput->Visible);
  EXPECT_FALSE(w->Visible);
  NameInput->Editor->SetText("小红");
  // OK hands the name back to the window that asked, and that window sends the flowers.
  NameInput->OK();
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  // Here the item takes four bytes, low first: 40304 is 0x9D70, so 70 9D 00 00. The last four are
  // the recipient, 5001 or 0x1389.
  EXPECT_EQ(sent[0], "80 70 9D 00 00 C8 89 13 00 00");
  EXPECT_EQ(sent[1], Note(11, kFriendId, "因为有你 我不会孤独 "));
  EXPECT_EQ(LastChatLine(), "<情>阿明: 小红,因为有你 我不会孤独 ");

  // An empty memo sends a single blank.
  w->OpenForItem(40306);
  // The prompt is skipped this time, so the mode is set by hand before the name is handed in.
  w->PickMode = 2;
  w->OnNameEntered(true, "小红");
  EXPECT_EQ(Sent()[1], Note(11, kFriendId, " "));
}

TEST_F(Lanterns, TheFlowerMemoAndTheStockLinesScrollByButtonAndThumb) {
  // The buttons and thumbs take the mouse over their whole pictures.
  int n = 700;
  for (const char* key : {"lvr004", "lvr005", "lvr006", "lvr008", "lvr009", "scr005"}) {
    Paint.Numbers[key] = n;
    Paint.Opaque[n++] = {TRect{0, 0, 16, 20}};
  }
  Tcs_GiveFlowerForm* w = Flowers();
  // The positions below are relative to the window while the mouse works in screen coordinates, so
  // each click adds this origin.
  const TPoint o = w->ScreenOrigin();
  // Eight lines in a memo of four rows: the thumb runs 100 .. 152, 13 a line.
  w->Memo->SetText("1\r2\r3\r4\r5\r6\r7\r8\r");
  ASSERT_EQ(w->Memo->Lines.size(), 8u);
  const auto click = [&](int32_t X, int32_t Y) {
    Press(o.X + X, o.Y + Y);
    Release(o.X + X, o.Y + Y);
  };
  click(573 + 5, 162 + 5);  // a line down
  EXPECT_EQ(w->Memo->FirstLine, 1);
  EXPECT_EQ(w->MemoThumb->Pos(), 113);
  EXPECT_EQ(w->Memo->CaretLine(), 0) << "the caret keeps its text line";
  // The thumb dragged to the bottom shows the last four lines.
  Press(o.X + 574 + 5, o.Y + 113 + 5);
  MoveTo(o.X + 574 + 5, o.Y + 200);
  Release(o.X + 574 + 5, o.Y + 200);
  EXPECT_EQ(w->Memo->FirstLine, 4);
  EXPECT_EQ(w->MemoThumb->Pos(), 152);
  click(573 + 5, 90 + 5);  // a line up
  EXPECT_EQ(w->Memo->FirstLine, 3);
  EXPECT_EQ(w->MemoThumb->Pos(), 139);

  // The stock lines: 53 in three rows, their thumb 17 .. 67, a step a line.
  click(569 + 5, 60 + 5);
  Frame();
  ASSERT_TRUE(w->LineList && w->LineList->Visible);
  ASSERT_TRUE(w->LineListOpen);
  Tcs_ListBoxForm& list = *w->LineList;
  const TPoint l = list.ScreenOrigin();
  Press(l.X + 433 + 5, l.Y + 77 + 5);
  Release(l.X + 433 + 5, l.Y + 77 + 5);
  // 53 lines in three rows leave 50 steps over a track of 50 pixels, so one line moves the thumb
  // by one, from 17 to 18.
  EXPECT_EQ(list.TopLine, 1);
  EXPECT_EQ(list.Thumb->Pos(), 18);
  Press(l.X + 435 + 5, l.Y + 18 + 5);
  MoveTo(l.X + 435 + 5, l.Y + 42 + 5);
  Release(l.X + 435 + 5, l.Y + 42 + 5);
  EXPECT_EQ(list.TopLine, 25);
  EXPECT_EQ(list.Thumb->Pos(), 42);
  // A press in the memo drops the list's toggle: the next arrow click shows it again.
  Press(o.X + 60, o.Y + 100);
  Release(o.X + 60, o.Y + 100);
  EXPECT_FALSE(w->LineListOpen);
}

TEST_F(Lanterns, FlowerRefusalsAndTheStockLineHint) {
  Tcs_GiveFlowerForm* w = Flowers();
  w->PickMode = 2;
  w->OnNameEntered(true, "无名");
  EXPECT_EQ(LastNotice(), "无此玩家或玩家未上线，所以无法送花");
  w->OnNameEntered(false, "小红");
  w->PickRecipientOnMap();
  // Nothing at all under the pointer is refused just like a window there.
  H->Hover = nullptr;
  w->OnMapPick();
  EXPECT_EQ(LastNotice(), "欲送花请点选玩家!");
  EXPECT_TRUE(SentHex().empty());
  // A line longer than 52 bytes shows its first 52 in the hint.
  w->ToggleLineList();
  Frame();
  const std::string longLine(lantern_texts::kLoveLines[6]);
  w->PickLine(6);
  // Only the hint is cut. The memo keeps the whole line, and the request at the end carries it in
  // full with its closing blank.
  EXPECT_EQ(w->HintLabel->Caption, CutText(longLine, 52));
  EXPECT_LE(w->HintLabel->Caption.size(), 52u);
  w->PickMode = 2;
  w->OnNameEntered(true, "小红");
  EXPECT_EQ(Sent()[1], Note(11, kFriendId, longLine + " "));
}

TEST_F(Lanterns, AMapChangeHidesBothWindows) {
  Tcs_AirLightForm* lantern = Lantern();
  Tcs_GiveFlowerForm* flowers = Flowers();
  // Both have to be showing first, or the two checks at the end would pass without anything being
  // hidden.
  EXPECT_TRUE(lantern->Visible && flowers->Visible);
  HideLanternWindows();
  Frame();
  EXPECT_FALSE(lantern->Visible);
  EXPECT_FALSE(flowers->Visible);
}

TEST_F(Lanterns, ThePromptSitsByItsLength) {
  // No answer function is given, so the press on Cancel below also shows that the prompt copes
  // without one.
  NameInput->Ask(std::string(20, 'p'), Tcs_TextInputForm::kFriends, nullptr);
  EXPECT_EQ(NameInput->TextX, 18);
  EXPECT_EQ(NameInput->Editor->Left, 12);
  EXPECT_TRUE(NameInput->DropDownButton->Visible);
  // The player cancels the first prompt; the second opens in its place.
  NameInput->CancelButton->MouseDown(0, 0, 0);
  NameInput->Ask(std::string(10, 'p'), Tcs_TextInputForm::kNoList, nullptr);
  // Ten bytes fewer than before move the text by 4 * 10. Without a list to offer, the drop-down
  // button goes and the editor starts at 20 instead of 12.
  EXPECT_EQ(NameInput->TextX, 58);
  EXPECT_EQ(NameInput->Editor->Left, 20);
  EXPECT_FALSE(NameInput->DropDownButton->Visible);
}

TEST_F(Lanterns, TheFriendListComesFromTheFriendFile) {
  TTempFolder tmp;
  std::vector<std::string> names, marks, ids, refused;
  const std::string frd = tmp.Client("qv00000000001.frd");
  // Answers the question for the character's lists for as long as it lives. It hands out pointers
  // to the vectors above, so those must be declared before it.
  const TEventAnswer<TCharacterListsAsked> lists{
      World.Modules, [&](TCharacterListsAsked& e) { e.Lists = TCharacterListSettings{&refused, &names, &marks, &ids, "", frd}; }};
  // The file names both 300 and 301. With each of them on line, only the id decides that one is
  // left out and the other marked.
  Players.GetByIndex(Players.AddPlayer(301))->SetName("三零一");
  tmp.Put("qv00000000001.frd", fixtures::FriendFile({{"__", "路人", 0},
                                                     {"__", "三零零", 300},
                                                     {"__", "三零一", 301},
                                                     {"__", "", 0, 0},
                                                     {"__", std::string(16, 'n'), 0},
                                                     {"__", "长", 0, 17}}));
  EXPECT_EQ(Tcs_TextInputForm::ListRows(Tcs_TextInputForm::kFriends),
            (std::vector<TNameRow>{{"路人", ""}, {"三零一", "[上线中]"}, {std::string(16, 'n'), ""}}));
  // A count past the records: what is whole is listed, and the player is told.
  tmp.Put("qv00000000001.frd", fixtures::FriendFile({{"__", "路人", 0}}, 400));
  // The file claims 400 records and holds one. The whole record is still listed, and the notice
  // reports the rest.
  EXPECT_EQ(Tcs_TextInputForm::ListRows(Tcs_TextInputForm::kFriends), (std::vector<TNameRow>{{"路人", ""}}));
  EXPECT_EQ(LastNotice(), "读档不完整");

  // Picked from the drop-down list, the name is what the prompt answers.
  std::string answer;
  NameInput->Ask("请输入收花的玩家姓名", Tcs_TextInputForm::kFriends,
                 [&](bool ok, const std::string& name) { answer = ok ? name : "cancelled"; });
  NameInput->ToggleList();
  Frame();
  ASSERT_NE(NameInput->NameList, nullptr);
  EXPECT_TRUE(NameInput->NameList->Visible);
  // Picking a row only fills the editor; the answer is given at OK. Row 0 is the single friend
  // left in the file by the step before.
  NameInput->PickName(0);
  EXPECT_EQ(NameInput->Editor->Text, "路人");
  NameInput->OK();
  EXPECT_EQ(answer, "路人");
}

TEST_F(Lanterns, TheOwnOrganisationCannotBeMergedWith) {
  Twb_OrgManager orgs;
  SessionValue(&TWorldState::wb_OrgManager) = &orgs;
  orgs.GetByIndex(orgs.Add(7))->Name = "青龙会";
  orgs.GetByIndex(orgs.Add(9))->Name = "白虎堂";
  // Makes 7 the own organisation. The list still offers it, and the refusal comes when the name is
  // handed in.
  Own->FPlayer->FOrgId = 7;
  AskOrgMergeName();
  EXPECT_EQ(Tcs_TextInputForm::ListRows(Tcs_TextInputForm::kOrganisations),
            (std::vector<TNameRow>{{"青龙会", ""}, {"白虎堂", ""}}));
  OrgMergeNameEntered(true, "青龙会");
  EXPECT_EQ(LastNotice(), "你耍我呀,自己的组织怎么合并?!");
  EXPECT_TRUE(SentHex().empty());
  OrgMergeNameEntered(true, "白虎堂");
  // The request carries the name itself after the two leading bytes, not the organisation's id.
  EXPECT_EQ(SentHex(), std::vector<std::string>{sender_test::ToHex(std::string("\x4F\x04", 2) + "白虎堂")});
  // The same name that was just accepted, but with the prompt cancelled, sends nothing.
  OrgMergeNameEntered(false, "白虎堂");
  EXPECT_TRUE(SentHex().empty());
}

}  // namespace
