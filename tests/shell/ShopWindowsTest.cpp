// The two other shops on the game stage: the organisation resource store the scene's
// effect opens (its sums, refusal and request), and the battle-zone shop of the war of
// battle kind 19 (the table each map and shop position reads, the goods it lists, what
// its buy and sell clicks send against the match money and bar, and its close).
#include <gtest/gtest.h>

#include <filesystem>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include "battle/Qor_Warkind_19_Form.h"
#include "engine/Folders.h"
#include "features/trade/Fep_ZoneStoreResForm.h"
#include "features/trade/Qor_DotaStore.h"
#include "fixtures/ZoneGoodsWriter.h"
#include "scene/SceneShopLink.h"
#include "support/TempFolder.h"
#include "ui/MenuHandler.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

#include "OthersFixture.h"
#include "features/trade/TradeState.h"

namespace {

using fixtures::WriteZoneGoods;

// Shared base for both shop windows' tests: a test opens a window through the scene's own entry
// point, drives it by method calls, then compares what was sent and what was noticed. Reading the
// sent messages also empties them, and TakeNotices does the same for notices, so each case in a
// loop is compared with its own output alone.
struct ShopWindows : OthersFixture {
  // The frame's end: the windows closed in it are freed.
  static void Frame() {
    if (wb_MenuHandler) wb_MenuHandler->ProcessQueues();
  }
  // Copies the notices before clearing the note form, so the next call returns just what was added
  // since this one.
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    wb_NoteForm->FMessages.clear();
    return out;
  }
};

