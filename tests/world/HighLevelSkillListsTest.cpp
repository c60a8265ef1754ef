// The advanced skills' short flows: the prospecting names per grade, the restore
// filter over the bag and the recipes, the repair partner and permit clicks, the
// permit name prompts and the bag counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tables/Fep_ComPos.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "support/SenderFixture.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

using sender_test::Hex;
using sender_test::ToHex;

// Drives one Twix_HighLevelSkill against a small world installed through globals: a role and an
// own figure with id 5000, another figure with id 7001, a player manager and a manager of placed
// areas. A test fills skill slots and bag sections, calls a flow, then looks at three outlets: the
// notices, the queued requests in hex, and the choice list that an event answer copies into
// FShown. Reading notices or requests also empties them, so a check covers what happened since the
// previous one. FShown keeps its last list instead.
class HighLevelSkillLists : public sender_test::MsgSender {
 protected:
  void SetUp() override {
    MsgSender::SetUp();
    FRole = std::make_unique<Twb_Role>();
    FRole->SetId(5000);
    wb_Role1 = FRole.get();
    wb_MsgSender = s.get();
    // AddMan gives back an index, so the figure itself has to be fetched with GetByIndex. The own
    // figure gets the role's id 5000, and FOwnMan must point to it for the tests that treat it
    // differently from FOther.
    FOwn = FMans.GetByIndex(FMans.AddMan(5000));
    FOther = FMans.GetByIndex(FMans.AddMan(7001));
    FMans.FOwnMan = FOwn;
    wb_ManManager = &FMans;
    wb_PlayerManager = &FPlayers;
    SessionValue(&TWorldState::wb_ItemNpcManager) = &FPlaced;
    FLists = std::make_unique<TEventAnswer<TSkillChoiceListAsked>>(
        FWorld.Modules, [this](TSkillChoiceListAsked& e) { FShown = {e.Restore ? "restore" : "prospect", e.Names}; });
  }
  // The globals point at members of the fixture, so they are cleared before those members are
  // destroyed. The recipes live outside the fixture too: without FreeComPos the next test would
  // start with this one's records.
  void TearDown() override {
    FLists.reset();
    FreeComPos();
    SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
    wb_PlayerManager = nullptr;
    wb_ManManager = nullptr;
    wb_MsgSender = nullptr;
    wb_Role1 = nullptr;
    MsgSender::TearDown();
  }
  // The record holds the series before the kind, while the arguments come kind first; swapping
  // them here would quietly set up a different skill.
  void Slot(size_t Index, uint8_t Kind, uint8_t Series, uint16_t Level) {
    FRole->FPracticeRecords[Index] = {Series, Kind, Level, 0};
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : notes.FMessages) out.push_back(n.Text);
    notes.FMessages.clear();
    return out;
  }
  // Appends to what the section already holds, so repeated calls add up. Only Item is written: a
  // test that needs a value or wear sets it on the entry afterwards.
  void Bag(TRoleBagSection& Section, std::initializer_list<uint16_t> Items) {
    for (uint16_t item : Items) Section.Entries[static_cast<size_t>(Section.Count++)].Item = item;
    Section.Used = Section.Count;
  }

  // Nothing resets this between two steps of a test. An empty Kind proves that no list was shown
  // only until the first one arrives.
  struct TShown {
    std::string Kind;
    std::vector<std::string> Names;
  } FShown;
  std::unique_ptr<Twb_Role> FRole;
  Twb_ManManager FMans;
  Twb_PlayerManager FPlayers;
  TOzm_ItemNpcManager FPlaced;
  Twb_Man* FOwn = nullptr;
  Twb_Man* FOther = nullptr;
  TModuleSession FWorld;
  std::unique_ptr<TEventAnswer<TSkillChoiceListAsked>> FLists;
  Twix_HighLevelSkill FSkill;
};

