// The escort agency and the post office: the fee, the runs a consignment goes out in,
// the receive list's marking rules and the job checks as rules; then the windows in a
// game session of their own with a request bench: consigning by a left and a right
// click, receiving marked rows, asking for and taking jobs, and the work item that
// stops both offices.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "features/trade/EscortHandle.h"
#include "features/trade/EscortRules.h"
#include "features/trade/EscortWindows.h"
#include "hud/CommandFixture.h"
#include "hud/TalkForm.h"
#include "items/ItemTransfer.h"
#include "items/Ozm_TextInputForm.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/trade/EscortState.h"

// Declared here by hand; the Escort fixture calls it on its own module table before it builds the
// session from that table.
void RegisterTrade(TGameModule& m);

namespace {

using namespace escort_rules;

// ---- Rules ----

TEST(EscortRules, FeeIsFivePercentCutTowardZeroAtLeastAHundred) {
  // Price is the full unsigned 32-bit item price and Fee is a signed 64-bit amount, so a price
  // above the signed 32-bit range can be given as it is stored.
  struct Case {
    uint32_t Price;
    int64_t Fee;
  };
  // Five percent of 1500 is 75, which the minimum lifts to 100. 2010 gives 100.5 and is cut to
  // 100, while 2040 gives 102 and is the first row here above the minimum. A free item still costs
  // 100.
  const Case cases[] = {{1500, 100}, {2010, 100}, {2040, 102}, {0, 100}, {1'000'000, 50'000},
                        // past the signed range the price reads negative
                        {0xFFFFFFFFu, 100}};
  // The price is streamed into the message because all rows share this one check, and a failure
  // would otherwise not tell which row broke.
  for (const Case& c : cases) EXPECT_EQ(FeePerEntry(c.Price), c.Fee) << c.Price;
  // 255 entries of the dearest item still add up.
  EXPECT_EQ(TotalFee(2'000'000'000u, 255), int64_t{100'000'000} * 255);
  // 2040 costs 102 an entry, so three cost 306. The right-click test further down asks the player
  // for this same amount.
  EXPECT_EQ(TotalFee(2040, 3), 306);
}

// A run is a stretch of equal neighbours. The second argument says how many entries from the front
// of the list are taken, and the list itself is not regrouped.
TEST(EscortRules, EntriesGoOutAsRunsOfOneTag) {
  // The three numbers are the item, its value and its tag. The entries here differ in the tag
  // alone.
  const std::vector<TEscortEntry> list = {{900, 7, 5}, {900, 7, 5}, {900, 7, 7}, {900, 7, 5}};
  // The first three tags are 5, 5, 7: two equal neighbours make a run of 2, then the 7 makes a run
  // of 1.
  EXPECT_EQ(Runs(list, 3), (std::vector<TEscortRun>{{{900, 7, 5}, 2}, {{900, 7, 7}, 1}}));
  // The fourth entry has tag 5 again but follows a 7, so it opens a third run and is not added to
  // the first one.
  EXPECT_EQ(Runs(list, 4), (std::vector<TEscortRun>{{{900, 7, 5}, 2}, {{900, 7, 7}, 1}, {{900, 7, 5}, 1}}));
  // The limit can fall inside a run: the list starts with two equal entries, but one was asked
  // for, so the run counts 1.
  EXPECT_EQ(Runs(list, 1), (std::vector<TEscortRun>{{{900, 7, 5}, 1}}));
  EXPECT_TRUE(Runs(list, 0).empty());
  EXPECT_EQ(Runs(list, 99).size(), 3u) << "never past the list";
}

// The new tag is compared with the first entry alone, so the list does not end up sorted. 5 gives
// {5}; 7 is not lower and goes second, {5, 7}; 3 is lower and goes first, {3, 5, 7}; 6 is not
// lower than 3 and goes second, {3, 6, 5, 7}.
TEST(EscortRules, AnEntryJoinsFirstWhenItsTagIsLowerElseSecond) {
  std::vector<TEscortEntry> list;
  for (const uint8_t tag : {5, 7, 3, 6}) InsertEntry(list, TEscortEntry{1, 1, tag});
  std::vector<uint8_t> tags;
  for (const TEscortEntry& e : list) tags.push_back(e.Tag);
  EXPECT_EQ(tags, (std::vector<uint8_t>{3, 6, 5, 7}));
}

// The result is the smallest of the typed number, the entries found and 255, and zero or a
// negative answer counts as none. The 255 matches the single count byte in the consign message.
TEST(EscortRules, TheTypedCountIsAtMostWhatWasFound) {
  struct Case {
    int32_t Answer;
    int Found, Count;
  };
  // {9, 300, 9} keeps a small answer although more than 255 were found; {400, 300, 255} shows the
  // byte limit winning over both the answer and the find.
  const Case cases[] = {{300, 255, 255}, {10, 255, 10}, {255, 255, 255}, {1, 3, 1},
                        {0, 3, 0},       {-5, 3, 0},     {9, 300, 9},     {400, 300, 255}};
  for (const Case& c : cases) EXPECT_EQ(CountFromAnswer(c.Answer, c.Found), c.Count) << c.Answer << " of " << c.Found;
  EXPECT_EQ(QuantityPrompt("茶", 255), "请输入要托茶的数量1-255");
  EXPECT_EQ(FeeQuestion(306), "总共要306元请问您愿意托镖吗?");
  EXPECT_EQ(ReceiveFooter(20), "镖局内已有20种物品");
}

// Each case plays its presses in order on a fresh selection, then compares the marks and the
// anchor, which is the row a later Shift press measures from.
TEST(EscortRules, MarkingRows) {
  struct Press {
    int32_t Row;
    char How;  // ' ' plain, 's' Shift, 'c' Ctrl, 'r' right button
  };
  // An Anchor of -1 means there is none. Marked is written in ascending order because that is how
  // MarkedRows returns it, whatever order the rows were pressed in.
  struct Case {
    const char* What;
    size_t Rows;
    std::vector<Press> Presses;
    std::vector<int32_t> Marked;
    int32_t Anchor;
  };
  // Take the third case: 6 is pressed, then 3 with Shift, which marks 3 to 6 and moves the anchor
  // to 3. In the case with 300 rows, 250 and then Shift on 260 marks up to 254 only, yet the
  // anchor still becomes 260. A row is sent as its number plus 1 in one byte, and 254 is the last
  // row that fits.
  const Case cases[] = {
      {"a plain press marks the row alone", 20, {{3, ' '}, {5, ' '}}, {5}, 5},
      {"Shift without an anchor is a plain press", 20, {{4, 's'}}, {4}, 4},
      {"Shift marks the run from the anchor, both ends", 20, {{6, ' '}, {3, 's'}}, {3, 4, 5, 6}, 3},
      {"Shift on the anchor itself is a plain press", 20, {{2, ' '}, {4, 'c'}, {4, 's'}}, {4}, 4},
      {"Ctrl adds a row", 20, {{1, ' '}, {9, 'c'}, {12, 'c'}}, {1, 9, 12}, 12},
      {"Shift keeps the other marks", 20, {{1, ' '}, {10, 'c'}, {12, 's'}}, {1, 10, 11, 12}, 12},
      {"a right press unmarks; the anchor moves to the highest mark", 20,
       {{1, ' '}, {5, 'c'}, {3, 'c'}, {3, 'r'}}, {1, 5}, 5},
      {"the last mark gone leaves no anchor", 20, {{2, ' '}, {2, 'r'}}, {}, -1},
      {"a right press elsewhere keeps the anchor", 20, {{2, ' '}, {8, 'c'}, {2, 'r'}}, {8}, 8},
      {"a press past the rows does nothing", 5, {{1, ' '}, {5, ' '}, {-1, ' '}}, {1}, 1},
      {"rows from 255 cannot be marked", 300, {{250, ' '}, {260, 's'}}, {250, 251, 252, 253, 254}, 260},
      {"a press there clears the marks", 300, {{10, ' '}, {256, ' '}}, {}, 256},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TEscortSelection s;
    // Reset gives the selection its row count, which is what lets it ignore a press on row 5 of a
    // five-row list.
    s.Reset(c.Rows);
    for (const Press& p : c.Presses) {
      // The right button goes to Unmark; the other three kinds go to Press, with Shift and Ctrl
      // passed as flags.
      if (p.How == 'r') s.Unmark(p.Row);
      else s.Press(p.Row, p.How == 's', p.How == 'c');
    }
    EXPECT_EQ(s.MarkedRows(), c.Marked);
    EXPECT_EQ(s.Anchor(), c.Anchor);
  }
  TEscortSelection s;
  // 300 rows, so that row 254, the highest one that can be marked, lies inside the list.
  s.Reset(300);
  s.Press(0, false, false);
  s.Press(254, false, true);
  s.Press(7, false, true);
  // Rows 0, 254 and 7 were pressed in that order and leave as 1, 8 and 255: sorted, and shifted by
  // one so that the first row is not a zero byte.
  EXPECT_EQ(s.ReceiveBytes(), std::string("\x01\x08\xFF", 3)) << "each row + 1, ascending";
}

// The work items of the two offices lie in alternating ranges of numbers, so the cases stand on
// both sides of the changes, such as 47072 for the agency and 47073 for the post office.
TEST(EscortRules, WorkItemsOfEachOffice) {
  struct Case {
    uint16_t Item;
    bool Escort, Post;
  };
  // 47162 belongs to both offices, while its neighbour 47163 belongs to neither. The test with a
  // carried work item relies on the first of these to stop both offices with one item.
  const Case cases[] = {{47000, false, false}, {47001, true, false},  {47072, true, false}, {47073, false, true},
                        {47084, false, true},  {47085, true, false},  {47138, true, false}, {47139, false, true},
                        {47146, false, true},  {47147, true, false},  {47162, true, true},  {47163, false, false},
                        {51019, true, false},  {51210, false, false}, {51320, true, false}, {51501, true, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(IsEscortWorkItem(c.Item), c.Escort) << c.Item;
    EXPECT_EQ(IsPostWorkItem(c.Item), c.Post) << c.Item;
  }
}

// ---- The windows in a session ----

constexpr uint16_t kTea = 900, kSword = 901, kBound = 902, kToken = 50522, kNoToken = 51321;

// Gives each test its own handlers, modules and session, a talk window the offices ask their
// questions in, and three priced items. The helpers below play the player's part: click a slot or
// a row, pick a reply, type a number or a name.
struct Escort : TCommandTest {
  TDispatch Handlers;
  // Built from Handlers, so it has to be declared after it: members are constructed in the order
  // of their declaration.
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  TLentItemRecords Records{300};
  Twb_TalkForm* Talk = nullptr;

  // The order matters: the trade module and the talk window's state are registered first, the
  // session is then built from the module table and made the current one, and after that the talk
  // window can be put into its session slot.
  void SetUp() override {
    TCommandTest::SetUp();
    int no = 400;
    // The ten pictures get the numbers 400 to 409, each with an opaque area of 600 by 500.
    for (const char* key : {"frm004", "get001", "get002", "get003", "Scr001", "Scr002", "tab001", "tab002", "tab003",
                            "tab004"}) {
      Paint.Numbers[key] = no;
      // The number just given to the name is used as the key here and moves on afterwards, so name
      // and opaque area share one number.
      Paint.Opaque[no++] = {TRect{0, 0, 600, 500}};
    }
    RegisterTrade(Modules);
    Modules.State<THudState>();  // the talk window's slot
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    // The talk window is made once and starts hidden. The offices fill its caption, page and
    // replies, and the tests read them back from it.
    Talk = Window<Twb_TalkForm>(100, 100, 591, 339);
    Talk->SetVisible(false);
    SessionState<THudState>()->wb_TalkForm = Talk;
    // Enough for the dearest consignment made here, 25500 for 255 swords; the refusal test lowers
    // it to reach the edge of a fee.
    Role.FMoney = 100'000;
    Item(kTea, "茶", 2040);
    Item(kSword, "剑", 1500);
    // Handling class 4 is what makes this item one the agency refuses to carry.
    Item(kBound, "符", 5000).HandlingClass = 4;
  }
  // The slot in the session is cleared while the session is still current; after that the global
  // pointer goes, and then the session itself. The name dialog is closed first, because a test
  // that failed halfway may have left it open.
  void TearDown() override {
    if (wb_OzmTextInputForm) wb_OzmTextInputForm->Close();
    SessionState<THudState>()->wb_TalkForm = nullptr;
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  // The name is stored with its length in byte 0 and the text from byte 1 on, without a closing
  // zero. The length counts bytes, not characters.
  ItemRecord& Item(uint16_t item, const char* name, uint32_t price) {
    ItemRecord& r = Records.Define(item, 20);  // bag section 3
    r.Name[0] = static_cast<uint8_t>(std::strlen(name));
    std::memcpy(&r.Name[1], name, std::strlen(name));
    r.Price = price;
    return r;
  }
  // Tab 3 is selected because the items are defined for bag section 3; slot 0 is then the first of
  // them.
  TSC_BodyGaurdItemForm& OpenConsign() {
    OpenEscortConsignment();
    Frame();
    EXPECT_NE(SessionSlot(&TEscortState::wb_BodyGaurdItemForm), nullptr);
    SessionSlot(&TEscortState::wb_BodyGaurdItemForm)->SelectTab(3);
    Frame();
    return *SessionSlot(&TEscortState::wb_BodyGaurdItemForm);
  }
  void ClickSlot(int index, TMouseButton b = TMouseButton::mbLeft) {
    // FSlots is ordered column by column, four rows in each of five columns, while index counts
    // along the rows. Index 1 is therefore FSlots[4] and index 5 is FSlots[1].
    const TPoint o = SessionSlot(&TEscortState::wb_BodyGaurdItemForm)->FSlots[static_cast<size_t>((index % 5) * 4 + index / 5)]->ScreenOrigin();
    Press(o.X + 10, o.Y + 10, b);
    Release(o.X + 10, o.Y + 10, b);
    Frame();
  }
  // Replies count from 0 in the order they are shown. The handler is copied before the call, so it
  // stays whole even if the answer puts another handler into the window or clears it.
  void Reply(int32_t reply) {
    ASSERT_TRUE(Talk->FOnReply);
    auto answer = Talk->FOnReply;
    answer(reply);
    Frame();
  }
  // Types into the shared number box and presses its OK, so the text passes through the same
  // conversion and limits as a player's input.
  void AnswerNumber(const std::string& typed) {
    ASSERT_TRUE(wb_TextInputForm->Visible);
    wb_TextInputForm->Editor->SetText(typed);
    wb_TextInputForm->PressOK();
    Frame();
  }
  // The name is asked after the fee has been accepted, in another dialog than the number. The
  // prompt is checked here so that each flow using this helper proves it too.
  void AnswerName(const std::string& name) {
    ASSERT_NE(wb_OzmTextInputForm, nullptr);
    EXPECT_EQ(wb_OzmTextInputForm->Prompt, "请输入对方姓名");
    wb_OzmTextInputForm->Editor->SetText(name);
    wb_OzmTextInputForm->Confirm();
    Frame();
  }
  // The hex of a request up to its check byte.
  static std::string Head(const std::string& hex, size_t bytes) { return hex.substr(0, bytes * 3 - 1); }
  // screenRow counts from the top of the box, so it equals the list row only while the list is not
  // scrolled. The click lands 3 pixels into the row, below a margin of 10.
  void ClickRow(const TSC_BodyGaurdListBox& box, int32_t screenRow, TShiftState shift = 0,
                TMouseButton b = TMouseButton::mbLeft) {
    const TPoint o = box.ScreenOrigin();
    const int x = o.X + 24, y = o.Y + 10 + screenRow * box.FLineHeight + 3;
    MoveTo(x, y);
    // The button events go straight to the HUD because they have to carry the Shift or Ctrl state.
    H->MouseDown(b, shift, x, y);
    H->MouseUp(b, shift, x, y);
    Frame();
  }
};

TEST_F(Escort, ALeftClickConsignsOneEntryForItsFee) {
  Role.AddBagItem(kTea, 7, 0, 5);
  // A second equal entry, to show that a left click takes one of them: the count byte at the end
  // of the message is 01.
  Role.AddBagItem(kTea, 7, 0, 5);
  OpenConsign();
  EXPECT_EQ(Commands->FBagAccess, 0) << "the bag hot key is off meanwhile";
  ClickSlot(0);
  // The window is gone although the question is not answered yet; from here on the controller
  // carries the chosen entry.
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdItemForm), nullptr) << "the window goes before the question";
  EXPECT_EQ(Talk->FCaption, "镖局老板");
  EXPECT_EQ(Talk->Page(0), "总共要102元请问您愿意托镖吗?");
  EXPECT_EQ(Talk->FReplies[0], "是");
  EXPECT_EQ(Talk->FReplies[1], "否");
  Reply(0);
  AnswerName("Bob");
  // 3D, then the name as a length and its letters (03, Bob), item 900 as 84 03 with the low byte
  // first, value 7 as 07 00, tag 05 and count 01.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"3D 03 42 6F 62 84 03 07 00 05 01"});
  // With the message sent the controller is let go, and the bag hot key that was off since the
  // window opened works again.
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr);
  EXPECT_EQ(Commands->FBagAccess, 1);
}

// Three of the five entries can go along: the one with value 8 is another kind of tea, and the
// last one is set aside.
TEST_F(Escort, ARightClickAsksHowManyAndSendsOneMessageATag) {
  for (const uint8_t tag : {5, 7, 5}) Role.AddBagItem(kTea, 7, 0, tag);
  Role.AddBagItem(kTea, 8, 0, 5);  // another value
  Role.AddBagItem(kTea, 7, 0, 5);
  // Index 4 is the fifth entry added, which equals the first in item, value and tag; its state
  // alone keeps it out of the count.
  Role.Bag(3).Entries[4].State = kBagStateSetAside;  // set aside for another offer
  OpenConsign();
  ClickSlot(0, TMouseButton::mbRight);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要托茶的数量1-3");
  AnswerNumber("3");
  EXPECT_EQ(Talk->Page(0), "总共要306元请问您愿意托镖吗?");
  Reply(0);
  AnswerName("Bob");
  // The tags 5, 7, 5 were collected as 5, 5, 7, since an entry that is not lower than the first
  // goes second. That makes two runs, and so two messages with counts 02 and 01, instead of three.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"3D 03 42 6F 62 84 03 07 00 05 02", "3D 03 42 6F 62 84 03 07 00 07 01"}));
}

TEST_F(Escort, ThreeHundredEntriesGoAsTwoHundredAndFiftyFive) {
  for (int i = 0; i < 300; ++i) Role.AddBagItem(kSword, 1, 0, 9);
  OpenConsign();
  ClickSlot(0, TMouseButton::mbRight);
  // 300 swords are in the bag, but the prompt already offers no more than the count byte can hold.
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要托剑的数量1-255");
  AnswerNumber("300");
  // Five percent of 1500 is 75, raised to the minimum of 100 for each entry, and 255 entries make
  // 25500.
  EXPECT_EQ(Talk->Page(0), "总共要25500元请问您愿意托镖吗?");
  Reply(0);
  AnswerName("Bob");
  // All 255 share tag 9, so a single message with count FF carries them.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"3D 03 42 6F 62 85 03 01 00 09 FF"});
}

// Goes through the ways a consignment can end without a message: a forbidden item, too little
// money, an empty name and a "no". The first two leave the window open; the last two end the flow.
TEST_F(Escort, RefusalsSendNothing) {
  Role.AddBagItem(kBound, 1, 0, 1);
  Role.AddBagItem(kTea, 7, 0, 5);
  OpenConsign();
  ClickSlot(0);
  EXPECT_EQ(LastNotice(), "此物品不可托送");
  ASSERT_NE(SessionSlot(&TEscortState::wb_BodyGaurdItemForm), nullptr);

  // One less than the fee of 102. The money is checked at the click, before the question is put.
  Role.FMoney = 101;
  ClickSlot(1);
  EXPECT_EQ(LastNotice(), "您的钱不够喔");
  ASSERT_NE(SessionSlot(&TEscortState::wb_BodyGaurdItemForm), nullptr) << "the window stays for another choice";

  // Exactly the fee is enough, so this time the question comes and the flow reaches the name.
  Role.FMoney = 102;
  ClickSlot(1);
  Reply(0);
  // The name is asked last, so an empty one ends the flow after the fee was accepted: the
  // controller is gone and the window has to be opened again.
  AnswerName("");
  EXPECT_EQ(LastNotice(), "姓名不可为空白");
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr);

  // "否" ends the flow too.
  OpenConsign();
  ClickSlot(1);
  Reply(1);
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr);
  // The bag hot key has to come back on a refusal as well, not just after a message.
  EXPECT_EQ(Commands->FBagAccess, 1);
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(Escort, ReceivingMarkedRows) {
  RequestEscortReceipt();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"3E"});
  std::vector<TSC_BodyGaurdSelfBoj> list;
  // The sender's name has eleven letters, one more than a row shows, and the last field gives each
  // row a tag of its own.
  for (int i = 0; i < 20; ++i) list.push_back({"abcdefghijk", kTea, 7, static_cast<uint8_t>(i)});
  ShowEscortReceiveList(list);
  Frame();
  TSC_BodyGaurdReciveObjForm* form = SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm);
  ASSERT_NE(form, nullptr);
  ASSERT_EQ(form->FList->RowCount(), 20);
  // The item name is filled with blanks to its column, and the eleven-letter sender is cut to ten
  // letters followed by two dots.
  EXPECT_EQ(form->FList->FRows[0], "茶" + std::string(23, ' ') + "abcdefghij..");
  EXPECT_EQ(H->ModalOwner, form);
  EXPECT_FALSE(TextsOf("镖局内已有20种物品").empty());

  form->PageDown();
  // A page moves the list by 14 rows. The next page would start at row 28, past the 20 rows, so
  // the second press changes nothing.
  EXPECT_EQ(form->FList->FFirstRow, 14);
  form->PageDown();
  EXPECT_EQ(form->FList->FFirstRow, 14) << "no third page";
  form->PageUp();
  EXPECT_EQ(form->FList->FFirstRow, 0);

  form->ReceiveSelected();
  EXPECT_TRUE(SentHex().empty()) << "nothing marked sends nothing";
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm), form);

  ClickRow(*form->FList, 5);
  ClickRow(*form->FList, 2, ssShift);
  ClickRow(*form->FList, 9, ssCtrl);
  ClickRow(*form->FList, 4, 0, TMouseButton::mbRight);
  // 5 alone, then Shift on 2 marks 2 to 5, Ctrl adds 9, and the right click takes 4 out again.
  EXPECT_EQ(form->FList->FSelection.MarkedRows(), (std::vector<int32_t>{2, 3, 5, 9}));
  form->ReceiveSelected();
  // SentHex hands over the requests and empties the record, so the result is kept here for the
  // checks that follow.
  const std::vector<std::string> sent = SentHex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), "3F");
  // Each byte takes three characters in the hex text, so offset 6 is the third byte. Rows 2, 3, 5
  // and 9 are sent as their numbers plus 1.
  EXPECT_EQ(sent[0].substr(6), "03 04 06 0A");
  Frame();
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm), nullptr);
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr);
}

