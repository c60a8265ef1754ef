// The item stores the server lists in the choice dialog: the strong box (185/34-38),
// the storage box (169/177-179), the medicine box, the remembered teleport point; and
// the withdrawals a click on their lines asks for.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "engine/tables/ShortString.h"
#include "engine/util/NotBuilt.h"
#include "features/trade/StrongBoxForms.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "items/StorageLists.h"
#include "support/LentItemRecords.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "features/trade/TradeState.h"
#include "items/ItemsState.h"

namespace {

// Drives the item lists without a mouse: a test dispatches a server message, reads the lines the
// shared form built, calls the form's own callbacks through Click and Answer, then checks the sent
// bytes, the notices and the session's store tables.
struct Storage : OthersFixture {
  static constexpr uint16_t kHerb = 10101, kOre = 10102, kSilk = 10103, kFiller = 10104;
  TLentItemRecords items{1};
  std::vector<std::string> notBuilt;
  // Keeps the sink that was set before the test; the test's own sink captures this, so TearDown
  // has to put the old one back before the fixture goes away.
  TNotBuiltSink savedSink;

  void SetUp() override {
    OthersFixture::SetUp();
    SessionValue(&TItemsState::wb_StoreTables).Clear();
    struct {
      uint16_t item;
      const char* name;
    } const named[] = {{kHerb, "Herb"}, {kOre, "Ore"}, {kSilk, "Silk"}, {kFiller, "Stone"}};
    for (const auto& n : named) {
      ItemRecord& r = items.Define(n.item, 20);
      SetShortStr(r.Name, n.name);
      r.Weight = 1;
    }
    wb_Role1->ClearBag();
    // Each test item weighs 1, so this large bonus keeps weight from refusing pieces in the tests
    // that fill the bag.
    wb_Role1->FMaxLoadBonus = 60000;
    savedSink = SetNotBuiltSink([this](const std::string& what) { notBuilt.push_back(what); });
  }
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    if (wb_OzmForm) wb_OzmForm->CloseList();
    SessionValue(&TItemsState::wb_StoreTables).Clear();
    OthersFixture::TearDown();
  }
  // One store record as the server sends it, seven bytes: item (2), value (2), tag (1) and count
  // (2).
  static std::string Entry(uint16_t item, uint16_t value, uint8_t tag, uint16_t count) {
    return U16(item) + U16(value) + U8(tag) + U16(count);
  }
  TOzm_Form& Form() { return *wb_OzmForm; }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& r : Form().FRows) out.push_back(r.Text);
    return out;
  }
  // Rows count from 1, and FPicked is set before the callback runs. A left click takes the plain
  // choice, a right click the one that asks for a quantity.
  void Click(int32_t row, bool right = false) {
    Form().FPicked = row;
    (right ? Form().FOnRightChoose : Form().FOnChoose)(row);
  }
  void Answer(const std::string& typed) {
    wb_TextInputForm->Editor->SetText(typed);
    wb_TextInputForm->OK();
  }
  // The name is padded to 24 columns, so "Herb" gets 20 blanks before the "x". A name longer than
  // 24 would make the subtraction wrap around.
  static std::string Line(const std::string& name, int count) {
    return name + std::string(24 - name.size(), ' ') + "x " + std::to_string(count);
  }
};

TEST_F(Storage, StrongBoxOpensFromThreeMillionOn) {
  struct {
    uint32_t money;
    bool opens;
  } const cases[] = {{3'000'000, true}, {2'999'999, false}, {0, false}};
  for (const auto& c : cases) {
    notBuilt.clear();
    wb_NoteForm->FMessages.clear();
    wb_Role1->FMoney = c.money;
    Dispatch(185, U8(34));
    EXPECT_EQ(SessionSlot(&TTradeState::wb_ApplyStrongBox) != nullptr, c.opens) << c.money;
    if (SessionSlot(&TTradeState::wb_ApplyStrongBox)) {
      EXPECT_EQ(SessionSlot(&TTradeState::wb_ApplyStrongBox)->FMode, Twix_ApplyStrongBox::kApply);
      // Closing empties the slot again; without it the 2'999'999 case would still find the form of
      // the case before.
      SessionSlot(&TTradeState::wb_ApplyStrongBox)->Close();
    }
    EXPECT_EQ(Notices(), c.opens ? std::vector<std::string>{}
                                 : std::vector<std::string>{"你的金钱不足 申请保险箱需要300万"})
        << c.money;
  }
}