TEST_F(HighLevelSkillLists, ProspectNamesPerGradeWithTheMendedNames) {
  // Grade is the number of names asked for and Index the place of one among them, so Index stays
  // below Grade: grade 6 ends at index 5.
  const struct {
    uint8_t Kind, Series;
    int32_t Grade;
    size_t Index;
    const char* Name;
  } cases[] = {
      {6, 2, 6, 0, "月烁石"},        {6, 2, 6, 5, "月夕石"},        {6, 2, 30, 29, "珑月石"},
      {6, 1, 30, 16, "琥日石"},      {6, 1, 30, 17, "珊日石"},      {6, 3, 30, 15, "珀星石"},
      {1, 1, 30, 4, "三出脉日木"},   {1, 1, 30, 24, "包花榈日木"},  {1, 1, 30, 26, "虚日楠木"},
      {1, 1, 30, 27, "环日椴木"},    {1, 2, 30, 0, "月杨木"},       {1, 3, 30, 29, "乌星铁木"},
      {9, 1, 30, 7, "火焰桂草种子"}, {9, 2, 30, 10, "六月雪种子"},  {9, 3, 30, 5, "耀星芙蓉种子"},
      {10, 1, 30, 2, "勾尾刺魟"},    {10, 3, 30, 29, "褐腹鲭鱼"},   {10, 0, 1, 0, "巨鳞甲鱼"},
  };
  for (const auto& c : cases) {
    const std::vector<std::string> names = Twix_HighLevelSkill::ProspectNames(c.Kind, c.Series, c.Grade);
    ASSERT_EQ(names.size(), static_cast<size_t>(c.Grade)) << int(c.Kind) << "/" << int(c.Series);
    EXPECT_EQ(names[c.Index], c.Name) << int(c.Kind) << "/" << int(c.Series) << " #" << c.Index;
  }
  EXPECT_TRUE(Twix_HighLevelSkill::ProspectNames(2, 1, 30).empty()) << "a kind without resources";
  EXPECT_TRUE(Twix_HighLevelSkill::ProspectNames(1, 4, 30).empty()) << "no fourth series";
  // A grade above the table's end is cut to 30 names, not refused.
  EXPECT_EQ(Twix_HighLevelSkill::ProspectNames(6, 1, 99).size(), 30u);
}

TEST_F(HighLevelSkillLists, ProspectingOffersTheSlotsGrade) {
  FSkill.StartProspecting(6, 2);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此进阶技能等级不足 无法探勘"}) << "no slot";
  EXPECT_TRUE(FShown.Kind.empty());

  Slot(4, 6, 2, 0);
  FSkill.StartProspecting(6, 2);
  EXPECT_EQ(Notices().size(), 1u) << "a level-0 slot has no grade";

  // Level 29 is grade 6, hence six names, the last being the one at index 5. Level 100 below gives
  // all 30, and level 5 gives two.
  Slot(4, 6, 2, 29);
  FSkill.StartProspecting(6, 2);
  EXPECT_TRUE(Notices().empty());
  ASSERT_EQ(FShown.Kind, "prospect");
  ASSERT_EQ(FShown.Names.size(), 6u);
  EXPECT_EQ(FShown.Names.back(), "月夕石");

  Slot(4, 6, 2, 100);
  FSkill.StartProspecting(6, 2);
  EXPECT_EQ(FShown.Names.size(), 30u);

  Slot(7, 10, 1, 5);
  FSkill.StartProspecting(10, 1);
  ASSERT_EQ(FShown.Names.size(), 2u);
  EXPECT_EQ(FShown.Names[1], "虎斑曳尾雕");
}

// A recipe record: its result and the level its first skill asks for.
std::string Recipe(uint16_t Result, uint16_t Level) {
  // Numbers are stored low byte first: result 12345 is 0x3039, so bytes 0 and 1 are 39 30. The
  // level sits in bytes 38 and 39, and the rest of the record stays zero.
  std::string r(TFep_ComPos::kRecordSize, '\0');
  r[0] = static_cast<char>(Result & 0xFF);
  r[1] = static_cast<char>(Result >> 8);
  r[38] = static_cast<char>(Level & 0xFF);
  r[39] = static_cast<char>(Level >> 8);
  return r;
}

TEST_F(HighLevelSkillLists, RecipeDataKeepsTheLastRecordAndWholeRecords) {
  TFep_ComPos& recipes = EnsureComPos();
  // Records are numbered from 1, so 0 can mean that there is no recipe. Result 12345 occurs in
  // records 1 and 3 and the later one wins; the zero result of record 2 is not found. The 54 bytes
  // at the end do not make a fourth record.
  recipes.Parse(Recipe(12345, 1) + Recipe(0, 3) + Recipe(12345, 9) + std::string(54, '\1'));
  EXPECT_EQ(recipes.Count(), 3);
  EXPECT_EQ(recipes.RecipeOf(12345), 3);
  EXPECT_EQ(recipes.RecipeOf(0), 0);
  // The level comes back in the upper 16 bits of the requirement, so the shift leaves the 9 of
  // record 3.
  EXPECT_EQ(recipes.Requirement(3) >> 16, 9u);
  EXPECT_EQ(recipes.Requirement(4), 0u) << "the part record is not read";
}

