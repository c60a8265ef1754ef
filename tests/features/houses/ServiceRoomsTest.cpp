// The house service rooms on the test's clock: the alchemy furnace's grade checks,
// its count and the keep-going request; the porter's chest rows and its store per tag;
// the jewel box's limits and claimed rows; the crystal furnace's slots and fire; the
// gun loading window's cells and its half-second gate.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/tables/Fep_ComPos.h"
#include "features/houses/AlchemyRules.h"
#include "features/houses/GoldStoveForm.h"
#include "features/houses/GunBulletLoaded.h"
#include "features/houses/JewelBox.h"
#include "features/houses/PorterChestForm.h"
#include "features/houses/ServiceRoomsState.h"
#include "features/houses/StoneMaker.h"
#include "hud/CommandFixture.h"
#include "support/LeBytes.h"
#include "support/LentItemRecords.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollBar.h"
#include "ui/Ozm_Grid.h"
#include "ui/TextInputForm.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/houses/HousesState.h"
#include "world/WorldState.h"

// Declared outside the unnamed namespace: inside it, this would name a different function with
// internal linkage and fail to link.
void RegisterServiceRooms(TGameModule& m);

namespace {

// In the expected packets these numbers appear low byte first: 30101 is 95 75 and 30102 is 96 75.
constexpr uint16_t kOreA = 30101, kOreB = 30102;  // bag section 3
constexpr uint16_t kToolGrade3 = 61540;            // tool refining's third treasure
constexpr uint16_t kJewel = 59201, kJewel2 = 59202;

struct ServiceRooms : TCommandTest {
  TDispatch Handlers;
  // Holds a reference to Handlers, so it must be declared after it: members are built in this
  // order and destroyed in reverse.
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  TLentItemRecords Records{300};
  Twix_HighLevelSkill Skill;

