// The number lottery's purchase window in a game session of its own: the number
// cells of each mode, the compose checks and the packs listed at once or by the
// composer (stopped by the stop button, a kind button, the clear button or closing),
// and the buy checks with the requests they send.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/minigames/Lotteries.h"
#include "features/minigames/TB_SelectNumForm.h"
#include "engine/util/GameNotice.h"
#include "hud/CommandFixture.h"
#include "ui/Label.h"
#include "ui/kits/TB_Label.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_Image.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

// Works the purchase window through the methods behind its cells and buttons, then looks at the
// numbers it holds, its list, its totals and its requests. SetUp opens the form in a fresh
// session; a test then chooses a kind, enters numbers by cell id and composes or buys. Small packs
// are in the list as soon as ComposeClick returns, while larger ones come from the composer and
// reach the list through TakeComposedPicks, which the tests call themselves. The role's money and
// the sale's Drawn flag are set by the tests to steer the buy checks.
void RegisterGameHall(TGameModule& m);

namespace {

using namespace number_lottery;
using LotteryForm = TB_SelectNumForm;

struct NumberLotteryWindow : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  TB_SelectNumForm* Form = nullptr;
  std::vector<std::string> Said;
  TNoticeSink SavedNotices;

  void SetUp() override {
    TCommandTest::SetUp();
    SavedNotices = SetNoticeSink({[this](const std::string& t, int) { Said.push_back(t); }, nullptr});
    RegisterGameHall(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    // Set before EnsureOpen, so that the form is made inside this session.
    wb_GameSession = Session.get();
    ResetLotteries();
    Form = TB_SelectNumForm::EnsureOpen();
    ASSERT_NE(Form, nullptr);
    Form->Open();
    // Enough for 2500 picks at 2000 each; the tests about money set their own amount.
    Role.FMoney = 5'000'000;
  }
  void TearDown() override {
    // Cleared before the session goes, so the global does not point at a destroyed object.
    wb_GameSession = nullptr;
    Session.reset();
    ResetLotteries();
    // The test's sink captures this, so the earlier one has to be back before the fixture is gone.
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    out.swap(Said);
    return out;
  }
  // Each number into the next cell of the row that starts at id First.
  void Enter(int32_t First, const TNumbers& Numbers) {
    // The first row starts at id 0, the second group at 50 and the preferred numbers at 100.
    for (size_t i = 0; i < Numbers.size(); ++i) Form->SetCellNumber(First + static_cast<int32_t>(i), Numbers[i]);
  }
  // The number a cell shows (0 empty) and whether it is shown.
  static int Shows(const TB_Image* Cell) { return Cell->SourceRect.Left / 25; }
  // Moves the composer's picks into the list by hand until it is done, and returns at once when
  // there is no composer.
  void Finish() {
    while (Form->FComposer && !Form->FComposerDone) Form->TakeComposedPicks();
  }
  // Groups and money as the window shows them, for example 924/1848000.
  std::string Total() const { return Form->FGroupsValue->Caption + "/" + Form->FMoneyValue->Caption; }
};

TEST_F(NumberLotteryWindow, OwnPickCellsRefuseANumberTakenByAnotherCell) {
  EXPECT_EQ(Form->FMode, LotteryForm::kOwnPick);
  for (size_t i = 0; i < 6; ++i) EXPECT_TRUE(Form->FFirstRow[i]->Visible);
  EXPECT_FALSE(Form->FFirstRow[6]->Visible);
  Form->SetCellNumber(0, 7);
  Form->SetCellNumber(1, 7);
  EXPECT_EQ(Notices(), std::vector<std::string>{"这个数字你已经选了"});
  Form->SetCellNumber(0, 7);  // the same cell again
  Form->SetCellNumber(3, 49);
  EXPECT_EQ(Notices(), std::vector<std::string>{});
  // An own pick keeps six fixed places with 0 for an empty cell, unlike a pack's list, which has
  // no gaps.
  EXPECT_EQ(Form->FFirstNumbers, (TNumbers{7, 0, 0, 49, 0, 0}));
  EXPECT_EQ(Shows(Form->FFirstRow[3]), 49);
  Form->SetCellNumber(0, 0);
  EXPECT_EQ(Form->FFirstNumbers[0], 0);
  EXPECT_EQ(Shows(Form->FFirstRow[0]), 0);
}

TEST_F(NumberLotteryWindow, ALinkedPackNumberRemovedClosesTheGap) {
  Form->KindClick(LotteryForm::kLinkedPack);
  EXPECT_TRUE(Form->FSelectAll->Visible);
  // Five numbers take cells 0 to 4, and one empty cell is shown after them for the next number.
  Enter(0, {10, 20, 30, 40, 45});
  EXPECT_TRUE(Form->FFirstRow[5]->Visible);  // the placeholder
  EXPECT_FALSE(Form->FFirstRow[6]->Visible);
  Form->SetCellNumber(7, 12);  // a hidden cell takes nothing
  // Entering 0 removes the 30; 40 and 45 move up a cell, and the placeholder goes from cell 5 to
  // cell 4.
  Form->SetCellNumber(2, 0);
  EXPECT_EQ(Form->FFirstNumbers, (TNumbers{10, 20, 40, 45}));
  EXPECT_EQ(Shows(Form->FFirstRow[2]), 40);
  EXPECT_EQ(Shows(Form->FFirstRow[3]), 45);
  EXPECT_EQ(Shows(Form->FFirstRow[4]), 0);
  EXPECT_TRUE(Form->FFirstRow[4]->Visible);
  EXPECT_FALSE(Form->FFirstRow[5]->Visible);
  Form->SelectAllClick();
  EXPECT_EQ(Form->FFirstNumbers.size(), 49u);
  for (size_t i = 0; i < 49; ++i) {
    EXPECT_TRUE(Form->FFirstRow[i]->Visible);
    EXPECT_EQ(Shows(Form->FFirstRow[i]), static_cast<int>(i + 1));
  }
}

TEST_F(NumberLotteryWindow, ASmartPackNumberLivesInOneListOnly) {
  Form->KindClick(LotteryForm::kSmartPack);
  // In this mode the row from id 0 fills FSecondNumbers, while the preferred numbers from id 100
  // go to FFirstNumbers.
  Enter(0, {5, 6, 7});  // excluded
  // Preferring 6 takes it out of the excluded list, where 7 moves up into its cell.
  Form->SetCellNumber(100, 6);
  EXPECT_EQ(Form->FFirstNumbers, TNumbers{6});
  EXPECT_EQ(Form->FSecondNumbers, (TNumbers{5, 7}));
  EXPECT_EQ(Shows(Form->FFirstRow[1]), 7);
  EXPECT_FALSE(Form->FFirstRow[3]->Visible);
  Enter(101, {1, 2, 3, 4});
  // 6 and the four new numbers fill the row of five, so no placeholder is left until one is
  // removed.
  EXPECT_EQ(Form->FFirstNumbers.size(), 5u);
  for (TB_Image* c : Form->FPreferredRow) EXPECT_TRUE(c->Visible);
  Form->SetCellNumber(104, 0);
  EXPECT_TRUE(Form->FPreferredRow[4]->Visible);  // now the placeholder
}

TEST_F(NumberLotteryWindow, TheSecondGroupMovesWithTheFirstGroupsRows) {
  Form->KindClick(LotteryForm::kGroupPack);
  // The group's cells sit 25 below its label; each further row of group 1 moves both down by 27.
  EXPECT_EQ(Form->FGroup2Label->Top, 160);
  EXPECT_EQ(Form->FSecondRow[0]->Top, 185);
  TNumbers g1;
  for (uint8_t n = 1; n <= 7; ++n) g1.push_back(n);
  // A row has seven cells. Seven numbers and the placeholder need eight, hence a second row and
  // 160 + 27 = 187.
  Enter(0, g1);
  EXPECT_EQ(Form->FGroup2Label->Top, 187);
  EXPECT_EQ(Form->FSecondRow[0]->Top, 212);
  // Number n goes to cell n - 1. At 21 numbers the group is full and takes three rows: 160 + 2 x
  // 27 = 214.
  for (uint8_t n = 8; n <= 21; ++n) Form->SetCellNumber(n - 1, n);
  EXPECT_EQ(Form->FGroup2Label->Top, 214);
  EXPECT_EQ(Form->FFirstNumbers.size(), 21u);
  Form->SetCellNumber(21, 30);  // no 22nd number
  EXPECT_EQ(Form->FFirstNumbers.size(), 21u);
  // A number of group 1 taken into group 2 leaves group 1, which shrinks to 13.
  Enter(50, {20, 21, 19, 18, 17, 16, 15, 14});
  // 21 - 8 = 13 numbers and the placeholder are 14 cells, exactly two rows.
  EXPECT_EQ(Form->FFirstNumbers.size(), 13u);
  EXPECT_EQ(Form->FGroup2Label->Top, 187);
  EXPECT_EQ(Form->FSecondRow[7]->Top, 187 + 25 + 27);
}

TEST_F(NumberLotteryWindow, ComposeRefusesInTheOrderOfItsChecks) {
  struct TCase {
    uint8_t Mode;
    TNumbers First, Second;
    std::string Count, Notice;
  };
  TNumbers many;
  for (uint8_t n = 1; n <= 37; ++n) many.push_back(n);
  const TCase cases[] = {
      {LotteryForm::kLinkedPack, {1, 2, 3, 4, 5}, {}, "1", "数字要六个以上"},
      {LotteryForm::kSmartPack, {40}, many, "1", "可用的数字不足六个"},
      {LotteryForm::kSmartPack, {}, {1, 2}, "1", "至少要选一个优先使用的号码"},
      {LotteryForm::kGroupPack, {1, 2}, {3, 4, 5, 6, 7}, "x", "請選擇選項"},
      {LotteryForm::kGroupPack, {1, 2}, {}, "1", "第一、二组号码至少各一个"},
      {LotteryForm::kGroupPack, {1, 2, 3}, {4, 5}, "3", "可用的数字不足六个"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Notice);
    Form->KindClick(c.Mode);
    // Written straight into the lists, past the cells, so each case has exactly these numbers.
    Form->FFirstNumbers = c.First;
    Form->FSecondNumbers = c.Second;
    Form->FGroup1Count->SetText(c.Count);
    Form->ComposeClick();
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice});
    EXPECT_EQ(Form->FList->Count, 0);
    // Buying runs into the same refusal as composing, with the same notice.
    Form->BuyClick();
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice});
  }
  EXPECT_TRUE(Requests.Sent().empty());
  // A count beyond group 1 becomes its size.
  Form->FFirstNumbers = {12, 3, 40};
  Form->FSecondNumbers = {7, 1, 22, 9, 15};
  // 5 is more than the three numbers of group 1 and is lowered to 3. The other three places come
  // from five numbers: C(5, 3) = 10 picks.
  Form->FGroup1Count->SetText("5");
  Form->ComposeClick();
  EXPECT_EQ(Form->FGroup1Count->GetText(), "3");
  EXPECT_EQ(Form->FList->Count, 10);
  EXPECT_EQ(PickText(Form->FList->Picks[0]), "12 ,03 ,40 ,07 ,01 ,22");
}