TEST_F(Escort, TheAgencysJobMenuListAndTake) {
  RunEscortJobEffect(6);
  ASSERT_NE(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr);
  EXPECT_EQ(Talk->FCaption, "镖局老板");
  EXPECT_EQ(Talk->Page(0), "请问您要从事甚么类型的工作");
  // FReplies has room for more replies than are in use, so only the first FReplyCount of them are
  // compared.
  EXPECT_EQ(std::vector<std::string>(Talk->FReplies.begin(), Talk->FReplies.begin() + Talk->FReplyCount),
            (std::vector<std::string>{"镖局包裹", "镖局镖车", "镖局护卫", "取消"}));
  Reply(3);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_NE(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr) << "cancel keeps the controller";
  RunEscortJobEffect(6);
  Reply(1);
  // The second line of the menu asks for the jobs of kind 3, and the offers below arrive under
  // that same kind.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"40 03"});

  ShowEscortJobOffers(3, {0, 1000, 1001});
  Frame();
  TSC_BodyGaurdListCanSendForm* list = SessionSlot(&TEscortState::wb_BodyGaurdListCanSendForm);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(H->ModalOwner, list);
  // Amounts up to 1000 have a blank before them and larger ones do not, which is why the third row
  // looks different.
  EXPECT_EQ(list->FList->FRows, (std::vector<std::string>{"报酬 0 元的工作", "报酬 1000 元的工作", "报酬1001 元的工作"}));
  ClickRow(*list->FList, 0);
  EXPECT_TRUE(SentHex().empty()) << "a job paying nothing cannot be taken";
  ClickRow(*list->FList, 2);
  const std::vector<std::string> sent = SentHex();
  ASSERT_EQ(sent.size(), 1u);
  // 43, the kind 03, the pay 1001 as the four bytes E9 03 00 00, and then a 1 in four bytes. That
  // 1 is not the row number: the row clicked here is 2.
  EXPECT_EQ(Head(sent[0], 10), "43 03 E9 03 00 00 01 00 00 00");
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdListCanSendForm), nullptr);
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr);
}

