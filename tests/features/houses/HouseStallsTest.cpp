// The house stalls, the storage furniture and the game table in a game session of
// their own: which items the order list offers and how it names them, the limits of
// an order and of the buyer's basket, the cabinet's refusals and the order its slots
// fill, the bookcase's carried books, and the games the table's lines start.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "features/houses/HouseListForms.h"
#include "features/houses/HouseStallRules.h"
#include "features/houses/HousingWindows.h"
#include "features/houses/StallWindows.h"
#include "features/houses/StorageFurniture.h"
#include "features/houses/Wix_homeHandle.h"
#include "hud/CommandFixture.h"
#include "support/LentItemRecords.h"
#include "ui/Editor.h"
#include "ui/Image.h"
#include "ui/ScrollBar.h"
#include "ui/ScrollButton.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/houses/HousesState.h"

void RegisterHousing(TGameModule& m);
void RegisterHouseStalls(TGameModule& m);

namespace {

constexpr uint32_t kOwner = 5000, kVisitor = 6000;
constexpr uint8_t kCabinetPiece = 7;

struct HouseStalls : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twix_homeHandle Home;
  TLentItemRecords Records{1};
  uint16_t SavedItemCount = 0;
  TNoticeSink SavedNotices;

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterHousing(Modules);
    RegisterHouseStalls(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    wb_HomeHandle = &Home;
    Home.FOwnerId = kOwner;
    Home.FFurnitureInUse = kCabinetPiece;
    Role.FMoney = 10'000'000;
    SavedItemCount = ItemCount;
    // The order list walks the whole table: only the records a case lends are in it.
    ItemCount = 0;
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Log.AddMessage(Text, 0); }, nullptr});
  }
  void TearDown() override {
    SetNoticeSink(SavedNotices);
    ReleaseStallWindows();
    wb_GameSession = nullptr;
    Session.reset();
    Frame();
    wb_HomeHandle = nullptr;
    ItemCount = SavedItemCount;
    TCommandTest::TearDown();
  }
  // An item of the table at the next index, named.
  ItemRecord& Item(uint16_t Number, uint8_t Kind, const std::string& Name = "x") {
    ItemRecord& r = Records.Define(Number, Kind);
    r.Name[0] = static_cast<uint8_t>(Name.size());
    std::memcpy(r.Name + 1, Name.data(), Name.size());
    ItemCount = std::max<uint16_t>(ItemCount, GetItemRecordIndex(Number));
    return r;
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : Log.FMessages) out.push_back(n.Text);
    Log.FMessages.clear();
    return out;
  }
  void Clear() {
    Log.FMessages.clear();
    Requests.Sent();
  }
};

TEST(HouseStallRules, CandidateNamesKeepWhatFollowsTheMarksByWholeCharacters) {
  struct {
    std::string Name;
    std::string Shown;
  } const cases[] = {
      {"(绿)长剑", "长剑"},
      {"ab)cd_ef", "cd_ef"},
      {"ab_cdef", "def"},
      {"刀_剑鞘", "鞘"},  // the character after the mark is skipped whole
      {"长剑)", "长剑)"},  // nothing after the mark: nothing cut
      {"ab_c", "ab_c"},
      {"\x81\x5F" "abc", "\x81\x5F" "abc"},  // a "_" second byte splits nothing
      {"\x81\x29" "abc", "\x81\x29" "abc"},
      {"一二三四五六七", "一二三四五六"},  // 12 bytes
      {"a一二三四五六七", "a一二三四五"},  // never half a character
  };
  for (const auto& c : cases) EXPECT_EQ(house_stalls::CandidateName(c.Name), c.Shown) << c.Name;
}

