// Crafting: the recipe table as the file gives it (sizes, duplicates, the slot limit,
// a missing file, a new read every visit), the listing rules as one table of cases
// over a synthetic recipe file, the work cursors by code, the recipe window's pages
// and its requirement lines.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/Folders.h"
#include "engine/tables/Fep_ComPos.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/crafting/RecipeListBuilder.h"
#include "fixtures/RecipeFileWriter.h"
#include "platform/HostNull.h"
#include "support/LentItemRecords.h"
#include "support/TempFolder.h"
#include "support/ModuleSession.h"
#include "hud/FakeScene.h"
#include "world/Role.h"
#include "features/crafting/CraftingState.h"

// The tests follow a recipe from file bytes to the screen: BuildRecipeFile makes the bytes,
// TFep_ComPos parses and indexes them, BuildRecipeList picks the rows for an opening code, and the
// windows page through the rows and print the requirements. The listing also depends on the held
// tool, the advanced skills, the map and crafting's state, which TCraftWorld lends. The shared
// table wb_ComPos lives for one visit: EnsureComPos reads the file when there is no table, and
// cancelling a window frees it. A test with recipes of its own therefore has to fill the table
// before it opens a window.
void RegisterCrafting(TGameModule& m);

namespace {

using fixtures::BuildRecipeFile;
using fixtures::TRecipeSpec;

// ---- The recipe table ----

TEST(CraftRecipeTable, CountsWholeRecordsAndIndexesTheLastOfEachResult) {
  struct Case {
    size_t Bytes;
    int32_t Count;
  };
  // A record takes 55 bytes and an incomplete one at the end is dropped: 110 bytes give 2 records,
  // 109 give 1 with 54 left over, and 54 give none.
  for (const Case c : {Case{110, 2}, Case{109, 1}, Case{54, 0}, Case{0, 0}}) {
    TFep_ComPos table;
    table.Parse(std::string(c.Bytes, '\x01'));
    EXPECT_EQ(table.Count(), c.Count) << c.Bytes << " bytes";
  }

  // Ten records that have result 0 unless set below. Recipe numbers start at 1, so specs[6] is
  // recipe 7.
  std::vector<TRecipeSpec> specs(10);
  specs[6].Result = 12345;  // recipe 7
  specs[8].Result = 12345;  // recipe 9
  specs[8].Level = 9;
  specs[2].Level = 4;       // recipe 3: result 0, counted, never indexed
  TFep_ComPos table;
  table.Parse(BuildRecipeFile(specs));
  EXPECT_EQ(table.Count(), 10);
  // Two records share the result and the later one wins. The level read next proves that number 9
  // leads to that record.
  EXPECT_EQ(table.RecipeOf(12345), 9);
  // The unary plus turns the field into an int value: gtest takes its arguments by reference and
  // would print a uint8_t as a character.
  EXPECT_EQ(+table.Record(9).Level, 9);
  // Result 0 marks a record without a result, so looking it up answers 0, the number for no
  // recipe.
  EXPECT_EQ(table.RecipeOf(0), 0);
  EXPECT_EQ(+table.Record(3).Level, 4);
  // Recipe number 0 and numbers past the slots read the empty record.
  EXPECT_EQ(+table.Record(0).ResultItem, 0);
  EXPECT_EQ(+table.Record(0).Level, 0);
  EXPECT_EQ(+table.Record(TFep_ComPos::kMaxRecords + 1).ResultItem, 0);
}

TEST(CraftRecipeTable, KeepsTheFieldsOfARecord) {
  TRecipeSpec s{49054, {{36001, 500}, {44007, 20}}, 5, {{210070, 40}, {1905, 2}}, 25001, 3, 1};
  TFep_ComPos table;
  table.Parse(BuildRecipeFile({s}));
  const CraftRecipe& r = table.Record(1);
  EXPECT_EQ(+r.ResultItem, 49054);
  EXPECT_EQ(+r.Materials[1].Item, 44007);
  EXPECT_EQ(+r.Materials[1].Count, 20);
  // The material after the last one given has count 0, which is where the craft checks stop
  // reading the list.
  EXPECT_EQ(+r.Materials[2].Count, 0);
  EXPECT_EQ(+r.Level, 5);
  EXPECT_EQ(+r.Skills[0].Code, 210070);
  EXPECT_EQ(+r.Skills[1].Level, 2);
  EXPECT_EQ(+r.Facility, 25001);
  EXPECT_EQ(+r.OrgRank, 3);
  EXPECT_EQ(+r.NoTalisman, 1);
  // The upper 16 bits hold the level of the first skill, here 40 of {210070, 40}; the recipe's own
  // level 5 is not part of this.
  EXPECT_EQ(table.Requirement(1) >> 16, 40u);
}

TEST(CraftRecipeTable, AFileLongerThanTheSlotsIsReadToTheLastSlot) {
  // Two records more than the table has slots, so both the cut and the index can be tested beyond
  // the end.
  std::vector<TRecipeSpec> specs(TFep_ComPos::kMaxRecords + 2);
  specs[TFep_ComPos::kMaxRecords - 1].Result = 777;  // the last slot
  specs[TFep_ComPos::kMaxRecords].Result = 778;      // past it
  specs[TFep_ComPos::kMaxRecords + 1].Result = 777;  // past it, would win
  TFep_ComPos table;
  table.Parse(BuildRecipeFile(specs));
  // The count stops at the slots too, so a number taken from it always has a record behind it.
  EXPECT_EQ(table.Count(), TFep_ComPos::kMaxRecords);
  // As the last record of a result wins, an answer past the slots here would mean that the second
  // 777 had been read.
  EXPECT_EQ(table.RecipeOf(777), TFep_ComPos::kMaxRecords);
  EXPECT_EQ(table.RecipeOf(778), 0);
}

// Runs EnsureComPos against real files: the data folder points into a temporary folder, and the
// null host collects message boxes instead of showing them.
struct CraftRecipeFile : ::testing::Test {
  TTempFolder dir;
  THostNull host;
  std::string savedData;
  void SetUp() override {
    SetHost(&host);
    savedData = std::exchange(wb_DataFolder, dir.Client());
  }
  void TearDown() override {
    // The table is global, so one left behind would be found by the next test, which would then
    // not read its own file.
    FreeComPos();
    wb_DataFolder = savedData;
    SetHost(nullptr);
  }
};

TEST_F(CraftRecipeFile, AMissingFileSaysSoAndLeavesTheTableEmpty) {
  // No file was put into the folder. The caller still gets a table, an empty one that answers 0,
  // besides the one message box.
  const TFep_ComPos& table = EnsureComPos();
  EXPECT_EQ(table.Count(), 0);
  EXPECT_EQ(table.RecipeOf(25001), 0);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].Text, dir.Client() + "dat\\cmpnent.dat not found!");
}