// The first part tests the rule on roles of its own; the second part runs the menu for the
// valuable jobs with the fixture's role.
TEST_F(Escort, ValuableEscortChecks) {
  struct Case {
    const char* What;
    uint32_t Exp, Fame, World;
    std::vector<std::pair<int, uint16_t>> Carried;  // section, item in bag order
    const char* Refusal;
  };
  // Each minimum, 100000, 100 and 100, is met exactly once and then missed by one. The last three
  // cases turn on which of the two tokens is found first, with the bag searched section by
  // section.
  const Case cases[] = {
      {"exactly enough", 100'000, 100, 100, {}, ""},
      {"combat experience short", 99'999, 100, 100, {}, "实战经验不足100000,无法运送贵重镖"},
      {"fame short", 100'000, 99, 100, {}, "名声不足100,无法运送贵重镖"},
      {"jianghu short", 100'000, 100, 99, {}, "江湖历练不足100,无法运送贵重镖"},
      {"51321 before 50522", 100'000, 100, 100, {{3, kNoToken}, {3, kToken}}, "目前没有贵重镖可供运送..."},
      {"50522 first", 100'000, 100, 100, {{3, kToken}, {3, kNoToken}}, ""},
      {"section 3 before section 5", 100'000, 100, 100, {{5, kToken}, {3, kNoToken}}, "目前没有贵重镖可供运送..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    Twb_Role role;
    role.FCombatExp = c.Exp;
    role.FFame = c.Fame;
    role.FJianghuExp = c.World;
    for (const auto& [section, item] : c.Carried) {
      TRoleBagSection& bag = role.Bag(section);
      // The entry is written straight into the section: Used is the index of the next free place,
      // and both counters have to grow with it for the entry to be found.
      bag.Entries[static_cast<size_t>(bag.Used)].Item = item;
      ++bag.Used;
      ++bag.Count;
    }
    EXPECT_EQ(ValuableEscortRefusal(role), c.Refusal);
  }

  Role.FCombatExp = 100'000, Role.FFame = 100, Role.FJianghuExp = 100;
  RunEscortJobEffect(26);
  TSC_BodyGaurdHandle* first = SessionSlot(&TEscortState::wb_BodyGaurdHandle);
  ASSERT_NE(first, nullptr);
  // This menu has no parcel line, so its reply numbers are one lower than in the ordinary agency
  // menu: 0 is the cart here and 1 there.
  EXPECT_EQ(std::vector<std::string>(Talk->FReplies.begin(), Talk->FReplies.begin() + Talk->FReplyCount),
            (std::vector<std::string>{"镖局镖车", "镖局护卫", "取消"}));
  Reply(0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"40 06"});
  RunEscortJobEffect(26);
  Reply(1);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"40 05"});
  RunEscortJobEffect(26);
  Reply(2);
  // Unlike the ordinary menu, where cancel leaves the controller standing.
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr) << "cancel frees the controller";
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(Escort, ACarriedWorkItemStopsBothOfficesAndIsDelivered) {
  Item(47162, "信", 0);
  // 47162 counts as a work item of both offices, so one entry is enough to block the agency and
  // the post office alike.
  Role.AddBagItem(47162, 3, 0, 2);
  RunEscortJobEffect(6);
  EXPECT_EQ(LastNotice(), "您的身上已经有打工物品");
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr);
  Role.FCombatExp = 100'000, Role.FFame = 100, Role.FJianghuExp = 100;
  // Both offices use the same words, so the log is emptied to make sure the next notice comes from
  // the next call.
  Log.FMessages.clear();
  RunEscortJobEffect(26);
  EXPECT_EQ(LastNotice(), "您的身上已经有打工物品");

  RunEscortJobEffect(3);
  ASSERT_NE(SessionSlot(&TEscortState::wb_PostOfficeHandle), nullptr);
  Log.FMessages.clear();
  // The post office does open its controller with the item carried; the check comes when the
  // offers arrive.
  ShowEscortJobOffers(1, {500});
  EXPECT_EQ(LastNotice(), "您的身上已经有打工物品");
  // Either no window was made or it was made and stays hidden; both count as refused.
  EXPECT_FALSE(SessionSlot(&TEscortState::wb_PostOfficeWorkForm) && SessionSlot(&TEscortState::wb_PostOfficeWorkForm)->Visible);

  RunEscortJobEffect(11);
  RunEscortJobEffect(12);
  const std::vector<std::string> sent = SentHex();
  ASSERT_EQ(sent.size(), 2u);
  // 41 delivers to the agency and 3C below to the post office. Both name the entry: 3A B8 is 47162
  // with the low byte first, 03 00 its value and 02 its tag.
  EXPECT_EQ(Head(sent[0], 6), "41 3A B8 03 00 02");
  EXPECT_EQ(Head(sent[1], 6), "3C 3A B8 03 00 02");

  // Without it, each office says so and lets go.
  Role.Bag(3).Entries[0].Item = 0;
  // Clears the controllers left from the first half, so the empty slots checked below are the work
  // of the calls that follow.
  FreeEscortJobObjects();
  Log.FMessages.clear();
  RunEscortJobEffect(11);
  EXPECT_EQ(LastNotice(), "您的身上没有打工物品");
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdHandle), nullptr);
  RunEscortJobEffect(12);
  EXPECT_EQ(SessionSlot(&TEscortState::wb_PostOfficeHandle), nullptr);
  EXPECT_TRUE(SentHex().empty());
}

// Offers of kind 1 open the post office's own window, which leaves the rest of the HUD usable,
// while kind 3 opened a modal list.
TEST_F(Escort, ThePostOfficesJobWindowIsNotModal) {
  RunEscortJobEffect(3);
  ShowEscortJobOffers(1, {800, 2500});
  Frame();
  TSC_PostOfficeWorkForm* form = SessionSlot(&TEscortState::wb_PostOfficeWorkForm);
  ASSERT_NE(form, nullptr);
  EXPECT_TRUE(form->Visible);
  EXPECT_NE(H->ModalOwner, form);
  EXPECT_EQ(form->FList->FRows, (std::vector<std::string>{"报酬 800 元的工作", "报酬2500 元的工作"}));
  EXPECT_TRUE(TextsOf("镖局内已有2种物品").empty()) << "no footer here";
  ClickRow(*form->FList, 1);
  const std::vector<std::string> sent = SentHex();
  ASSERT_EQ(sent.size(), 1u);
  // Built like the agency's request, with kind 01 and the pay 2500 as C4 09 00 00.
  EXPECT_EQ(Head(sent[0], 10), "43 01 C4 09 00 00 01 00 00 00");
  EXPECT_EQ(SessionSlot(&TEscortState::wb_PostOfficeWorkForm), nullptr);
  EXPECT_EQ(SessionSlot(&TEscortState::wb_PostOfficeHandle), nullptr);
}

TEST_F(Escort, APaidJobOrAServerAnswerLetsGoOfTheOpenWindows) {
  RequestEscortReceipt();
  ShowEscortReceiveList({{"Ann", kTea, 7, 1}});
  Frame();
  ASSERT_NE(SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm), nullptr);
  // Called while the modal list is still open, so it has to close the list along with the
  // controller; otherwise the list would keep blocking the rest of the HUD.
  FreeEscortJobObjects();
  Frame();
  EXPECT_EQ(SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm), nullptr);
  EXPECT_EQ(H->ModalOwner, nullptr) << "no window is left modal without its controller";
}

}  // namespace