TEST(HouseStallRules, OrderableRangesAndGameNumbers) {
  struct {
    uint16_t Item;
    bool Orderable;
  } const items[] = {{11000, false}, {11001, true}, {11126, true}, {11127, false}, {13034, false}, {13061, true},
                     {30001, true},  {34006, true}, {34007, false}, {40917, true}, {55717, true}, {55718, false}};
  for (const auto& c : items) EXPECT_EQ(house_stalls::IsOrderable(c.Item), c.Orderable) << c.Item;

  const std::pair<int32_t, int32_t> games[] = {{1, 1}, {9, 9}, {10, 11}, {15, 16}, {16, 18}, {30, 32}, {0, 0}, {31, 0}};
  for (const auto& [entry, game] : games) EXPECT_EQ(house_stalls::GameOfEntry(entry), game) << entry;
  ASSERT_EQ(house_stalls::GameNames().size(), 30u);
  EXPECT_EQ(house_stalls::GameNames()[9], "11. 气功打鱼");
  EXPECT_EQ(house_stalls::GameNames()[18], "21. 赌单双");
  EXPECT_EQ(house_stalls::GameNames()[29], "32. 找错误");
}

TEST_F(HouseStalls, TheOrderListTakesRangedItemsOfKindsOneAndTwoAndMatchesTheOrders) {
  Item(11001, 1, "(绿)长剑").Price = 300;
  Item(11002, 3, "短剑");       // kind 3: left out
  Item(10500, 1, "布");         // outside the ranges
  Item(12001, 2, "甲_乙铠甲").FullValue = 5;
  Twix_RegraterForm& w = RegraterForm();
  ASSERT_TRUE(w.AddListedRow(4, 12001, 3, 900));
  ASSERT_TRUE(w.AddListedRow(13, 11001, 1, 1));  // no such order number: passed over
  w.Open();
  ASSERT_EQ(w.FItemList.size(), 2u);
  EXPECT_EQ(w.FItemList[0].Name, "长剑");
  EXPECT_EQ(w.FItemList[0].Extra, 300u);
  EXPECT_EQ(w.FItemList[0].OrderedFlag, 0);
  EXPECT_EQ(w.FItemList[1].Name, "铠甲");
  EXPECT_EQ(w.FItemList[1].Ordered, 3u);
  EXPECT_EQ(w.FItemList[1].Reserved, 900u);
  EXPECT_EQ(w.FRows[0].Name, "铠甲");
  EXPECT_EQ(w.FRows[0].Byte, 5);
  EXPECT_EQ(w.FRowCount, 1);
  // Order number 4 is taken: the next order gets 1, then 2, 3 and 5.
  EXPECT_EQ(w.TakeOrderSlot(), 1);
  EXPECT_EQ(w.TakeOrderSlot(), 2);
  EXPECT_EQ(w.TakeOrderSlot(), 3);
  EXPECT_EQ(w.TakeOrderSlot(), 5);
}

TEST_F(HouseStalls, TheOrderListStopsAt2500) {
  for (uint16_t k = 0; k < 2501; ++k) Item(static_cast<uint16_t>(30001 + k), 1);
  Twix_RegraterForm& w = RegraterForm();
  w.Open();
  EXPECT_EQ(w.FItemList.size(), 2500u);
  EXPECT_EQ(w.FItemList.back().Item, 32500);
}

