// The house services of the estate messages (188) in the game stage: the stalls'
// windows and rows, fees and resting, the development marks, the jewel box's results
// and the timed effects; each payload cut at every length.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "OthersFixture.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/NotBuilt.h"
#include "features/minigames/MinigamesState.h"
#include "features/houses/JewelBox.h"
#include "features/houses/StallWindows.h"
#include "features/houses/WishMessages.h"
#include "world/WishLights.h"
#include "features/houses/Wix_homeHandle.h"
#include "items/LogisticsLists.h"
#include "items/Ozm_Form.h"
#include "items/Ozm_TextInputForm.h"
#include "ui/Editor.h"
#include "net/KeySchedule.h"
#include "support/AnswerBoxes.h"
#include "support/HostileBytes.h"
#include "support/LentItemRecords.h"
#include "platform/Clock.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "engine/util/FrameClock.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/houses/HousesState.h"
#include "items/ItemsState.h"

namespace {

// Feeds the 188 messages to the game stage with a fixed clock, a fixed key schedule and thirty
// lent item records. Tests set the fields a player's action would have left, dispatch the server's
// answer, then compare windows, notices, money and sent requests. State carries on within a test,
// so the order of the steps matters.
struct HouseServices : OthersFixture {
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink;
  // The time counts in days and stands still, so expiry times can be checked exactly: 46000.25
  // plus 1.5 days is 46001.75.
  TManualClock clock{46000.25};
  Twb_KeySchedule savedKeys;
  TLentItemRecords items{200};

  // The clock is replaced before the base fixture starts and given back after it has ended, so the
  // session never runs on a different time source.
  void SetUp() override {
    SetClock(&clock);
    OthersFixture::SetUp();
    savedKeys = wb_KeySchedule;
    // Built from fixed bytes, so the requests do not depend on the schedule an earlier test left.
    // The length is given explicitly because the string holds raw bytes.
    BuildSessionKeySchedule(std::string("\x01\x02\x03\x04", 4));
    // Thirty goods for the stalls, each named by its number.
    for (uint16_t k = 0; k < 30; ++k) {
      // Items 10001 to 10030 cost 100 to 129. Name is length-prefixed: the first byte holds the
      // size and the text starts at index 1, with no terminator needed. At 13 or 14 bytes the
      // names are longer than the ten bytes a stall row keeps.
      ItemRecord& r = items.Define(static_cast<uint16_t>(10001 + k), 20);
      const std::string name = "货" + std::to_string(k + 1) + "号商品名字";
      r.Name[0] = static_cast<uint8_t>(name.size());
      std::copy(name.begin(), name.end(), r.Name + 1);
      r.Price = 100u + k;
    }
    savedSink = SetNotBuiltSink([this](const std::string& what) { notBuilt.push_back(what); });
    ASSERT_NE(wb_HomeHandle, nullptr);
    // The tests dereference both objects without asking again, so a session without them ends
    // here.
    ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  }
  // The sink captures this fixture and has to go before it is destroyed.
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    wb_KeySchedule = savedKeys;
    OthersFixture::TearDown();
    SetClock(nullptr);
  }
  // Forgets the notices so far; without it a check for silence would find those of the step
  // before.
  void Clear() { wb_NoteForm->FMessages.clear(); }
  // The placeholder keeps silence apart from a notice with empty text, which some messages do
  // give.
  std::string LastNotice() const { return Notices().empty() ? "<none>" : Notices().back(); }
  // Copies the bytes of the double as they are, so NaN and infinity reach the handler unchanged
  // too.
  static std::string F64(double v) {
    std::string s(8, '\0');
    std::memcpy(s.data(), &v, 8);
    return s;
  }
  // A fixed field of 17 bytes: the length, the name, then zeros. A name of two bytes gives 02, the
  // name and 14 zeros. The field holds names up to 16 bytes; a longer one would be cut while its
  // length byte kept the full size.
  static std::string Name17(const std::string& name) {
    std::string f = U8(static_cast<uint8_t>(name.size())) + name;
    f.resize(17, '\0');
    return f;
  }
  // A count, then six bytes an entry: item, a value that is 0 here, and the amount. Two entries
  // make 2 + 12 = 14 bytes.
  static std::string Entries(const std::vector<std::pair<uint16_t, uint16_t>>& items) {
    std::string m = U16(static_cast<uint16_t>(items.size()));
    for (const auto& [item, count] : items) m += U16(item) + U16(0) + U16(count);
    return m;
  }
  // A selling-stall row as the server lists it.
  static std::string StallRow(uint16_t item, uint32_t price) { return U16(item) + U16(0) + U8(0) + U32(price); }
  // Well-formed payloads for the cut and the mutation tests; the first byte is the sub-message.
  // The order is useful: 77 with mode 1 comes before 74, 75 and 76, so the wishes find lanterns to
  // land on, and 77 with mode 0 rebuilds them near the end.
  static std::vector<std::pair<uint8_t, std::string>> Samples() {
    return {
        {188, U8(17) + U8(1) + U16(10001) + U16(5) + U32(100) + U8(2) + U16(10002) + U16(1) + U32(9)},
        {188, U8(18) + U8(1) + U8(3) + U16(10001) + U16(4) + U32(500)},
        {188, U8(19) + U8(1) + U32(500)},
        {188, U8(20) + U32(20001)},
        {188, U8(21) + U32(900)},
        {188, U8(22) + U8(1)},
        {188, U8(23) + U32(20001) + U16(10001) + U16(3) + U32(40)},
        {188, U8(24) + StallRow(10001, 50) + StallRow(10002, 60)},
        {188, U8(25) + U32(20001)},
        {188, U8(26) + U8(1) + U8(0) + StallRow(10001, 70)},
        {188, U8(27) + U8(0) + U16(0) + U16(0) + U8(0)},
        {188, U8(28)},
        {188, U8(29) + U8(1) + U8(2) + U16(0) + U16(0) + U8(0)},
        {188, U8(30) + U32(20001) + U32(800) + U16(10001) + U16(0) + U8(0)},
        {188, U8(31) + U16(21000) + U8(3) + U8(1) + U16(21001) + U8(4) + U8(0)},
        {188, U8(46) + U16(2) + U16(10001) + U16(0) + U16(4) + U16(10002) + U16(0) + U16(1)},
        {188, U8(47) + U8(1)},
        {188, U8(48) + U16(1) + U16(10001) + U16(0) + U16(4)},
        {188, U8(49) + U8(1)},
        {188, U8(50) + U16(2) + Name17("甲") + Name17("乙")},
        {188, U8(51) + U32(20001) + U8(2) + "甲" + U16(1) + U16(10002) + U16(0) + U16(9)},
        {188, U8(52) + U8(1)},
        {188, U8(53) + U8(2) + "甲" + U8(2) + "乙"},
        {188, U8(38) + U32(30)},
        {188, U8(39) + U32(30)},
        {188, U8(40) + U32(50) + U8(1)},
        {188, U8(41) + U32(50) + U8(2)},
        {188, U8(42) + U8(1) + U32(70)},
        {188, U8(43) + U8(2) + U32(70)},
        {188, U8(44)},
        {188, U8(63) + U32(20001) + U32(kOwn)},
        {188, U8(66) + "消息"},
        {188, U8(80) + U16(10001) + U8(2)},
        {188, U8(81) + U16(10001) + U8(2)},
        {188, U8(91) + U8(1) + U8(1)},
        {188, U8(95) + U8(3) + U8(1)},
        {188, U8(96) + U32(kOwn)},
        {188, U8(98) + F64(1.5)},
        {188, U8(99) + U8(2) + U16(125)},
        {188, U8(65) + U32(20001)},
        {188, U8(77) + U8(1)},
        {188, U8(74) + U32(20001) + U8(3) + "愿"},
        {188, U8(75) + U32(20001) + U8(3) + U8(2) + "愿" + U32(kOwn) + U8(36) + U8(0)},
        {188, U8(76) + U8(5)},
        {188, U8(78) + U16(30)},
        {188, U8(79) + U16(10001) + U8(2) + U16(10002) + U8(1)},
        {188, U8(92) + U16(700)},
        {188, U8(93) + U32(kOwn) + U16(4)},
        {188, U8(94)},
        {188, U8(77) + U8(0)},
    };
  }
};

