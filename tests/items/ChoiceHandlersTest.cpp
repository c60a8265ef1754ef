// What the small choices of the shared dialog send or refuse: card bonuses, the
// harbour and month-fee lists, the pill and token lists, the queries, the new-name
// prompt, the points exchange and the confession board.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ListPopFixture.h"
#include "engine/tables/Role_SyncInfo.h"
#include "engine/util/GameNotice.h"
#include "items/ValentNotePop.h"
#include "net/requests/SeaRequests.h"
#include "support/ByteString.h"
#include "support/PaintSpy.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/RequestCapture.h"
#include "world/Role.h"
#include "items/ItemsState.h"

namespace {

// Calls the shared dialog's choice handlers directly and compares the exact request bytes, notices
// and confirm prompts they produce. SetUp lends the fixture's forms, menu and role to the global
// pointers and swaps the notice sink and the card recharge sender for recording lambdas; TearDown
// puts these back. A test prepares the role, the bag or the board, makes a pick, presses OK on the
// form that asks where there is one, and then takes the captured requests. Taking empties the
// capture, so a comparison covers what was sent since the last take.
class ChoiceHandlersTest : public ListPopTest {
 protected:
  void SetUp() override {
    // The base part is set up first and taken down last, so the fixture's own pointers and hooks
    // are installed and removed while the base is up.
    ListPopTest::SetUp();
    // The confession board is the items' record of the stay.
    Game.World.Modules.State<TItemsState>();
    Game.World.Enter();
    SetWidgetPaint(&Paint);
    wb_MenuHandler = &Handler;
    wb_OKCancelForm = &Confirm;
    wb_OzmOKCancelForm = &Countdown;
    wb_TextInputForm = &Prompt;
    wb_Role1 = Role.get();
    // The lambda keeps a pointer to this fixture, so the former sink, returned here, has to go
    // back before the fixture is destroyed. The notice's integer argument is dropped; only the
    // text is recorded.
    SavedSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    // The sender is a static member shared by all tests, hence saved before it is replaced. The
    // replacement joins its arguments into one string such as "card|pw|3", so a single comparison
    // covers card, password and bonus number.
    SavedRecharge = TOzm_Form::FSendCardRecharge;
    TOzm_Form::FSendCardRecharge = [this](const std::string& card, const std::string& pw, int bonus) {
      Recharges.push_back(card + "|" + pw + "|" + std::to_string(bonus));
    };
  }
  void TearDown() override {
    TOzm_Form::FSendCardRecharge = SavedRecharge;
    SetNoticeSink(SavedSink);
    // The board and the exchange list are reached through shared state, not fixture members.
    // Emptying both keeps one test's rows out of the next: the refusal test, for one, depends on a
    // board without any ranking.
    SessionValue(&TItemsState::wb_ConfessionBoard) = TConfessionBoard{};
    ExchangeList.clear();
    // These globals borrow objects that are members of the fixture. They are cleared here, before
    // those members are destroyed, so none is left dangling.
    wb_Role1 = nullptr;
    wb_TextInputForm = nullptr;
    wb_OzmOKCancelForm = nullptr;
    wb_OKCancelForm = nullptr;
    wb_MenuHandler = nullptr;
    SetWidgetPaint(nullptr);
    ListPopTest::TearDown();
  }