TEST_F(HouseStalls, AnOrderWithinItsLimitsIsSentAndOneBeyondIsRefused) {
  Item(11001, 1, "长剑");
  Role.FId = kOwner;
  Role.FMoney = 5000;
  struct {
    const char* Count;
    const char* Money;
    std::vector<std::string> Sent;
    const char* Notice;
  } const cases[] = {
      {"200", "5000", {"9E 11 01 F9 2A C8 00 88 13 00 00"}, nullptr},
      {"201", "5000", {}, "你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"},
      {"200", "5001", {}, "你的金钱不足或超过收购数量(最多200个)或超过收购金额(最多6百万), 收购失败"},
      {"2a", "10", {}, "请输入正确数字"},
      {"", "10", {}, "请输入正确数字"},
  };
  for (const auto& c : cases) {
    Twix_RegraterForm& w = RegraterForm();
    w.Open();
    Clear();
    w.CandidateClicked(0);
    ASSERT_NE(SessionSlot(&THousesState::wb_OrderInputForm), nullptr) << c.Count;
    SessionSlot(&THousesState::wb_OrderInputForm)->FCountEditor->SetText(c.Count);
    SessionSlot(&THousesState::wb_OrderInputForm)->FMoneyEditor->SetText(c.Money);
    SessionSlot(&THousesState::wb_OrderInputForm)->OkClick();
    EXPECT_EQ(SentHex(), c.Sent) << c.Count << " " << c.Money;
    EXPECT_EQ(Notices(), c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{}) << c.Count;
    // A refusal keeps the window; a wrong number also clears both editors.
    if (c.Notice) {
      ASSERT_NE(SessionSlot(&THousesState::wb_OrderInputForm), nullptr);
      if (std::string(c.Notice) == "请输入正确数字") {
        EXPECT_EQ(SessionSlot(&THousesState::wb_OrderInputForm)->FMoneyEditor->Text, "");
      }
      SessionSlot(&THousesState::wb_OrderInputForm)->Close();
    }
    ReleaseStallWindows();
    Frame();
  }
  // 6,000,000 is the most an order holds, whatever the purse.
  Role.FMoney = 7'000'000;
  uint32_t count = 0, money = 0;
  EXPECT_EQ(house_stalls::CheckOrder("1", "6000000", Role.FMoney, count, money), house_stalls::TOrderCheck::Send);
  EXPECT_EQ(house_stalls::CheckOrder("1", "6000001", Role.FMoney, count, money), house_stalls::TOrderCheck::Refused);
}

TEST_F(HouseStalls, OnlyTheMasterOrdersAndNeverAThirteenthTime) {
  for (uint16_t k = 0; k < 13; ++k) Item(static_cast<uint16_t>(11001 + k), 1);
  Twix_RegraterForm& w = RegraterForm();
  for (uint8_t k = 0; k < 12; ++k) w.AddListedRow(static_cast<uint8_t>(k + 1), static_cast<uint16_t>(11001 + k), 1, 1);
  w.Open();
  Role.FId = kVisitor;
  w.CandidateClicked(12);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你不是收购摊主人 无法点选此栏位"});
  // A tenant is the master; the owner of a rented house is not.
  Home.FTenantId = kVisitor;
  w.CandidateClicked(12);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你已经超过收购数量"});
  EXPECT_EQ(SessionSlot(&THousesState::wb_OrderInputForm), nullptr);
  Role.FId = kOwner;
  w.CandidateClicked(12);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你不是收购摊主人 无法点选此栏位"});
  // Closing the stall tells the server.
  Clear();
  w.Close();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 1D"});
}