TEST_F(CraftRecipeFile, EveryVisitReadsTheFileAnew) {
  dir.Put("dat/cmpnent.dat", BuildRecipeFile({{25001}}));
  EXPECT_EQ(EnsureComPos().RecipeOf(25001), 1);
  // Without this the table of the first visit would stay and the new file would go unread.
  FreeComPos();
  dir.Put("dat/cmpnent.dat", BuildRecipeFile({{25002}, {25001}}));
  // The second file puts 25001 in second place, so the answer 2 can come from the new file alone;
  // a table kept from before would say 1.
  EXPECT_EQ(EnsureComPos().RecipeOf(25001), 2);
  EXPECT_TRUE(host.MessageBoxes().empty());
}

// ---- The listing rules ----

// What the listing rules read of the game, lent for one test: the own role (its held
// tool and its advanced skills' records, which are its practice values as well), the
// map, crafting's state of a session, and item records.
struct TCraftWorld {
  Twb_Role Role;
  TFakeScene Scene;
  TModuleSession World{{RegisterCrafting}};
  TLentItemRecords Items{400};
  TCraftWorld() {
    // The destructor sets these globals to null rather than to their former values, so two of
    // these worlds must not overlap.
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
  }
  ~TCraftWorld() {
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
  }
  TCraftWorld(const TCraftWorld&) = delete;
  TCraftWorld& operator=(const TCraftWorld&) = delete;