// A record without pieces gets no line, and the lines after it still name their own
// records: a withdrawal from the last line takes from the third record.
TEST_F(Storage, StrongBoxLinesKeepTheirRecordsPastEmptyOnes) {
  // The second record has count 0, so three records give two lines while the table keeps all three
  // at their places.
  Dispatch(185, U8(36) + Entry(kHerb, 1, 2, 4) + Entry(kOre, 0, 0, 0) + Entry(kSilk, 7, 3, 5));
  ASSERT_TRUE(Form().FShown);
  EXPECT_EQ(Form().FTitle, "请选择欲提领物品");
  EXPECT_EQ(Lines(), (std::vector<std::string>{Line("Herb", 4), Line("Silk", 5)}));
  EXPECT_EQ(Form().FRowValues, (std::vector<int32_t>{kHerb, kSilk}));
  EXPECT_EQ(SessionValue(&TItemsState::wb_StoreTables).StrongBox[1].Item, kOre) << "the empty record is stored";

  Click(2, true);
  EXPECT_EQ(SessionValue(&TItemsState::wb_StoreTables).StrongBoxPick, 3);
  EXPECT_EQ(wb_TextInputForm->Prompt, "您将提领Silk  请输入数量 1..5");
  // 6 is more than the 5 stored: the strong box refuses the number with a notice, where the
  // medicine box cuts it down.
  Answer("6");
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有那么多 Silk 请重新输入"});
  EXPECT_TRUE(Form().FHoverHighlight);

  // The server's confirmation is booked on the picked record: 5 - 2 leaves 3, the two pieces enter
  // the bag and the list closes.
  Dispatch(185, U8(38) + Entry(kSilk, 7, 3, 2));
  EXPECT_EQ(SessionValue(&TItemsState::wb_StoreTables).StrongBox[2].Count, 3);
  EXPECT_EQ(SessionValue(&TItemsState::wb_StoreTables).StrongBox[0].Count, 4) << "the first record is not touched";
  EXPECT_EQ(wb_Role1->CountBagItem(kSilk), 2);
  EXPECT_FALSE(Form().FShown);

  // The list is closed by now, so the pick is set by hand; the confirmation relies on it to find
  // its record.
  SessionValue(&TItemsState::wb_StoreTables).StrongBoxPick = 1;
  Dispatch(185, U8(38) + Entry(kHerb, 1, 2, 4));
  EXPECT_EQ(SessionValue(&TItemsState::wb_StoreTables).StrongBox[0].Item, 0) << "an emptied record is cleared";
  SessionValue(&TItemsState::wb_StoreTables).StrongBoxPick = 3;
  // Record 3 holds 3 pieces and 4 are reported, which would give -1, so the count stays at 3.
  Dispatch(185, U8(38) + Entry(kSilk, 7, 3, 4));
  EXPECT_EQ(SessionValue(&TItemsState::wb_StoreTables).StrongBox[2].Count, 3) << "a count below 0 ends the message";
}

TEST_F(Storage, StoredPiecesLeaveTheBagAndSetTheMoney) {
  for (int i = 0; i < 3; ++i) wb_Role1->AddBagItem(kHerb, 1, 0, 2);
  // The four bytes after the code are the new total of money, not a difference; the entry then
  // takes 2 of the 3 Herbs from the bag.
  Dispatch(185, U8(35) + U32(12345) + Entry(kHerb, 1, 2, 2));
  EXPECT_EQ(wb_Role1->FMoney, 12345u);
  EXPECT_EQ(wb_Role1->CountBagItem(kHerb), 1);
  Dispatch(169, U8(179) + U8(0) + Entry(kHerb, 1, 2, 1));
  EXPECT_EQ(wb_Role1->CountBagItem(kHerb), 0);
}

TEST_F(Storage, StorageListIsSortedByItemEqualOnesInArrivalOrder) {
  // Both Silk records share one item number and differ in value, 1 before 2, so a sort that does
  // not keep the order of equals would show up here.
  Dispatch(169, U8(177) + U8(1) + Entry(kSilk, 1, 0, 2) + Entry(kOre, 0, 0, 3) + Entry(kSilk, 2, 0, 4) +
                    Entry(kHerb, 0, 0, 1));
  const auto& t = SessionValue(&TItemsState::wb_StoreTables).Storage;
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0].Item, kHerb);
  EXPECT_EQ(t[1].Item, kOre);
  EXPECT_EQ(t[2].Value, 1);
  EXPECT_EQ(t[3].Value, 2);
  EXPECT_EQ(Lines(), (std::vector<std::string>{Line("Herb", 1), Line("Ore", 3), Line("Silk", 2), Line("Silk", 4)}));
  EXPECT_EQ(Form().FSubTitle, "大型置物箱");
  // The foot line counts records, not distinct items: the two Silk lines count separately.
  EXPECT_EQ(Form().FFootTitle, "目前已存放4种物品");
}