  void SetUp() override {
    TCommandTest::SetUp();
    // The modules are registered before the session is made from them, and wb_GameSession is set
    // before the first SessionValue call.
    RegisterServiceRooms(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    SessionValue(&TWorldState::wb_HighLevelSkill) = &Skill;
    for (uint16_t item : {kOreA, kOreB, uint16_t{58214}, uint16_t{30103}, uint16_t{40943}}) Name(Records.Define(item, 20), "Ore");
    Name(Records.Define(kToolGrade3, 20), "Gem");
    for (uint16_t item : {kJewel, kJewel2}) Name(Records.Define(item, 34), "Jade").Weight = 10;
    // Capacity is five per point of strength; later tests lower the strength to reach exact
    // limits.
    Role.FArmStrength = 100;  // a capacity of 500
  }
  // Undoes SetUp backwards. The skill pointer is cleared while the session still exists, since it
  // points into this fixture, and the global session pointer is cleared before its object is
  // freed.
  void TearDown() override {
    FreeComPos();
    SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  // Names are stored with their length in the first byte and no terminator. The text must fit the
  // record's field, as nothing here cuts it. Returning the record lets a caller go on to set its
  // weight.
  static ItemRecord& Name(ItemRecord& r, const char* name) {
    r.Name[0] = static_cast<char>(std::strlen(name));
    std::memcpy(r.Name + 1, name, std::strlen(name));
    return r;
  }
  TServiceRoomsState& State() { return *ServiceRoomsState(); }
  // Adds n separate entries, not one stack. The tag comes before the value here but after it in
  // AddBagItem. A failed ASSERT leaves just this helper, so the test itself runs on.
  void Carry(uint16_t item, int n, uint8_t tag = 0, uint16_t value = 0) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(Role.AddBagItem(item, value, 0, tag));
  }
  // A recipe table whose first record makes Result of the materials given.
  static void Recipes(uint16_t Result, std::vector<std::pair<uint16_t, int32_t>> Materials) {
    // Zeroed first so that the unused material places stay empty. The struct's raw bytes are then
    // parsed as a table of one record, replacing the table of an earlier call.
    CraftRecipe r{};
    r.ResultItem = Result;
    for (size_t k = 0; k < Materials.size(); ++k) r.Materials[k] = {Materials[k].first, Materials[k].second};
    std::string bytes(sizeof r, '\0');
    std::memcpy(bytes.data(), &r, sizeof r);
    EnsureComPos().Parse(bytes);
  }
  // Answers the prompt that is open now; a test has to raise the prompt again before each further
  // answer.
  void Answer(const std::string& Text) {
    wb_TextInputForm->Editor->Text = Text;
    wb_TextInputForm->OK();
  }
  // Reading also empties the log, so each check sees just the notices raised since the one before.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : Log.FMessages) out.push_back(n.Text);
    Log.FMessages.clear();
    return out;
  }
};

// ---- The alchemy furnace ----

TEST_F(ServiceRooms, GradeChecksComeInTheirOrder) {
  // A null refusal means the grade is allowed. The level is judged first, so level 10 with a
  // servant gets the level notice for grade 5, not the servant one. Money counts only with a
  // servant: grade 3 of kind 1 needs 320 then, and passes with 0 otherwise.
  struct {
    int grade;
    int32_t level;
    bool servant;
    uint8_t kind;
    uint32_t money;
    const char* refusal;
  } const cases[] = {
      {2, 5, false, 1, 0, "等级不足"},
      {2, 6, false, 1, 0, nullptr},
      {1, 0, false, 2, 0, "等级不足"},
      {6, 99, false, 1, 0, "等级不足"},
      {6, 100, false, 1, 0, nullptr},
      {5, 80, true, 1, 100000, "请先取消雇用仆人才能练制5级以上虚拟宝物"},
      {5, 10, true, 1, 0, "等级不足"},
      {3, 30, true, 1, 319, "雇用仆人状态下 金钱不足"},
      {3, 30, true, 1, 320, nullptr},
      {4, 60, true, 2, 469, "雇用仆人状态下 金钱不足"},
      {4, 60, true, 2, 470, nullptr},
      {3, 30, false, 1, 0, nullptr},
  };
  for (const auto& c : cases) {
    const char* got = alchemy::GradeRefusal(c.grade, c.level, c.servant, c.kind, c.money);
    // Both sides become strings, with null as empty, because comparing the char pointers would
    // compare addresses and not text.
    EXPECT_EQ(got ? std::string(got) : std::string(), c.refusal ? std::string(c.refusal) : std::string())
        << "grade " << c.grade << " level " << c.level << " servant " << c.servant << " money " << c.money;
  }
  // Each kind has six treasures in a row by grade: kind 1 starts at 61538, so grade 6 is 61538 +
  // 5. A kind of 0, no alchemist, has none.
  EXPECT_EQ(alchemy::TreasureOf(1, 1), 61538);
  EXPECT_EQ(alchemy::TreasureOf(1, 6), 61543);
  EXPECT_EQ(alchemy::TreasureOf(2, 1), 61532);
  EXPECT_EQ(alchemy::TreasureOf(2, 6), 61537);
  EXPECT_EQ(alchemy::TreasureOf(0, 3), 0);
}

TEST_F(ServiceRooms, TheExplanationOpensTheFurnaceOnlyForAnAlchemist) {
  OpenFurnaceExplanation();
  ASSERT_NE(SessionSlot(&THousesState::wb_ExplainForm), nullptr);
  SessionSlot(&THousesState::wb_ExplainForm)->Confirm();
  // AlchemyKind is still unset here. Confirming closes the explanation in any case; only the
  // furnace depends on the skill.
  EXPECT_EQ(Notices(), std::vector<std::string>{"无炼金术技能 无法使用此工具"});
  EXPECT_EQ(SessionSlot(&THousesState::wb_ExplainForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_GoldStoveForm), nullptr);

  State().AlchemyKind = 2;
  OpenFurnaceExplanation();
  SessionSlot(&THousesState::wb_ExplainForm)->Confirm();
  ASSERT_NE(SessionSlot(&THousesState::wb_GoldStoveForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_GoldStoveForm)->FKindText, "<<炼丹>> ");
  EXPECT_EQ(H->ModalOwner, SessionSlot(&THousesState::wb_GoldStoveForm));
  EXPECT_TRUE(Notices().empty());
}

TEST_F(ServiceRooms, TheMaterialsSetTheMostAndTheCountIsChecked) {
  State().AlchemyKind = 1;
  Role.FAlchemyLevel = 30;
  Recipes(kToolGrade3, {{kOreA, 3}, {kOreB, 2}});
  Carry(kOreA, 10);
  Carry(kOreB, 7);
  Twix_GoldStoveForm& stove = OpenGoldStove();

  stove.SelectGrade(3);
  // The scarcest material decides: 10 / 3 and 7 / 2 both round down to 3, and the leftover ores
  // count for nothing.
  EXPECT_EQ(stove.FMaxCount, 3);
  EXPECT_EQ(Skill.FRefineGrade, 3);
  EXPECT_EQ(Skill.FRefineTreasure, kToolGrade3);
  EXPECT_EQ(wb_TextInputForm->Prompt, "目前身上有3份原料可以合成「Gem」，你要系统自动帮你合成吗？");
  Answer("4");
  EXPECT_EQ(Notices(), std::vector<std::string>{"超过可合成数量数量"});
  EXPECT_TRUE(SentHex().empty());

  struct {
    const char* typed;
    const char* notice;
  } const wrong[] = {{"12a", "请输入正确数字"}, {"", "请输入正确数字"}, {"-1", "请输入正确数字"}};
  for (const auto& w : wrong) {
    // The grade is chosen again on each pass because every answer uses up its prompt. A minus sign
    // is refused as not a number, before any range is looked at.
    stove.SelectGrade(3);
    Answer(w.typed);
    EXPECT_EQ(Notices(), std::vector<std::string>{w.notice}) << w.typed;
  }
  EXPECT_TRUE(SentHex().empty());

  stove.SelectGrade(3);
  Answer("3");
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A0 1D 01 00"});
  // The count is kept here and is not in the packet: an order of 144 in the next test sends the
  // same four bytes.
  EXPECT_EQ(Skill.FRefineCount, 3);
  EXPECT_EQ(wb_Cursor->Kind, 89);

  // One short material refuses the grade.
  for (int i = 0; i < 7; ++i) Role.RemoveBagItem(kOreB, 0, 0, 0);
  // All seven of the second ore are gone. Ten of the first are no help, and the refusal comes
  // without a prompt.
  stove.SelectGrade(3);
  EXPECT_EQ(Notices(), std::vector<std::string>{"原料不够"});
}

TEST_F(ServiceRooms, ThePrivilegeOrTheRingTakesAWholeOrderAtOnce) {
  State().AlchemyKind = 1;
  Role.FAlchemyLevel = 30;
  Recipes(kToolGrade3, {{kOreA, 3}});
  Carry(kOreA, 3);
  Twix_GoldStoveForm& stove = OpenGoldStove();
  // Each pass turns one way on and the other off, so neither can pass on the other's account. The
  // bag covers a single treasure, yet the order is for 144.
  for (int way = 0; way < 2; ++way) {
    State().AlchemyPrivilege = way == 0 ? 1 : 0;
    Role.FEquip[4].Item = way == 1 ? alchemy::kPrivilegeRing : 0;
    stove.SelectGrade(3);
    EXPECT_EQ(Skill.FRefineCount, 144) << way;
    EXPECT_EQ(SentHex(), std::vector<std::string>{"A0 1D 01 00"}) << way;
    EXPECT_TRUE(wb_TextInputForm->Prompt.empty()) << "no prompt";
  }
}

TEST_F(ServiceRooms, ATreasureWithoutARecipeAsksForNothing) {
  State().AlchemyKind = 1;
  Role.FAlchemyLevel = 30;
  // The one recipe makes the grade 2 treasure, while grade 3 looks for 61540. The privilege is on
  // to show that it does not get past a missing recipe.
  Recipes(61539, {{kOreA, 1}});
  State().AlchemyPrivilege = 1;
  OpenGoldStove().SelectGrade(3);
  EXPECT_EQ(Notices(), std::vector<std::string>{"原料不够"});
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(ServiceRooms, CarryingTooMuchStopsTheOrder) {
  State().AlchemyKind = 1;
  Role.FAlchemyLevel = 30;
  Role.FArmStrength = 0;  // a capacity of 0: the load equals it
  Recipes(kToolGrade3, {{kOreA, 1}});
  Carry(kOreA, 2);
  Twix_GoldStoveForm& stove = OpenGoldStove();
  // Makes the furnace look busy beforehand, so that the zeros checked below prove the refusal
  // resets the progress, the count and the cursor. A load equal to the capacity is already too
  // much here.
  stove.FProgressStart = 5;
  wb_Cursor->SetKind(89);
  stove.SelectGrade(3);
  Answer("2");
  EXPECT_EQ(Notices(), std::vector<std::string>{"负重超载,无法合成"});
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(Skill.FRefineCount, 0);
  EXPECT_EQ(stove.FProgressStart, 0u);
  EXPECT_EQ(wb_Cursor->Kind, 0);
}

TEST_F(ServiceRooms, TheKeepGoingRequestWaitsItsIntervalAndGoesOnce) {
  State().AlchemyKind = 1;
  Twix_GoldStoveForm& stove = OpenGoldStove();
  // An order must be left over, otherwise no request is sent when the interval ends.
  Skill.FRefineCount = 2;
  for (const bool gm : {false, true}) {
    SessionValue(&TWorldState::wb_GMFlag) = gm ? 1 : 0;
    stove.FKeepGoing = 1;
    stove.CycleStarted();
    const uint32_t interval = alchemy::KeepGoingInterval(gm);
    // One millisecond short of the interval must stay silent; the next one sends.
    Advance(interval - 1);
    EXPECT_TRUE(SentHex().empty()) << gm;
    Advance(1);
    EXPECT_EQ(SentHex(), std::vector<std::string>{"A0 1E"}) << gm;
    EXPECT_EQ(stove.FProgressStart, wb_NowTime) << "the progress starts again";
    // A second full interval passes in silence because sending used up FKeepGoing.
    Advance(interval);
    EXPECT_TRUE(SentHex().empty()) << "once until a product sets the flag again";
  }
  SessionValue(&TWorldState::wb_GMFlag) = 0;
  EXPECT_EQ(alchemy::KeepGoingInterval(false), 300'000u);
  EXPECT_EQ(alchemy::KeepGoingInterval(true), 1'000u);
  // No order left: nothing is asked.
  Skill.FRefineCount = 0;
  stove.FKeepGoing = 1;
  stove.CycleStarted();
  Advance(2'000);
  EXPECT_TRUE(SentHex().empty());
}

// ---- The porter's chest ----

TEST_F(ServiceRooms, PorterRowsFollowTheSectionsLength) {
  // Five entries make a row, and scrolling may bring the last used row to the top: (used - 1) / 5,
  // so 20 gives 3 and 21 gives 4. An empty section stays at 0.
  for (const auto& [used, largest] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {5, 0}, {6, 1}, {20, 3}, {21, 4}})
    EXPECT_EQ(porter_chest::LargestFirstRow(used), largest) << used;

  Carry(kOreA, 40);
  Carry(kJewel, 11);
  OpenPorterChest(0x1234);
  Tqor_SaveStuffForm& chest = *SessionSlot(&THousesState::wb_QorSaveStuffForm);
  // Only the low byte of the value passed in is kept: 0x1234 becomes 0x34.
  EXPECT_EQ(chest.FContext, 0x34);
  // The arrays count sections from 0 and the tabs from 1, so index 2 is section 3 with its 40
  // ores.
  EXPECT_EQ(chest.FLargestRow[2], 7);
  EXPECT_EQ(chest.FLargestRow[3], 2);
  chest.SelectTab(3);
  chest.FScrollBar->SetPosition(6);
  chest.OnScroll();
  chest.SelectTab(4);
  EXPECT_EQ(chest.FFirstRow[3], 0);
  chest.SelectTab(3);
  EXPECT_EQ(chest.FFirstRow[2], 6) << "each tab keeps its own first row";
  // Column 2 of the second visible row, with row 6 at the top: (6 + 1) * 5 + 2 = 37.
  EXPECT_EQ(chest.EntryIndex(2, 1), 37);
}

TEST_F(ServiceRooms, APorterStoreGoesOutPerTagGroup) {
  // The bag order matters below: entries 0 to 3 are the first ore with tag 1, entry 4 is the other
  // ore, and 5 to 7 are the first ore again with tag 2.
  Carry(kOreA, 4, 1, 7);
  Carry(kOreB, 1);
  Carry(kOreA, 3, 2, 9);
  OpenPorterChest(5);
  Tqor_SaveStuffForm& chest = *SessionSlot(&THousesState::wb_QorSaveStuffForm);
  chest.SelectTab(3);

  // A right click on the first ore: two groups, seven entries.
  chest.StoreMany(0);
  ASSERT_EQ(chest.FGroups.size(), 2u);
  EXPECT_EQ(chest.FGroups[0].Tag, 1);
  EXPECT_EQ(chest.FGroups[0].Entries, 4);
  EXPECT_EQ(chest.FGroups[1].Tag, 2);
  EXPECT_EQ(chest.FGroups[1].Entries, 3);
  EXPECT_EQ(wb_TextInputForm->Prompt, "您将存入Ore  请输入数量 1..7");
  Answer("8");
  EXPECT_EQ(Notices(), std::vector<std::string>{"您没有那么多  请重新输入"});
  EXPECT_TRUE(wb_OKCancelForm->Prompt.empty()) << "no question";

  chest.StoreMany(0);
  Answer("6");
  wb_OKCancelForm->OK();
  // One packet per tag, filled in group order: of the 6, tag 1 gives all 4 and tag 2 the other 2.
  // After the chest's 05 come the item, value, tag and count, with the two-byte numbers low byte
  // first.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 79 05 95 75 07 00 01 04 00", "31 79 05 95 75 09 00 02 02 00"}));

  chest.StoreMany(0);
  // Seven can still be asked for, since sending a store request takes nothing out of the bag by
  // itself.
  Answer("7");
  wb_OKCancelForm->OK();
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"31 79 05 95 75 07 00 01 04 00", "31 79 05 95 75 09 00 02 03 00"}));

  // A left click stores that one entry after the question.
  chest.StoreOne(4);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "请问您愿意储存吗");
  wb_OKCancelForm->OK();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 79 05 96 75 00 00 00 01 00"});
}