  // Advanced skill Skill of grade Grade (1 sun, 2 moon, 3 star) at Level, which is
  // also the practice value of that grade and skill.
  void Skill(uint8_t Grade, uint8_t Skill, uint16_t Level) {
    // Takes the record this grade and skill already has, or else the first free one, which has
    // skill 0. A second call for the same pair thus changes the level instead of adding a record;
    // with no free record left nothing is stored.
    for (TRolePracticeRecord& r : Role.FPracticeRecords)
      if ((r.Kind == Grade && r.Skill == Skill) || r.Skill == 0) {
        r = {Grade, Skill, Level, 0};
        return;
      }
  }
  // The item marked craftable equipment (use-effect kind 2 with id 1).
  void Marked(uint16_t Item) {
    // No materials are needed for a marked item to be listed by its class: 25003 and 23002 below
    // have none.
    ItemRecord& r = Items.Define(Item, 0);
    r.UseEffectKind = 2;
    r.UseEffectId = 1;
  }
  void Name(uint16_t Item, const std::string& Text) {
    ItemRecord& r = Items.Define(Item, 0);
    r.Name[0] = static_cast<uint8_t>(Text.size());
    std::memcpy(r.Name + 1, Text.data(), Text.size());
  }
  TCraftingState& State() { return *CraftingState(); }
};

// One piece of wood, for recipes that need any material at all. Under the default rule a recipe
// without materials is left out unless its result is marked.
const std::vector<std::pair<uint16_t, int32_t>> kWood{{44151, 1}};

// One record of each listing rule's edge, by result.
std::vector<TRecipeSpec> SyntheticRecipes() {
  // The order counts: rows of one class come out in file order, and the expected lists below rely
  // on it.
  return {
      {25001, kWood, 1, {{190030, 1}}},
      {25002, {}, 1, {{190030, 1}}},             // no materials
      {25003, {}, 1, {{190030, 1}}},             // marked: listed all the same
      {25004, kWood, 1, {{190011, 1}}},          // the excluded skill
      {25005, kWood, 1, {{210070, 1}}},          // an advanced skill: over the tier cap
      {25006, kWood, 1, {{190030, 1}}, 24000},   // a facility's recipe
      {11650, {}, 1, {{210070, 10}}},            // weapon grade 1: 601..700
      {11850, {}, 1, {{220070, 5}}},             // above 800
      {11350, kWood, 1, {{210070, 1}}, 24000},   // 301..400 with materials, facility 24000
      {11360, {}, 1, {{210070, 1}}},             // 301..400 without materials
      {11550, kWood, 1, {{210070, 1}}},          // grade 0's range
      {11610, kWood, 1, {{210070, 99}}},         // beyond the player's level
      {34241, {}, 1, {}},
      {34541, {}, 1, {}},
      {34250, {}, 1, {}},
      {34251, {}, 1, {}},
      {49053, kWood, 1, {{190010, 1}}},
      {49054, {}, 1, {{190010, 1}}},
      {49100, kWood, 1, {{190010, 1}}},
      {61262, {}, 1, {{190070, 0}}},
      {61263, {}, 1, {{190070, 5}}},
      {49201, kWood, 1, {{190010, 1}}, 25001},   // the headquarters' base workshop
      {49202, kWood, 1, {{210010, 1}}, 25001},   // an advanced skill: not there
      {49203, kWood, 1, {{210010, 1}}, 25121},   // facility kind 2, level 1
      {49204, kWood, 1, {{210010, 1}}, 25221},   // facility kind 2, level 2
      {23550, {}, 1, {{210070, 1}}},
      {32010, kWood, 1, {{190020, 1}}},          // class 32 before class 31 in the file
      {31010, kWood, 1, {{190020, 1}}},
      {63714, {}, 1, {}},
  };
}

// Keeps the order of the rows, so a comparison tests the sequence as well as the selection.
std::vector<uint16_t> Items(const TRecipeList& List) {
  std::vector<uint16_t> out;
  for (const TRecipeRow& r : List.Rows) out.push_back(r.Item);
  return out;
}

struct CraftListingRules : ::testing::Test {
  TFep_ComPos table;
  TCraftWorld game;
  void SetUp() override {
    table.Parse(BuildRecipeFile(SyntheticRecipes()));
    game.Marked(25003);
    game.Name(25001, "布衣");
    game.Name(59034, "铁矿");
    // Level 10 is just what 11650 asks for and short of the 99 of 11610. In the same way moon
    // skill 8 at 5 just meets 11850.
    game.Skill(1, 8, 10);
    game.Skill(2, 8, 5);
    // Index 1 is the workshop of entry 2, with kind 2 at level 2. The other entries stay unset,
    // which is why code 160 lists nothing.
    game.State().FHqFacilities[1] = {2, 2};
  }
  // The last argument is the cursor in use before the list opens; it comes back unchanged when
  // neither the code nor the tool has one.
  TRecipeList Build(uint16_t Code) { return crafting::BuildRecipeList(Code, table, "before"); }
};