TEST_F(HighLevelSkillLists, RestoreListsWhatTheTiersSlotReaches) {
  EnsureComPos().Parse(Recipe(11605, 40) + Recipe(11705, 10) + Recipe(20605, 20) + Recipe(16605, 1));
  Bag(FRole->FBag1, {11605, 11705, 11505, 16605});
  Bag(FRole->FBag2, {20605});
  FRole->FBag1.Entries[0].Value = 77;
  FRole->FBag1.Entries[0].Wear = 9;

  // One level short of the 40 that the recipe for 11605 asks for. With level 40 below the entry is
  // listed, so the limit itself counts as reached.
  Slot(0, 7, 2, 39);
  FSkill.OpenRestoreList(45228, 0, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"根据你的等级目前无适合物品可还原"});
  EXPECT_TRUE(FShown.Kind.empty());

  Slot(0, 7, 2, 40);
  Slot(1, 3, 2, 25);
  FSkill.OpenRestoreList(45228, 0, 0);
  ASSERT_EQ(FSkill.FRestoreList.size(), 2u);
  const Twix_HighLevelSkill::TRestoreRow& sword = FSkill.FRestoreList[0];
  EXPECT_EQ(sword.Item, 11605);
  EXPECT_EQ(sword.Value, 77);
  // The row's Tag is the bag entry's Wear, and Recipe is the record number counted from 1.
  EXPECT_EQ(sword.Tag, 9);
  EXPECT_EQ(sword.Recipe, 1);
  EXPECT_EQ(sword.Level, 40);
  EXPECT_EQ(FSkill.FRestoreList[1].Item, 20605) << "clothes by weaving";
  EXPECT_EQ(FShown.Kind, "restore");
  EXPECT_EQ(FShown.Names.size(), 2u);

  // 11705 belongs to tier 3, and only to a smelting slot of the third series.
  FSkill.OpenRestoreList(45229, 0, 0);
  EXPECT_TRUE(FSkill.FRestoreList.empty());
  Slot(2, 7, 3, 10);
  FSkill.OpenRestoreList(45336, 0, 0);
  ASSERT_EQ(FSkill.FRestoreList.size(), 1u);
  EXPECT_EQ(FSkill.FRestoreList[0].Item, 11705);
}

TEST_F(HighLevelSkillLists, RestoreListStopsAt501Rows) {
  EnsureComPos().Parse(Recipe(11601, 1));
  // 300 entries seen through two fitting slots would make 600 rows; the list ends at 501, and the
  // names shown are cut at the same row.
  for (int i = 0; i < 300; ++i) Bag(FRole->FBag1, {11601});
  Slot(0, 7, 2, 5);
  Slot(1, 7, 2, 6);  // two fitting slots: each entry is listed twice
  FSkill.OpenRestoreList(45283, 0, 0);
  EXPECT_EQ(FSkill.FRestoreList.size(), Twix_HighLevelSkill::kRestoreRows);
  EXPECT_EQ(FShown.Names.size(), 501u);
}

TEST_F(HighLevelSkillLists, RepairPartner) {
  TObject nothing;
  FSkill.InviteRepairPartner(&nothing, 45233, 2, 3);
  FSkill.InviteRepairPartner(nullptr, 45233, 2, 3);
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(FSkill.FRepairInvited, 0);

  // The party is local to this test, so FGroup is set back to null before the party goes away, and
  // also because the next invitation has to pass.
  Twb_Group party;
  FOther->FGroup = &party;
  FSkill.InviteRepairPartner(FOther, 45233, 2, 3);
  EXPECT_EQ(Notices(), std::vector<std::string>{"对方在组队状态下,无法邀请"});
  EXPECT_TRUE(SentHex().empty());
  FOther->FGroup = nullptr;

  FSkill.InviteRepairPartner(FOther, 45233, 0x0102, 3);
  // After the code A0 0B come the figure's id 7001 (59 1B 00 00), the tool 45233 (B1 B0), the
  // value 0x0102 (02 01) and the tag 3, with the low byte first.
  EXPECT_EQ(SentHex(), std::vector<std::string>{ToHex(Hex("A0 0B 59 1B 00 00 B1 B0 02 01 03"))});
  EXPECT_EQ(FSkill.FRepairInvited, 1);
  EXPECT_EQ(FSkill.FRepairSelf, 0);

  FSkill.InviteRepairPartner(FOwn, 45288, 0, 1);
  EXPECT_EQ(FSkill.FRepairSelf, 1);
  EXPECT_EQ(SentHex().size(), 1u) << "one's own item is mended too";
}