TEST_F(ServiceRooms, APorterRefusesReservedPouchAndKindTenEntries) {
  Carry(40943, 1);
  Carry(kOreA, 2);
  // Entry 0 is the pouch and entries 1 and 2 are the ores, so this reserves the second ore.
  Role.Bag(3).Entries[2].State = 20;
  Name(Records.Define(30199, 10), "Deed");
  Carry(30199, 1);
  OpenPorterChest(0);
  Tqor_SaveStuffForm& chest = *SessionSlot(&THousesState::wb_QorSaveStuffForm);
  chest.SelectTab(3);
  chest.StoreOne(2);
  chest.StoreMany(2);
  EXPECT_TRUE(Notices().empty()) << "a reserved entry does nothing";
  EXPECT_TRUE(wb_OKCancelForm->Prompt.empty());
  EXPECT_TRUE(wb_TextInputForm->Prompt.empty());

  // With something in the pouch's first place the pouch itself may not be stored, by either click.
  // Each click gives its own notice.
  Role.FPouch[0].Item = kOreB;
  chest.StoreOne(0);
  chest.StoreMany(0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"请先卸下霹雳腰包上的东西", "请先卸下霹雳腰包上的东西"}));
  Role.FPouch[0].Item = 0;
  chest.StoreOne(0);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "请问您愿意储存吗") << "an empty pouch may be stored";
  wb_OKCancelForm->Cancel();

  // The tab comes from the item's section, so the test does not depend on where kind 10 items are
  // kept.
  chest.SelectTab(Twb_Role::SectionOfItem(30199));
  chest.StoreOne(0);
  chest.StoreMany(0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"此物品不可储存", "此物品不可储存"}));
  EXPECT_TRUE(SentHex().empty());
}