TEST_F(CraftListingRules, EachCodeListsWhatItsRuleTakes) {
  struct Case {
    const char* What;
    uint16_t Code;
    // The item number of the held tool; a tool of a later series counts as its counterpart in the
    // first.
    uint32_t Tool;
    // The sun grade's skill 8: the advanced skill the weapon recipes ask for, and the
    // practice value of the first practice book.
    uint16_t Sun8, Map;
    uint8_t Mode;
    std::vector<uint16_t> Listed;
  };
  // Take class 11 with tool 45237, grade 1. 11650 lies in 601..700 and its level 10 is met, while
  // 11610 asks for 99. 11850 is above 800 and comes with either grade. 11350 has materials and
  // facility 24000, but 11360 has no materials and drops out. Tool 45236, grade 0, takes 11550 and
  // 11850 instead. In the workshop rows level 2 lists the facilities of level 1 as well, 25121 and
  // 25221.
  const Case cases[] = {
      {"a class with an ordinary tool", 25, 45006, 10, 0, 0, {25001, 25003}},
      {"class 11, weapon tool 45292 (grade 1 of the second series)", 11, 45292, 10, 0, 0, {11650, 11850, 11350}},
      {"class 11, weapon tool 45237 (grade 1)", 11, 45237, 10, 0, 0, {11650, 11850, 11350}},
      {"class 11, weapon tool 45236 (grade 0)", 11, 45236, 10, 0, 0, {11850, 11550}},
      {"class 24 without a jewellery tool", 24, 45006, 10, 0, 0, {}},
      {"class 23 with jewellery tool 45299", 23, 45299, 10, 0, 0, {23550}},
      {"second-tier class 110", 110, 0, 10, 0, 0, {34241, 34541, 34250}},
      {"the sea headquarters' code", 99, 0, 10, 0, 0, {49053}},
      {"the carpenter's code", 41037, 0, 10, 0, 0, {49100}},
      {"practice book at 0", 61262, 0, 0, 0, 0, {61262}},
      {"practice book at 5", 61262, 0, 5, 0, 0, {61262, 61263}},
      {"a code without a rule", 16, 0, 10, 0, 0, {}},
      {"headquarters workshop on entry 2 (kind 2, level 2)", 93, 0, 10, 9602, 0, {49201, 49203, 49204}},
      {"the same on map 9607 (entry 7 - 5 = 2)", 93, 0, 10, 9607, 0, {49201, 49203, 49204}},
      {"headquarters on entry 0: the base only", 93, 0, 10, 9600, 0, {49201}},
      {"headquarters code 160 reads workshop 5", 160, 0, 10, 9602, 0, {}},
      {"cloth: class 31, then class 32", 41010, 0, 10, 0, 0, {31010, 32010}},
      {"crafting master in mode 1", 41267, 0, 10, 0, 1, {63714}},
      {"crafting master in mode 2", 41267, 0, 10, 0, 2, {}},
  };
  // One world serves all the rows, so each sets the tool, the skill, the map and the mode anew and
  // nothing carries over from the row before.
  for (const Case& c : cases) {
    game.Role.FWorkTool = c.Tool;
    // Overwrites the level SetUp gave. At 0 the practice book shows 61262 alone; at 5 it also
    // shows 61263, which asks for 5.
    game.Skill(1, 8, c.Sun8);
    game.Scene.FMapNo = c.Map;
    game.State().FPanelMode = c.Mode;
    EXPECT_EQ(Items(Build(c.Code)), c.Listed) << c.What;
    // Tool 45292 is treated as 45237 while the list is built. The role must still hold 45292
    // afterwards, so that substitution may not remain in it.
    EXPECT_EQ(game.Role.FWorkTool, c.Tool) << c.What << ": the tool reads as it was";
  }
}