// Two steps of stone and one of wood make 20,000 + 10,000, a total of 30,000, and the sum is
// payable with exactly that much money. With 29,999 the store refuses, stays open and sends
// nothing. With nothing set the total is 0, so even an empty purse passes and a request without
// materials goes out.
TEST_F(ShopWindows, TheResourceStoreBuysTheMaterialsSetWhenTheMoneyIsThere) {
  struct Case {
    const char* name;
    int stone, wood;  // steps of 10,000
    uint32_t money;
    std::vector<std::string> sent;
    bool closed;
  };
  // The length 12 is given explicitly because the message holds zero bytes, at which a plain
  // literal would end.
  const std::vector<Case> cases = {
      {"stone and wood", 2, 1, 30'000, {std::string("\x93\x0F\x02\x20\x4E\x00\x00\x01\x10\x27\x00\x00", 12)}, true},
      {"one short", 2, 1, 29'999, {}, false},
      {"nothing set", 0, 0, 0, {"\x93\x0F"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenSceneResourceStore();
    ASSERT_NE(SessionSlot(&TTradeState::wb_ZoneStoreResForm), nullptr);
    TFep_ZoneStoreResForm& f = *SessionSlot(&TTradeState::wb_ZoneStoreResForm);
    EXPECT_EQ(wb_MenuHandler->ModalOwner, &f);
    for (int i = 0; i < c.stone; ++i) f.Step(TFep_ZoneStoreResForm::kStone, true);
    for (int i = 0; i < c.wood; ++i) f.Step(TFep_ZoneStoreResForm::kWood, true);
    f.Step(TFep_ZoneStoreResForm::kSteel, false);  // below 0 stays 0
    // The money is set after the steps, so the refusal checked here comes from Confirm.
    wb_Role1->FMoney = c.money;
    f.Confirm();
    EXPECT_EQ(Sent(), c.sent);
    // The session slot is empty as soon as Confirm has closed the window, before the frame's end
    // has run.
    EXPECT_EQ(SessionSlot(&TTradeState::wb_ZoneStoreResForm) == nullptr, c.closed);
    EXPECT_EQ(TakeNotices(), c.closed ? std::vector<std::string>{} : std::vector<std::string>{"金钱不足"});
    if (!c.closed) {
      EXPECT_EQ(f.FTotal, 30'000) << "the quantities stay";
      f.Close();
      EXPECT_TRUE(Sent().empty());
    }
    // Ends the frame so that the next case starts without the closed window.
    Frame();
  }
}

// The same position can mean another table on another map: position 3 reads dthing4.tbl on 17128
// but dthing5.tbl on 17339. On 17128 the position decides between two tables, and map 1000 reads
// the plain dthing.tbl.
TEST_F(ShopWindows, TheBattleZoneShopsTableFollowsTheMapAndTheShopPosition) {
  struct Case {
    uint16_t map;
    uint8_t kind;
    const char* file;
  };
  const Case cases[] = {
      {17128, 3, "dthing4.tbl"}, {17128, 4, "dthing3.tbl"}, {17320, 0, "dthing3.tbl"}, {17175, 3, "dthing4.tbl"},
      {17339, 3, "dthing5.tbl"}, {17339, 0, "dthing5.tbl"}, {17341, 6, "dthing6.tbl"}, {17011, 3, "dthing2.tbl"},
      {17090, 0, "dthing2.tbl"}, {17173, 3, "dthing.tbl"},  {1000, 0, "dthing.tbl"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.map) + " kind " + std::to_string(c.kind));
    EXPECT_EQ(ZoneShopTableFile(c.map, c.kind), wb_ProgramFolder + "dat\\" + c.file);
  }
}

TEST_F(ShopWindows, TheGoodsAreTheFilledRecordsInOrderAndAShortTableKeepsWholeRecords) {
  // Each entry is record place, item, tag and price. Places 2, 3, 4 and 6 stay unfilled, and the
  // goods list skips them.
  const std::string table = WriteZoneGoods({{0, 501, 1, 10}, {1, 502, 2, 20}, {5, 506, 6, -1}, {7, 508, 8, 80}});
  std::vector<uint16_t> items;
  for (const TZoneGood& g : ZoneShopGoods(ParseZoneGoodsTable(table))) items.push_back(g.Item);
  EXPECT_EQ(items, (std::vector<uint16_t>{501, 502, 506, 508}));
  // Seven and a half records: the half is dropped, the seven are kept.
  const std::vector<TZoneGood> cut = ParseZoneGoodsTable(table.substr(0, 96 * 7 + 48));
  // 96 * 7 + 48 is 720 bytes, which holds seven whole records of 96. Item 508 at place 7 falls in
  // the dropped half.
  ASSERT_EQ(cut.size(), 7u);
  // Parsing keeps the unfilled records, so 506 is found at its place 5, although it is the third
  // filled one.
  EXPECT_EQ(cut[5].Item, 506);
  EXPECT_EQ(cut[5].Tag, 6);
  EXPECT_EQ(cut[5].Price, -1);
  EXPECT_TRUE(ParseZoneGoodsTable(std::string(95, '\x01')).empty());
}

// Adds what the battle-zone shop reads: a program folder with its goods table, the war form with
// the player's place, and that place's squad entry with money and bar. The form is a member of the
// fixture while the global merely points at it, so TearDown has to clear the pointer.
struct ZoneShop : ShopWindows {
  TTempFolder dir;
  std::string savedProgram;
  Tqor_Warkind_19_Form hud;

  void SetUp() override {
    ShopWindows::SetUp();
    savedProgram = wb_ProgramFolder;
    wb_ProgramFolder = dir.Client();
    // Own map 1000 reads the plain table.
    std::filesystem::create_directories(std::filesystem::path(dir.Real()) / "dat");
    dir.Put("dat/dthing.tbl", WriteZoneGoods({{0, 501, 1, 150}, {2, 502, 9, -5}, {3, 503, 0, 10}}));
    wb_Warkind19Form = &hud;
    hud.FPlayerSlot = 3;
    wb_WarFieldSquads = {};
    Own().Money = 150;
  }
  void TearDown() override {
    // The shop is closed and freed first, while the war form, squads and folder it works with are
    // still in place.
    if (SessionSlot(&TTradeState::wb_DotaStore)) SessionSlot(&TTradeState::wb_DotaStore)->Close();
    Frame();
    wb_Warkind19Form = nullptr;
    wb_WarFieldSquads = {};
    wb_ProgramFolder = savedProgram;
    ShopWindows::TearDown();
  }
  // Player places count from 1 and the squad table from 0, so place 3 is entry 2.
  TWarFieldSquadEntry& Own() { return wb_WarFieldSquads[2]; }
  TQor_DotaStore& Open() {
    OpenSceneZoneShop(0);
    // A non-fatal check, because the fatal ones need a function that returns void.
    EXPECT_NE(SessionSlot(&TTradeState::wb_DotaStore), nullptr);
    return *SessionSlot(&TTradeState::wb_DotaStore);
  }
};

// The price is looked up in the table by item, and a negative price or an unlisted item lets the
// request through even with no money. A full bar of six stops the purchase without a notice; item
// 503 costs 10 against 150 held, so money is not the reason there.
TEST_F(ZoneShop, ABuyIsSentWhenTheMatchMoneyReachesThePriceAndTheBarHasRoom) {
  struct Case {
    const char* name;
    uint8_t tab;
    uint16_t item;
    uint32_t money;
    int filled;  // bar slots
    std::vector<std::string> sent;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {"money equal to the price", 0, 501, 150, 0, {"\xD1\x03" + U16(501)}, {}},
      {"one short", 0, 501, 149, 0, {}, {"玩家身上无足够金额！"}},
      {"a negative price is never refused", 0, 502, 0, 5, {"\xD1\x03" + U16(502)}, {}},
      {"an item no record holds", 0, 999, 0, 0, {"\xD1\x03" + U16(999)}, {}},
      {"a full bar", 0, 503, 150, 6, {}, {}},
      {"the sell tab", 1, 501, 150, 0, {}, {"次区只许「买」！"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from a blank entry, or the bar slots filled by an earlier case would still count.
    Own() = TWarFieldSquadEntry{};
    Own().Money = c.money;
    for (int s = 0; s < c.filled; ++s) Own().Carried[static_cast<size_t>(s)] = {600, 1};
    TQor_DotaStore& shop = Open();
    if (c.tab == 1) shop.ShowSellTab();
    shop.BuyItem(c.item);
    EXPECT_EQ(Sent(), c.sent);
    EXPECT_EQ(TakeNotices(), c.notices);
    shop.Close();
    Frame();
  }
}

TEST_F(ZoneShop, TheWindowListsTheGoodsAndTheBarAsItStands) {
  // The filled slots 2, 4 and 6 move up to the front of the window's bar, and the rest is padded
  // with empty ones. The tag 200 is shown as 199.
  Own().Carried = {{{0, 0}, {701, 4}, {0, 0}, {702, 200}, {0, 0}, {703, 1}}};
  TQor_DotaStore& shop = Open();
  std::vector<uint16_t> goods;
  for (const TZoneGood& g : shop.FGoods) goods.push_back(g.Item);
  EXPECT_EQ(goods, (std::vector<uint16_t>{501, 502, 503}));
  std::vector<std::pair<uint16_t, uint8_t>> bar;
  for (const auto& c : shop.FBar) bar.emplace_back(c.Item, c.Tag);
  EXPECT_EQ(bar, (std::vector<std::pair<uint16_t, uint8_t>>{{701, 4}, {702, 199}, {703, 1}, {0, 0}, {0, 0}, {0, 0}}));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &shop);
  shop.Close();
  Frame();
  // A player place outside 1..14 gives an empty bar and buys nothing.
  hud.FPlayerSlot = 15;
  TQor_DotaStore& other = Open();
  for (const auto& c : other.FBar) EXPECT_EQ(c.Item, 0);
  other.BuyItem(501);
  EXPECT_TRUE(Sent().empty());
}

// A sale names the slot, counted from 1, and the item. Item 701 with tag 4 lies in slots 1 and 4,
// and slot 1 is sent; with tag 5 it is found in slot 3.
TEST_F(ZoneShop, ASaleSellsTheLowestEqualSlotAndOnlyOnTheSellTab) {
  Own().Carried = {{{701, 4}, {702, 200}, {701, 5}, {701, 4}, {0, 0}, {0, 0}}};
  TQor_DotaStore& shop = Open();
  shop.SellItem(701, 4);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"次区只许「卖」！"});
  shop.ShowSellTab();
  shop.SellItem(701, 4);
  shop.SellItem(701, 5);
  shop.SellItem(702, 199);  // the slot marked 200 never matches
  // Just two messages for three calls: the bar shows 199 for the third item, but the comparison
  // uses the stored 200.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\xD1\x0D\x01" + U16(701), "\xD1\x0D\x03" + U16(701)}));
  // Closing off the match maps without a battle clears nothing but the window.
  hud.FShopState = 2;
  shop.Close();
  EXPECT_EQ(SessionSlot(&TTradeState::wb_DotaStore), nullptr);
  EXPECT_EQ(hud.FShopState, 2);
}

// Both ends of the match map range count as inside it, so the first and the last map each close
// the shop, while map 1000 leaves it open.
TEST_F(ZoneShop, ABattleOnAMatchMapClosesTheShopAndOneElsewhereLeavesIt) {
  Open();
  ASSERT_TRUE(RaiseGameEvent(TBattleEntering{1000}));
  EXPECT_NE(SessionSlot(&TTradeState::wb_DotaStore), nullptr);
  ASSERT_TRUE(RaiseGameEvent(TBattleEntering{kZoneShopFirstMap}));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_DotaStore), nullptr);
  Open();
  ASSERT_TRUE(RaiseGameEvent(TBattleEntering{kZoneShopLastMap}));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_DotaStore), nullptr);
}

}  // namespace