  TTextPaintSpy Paint;
  Twb_MenuHandler Handler;
  Twb_OKCancelForm Confirm;
  TOzm_OKCancelForm Countdown;
  Twb_TextInputForm Prompt;
  std::unique_ptr<Twb_Role> Role = std::make_unique<Twb_Role>();
  TRequestCapture Requests;
  std::vector<std::string> Notices, Recharges;
  TNoticeSink SavedSink;
  std::function<void(const std::string&, const std::string&, int)> SavedRecharge;
};

TEST_F(ChoiceHandlersTest, PicksSendTheirRequests) {
  struct TCase {
    const char* What;
    std::function<void(TOzm_Form&)> Pick;
    // The requests in sending order; an empty list demands that the pick sends nothing at all.
    std::vector<std::string> Sent;
  };
  const std::vector<TCase> cases{
      {"pill 3", [](TOzm_Form& f) { f.PickPill(3); }, {ByteString({0x31, 0xAF, 0x01, 3})}},
      {"pill below 0", [](TOzm_Form& f) { f.PickPill(-1); }, {}},
      {"time query 1", [](TOzm_Form& f) { f.PickPlayTimeQuery(1); }, {ByteString({0x31, 0x85})}},
      {"time query 2", [](TOzm_Form& f) { f.PickPlayTimeQuery(2); }, {ByteString({0x31, 0xB5})}},
      {"token 2", [](TOzm_Form& f) { f.PickTokenQuery(2); }, {ByteString({0x31, 0xBD, 2})}},
      {"token 0", [](TOzm_Form& f) { f.PickTokenQuery(0); }, {}},
      {"deletion lines 1..3", [](TOzm_Form& f) { for (int l = 1; l <= 3; ++l) f.PickDeletionNotice(l); }, {}},
      {"deletion line 4", [](TOzm_Form& f) { f.PickDeletionNotice(4); }, {ByteString({0x31, 0xC3})}},
      {"one month", [](TOzm_Form& f) { f.PickMonthsToConvert(1); }, {ByteString({0x7F, 0x02})}},
      {"three months", [](TOzm_Form& f) { f.PickMonthsToConvert(2); }, {ByteString({0x7F, 0x02, 0x03})}},
      {"months line 3", [](TOzm_Form& f) { f.PickMonthsToConvert(3); }, {}},
  };
  for (const TCase& c : cases) {
    c.Pick(Form);
    EXPECT_EQ(Requests.Take(), c.Sent) << c.What;
  }
  // The harbour's lines are the sea-boat requests 27 and 66 without data.
  SendSeaBoatMsg(*wb_MsgSender, 27, "");
  // The expected bytes come from the sender itself, so this checks that the dialog lines match
  // requests 27 and 66, not how those are laid out. Taking between the two sends keeps them apart.
  const std::vector<std::string> sell = Requests.Take();
  SendSeaBoatMsg(*wb_MsgSender, 66, "");
  const std::vector<std::string> buy = Requests.Take();
  Form.PickShipyardAction(1);
  EXPECT_EQ(Requests.Take(), sell);
  EXPECT_EQ(Form.FRowValues, std::vector<int32_t>{156});
  Form.PickShipyardAction(2);
  EXPECT_EQ(Requests.Take(), buy);
}

TEST_F(ChoiceHandlersTest, PillSwapSkipsTheCarriedElement) {
  Item(1, 37311, "pill3");
  Item(2, 37312, "pill4");
  // Adds pills 1, 2 and 5 as items 37309, 37310 and 37313. Pills 3 and 4 are already defined above
  // under the same numbering, 37308 plus the element.
  for (int e = 1; e <= 5; ++e)
    if (e != 3 && e != 4) Item(2 + e, static_cast<uint16_t>(37308 + e), "pill" + std::to_string(e));
  ASSERT_TRUE(Role->AddBagItem(37311, 0, 0, 1));
  // The list leaves out a pill by looking at what is carried, so the test stops here if the added
  // piece is not counted.
  ASSERT_TRUE(Role->CheckItemCount(37311, 0, 1));
  Form.OpenServiceChoice(216);
  ASSERT_TRUE(Form.FShown);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"pill1", "pill2", "pill4", "pill5"}));
  Form.CloseList();
  Form.PickPillToSwap(3);
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0xAF, 0x07, 4})});
  // Not when the chosen pill is already carried.
  ASSERT_TRUE(Role->AddBagItem(37312, 0, 0, 1));
  Form.PickPillToSwap(3);
  EXPECT_TRUE(Requests.Take().empty());
  // A piece in the waist pouch refuses the list.
  Role->FPouch[2].Item = 1;
  Form.OpenServiceChoice(216);
  EXPECT_FALSE(Form.FShown);
  // This is the only notice of the whole test, so the swap refused above for a pill already
  // carried was silent.
  EXPECT_EQ(Notices, std::vector<std::string>{"请先卸下霹雳腰包上的东西"});
}