TEST_F(CraftListingRules, FixedRowsCarryTheirOwnTextsAndTheShownSkill) {
  // These rows and their texts are fixed by the code: the synthetic table has no charcoal recipe
  // and no charcoal name was lent.
  const TRecipeList charcoal = Build(42001);
  ASSERT_EQ(charcoal.Rows.size(), 7u);
  EXPECT_EQ(charcoal.Rows.front().Item, 44157);
  EXPECT_EQ(charcoal.Rows.front().Text, "木炭");
  EXPECT_EQ(charcoal.Rows.back().Item, 44170);
  EXPECT_EQ(charcoal.Rows.back().Text, "千年桃花木炭");
  EXPECT_EQ(charcoal.ShownSkill, 1);
  EXPECT_EQ(Build(41011).ShownSkill, 3);
  EXPECT_EQ(Build(45411).ShownSkill, 5);
  EXPECT_EQ(Build(25).ShownSkill, -1) << "a class leaves the selector";
  // Item-named rows take the item table's names.
  const TRecipeList ores = Build(42115);
  ASSERT_EQ(ores.Rows.size(), 21u);
  // The eighth row takes the name SetUp lent for item 59034, so it comes from the item table and
  // not from a fixed text.
  EXPECT_EQ(ores.Rows[7].Text, "铁矿");
  EXPECT_EQ(Build(25).Rows.front().Text, "布衣");
}

TEST_F(CraftListingRules, OnlyTheWaivingCodesWaiveTheMaterials) {
  for (const uint16_t code : {99, 41037}) EXPECT_TRUE(Build(code).MaterialsWaived) << code;
  // The codes that must not waive are tried as well, since a rule that waived for any code would
  // pass the line above.
  for (const uint16_t code : {25, 16, 42001, 61262, 93}) EXPECT_FALSE(Build(code).MaterialsWaived) << code;
}

TEST_F(CraftListingRules, TheDefaultRuleCapsTheTierAndAsksTheToolsSkill) {
  struct Case {
    uint16_t Code;
    TRecipeSpec Recipe;
    bool Listable;
  };
  // A row differs from a listable one in a single respect where it can. The last has the skill and
  // the tier 41001 takes, so the missing class alone must refuse it; its counterpart under 45011
  // passes without materials because 23002 is marked and belongs to class 23.
  const Case cases[] = {
      {25, {25001, kWood, 1, {{190030, 1}}}, true},
      {25, {25001, kWood, 1, {{200060, 1}}}, false},   // tier 2 over the cap of 1
      {41001, {25001, kWood, 1, {{200060, 1}}}, true}, // 41001's cap is 2, skill index 6
      {41001, {25001, kWood, 1, {{190050, 1}}}, false},
      {45011, {23001, kWood, 1, {{190010, 1}}}, true},
      {45011, {23001, kWood, 1, {{190020, 1}}}, false},
      {45011, {23002, {}, 1, {{190010, 1}}}, true},     // marked, of class 23
      {41001, {23002, {}, 1, {{190060, 1}}}, false},    // marked, but no class belongs to 41001
  };
  // Marked for the whole test, but just the last two rows use this item.
  game.Marked(23002);
  for (const Case& c : cases) {
    TFep_ComPos one;
    // A table of one record, so the recipe is number 1 and no other record can affect the answer.
    one.Parse(BuildRecipeFile({c.Recipe}));
    EXPECT_EQ(crafting::IsRecipeListable(c.Code, one.Record(1)), c.Listable)
        << c.Code << " / " << c.Recipe.Result << " / " << c.Recipe.Skills[0].first;
  }
}

TEST_F(CraftListingRules, TiersAndFirstSeriesTools) {
  struct Case {
    int32_t Skill;
    uint8_t Tier;
  };
  // The tier comes from the first skill's code. Below 190000 it is 0, then 190000..199999 gives 1
  // and 200060 gives 2. The graded codes give 21, 22 and 23, far above a cap of 1 or 2, which
  // keeps 25005 out of class 25. The plain advanced 240070 falls back to 2.
  for (const Case c : {Case{1905, 0}, Case{189999, 0}, Case{190000, 1}, Case{199999, 1}, Case{200060, 2},
                       Case{210070, 21}, Case{220070, 22}, Case{230070, 23}, Case{240070, 2}, Case{250010, 3}}) {
    TFep_ComPos one;
    one.Parse(BuildRecipeFile({{1, {}, 0, {{c.Skill, 1}}}}));
    EXPECT_EQ(crafting::RecipeTier(one.Record(1)), c.Tier) << c.Skill;
  }
  // The distance between the series is not constant: 45285 goes back by 55 to 45230, but 45301 by
  // 54 to 45247. The last two tools belong to no later series and come back as they are.
  const std::pair<uint32_t, uint32_t> tools[] = {{45285, 45230}, {45339, 45232}, {45292, 45237}, {45343, 45236},
                                                 {45301, 45247}, {45351, 45245}, {45236, 45236}, {45006, 45006}};
  for (const auto& [tool, first] : tools) EXPECT_EQ(crafting::FirstSeriesTool(tool), first) << tool;
}