// ---- The jewel box ----

TEST_F(ServiceRooms, TheJewelBoxKeepsItsLimitsAndFreesUnusedRows) {
  Carry(kJewel, 4);
  Carry(kJewel2, 1);
  std::string full;
  // Thirty records of a two-byte item and a one-byte count fill the box's rows, so a jewel not yet
  // in it finds no row to claim.
  for (uint16_t k = 0; k < 30; ++k) full += U16(static_cast<uint16_t>(61766 + k)) + U8(1);
  OpenJewelBox(full);
  ASSERT_NE(SessionSlot(&THousesState::wb_JewelBox), nullptr);
  SessionSlot(&THousesState::wb_JewelBox)->OnGridRightClick(kJewel);
  EXPECT_EQ(Notices(), std::vector<std::string>{"聚宝盒空间已满"});
  SessionSlot(&THousesState::wb_JewelBox)->Close();
  Frame();

  // A row holds at most 5: the second jewel is at that limit, and the first has room for 2, which
  // is the range its prompt shows.
  OpenJewelBox(U16(kJewel2) + U8(5) + U16(kJewel) + U8(3));
  Twix_JewelBox& box = *SessionSlot(&THousesState::wb_JewelBox);
  box.OnGridRightClick(kJewel2);
  EXPECT_EQ(Notices(), std::vector<std::string>{"已超过存放上限"});
  box.OnGridRightClick(kJewel);
  EXPECT_EQ(wb_TextInputForm->Prompt, "您将存入Jade  请输入数量 1..2");
  Answer("4");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 41 41 E7 04"}) << "the bag holds 4: the prompt sets no bound";
  box.OnGridRightClick(kJewel);
  // Five is more than the 4 in the bag, and that is the bound the answer is checked against.
  Answer("5");
  EXPECT_EQ(Notices(), std::vector<std::string>{"输入数量不符"});
  EXPECT_TRUE(SentHex().empty());

  // A new jewel claims a row; a cancelled put-in gives it back.
  wb_Role1->RemoveBagItem(kJewel2, 0, 0, 0);
  OpenJewelBox(std::string());
  box.Close();
  Frame();
  OpenJewelBox(U16(kJewel) + U8(1));
  Twix_JewelBox& fresh = *SessionSlot(&THousesState::wb_JewelBox);
  fresh.OnGridRightClick(kJewel2);
  // Row 0 belongs to the jewel already in the box, so the new one takes row 1 as soon as the
  // prompt opens, before any amount is given.
  EXPECT_EQ(fresh.FTable[1].Item, kJewel2);
  wb_TextInputForm->Cancel();
  EXPECT_EQ(fresh.FTable[1].Item, 0) << "the claimed row is free again";
}

