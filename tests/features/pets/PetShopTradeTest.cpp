// The pet shop, the boarded pet list, the pet trade and its item picker in a game
// session of the pets module: boarding's days and fees across months and years as a
// table, the shop's rows and bytes by pointer, the trade as the server's sequence from
// both sides, and the picker's bag marks across OK, Cancel, close and a cancelled
// trade.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/pets/ItemSelectForm.h"
#include "features/pets/PetRules.h"
#include "features/pets/PetStoreForm.h"
#include "features/pets/cs_PetListForm.h"
#include "features/pets/cs_PetTradeForm.h"
#include "hud/CommandFixture.h"
#include "scene/SceneCtrl.h"
#include "support/LeBytes.h"
#include "support/LentItemRecords.h"
#include "support/SettingsAnswers.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/FixedLabel.h"
#include "ui/ScrollButton.h"
#include "ui/TextInputForm.h"
#include "world/RoleSettings.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"
#include "scene/SceneStayState.h"

void RegisterPets(TGameModule& m);

namespace {

using namespace pet_rules;

// A game time value of year y (from 0), month m and day d (from 1).
int32_t Date(int32_t y, int32_t m, int32_t d) { return y * 34560 + (m - 1) * 2880 + (d - 1) * 96; }

TEST(PetBoarding, DaysFeesAndGainsAcrossMonthsAndYears) {
  struct Case {
    const char* what;
    int32_t boarded, clock, days;
  };
  const Case cases[] = {
      {"same day", Date(1, 3, 25), Date(1, 3, 25) + 95, 0},
      {"across a month", Date(1, 3, 25), Date(1, 4, 5), 10},
      {"across a year", Date(1, 12, 28), Date(2, 1, 3), 5},
      {"seventy days", Date(0, 1, 1), Date(0, 3, 11), 70},
      {"clock before boarding", Date(2, 1, 3), Date(1, 12, 28), -1},
      {"a time the calendar cannot place", -5, Date(1, 1, 1), -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(BoardedDays(c.boarded, c.clock), c.days);
  }
  EXPECT_EQ(CollectFee(10), 100);
  EXPECT_EQ(CollectFee(70), 700);
  EXPECT_EQ(CollectFee(-1), -1);
  struct Gain {
    uint8_t stored;
    int32_t days;
    uint8_t tameness, mood;
  };
  const Gain gains[] = {{40, 3, 43, 43}, {49, 10, 50, 59}, {60, 3, 60, 63}, {10, 70, 50, 65},
                        {70, 3, 70, 70}, {0, -1, 0, 0},    {30, -1, 30, 30}};
  for (const Gain& g : gains) {
    SCOPED_TRACE(std::to_string(g.stored) + " " + std::to_string(g.days));
    EXPECT_EQ(BoardedTameness(g.stored, g.days), g.tameness);
    EXPECT_EQ(BoardedMood(g.stored, g.days), g.mood);
  }
  EXPECT_EQ(EmotionOfMood(65), 0) << "a mood of 65 is normal";
}

struct PetShop : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  TOptionAnswer Options{Modules, [](int i) -> uint8_t { return i == kOptionPetTrade; }};
  TLentItemRecords Items{1};
  static constexpr uint16_t kStone = 10004, kOre = 10005, kSeal = 10006, kDear = 10007;

  void SetUp() override {
    TCommandTest::SetUp();
    // Buttons and slots opaque where they stand.
    const char* keys[] = {"pad018", "pad019", "pad020", "pad021", "saf001", "saf002", "map011", "map012",
                          "pad013", "pad014", "pad015", "pad016", "sil001", "sil001s", "pad023", "cls002"};
    int no = 300;
    for (const char* k : keys) {
      Paint.Numbers[k] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 100, 100}};
    }
    // The thumbs catch the mouse on their own 10 by 10 pixels.
    Paint.Numbers["scr003"] = no;
    Paint.Opaque[no] = {TRect{0, 0, 10, 10}};
    RegisterPets(Modules);
    RegisterSceneStayState(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    for (size_t i = 0; i < std::size(kShopPetKinds); ++i) {
      ItemRecord& r = Items.Define(kShopPetKinds[i], 20);
      r.Price = static_cast<uint32_t>(1000 + i);
      r.FullValue = static_cast<uint8_t>(i);
    }
    Items.Define(kStone, 1).Price = 5;
    Items.Define(kOre, 1).Price = 6;
    Items.Define(kSeal, 9).Price = 7;
    Items.Define(kDear, 1).Price = 0xFFFFFFFF;
  }
  void TearDown() override {
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  void Send183(uint8_t sub, const std::string& rest = "") { Handlers.Dispatch(Context, 183, U8(sub) + rest); }
  // The text the last frame drew at the point from the window's origin; empty for none.
  std::string TextAt(const Twb_GrBasic& w, int X, int Y) const {
    for (const auto& t : Paint.Texts)
      if (t.X == w.Left + X && t.Y == w.Top + Y) return t.Text;
    return "";
  }
  void FreshFrame() {
    Paint.Clear();
    Frame();
  }
  // The thumb pressed, carried by (Dx, Dy) and released.
  void DragThumb(const Twb_GrBasic* Thumb, int Dx, int Dy) {
    const TPoint p = At(Thumb);
    Press(p.X, p.Y);
    MoveTo(p.X + Dx, p.Y + Dy);
    Release(p.X + Dx, p.Y + Dy);
  }
  TPoint At(const Twb_GrBasic* w) const {
    const TPoint o = w->ScreenOrigin();
    return {o.X + w->Width / 2, o.Y + w->Height / 2};
  }
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint p = At(w);
    Click(p.X, p.Y);
    Advance(300);
  }
  void Bag(int section, const std::vector<uint16_t>& items) {
    TRoleBagSection& bag = Role.Bag(section);
    bag = {};
    for (uint16_t item : items) bag.Entries[static_cast<size_t>(bag.Used++)] = {item, 3, 1, 1, 0, 0};
    bag.Count = bag.Used;
  }
  static std::string Entry(uint16_t item, uint16_t value, uint8_t tag) {
    return U16(item) + U16(value) + U8(tag) + U8(1);
  }
  static std::string TradeOpen(int32_t owner, int32_t buyer) {
    return U32(static_cast<uint32_t>(owner)) + U32(static_cast<uint32_t>(buyer)) + U8(40) + U32(6000) + U8(1) +
           U8(2) + U8(3) + U8(4) + U8(5) + U8(6) + U8(80) + U8(0) + U8(9) + U16(52003);
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : Log.FMessages) out.push_back(n.Text);
    Log.FMessages.clear();
    return out;
  }
};