TEST_F(CraftListingRules, WorkCursorsFollowTheCodeOrTheTool) {
  struct Case {
    uint16_t Code;
    uint32_t Tool;
    const char* Cursor;
  };
  // The rows with tool 0 and a cursor get it from the code alone. Code 41010 goes by the tool
  // instead: 45003 and 45012 give different cursors, and the unknown 45999 leaves the one before,
  // as does code 16, which has no rule.
  const Case cases[] = {
      {45205, 0, "cursor\\cur09_02.ani"},     {45209, 0, "cursor\\cur03_02.ani"},
      {45011, 0, "cursor\\cur02_02.ani"},     {41001, 0, "cursor\\cur10_02.ani"},
      {45242, 0, "cursor\\cur15_02.ani"},     {40145, 0, "cursor\\cur51_02.ani"},
      {11, 45006, "cursor\\cur11_02.ani"},    {11, 45292, "cursor\\cur11_02.ani"},
      {25, 45006, "cursor\\cur04_02.ani"},    {11, 45231, "cursor\\cur04_02.ani"},
      {41010, 45003, "cursor\\cur15_02.ani"}, {41055, 45004, "cursor\\cur16_02.ani"},
      {41010, 45012, "cursor\\cur02_02.ani"}, {41010, 45999, "before"},
      {16, 0, "before"},
  };
  for (const Case& c : cases) {
    game.Role.FWorkTool = c.Tool;
    EXPECT_EQ(Build(c.Code).CursorFile, c.Cursor) << c.Code << " with " << c.Tool;
  }
}

TEST_F(CraftListingRules, AListStopsAt256Rows) {
  std::vector<TRecipeSpec> many;
  // Results 31000..31299 all belong to class 31, so nothing but the row limit can shorten the
  // list.
  for (int i = 0; i < 300; ++i) many.push_back({static_cast<uint16_t>(31000 + i), kWood, 1, {{190020, 1}}});
  table.Parse(BuildRecipeFile(many));
  const TRecipeList list = Build(41010);
  ASSERT_EQ(list.Rows.size(), crafting::kMaxRows);
  // 31000 + 255: the first 256 matches are kept and the rest are dropped.
  EXPECT_EQ(list.Rows.back().Item, 31255);
}

TEST_F(CraftListingRules, TheLastSlotIsNeverScanned) {
  std::vector<TRecipeSpec> full(TFep_ComPos::kMaxRecords);
  // Index kMaxRecords - 2 is the last slot but one. Both recipes would be listed by their content,
  // so their place alone makes the difference.
  full[TFep_ComPos::kMaxRecords - 2] = {31001, kWood, 1, {{190020, 1}}};
  full[TFep_ComPos::kMaxRecords - 1] = {31002, kWood, 1, {{190020, 1}}};
  table.Parse(BuildRecipeFile(full));
  // The last slot is still parsed and found by RecipeOf, as the table test shows; it is the
  // building of a list that stops before it.
  EXPECT_EQ(Items(Build(41010)), std::vector<uint16_t>{31001});
}

// ---- The recipe window ----

struct CraftRecipeWindow : ::testing::Test {
  THostNull host;
  std::unique_ptr<TLentItemRecords> names;
  void SetUp() override {
    SetHost(&host);
    names = std::make_unique<TLentItemRecords>(400);
    Name(44151, "松木");
  }
  void TearDown() override {
    // Either window may be open when a test ends, or both slots may be empty. They are closed
    // while the item names and the host are still lent.
    if (SessionSlot(&TCraftingState::wb_ComChooseForm2)) SessionSlot(&TCraftingState::wb_ComChooseForm2)->Cancel();
    if (SessionSlot(&TCraftingState::wb_ComChooseForm1)) SessionSlot(&TCraftingState::wb_ComChooseForm1)->Cancel();
    FreeComPos();
    names.reset();
    SetHost(nullptr);
  }
  void Name(uint16_t Item, const std::string& Text) {
    ItemRecord& r = names->Define(Item, 20);
    r.Name[0] = static_cast<uint8_t>(Text.size());
    std::memcpy(r.Name + 1, Text.data(), Text.size());
  }
  // The table of a visit, given before the window reads the file.
  void Recipes(const std::vector<TRecipeSpec>& Specs) {
    // Filling the table through EnsureComPos makes it the shared one. The window that opens next
    // finds it present and does not replace it from the file.
    FreeComPos();
    EnsureComPos().Parse(BuildRecipeFile(Specs));
  }
  // The windows are the game session's, made by the module on demand.
  TModuleSession World{{RegisterCrafting}};
};