TEST_F(HighLevelSkillLists, PermitSlots) {
  const int32_t slot = FPlaced.Add(300, TOzm_ItemNpc::kResourceArea, 1000, 1000, 1, 1);
  ASSERT_GE(slot, 0);
  TOzm_ItemNpc& area = *FPlaced.GetByIndex(slot);
  const struct {
    // A zero is a free place. The first row still has one, yet 7001 is already among the workers,
    // so that notice comes before any question of room. The second row has no zero left.
    std::array<int32_t, 4> Workers;
    const char* Notice;
  } cases[] = {
      {{1, 2, 7001, 0}, "此人已被授权在此资源区工作"},
      {{1, 2, 3, 4}, "授权人数已满"},
      {{1, 0, 0, 0}, nullptr},
  };
  for (const auto& c : cases) {
    area.FWorkers = c.Workers;
    FSkill.PermitWorker(FOther, 300);
    if (c.Notice) {
      EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice});
      EXPECT_TRUE(SentHex().empty());
    } else {
      EXPECT_TRUE(Notices().empty());
      EXPECT_EQ(SentHex(), std::vector<std::string>{ToHex(Hex("A0 03 2C 01 59 1B 00 00"))});
    }
  }
  FSkill.PermitWorker(FOwn, 300);
  FSkill.PermitWorker(FOther, 301);
  EXPECT_TRUE(SentHex().empty()) << "the own figure, or no such area";
  EXPECT_TRUE(Notices().empty());
}

TEST_F(HighLevelSkillLists, PermitNames) {
  FPlayers.GetByIndex(FPlayers.AddPlayer(5000))->SetName("Self");
  FPlayers.GetByIndex(FPlayers.AddPlayer(7001))->SetName("Other");
  EXPECT_FALSE(FSkill.OnPermitName(true, "Self"));
  EXPECT_FALSE(FSkill.OnRevokeName(true, "Self"));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"不能授权给自己", "不能授权给自己"}));
  EXPECT_FALSE(FSkill.OnPermitName(false, "Other"));
  EXPECT_TRUE(SentHex().empty());

  // The byte after 9E 2B tells the two apart: 01 permits and 02 revokes. Stranger was never added
  // to the player manager, and the request goes out all the same.
  EXPECT_TRUE(FSkill.OnPermitName(true, "Other"));
  EXPECT_TRUE(FSkill.OnRevokeName(true, "Stranger"));
  EXPECT_EQ(SentHex(), (std::vector<std::string>{ToHex(Hex("9E 2B 01 'Other")), ToHex(Hex("9E 2B 02 'Stranger"))}));
}

TEST_F(HighLevelSkillLists, BagCounts) {
  // Fourteen numbers from 56000 to 56013, with 55999 and 57000 just outside the range, are not
  // enough for one; 56999 completes it. The five copies of 56500 then bring the count from 15 to
  // 20, enough for two but not for three.
  for (int i = 0; i < 14; ++i) Bag(FRole->FBag3, {static_cast<uint16_t>(56000 + i)});
  Bag(FRole->FBag3, {55999, 57000});
  EXPECT_FALSE(Twix_HighLevelSkill::HasBookStacks(1));
  Bag(FRole->FBag3, {56999});
  EXPECT_TRUE(Twix_HighLevelSkill::HasBookStacks(1));
  EXPECT_FALSE(Twix_HighLevelSkill::HasBookStacks(2));
  for (int i = 0; i < 5; ++i) Bag(FRole->FBag3, {56500});
  EXPECT_TRUE(Twix_HighLevelSkill::HasBookStacks(2));
  EXPECT_FALSE(Twix_HighLevelSkill::HasBookStacks(3));
  EXPECT_EQ(Twix_HighLevelSkill::CountBagItem3(56500), 5);

  // Steps of 26 spread 19 different numbers from 57001 to 57469. Adding 57500 does not complete
  // the set, while 57499 does.
  for (int i = 0; i < 19; ++i) Bag(FRole->FBag3, {static_cast<uint16_t>(57001 + i * 26)});
  Bag(FRole->FBag3, {57500});
  EXPECT_FALSE(Twix_HighLevelSkill::HasCompendiumPages());
  Bag(FRole->FBag3, {57499});
  EXPECT_TRUE(Twix_HighLevelSkill::HasCompendiumPages());
}

}  // namespace