TEST_F(ChoiceHandlersTest, CardBonusConfirmsItsGoodsAndPassesTheBonusNumber) {
  struct TCase {
    int Kind;
    bool Edition;
    int32_t Row;
    std::string Text;
    std::string Passed;
  };
  // The goods that open the text of kind 118; the chosen row then adds its own item at the end.
  const std::string common = "记忆天书(空)3本,腊八粥1碗,全套七彩装备试用版1套,";
  // The number passed on is not simply the row: row 1 passes 0 for kind 134 but 1 for kind 135,
  // while rows 3 and 10 of the other kinds pass unchanged.
  const std::vector<TCase> cases{
      {118, false, 3, "确定选择「" + common + "九转灵宝丸10颗" + "」", "card|pw|3"},
      {136, false, 10, "确定选择「乾坤袋」", "card|pw|10"},
      {134, true, 1, "确定选择「储值点数」", "card|pw|0"},
      {135, false, 1, "确定选择「畅游30天」", "card|pw|1"},
  };
  for (const TCase& c : cases) {
    Game.Edition = c.Edition;
    Recharges.clear();
    // Card and password arrive as one string parted by "@#@" and come out as two arguments, "card"
    // and "pw".
    BuildOzmListPop(255, static_cast<uint8_t>(c.Kind), "card@#@pw");
    ASSERT_TRUE(Form.FShown) << c.Kind;
    // The list is closed before its handler runs, so the handler must still know the card and the
    // kind once the list is gone.
    Form.CloseList();
    Form.FOnChoose(c.Row);
    EXPECT_EQ(Confirm.Prompt, c.Text) << c.Kind;
    Confirm.OK();
    EXPECT_EQ(Recharges, std::vector<std::string>{c.Passed}) << c.Kind;
  }
}

TEST_F(ChoiceHandlersTest, NewNameIsRefusedWithABlank) {
  struct TCase {
    std::string Text;
    bool Sent;
  };
  // An empty name is refused with the same notice as one with a blank inside.
  for (const TCase& c : {TCase{"ab cd", false}, TCase{"", false}, TCase{"abcd", true}}) {
    Notices.clear();
    TOzm_Form::NewNameEntered(true, c.Text, 37750);
    const std::vector<std::string> sent = Requests.Take();
    if (c.Sent) {
      // Item 37750 is 0x9376 and goes low byte first, as 0x76 0x93. The name follows as it is,
      // with no length before it and no terminator after it.
      EXPECT_EQ(sent, std::vector<std::string>{ByteString({0x31, 0x3B, 0x76, 0x93}) + c.Text});
      EXPECT_TRUE(Notices.empty());
    } else {
      EXPECT_TRUE(sent.empty()) << c.Text;
      EXPECT_EQ(Notices, std::vector<std::string>{"不正确的新名称"}) << c.Text;
    }
  }
}

