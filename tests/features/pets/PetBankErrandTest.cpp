// The pet's back-pack, money, errand and skill windows: the refusal orders, the
// pairing of moves and the bytes they become, the money bounds and the price table as
// rules; then the windows in a game session of the pets module, driven by pointer
// presses where a press is what the player does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "features/pets/PetBankForm.h"
#include "features/pets/PetBankRules.h"
#include "features/pets/PetErrandForm.h"
#include "features/pets/PetForm.h"
#include "features/pets/PetSkillForm.h"
#include "features/pets/PetsState.h"
#include "hud/CommandFixture.h"
#include "ui/Editor.h"
#include "ui/FeatureHelpers.h"
#include "world/PetItemStore.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/cs_Pet.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/WorldState.h"

// Checks the pet bank in two layers. The rule tests call free functions and small value types with
// tables of input and expected result, so they need no window or session. The window tests share
// the PetWindows fixture, which swaps in a tiny item table, starts a game session and gives the
// character one pet. They then follow a press or a Confirm through to the notice, the changed bag
// and the request bytes. Moves show in the bag at once, while the pet's stored items and money
// stay as the server last gave them.
void RegisterPets(TGameModule& m);

namespace {

using namespace pet_bank;

// ---- Rules ----

TEST(PetBankRules, PutsAreRefusedInTheirOrder) {
  // Base case that passes: 5 of 20 carried, so 15 points are free. The variants below change just
  // what their case needs, which ties a refusal to a single cause.
  const TPutContext fit{.PetMaxLoad = 20, .PetLoad = 5};
  const TItemFacts sword{.Weight = 3, .Kind = 1, .Transferable = true};
  struct Case {
    const char* what;
    TPutContext c;
    int section;
    uint16_t item;
    TItemFacts f;
    TPut expected;
  };
  TPutContext full = fit;
  full.PetLoad = 20;
  // Two reasons to refuse at once: the expected answer shows which check runs first.
  TPutContext sickTired = fit;
  sickTired.Sick = 1;
  sickTired.Fatigue = 201;
  TPutContext tired = fit;
  tired.Fatigue = 201;
  TPutContext sad = fit;
  sad.Emotion = 4;
  TPutContext loaded = fit;
  loaded.PetItems = 1;
  TPutContext pouch = fit;
  pouch.PouchHasItems = true;
  TPutContext hundred = fit;
  hundred.PetItems = 100;
  // Sits on the edge of the load limit: 19 + 1 = 20 is still accepted, 19 + 2 = 21 is overweight.
  TPutContext oneBelow = fit;
  oneBelow.PetLoad = 19;
  TPutContext withBackpack = fit;
  withBackpack.HoldsBackpack = true;
  // The section matters as well as the item. Number 48012 and the back-pack are refused from
  // section 3 but pass from another section with the same pet.
  const Case cases[] = {
      {"even weight 0 on a full pet", full, 1, 10002, {.Weight = 0}, TPut::NoCapacity},
      {"sick before tired", sickTired, 1, 10002, sword, TPut::Sick},
      {"tired", tired, 1, 10002, sword, TPut::Tired},
      {"sad", sad, 1, 10002, sword, TPut::Sad},
      {"the back-pack onto a loaded pet", loaded, 3, kBackpackItem, sword, TPut::BackpackOnLoadedPet},
      {"the back-pack from another section", loaded, 1, kBackpackItem, sword, TPut::Ok},
      {"48012 from section 3", fit, 3, 48012, sword, TPut::NotStorable},
      {"48012 elsewhere", fit, 2, 48012, sword, TPut::Ok},
      {"a loaded pouch", pouch, 3, kThunderPouch, sword, TPut::PouchLoaded},
      {"bound kinds", fit, 1, 10002, {.Weight = 1, .Kind = 4, .Transferable = false}, TPut::NotStorable},
      {"listed numbers", fit, 1, 45020, sword, TPut::NeverStored},
      {"kind 10", fit, 1, 10002, {.Weight = 1, .Kind = 10}, TPut::NeverStored},
      {"a hundred items", hundred, 1, 10002, sword, TPut::PetFull},
      {"manuals", fit, 1, 56001, sword, TPut::Manual},
      {"weight 2 one point below", oneBelow, 1, 10002, {.Weight = 2}, TPut::Overweight},
      {"weight 1 one point below", oneBelow, 1, 10002, {.Weight = 1}, TPut::Ok},
      {"a second back-pack", withBackpack, 3, kBackpackItem, sword, TPut::SecondBackpack},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(PutRule(c.c, c.section, c.item, c.f), c.expected);
  }
  EXPECT_EQ(PutText(TPut::NoCapacity), "宠物无足够负重！");
  EXPECT_EQ(PutText(TPut::PetFull), "") << "a full pet refuses silently";
  EXPECT_EQ(PutColour(TPut::Overweight), 2);
  EXPECT_EQ(PutColour(TPut::Manual), 0);
}

TEST(PetBankRules, TakesAreRefusedInTheirOrder) {
  struct Case {
    uint16_t item;
    int32_t petItems, bag, maxLoad, load, w;
    TTake expected;
  };
  // The first row would also fail on the full bag and on weight, so it proves that the back-pack
  // check comes first. A pet item count of 1 is the back-pack alone and lets it go. The bag is
  // full at 300, and weight may reach the limit exactly: 97 + 3 = 100 passes, 98 + 3 = 101 does
  // not.
  const Case cases[] = {
      {kBackpackItem, 2, 300, 0, 0, 9, TTake::BackpackUnderItems},
      {kBackpackItem, 1, 10, 100, 0, 5, TTake::Ok},
      {10002, 2, 300, 100, 0, 1, TTake::BagFull},
      {10002, 2, 299, 100, 98, 3, TTake::PlayerOverweight},
      {10002, 2, 299, 100, 97, 3, TTake::Ok},
  };
  for (const Case& c : cases)
    EXPECT_EQ(TakeRule(c.item, c.petItems, c.bag, c.maxLoad, c.load, c.w), c.expected) << c.item << " " << c.bag;
  EXPECT_EQ(TakeText(TTake::BagFull), "空间不足");
  EXPECT_EQ(TakeText(TTake::PlayerOverweight), "玩家负重量不足");
}

TEST(PetBankRules, OnlyTheVerySamePieceCancels) {
  // Two swords of one number but different durability: taking the other one back
  // must reach the server, or the bag would show the wrong piece.
  TMoves m;
  // The swords differ in their second field, 50 against 80, and must both survive. The 20101
  // entries are equal in each field and drop out of both lists.
  m.Puts = {{10002, 50, 1}, {20101, 3, 0}};
  m.Takes = {{10002, 80, 1}, {20101, 3, 0}};
  m.CancelPairs();
  // An entry becomes five bytes: item and value as 16-bit little-endian numbers, then the tag.
  // Here 10002 is 12 27 and 80 is 50 00. The explicit length 5 is needed because the text holds a
  // zero byte, which would otherwise end the string early.
  EXPECT_EQ(EntryBytes(m.Takes), std::string("\x12\x27\x50\x00\x01", 5));
  EXPECT_EQ(EntryBytes(m.Puts), std::string("\x12\x27\x32\x00\x01", 5));
  // A different tag is another piece too; the same one cancels once.
  TMoves t;
  // Duplicates cancel one for one: two equal puts against one equal take leave one put, and the
  // take with tag 2 finds no partner.
  t.Puts = {{10002, 50, 1}, {10002, 50, 1}};
  t.Takes = {{10002, 50, 2}, {10002, 50, 1}};
  t.CancelPairs();
  EXPECT_EQ(EntryBytes(t.Takes), std::string("\x12\x27\x32\x00\x02", 5));
  EXPECT_EQ(EntryBytes(t.Puts), std::string("\x12\x27\x32\x00\x01", 5));
}

TEST(PetBankRules, MoneyBounds) {
  struct Case {
    const char* text;
    bool withdraw;
    int64_t player, pet;
    bool merchant;
    int32_t commerce;
    TMoney expected;
  };
  // The bounds are inclusive. A player at 5,500,000 may draw 500,000 to reach 6,000,000, but not
  // 600,000. A pet at 500,000 may receive 500,000 to reach 1,000,000, but not 500,001. Being a
  // merchant is not enough for the higher cap: with commerce 9 the same 600,000 is refused, with
  // 25 it goes.
  const Case cases[] = {
      {"", true, 0, 0, false, 0, TMoney::Empty},
      {"12a", true, 0, 100, false, 0, TMoney::NotDigits},
      {"600000", true, 5'500'000, 900'000, false, 0, TMoney::PlayerCap},
      {"500000", true, 5'500'000, 900'000, false, 0, TMoney::Send},
      {"600000", true, 5'500'000, 900'000, true, 25, TMoney::Send},  // cap 200,000,000
      {"600000", true, 5'500'000, 900'000, true, 9, TMoney::PlayerCap},
      {"501", true, 0, 500, false, 0, TMoney::PetShort},
      {"0", true, 0, 0, false, 0, TMoney::Zero},
      {"500001", false, 900'000, 500'000, false, 0, TMoney::PetCap},
      {"500000", false, 900'000, 500'000, false, 0, TMoney::Send},
      {"1000", false, 999, 0, false, 0, TMoney::PlayerShort},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + (c.withdraw ? " out" : " in"));
    EXPECT_EQ(MoneyRule(c.text, {c.withdraw, c.player, c.pet, c.merchant, c.commerce}).Result, c.expected);
  }
  // The result also carries the parsed number, which the caller needs for the request. Drawing the
  // pet's whole money is allowed.
  EXPECT_EQ(MoneyRule("500000", {true, 0, 500000, false, 0}).Amount, 500000);
  EXPECT_EQ(PlayerMoneyCap(true, 25), 200'000'000);
  EXPECT_TRUE(MerchantFigure(11));
  EXPECT_TRUE(MerchantFigure(145));
  EXPECT_FALSE(MerchantFigure(19));
}

TEST(PetBankRules, PricesRoundHalvesToEven) {
  struct Case {
    int64_t price, cost, proceeds;
  };
  // Cost is 110 percent of the price and proceeds are 70 percent. Price 15 gives 16.5 and 10.5,
  // which become 16 and 10; price 25 gives 27.5 and 17.5, which become 28 and 18. Plain rounding
  // up of halves would fail the 15, 35 and 55 rows.
  const Case cases[] = {{15, 16, 10}, {25, 28, 18}, {35, 38, 24}, {45, 50, 32}, {55, 60, 38}, {2000, 2200, 1400}};
  for (const Case& c : cases) {
    EXPECT_EQ(ErrandCost(c.price), c.cost) << c.price;
    EXPECT_EQ(ErrandProceeds(c.price), c.proceeds) << c.price;
  }
}

TEST(PetBankRules, SkillLevelsFromExperience) {
  // The pairs 6 and 7, and 1049 and 1050, stand on both sides of a threshold, so a shift by one
  // point of experience shows.
  const std::pair<uint32_t, int32_t> cases[] = {{0, 0}, {6, 5}, {7, 6}, {15, 10}, {1049, 99}, {1050, 100}};
  for (auto [exp, level] : cases) EXPECT_EQ(Twb_Role::PetSkillLevelFromExp(exp), level) << exp;
}

TEST(PetBankRules, GoodsAreListedKindsInRecordOrderUpToTwoHundredThirtyEight) {
  // More records than the list may hold, so the last part of the test reaches the cap.
  std::vector<ItemRecord> records(400);
  for (size_t i = 0; i < records.size(); ++i) {
    records[i] = ItemRecord{};
    records[i].Kind = 1;
  }
  records[0].Number = 11003;  // listed
  records[1].Number = 11009;  // not listed
  records[2].Number = 11001;
  records[2].Kind = 3;  // listed, but no good
  records[3].Number = 55048;
  records[3].Kind = 2;
  records[3].Price = 35;
  // Just the four prepared records are passed. An entry needs both a listed number and an accepted
  // kind, so 11009 fails on its number and 11001 on its kind.
  std::vector<ItemRecord> few(records.begin(), records.begin() + 4);
  const std::vector<TGood> goods = BuildGoods(few.data(), static_cast<int32_t>(few.size()));
  ASSERT_EQ(goods.size(), 2u);
  EXPECT_EQ(goods[0].Item, 11003);
  EXPECT_EQ(goods[1].Item, 55048);
  EXPECT_EQ(goods[1].Price, 35u);
  // One number in all records shows that duplicates are kept. Record 2 still has kind 3, which
  // leaves 399 candidates, cut to 238.
  for (size_t i = 0; i < records.size(); ++i) records[i].Number = 44252;  // listed
  EXPECT_EQ(BuildGoods(records.data(), static_cast<int32_t>(records.size())).size(), 238u);
  // Errands count from 1 and pages from 0, but the first two are swapped: buying is errand 2 on
  // page 0, while selling is errand 1 on page 1.
  EXPECT_EQ(PageOfErrand(2), 0);
  EXPECT_EQ(PageOfErrand(6), 5);
}

// ---- The windows ----

constexpr uint16_t kSword = 10002, kFish = 20101, kGood = 11003;

// Fixture for the window tests. It overwrites global item data and global pointers, so SetUp and
// TearDown must stay matched: whatever one replaces, the other has to put back or clear.
struct PetWindows : TCommandTest {
  // Must stand before Modules, which is built from it; members are built in this order and
  // destroyed in reverse.
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  std::unique_ptr<std::array<ItemRecord, ItemTableSize>> SavedTable;
  std::unique_ptr<std::array<uint16_t, 65536>> SavedMap;
  uint16_t SavedCount = 0;
  Twb_PlayerManager Players;
  // The first record written is 1, so record 0 of the table stays as it was.
  int NextRecord = 1;

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 300;
    // Gives the pictures an opaque area, because a press has to land on opaque pixels to reach a
    // window.
    for (const char* key : {"ivt001", "pad027", "add007", "add002", "add004"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 600, 500}};
    }
    for (const char* key : {"saf001", "saf002"}) {
      Paint.Numbers[key] = no;
      // The size explains the offset in the cancel press further down: 28 and 15 are the middle of
      // 56 by 30.
      Paint.Opaque[no++] = {TRect{0, 0, 56, 30}};
    }
    // The copies must be taken before the first call of Item, which writes into the live table and
    // map.
    SavedTable = std::make_unique<std::array<ItemRecord, ItemTableSize>>(ItemTable);
    SavedMap = std::make_unique<std::array<uint16_t, 65536>>(ItemIndexMap);
    SavedCount = ItemCount;
    Item(kSword, 1, 3, 100);
    Item(kFish, 2, 1, 15);
    Item(kGood, 1, 2, 25);
    Item(pet_bank::kBackpackItem, 3, 1, 0);
    // Four items were added, so NextRecord is 5 and the count becomes 4.
    ItemCount = static_cast<uint16_t>(NextRecord - 1);
    // The module has to be registered before the session is built from Modules.
    RegisterPets(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    wb_PlayerManager = &Players;
    // Counts from 1, so the pet that is out is FPets[0], filled in just below.
    Role.FPetOut = 1;
    TRolePetRecord& p = Role.FPets[0];
    p = {};
    p.Name = "Q\xB1\xA6";  // Q宝
    p.Species = 52003;
    p.InUse = 1;
    p.Mood = 60;
    p.Strength = 30, p.Stamina = 30;  // carries 10
    p.Money = 500;
    Role.FMoney = 10000;
    Role.FArmStrength = 20;
    Own->SetPet(52003, p.Name);
    SessionValue(&TWorldState::wb_PetItems).Clear();
  }
  // The global pointers are cleared around the destruction of what they point at, so none outlives
  // its target. The item table, map and count go back to the saved copies for tests that run later
  // in the same process.
  void TearDown() override {
    wb_GameSession = nullptr;
    Session.reset();
    wb_PlayerManager = nullptr;
    SessionValue(&TWorldState::wb_PetItems).Clear();
    Own->FPet.reset();
    ItemTable = *SavedTable;
    ItemIndexMap = *SavedMap;
    ItemCount = SavedCount;
    TCommandTest::TearDown();
  }
  // Appends one record and points the number's map entry at it. A second call with the same number
  // would leave the first record in place but make the map find the later one.
  void Item(uint16_t item, uint8_t kind, uint8_t weight, uint32_t price) {
    const auto at = static_cast<size_t>(NextRecord++);
    ItemTable[at] = ItemRecord{};
    ItemTable[at].Number = item;
    ItemTable[at].Kind = kind;
    ItemTable[at].Weight = weight;
    ItemTable[at].Price = price;
    ItemIndexMap[item] = static_cast<uint16_t>(at);
  }
  // Replaces section 1 as a whole, so earlier contents do not carry over into the test.
  void Bag(const std::vector<TRoleBagEntry>& entries) {
    TRoleBagSection& bag = Role.Bag(1);
    bag = TRoleBagSection{};
    for (size_t i = 0; i < entries.size(); ++i) bag.Entries[i] = entries[i];
    bag.Used = bag.Count = static_cast<int32_t>(entries.size());
  }
  // Matches on value as well as item, since two swords of one number must be told apart by their
  // durability. It looks through sections 1 to 4, so it does not depend on where a returned item
  // lands.
  int BagCount(uint16_t item, uint16_t value) const {
    int n = 0;
    for (int s = 1; s <= 4; ++s)
      for (int32_t i = 0; i < UsedOf(Role.Bag(s)); ++i) {
        const TRoleBagEntry& e = Role.Bag(s).Entries[static_cast<size_t>(i)];
        n += e.Item == item && e.Value == value ? 1 : 0;
      }
    return n;
  }
  // A press and release on a slot of the window's grids, after a frame shows it.
  void ClickSlot(int32_t left, int32_t top, int32_t column, int32_t row) {
    Frame();
    // Cells repeat every 40 pixels and the press goes 18 pixels in. Column 1, row 0 of the grid at
    // 420, 110 is pressed at 478, 128.
    const int32_t x = left + 40 * column + 18, y = top + 40 * row + 18;
    Click(x, y);
    Frame();
  }
  // The reference is good just while the window is open; after Confirm or a cancel a test has to
  // call this again.
  Tqor_PetBankForm& OpenBank() {
    Tqor_PetBankForm::OpenFromStatus();
    EXPECT_NE(SessionSlot(&TPetsState::wb_PetBankForm), nullptr);
    Frame();
    return *SessionSlot(&TPetsState::wb_PetBankForm);
  }
};

TEST_F(PetWindows, PutAndTakeOfOnePieceSendNothingAndOfTwoPiecesSendBoth) {
  Bag({{kSword, 50, 1, 1, 0, 0}});
  SessionValue(&TWorldState::wb_PetItems).Add({kSword, 80, 1});
  Tqor_PetBankForm& w = OpenBank();
  EXPECT_EQ(w.FPetLoad, 3);
  // The bag's sword onto the pet (bag grid at 166, 240), then the same piece back.
  ClickSlot(166, 240, 0, 0);
  EXPECT_EQ(BagCount(kSword, 50), 0);
  // The pet's own sword holds cell 0, so the put lands in cell 1. The load grows from 3 to 6,
  // within the 10 this pet can carry.
  EXPECT_EQ(w.FSlots[1], (TSlot{kSword, 50, 1}));
  EXPECT_EQ(w.FPetLoad, 6);
  ClickSlot(420, 110, 1, 0);
  EXPECT_EQ(BagCount(kSword, 50), 1);
  w.Confirm();
  EXPECT_TRUE(Requests.Sent().empty()) << "a put and a take of one piece cancel";
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetBankForm), nullptr);

  // The bag's sword (value 50) on, the pet's other sword (value 80) off: both go.
  Tqor_PetBankForm& again = OpenBank();
  ClickSlot(166, 240, 0, 0);
  ClickSlot(420, 110, 0, 0);
  again.Confirm();
  // Takes go out before puts: 97 1D carries the sword of value 80 (50 00), then 97 1C the one of
  // value 50 (32 00).
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"97 1D 12 27 50 00 01", "97 1C 12 27 32 00 01"}));
  ASSERT_NE(PetsState(), nullptr);
  // The sent entries are also kept in the module's state, which outlives the window.
  EXPECT_EQ(PetsState()->FTakeItems, std::string("\x12\x27\x50\x00\x01", 5));
  EXPECT_EQ(PetsState()->FPutItems, std::string("\x12\x27\x32\x00\x01", 5));
}