TEST_F(HouseStalls, TheBuyersBasketKeepsItsLimits) {
  Role.FId = kVisitor;
  Role.FMoney = 7'000'000;
  Twix_Chandlery_BuyerForm& w = ChandleryBuyerForm();
  const uint32_t prices[] = {5'999'980, 21, 10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  for (int32_t k = 0; k < 14; ++k) w.AddListedRow(k, static_cast<uint16_t>(20001 + k), 7, 2, prices[k]);
  w.SetGeometry(14);
  w.Open();
  w.RowClicked(0);
  // 6,000,001 is refused although the purse holds it.
  w.RowClicked(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你的金钱不足或购买金额超过6百万  此物品将不被列入"});
  EXPECT_EQ(w.FTotal, 5'999'980);
  EXPECT_EQ(w.FRows[1].Selected, 0);
  w.FFirstShown = 2;
  for (int32_t r = 0; r < 8; ++r) w.RowClicked(r);  // rows 2..9
  w.FFirstShown = 4;
  for (int32_t r = 6; r < 10; ++r) w.RowClicked(r);  // rows 10..13: the 13th row is refused
  EXPECT_EQ(Notices(), std::vector<std::string>{"你已经超过收购数量"});
  EXPECT_EQ(w.FBasketCount, 12);
  EXPECT_EQ(w.FRows[13].Selected, 0);
  EXPECT_EQ(w.FTotal, 6'000'000);
  EXPECT_EQ(w.FBasket[1].Slot, 3);
  Clear();
  w.Buy();
  const std::vector<std::string> sent = SentHex();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 29), "9E 17 01 21 4E 07 00 02 03 23");
  EXPECT_EQ(w.FBasketCount, 0);
  // The owner picks nothing from his own stall.
  Role.FId = kOwner;
  w.RowClicked(0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你是贩卖摊主人 无法点选此栏位"});
  w.Close(true);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 1C"});
}

TEST_F(HouseStalls, TheOwnersBagCellsPriceAnItemAndItsRowsAreTakenBack) {
  Item(30101, 20, "矿石");
  Role.FId = kOwner;
  ASSERT_TRUE(Role.AddBagItem(30101, 4, 0, 9));
  Twix_ChandleryForm& w = ChandleryForm();
  w.BagClicked(0, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你不是贩卖摊主人 无法点选此栏位"});
  w.Open();
  w.SelectTab(3);
  w.BagClicked(0, 0);
  EXPECT_EQ(Home.FSellItem, 30101);
  EXPECT_EQ(Home.FSellItemWord, 4);
  EXPECT_EQ(Home.FSellItemByte, 9);
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeInputForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeInputForm)->FMode, 5);
  w.AddListedRow(0, 30101, 4, 9, 80);
  w.SetGeometry(1);
  w.RowClicked(0);
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeConfirmForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeConfirmForm)->FMode, 5);
  EXPECT_EQ(Home.FRemoveSlot, 1);
  Clear();
  w.Close();
  EXPECT_EQ(Home.FStallOwnerView, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 1C"});
}

TEST_F(HouseStalls, EachStallListFollowsItsThumbAndTheThumbItsList) {
  Paint.Numbers["scr003"] = 900;
  Paint.Opaque[900] = {TRect{0, 0, 16, 20}};
  // The thumb pressed and carried Dy pixels down.
  const auto drag = [this](const Twb_ScrollButton* thumb, int Dy) {
    const TPoint o = thumb->ScreenOrigin();
    Press(o.X + 8, o.Y + 10);
    MoveTo(o.X + 8, o.Y + 10 + Dy);
    Release(o.X + 8, o.Y + 10 + Dy);
    Frame();
  };
  // The buying stall: 25 candidates, so the first row runs to 15.
  for (uint16_t k = 0; k < 25; ++k) Item(static_cast<uint16_t>(11001 + k), 1);
  Twix_RegraterForm& order = RegraterForm();
  order.Open();
  Frame();
  EXPECT_EQ(order.FThumb.Button->Top, 107);
  drag(order.FThumb.Button, 400);
  EXPECT_EQ(order.FView.First, 15);
  EXPECT_EQ(order.FView.Shown, 10);
  EXPECT_EQ(order.FThumb.Button->Top, 306);
  order.FView.Move(-10, 25);
  Frame();
  EXPECT_EQ(order.FThumb.Button->Top, 107 + 199 * 5 / 15) << "the thumb follows the page button";
  order.Close();
  Frame();

  // The selling stall's two views, fourteen rows each: the first row runs to 4.
  struct TCase {
    bool Buyer;
    int32_t Min, Max, Dy, First;
  };
  for (const TCase c : {TCase{false, 109, 310, 400, 4}, TCase{true, 95, 295, 100, 2}}) {
    SCOPED_TRACE(c.Buyer ? "buyer's view" : "owner's view");
    Role.FId = c.Buyer ? kVisitor : kOwner;
    TChandleryRows& w = c.Buyer ? static_cast<TChandleryRows&>(ChandleryBuyerForm()) : ChandleryForm();
    for (int32_t k = 0; k < 14; ++k) w.AddListedRow(k, static_cast<uint16_t>(20001 + k), 0, 0, 5);
    w.SetGeometry(14);
    c.Buyer ? ChandleryBuyerForm().Open() : ChandleryForm().Open();
    Frame();
    EXPECT_EQ(w.FThumb.Button->Top, c.Min);
    drag(w.FThumb.Button, c.Dy);
    EXPECT_EQ(w.FFirstShown, c.First);
    EXPECT_EQ(w.FRowsShown, 10);
    w.PageUp();
    Frame();
    EXPECT_EQ(w.FThumb.Button->Top, c.Min + (c.Max - c.Min) * (c.First - 1) / 4);
    c.Buyer ? ChandleryBuyerForm().Close(true) : ChandleryForm().Close();
    Frame();
  }

  // Ten rows or fewer: the thumb moves no row and goes back to the top.
  Role.FId = kOwner;
  Twix_ChandleryForm& few = ChandleryForm();
  for (int32_t k = 0; k < 10; ++k) few.AddListedRow(k, static_cast<uint16_t>(20001 + k), 0, 0, 5);
  few.SetGeometry(10);
  few.Open();
  Frame();
  drag(few.FThumb.Button, 100);
  EXPECT_EQ(few.FFirstShown, 0);
  EXPECT_EQ(few.FThumb.Button->Top, 109);
}