TEST_F(CraftRecipeWindow, PagesHold14Rows) {
  struct Case {
    int Rows;
    int32_t LastPage;
  };
  // The last page is (rows - 1) div 14, and 0 for an empty list: 14 rows still fit page 0, 15 need
  // page 1, and 29 need page 2.
  for (const Case c : {Case{0, 0}, Case{14, 0}, Case{15, 1}, Case{28, 1}, Case{29, 2}}) {
    std::vector<TRecipeSpec> specs;
    for (int i = 0; i < c.Rows; ++i) specs.push_back({static_cast<uint16_t>(31001 + i), kWood, 1, {{190020, 1}}});
    Recipes(specs);
    OpenComChooseForm2(41010);
    TFep_ComChooseForm2& w = *SessionSlot(&TCraftingState::wb_ComChooseForm2);
    EXPECT_EQ(w.LastPage(), c.LastPage) << c.Rows;
    w.FRecipeList->Selected = 3;
    // Five moves are more than the two pages there are at most, so the page must stop at the last
    // one.
    for (int i = 0; i < 5; ++i) w.PageDown();
    EXPECT_EQ(w.FPage, c.LastPage) << c.Rows;
    // On a single page the move goes nowhere and the selection 3 stays. Once the page has changed,
    // the row number would point at another recipe, so it becomes -1.
    EXPECT_EQ(w.FRecipeList->Selected, c.LastPage > 0 ? -1 : 3) << c.Rows << ": a page move clears the selection";
    for (int i = 0; i < 5; ++i) w.PageUp();
    EXPECT_EQ(w.FPage, 0);
    // Ends the visit, so the next row starts with a new window on page 0 and with its own table.
    w.Cancel();
  }
}

TEST_F(CraftRecipeWindow, RowsCarryTheirItemsAndAnItemWithoutARecipeShowsNothing) {
  Recipes({{31001, kWood, 2, {{190020, 1}}}, {31002, kWood, 3, {{190020, 4}}}});
  OpenComChooseForm2(42001);  // fixed rows, none of them in the table
  TFep_ComChooseForm2& w = *SessionSlot(&TCraftingState::wb_ComChooseForm2);
  EXPECT_EQ(w.RecipeItemNo(0), 44157);
  // The list has seven rows, 0 to 6, so 7 is the first number past the end and gives item 0.
  EXPECT_EQ(w.RecipeItemNo(7), 0);
  EXPECT_EQ(w.FRecipeList->Items.front(), "木炭");
  w.ShowRecipeDetails(44157);
  // Recipe 0 is the empty record, so the details are blank although the row itself has an item and
  // a name.
  EXPECT_EQ(w.FSelectedRecipe, 0);
  EXPECT_EQ(+w.FRecipe.ResultItem, 0);
  EXPECT_TRUE(w.FRequirements->Items.empty());

  // The open window changes to another code without being made again, so the reference w stays
  // valid.
  w.OpenForSkill(41010);
  EXPECT_EQ(w.FOpeningCode, 41010);
  w.ShowRecipeDetails(31002);
  EXPECT_EQ(w.FSelectedRecipe, 2);
  EXPECT_EQ(+w.FRecipe.Level, 3);
  EXPECT_EQ(w.FRequirements->Items, (std::vector<std::string>{"3 级", "需要原料: 松木x1", "需要技能: 织布 4"}));
}