TEST_F(Storage, StoragePicksSendOnePieceOrAQuantity) {
  Dispatch(169, U8(177) + U8(2) + Entry(kOre, 9, 4, 3));
  Sent();
  Click(1);
  // A left click sends the count 1 in a single byte, while the typed quantity below goes out in
  // two, so the two requests differ in length.
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x78\x02" + U16(kOre) + U16(9) + U8(4) + U8(1)});
  EXPECT_EQ(SessionValue(&TItemsState::wb_StoreTables).StoragePick, 1);
  Click(1, true);
  Answer("2");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\x78\x02" + U16(kOre) + U16(9) + U8(4) + U16(2)});

  // The requests above left the stored count at 3; it falls only with this answer. The emptied
  // record keeps its line with "x 0", unlike in the strong box, but no longer counts in the foot
  // line.
  Dispatch(169, U8(178) + U8(2) + Entry(kOre, 9, 4, 3));
  EXPECT_EQ(Notices(), std::vector<std::string>{"已成功提领出:Orex 3"});
  EXPECT_EQ(Lines(), std::vector<std::string>{Line("Ore", 0)});
  EXPECT_EQ(Form().FFootTitle, "目前已存放0种物品");
  EXPECT_EQ(wb_Role1->CountBagItem(kOre), 3);
  wb_NoteForm->FMessages.clear();
  Click(1);
  EXPECT_TRUE(Sent().empty()) << "an empty record sends nothing";
}

// 299 items carried: one more piece fits, two do not.
TEST_F(Storage, TheBagTakesThreeHundredItems) {
  Dispatch(169, U8(177) + U8(0) + Entry(kSilk, 0, 0, 9));
  for (int i = 0; i < 299; ++i) ASSERT_TRUE(wb_Role1->AddBagItem(kFiller, 0, 0, 0));
  ASSERT_EQ(wb_Role1->CountItemsWithoutSection5(), 299);
  Sent();
  Click(1);
  EXPECT_EQ(Sent().size(), 1u);
  // The first click only sent a request, so the bag still holds 299 and two more would make 301;
  // the check comes before anything is sent.
  Click(1, true);
  Answer("2");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"空间不足"});
  EXPECT_EQ(wb_NoteForm->FMessages.back().Colour, 2);
}

TEST_F(Storage, MedicineLinesFollowTheWithdrawals) {
  wb_Role1->AddChestItem(kHerb, 3);
  wb_Role1->AddChestItem(kOre, 2);
  BuildOzmListPop(255, 103, "");
  ASSERT_TRUE(Form().FShown);
  Sent();
  const std::string one = "\x98\x99" + U16(kHerb) + U16(1);
  // No server answer is dispatched here: each click itself lowers the count, 3 to 2, 1 and 0. At 0
  // the Herb line is gone, so the front line is checked only while pieces are left.
  for (int left = 2; left >= 0; --left) {
    Click(1);
    EXPECT_EQ(Sent(), std::vector<std::string>{one});
    if (left > 0) {
      EXPECT_EQ(Lines().front(), "Herb        x " + std::to_string(left));
    }
  }
  EXPECT_EQ(Lines(), std::vector<std::string>{"Ore         x 2"}) << "the third piece took the line";
  Click(1, true);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要提领「Ore」的数量(1..2)");
  // 5 is cut to the 2 that are left, which also empties the list.
  Answer("5");
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x98\x99" + U16(kOre) + U16(2)}) << "cut to the count";
  EXPECT_TRUE(Lines().empty());
  EXPECT_TRUE(Form().FHoverHighlight);
}

TEST_F(Storage, TeleportMemoryAnswers) {
  Dispatch(185, U8(31) + U8(1));
  Dispatch(185, U8(31) + U8(2));
  Dispatch(185, U8(31) + U8(3));
  Dispatch(185, U8(32) + U16(0) + U16(5) + U16(6));
  Dispatch(185, U8(32) + U16(1000) + U16(5));  // five bytes: ignored
  // Five messages leave exactly these three notices, so the comparison also fails if one that
  // should stay silent speaks.
  EXPECT_EQ(Notices(), (std::vector<std::string>{"已成功记忆这个地点", "无法记忆这个地点", "无记忆任何点"}));
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  // With all seven bytes and a place other than 0 the player is asked first; the request goes out
  // only on OK.
  Dispatch(185, U8(32) + U16(9999) + U16(5) + U16(6));
  EXPECT_TRUE(wb_OKCancelForm->Visible);
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x99\x22\x02"});
}

}  // namespace