TEST_F(PetShop, GoodsRowsAndTheBytesOfABuy) {
  Role.FMoney = 4321;
  Tcs_PetStoreForm& shop = Tcs_PetStoreForm::Ensure();
  shop.Open();
  Frame();
  EXPECT_EQ(shop.FMoneyLabel->Caption, "4321");
  EXPECT_EQ(shop.FSelection, 0);
  ASSERT_EQ(shop.FStore.FGoods.size(), 14u);
  EXPECT_EQ(shop.FStore.FGoods[4].Item, 52006);
  EXPECT_EQ(shop.FStore.FGoods[4].Extra, 1004) << "the item table's price";
  EXPECT_EQ(shop.FStore.FGoods[4].Tag, 4) << "the kind's stack byte";
  EXPECT_EQ(shop.FTotalRows, 6);
  // Rows scroll from 0 to 2 and stop.
  for (int i = 0; i < 3; ++i) ClickOn(shop.FDown);
  EXPECT_EQ(shop.FTopRow, 2);
  ClickOn(shop.FUp);
  ClickOn(shop.FUp);
  ClickOn(shop.FUp);
  EXPECT_EQ(shop.FTopRow, 0);
  // Row 3 of the first view is empty: a click there selects nothing.
  ClickOn(shop.FSlots[15]);
  EXPECT_EQ(shop.FSelection, 0);
  // The fifth slot is 52006.
  ClickOn(shop.FSlots[4]);
  EXPECT_EQ(shop.FSelection, 5);
  EXPECT_EQ(shop.FPriceLabel->Caption, "1004");
  SentHex();
  ClickOn(shop.FBuy);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 07 01 06"});
  Frame();
  EXPECT_FALSE(shop.Visible);
  // Opening again starts without a selection; Buy only closes.
  shop.Open();
  Frame();
  EXPECT_EQ(shop.FSelection, 0);
  ClickOn(shop.FBuy);
  Frame();
  EXPECT_TRUE(SentHex().empty());
  EXPECT_FALSE(shop.Visible);
}

