// The housing windows in a game session of their own: what each menu line sends, the
// input window's refusals and requests, the money, plot and load edges of the
// confirmations, the offer's answers, and the attributes window's furniture list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "features/houses/HousingRules.h"
#include "features/houses/HousingWindows.h"
#include "features/houses/StallWindows.h"
#include "features/houses/Wix_homeHandle.h"
#include "hud/CommandFixture.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "world/FightState.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/houses/HousesState.h"

// Declared here rather than through a header. SetUp calls it on the module list before the session
// is built from that list.
void RegisterHousing(TGameModule& m);

namespace {

// The wire checks below carry ids with the low byte first: kFriend, 7001 or 0x1B59, shows up as 59
// 1B 00 00, and kVillage, 21001 or 0x5209, as 09 52.
constexpr uint32_t kOwn = 5000;
constexpr int32_t kFriend = 7001;
// Plot 5 of the second village: its index in the fixed table, 1,000,000 to buy and
// 800,000 of land tax.
constexpr uint16_t kVillage = 21001;
// Table indexes start at 1 and the first village fills 1 to 23, so plot 5 of the second village is
// 28.
constexpr uint32_t kPlot5Index = 23 + 5;

// Puts a battle in wb_FightState for as long as the object lives, so a test brackets the battle
// with a block. The destructor stores null instead of the earlier pointer, so two of these must
// not overlap.
struct TBattleUnderWay : TFightState {
  TBattleUnderWay() { wb_FightState = this; }
  ~TBattleUnderWay() override { wb_FightState = nullptr; }
  void RebuildCommandList() override {}
  bool SetCell(int32_t, int32_t, int32_t) override { return false; }
};

// The fixture sets the housing globals on top of TCommandTest's role, scene and request log. Its
// defaults place the player on a house's ground floor with plot 5 of the second village clicked,
// cabinet 5 in use and ample money, so a case states just what differs.
struct Housing : TCommandTest {
  // The cases' set-ups reach the role and the scene.
  using TCommandTest::Role;
  using TCommandTest::Scene;
  // Declaration order matters: Modules is constructed from Handlers, and Session is built from
  // Modules in SetUp. Members are destroyed in reverse, so each outlives what refers to it.
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  Twix_homeHandle Home;
  Twb_PlayerManager Players;
  Twb_Player OwnRecord{static_cast<int32_t>(kOwn)};
  TNoticeSink SavedNotices;