TEST_F(ServiceRooms, TakingOutChecksTheCountAndTheLoad) {
  OpenJewelBox(U16(kJewel) + U8(4));
  Twix_JewelBox& box = *SessionSlot(&THousesState::wb_JewelBox);
  struct {
    uint8_t strength;
    const char* amount;
    std::vector<std::string> notices;
    std::vector<std::string> sent;
  } const cases[] = {
      {100, "5", {"输入数量不符"}, {}},
      {7, "2", {"负重不足"}, {}},     // a capacity of 35 for 4 x 10
      {8, "2", {}, {"9E 42 41 E7 02"}},  // 40 is enough
  };
  // The load is checked for the whole row and not for the amount typed: 4 x 10 = 40 is needed even
  // to take 2. Strength 7 gives 35 and fails; strength 8 gives exactly 40 and passes, so equality
  // is allowed here.
  for (const auto& c : cases) {
    Role.FArmStrength = c.strength;
    box.TakeRow(0);
    EXPECT_EQ(wb_TextInputForm->Prompt, "您将存入Jade  请输入数量 1..4");
    Answer(c.amount);
    EXPECT_EQ(Notices(), c.notices) << c.amount << "/" << int{c.strength};
    EXPECT_EQ(SentHex(), c.sent) << c.amount << "/" << int{c.strength};
  }
}