TEST_F(PetShop, TheBoardedListShowsGainsAndCollectsForItsFee) {
  for (size_t i = 0; i < 2; ++i) {
    TRolePetRecord& p = Role.FPets[i];
    p = {};
    p.InUse = 1;
    p.Species = 52001 + static_cast<int32_t>(i);
    p.Name = "p" + std::to_string(i);
    p.Tameness = 40;
    p.Mood = 10;
  }
  Role.FPets[0].FosterTime = Date(1, 3, 25);
  Role.FPets[1].FosterTime = Date(0, 1, 1);
  SessionValue(&TSceneStayState::wb_GameTime) = Date(1, 4, 5);
  Role.FMoney = 150;
  Tcs_PetListForm& list = Tcs_PetListForm::Ensure();
  list.Open();
  Frame();
  EXPECT_EQ(list.FCurrent, 1);
  EXPECT_EQ(list.FInUse, 2);
  EXPECT_EQ(list.CurrentDays(), 10);
  // Labels and values at their places: ten days of boarding cap the tameness at 50.
  FreshFrame();
  struct TShown {
    int X, Y;
    const char* Text;
  };
  for (const TShown t : {TShown{206, 44, "请选择你要领取的Q宝"}, TShown{488, 90, "1/2"}, TShown{374 - 7 * 2, 275, "p0"},
                         TShown{80, 95, "驯服度"}, TShown{140, 95, "50"}, TShown{140, 255, "愤怒"},
                         TShown{280, 95, "寄养时间"}, TShown{360, 95, " 3月25日"}, TShown{280, 115, "领取金额"},
                         TShown{360, 115, "100"}})
    EXPECT_EQ(TextAt(list, t.X, t.Y), t.Text) << t.X << "," << t.Y;
  ClickOn(list.FPrev);
  EXPECT_EQ(list.FCurrent, 1);
  ClickOn(list.FNext);
  ClickOn(list.FNext);
  EXPECT_EQ(list.FCurrent, 2);
  // A year and three months and four days: 454 days cost more than the purse holds.
  SentHex();
  ClickOn(list.FCollect);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"银两不足,无法领取Q宝"});
  EXPECT_FALSE(list.Visible);
  // The first is within the purse: 97 0B 01.
  list.Open();
  Frame();
  ClickOn(list.FCollect);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 0B 01"});
  EXPECT_FALSE(list.Visible);
  SessionValue(&TSceneStayState::wb_GameTime) = 0;
}