TEST_F(PetWindows, CancelUndoesTheMovesLocally) {
  Bag({{kSword, 50, 1, 1, 0, 0}});
  SessionValue(&TWorldState::wb_PetItems).Add({kFish, 3, 0});
  Tqor_PetBankForm& w = OpenBank();
  // One move in each direction, so that cancelling has to undo both a put and a take.
  ClickSlot(166, 240, 0, 0);
  ClickSlot(420, 110, 0, 0);
  EXPECT_EQ(BagCount(kFish, 3), 1);
  Click(w.Left + 405 + 28, w.Top + 342 + 15);  // cancel
  Frame();
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetBankForm), nullptr);
  EXPECT_EQ(BagCount(kSword, 50), 1) << "the put came back";
  EXPECT_EQ(BagCount(kFish, 3), 0) << "the take left again";
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetItems).FGridA[0].Item, kFish) << "the pet's model is the server's";
}

TEST_F(PetWindows, APetStateRefusalKeepsTheItemAndTheBackpackUnderItemsUndoes) {
  Bag({{kSword, 50, 1, 1, 0, 0}});
  Role.FPets[0].Sick = 1;
  // Fatigue 250 would be refused by itself too; the notice about sickness shows that the order of
  // the rule also holds in the window.
  Role.FPets[0].Fatigue = 250;
  OpenBank();
  ClickSlot(166, 240, 0, 0);
  EXPECT_EQ(LastNotice(), "宠物生病了无法帮你背负物品！");
  EXPECT_EQ(BagCount(kSword, 50), 1);
  Role.FPets[0].Sick = 0;
  Role.FPets[0].Fatigue = 0;
  // The back-pack under another item: notice, every move undone, window closed.
  SessionValue(&TWorldState::wb_PetItems).Add({pet_bank::kBackpackItem, 0, 0});
  SessionValue(&TWorldState::wb_PetItems).Add({kFish, 3, 0});
  // The store was filled behind an open window, so it is closed and opened anew to start from the
  // new contents.
  SessionSlot(&TPetsState::wb_PetBankForm)->Close();
  Frame();
  OpenBank();
  // A valid put comes first, so the failed take of the back-pack has a move to undo.
  ClickSlot(166, 240, 0, 0);
  EXPECT_EQ(BagCount(kSword, 50), 0);
  ClickSlot(420, 110, 0, 0);
  EXPECT_EQ(LastNotice(), "取下宠物背包失败,请先清空宠物身上其他物品");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetBankForm), nullptr);
  EXPECT_EQ(BagCount(kSword, 50), 1);
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(PetWindows, TheMoneyWindowSendsWithinItsBoundsAndTheAnswerConfirms) {
  Tqor_PetBankForm& w = OpenBank();
  Click(w.Left + 330, w.Top + 50);  // the purse: screen (417..441, 72..104)
  Click(425, 85);
  Frame();
  ASSERT_NE(SessionSlot(&TPetsState::wb_PetMoneyForm), nullptr);
  Tqor_InputEditForm& m = *SessionSlot(&TPetsState::wb_PetMoneyForm);
  m.Confirm();
  EXPECT_EQ(LastNotice(), "请输入正确数字");
  // 500 + 999,600 = 1,000,100 is past the pet's cap. The player has just 10,000, so the notice
  // also proves that the cap is checked before the player's purse.
  m.FEditor->SetText("999600");  // 500 on the pet: above 1,000,000
  m.Confirm();
  EXPECT_EQ(LastNotice(), "宠物金额上限已满");
  EXPECT_EQ(m.FEditor->Text, "");
  m.FEditor->SetText("2000");
  m.Confirm();
  // The amount is four bytes, low byte first: 2000 is 0x7D0, sent as D0 07 00 00.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"97 1F D0 07 00 00"}));
  Frame();
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetMoneyForm), nullptr);
  // Withdraw: the mark at (331..342, 291..300).
  Click(425, 85);
  Frame();
  ASSERT_NE(SessionSlot(&TPetsState::wb_PetMoneyForm), nullptr);
  Click(335, 295);
  // The direction is kept in the back-pack window, not in the money window that reads the number.
  EXPECT_EQ(w.FWithdraw, 1);
  // Still more than the pet has: the deposit of 2000 was sent but not yet answered, and the pet's
  // money stays 500 until then.
  SessionSlot(&TPetsState::wb_PetMoneyForm)->FEditor->SetText("600");
  SessionSlot(&TPetsState::wb_PetMoneyForm)->Confirm();
  EXPECT_EQ(LastNotice(), "宠物身上无那么多金额！");
  SessionSlot(&TPetsState::wb_PetMoneyForm)->FEditor->SetText("500");
  SessionSlot(&TPetsState::wb_PetMoneyForm)->Confirm();
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"97 20 F4 01 00 00"}));
  // 183/39 while the back-pack is open.
  TSessionContext context;
  // The payload is 0x27 for 39, then the player's money 10 27 00 00 = 10000 and the pet's money 0,
  // four bytes each. Both amounts are new totals that replace the old ones, not differences.
  Handlers.Dispatch(context, 183, std::string("\x27\x10\x27\x00\x00\x00\x00\x00\x00", 9));
  EXPECT_EQ(LastNotice(), "宠物金额存取成功");
  EXPECT_EQ(Role.FMoney, 10000u);
  EXPECT_EQ(Role.GetPetMoney(), 0);
}