  void SetUp() override {
    TCommandTest::SetUp();
    // Registration has to come before the session is made, because the session is constructed from
    // the modules as they stand then.
    RegisterHousing(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    wb_HomeHandle = &Home;
    wb_PlayerManager = &Players;
    // Own belongs to the base fixture but points at this fixture's OwnRecord from here on, so
    // TearDown must clear the pointer before the record dies.
    Own->FPlayer = &OwnRecord;
    OwnRecord.FName = "Host";
    Known(kFriend, "Guest");
    // OwnRecord is a separate object that the player manager does not hold. The own name is
    // therefore added to the manager too, and the case that sells land to "host" can look it up.
    Known(static_cast<int32_t>(kOwn), "Host");
    Scene.FMapNo = 23001;
    Home.FClickIndex = kPlot5Index;
    Home.FClickMap = static_cast<int16_t>(kVillage);
    Home.FClickPlotNo = 5;
    Home.FFurnitureInUse = 5;
    Role.FMoney = 10'000'000;
    // A carrying capacity of 100.
    Role.FArmStrength = 20;
    // Notices are routed into the same log that Clear empties, which is why an expected notice of
    // "" means none was shown since the last Clear. The lambda captures this, so the previous sink
    // must be back before the fixture goes.
    SavedNotices = SetNoticeSink({[this](const std::string& Text, int) { Log.AddMessage(Text, 0); }, nullptr});
  }
  void TearDown() override {
    SetNoticeSink(SavedNotices);
    // The menu is freed while wb_GameSession is still set, since its slot belongs to the session.
    if (SessionSlot(&THousesState::wb_PickUpForm)) FreePickUpForm();
    // The global is cleared before the session is destroyed, so no destructor finds a
    // half-destroyed session through it.
    wb_GameSession = nullptr;
    Session.reset();
    Frame();
    Own->FPlayer = nullptr;
    wb_PlayerManager = nullptr;
    wb_HomeHandle = nullptr;
    TCommandTest::TearDown();
  }
  // Finds or adds the player with this id and names it. The ASSERT leaves this helper alone, so a
  // failure is recorded but SetUp carries on.
  void Known(int32_t Id, const std::string& Name) {
    Twb_Player* p = Players.GetByIndex(Players.FindOrAddPlayer(Id));
    ASSERT_NE(p, nullptr);
    p->FName = Name;
  }
  void Clear() {
    Log.FMessages.clear();
    // The result is dropped on purpose: taking the sent requests empties the record, so the next
    // check sees just what the case itself sends.
    Requests.Sent();
  }
  // The input window in Mode, given Text and confirmed.
  void Enter(uint8_t Mode, const std::string& Text) {
    // A failed ASSERT in a helper returns from the helper and not from the test, so callers wrap
    // Enter in ASSERT_NO_FATAL_FAILURE. The slot is read afresh after the call, because OkClick
    // may close this window or leave one in the next mode.
    OpenHomeInput(Mode);
    ASSERT_NE(SessionSlot(&THousesState::wb_HomeInputForm), nullptr);
    SessionSlot(&THousesState::wb_HomeInputForm)->FEditor->SetText(Text);
    SessionSlot(&THousesState::wb_HomeInputForm)->OkClick();
  }
  static std::string Hex(const std::string& Bytes) { return sender_test::ToHex(Bytes); }
};

TEST_F(Housing, WhatEachMenuLineSends) {
  // Line is the zero-based line picked in the menu of the given Mode. Cabinet requests begin with
  // 9D and carry the cabinet in use, 05; requests about the house or plot begin with 9E.
  struct TCase {
    const char* Name;
    uint8_t Mode;
    int32_t Line;
    std::function<void(Housing&)> Setup;
    std::vector<std::string> Sent;
    std::string Notice;
  };
  const auto inOrg = [](Housing& t) { t.OwnRecord.FOrgId = 12; };
  // 23001 and 23002 are the two floors of one house. The organisation is set here as well, so the
  // refusal comes from the floor and not from having no organisation.
  const auto upstairs = [](Housing& t) {
    t.OwnRecord.FOrgId = 12;
    t.Scene.FMapNo = 23002;
  };
  // One short of the land tax of 800,000.
  const auto poor = [](Housing& t) { t.Role.FMoney = 799'999; };
  const auto nothing = [](Housing&) {};
  const TCase cases[] = {
      {"the organisation on the ground floor", 0, 0, inOrg, {"9E 08 01"}, ""},
      {"the organisation upstairs", 0, 0, upstairs, {}, "2楼无法授权给组织"},
      {"no organisation", 0, 0, nothing, {}, "你并无任何组织 无法使用此指令"},
      {"the grant list", 0, 2, nothing, {"9E 07"}, ""},
      {"the organisation revoked", 1, 0, nothing, {"9E 08 02"}, ""},
      {"every grant revoked", 1, 2, nothing, {"9E 06"}, ""},
      {"the grant list again", 1, 3, nothing, {"9E 07"}, ""},
      {"no signboard", 2, 6, nothing, {"9E 09 00"}, ""},
      {"the organisation on a cabinet", 3, 2, nothing, {"9D 09 05 01"}, ""},
      {"the organisation off a cabinet", 3, 3, nothing, {"9D 09 05 02"}, ""},
      {"every name off a cabinet", 3, 4, nothing, {"9D 0D 05"}, ""},
      {"a cabinet's list", 3, 5, nothing, {"9D 0A 05"}, ""},
      {"the land tax", 5, 2, nothing, {"9E 1E 09 52 05"}, ""},
      {"the land tax without its money", 5, 2, poor, {}, "你的金钱不足, 缴税失败"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The set-ups change these three fields, so they return to their defaults before each row.
    // Without this the upstairs map would spoil the rows after it.
    OwnRecord.FOrgId = 0;
    Scene.FMapNo = 23001;
    Role.FMoney = 10'000'000;
    c.Setup(*this);
    Clear();
    OpenHomeMenu(c.Mode);
    ASSERT_NE(SessionSlot(&THousesState::wb_PickUpForm), nullptr);
    EXPECT_EQ(SessionSlot(&THousesState::wb_PickUpForm)->FMode, c.Mode);
    SessionSlot(&THousesState::wb_PickUpForm)->PickLine(c.Line);
    // PickLine itself empties the slot, for refused lines as much as for sent ones; no frame has
    // to pass first.
    EXPECT_EQ(SessionSlot(&THousesState::wb_PickUpForm), nullptr) << "the menu closes";
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(LastNotice(), c.Notice);
    Frame();
  }
}

TEST_F(Housing, MenuLinesThatAskForMore) {
  // The grant by name, the sign of a weapon shop, a cabinet's revoke by name, the sale
  // to another player: each opens the input window in its mode with its prompt.
  struct TCase {
    uint8_t Mode;
    int32_t Line;
    uint8_t InputMode;
    const char* Prompt;
  };
  const TCase cases[] = {
      {0, 1, 2, "请输入被授权人姓名"},   {1, 1, 2, "请输入取消被授权人姓名"}, {2, 1, 4, "请输入招牌名称"},
      {3, 1, 2, "请输入取消被授权人姓名"}, {5, 3, 7, "请输入买家姓名"},
  };
  for (const TCase& c : cases) {
    // The mode is a uint8_t, which would be printed as a character without the cast.
    SCOPED_TRACE(int(c.Mode));
    OpenHomeMenu(c.Mode);
    SessionSlot(&THousesState::wb_PickUpForm)->PickLine(c.Line);
    ASSERT_NE(SessionSlot(&THousesState::wb_HomeInputForm), nullptr);
    EXPECT_EQ(SessionSlot(&THousesState::wb_HomeInputForm)->FMode, c.InputMode);
    EXPECT_EQ(SessionSlot(&THousesState::wb_HomeInputForm)->FPrompt, c.Prompt);
    // The sign's window closes here with nothing typed, which can itself send a request. The Clear
    // after the loop drops it before the next exact comparison.
    SessionSlot(&THousesState::wb_HomeInputForm)->Close();
    Frame();
  }
  // The sign menu's click beside its lines asks for the text of the kind chosen last;
  // cancelling with nothing typed still puts that kind up.
  Clear();
  OpenHomeAttributes();
  // The kind is kept in the attributes window, so that window has to be open first. Kind 3 goes
  // out as 04, one higher, while 00 means no signboard.
  SessionSlot(&THousesState::wb_HomeAttForm)->FSignKind = 3;
  OpenHomeMenu(2);
  SessionSlot(&THousesState::wb_PickUpForm)->PickNothing();
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeInputForm), nullptr);
  SessionSlot(&THousesState::wb_HomeInputForm)->Close();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 09 04"});
  // Selling the plot asks first; the answer sends.
  OpenHomeMenu(5);
  SessionSlot(&THousesState::wb_PickUpForm)->PickLine(0);
  ASSERT_NE(wb_OKCancelForm, nullptr);
  // The question is the shared OK/Cancel window, reached through a global and not through a
  // session slot.
  wb_OKCancelForm->OK();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 19 09 52 05"});
}

// Two different limits are pinned. Without the tax item the money must exceed the tax, so 20,000
// is refused and 20,001 passes. With item and deed, exactly twelve times the tax is enough: 12 x
// 20,000 = 240,000 passes and 239,999 does not.
TEST_F(Housing, TheHouseTaxByMoneyTaxItemAndDeed) {
  // Own houses: plot 1 of the first village, a large village house (tax 20,000, class 3).
  Home.FHouseList[0] = {21000, 1, 1, {23001, 23002}};
  const std::string pay = "9E 0F 88 9F D9 59 03";
  struct TCase {
    const char* Name;
    bool ItemUsed, ItemHeld, Deed;
    uint32_t Money;
    std::vector<std::string> Sent;
    std::string Notice;
  };
  const TCase cases[] = {
      {"money equal to the tax", false, false, false, 20'000, {}, "你的金钱不足, 缴税失败"},
      {"money above the tax", false, false, false, 20'001, {pay}, ""},
      {"the item and the deed", true, true, true, 240'000, {pay}, ""},
      {"the item without the deed", true, true, false, 240'000, {}, "房贷尚未缴完前 不用缴税"},
      {"the item and too little", true, true, true, 239'999, {}, "你的金钱不足, 缴税失败"},
      {"the item used but gone", true, false, false, 20'001, {pay}, ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Role.FBag3 = TRoleBagSection{};
    if (c.ItemHeld) Role.FBag3.Entries[0] = {housing_rules::kHouseTaxItem, 0, 1, 1, 0, 0};
    // The deed names its house by the upper floor's map, 23002, matching the second house map in
    // FHouseList.
    if (c.Deed) Role.FBag3.Entries[1] = {housing_rules::kHouseDeed, 23002, 1, 1, 0, 0};
    // The count stays 2 even when an entry was left zero, so blank entries lie inside the counted
    // range and must match neither the item nor the deed.
    Role.FBag3.Used = Role.FBag3.Count = 2;
    Role.FMoney = c.Money;
    // Stands for having just used the tax item. If the item is no longer in the bag, the row "used
    // but gone" shows the ordinary tax applying again.
    Home.FTaxAsked = c.ItemUsed ? 1 : 0;
    Clear();
    OpenHomeMenu(4);
    EXPECT_EQ(SessionSlot(&THousesState::wb_PickUpForm)->Lines()[0], "百花村1号");
    SessionSlot(&THousesState::wb_PickUpForm)->PickLine(0);
    std::vector<std::string> sent = SentHex();
    // Using the tax item sends its own use request too.
    if (c.ItemUsed && c.ItemHeld && c.Deed && c.Money >= 240'000) {
      ASSERT_EQ(sent.size(), 2u);
      EXPECT_EQ(std::count(sent.begin(), sent.end(), pay), 1);
    } else {
      EXPECT_EQ(sent, c.Sent);
    }
    EXPECT_EQ(LastNotice(), c.Notice);
    // Checked after refusals too: a flag left set would make the next opening of the menu count as
    // a use of the item.
    EXPECT_EQ(Home.FTaxAsked, 0) << "the menu's close clears the item's flag";
    Frame();
  }
}

TEST_F(Housing, TheInputWindowsRefusalsAndRequests) {
  struct TCase {
    const char* Name;
    uint8_t Mode;
    std::string Text;
    std::function<void(Housing&)> Setup;
    std::vector<std::string> Sent;
    std::string Notice;
    // Whether the window is still there after OkClick. Text that can be corrected mostly keeps it
    // open, but an unknown renter, a price over the limit and a sale to oneself close it.
    bool StaysOpen;
  };
  // Menu mode 3 turns the name window from a house grant into a cabinet's list. Names are split at
  // commas and sent with a length byte each, an empty one as a bare 00: "a,b,,c" becomes 01 61, 01
  // 62, 00, 01 63.
  const auto cabinet = [](Housing& t) {
    t.Home.FMenuMode = 3;
    t.Home.FFurnitureAuthMode = 1;
  };
  const auto fullStall = [](Housing& t) { t.Home.FStallCount = 30; };
  // With two rows on the stall the request names row 03, the count plus one. Then follow the item
  // 10001 as 11 27, the word 07 00, the byte 01 and the price 6,000,000 as 80 8D 5B 00.
  const auto stallItem = [](Housing& t) {
    t.Home.FStallCount = 2;
    t.Home.FSellItem = 10001;
    t.Home.FSellItemWord = 7;
    t.Home.FSellItemByte = 1;
  };
  // The same price window serves both kinds of furniture, and the kind picks the request: 9E 20
  // for kind 8, 9E 1F for kind 22.
  const auto bed = [](Housing& t) { t.Home.FFurnitureKind = 8; };
  const auto board = [](Housing& t) { t.Home.FFurnitureKind = 22; };
  const auto grantMenu = [](Housing& t) { t.Home.FMenuMode = 0; };
  const auto nothing = [](Housing&) {};
  // The sign limit counts bytes at two per Chinese character: eight characters make 16 and pass,
  // one more letter makes 17 and is refused. Own name "Host" is recognised when typed as "host",
  // so names compare without regard to case.
  const TCase cases[] = {
      {"an unknown renter", 0, "Nobody", nothing, {}, "查无此人或此人不在线上", false},
      {"a name granted", 2, "Guest", grantMenu, {"9E 04 47 75 65 73 74"}, "", false},
      {"four names on a cabinet, the third empty", 2, "a,b,,c", cabinet, {"9D 0B 05 01 61 01 62 00 01 63"}, "", false},
      {"no names on a cabinet", 2, "", cabinet, {}, "", true},
      {"a rent that is no number", 3, "12x", nothing, {}, "", true},
      {"a sign of 8 characters", 4, "一二三四五六七八", nothing, {"9E 09 01 D2 BB B6 FE C8 FD CB C4 CE E5 C1 F9 C6 DF B0 CB"}, "", false},
      {"a sign of 17 bytes", 4, "一二三四五六七八a", nothing, {}, "输入错误 最多8个中文字", true},
      {"a full stall", 5, "100", fullStall, {}, "贩卖摊已经超重 无法再放置东西", true},
      {"a price over six million", 5, "6000001", stallItem, {}, "贩卖摊单一物品最多卖6百万", false},
      {"six million", 5, "6000000", stallItem, {"9E 15 03 11 27 07 00 01 80 8D 5B 00"}, "", false},
      {"a stall price that is no number", 5, "6e6", stallItem, {}, "请输入正确数字", true},
      {"a bed's price", 6, "30", bed, {"9E 20 1E 00 00 00"}, "", false},
      {"a game table's price", 6, "40", board, {"9E 1F 28 00 00 00"}, "", false},
      {"land to oneself", 7, "host", nothing, {}, "输入错误 不能卖地给自己", false},
      {"the land's price", 8, "2500000", nothing, {"9E 1A 09 52 05 00 00 00 00 A0 25 26 00"}, "", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Just these three are reset. Other fields the set-ups write, such as the furniture kind and
    // the item to sell, carry over into later rows, so a new row must set whatever it depends on.
    // The zero buyer is why the land price request holds 00 00 00 00.
    Home.FMenuMode = 0;
    Home.FStallCount = 0;
    Home.FBuyerId = 0;
    c.Setup(*this);
    Clear();
    ASSERT_NO_FATAL_FAILURE(Enter(c.Mode, c.Text));
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(LastNotice(), c.Notice);
    EXPECT_EQ(SessionSlot(&THousesState::wb_HomeInputForm) != nullptr, c.StaysOpen);
    if (SessionSlot(&THousesState::wb_HomeInputForm)) SessionSlot(&THousesState::wb_HomeInputForm)->Close();
    // Drops anything that closing the leftover window sent, so it is not counted against a later
    // check.
    Requests.Sent();
    Frame();
  }
  // A name, then its price: the renter looked up, then the rent.
  Clear();
  ASSERT_NO_FATAL_FAILURE(Enter(0, "guest"));
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeInputForm), nullptr);
  // The slot now holds the next step: mode 0 stored the renter's id and moved on to mode 3 for the
  // rent. The request then joins both, 7001 and 1000.
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeInputForm)->FMode, 3);
  EXPECT_EQ(Home.FRenterId, static_cast<uint32_t>(kFriend));
  SessionSlot(&THousesState::wb_HomeInputForm)->FEditor->SetText("1000");
  SessionSlot(&THousesState::wb_HomeInputForm)->OkClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 0B 59 1B 00 00 E8 03 00 00"});
  // The buyer looked up leads to the land's price.
  ASSERT_NO_FATAL_FAILURE(Enter(7, "Guest"));
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeInputForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeInputForm)->FMode, 8);
}

TEST_F(Housing, ConfirmationsCheckPlotsMoneyAndLoad) {
  struct TCase {
    const char* Name;
    uint8_t Mode;
    std::function<void(Housing&)> Setup;
    std::vector<std::string> Sent;
    std::string Notice;
    bool StaysOpen;
  };
  // Returns a set-up holding n and money by value, since the references would be dead by the time
  // the row runs. The plots carry house kind 0, so they are land without a house.
  const auto plots = [](int n, uint32_t money) {
    return [n, money](Housing& t) {
      for (int i = 0; i < n; ++i) t.Home.FHouseList[static_cast<size_t>(i)] = {21000, static_cast<uint8_t>(i + 1), 0, {}};
      t.Role.FMoney = money;
    };
  };
  const auto loan = [](uint32_t money) {
    return [money](Housing& t) {
      // One million is both the payment and the exact amount that passes, unlike the house tax,
      // where an equal amount is refused.
      t.Home.FLoanPayment = 1'000'000;
      t.Role.FMoney = money;
    };
  };
  const auto order = [](Housing& t) { t.Home.FOrderSlot = 4; };
  const auto row = [](Housing& t) { t.Home.FRemoveSlot = 3; };
  const auto tooMany = [](Housing& t) {
    t.Home.FRemoveSlot = 3;
    // 300 single items fill the entry limit, so the row is refused by the number held.
    for (int32_t i = 0; i < 300; ++i) t.Role.FBag3.Entries[static_cast<size_t>(i)] = {10001, 0, 1, 1, 0, 0};
    t.Role.FBag3.Used = t.Role.FBag3.Count = 300;
  };
  // The plot limit is checked before the money: with three plots and no money the notice is about
  // the plots. A refused purchase closes the window, while a refused loan payment or take-back
  // leaves it open.
  const TCase cases[] = {
      {"a plot for exactly its price", 0, plots(2, 1'000'000), {"9E 01 09 52 05"}, "", false},
      {"a plot without its price", 0, plots(0, 999'999), {}, "你的金钱不足, 购买失败", false},
      {"a fourth plot, whatever the money", 0, plots(3, 0), {}, "你所拥有的空地数量已满(最多3栋) 无法再购买任何空地", false},
      {"the loan paid", 2, loan(1'000'000), {"9E 0D"}, "", false},
      {"the loan without its money", 2, loan(999'999), {}, "你的金钱不足, 缴贷失败", true},
      {"an order filled", 3, order, {"9E 13 04"}, "", false},
      {"an order cancelled", 4, order, {"9E 12 04"}, "", false},
      {"a stall row taken back", 5, row, {"9E 16 03"}, "", false},
      {"a row taken back with 300 entries held", 5, tooMany, {}, "空间或负重不足", true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // Plots and bag entries from the row before would otherwise trip the limits of this one.
    Home.FHouseList = {};
    Role.FBag3 = TRoleBagSection{};
    Role.FMoney = 10'000'000;
    c.Setup(*this);
    Clear();
    OpenHomeConfirm(c.Mode);
    ASSERT_NE(SessionSlot(&THousesState::wb_HomeConfirmForm), nullptr);
    EXPECT_EQ(SessionSlot(&THousesState::wb_HomeConfirmForm)->FMode, c.Mode);
    SessionSlot(&THousesState::wb_HomeConfirmForm)->OkClick();
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(LastNotice(), c.Notice);
    EXPECT_EQ(SessionSlot(&THousesState::wb_HomeConfirmForm) != nullptr, c.StaysOpen);
    if (SessionSlot(&THousesState::wb_HomeConfirmForm)) SessionSlot(&THousesState::wb_HomeConfirmForm)->Close();
    Frame();
  }
}

TEST_F(Housing, TakingBackNeedsTheLoadToStayBelowTheCapacity) {
  struct TCase {
    // Both limits are strict: Load + Weight must be below MaxLoad and Held below 300. So 94 + 5 =
    // 99 of 100 fits, 95 + 5 = 100 does not, and even a weightless item is refused at a full load.
    int32_t Weight, Load, MaxLoad, Held;
    bool Fits;
  };
  const TCase cases[] = {
      {5, 94, 100, 0, true},   {5, 95, 100, 0, false}, {0, 100, 100, 0, false},
      {1, 0, 100, 299, true}, {1, 0, 100, 300, false},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(housing_rules::TakeBackFits(c.Weight, c.Load, c.MaxLoad, c.Held), c.Fits)
        << c.Weight << "+" << c.Load << " of " << c.MaxLoad << ", " << c.Held << " held";
}

TEST_F(Housing, OffersAnsweredAndAroundABattle) {
  // A single known plot, with a house, an owner and four loan payments left, so the effects of
  // accepting a rent can be read from it.
  Home.FPlots = {Rwix_EmptySpace{}};
  Home.FPlots[0].Map = 21001;
  Home.FPlots[0].PlotNo = 3;
  Home.FPlots[0].OwnerId = static_cast<uint32_t>(kFriend);
  Home.FPlots[0].HouseMaps = {23105, 23106};
  Home.FPlots[0].LoanLeft = 4;

  // A rent accepted with the money for it: the money goes, the house is rented.
  Role.FMoney = 60'000;
  // The first argument 0 is a rent and 1 a land sale. A rent gives a house map and plot 0; the
  // plot is found from the map, and the upper floor 23106 leads to plot 3 just as the ground floor
  // would.
  ShowHouseOffer(0, 23106, static_cast<uint32_t>(kFriend), 0, 50'000);
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeOfferForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm)->FOtherName, "Guest");
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm)->FAddress, "雁阳村3号");
  EXPECT_EQ(Home.FPlotNo, 3);
  SessionSlot(&THousesState::wb_HomeOfferForm)->AcceptClick();
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm), nullptr);
  // House map 23106 as 42 5A, the other player's id, the price 50,000 as 50 C3 00 00, and 01 for
  // accepted.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 0C 42 5A 59 1B 00 00 50 C3 00 00 01"});
  EXPECT_EQ(Role.FMoney, 10'000u);
  // Accepting updates the local record at once, without waiting for a reply: the tenant becomes
  // the own id, the remaining loan drops from 4 to 0 and 60,000 becomes 10,000.
  EXPECT_EQ(Home.FPlots[0].TenantId, kOwn);
  EXPECT_EQ(Home.FPlots[0].LoanLeft, 0);

  // A land offer accepted without the money: the answer goes, nothing changes here.
  ShowHouseOffer(1, 21001, static_cast<uint32_t>(kFriend), 5, 900'000);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm)->FAddress, "雁阳村5号");
  SessionSlot(&THousesState::wb_HomeOfferForm)->AcceptClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 1B 09 52 05 59 1B 00 00 A0 BB 0D 00 01"});
  EXPECT_EQ(Role.FMoney, 10'000u);

  // Declined: the same fields, the last byte 2.
  ShowHouseOffer(1, 21001, static_cast<uint32_t>(kFriend), 5, 900);
  SessionSlot(&THousesState::wb_HomeOfferForm)->DeclineClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 1B 09 52 05 59 1B 00 00 84 03 00 00 02"});
  EXPECT_EQ(Role.FMoney, 10'000u);

  // A battle: a shown offer goes at the next frame, a new one is not shown.
  ShowHouseOffer(0, 23105, static_cast<uint32_t>(kFriend), 0, 10);
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeOfferForm), nullptr);
  {
    // The block ends the battle: the destructor clears wb_FightState, after which the same offer
    // is shown again.
    TBattleUnderWay battle;
    Frame();
    EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm), nullptr);
    ShowHouseOffer(0, 23105, static_cast<uint32_t>(kFriend), 0, 10);
    EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm), nullptr);
  }
  ShowHouseOffer(0, 23105, static_cast<uint32_t>(kFriend), 0, 10);
  EXPECT_NE(SessionSlot(&THousesState::wb_HomeOfferForm), nullptr);
  // An offer closed or held back by the battle sends no answer, not even a refusal.
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(Housing, TheAttributesWindowsFurnitureList) {
  // Fills the bag with Count pieces of furniture, cycling through the 22 items 49501 to 49522,
  // plus one other item after them.
  const auto carry = [&](int32_t Count) {
    Role.FBag3 = TRoleBagSection{};
    for (int32_t i = 0; i < Count; ++i)
      Role.FBag3.Entries[static_cast<size_t>(i)] = {static_cast<uint16_t>(49501 + i % 22), 0, 1, 1, 0, 0};
    // A bun between them is no furniture.
    Role.FBag3.Entries[static_cast<size_t>(Count)] = {10004, 0, 1, 1, 0, 0};
    Role.FBag3.Used = Role.FBag3.Count = Count + 1;
  };
  OpenHomeAttributes();
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeAttForm), nullptr);
  Twix_homeAttForm& att = *SessionSlot(&THousesState::wb_HomeAttForm);
  struct TCase {
    int32_t Count;
    size_t Kept;
    int32_t Rows;
  };
  // The list keeps at most 240 pieces and counts rows of four, rounded up, plus two: 5 pieces give
  // 2 + 2 = 4 rows, and 240 give 60 + 2 = 62.
  for (const TCase& c : {TCase{0, 0, 2}, TCase{5, 5, 4}, TCase{8, 8, 4}, TCase{250, 240, 62}}) {
    carry(c.Count);
    att.RefreshFurniture();
    EXPECT_EQ(att.FFurniture.size(), c.Kept) << c.Count;
    EXPECT_EQ(att.FRows, c.Rows) << c.Count;
  }
  // Five items scroll by one row; past the items every slot is empty.
  carry(5);
  att.RefreshFurniture();
  EXPECT_EQ(att.ListThumbY(), 250);
  att.ScrollDown();
  // The second call must change nothing, as the list already stands at its last row. One row skips
  // four pieces, so the first slot then shows the fifth, 49505.
  att.ScrollDown();
  EXPECT_EQ(att.FScrollRow, 1);
  EXPECT_EQ(att.ListThumbY(), 305);
  ASSERT_NE(att.SlotEntry(0, 0), nullptr);
  EXPECT_EQ(att.SlotEntry(0, 0)->Item, 49505);
  EXPECT_EQ(att.SlotEntry(1, 0), nullptr);
  // Written directly to get past the limit ScrollDown keeps; reading a slot beyond the pieces must
  // give null.
  att.FScrollRow = 9;
  EXPECT_EQ(att.SlotEntry(0, 0), nullptr);
  // An empty slot only closes the window.
  Clear();
  // This empties the window's slot, so att is not used after it; the title check below is a static
  // call.
  att.PickSlot(3, 2);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeAttForm), nullptr);
  EXPECT_TRUE(SentHex().empty());
  // The title is centred over its field.
  EXPECT_EQ(Twix_homeAttForm::TitleLeft(135, 10), 135 + 79 + 14);
}

TEST_F(Housing, FurnitureKinds) {
  // Items just outside 49501 to 49522 give 0, the value for no furniture.
  const std::pair<uint16_t, uint8_t> cases[] = {{49500, 0}, {49501, 1}, {49503, 8}, {49505, 22}, {49510, 19},
                                                {49514, 20}, {49515, 21}, {49522, 17}, {49523, 0}};
  for (const auto& [item, kind] : cases) EXPECT_EQ(housing_rules::FurnitureKindOf(item), kind) << item;
  // One house kind from each style, then the values either side of 1 to 20, which fall back to
  // class 1. Kind 1 giving class 3 is the last byte of the house tax request above.
  const std::pair<uint8_t, uint8_t> classes[] = {{1, 3}, {9, 2}, {13, 5}, {20, 4}, {0, 1}, {21, 1}};
  for (const auto& [kind, cls] : classes) EXPECT_EQ(housing_rules::HouseTaxClass(kind), cls) << int(kind);
}

}  // namespace