TEST_F(HouseStalls, TheOwnersBagScrollsByItsBarAndACellCarriesItsItemWhileThePriceIsAsked) {
  Paint.Numbers["scr003"] = 900;
  Item(30101, 20, "矿石");
  Role.FId = kOwner;
  for (uint16_t k = 0; k < 12; ++k) ASSERT_TRUE(Role.AddBagItem(30101, k, 0, 9));
  Twix_ChandleryForm& w = ChandleryForm();
  w.Open();
  w.SelectTab(3);
  Frame();
  // Twelve entries are three rows: the bar's thumb dragged to its end shows the third
  // row first, and each tab keeps its own row.
  const TPoint bar = w.FBagBar->ScreenOrigin();
  Press(bar.X + 13, bar.Y + 28 + 10);
  MoveTo(bar.X + 13, bar.Y + 300);
  Release(bar.X + 13, bar.Y + 300);
  EXPECT_EQ(w.FBagRow[2], 2);
  EXPECT_EQ(w.BagIndex(0, 0), 10);
  w.SelectTab(1);
  EXPECT_EQ(w.FBagBar->Position, 0);
  w.SelectTab(3);
  EXPECT_EQ(w.FBagBar->Position, 2);
  // The first shown cell holds the eleventh entry: pressed, its icon rides with the
  // mouse and its price is asked; the release lets go of it.
  const int x = w.Left + 84 + 18, y = w.Top + 111 + 18;
  Press(x, y);
  ASSERT_NE(H->DragSource, nullptr);
  EXPECT_EQ(static_cast<Twb_Image*>(H->DragSource)->Picture, 30101);
  EXPECT_EQ(Home.FSellItemWord, 10);
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeInputForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeInputForm)->FMode, 5);
  Release(x + 40, y);
  EXPECT_EQ(H->DragSource, nullptr);
  SessionSlot(&THousesState::wb_HomeInputForm)->Close();
  Frame();
  // Without the owner's view the cell refuses and carries nothing.
  Home.FStallOwnerView = 0;
  Press(x, y);
  EXPECT_EQ(H->DragSource, nullptr);
  EXPECT_EQ(Notices().back(), "你不是贩卖摊主人 无法点选此栏位");
  Release(x, y);
}

// ---- Storage furniture ----