TEST_F(NumberLotteryWindow, SmallPacksAreListedAtOnceLargeOnesByTheComposer) {
  struct TCase {
    uint8_t Mode;
    uint64_t Count;
    bool AtOnce;
  };
  // The limits differ by one: linked and group packs are listed at once up to 999 picks, smart
  // packs up to 1000.
  for (const TCase c : {TCase{LotteryForm::kLinkedPack, 999, true}, TCase{LotteryForm::kLinkedPack, 1000, false},
                        TCase{LotteryForm::kGroupPack, 999, true}, TCase{LotteryForm::kGroupPack, 1000, false},
                        TCase{LotteryForm::kSmartPack, 1000, true}, TCase{LotteryForm::kSmartPack, 1001, false}})
    EXPECT_EQ(LotteryForm::ListedAtOnce(c.Mode, c.Count), c.AtOnce) << int(c.Mode) << " " << c.Count;
  Form->KindClick(LotteryForm::kLinkedPack);
  Enter(0, {30, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  Form->ComposeClick();
  EXPECT_EQ(Form->FComposer, nullptr);
  EXPECT_EQ(Form->FList->Count, 924);
  EXPECT_EQ(Total(), "924/1848000");
  // 30 was entered first, but the linked pack's picks come in sorted order.
  EXPECT_EQ(PickText(Form->FList->Picks[0]), "01 ,02 ,03 ,04 ,05 ,06");
  // The thirteenth number raises the pack from C(12, 6) = 924 to C(13, 6) = 1716 picks, beyond the
  // limit.
  Form->SetCellNumber(12, 44);
  Form->ComposeClick();
  ASSERT_NE(Form->FComposer, nullptr);
  // The totals already show the whole pack, before its picks have been taken into the list.
  EXPECT_EQ(Total(), "1716/3432000");
  EXPECT_TRUE(Form->FStopButton->Visible);
  EXPECT_FALSE(Form->FComposeButton->Visible);
  Finish();
  EXPECT_EQ(Form->FList->Count, 1716);
  EXPECT_FALSE(Form->FStopButton->Visible);
  EXPECT_TRUE(Form->FComposeButton->Visible);
  std::vector<TPick> want;
  ForEachLinkedPick({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 30, 44}, [&](const TPick& p) { return want.push_back(p), true; });
  EXPECT_EQ(Form->FList->Picks, want);
  // Two preferred and 33 excluded: 1001 picks for the composer.
  Form->KindClick(LotteryForm::kSmartPack);
  // With 35 numbers preferred or excluded, 14 are left for four places: C(14, 4) = 1001.
  Form->FFirstNumbers = {7, 30};
  for (uint8_t n = 1; n <= 35; ++n)
    if (n != 7 && n != 30) Form->FSecondNumbers.push_back(n);
  Form->ComposeClick();
  ASSERT_NE(Form->FComposer, nullptr);
  Finish();
  EXPECT_EQ(Form->FList->Count, 1001);
}

TEST_F(NumberLotteryWindow, NoPickOfAStoppedPackReachesTheList) {
  // The order matters below, where s is 0 for the kind button and 3 for the stop button.
  const std::function<void()> stops[] = {[this] { Form->KindClick(LotteryForm::kLinkedPack); }, [this] { Form->ClearClick(); },
                                         [this] { Form->CloseClick(); }, [this] { Form->StopClick(); }};
  for (size_t s = 0; s < std::size(stops); ++s) {
    SCOPED_TRACE(s);
    // Needed again after the case that closes the window.
    Form->Open();
    Form->KindClick(LotteryForm::kLinkedPack);
    Form->SelectAllClick();
    Form->ComposeClick();
    ASSERT_NE(Form->FComposer, nullptr);
    while (Form->FList->Count == 0) Form->TakeComposedPicks();
    stops[s]();
    EXPECT_EQ(Form->FComposer, nullptr);
    // Counted after the stop; the three further calls must not add picks that were still queued at
    // that moment.
    const int64_t rows = Form->FList->Count;
    for (int i = 0; i < 3; ++i) Form->TakeComposedPicks();
    EXPECT_EQ(Form->FList->Count, rows);
    if (s == 0) {
      EXPECT_EQ(rows, 0);
    }
    if (s == 3) {
      EXPECT_GT(rows, 0);
      // Stopping keeps what is listed, and the totals drop from the whole pack to those rows: 1000
      // rows would read 1000/2000000.
      EXPECT_EQ(Total(), std::to_string(rows) + "/" + std::to_string(rows * 2000));
      EXPECT_TRUE(Form->FComposeButton->Visible);
    }
  }
}

TEST_F(NumberLotteryWindow, BuyingChecksTheNumbersAndTheMoney) {
  // The sale is checked before the numbers: none has been entered here, and the notice is about
  // the sale.
  Lotteries().EnsurePurchase().Drawn = true;
  Form->BuyClick();
  Form->ComputerPickClick();
  EXPECT_EQ(Notices(), (std::vector<std::string>{"目前尚不能购买", "目前尚不能购买"}));
  Lotteries().Purchase->Drawn = false;
  Enter(0, {7, 1});
  Enter(3, {49, 3, 22});
  // Exactly the price of one pick, so the empty cell 2 is what causes the refusal.
  Role.FMoney = 2000;
  Form->BuyClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{"请选择六个数字"});
  Form->SetCellNumber(2, 15);
  Role.FMoney = 1999;
  Form->BuyClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{"钱不够"});
  EXPECT_TRUE(Requests.Sent().empty());
  Role.FMoney = 2000;
  Form->BuyClick();
  // The numbers travel in cell order: 15 is third although it was entered last.
  const std::string ownPick = std::string("\xA2\x15", 2) + std::string{7, 1, 15, 49, 3, 22};
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{ownPick});
  // Thirteen linked numbers cost 1716 x 2000.
  Form->KindClick(LotteryForm::kLinkedPack);
  // Entered in falling order and expected that way in the request; sorting concerns the listed
  // picks.
  const TNumbers thirteen = {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
  Enter(0, thirteen);
  // 1716 x 2000 = 3432000, tried one short and then exactly.
  Role.FMoney = 3'431'999;
  Form->BuyClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{"钱不够"});
  Role.FMoney = 3'432'000;
  Form->BuyClick();
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{std::string("\xA2\x17", 2) + LinkedPackData(thirteen)});
  // Buying leaves the window as it was.
  EXPECT_EQ(Form->FFirstNumbers, thirteen);
  Form->KindClick(LotteryForm::kGroupPack);
  Enter(0, {12, 3, 40});
  Enter(50, {7, 1, 22, 9, 15});
  Form->FGroup1Count->SetText("2");
  Form->BuyClick();
  EXPECT_EQ(Requests.Sent(),
            std::vector<std::string>{std::string("\xA2\x19", 2) + GroupPackData(2, {12, 3, 40}, {7, 1, 22, 9, 15})});
  // Two preferred numbers and one excluded: C(46, 4) picks.
  Form->KindClick(LotteryForm::kSmartPack);
  Enter(100, {30, 4});
  Enter(0, {1});
  // 49 - 2 - 1 = 46 numbers are left for four places: 163185 picks, which cost 326370000.
  Role.FMoney = 326'369'999;
  Form->BuyClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{"钱不够"});
  Role.FMoney = 326'370'000;
  Form->BuyClick();
  EXPECT_EQ(Requests.Sent(),
            std::vector<std::string>{std::string("\xA2\x18", 2) + SmartPackData({30, 4}, AvailableNumbers({30, 4}, {1}))});
}

TEST_F(NumberLotteryWindow, ComputerPicksAreCountedInSixteenBits) {
  Form->ComputerPickClick();
  EXPECT_EQ(Form->FMode, LotteryForm::kComputerPick);
  EXPECT_FALSE(Form->FBuyButton->Visible);
  // One short of 3 x 2000 = 6000.
  Role.FMoney = 5999;
  Form->OnComputerPickCount(true, 3);
  EXPECT_EQ(Notices(), std::vector<std::string>{"钱不够"});
  Form->OnComputerPickCount(true, 0);
  Form->OnComputerPickCount(false, 2);
  // 65536 picks would cost 131072000, well within this sum, so it is the count that has to be
  // refused.
  Role.FMoney = 4'000'000'000u;
  Form->OnComputerPickCount(true, 65'536);  // would travel as 0
  EXPECT_TRUE(Requests.Sent().empty());
  // FF FF is the largest count that two bytes can hold.
  Form->OnComputerPickCount(true, 65'535);
  Form->OnComputerPickCount(true, 3);
  EXPECT_EQ(Requests.Sent(), (std::vector<std::string>{std::string("\xA2\x16\xFF\xFF", 4),
                                                      std::string("\xA2\x16\x03\x00", 4)}));
}

}  // namespace