TEST_F(HouseServices, ThePurchaseStallOpensWithItsOrdersAndTracksThem) {
  // The sub-message alone, with no orders after it, still opens the window.
  Dispatch(188, U8(17));
  ASSERT_NE(SessionSlot(&THousesState::wb_RegraterForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_RegraterForm)->FRowCount, 0);

  // The empty window is released first so that the next message builds a new one from its own
  // rows.
  ReleaseStallWindows();
  // Nine bytes an order: row id, item, amount, price. The ids 1, 2 and 4 leave a gap, so they
  // cannot be mistaken for positions.
  Dispatch(188, U8(17) + U8(1) + U16(10001) + U16(5) + U32(100) + U8(2) + U16(10002) + U16(7) + U32(9) + U8(4) +
                    U16(10003) + U16(1) + U32(3));
  Twix_RegraterForm& w = *SessionSlot(&THousesState::wb_RegraterForm);
  ASSERT_EQ(w.FRowCount, 3);
  EXPECT_EQ(w.FRows[1].Item, 10002);
  EXPECT_EQ(w.FRows[1].Count, 7u);
  EXPECT_EQ(w.FRows[1].Price, 9u);

  // The middle order is withdrawn: two rows stay in their old order.
  wb_Role1->FMoney = 100;
  // Set beforehand, so the check below proves that the withdrawal clears the flag of row id 2.
  w.FRowFlags[2] = 1;
  Dispatch(188, U8(19) + U8(2) + U32(300));
  ASSERT_EQ(w.FRowCount, 2);
  EXPECT_EQ(w.FRows[0].Item, 10001);
  EXPECT_EQ(w.FRows[1].Item, 10003);
  // The rows behind the withdrawn one move up, and the place left over at the end must be emptied,
  // or the third order would appear twice.
  EXPECT_EQ(w.FRows[2].Item, 0);
  EXPECT_EQ(w.FRowFlags[2], 0);
  // The money in the message replaces the old amount: 300, not 100 + 300.
  EXPECT_EQ(wb_Role1->FMoney, 300u);

  // A refused order clears only its flag and sets the money.
  w.FRowFlags.fill(1);
  Dispatch(188, U8(18) + U8(2) + U8(5) + U16(10001) + U16(4) + U32(250));
  EXPECT_EQ(w.FRowFlags[5], 0);
  EXPECT_EQ(w.FRowFlags[4], 1);
  EXPECT_EQ(w.FRowCount, 2);
  EXPECT_EQ(wb_Role1->FMoney, 250u);

  // A placed order takes its name from the item list and holds back the money paid.
  w.FItemList = {{"甲", 10004, 1, 2, 3}, {"一二三四五六七八九十", 10005, 4, 5, 6}};
  // FPicked counts from 0 and points at the second item of the list, the one the message names.
  w.FPicked = 1;
  Dispatch(188, U8(18) + U8(1) + U8(6) + U16(10005) + U16(8) + U32(200));
  ASSERT_EQ(w.FRowCount, 3);
  // Twenty bytes of name are cut to ten, which leaves five characters.
  EXPECT_EQ(w.FRows[2].Name, "一二三四五");
  EXPECT_EQ(w.FRows[2].RowId, 6);
  EXPECT_EQ(w.FItemList[1].Ordered, 8u);
  // The reserved sum is the drop in money: 250 before, 200 after, so 50 is held back.
  EXPECT_EQ(w.FItemList[1].Reserved, 50u);
  EXPECT_EQ(w.FItemList[1].OrderedFlag, 1);
  EXPECT_EQ(wb_Role1->FMoney, 200u);
}