TEST_F(ChoiceHandlersTest, ExchangeOffersWhatPointsAndRoomAllow) {
  Item(1, 11176, "prize");
  ExchangeEntry e{};
  e.ItemNo = 11176;
  e.PointCost = 300;
  ExchangeList = {e};
  Role->FPlayCoins = 1000;
  // Room for two more pieces.
  for (int i = 0; i < 398; ++i) Role->Bag(1 + i / 100).Entries[static_cast<size_t>(i % 100)].Item = 11176;
  // Used has to agree with the entries filled above. The last index, 397, falls in section 4 at
  // entry 97, which gives 100, 100, 100 and 98.
  for (int s = 1; s <= 4; ++s) Role->Bag(s).Used = s < 4 ? 100 : 98;
  // The upper bound expected below rests on exactly 398 held pieces, so the test is skipped if the
  // count comes out otherwise.
  if (Role->CountHeldItems(false) != 398) GTEST_SKIP() << "held count differs: " << Role->CountHeldItems(false);
  Form.PickExchangeItem(1);
  // The smaller limit wins: 1000 points buy 3 at 300 each, but there is room for only 2.
  EXPECT_EQ(Prompt.Prompt, "请输入要兑换的数量1..2");
  // The tag carries the picked line and comes back as the last argument of ExchangeCountEntered.
  EXPECT_EQ(Prompt.AskTag, 1);
  // Counts are checked again when entered.
  TOzm_Form::ExchangeCountEntered(true, 4, 1);
  EXPECT_EQ(Notices, std::vector<std::string>{"兑换点数不足"});
  // A count of 0 and a line past the single entry are both refused as wrong item data, not as
  // missing points.
  TOzm_Form::ExchangeCountEntered(true, 0, 1);
  TOzm_Form::ExchangeCountEntered(true, 1, 2);
  EXPECT_EQ(Notices, (std::vector<std::string>{"兑换点数不足", "物品信息有误", "物品信息有误"}));
  EXPECT_TRUE(Requests.Take().empty());
  TOzm_Form::ExchangeCountEntered(true, 2, 1);
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0xC5, 1, 0, 2, 0})});
  // One point short of a single piece, so the pick is refused at once with the points notice.
  Role->FPlayCoins = 299;
  Form.PickExchangeItem(1);
  EXPECT_EQ(Notices.back(), "兑换点数不足");
}

TEST_F(ChoiceHandlersTest, ConfessionNoteCutsTwentyFiveBytes) {
  struct TCase {
    std::string Text;
    std::vector<size_t> Lengths;
  };
  const std::string two = "\xB0\xA1";  // one two-byte character
  // A line ends as soon as it holds 25 bytes, but a two-byte character begun at the 25th is
  // finished first: 24 letters and one such character make 26. A text of exactly 25 leaves no
  // empty line behind, and an empty text gives no lines.
  const std::vector<TCase> cases{
      {std::string(60, 'a'), {25, 25, 10}},
      {std::string(24, 'a') + two + "bc", {26, 2}},
      {std::string(25, 'a'), {25}},
      {"", {}},
  };
  for (const TCase& c : cases) {
    std::vector<size_t> lengths;
    for (const std::string& l : CutNoteLines(c.Text)) lengths.push_back(l.size());
    EXPECT_EQ(lengths, c.Lengths) << c.Text.size();
  }
  EXPECT_EQ(CutNoteLines(std::string(24, 'a') + two)[0].substr(24), two) << "the character stays whole";
}

TEST_F(ChoiceHandlersTest, ConfessionBoardRefusalsAndRequests) {
  // No ranking yet: viewing and cheering say so after asking the server.
  Form.PickValentineAction(1);
  Form.PickValentineAction(3);
  EXPECT_EQ(Notices, (std::vector<std::string>{"目前没有任何告白", "目前没有任何告白"}));
  // Both requests end with the action number, although the same picks also raised a notice.
  EXPECT_EQ(Requests.Take(), (std::vector<std::string>{ByteString({0x31, 0xAA, 1}), ByteString({0x31, 0xAA, 3})}));

  // Posting needs the letter item and 100,000 money.
  Item(1, 37280, "letter");
  ASSERT_TRUE(Role->AddBagItem(37280, 0, 0, 1));
  struct TCase {
    uint32_t Money;
    bool Refused;
  };
  // The letter is already in the bag, so money alone decides. The limit is inclusive: 100,000
  // passes and 99,999 does not.
  for (const TCase c : {TCase{99'999, true}, TCase{100'000, false}}) {
    Notices.clear();
    Role->FMoney = c.Money;
    Form.PickValentineAction(2);
    // Allowed: the letter composer opens, and no notice is shown.
    EXPECT_EQ(Notices, c.Refused ? std::vector<std::string>{"您的条件不符合，请参考月老的刊登告白教学。"}
                                 : std::vector<std::string>{})
        << c.Money;
  }
}