TEST_F(PetWindows, TheSkillWindowOpensTheErrandOfALearnedSkillOnly) {
  // The setter counts skills from 1, while FSkillExp, FLevel and FErrandMarks count from 0, so
  // skill 2 is index 1 in those.
  Role.SetPetSkillExp(2, 7);   // buying, level 6
  Own->FPet->FSkillExp[1] = 7;
  Twix_PetSkillForm::OpenFromStatus();
  ASSERT_NE(SessionSlot(&TPetsState::wb_PetSkillForm), nullptr);
  Twix_PetSkillForm& s = *SessionSlot(&TPetsState::wb_PetSkillForm);
  EXPECT_EQ(s.FLevel[1], 6);
  EXPECT_EQ(s.FLevel[0], 0);
  // The rows start at 120 and 141, 21 pixels apart; the extra 5 puts the press inside the row.
  Click(s.Left + 20, s.Top + 120 + 5);  // selling: not learned
  EXPECT_EQ(LastNotice(), "Q\xB1\xA6没有贩卖物品的生活技能");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetLifeSkillForm), nullptr);
  Click(s.Left + 20, s.Top + 141 + 5);  // buying
  Frame();
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetSkillForm), nullptr);
  ASSERT_NE(SessionSlot(&TPetsState::wb_PetLifeSkillForm), nullptr);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetLifeSkillForm)->FPage, 0);
  // Choosing the skill sets the mark that decides which page the errand window opens on.
  EXPECT_EQ(Own->FPet->FErrandMarks[1], 1);
  EXPECT_FALSE(SessionSlot(&TPetsState::wb_PetLifeSkillForm)->FFriendButton->Visible);
}