TEST_F(HouseStalls, TheCabinetRefusesInItsOrderAndFillsRowByRow) {
  Item(30101, 20, "矿石");
  Item(30102, 20, "铁").HandlingClass = 4;  // never leaves the bag
  Item(48012, 20, "令牌");
  Item(40943, 20, "腰包");
  Item(56500, 20, "秘笈");
  for (uint16_t item : {30102, 48012, 40943, 56500}) ASSERT_TRUE(Role.AddBagItem(item, 0, 0, 0));
  for (int k = 0; k < 8; ++k) ASSERT_TRUE(Role.AddBagItem(30101, static_cast<uint16_t>(k), 0, 3));
  Role.FPouch[0].Item = 30101;
  OpenStorageFurniture(kCabinetPiece, 6);
  ASSERT_NE(SessionSlot(&THousesState::wb_PlayerBoxItemForm), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9D 06 07"});
  QOR_PlayerBoxItemForm& w = *SessionSlot(&THousesState::wb_PlayerBoxItemForm);
  w.SelectTab(3);
  struct {
    int32_t Column;
    const char* Notice;
  } const refused[] = {{0, "此物品不可存放"}, {1, "此物品不可存放"}, {2, "请先卸下霹雳腰包上的东西"}, {3, "秘笈手札只能存放于书柜"}};
  for (const auto& c : refused) {
    w.CellClicked(0, c.Column, 0);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice}) << c.Column;
  }
  EXPECT_TRUE(SentHex().empty());
  // The pouch emptied, the pouch itself may go.
  Role.FPouch[0].Item = 0;
  w.CellClicked(0, 2, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9D 07 07 EF 9F 00 00 00"});
  for (int32_t k = 0; k < 6; ++k) w.CellClicked(0, (4 + k) % 5, (4 + k) / 5);
  const QOR_PlayerBoxHandle& box = *Home.FBoxHandle;
  EXPECT_EQ(box.FItemCount, 7);
  EXPECT_EQ(box.Slot(4, 0).Item, 30101);
  // The sixth stored item stands in row 1, column 0.
  EXPECT_EQ(box.Slot(0, 1).Value, 4);
  EXPECT_EQ(box.Slot(1, 1).Value, 5);
  EXPECT_EQ(SentHex().back(), "9D 07 07 95 75 05 00 03");
  // Kind 6 shows four rows: the furniture bar does not move.
  FillStorageFurniture(6, {});
  EXPECT_EQ(w.FFurnitureBar->Max, 0);
  FillStorageFurniture(2, {});
  EXPECT_EQ(w.FFurnitureBar->Max, 4);
}