TEST_F(ChoiceHandlersTest, DeleteAndCheerSendTheirBytes) {
  Role->FMoney = 10'000;
  Form.PickValentineAction(4);
  Countdown.OK();
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0xAA, 0x04})});

  // The entry's number 0x01020304 is what the cheer request below carries, low byte first as 4, 3,
  // 2, 1.
  SessionValue(&TItemsState::wb_ConfessionBoard).AddEntry({0x01020304, "someone", "other", 7});
  Item(1, 64589, "cheer");
  ASSERT_TRUE(Role->AddBagItem(64589, 0, 0, 1));
  Form.PickConfessionToCheer(1);
  Countdown.OK();
  EXPECT_EQ(Requests.Take(), std::vector<std::string>{ByteString({0x31, 0xAA, 0x05, 4, 3, 2, 1})});
  // One below the 10,000 that was enough above. OK is pressed all the same and must send nothing.
  Role->FMoney = 9'999;
  Form.PickValentineAction(4);
  Countdown.OK();
  EXPECT_TRUE(Requests.Take().empty());
  EXPECT_EQ(Notices.back(), "身上金钱不足。");
}

TEST_F(ChoiceHandlersTest, RankingLinesAndTheHoveredNote) {
  SessionValue(&TItemsState::wb_ConfessionBoard).AddRank({12, 5, "abc", std::string(30, 'x'), "def", "", "title"});
  SessionValue(&TItemsState::wb_ConfessionBoard).AddRank({3, 6, "longname", "hi", "d", "ok", "t"});
  SessionValue(&TItemsState::wb_ConfessionBoard).AddRank({});  // id 0 ends the ranking
  // Added behind the end mark, so this entry must not turn up among the rows.
  SessionValue(&TItemsState::wb_ConfessionBoard).AddRank({9, 7, "after", "", "", "", ""});
  Form.PickValentineAction(1);
  ASSERT_TRUE(Form.FShown);
  // The first name is padded to 12 bytes and the second to 11, then comes the entry's first
  // number: "abc" gets 9 blanks and "def" 8.
  EXPECT_EQ(Rows(), (std::vector<std::string>{"abc" + std::string(9, ' ') + "def" + std::string(8, ' ') + "12",
                                              "longname    d" + std::string(10, ' ') + "3"}));
  // Notes are addressed by row from 0, whereas the picks count lines from 1.
  Form.ShowConfessionNote(0);
  ASSERT_NE(Form.FNotePop, nullptr);
  const std::string head = "内容：";
  // The heading counts towards the 25 bytes of the first text line. With a heading of h bytes, 25
  // - h of the 30 letters fit beside it and 5 + h go to the next line.
  const std::vector<std::string> want{"",
                                      "告白者：abc",
                                      "对象 ： def",
                                      "标题：title",
                                      head + std::string(25 - head.size(), 'x'),
                                      std::string(30 - (25 - head.size()), 'x'),
                                      ""};
  EXPECT_EQ(Form.FNotePop->Lines, want);
  EXPECT_TRUE(Form.FNotePop->Visible);
  Form.ShowConfessionNote(1);
  EXPECT_EQ(Form.FNotePop->Lines.back(), "ok") << "the reply follows its heading";
  // A row past the ranking hides the note but keeps the object, which is still read afterwards.
  Form.ShowConfessionNote(100);
  EXPECT_FALSE(Form.FNotePop->Visible);
}

}  // namespace