TEST_F(PetWindows, BuyingCountsCostsAndSendsTheChosenGoods) {
  Own->FPet->FSkillExp[1] = 7;
  Own->FPet->FErrandMarks[1] = 1;
  Tqor_PetLifeSkillForm& e = Tqor_PetLifeSkillForm::OpenForPet();
  Frame();
  // The sword has an earlier record and kind 1, yet it is not first: its number is not among the
  // listed goods.
  ASSERT_EQ(e.FGoods[0].Item, kGood);
  // Twice the good priced 25: 28 each.
  ClickSlot(e.Left + 68, e.Top + 106, 0, 0);
  ClickSlot(e.Left + 68, e.Top + 106, 0, 0);
  EXPECT_EQ(e.FTotal, 56);
  // The window counts the money down as goods are chosen: 500 - 56 = 444, and back to 472 after
  // one removal.
  EXPECT_EQ(e.FMoney, 444);
  EXPECT_EQ(e.FChosenCount, 2);
  ClickSlot(e.Left + 276, e.Top + 106, 1, 0);
  EXPECT_EQ(e.FTotal, 28) << "one removal refunds one cost";
  EXPECT_EQ(e.FMoney, 472);
  Role.FPets[0].Money = 20;
  // The window works on its own copy of the money, so the record and the copy are lowered
  // together. With 20 left, a good costing 28 is refused.
  e.FMoney = 20;
  ClickSlot(e.Left + 68, e.Top + 106, 0, 0);
  EXPECT_EQ(LastNotice(), "宠物身上无足够的金额");
  e.Send();
  // After 97 1E come the errand number 02 and the one good still chosen, FB 2A, with value and tag
  // 0. The refused third pick is not in it.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"97 1E 02 FB 2A 00 00 00"}));
  EXPECT_EQ(LastNotice(), "Q宝帮忙购买物品中....");
  EXPECT_EQ(Own->FPet->FErrandMarks[1], 1) << "the errand is under way";
  EXPECT_EQ(SessionValue(&TWorldState::wb_PetErrandStart), wb_NowTime);
  Frame();
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetLifeSkillForm), nullptr);
}