TEST_F(PetShop, TheBuyersSideOfATrade) {
  constexpr int32_t kOwner = 20001;
  Bag(1, {kStone, kOre, kStone});
  Role.FMoney = 1000;
  Send183(27, TradeOpen(kOwner, Role.FId));
  Tcs_PetTradeForm* trade = SessionSlot(&TPetsState::wb_PetTradeForm);
  ASSERT_NE(trade, nullptr);
  EXPECT_EQ(trade->FSide, 2);
  EXPECT_TRUE(SentHex().empty()) << "the buyer offers no pet";
  // The server echoes three offered items: they leave the bag; 7 rows, top 0..1.
  Send183(28, U32(1) + U8(1) + Entry(kStone, 3, 1) + Entry(kOre, 3, 1) + Entry(kStone, 3, 1));
  EXPECT_EQ(Role.CountBagItem(kStone), 0);
  EXPECT_EQ(Role.CountBagItem(kOre), 0);
  EXPECT_EQ(trade->FTotalRows, 7);
  trade->RowsDown();
  trade->RowsDown();
  EXPECT_EQ(trade->FTopRow, 1);
  trade->RowsUp();
  // The row thumb dragged to the track's end shows the second row first; released, it
  // stands where that row puts it.
  Frame();
  DragThumb(trade->FRowThumb, 0, 200);
  EXPECT_EQ(trade->FTopRow, 1);
  EXPECT_EQ(trade->FRowThumb->Top, 136 + 153);
  trade->RowsUp();
  EXPECT_EQ(trade->FRowThumb->Top, 136);
  // The info thumb dragged past the middle turns to the second page; the forward
  // button to the third, and the thumb follows.
  FreshFrame();
  EXPECT_EQ(TextAt(*trade, 86, 210), "驯服度");
  DragThumb(trade->FPageThumb, 90, 0);
  EXPECT_EQ(trade->FPage, 2);
  EXPECT_EQ(trade->FPageThumb->Left, 97 + 165 / 2);
  FreshFrame();
  EXPECT_EQ(TextAt(*trade, 86, 210), "力量");
  ClickOn(trade->FForward);
  EXPECT_EQ(trade->FPageThumb->Left, 97 + 165);
  FreshFrame();
  EXPECT_EQ(TextAt(*trade, 86, 210), "成长点数");
  EXPECT_FALSE(TextAt(*trade, 166, 210).empty());
  // A right click on an offered item asks for it back; the echo returns it to the bag.
  const TPoint slot = At(trade->FSlots[1]);
  Press(slot.X, slot.Y, TMouseButton::mbRight);
  Release(slot.X, slot.Y, TMouseButton::mbRight);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 17 02 15 27 03 00 01 01"});
  Send183(28, U32(1) + U8(2) + Entry(kOre, 3, 1));
  EXPECT_EQ(Role.CountBagItem(kOre), 1);
  // Money by the prompt; no number sends nothing.
  for (const char* typed : {"", "500"}) {
    ClickOn(trade->FMoneyButton);
    ASSERT_TRUE(wb_TextInputForm->Visible);
    EXPECT_EQ(wb_TextInputForm->Prompt, "请输入交易金额");
    wb_TextInputForm->Editor->SetText(typed);
    wb_TextInputForm->PressOK();
    wb_TextInputForm->SetVisible(false);
  }
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 18 F4 01 00 00"});
  Send183(29, U32(1) + U32(500));
  EXPECT_EQ(trade->FMoney, 500u);
  // Confirming locks the own buttons before the server answers.
  ClickOn(trade->FConfirm);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 16 01"});
  ClickOn(trade->FMoneyButton);
  EXPECT_FALSE(wb_TextInputForm->Visible);
  // The own confirmation echoed changes nothing; the partner's is named; the partner's
  // second command unlocks.
  Send183(31, U8(1) + U32(static_cast<uint32_t>(Role.FId)));
  EXPECT_TRUE(Notices().empty());
  Send183(31, U8(1) + U32(kOwner));
  EXPECT_EQ(trade->FPartnerConfirmed, 1);
  Send183(31, U8(3) + U32(kOwner));
  EXPECT_EQ(trade->FOfferAllowed, 1);
  EXPECT_EQ(Notices().size(), 2u);
  // The server cancels but keeps the window: the stones come back.
  Send183(31, U8(2) + U32(kOwner));
  EXPECT_EQ(Role.CountBagItem(kStone), 2);
  EXPECT_TRUE(trade->Visible);
  EXPECT_EQ(trade->FTrading, 0);
  // A new trade that completes: the buyer pays and takes the pet.
  Send183(27, TradeOpen(kOwner, Role.FId));
  Send183(28, U32(1) + U8(1) + Entry(52003, 0, 1) + Entry(kStone, 3, 1));
  Send183(29, U32(1) + U32(300));
  EXPECT_EQ(trade->ItemCount(), 1) << "the pet is kept apart from the items";
  Send183(30);
  EXPECT_EQ(Role.FMoney, 700u);
  EXPECT_EQ(Role.CountBagItem(52003), 1);
  EXPECT_EQ(Role.CountBagItem(kStone), 1) << "the offered stone went to the owner";
  EXPECT_FALSE(trade->Visible);
  EXPECT_EQ(trade->FTrading, 1) << "kept for the pet's change of owner";
  EXPECT_EQ(Log.FMessages.back().Text, "完成Q宝交易!");
  EXPECT_EQ(Log.FMessages.back().Colour, 2);
}

TEST_F(PetShop, TheOwnersSideOfATrade) {
  constexpr int32_t kBuyer = 20002;
  Role.FPetOut = 1;
  Role.FPets[0] = {};
  Role.FPets[0].InUse = 1;
  Role.FPets[0].Species = 52003;
  Own->SetPet(52003, "Q");
  Role.FMoney = 0xFFFFFF00u;
  Send183(27, TradeOpen(Role.FId, kBuyer));
  Tcs_PetTradeForm* trade = SessionSlot(&TPetsState::wb_PetTradeForm);
  ASSERT_NE(trade, nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 17 01 23 CB 00 00 02 01"}) << "the pet offer, its stack byte 2";
  EXPECT_EQ(trade->FSide, 1);
  for (const Twb_GrBasic* b : {static_cast<Twb_GrBasic*>(trade->FMoneyButton), static_cast<Twb_GrBasic*>(trade->FItemsButton)}) {
    ClickOn(b);
    EXPECT_EQ(Notices(), std::vector<std::string>{"拥有Q宝的交易方,无法使用此按钮!"});
  }
  EXPECT_FALSE(wb_TextInputForm->Visible);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_ItemSelectForm), nullptr);
  // The buyer's items do not touch the owner's bag until completion.
  Send183(28, U32(1) + U8(1) + Entry(52003, 0, 2) + Entry(kOre, 3, 1));
  EXPECT_EQ(Role.CountBagItem(kOre), 0);
  Send183(29, U32(1) + U32(0x1000));
  Send183(30);
  EXPECT_EQ(Role.FMoney, 0xFFFFFFFFu) << "a sum past the purse stops at its top";
  EXPECT_EQ(Role.CountBagItem(kOre), 1);
  EXPECT_EQ(Role.CountBagItem(52003), 0) << "the pet leaves by the server's own message";
  // The close button asks; 31/0 closes.
  Send183(27, TradeOpen(Role.FId, kBuyer));
  SentHex();
  ClickOn(trade->FCloseButton);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 16 00"});
  EXPECT_TRUE(trade->Visible);
  Notices();
  Send183(31, U8(0) + U32(kBuyer));
  EXPECT_EQ(Notices(), std::vector<std::string>{"交易取消"});
  EXPECT_FALSE(trade->Visible);
}

