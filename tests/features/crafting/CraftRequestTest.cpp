// The recipe window's crafts as the server receives them, at a fixed serial: the craft
// request and what becomes of the window, the headquarters craft, the graded recipes
// and the ghost talisman, and the choice of the piece an upgrade takes.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/tables/Fep_ComPos.h"
#include "engine/util/GameNotice.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "fixtures/RecipeFileWriter.h"
#include "items/Ozm_Form.h"
#include "support/LentItemRecords.h"
#include "ui/DialogDriver.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "support/ModuleSession.h"
#include "features/crafting/CraftingState.h"

// These tests drive the recipe window by direct calls and compare what the request bench collected
// with literal bytes. The fixture puts its own role, choice list, skills and item records behind
// the globals the window works with, and takes them out again in TearDown. Select fills the recipe
// table before it opens the window; Craft, CraftNextAuto or OnEquipmentChosen then send, and
// SentHex turns the messages into text. The serial runs on across windows within a test, so the
// order of the crafts decides the expected bytes.
void RegisterCrafting(TGameModule& m);

namespace {

using fixtures::BuildRecipeFile;
using fixtures::TRecipeSpec;

constexpr uint16_t kCraftWood = 44151, kCraftTalisman = 58419;

class CraftRequests : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    // The fake keys make the check byte computable: 0x60 + (recipe x 11 + serial) mod 7 + 1.
    Requests.Sender.SetCheckKeys(&Keys);
    wb_OzmForm = &Choice;
    wb_Role1 = &Role;
    // This writes into the session of World, a member, so the session exists before SetUp and
    // still stands when TearDown clears the value.
    SessionValue(&TWorldState::wb_HighLevelSkill) = &Skills;
    Role.FSpirit = 500;
    Names = std::make_unique<TLentItemRecords>(400);
    Name(kCraftWood, "松木");
    Name(kCraftTalisman, "鬼首明符", 20);
    SavedNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, {}});
  }
  void TearDown() override {
    // The window is cancelled first, while the role, the item records and the notice sink are
    // still in place. A test that ended its visit has already emptied the slot, hence the check.
    if (SessionSlot(&TCraftingState::wb_ComChooseForm2)) SessionSlot(&TCraftingState::wb_ComChooseForm2)->Cancel();
    Frame();
    FreeComPos();
    SetNoticeSink(SavedNotices);
    Names.reset();
    SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
    wb_Role1 = nullptr;
    wb_OzmForm = nullptr;
    TDialogDriverTest::TearDown();
  }
  void Name(uint16_t Item, const std::string& Text, uint8_t Kind = 34) {
    // The name is stored as a length byte followed by the text without a terminator. The length
    // counts bytes, not characters.
    ItemRecord& r = Names->Define(Item, Kind);
    r.Name[0] = static_cast<uint8_t>(Text.size());
    std::memcpy(r.Name + 1, Text.data(), Text.size());
  }
  // The recipe window over these recipes (the first listing code 41010, the cloth
  // class), the result selected.
  TFep_ComChooseForm2& Select(const std::vector<TRecipeSpec>& Specs, uint16_t Result) {
    // Freeing first drops the table of an earlier Select. The new one is filled before the window
    // opens, which then finds it present and lists from these recipes.
    FreeComPos();
    EnsureComPos().Parse(BuildRecipeFile(Specs));
    OpenComChooseForm2(41010);
    // The details are asked for by result, so a result need not be among the rows 41010 lists:
    // 49020 and 11551 are crafted this way too.
    SessionSlot(&TCraftingState::wb_ComChooseForm2)->ShowRecipeDetails(Result);
    return *SessionSlot(&TCraftingState::wb_ComChooseForm2);
  }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    // Reading takes the messages off the bench: a second call in a test returns what was sent
    // since the first.
    for (const std::string& m : Requests.Sent()) out.push_back(sender_test::ToHex(m));
    return out;
  }

  sender_test::TFakeKeys Keys;
  TRequestBench Requests;
  TOzm_Form Choice;
  Twb_Role Role;
  Twix_HighLevelSkill Skills;
  std::unique_ptr<TLentItemRecords> Names;
  std::vector<std::string> Notices;
  TNoticeSink SavedNotices;
  // The windows are the game session's, made by the module on demand.
  TModuleSession World{{RegisterCrafting}};
};

TEST_F(CraftRequests, ACraftSendsTheRecipeAtItsSerialAndEndsTheVisit) {
  Role.AddBagItem(kCraftWood, 0, 0, 1);
  TFep_ComChooseForm2& w = Select({{31001, {{kCraftWood, 1}}, 1, {}}, {31002, {{kCraftWood, 1}}, 1, {}}}, 31002);
  w.Craft();
  // 1B, recipe 2, serial 1, check byte of 2 x 11 + 1 (the fake keys: 0x60 + 23 mod 7 + 1),
  // then no piece.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"1B 02 00 01 00 00 00 63 00 00 00 00 00"});
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
  EXPECT_EQ(wb_ComPos, nullptr);
  EXPECT_EQ(Skills.FPracticeEntry, 0);
}

TEST_F(CraftRequests, AHeadquartersCraftSendsItsOwnRequestAndAutoCraftKeepsTheWindow) {
  const std::vector<TRecipeSpec> specs = {{49020, {}, 1, {}}};
  Select(specs, 49020).Craft();
  // After 93 03 come recipe 1, serial 1 and the check byte: 1 x 11 + 1 = 12, mod 7 is 5, so 0x60 +
  // 5 + 1 = 66.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"93 03 01 00 01 00 00 00 66"});
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);

  TFep_ComChooseForm2& w = Select(specs, 49020);
  w.FAutoCraftOn = true;
  w.CraftNextAuto();
  // The window is new but the serial goes on to 2, which moves the check byte to 67 (13 mod 7 is
  // 6).
  EXPECT_EQ(SentHex(), std::vector<std::string>{"93 03 01 00 02 00 00 00 67"});
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), &w);
  EXPECT_EQ(wb_Cursor->Kind, 48);
}