TEST_F(ServiceRooms, TheJewelListScrollsWithinItsRows) {
  std::string eight;
  for (uint16_t k = 0; k < 8; ++k) eight += U16(static_cast<uint16_t>(59201 + k)) + U8(1);
  OpenJewelBox(eight);
  Twix_JewelBox& box = *SessionSlot(&THousesState::wb_JewelBox);
  EXPECT_EQ(box.FShownRows, 6);
  box.ScrollDown();
  box.ScrollDown();
  box.ScrollDown();
  // Eight rows with six shown leave two steps of scrolling; the third call changes nothing.
  EXPECT_EQ(box.FFirstShown, 2);
  EXPECT_EQ(box.FThumbTop, 412);
  box.ScrollUp();
  // The thumb travels 132 pixels, from 280 to 412, and one of two steps back puts it halfway, at
  // 346.
  EXPECT_EQ(box.FThumbTop, 280 + 132 / 2);
}

// ---- The crystal furnace ----

TEST_F(ServiceRooms, EachCrystalSlotTakesItsOwnItems) {
  OpenStoneMaker();
  Twix_StoneMaker& f = *SessionSlot(&THousesState::wb_StoneMaker);
  struct {
    uint16_t item;
    bool one, two, three;
  } const cases[] = {
      {36040, true, false, true}, {36041, false, false, false}, {36051, false, true, true}, {36031, true, false, true},
      {44068, false, false, true}, {44069, false, false, false}, {59230, false, false, true}, {59231, false, false, false},
      {59497, false, false, true},
  };
  // Neighbouring numbers such as 36040 and 36041 differ, so the slots do not take whole ranges. In
  // these cases the third slot takes whatever one of the first two does, and some items besides.
  for (const auto& c : cases) {
    EXPECT_EQ(crystal_furnace::SlotAccepts(1, c.item), c.one) << c.item;
    EXPECT_EQ(crystal_furnace::SlotAccepts(2, c.item), c.two) << c.item;
    EXPECT_EQ(crystal_furnace::SlotAccepts(3, c.item), c.three) << c.item;
  }
  EXPECT_FALSE(f.AcceptSlot(2, 36040, 0));
  EXPECT_EQ(Notices(), std::vector<std::string>{"该栏位无法放置此物品"});
  // Slots are numbered from 1 but stored from 0, so this is slot 2, left empty by the refusal.
  EXPECT_EQ(f.FSlotItem[1], 0);
}