TEST_F(PetShop, ThePickerMarksAndGivesBack) {
  Bag(1, {kStone, kOre, kSeal, kDear, kStone, kOre});
  Bag(2, {kStone});
  Send183(27, TradeOpen(20001, Role.FId));
  Tcs_PetTradeForm* trade = SessionSlot(&TPetsState::wb_PetTradeForm);
  ClickOn(trade->FItemsButton);
  Tcs_ItemSelectForm* picker = SessionSlot(&TPetsState::wb_ItemSelectForm);
  ASSERT_NE(picker, nullptr);
  EXPECT_TRUE(picker->Visible);
  EXPECT_EQ(picker->FMaxTopRows[0], 1) << "six entries";
  EXPECT_EQ(picker->FMaxTopRows[1], 0);
  const auto state = [&](int32_t i) { return Role.Bag(1).Entries[static_cast<size_t>(i)].State; };
  picker->PickBagEntry(0);
  picker->PickBagEntry(1);
  picker->PickBagEntry(2);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此物品不可拍卖"});
  picker->PickBagEntry(3);
  EXPECT_TRUE(Notices().empty()) << "a negative price stops silently";
  picker->PickBagEntry(4);
  EXPECT_EQ(picker->FChosenCount, 3);
  EXPECT_EQ(state(0), kPetTradeMark);
  EXPECT_EQ(picker->FBagSlots[0]->CurrentEntry().Item, 0) << "a marked entry leaves the bag grid";
  EXPECT_EQ(picker->FBagSlots[2]->CurrentEntry().Item, kSeal);
  // A chosen cell dropped back returns its entry.
  picker->SlotDropped(picker->FChosenSlots[1]);
  EXPECT_EQ(state(1), 0);
  picker->PickBagEntry(1);
  // OK sends the three first and 21 empty entries, and gives the marks back.
  SentHex();
  ClickOn(picker->FOk);
  std::string expected = "97 17 01 14 27 03 00 01 01 15 27 03 00 01 01 14 27 03 00 01 01";
  for (int i = 0; i < 21; ++i) expected += " 00 00 00 00 00 01";
  EXPECT_EQ(SentHex(), std::vector<std::string>{expected});
  EXPECT_EQ(state(0), 0);
  EXPECT_EQ(state(4), 0);
  Frame();
  EXPECT_FALSE(picker->Visible);
  // Cancel, the close button and a cancelled trade each give the marks back.
  const std::vector<std::string> ends = {"cancel", "close", "trade cancelled"};
  for (const std::string& end : ends) {
    SCOPED_TRACE(end);
    ClickOn(trade->FItemsButton);
    ASSERT_TRUE(picker->Visible);
    picker->PickBagEntry(0);
    EXPECT_EQ(state(0), kPetTradeMark);
    if (end == "cancel") ClickOn(picker->FCancel);
    if (end == "close") ClickOn(picker->FCloseButton);
    if (end == "trade cancelled") Send183(31, U8(2) + U32(20001));
    Frame();
    EXPECT_EQ(state(0), 0);
    EXPECT_EQ(picker->FChosenCount, 0);
    EXPECT_FALSE(picker->Visible);
  }
  EXPECT_TRUE(SentHex().empty());
  // With every cell taken a further pick changes nothing.
  Send183(27, TradeOpen(20001, Role.FId));
  Bag(1, std::vector<uint16_t>(25, kStone));
  ClickOn(trade->FItemsButton);
  for (int32_t i = 0; i < 25; ++i) picker->PickBagEntry(i);
  EXPECT_EQ(picker->FChosenCount, 24);
  EXPECT_EQ(state(24), 0);
  ClickOn(picker->FCancel);
}

}  // namespace