TEST_F(HouseServices, TheSellingStallOpensTheRightWindowAndRemovesRows) {
  Twix_homeHandle& home = *wb_HomeHandle;
  // A plot the own character rents from somebody else: the owner's window.
  home.FOwnerId = 20001;
  home.FTenantId = kOwn;
  Dispatch(188, U8(24) + StallRow(10001, 50) + StallRow(10002, 60));
  ASSERT_NE(SessionSlot(&THousesState::wb_ChandleryForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_ChandleryBuyerForm), nullptr);
  EXPECT_EQ(home.FStallCount, 2);
  EXPECT_EQ(SessionSlot(&THousesState::wb_ChandleryForm)->FRows[1].Slot, 2);
  EXPECT_EQ(SessionSlot(&THousesState::wb_ChandleryForm)->FRows[1].Price, 60u);
  // The name comes from the item table, as the row in the message carries only the number, and is
  // cut to ten bytes.
  EXPECT_EQ(SessionSlot(&THousesState::wb_ChandleryForm)->FRows[1].Name, GetItemRecord(10002).NameText().substr(0, 10));
  // Somebody else's stall: the buyer's window.
  home.FTenantId = 0;
  Dispatch(188, U8(24) + StallRow(10001, 50));
  ASSERT_NE(SessionSlot(&THousesState::wb_ChandleryBuyerForm), nullptr);
  // Both kinds of stall window have been opened by now; releasing them lets the full stall start
  // with a new one.
  ReleaseStallWindows();

  // A full stall: removing slot 29 moves row 30 up and clears the last row.
  home.FOwnerId = kOwn;
  std::string full;
  for (uint16_t k = 0; k < 30; ++k) full += StallRow(static_cast<uint16_t>(10001 + k), 10u + k);
  Dispatch(188, U8(24) + full);
  Twix_ChandleryForm& w = *SessionSlot(&THousesState::wb_ChandleryForm);
  // With thirty rows the step is 222 / 20, which whole-number division makes 11.
  EXPECT_EQ(w.FScrollStep, 222 / 20);
  // The answer to a removal does not say which row went; the handler takes it from this field,
  // which counts from 1. Slot 29 is index 28, item 10029.
  home.FRemoveSlot = 29;
  Dispatch(188, U8(27) + U8(0) + U16(0) + U16(0) + U8(0));
  EXPECT_EQ(home.FStallCount, 29);
  // The row before the removed one stays where it is.
  EXPECT_EQ(w.FRows[27].Item, 10028);
  EXPECT_EQ(w.FRows[28].Item, 10030);
  // The slot number belongs to the place and not to the goods: item 10030 moves up and becomes
  // slot 29, and the emptied last row keeps slot 30.
  EXPECT_EQ(w.FRows[28].Slot, 29);
  EXPECT_EQ(w.FRows[29].Item, 0);
  EXPECT_EQ(w.FRows[29].Slot, 30);
  // A slot outside the stall removes nothing and keeps the counts.
  for (int32_t slot : {0, 31}) {
    home.FRemoveSlot = slot;
    Dispatch(188, U8(27) + U8(0) + U16(0) + U16(0) + U8(0));
    EXPECT_EQ(home.FStallCount, 29) << slot;
    EXPECT_EQ(w.FRows[28].Item, 10030) << slot;
  }
  // An added item takes the first free row as the new last slot.
  Dispatch(188, U8(26) + U8(1) + U8(0) + StallRow(10002, 70));
  EXPECT_EQ(home.FStallCount, 30);
  EXPECT_EQ(w.FRows[29].Item, 10002);
  EXPECT_EQ(w.FRows[29].Slot, 30);
  // The standard price is looked up in the item table, 101 for this item, and kept apart from the
  // 70 asked for it.
  const uint32_t standard = GetItemRecord(10002).Price;
  EXPECT_EQ(w.FRows[29].StandardPrice, standard);
  // Result 2 is a refusal and gives the failure notice.
  Dispatch(188, U8(26) + U8(2) + U8(0) + StallRow(10002, 70));
  EXPECT_EQ(LastNotice(), "设置贩卖物品失败");
}

TEST_F(HouseServices, APurchaseFromAStallClosesTheBuyersWindow) {
  wb_HomeHandle->FOwnerId = 20001;
  Dispatch(188, U8(24) + StallRow(10001, 50));
  ASSERT_NE(SessionSlot(&THousesState::wb_ChandleryBuyerForm), nullptr);
  // A mark on a row and one in the selection, so the refusal has something to clear.
  SessionSlot(&THousesState::wb_ChandleryBuyerForm)->FRows[0].Selected = 1;
  SessionSlot(&THousesState::wb_ChandleryBuyerForm)->FSelection[3] = 7;
  // A failed purchase keeps the window open and only resets the choice, so the buyer can pick
  // again.
  Dispatch(188, U8(29) + U8(1) + U8(1) + U16(0) + U16(0) + U8(0));
  EXPECT_EQ(SessionSlot(&THousesState::wb_ChandleryBuyerForm)->FRows[0].Selected, 0);
  EXPECT_EQ(SessionSlot(&THousesState::wb_ChandleryBuyerForm)->FSelection[3], 0);
  EXPECT_EQ(LastNotice(), "你的金钱不足, 购买失败");
  Dispatch(188, U8(28));
  EXPECT_EQ(SessionSlot(&THousesState::wb_ChandleryBuyerForm), nullptr);
  EXPECT_EQ(LastNotice(), "你已成功买入点选物品");
  // The whole test has sent this one request, so the refused purchase sent nothing.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x9E\x1C", 2)});
  // Without the window nothing is said.
  Clear();
  // The success message acts only through the open window; arriving again after it has closed, it
  // gives no second notice.
  Dispatch(188, U8(28));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(HouseServices, TheHouseListOpensOnlyWithAHouseAndWhenAskedFor) {
  Twix_homeHandle& home = *wb_HomeHandle;
  home.FHouseListAsked = 1;
  // Four bytes a plot: map, plot number and a byte that is 0 where no house stands. Both plots are
  // empty here, so the list is refused, though its entries are still stored.
  Dispatch(188, U8(31) + U16(21000) + U8(3) + U8(0) + U16(21001) + U8(4) + U8(0));
  EXPECT_EQ(LastNotice(), "目前你没有任何房子 无法使用此指令");
  EXPECT_EQ(SessionSlot(&THousesState::wb_PickUpForm), nullptr);
  // The request is used up even when it ends in a refusal; a flag left standing would make a later
  // list count as asked for.
  EXPECT_EQ(home.FHouseListAsked, 0);
  EXPECT_EQ(home.FListKind, 4);
  EXPECT_EQ(home.FHouseList[1].PlotNo, 4);

  Clear();
  Dispatch(188, U8(31) + U16(21000) + U8(3) + U8(2));
  ASSERT_NE(SessionSlot(&THousesState::wb_PickUpForm), nullptr) << "not asked for: made and kept hidden";
  EXPECT_TRUE(Notices().empty());
  home.FHouseListAsked = 1;
  Dispatch(188, U8(31) + U16(21000) + U8(3) + U8(2) + U16(21001) + U8(4) + U8(0));
  ASSERT_NE(SessionSlot(&THousesState::wb_PickUpForm), nullptr);
  // Two plots are listed but only the first has a house. Its byte of 2 still counts as one house,
  // so the count goes by plots.
  EXPECT_EQ(SessionSlot(&THousesState::wb_PickUpForm)->FPlotCount, 2);
  EXPECT_EQ(SessionSlot(&THousesState::wb_PickUpForm)->FHouseCount, 1);
  // The house's map is not sent; it is worked out from the plot's map and number.
  EXPECT_EQ(home.FHouseList[0].HouseMaps[0], Twix_homeHandle::HouseMapOf(21000, 3));
  EXPECT_EQ(home.FHouseListAsked, 0);
}

TEST_F(HouseServices, Notices) {
  Known(20001, "阿福");
  const std::string item = GetItemRecord(10001).NameText();
  // Each payload is dispatched on its own and must give exactly this one notice.
  struct TCase {
    std::string Payload;
    std::string Notice;
  };
  // The rows cover the result codes and the texts built from values: 125 minutes read as 2 hours 5
  // minutes and 59 as 0 hours 59. The unknown id 30303 leaves the name out of the sentence, and
  // result 7 of sub-message 41 gives a notice with empty text.
  const TCase cases[] = {
      {U8(20) + U32(20001), "阿福正在使用此摊位, 其他人不能使用"},
      {U8(25) + U32(30303), "正在使用此摊位, 其他人不能使用"},
      {U8(21) + U32(900), "被收购成功 收购总额已付款给你"},
      {U8(22) + U8(2), "主人身上物品超过负重 交易失败"},
      {U8(23) + U32(20001) + U16(10001) + U16(3) + U32(40), "你要收购数量3金额40两的" + item + "已成功向阿福收购"},
      {U8(30) + U32(20001) + U32(800) + U16(10001) + U16(0) + U8(0) + U16(10001) + U16(0) + U8(0),
       "阿福已成功向你买入" + item + " " + item + " "},
      {U8(40) + U32(50) + U8(1), "设定棋盘价格成功 一次50 两"},
      {U8(40) + U32(50) + U8(2), "设定棋盘价格失败"},
      {U8(41) + U32(80) + U8(1), "设定床的价格成功 一次80 两"},
      {U8(41) + U32(80) + U8(7), ""},
      {U8(42) + U8(2) + U32(7), "钱不够休息失败"},
      {U8(43) + U8(2) + U32(7), "钱不够,不能使用"},
      {U8(80) + U16(10001) + U8(2), "已成功放置2颗" + item},
      {U8(81) + U16(10001) + U8(1), "已成功提领1颗" + item},
      {U8(99) + U8(2) + U16(125), "胆识令牌效果剩余约2小时5分"},
      {U8(99) + U8(1) + U16(59), "根骨令牌效果剩余约0小时59分"},
  };
  for (const TCase& c : cases) {
    Clear();
    Dispatch(188, c.Payload);
    // Comparing the whole list catches a second notice as well as a wrong one.
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice}) << int(c.Payload[0]);
  }
  // Unknown result codes and a payload that ends after its first byte must stay silent, unlike the
  // empty notice above.
  for (const std::string& silent : {U8(22) + U8(3), U8(99), U8(99) + U8(3) + U16(5), U8(42) + U8(3) + U32(5)}) {
    Clear();
    Dispatch(188, silent);
    EXPECT_TRUE(Notices().empty()) << int(silent[0]);
  }
}