TEST_F(CraftRequests, AGradedRecipeKeepsTheWindowAndOffersTheTalisman) {
  struct Case {
    bool Talisman;
    uint8_t NoTalisman;
    bool Asks;
  };
  for (const Case c : {Case{false, 0, false}, Case{true, 1, false}, Case{true, 0, true}}) {
    // The role is shared by the rows, so the talisman added for the second row is still there in
    // the third; the count keeps it from being added twice.
    if (c.Talisman && Role.CountBagItem(kCraftTalisman) == 0) Role.AddBagItem(kCraftTalisman, 0, 0, 1);
    // Skill 210030 makes the recipe graded. The role does not have it, but the client leaves such
    // codes to the server, so the craft is not refused here.
    TRecipeSpec spec{31001, {}, 1, {{210030, 1}}};
    spec.NoTalisman = c.NoTalisman;
    TFep_ComChooseForm2& w = Select({spec}, 31001);
    w.Craft();
    EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), &w) << "the window stays";
    if (!c.Asks) {
      ASSERT_EQ(Requests.Sent().size(), 1u) << c.Talisman << c.NoTalisman;
      EXPECT_FALSE(wb_OKCancelForm->Visible);
      // The window outlives a graded craft, so the row closes it before the next Select replaces
      // the table.
      w.Cancel();
      continue;
    }
    EXPECT_TRUE(Requests.Sent().empty());
    ASSERT_TRUE(wb_OKCancelForm->Visible);
    EXPECT_EQ(wb_OKCancelForm->Prompt, "你身上有鬼首明符要使用它吗?");
    wb_OKCancelForm->OK();
    // Yes: the talisman first, then the craft; the visit ends.
    const std::vector<std::string> sent = SentHex();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0], "9E 39");
    // Compared up to the low byte of the recipe number, because the serial after it depends on the
    // crafts of the earlier rows.
    EXPECT_EQ(sent[1].substr(0, 5), "1B 01");
    EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
  }
}

TEST_F(CraftRequests, AnUpgradeOffersThePiecesAndSendsTheOneChosen) {
  Name(11201, "旧剑", 5);
  Name(11202, "古剑", 5);
  Name(11291, "玄剑", 5);
  // The series upgrade 11211 takes pieces of 11201 (11211 - 10) from the first
  // section; another sword is not offered.
  Role.AddBagItem(11201, 7, 0, 90);
  // The other sword lies between the two matching pieces, so the second candidate is the third
  // piece in the bag and a mix-up of the two positions would show.
  Role.AddBagItem(11202, 8, 0, 80);
  Role.AddBagItem(11201, 9, 0, 70);
  TFep_ComChooseForm2& w = Select({{11211, {}, 1, {}}}, 11211);
  w.Craft();
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_FALSE(w.Visible) << "the window hides behind the choice";
  ASSERT_EQ(w.FCandidates.size(), 2u);
  EXPECT_EQ(w.FCandidates[1].Value, 9);
  EXPECT_EQ(Choice.FTitle, "选择装备");
  ASSERT_EQ(Choice.FRows.size(), 2u);
  EXPECT_EQ(Choice.FRows[0].Text, "旧剑");
  // Choices count from 1: with two candidates 1 and 2 are valid, and 3 is just past the end.
  for (int32_t outside : {0, 3, -1}) w.OnEquipmentChosen(outside);
  EXPECT_TRUE(Requests.Sent().empty()) << "a choice outside the pieces sends nothing";
  w.OnEquipmentChosen(2);
  // The tail names the second candidate: C1 2B is 11201, 09 00 its value 9, and 46 is 70, the last
  // number it was added with.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"1B 01 00 01 00 00 00 66 C1 2B 09 00 46"});

  // The advanced upgrades of a graded recipe go as their own message: 11551 takes
  // pieces of 11291 (11551 - 260).
  Role.AddBagItem(11291, 5, 0, 60);
  // The choices were made by calling the window and not through the list, so the list is closed by
  // hand before the next upgrade opens it.
  Choice.CloseList();
  TFep_ComChooseForm2& a = Select({{11551, {}, 1, {{210030, 1}}}}, 11551);
  a.Craft();
  ASSERT_EQ(a.FCandidates.size(), 1u);
  a.OnEquipmentChosen(1);
  // Here 1B 2C is 11291, 05 00 its value 5 and 3C is 60. The message carries neither the recipe
  // number nor the serial.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"96 C9 1B 2C 05 00 3C"});
}

TEST_F(CraftRequests, NothingIsSentForARowWithoutRecipeOrARefusedCraft) {
  // The recipe needs two pieces of wood and the bag is empty, so the later craft must fail on
  // materials.
  TFep_ComChooseForm2& w = Select({{31001, {{kCraftWood, 2}}, 1, {}}}, 31001);
  w.ShowRecipeDetails(31999);  // no recipe: number 0
  w.Craft();
  // With recipe number 0 both calls return without a request and without a notice, unlike the
  // refusal below.
  w.AutoCraft();
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_TRUE(Notices.empty());
  w.ShowRecipeDetails(31001);
  w.FAutoCraftOn = true;
  w.Craft();
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_EQ(Notices, std::vector<std::string>{"原料不够"});
  EXPECT_FALSE(w.FAutoCraftOn) << "short materials end an auto-craft";
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), &w);
}

}  // namespace