TEST_F(PetWindows, SellingStopsAtTheCapAndAnUnlearnedPageSendsNothing) {
  Own->FPet->FSkillExp[0] = 1;
  Own->FPet->FErrandMarks[0] = 1;
  SessionValue(&TWorldState::wb_PetItems).Add({kFish, 3, 0});  // price 15, proceeds 10 (10.5 to even)
  // 999,991 + 10 is one past 1,000,000 and is refused; from 999,990 the same sale reaches the cap
  // exactly and is accepted.
  Role.FPets[0].Money = 999'991;
  Tqor_PetLifeSkillForm& e = Tqor_PetLifeSkillForm::OpenForPet();
  EXPECT_EQ(e.FPage, 1);
  Frame();
  ClickSlot(e.Left + 68, e.Top + 106, 0, 0);
  EXPECT_EQ(LastNotice(), "宠物金额上限已满,请先提领出宠物身上金额");
  Role.FPets[0].Money = 999'990;
  e.FMoney = 999'990;
  ClickSlot(e.Left + 68, e.Top + 106, 0, 0);
  EXPECT_EQ(e.FTotal, 10);
  e.Send();
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"97 1E 01 85 4E 03 00 00"}));
  Frame();
  // The deposit page unlearned: its send sends nothing and closes.
  Own->FPet->FErrandMarks.fill(0);
  Own->FPet->FErrandMarks[2] = 1;
  Tqor_PetLifeSkillForm& d = Tqor_PetLifeSkillForm::OpenForPet();
  EXPECT_EQ(d.FPage, 2);
  d.Send();
  // SentHex above already emptied the record of requests, so this looks at the deposit page alone.
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(PetWindows, DeliverAndFindNameTheFriendWithoutRegardToCase) {
  Own->FPet->FSkillExp[5] = 6;
  Own->FPet->FErrandMarks[5] = 1;
  // The id has four different bytes, so the request below shows their order: 04 03 02 01.
  Twb_Player* friendly = Players.GetByIndex(Players.AddPlayer(0x01020304));
  friendly->SetName("Mulan");
  Tqor_PetLifeSkillForm& e = Tqor_PetLifeSkillForm::OpenForPet();
  EXPECT_EQ(e.FPage, 5);
  EXPECT_TRUE(e.FFriendButton->Visible);
  e.FEditor->SetText("Nobody");
  e.Send();
  EXPECT_EQ(LastNotice(), "名称输入错误，或此人不在线上，请重新输入！");
  EXPECT_EQ(e.FEditor->Text, "");
  EXPECT_TRUE(Requests.Sent().empty());
  e.FEditor->SetText("mULAN");
  e.Send();
  // The friend goes out as the player's id after errand 06; the typed name just serves to find
  // that player, which is why an unknown name cannot be sent.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"97 1E 06 04 03 02 01"}));
  EXPECT_EQ(LastNotice(), "Q宝帮忙寻人中....");
}

TEST_F(PetWindows, TheChooseSkillWindowRefusesADevelopedSkill) {
  Role.SetPetSkillExp(6, 3);
  Twix_SelSkillForm::OpenPractice();
  ASSERT_NE(SessionSlot(&TPetsState::wb_SelSkillForm), nullptr);
  Twix_SelSkillForm& s = *SessionSlot(&TPetsState::wb_SelSkillForm);
  // Rows are 23 pixels apart from 45 down, and row 5 is skill 6, the one given experience above.
  Click(s.Left + 30, s.Top + 45 + 23 * 5 + 5);  // finding: developed
  EXPECT_EQ(LastNotice(), "你的Q宝已开发过此生活技能");
  EXPECT_NE(SessionSlot(&TPetsState::wb_SelSkillForm), nullptr);
  Click(s.Left + 30, s.Top + 45 + 23 * 1 + 5);  // buying
  // The skill is sent counting from 1, so row 1 becomes 02. Unlike the refusal before it, a sent
  // choice closes the window.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"97 1B 02"}));
  Frame();
  EXPECT_EQ(SessionSlot(&TPetsState::wb_SelSkillForm), nullptr);
}

}  // namespace