TEST_F(ServiceRooms, TheFireBurnsFiveSecondsThenSendsTheIngredients) {
  OpenStoneMaker();
  Twix_StoneMaker& f = *SessionSlot(&THousesState::wb_StoneMaker);
  // Slot 2 alone is not enough to start. Slots 1 and 2 together are, and the third may stay empty.
  ASSERT_TRUE(f.AcceptSlot(2, 36051, 3));
  f.Start();
  EXPECT_EQ(Notices(), std::vector<std::string>{"晶炼资料不足喔"});
  EXPECT_TRUE(SentHex().empty());

  ASSERT_TRUE(f.AcceptSlot(1, 36040, 1));
  f.Start();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 4D"});
  EXPECT_FALSE(f.FStartButton->Visible);
  EXPECT_EQ(wb_Cursor->Kind, 15);
  // Each advance of 61 ms moves both animations by one frame. After 14 steps the fire is at 14 mod
  // 10 = 4 and the smoke has wrapped round to 0.
  for (int step = 0; step < 14; ++step) Advance(61);
  EXPECT_EQ(f.FFire, 4) << "ten fire frames, one a step";
  EXPECT_EQ(f.FSmoke, 0) << "fourteen smoke frames";
  // Brings the total to exactly 5,000 ms, which is not enough; the request goes out at 5,001.
  Advance(5'000 - 14 * 61);
  EXPECT_TRUE(SentHex().empty()) << "5,000 ms is not yet past";
  Advance(1);
  // The three slots in order, low byte first: 36040 is C8 8C, 36051 is D3 8C, and the empty third
  // slot is sent as zero.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 4E C8 8C D3 8C 00 00"});
  EXPECT_EQ(f.FRefineStart, 0u);
  EXPECT_TRUE(f.FStartButton->Visible);
  EXPECT_EQ(f.FSlotItem, (std::array<uint16_t, 3>{0, 0, 0}));
}

// ---- The gun loading window ----

TEST_F(ServiceRooms, TheGunsCellsFollowItsCapacity) {
  State().Guns = {{"Gun", "3", 20001, 0x1C14, 4, 2, 1}, {"Long gun", "5", 20002, 0, 5, 2, 4}};
  // Guns are counted from 1, so with two in the list 3 is the first index past the end.
  EXPECT_FALSE(OpenGunLoading(3)) << "an index outside the list opens nothing";
  EXPECT_EQ(SessionSlot(&THousesState::wb_GunBulletLoaded), nullptr);
  Carry(58214, 3, 200);
  ASSERT_TRUE(OpenGunLoading(1));
  Twix_GunBulletLoaded& w = *SessionSlot(&THousesState::wb_GunBulletLoaded);
  // The capacity is the sum of the gun's last two numbers, loaded and free: 2 + 1 here and 2 + 4
  // for the long gun, whatever the text field says.
  EXPECT_EQ(w.FCapacity, 3);
  ASSERT_NE(w.FGunGrid, nullptr);
  EXPECT_EQ(w.FGunGrid->RowCount, 3);
  EXPECT_EQ(w.FGunGrid->ScrollBar, nullptr);
  EXPECT_EQ(w.FBagBullets, 3);
  int loaded = 0;
  for (const TOzm_GridItem& s : w.FGunGrid->ItemLists[0]) loaded += s.ItemNo == 58214 ? 1 : 0;
  EXPECT_EQ(loaded, 2);
  w.Close();
  Frame();

  ASSERT_TRUE(OpenGunLoading(2));
  EXPECT_EQ(SessionSlot(&THousesState::wb_GunBulletLoaded)->FCapacity, 6);
  // Six cells do not all get a row: the grid stops at four and gains a scroll bar, which the gun
  // of three did without.
  EXPECT_EQ(SessionSlot(&THousesState::wb_GunBulletLoaded)->FGunGrid->RowCount, 4);
  EXPECT_NE(SessionSlot(&THousesState::wb_GunBulletLoaded)->FGunGrid->ScrollBar, nullptr);
}

TEST_F(ServiceRooms, RightClickMovesKeepHalfASecondApart) {
  State().Guns = {{"Gun", "3", 20001, 0x0102, 4, 0, 2}};
  Carry(58214, 3, 200);
  ASSERT_TRUE(OpenGunLoading(1));
  Twix_GunBulletLoaded& w = *SessionSlot(&THousesState::wb_GunBulletLoaded);
  // Opening the window starts the half-second wait too, so a click straight after it is dropped
  // without a notice.
  w.OnBagRightClick(58214, 0, 200, 0);
  EXPECT_TRUE(SentHex().empty()) << "not within 500 ms of opening";
  Advance(500);
  w.OnBagRightClick(58214, 0, 200, 0);
  // The gun's own numbers follow the command, low byte first: 20001 is 21 4E and 0x0102 is 02 01.
  // Unloading sends the same bytes after A3 08.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A3 07 21 4E 02 01 04"});
  EXPECT_EQ(w.FBagBullets, 2);
  Advance(300);
  w.OnBagRightClick(58214, 0, 200, 1);
  EXPECT_TRUE(SentHex().empty()) << "300 ms after the last move";
  // 300 + 200 ms since the last move that went through: the dropped click did not restart the
  // wait. Loading and unloading share the one gate.
  Advance(200);
  w.OnGunRightClick(58214, 0, 200, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A3 08 21 4E 02 01 04"});
  EXPECT_EQ(w.FBagBullets, 3);

  State().Guns[0].Free = 0;
  // Waits out the gate first, so that the refusal can only come from the gun having no free place.
  Advance(500);
  w.OnBagRightClick(58214, 0, 200, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"你的枪枝已无法再装填子弹了"});
  EXPECT_FALSE(w.OnGunDrop());
  EXPECT_TRUE(SentHex().empty());
}

}  // namespace