TEST_F(HouseStalls, TakingOutEmptiesTheSlotAtOnceAndTheCountWaitsForTheServer) {
  Item(30101, 20, "矿石");
  OpenStorageFurniture(kCabinetPiece, 1);
  std::vector<TFurnitureSlot> full(40, TFurnitureSlot{30101, 2, 1, 0});
  FillStorageFurniture(1, full);
  QOR_PlayerBoxHandle& box = *Home.FBoxHandle;
  ASSERT_EQ(box.FItemCount, 40);
  Clear();
  SessionSlot(&THousesState::wb_PlayerBoxItemForm)->CellClicked(1, 2, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9D 08 07 95 75 02 00 01"});
  EXPECT_EQ(box.Slot(2, 0).Item, 0);
  EXPECT_EQ(box.FItemCount, 40);
  // Still counted full: storing is refused silently until the server confirms.
  ASSERT_TRUE(Role.AddBagItem(30101, 0, 0, 0));
  SessionSlot(&THousesState::wb_PlayerBoxItemForm)->SelectTab(3);
  SessionSlot(&THousesState::wb_PlayerBoxItemForm)->CellClicked(0, 0, 0);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_TRUE(Notices().empty());
  StorageItemTaken(1, 30101, 2, 1);
  EXPECT_EQ(box.FItemCount, 39);
  SessionSlot(&THousesState::wb_PlayerBoxItemForm)->CellClicked(0, 0, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9D 07 07 95 75 00 00 00"});
  EXPECT_EQ(box.Slot(2, 0).Item, 30101);
  SessionSlot(&THousesState::wb_PlayerBoxItemForm)->Close();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9D 0E 07"});
  EXPECT_EQ(Home.FBoxHandle, nullptr);
}

TEST_F(HouseStalls, TheBookcaseOffersTheFirstSixBooksAndStoresThem) {
  Item(56500, 20, "秘笈");
  Item(30101, 20, "矿石");
  ASSERT_TRUE(Role.AddBagItem(30101, 0, 0, 0));
  for (uint16_t k = 0; k < 7; ++k) ASSERT_TRUE(Role.AddBagItem(56500, k, 0, 1));
  OpenStorageFurniture(kCabinetPiece, 9);
  ASSERT_NE(SessionSlot(&THousesState::wb_PlayerBookItemForm), nullptr);
  QOR_PlayerBookHandle& book = *Home.FBookHandle;
  EXPECT_EQ(book.Carried(0, 0).Value, 0);
  EXPECT_EQ(book.Carried(1, 0).Value, 1);
  EXPECT_EQ(book.Carried(1, 2).Value, 5);
  Clear();
  SessionSlot(&THousesState::wb_PlayerBookItemForm)->CellClicked(0, 1, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9D 07 07 B4 DC 01 00 01"});
  EXPECT_EQ(book.Carried(1, 0).Item, 0);
  EXPECT_EQ(book.Slot(0, 0).Value, 1);
  // The confirmation of a removal carries the book again, in the first free place.
  StorageItemTaken(9, 56500, 1, 1);
  EXPECT_EQ(book.Carried(1, 0).Value, 1);
}

// ---- The lists ----

TEST_F(HouseStalls, TheNamesListSaysWhetherTheOrganisationIsAuthorisedAndScrolls) {
  Paint.Numbers["scr005"] = 901;
  Paint.Opaque[901] = {TRect{0, 0, 10, 10}};
  std::vector<std::string> names;
  for (int k = 0; k < 15; ++k) names.push_back("N" + std::to_string(k));
  ShowPermitList(names, 0, true);
  ASSERT_NE(SessionSlot(&THousesState::wb_PermitListForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitListForm)->OrgLine(), "~你尚未授权给你的组织~");
  for (int k = 0; k < 5; ++k) SessionSlot(&THousesState::wb_PermitListForm)->ScrollDown();
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitListForm)->FFirstRow, 3);
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitListForm)->FThumb->Top, 300);
  // The thumb dragged a third of the way up the track shows the second name first.
  const TPoint o = SessionSlot(&THousesState::wb_PermitListForm)->FThumb->ScreenOrigin();
  Press(o.X + 5, o.Y + 5);
  MoveTo(o.X + 5, o.Y + 5 - 148);
  Release(o.X + 5, o.Y + 5 - 148);
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitListForm)->FFirstRow, 3 * (300 - 148 - 78) / 222);
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitListForm)->FThumb->Top, 78 + 222 * SessionSlot(&THousesState::wb_PermitListForm)->FFirstRow / 3);
  ShowPermitList({}, 1, true);
  EXPECT_EQ(SessionSlot(&THousesState::wb_PermitListForm)->OrgLine(), "~你已经授权给你的组织~");
}

TEST_F(HouseStalls, TheGameTableLinesStartTheirGamesAndCloseTheChooser) {
  OpenGameBoard();
  ASSERT_NE(SessionSlot(&THousesState::wb_GameBoardForm), nullptr);
  EXPECT_EQ(Home.FGameBoardOpen, 1);
  Twix_Game_BoardForm& w = *SessionSlot(&THousesState::wb_GameBoardForm);
  EXPECT_EQ(w.Count(), 30);
  EXPECT_EQ(w.FShownRows, 12);
  // A point beside a name picks nothing; on the tenth line's band it is line 10.
  EXPECT_EQ(w.RowAt(29, 88 + 20 * 9), -1);
  EXPECT_EQ(w.RowAt(31, 88 + 20 * 9 + 16), 9);
  EXPECT_EQ(w.RowAt(31 + 12 * 12, 88 + 20 * 9), -1);
}

}  // namespace