TEST_F(HouseServices, FeesAreAskedAndOnlyOkPays) {
  struct TCase {
    uint8_t Sub;
    std::string Prompt;
    std::string Request;
  };
  // The fee in the prompt comes from the message; the request sent on OK names only the action and
  // no amount.
  const TCase cases[] = {{38, "小游戏,需要要花银两 30 两是否要使用？", std::string("\x9E\x24", 2)},
                         {39, "休息要花银两 30 两是否要休息？", std::string("\x9E\x23", 2)}};
  for (const TCase& c : cases)
    for (bool ok : {true, false}) {
      Dispatch(188, U8(c.Sub) + U32(30));
      EXPECT_EQ(wb_OKCancelForm->Prompt, c.Prompt);
      ASSERT_TRUE(wb_OKCancelForm->OnConfirm);
      // The callback is called directly, so both answers run through the same function and only
      // true may send.
      wb_OKCancelForm->OnConfirm(ok, 0);
      EXPECT_EQ(Sent(), ok ? std::vector<std::string>{c.Request} : std::vector<std::string>{}) << int(c.Sub);
      // Calling the callback does not go through the box itself, so it is cancelled here to free
      // it for the next question.
      wb_OKCancelForm->Cancel();
    }
}

TEST_F(HouseServices, RestingInAHouseSendsTheRestRequestAndSetsTheMoney) {
  wb_Role1->FMoney = 500;
  Dispatch(188, U8(42) + U8(1) + U32(420));
  // The message carries the money left and not the fee: 500 becomes 420.
  EXPECT_EQ(wb_Role1->FMoney, 420u);
  EXPECT_EQ(LastNotice(), "过夜休息...");
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Only the two leading bytes are compared, since the other five of the seven hold the serial and
  // the check byte.
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\x57\x04", 2));
  EXPECT_EQ(sent[0].size(), 7u) << "serial and check byte";
  EXPECT_EQ(Twb_SceneCtrl::RestActive, 1);
  // These are static members and outlive the session, so they are reset by hand; a rest left
  // active would carry over into other tests.
  Twb_SceneCtrl::RestActive = 0;
  Twb_SceneCtrl::RestFilling = 0;
  // A money field with the top bit set changes nothing.
  Dispatch(188, U8(42) + U8(1) + U32(0x80000000u));
  EXPECT_EQ(wb_Role1->FMoney, 420u);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(HouseServices, MarksReachKnownPlayersAndTheOwnFlags) {
  Known(20001, "阿福");
  // Nine bytes: two ids and a short tail.
  Dispatch(188, U8(63) + U32(20001) + U32(kOwn) + U8(1));
  EXPECT_EQ(Player(20001)->FStepMarkA, 1);
  // Sub-message 63 sets the first mark only; the third rebirth needs 96.
  EXPECT_EQ(Player(20001)->FStepMarkB, 0);
  EXPECT_EQ(wb_Role1->FMeridiansOpen, 1);
  EXPECT_EQ(wb_Role1->FThirdRebirth, 0);
  // The unknown id comes first to show that it is passed over and the own id behind it is still
  // handled.
  Dispatch(188, U8(96) + U32(30303) + U32(kOwn));
  EXPECT_EQ(wb_Role1->FThirdRebirth, 1);
  Dispatch(188, U8(44));
  EXPECT_TRUE(SessionSlot(&TWorldState::wb_HighLevelSkill)->FHasStrongBox);
}

TEST_F(HouseServices, PillsAndHeartsKeepTheirTimesAndDefences) {
  Twix_HighLevelSkill& h = *SessionSlot(&TWorldState::wb_HighLevelSkill);
  // Both sums are worked out first, so the defences noted below are settled values and any later
  // difference comes from the pills.
  h.SumEquipElementAttrs(0);
  h.SumEquipSpecialAttrs();
  const int32_t sun = h.FSunDefence, ice = h.FIceDefence;
  // A pill started twice raises its defence once; its end takes the raise back.
  Dispatch(188, U8(91) + U8(1) + U8(1));
  Dispatch(188, U8(91) + U8(1) + U8(1));
  // 200 and not 400: the second start finds the pill active already and adds nothing.
  EXPECT_EQ(h.FSunDefence, sun + 200);
  EXPECT_EQ(LastNotice(), "烈日丹药效开始 日防加200");
  Dispatch(188, U8(91) + U8(1) + U8(0));
  EXPECT_EQ(h.FSunDefence, sun);
  EXPECT_EQ(h.FElementPills[0], 0);
  EXPECT_EQ(LastNotice(), "烈日丹药效结束");
  // Pill 4 acts on another element, so the sun defence must stay at its starting value.
  Dispatch(188, U8(91) + U8(4) + U8(1));
  EXPECT_EQ(h.FIceDefence, ice + 200);
  EXPECT_EQ(h.FSunDefence, sun);
  Clear();
  // Pill numbers end at 4; the next one gives no notice.
  Dispatch(188, U8(91) + U8(5) + U8(1));
  EXPECT_TRUE(Notices().empty());

  // One heart at a time: a new heart clears the others' start.
  h.FEffects[1].Active = 77;
  h.FEffects[0].Active = 66;
  Dispatch(188, U8(95) + U8(3) + U8(1));
  EXPECT_EQ(h.FEffects[1].Active, 0);
  EXPECT_EQ(h.FEffects[0].Active, 66);
  EXPECT_EQ(LastNotice(), "圣洁之心药效开始");
  // The four fields are filled so that the end of the effect has something to wipe.
  h.FEffects[2] = {5, 6, 7, 8};
  Dispatch(188, U8(95) + U8(3) + U8(2));
  EXPECT_EQ(h.FEffects[2].Item, 0);
  EXPECT_EQ(h.FEffects[2].Active, 0);
  EXPECT_EQ(LastNotice(), "圣洁之心药效结束");
  Dispatch(188, U8(95) + U8(15) + U8(1));
  EXPECT_EQ(LastNotice(), "无极铠卷开始使用");
  // This effect has no text, but a notice is still given; plain silence would have left the
  // previous text as the last one.
  Dispatch(188, U8(95) + U8(16) + U8(1));
  EXPECT_EQ(LastNotice(), "");
}

TEST_F(HouseServices, TheLargePillsDaysMustBeARealSpan) {
  Twix_HighLevelSkill& h = *SessionSlot(&TWorldState::wb_HighLevelSkill);
  Dispatch(188, U8(98) + F64(1.5));
  // The span is added to the halted clock: 46000.25 + 1.5.
  EXPECT_DOUBLE_EQ(h.FDoublePillExpiry, 46001.75);
  // Finding the prefix at position 0 means the notice starts with it; the date after it is not
  // compared.
  EXPECT_EQ(LastNotice().rfind("自修加倍丹(大)期限至", 0), 0u) << LastNotice();
  // Reset, so an expiry written for one of the bad spans below would show.
  h.FDoublePillExpiry = 0;
  // A negative span, one too long, and the two that slip past careless checks: NaN makes every
  // ordered comparison false, so a test for too small or too large would let it through.
  for (double bad : {-1.0, 49711.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
    Clear();
    Dispatch(188, U8(98) + F64(bad));
    EXPECT_TRUE(Notices().empty()) << bad;
    EXPECT_EQ(h.FDoublePillExpiry, 0) << bad;
  }
}

TEST_F(HouseServices, LogisticsListsAreKeptApartAndMovesTakeFromThePickedRow) {
  TLogisticsLists& l = SessionValue(&TItemsState::wb_LogisticsLists);
  l = {};
  // Put in by hand to show that loading the item lists leaves the grantors alone.
  l.Grantors = {"甲"};
  Dispatch(188, U8(48) + Entries({{10001, 4}, {10002, 7}}));
  ASSERT_EQ(l.Bank.size(), 2u);
  EXPECT_EQ(wb_OzmForm->FTitle, "请选择欲存放物品");
  ASSERT_EQ(wb_OzmForm->FRows.size(), 2u);
  // Another player's centre replaces only its own list.
  Dispatch(188, U8(51) + U32(20001) + U8(2) + "甲" + Entries({{10003, 9}}));
  EXPECT_EQ(l.Other.size(), 1u);
  EXPECT_EQ(l.OtherOwner, 20001u);
  EXPECT_EQ(l.Bank.size(), 2u);
  EXPECT_EQ(l.Grantors, std::vector<std::string>{"甲"});

  // Two of the seven pieces of row 2 went into the centre.
  Dispatch(188, U8(48) + Entries({{10001, 4}, {10002, 7}}));
  // Pick counts rows from 1, so 2 is Bank[1]. The success message carries no row or amount; both
  // come from these fields, and 7 - 2 leaves 5.
  l.Pick = 2;
  l.Amount = 2;
  Dispatch(188, U8(47) + U8(1));
  EXPECT_EQ(l.Bank[1].Count, 5);
  // The name is padded to 24 bytes, so the amount starts in the same column in every row.
  EXPECT_EQ(wb_OzmForm->FRows[1].Text, l.Bank[1].Name + std::string(24 - l.Bank[1].Name.size(), ' ') + "x 5");
  EXPECT_EQ(LastNotice(), "已成功把指定的物品放入物流中心");
  // More than the row holds, or a row outside the list: the notice only.
  for (const auto& [pick, amount] : std::vector<std::pair<int32_t, uint16_t>>{{2, 6}, {3, 1}, {0, 1}}) {
    l.Pick = pick;
    l.Amount = amount;
    Dispatch(188, U8(47) + U8(1));
    EXPECT_EQ(l.Bank[1].Count, 5) << pick;
  }

  Dispatch(188, U8(48) + U16(0));
  EXPECT_TRUE(l.Bank.empty());
  EXPECT_EQ(LastNotice(), "钱庄没有任何物品");
  // The count alone is enough to refuse the message; no entries follow it.
  Dispatch(188, U8(48) + U16(101));
  EXPECT_TRUE(l.Bank.empty()) << "more than a hundred entries are refused";
}

TEST_F(HouseServices, ARightPickOfAKeptListAsksTheAmountTheMoveTakes) {
  TLogisticsLists& l = SessionValue(&TItemsState::wb_LogisticsLists);
  l = {};
  ASSERT_NE(wb_TextInputForm, nullptr);
  // Gives one answer to the amount box. The queues are run afterwards because a box that is still
  // taking its turn would hold up the next one.
  const auto answer = [](const std::string& typed, bool ok) {
    wb_TextInputForm->Editor->SetText(typed);
    if (ok) wb_TextInputForm->OK();
    else wb_TextInputForm->Cancel();
    // The box's turn ends with the window stack's queues.
    wb_MenuHandler->ProcessQueues();
  };
  Dispatch(188, U8(48) + Entries({{10001, 4}, {10002, 7}}));
  TOzm_Form& f = *wb_OzmForm;
  ASSERT_TRUE(f.FOnRightChoose);
  // The list has to stay open on a right pick, as the player may come back to it after the amount.
  EXPECT_FALSE(f.FCloseOnRightChoose);
  f.FOnRightChoose(2);
  EXPECT_EQ(l.Pick, 2);
  // The highlight rests while the amount is asked and comes back when the player returns to the
  // list.
  EXPECT_FALSE(f.FHoverHighlight);
  // The upper bound in the prompt is the amount the row holds.
  EXPECT_EQ(wb_TextInputForm->Prompt, "您将存入" + l.Bank[1].Name + "  请输入数量 1..7");
  // Cancel, nothing, none or more than the row holds keep no move and go back to the
  // list (the last with a notice); an amount held is confirmed first.
  struct TAnswer {
    std::string Typed;
    bool Ok;
    uint16_t Kept;
    std::string Notice;
  };
  const std::string name = l.Bank[1].Name;
  // The limits are tried on both sides: 0 and -4 are below the range, 7 is the whole row, and 8 is
  // one too many and the only rejected answer with a notice.
  for (const TAnswer& a : {TAnswer{"3", false, 0, ""}, TAnswer{"", true, 0, ""}, TAnswer{"0", true, 0, ""},
                           TAnswer{"-4", true, 0, ""}, TAnswer{"8", true, 0, "您没有那么多 " + name + " 请重新输入"},
                           TAnswer{"7", true, 7, ""}, TAnswer{"3", true, 3, ""}}) {
    // The player declines a store still asked before he picks the row again: a
    // question still waiting would keep the next prompt in its turn.
    DeclineEveryBox();
    Clear();
    // Amount and prompt are cleared each round, so a value kept from the round before cannot pass
    // for this answer's.
    l.Amount = 0;
    wb_OKCancelForm->Prompt.clear();
    f.FOnRightChoose(2);
    answer(a.Typed, a.Ok);
    EXPECT_EQ(l.Amount, a.Kept) << a.Typed;
    EXPECT_EQ(wb_OKCancelForm->Prompt, a.Kept ? name + "请问您愿意储存吗" : "") << a.Typed;
    EXPECT_EQ(Notices(), a.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{a.Notice});
    if (!a.Kept) {
      EXPECT_TRUE(f.FHoverHighlight) << "back to the list: " << a.Typed;
    }
  }
  // The move costs 10,000: one less is refused, then the store goes out with the
  // row's key (item and value) and the amount.
  Sent();
  wb_Role1->FMoney = 9'999;
  // The question answered here is the one left by the last round, for three pieces.
  wb_OKCancelForm->OK();
  wb_MenuHandler->ProcessQueues();
  EXPECT_EQ(LastNotice(), "金钱不够 交易失败");
  EXPECT_TRUE(Sent().empty());
  // The refusal ended that move, so the row has to be picked and the amount typed again. This time
  // the question is declined, which sends nothing either.
  f.FOnRightChoose(2);
  answer("3", true);
  wb_OKCancelForm->Cancel();
  wb_MenuHandler->ProcessQueues();
  EXPECT_TRUE(Sent().empty());
  wb_Role1->FMoney = 10'000;
  f.FOnRightChoose(2);
  answer("3", true);
  wb_OKCancelForm->OK();
  wb_MenuHandler->ProcessQueues();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9E\x29" + U16(10002) + U16(0) + U16(3)});
  // The store's result takes the three pieces off row 2.
  Dispatch(188, U8(47) + U8(1));
  EXPECT_EQ(l.Bank[1].Count, 4);
  // The text behind the 24-byte name column follows the new amount: 7 - 3 = 4.
  EXPECT_EQ(f.FRows[1].Text.substr(24), "x 4");

  // The own list stays open after the move until the player closes it; whoever opened
  // the list keeps it, so the other centre's list comes after.
  EXPECT_TRUE(f.FShown);
  f.CloseList();
  Dispatch(188, U8(51) + U32(20001) + U8(2) + "甲" + Entries({{10003, 9}}));
  f.FOnRightChoose(1);
  EXPECT_EQ(wb_TextInputForm->Prompt, "您将提领" + l.Other[0].Name + "  请输入数量 1..9");
  answer("9", true);
  wb_OKCancelForm->OK();
  wb_MenuHandler->ProcessQueues();
  // Taking from another player's centre uses its own request, which puts the owner's id before the
  // item, value and amount.
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x9E\x2E" + U32(20001) + U16(10003) + U16(0) + U16(9)});
  Dispatch(188, U8(52) + U8(1));
  // Taking all nine leaves the row in the list with the amount 0; it is not removed.
  EXPECT_EQ(l.Other[0].Count, 0);
  EXPECT_EQ(LastNotice(), "已成功把物品放入钱庄");
  // A row beyond the list asks nothing.
  wb_TextInputForm->Prompt.clear();
  f.FOnRightChoose(2);
  EXPECT_TRUE(wb_TextInputForm->Prompt.empty());
  // The own centre's list is shown, not kept: no amount to ask.
  f.CloseList();
  Dispatch(188, U8(46) + Entries({{10001, 4}}));
  EXPECT_FALSE(wb_OzmForm->FOnRightChoose);
}

TEST_F(HouseServices, ThePracticeEffectStartsOnTheCharactersFigure) {
  Twb_Man& m = OnMap(20001, "阿福");
  // The counters start above zero, so a restart that forgot to reset them would be noticed.
  m.FBurst.Counters = {3, 2, 1};
  Dispatch(188, U8(65) + U32(20001));
  EXPECT_EQ(m.FBurst.Active, 1);
  EXPECT_EQ(m.FBurst.Counters, (decltype(m.FBurst.Counters){}));
  // The effect is timed from the current frame's time.
  EXPECT_EQ(m.FBurst.Time, wb_NowTime);
  // A character off the map has no figure to show it.
  notBuilt.clear();
  Dispatch(188, U8(65) + U32(30303));
  EXPECT_TRUE(notBuilt.empty());
}

TEST_F(HouseServices, LogisticsPermissions) {
  TLogisticsLists& l = SessionValue(&TItemsState::wb_LogisticsLists);
  l = {};
  // Five is the most a centre can permit: the list of four still leaves a place to grant, the list
  // of five does not.
  std::string four, five;
  for (const char* n : {"甲", "乙", "丙", "丁"}) four += U8(2) + n;
  five = four + U8(2) + "戊";
  // Action says what the list was asked for: 1 grants, 2 revokes, and other values only show it.
  l.Action = 1;
  Dispatch(188, U8(53) + five);
  EXPECT_EQ(LastNotice(), "授权人数已达上限");
  EXPECT_EQ(l.Permits.size(), 5u);
  Clear();
  Dispatch(188, U8(53) + four);
  EXPECT_TRUE(Notices().empty());
  ASSERT_NE(wb_OzmTextInputForm, nullptr);
  EXPECT_EQ(wb_OzmTextInputForm->Prompt, "请输入对方姓名(授权)");
  // A sixth name must not make the list longer than five.
  Dispatch(188, U8(53) + five + U8(2) + "己");
  EXPECT_TRUE(l.Permits.size() <= 5u);
  // The prompt's answers: the own name is refused, another is granted; the revoke
  // prompt sends kind 2.
  struct TAnswer {
    uint8_t Action;
    std::string Name, Sent, Notice;
  };
  const std::string own = wb_Role1->GetName();
  ASSERT_FALSE(own.empty());
  Sent();
  // The names are sent without a length byte; the byte before them repeats the action.
  for (const TAnswer& a : {TAnswer{1, own, "", "不能授权给自己"}, TAnswer{1, "甲", "\x9E\x2B\x01甲", ""},
                           TAnswer{2, "乙", "\x9E\x2B\x02乙", ""}}) {
    Clear();
    l.Action = a.Action;
    // Confirming drops the box, so the rounds after the first need another list to open it again.
    if (!wb_OzmTextInputForm) Dispatch(188, U8(53) + four);
    ASSERT_NE(wb_OzmTextInputForm, nullptr);
    wb_OzmTextInputForm->Editor->Text = a.Name;
    wb_OzmTextInputForm->Confirm();
    EXPECT_EQ(wb_OzmTextInputForm, nullptr);
    const std::vector<std::string> sent = Sent();
    if (a.Sent.empty()) EXPECT_TRUE(sent.empty()) << a.Name;
    else EXPECT_EQ(sent, std::vector<std::string>{a.Sent}) << a.Name;
    EXPECT_EQ(Notices(), a.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{a.Notice});
    if (!a.Sent.empty()) {
      // The server's later result does not say whether it was a grant or a revoke; this remembered
      // value selects the text.
      EXPECT_EQ(l.LastSent, a.Action);
    }
  }
  // Any other action lists the five places.
  l.Action = 0;
  Dispatch(188, U8(53) + U8(2) + "甲");
  ASSERT_TRUE(wb_OzmForm->FShown);
  EXPECT_EQ(wb_OzmForm->FTitle, "授权名单");
  // One name was sent, but the list always has a row for each of the five places, the rest left
  // without a name.
  ASSERT_EQ(wb_OzmForm->FRows.size(), 5u);
  EXPECT_EQ(wb_OzmForm->FRows[0].Text, "甲");
  wb_OzmForm->CloseList();

  struct TCase {
    uint8_t LastSent, Result;
    std::string Notice;
  };
  // The same result 1 reads differently after a grant and after a revoke, while a failure has a
  // single text.
  for (const TCase& c : {TCase{1, 1, "已成功授权物流中心使用人员"}, TCase{2, 1, "已成功取消授权物流中心使用人员"},
                         TCase{1, 2, "设定失败"}}) {
    l.LastSent = c.LastSent;
    Dispatch(188, U8(49) + U8(c.Result));
    EXPECT_EQ(LastNotice(), c.Notice);
  }
  Dispatch(188, U8(50) + U16(0));
  EXPECT_EQ(LastNotice(), "没有任何人授权给你");
  Dispatch(188, U8(50) + U16(2) + Name17("甲") + Name17("乙"));
  EXPECT_EQ(l.Grantors, (std::vector<std::string>{"甲", "乙"}));
  // The grantors' list: a pick asks what to do with that grantor.
  TOzm_Form& f = *wb_OzmForm;
  ASSERT_TRUE(f.FShown);
  EXPECT_EQ(f.FTitle, "玩家名单");
  ASSERT_EQ(f.FRows.size(), 2u);
  EXPECT_EQ(f.FRows[1].Text, "乙");
  struct TPick {
    int32_t Grantor, Action;
    std::string Sent;
  };
  // Pick 3 lies past the two actions offered and must send nothing. The grantor differs between
  // the first two rounds to show that the request names the one picked.
  for (const TPick& p : {TPick{2, 1, "\x9E\x2D乙"}, TPick{1, 2, "\x9E\x49甲"}, TPick{2, 3, ""}}) {
    Dispatch(188, U8(50) + U16(2) + Name17("甲") + Name17("乙"));
    f.CloseList();
    // Choosing a grantor fills the same form with the two actions and a new callback, so the
    // FOnChoose called further down is another function.
    f.FOnChoose(p.Grantor);
    ASSERT_TRUE(f.FShown);
    EXPECT_EQ(f.FTitle, "请选择");
    ASSERT_EQ(f.FRows.size(), 2u);
    EXPECT_EQ(f.FRows[0].Text, "领取物品");
    f.CloseList();
    f.FOnChoose(p.Action);
    const std::vector<std::string> sent = Sent();
    if (p.Sent.empty()) EXPECT_TRUE(sent.empty()) << p.Action;
    else EXPECT_EQ(sent, std::vector<std::string>{p.Sent}) << p.Action;
  }
  f.CloseList();
  Dispatch(188, U8(46) + U16(0));
  EXPECT_EQ(LastNotice(), "物流中心没有任何物品");
}

TEST_F(HouseServices, WishLanternsTakeTheirWishersAndRebuildEmpty) {
  Known(20001, "阿福");
  // Without lanterns a wish goes nowhere.
  Dispatch(188, U8(74) + U32(20001) + U8(3) + "愿");
  EXPECT_EQ(WishLanterns(), nullptr);
  Dispatch(188, U8(77) + U8(1));
  ASSERT_NE(WishLanterns(), nullptr);
  Twix_WhishLightHandler* h = WishLanterns();
  // Asking for lanterns that exist already keeps them; building new ones would lose the wishes
  // hung so far.
  Dispatch(188, U8(77) + U8(1));
  EXPECT_EQ(WishLanterns(), h);

  Dispatch(188, U8(74) + U32(20001) + U8(3) + "平安喜乐");
  // The message brings only the wisher's id; the name is looked up among the known players.
  EXPECT_EQ(h->Lantern(3).Name, "阿福");
  EXPECT_EQ(h->Lantern(3).Text, "平安喜乐");
  EXPECT_TRUE(h->Lantern(3).Shown);
  // Only a wish under the own id counts as the own one, and this is another player's.
  EXPECT_FALSE(h->FOwnWished);

  // A list: an unknown wisher, the own wish on the last lantern, then a lantern past
  // 36 that stops the list before the entry after it.
  Dispatch(188, U8(75) + U32(30303) + U8(1) + U8(2) + "甲" + U32(kOwn) + U8(36) + U8(2) + "乙" + U32(20001) +
                    U8(37) + U8(2) + "丙" + U32(20001) + U8(2) + U8(2) + "丁");
  EXPECT_EQ(h->Lantern(1).Name, "不在线上");
  EXPECT_EQ(h->Lantern(1).Text, "甲");
  EXPECT_EQ(h->Lantern(36).Text, "乙");
  EXPECT_TRUE(h->FOwnWished);
  // The entry for lantern 2 is well formed but stands behind number 37, so it is never reached.
  EXPECT_FALSE(h->Lantern(2).Shown);

  Dispatch(188, U8(76) + U8(5));
  EXPECT_EQ(h->FChosen, 5);
  ASSERT_NE(SessionSlot(&THousesState::wb_EditWishMsg), nullptr);
  EXPECT_TRUE(SessionSlot(&THousesState::wb_EditWishMsg)->Visible) << "the wish editor for it";

  // Any other mode rebuilds the lanterns unlit.
  Dispatch(188, U8(77) + U8(0));
  // The lanterns are fetched again and not read through h, which points at the set from before the
  // rebuild.
  ASSERT_NE(WishLanterns(), nullptr);
  EXPECT_FALSE(WishLanterns()->Lantern(3).Shown);
  EXPECT_FALSE(WishLanterns()->FOwnWished);
  // Releasing the stall windows drops the lanterns too.
  ReleaseStallWindows();
  EXPECT_EQ(WishLanterns(), nullptr);
}

TEST_F(HouseServices, TheJewelBoxListsItsStonesAndClosesAfterAResult) {
  std::string stones;
  for (uint16_t k = 0; k < 8; ++k) stones += U16(static_cast<uint16_t>(10001 + k)) + U8(static_cast<uint8_t>(k + 1));
  // Three bytes a stone, item and amount; the last two bytes hold an item without its amount and
  // so make no record.
  Dispatch(188, U8(79) + stones + U16(10020));
  ASSERT_NE(SessionSlot(&THousesState::wb_JewelBox), nullptr);
  Twix_JewelBox& box = *SessionSlot(&THousesState::wb_JewelBox);
  ASSERT_EQ(box.FStoredRows, 8);
  EXPECT_EQ(box.FTable[7].Item, 10008);
  EXPECT_EQ(box.FTable[7].Count, 8);
  EXPECT_EQ(box.FTable[8].Item, 0) << "the short tail fills no row";
  // Eight stones are stored, but the window shows six rows at a time.
  EXPECT_EQ(box.FShownRows, 6);

  // While a box is up, another content is ignored.
  Dispatch(188, U8(79) + U16(10001) + U8(1));
  // The box still holds its eight rows; the one-stone content neither replaced nor joined them.
  EXPECT_EQ(box.FStoredRows, 8);

  Clear();
  Dispatch(188, U8(80) + U16(10001) + U8(2));
  // The result closes the box and destroys it, so the reference taken above must not be used from
  // here on.
  EXPECT_EQ(SessionSlot(&THousesState::wb_JewelBox), nullptr);
  EXPECT_EQ(LastNotice(), "已成功放置2颗" + GetItemRecord(10001).NameText());

  // Thirty records at most: the thirty-first is dropped.
  std::string many;
  for (int k = 0; k < 31; ++k) many += U16(static_cast<uint16_t>(10001 + k)) + U8(1);
  Dispatch(188, U8(79) + many);
  ASSERT_NE(SessionSlot(&THousesState::wb_JewelBox), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_JewelBox)->FStoredRows, 30);
  // The last row kept is the thirtieth record, so the surplus is cut from the end.
  EXPECT_EQ(SessionSlot(&THousesState::wb_JewelBox)->FTable[29].Item, 10030);
}

TEST_F(HouseServices, PeriodPointsAndTheRefiningCursor) {
  // The two bytes differ, so a value read in the wrong byte order would fail.
  Dispatch(188, U8(78) + U16(0x1234));
  EXPECT_EQ(LotteryPeriod(), 0x1234);
  Dispatch(188, U8(92) + U16(700));
  EXPECT_EQ(wb_Role1->FPlayCoins, 700u);
  ASSERT_NE(wb_Cursor, nullptr);
  Dispatch(188, U8(94));
  EXPECT_EQ(wb_Cursor->Kind, 15);
  EXPECT_EQ(wb_Cursor->ActionMode, 1);
}

TEST_F(HouseServices, EveryPayloadCutAtEveryLength) {
  Known(20001, "阿福");
  for (const auto& [code, payload] : Samples())
    for (size_t n = 0; n <= payload.size(); ++n) {
      SCOPED_TRACE(testing::Message() << int(code) << "/" << int(payload[0]) << " cut at " << n);
      EXPECT_NO_THROW(Dispatch(code, payload.substr(0, n)));
      // The stage must still be the game stage; a message that threw the player out would make the
      // remaining cuts meaningless.
      ASSERT_EQ(Ctrl().FStage, 3);
    }
}

TEST_F(HouseServices, MutatedAndRandomPayloads) {
  // The generator gets a fixed number, so a failing run can be repeated.
  THostileBytes rng(120);
  const auto samples = Samples();
  for (int i = 0; i < 1500; ++i) {
    const auto& [code, payload] = samples[rng.Below(samples.size())];
    // About one round in three keeps only the sub-message byte and puts random bytes behind it,
    // which reaches the right handler with senseless fields; the others alter a well-formed
    // payload and so get deeper into it.
    const std::string bytes = rng.OneIn(3) ? payload.substr(0, 1) + rng.Bytes(rng.Below(80)) : rng.Mutate(payload);
    EXPECT_NO_THROW(Dispatch(code, bytes));
    ASSERT_EQ(Ctrl().FStage, 3);
  }
}

}  // namespace