TEST_F(CraftRecipeWindow, RequirementLines) {
  struct Case {
    const char* What;
    TRecipeSpec Recipe;
    std::vector<std::string> Lines;
  };
  // Ten columns, the width of a label such as 需要原料: four double-width characters, a colon and a
  // space. Lines after the first of a group line up under its text.
  const std::string indent(10, ' ');
  // The headquarters recipe takes its resource names from elsewhere than the item records, as
  // 44151 is the one item named here. A graded skill puts its level directly after the bracket,
  // while other skills have a space before it. The rank line needs a rank above 0, and result 0
  // prints nothing even though the record has a material and a level.
  const Case cases[] = {
      {"a headquarters recipe names resources and the rank",
       {49054, {{36001, 500}, {44007, 20}}, 5, {{210070, 40}}, 25001, 3},
       {"5 级", "需要原料: 金钱x500", indent + "石头x20", "需要技能: 进阶铸剑(日)40", "组织位阶: 3"}},
      {"a second skill of level 0 shows no line",
       {25001, {{44151, 2}}, 1, {{1905, 2}, {1906, 0}}},
       {"1 级", "需要原料: 松木x2", "需要技能: 恒山医术 2"}},
      {"two skills, the second indented",
       {25001, {}, 7, {{190030, 5}, {250010, 7}}},
       {"7 级", "需要技能: 裁缝 5", indent + "三阶工匠 7"}},
      {"moon, star and plain advanced grades",
       {25001, {}, 2, {{220000, 1}, {240100, 2}}},
       {"2 级", "需要技能: 进阶伐木(月)1", indent + "进阶厨师 2"}},
      {"a skill without a name shows its code", {25001, {}, 1, {{150000, 3}}}, {"1 级", "需要技能: 150000 3"}},
      {"a facility without a rank shows no rank", {25001, {}, 1, {}, 25001, 0}, {"1 级"}},
      {"the empty record shows nothing", {0, {{44151, 1}}, 1, {}}, {}},
  };
  for (const Case& c : cases) {
    TFep_ComPos one;
    one.Parse(BuildRecipeFile({c.Recipe}));
    EXPECT_EQ(RecipeRequirementLines(one.Record(1)), c.Lines) << c.What;
  }
}

TEST_F(CraftRecipeWindow, TheClassDropDownPicksTheRowsClass) {
  // An empty table is enough: confirming opens the second window, which needs a table but no rows.
  Recipes({});
  OpenComChooseForm1(45415);
  TFep_ComChooseForm1& w = *SessionSlot(&TCraftingState::wb_ComChooseForm1);
  EXPECT_EQ(w.FClass, 107);
  EXPECT_EQ(w.FClassName, "帽");
  w.ToggleClassList();
  EXPECT_TRUE(w.FListOpen);
  // Rows count from 0: row 0 is class 107, the one shown at first, and row 3 is class 110.
  w.PickRow(3);
  EXPECT_EQ(w.FClass, 110);
  EXPECT_EQ(w.FClassName, "护腕");
  EXPECT_FALSE(w.FListOpen);
  // Confirming closes this window, so w must not be used afterwards. The chosen class becomes the
  // opening code of the recipe window.
  w.Confirm();
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
  ASSERT_NE(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2)->FOpeningCode, 110);
}

TEST_F(CraftRecipeWindow, AnUnknownToolLeavesTheListEmptyAndOkPasses25) {
  Recipes({});
  OpenComChooseForm1(12345);
  TFep_ComChooseForm1& w = *SessionSlot(&TCraftingState::wb_ComChooseForm1);
  EXPECT_TRUE(w.FRows.empty());
  EXPECT_TRUE(w.FClassList->Items.empty());
  // With no rows there is no class to pass on, so the recipe window opens with 25 instead of
  // staying shut.
  w.Confirm();
  ASSERT_NE(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2)->FOpeningCode, 25);
}

TEST_F(CraftRecipeWindow, CancelEndsTheVisitAndFreesTheTable) {
  Recipes({{31001, kWood, 1, {{190020, 1}}}});
  OpenComChooseForm2(41010);
  ASSERT_NE(wb_ComPos, nullptr);
  SessionSlot(&TCraftingState::wb_ComChooseForm2)->Cancel();
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
  EXPECT_EQ(wb_ComPos, nullptr);
  // The cancel above freed the table, so the second half needs a new one before it opens the other
  // window.
  Recipes({});
  OpenComChooseForm1(41002);
  SessionSlot(&TCraftingState::wb_ComChooseForm1)->Cancel();
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
  // Cancelling the class window ends the visit as well, even though no recipe window was opened
  // from it.
  EXPECT_EQ(wb_ComPos, nullptr);
}

}  // namespace
