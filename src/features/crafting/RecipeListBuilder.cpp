/*
 * Decides which recipes a crafting code lists, and which work cursor, skill display and material
 * waiver go with it. BuildRecipeList puts the tool, its result window and the cursor into a
 * TBuild, then runs the first entry of ListingRules whose codes match. That entry scans the recipe
 * table with conditions, adds fixed or named rows, or calls a lister of its own, and the rows end
 * up in the TRecipeList through TBuild::Add. The rule tables are built on first use and not
 * changed afterwards. The tests at the end of the file are shared with other code through the
 * header.
 */
#include "features/crafting/RecipeListBuilder.h"

#include "engine/tables/ItemTable.h"
#include "engine/util/EngineLog.h"
#include "features/crafting/CraftingState.h"
#include "items/ItemMapHelpers.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/SessionContext.h"

namespace crafting {
namespace {

// ---- What the rules read of the game ----

// The item number of the work tool the player holds.
uint32_t HeldTool() { return GameContext().Role() ? GameContext().Role()->FWorkTool : 0; }
// The practice value of skill Skill of grade Grade.
uint16_t PracticeSetting(uint8_t Grade, uint8_t Skill) {
  // Without a role the value is 0, so ListPractice then offers just the recipes that ask for level
  // 0.
  return GameContext().Role() ? GameContext().Role()->GetPracticeSetting(Grade, Skill) : 0;
}
// The control panel's crafting mode (1..7), which picks the crafting masters' sets.
uint8_t PanelMode() {
  // Without a session the mode is 0, which no master set uses, so ListMasterSet lists nothing.
  const TCraftingState* s = CraftingState();
  return s ? s->FPanelMode : 0;
}
// Entry Entry (1..8) of the headquarters facility table: the facility kind (0 none)
// and its level.
TCraftingState::TFacility HqFacility(int Entry) {
  const TCraftingState* s = CraftingState();
  // Entries count from 1 while the array counts from 0. An entry outside the table comes back as
  // kind 0, which callers take as no facility.
  if (!s || Entry < 1 || Entry > static_cast<int>(s->FHqFacilities.size())) return {};
  return s->FHqFacilities[static_cast<size_t>(Entry - 1)];
}
// The item is marked craftable equipment: its use-effect kind 2 with id 1.
bool MarkedResult(uint16_t Item) {
  const ItemRecord& r = GetItemRecord(Item);
  return r.UseEffectKind == 2 && r.UseEffectId == 1;
}

// Both ends belong to the span.
struct TCodeSpan {
  int32_t Lo, Hi;
};
using TCodeSpans = std::vector<TCodeSpan>;

// An empty set of spans contains nothing, so a master set without results lists no rows.
bool InSpans(const TCodeSpans& Spans, int32_t V) {
  for (const TCodeSpan& s : Spans)
    if (V >= s.Lo && V <= s.Hi) return true;
  return false;
}

constexpr TCodeSpan One(int32_t V) { return {V, V}; }

// ---- Record terms ----

int32_t ResultOf(const CraftRecipe& R) { return R.ResultItem; }
// Integer division drops the last three digits: result 25530 belongs to class 25.
int32_t ClassOf(const CraftRecipe& R) { return R.ResultItem / 1000; }
// Looks at the first material slot alone; a record that left it empty would count as having no
// materials.
bool HasMaterials(const CraftRecipe& R) { return R.Materials[0].Item != 0; }
bool Plain(const CraftRecipe& R) { return R.Facility == 0; }
// The limit includes 200000 itself, and a record without a skill code passes too.
bool BasicSkillOnly(const CraftRecipe& R) { return R.Skills[0].Code <= 200'000; }
bool ResultIn(const CraftRecipe& R, int32_t Lo, int32_t Hi) { return ResultOf(R) >= Lo && ResultOf(R) <= Hi; }

// ---- What a rule works with ----

struct TBuild;
using TCondition = bool (*)(const TBuild&, const CraftRecipe&);

// Holds references to the table and the output, so it must not outlive the BuildRecipeList call
// that makes it.
struct TBuild {
  uint16_t Code;
  const TFep_ComPos& Recipes;
  TRecipeList& Out;
  // The advanced tool window of the code: result - base strictly between the two.
  int32_t Low = 0, High = 0;
  // The player's tool as its first series counts it.
  uint32_t Tool = 0;
  // Set when a row arrives after the limit; it then stops further rows and scans and keeps the
  // error to one log line per list.
  bool Full = false;

  // Both bounds are exclusive. With Low 100 and High 131 and base 59000, results 59101 to 59130
  // pass. A code without a window keeps 0 and 0, which lets nothing through.
  bool Window(int32_t Base, const CraftRecipe& R) const {
    const int32_t d = ResultOf(R) - Base;
    return d > Low && d < High;
  }
  bool Advanced(const CraftRecipe& R) const { return PassesAdvancedTest(R); }

  void Add(uint16_t Item, std::string Text) {
    if (Full) return;
    if (Out.Rows.size() >= kMaxRows) {
      Full = true;
      EngineLogError("recipe list of code " + std::to_string(Code) + " stops at " + std::to_string(kMaxRows) + " rows");
      return;
    }
    Out.Rows.push_back({Item, std::move(Text)});
  }
  // Takes the item by value because the records are packed and a field of one should not be bound
  // to a reference.
  void AddResult(uint16_t Item) { Add(Item, KnownItemName(Item)); }
  // Lists the records each condition takes, all of the first condition's before the
  // second's, in one walk over the table: a visit pays for the walk once.
  void ScanInTurn(const std::vector<TCondition>& Takes) {
    if (Takes.empty()) return;
    // One condition needs no sorting into groups, so it adds its rows directly and can stop as
    // soon as the list is full.
    if (Takes.size() == 1) return Scan([&](const CraftRecipe& r) { return Takes[0](*this, r); });
    // One bucket per condition keeps the order: for code 41010 the results of class 31 come before
    // those of class 32, however their recipe numbers mix. A record that meets two conditions is
    // listed twice, and a bucket stops at kMaxRows since more could not be shown.
    std::vector<std::vector<uint16_t>> taken(Takes.size());
    for (int32_t i = 1; i <= kLastScanned && i <= Recipes.Count(); ++i) {
      const CraftRecipe& r = Recipes.Record(i);
      const uint16_t result = r.ResultItem;  // a copy: the record is packed
      if (result == 0) continue;
      for (size_t k = 0; k < Takes.size(); ++k)
        if (taken[k].size() < kMaxRows && Takes[k](*this, r)) taken[k].push_back(result);
    }
    for (const std::vector<uint16_t>& items : taken)
      for (const uint16_t item : items) AddResult(item);
  }
  // Lists every scanned record that the condition takes, in recipe-number order.
  template <class TTakes>
  void Scan(const TTakes& Takes) {
    // Recipe numbers start at 1, as 0 means no recipe. Two recipes with the same result give two
    // rows, because nothing filters duplicates.
    for (int32_t i = 1; i <= kLastScanned && i <= Recipes.Count() && !Full; ++i) {
      const CraftRecipe& r = Recipes.Record(i);
      if (r.ResultItem != 0 && Takes(r)) AddResult(r.ResultItem);
    }
  }
};

using TLister = void (*)(TBuild&);

// Text is shown in place of the item table's name, and the row is added without checking that a
// recipe exists.
struct TFixedRow {
  uint16_t Item;
  const char* Text;
};

// One listing rule: the codes it serves and what it lists (one scan a condition, in
// order; then fixed rows; then rows named after their items; or a lister of its own),
// with its extra effects.
struct TListingRule {
  // The rules are written as positional initialisers, so the order of these fields must not change
  // without changing the rule table. BuildRecipeList takes the first rule that matches, so a code
  // listed in two rules would never reach the second.
  TCodeSpans Codes;
  std::vector<TCondition> Scans;
  std::vector<TFixedRow> Fixed = {};
  TCodeSpans NamedItems = {};
  TLister List = nullptr;
  int ShownSkill = -1;
  bool WaiveMaterials = false;
};

// ---- Tool grades ----

// The grade 0..2 of a first-series tool of the series starting at First; -1 else.
int ToolGrade(uint32_t Tool, uint32_t First) { return Tool >= First && Tool <= First + 2 ? static_cast<int>(Tool - First) : -1; }
// First tools of the three first series. ToolGrade counts from them: 45231 is grade 1 of the
// armour tools, 45233 is none.
constexpr uint32_t kArmourTools = 45230, kWeaponTools = 45236, kJewelleryTools = 45245;

// ---- The equipment classes ----

bool PlainEquipment(const TBuild& B, const CraftRecipe& R) {
  // Recipes whose first skill code is 190011 are left out here; the lists made for a graded tool
  // do not have this exception.
  return IsRecipeListable(B.Code, R) && ClassOf(R) == B.Code && R.Skills[0].Code != 190011;
}

// The tool decides the list: armour and weapon tools each bring their own result ranges and
// cursor, and without either the plain recipes of the class are shown. The cursor set here
// replaces the one BuildRecipeList chose from the code, since listers run later.
void ListEquipmentClass(TBuild& B) {
  const int32_t base = B.Code * 1000;
  if (const int t = ToolGrade(B.Tool, kArmourTools); t >= 0) {
    B.Out.CursorFile = "cursor\\cur04_02.ani";
    return B.Scan([&](const CraftRecipe& r) {
      const int32_t d = ResultOf(r) - base;
      // For grade 1 the result must lie 601 to 699 above the class base, or more than 800 above
      // it. Materials, no facility and the advanced test are required in both cases.
      return ClassOf(r) == B.Code && ((d > 100 * t + 500 && d < 100 * t + 600) || d > 800) && HasMaterials(r) && Plain(r) &&
             B.Advanced(r);
    });
  }
  if (const int t = ToolGrade(B.Tool, kWeaponTools); t >= 0) {
    B.Out.CursorFile = "cursor\\cur11_02.ani";
    return B.Scan([&](const CraftRecipe& r) {
      const int32_t d = ResultOf(r) - base;
      // Unlike the armour ranges, these include their upper end: grade 0 takes 501 to 600. Its
      // second range, 201 to 300, needs materials and facility 0 or 24000, while the other ranges
      // do not ask for them.
      const bool grade = (d > 100 * t + 500 && d <= 100 * t + 600) || d > 800 ||
                         (d > 100 * t + 200 && d <= 100 * t + 300 && HasMaterials(r) && (r.Facility == 0 || r.Facility == 24000));
      return ClassOf(r) == B.Code && B.Advanced(r) && grade;
    });
  }
  B.Scan([&](const CraftRecipe& r) { return PlainEquipment(B, r); });
}

void ListJewellery(TBuild& B) {
  const int t = ToolGrade(B.Tool, kJewelleryTools);
  // Unlike the other equipment classes there is no plain list to fall back on: without a graded
  // jewellery tool the list stays empty.
  if (t < 0) return;
  const int32_t base = B.Code * 1000;
  B.Scan([&](const CraftRecipe& r) {
    const int32_t d = ResultOf(r) - base;
    const bool own = ClassOf(r) == B.Code && d > 100 * t + 500 && d < 100 * t + 600;
    // Results 23047 to 23050 are offered to both jewellery codes at every grade. The class's own
    // range depends on the grade: code 24 with tool 45247 takes 24701 to 24799.
    const bool shared = ResultIn(r, 23047, 23050) && HasMaterials(r) && Plain(r);
    return B.Advanced(r) && (own || shared);
  });
}

// ---- The second-tier classes: a range of results and three single items ----

struct TSecondTier {
  // The result range includes both ends, and a single of 0 stands for no item.
  int32_t First, Last, Singles[3];
};
// One entry for each code from 101 to 113, in code order, because ListSecondTier uses the code
// minus 101 as the index.
constexpr TSecondTier kSecondTiers[13] = {
    {34101, 34110, {34361, 34362, 34363}}, {34121, 34130, {34381, 34382, 34383}}, {34141, 34150, {34401, 34402, 34403}},
    {34161, 34170, {34421, 34422, 34423}}, {34181, 34190, {34441, 34442, 34443}}, {34201, 34210, {34461, 34462, 34463}},
    {34301, 34310, {34721, 34741, 34761}}, {34341, 34350, {34841, 34861, 34881}}, {34221, 34230, {34481, 34501, 34521}},
    {34241, 34250, {34541, 34561, 34581}}, {34321, 34330, {34781, 34801, 34821}}, {34261, 34270, {34601, 34621, 34641}},
    {34281, 34290, {34661, 34681, 34701}}};

void ListSecondTier(TBuild& B) {
  // Code 104 reads entry 3: results 34161 to 34170 and the singles 34421, 34422 and 34423. The
  // rule's span 101..113 keeps the index within the table.
  const TSecondTier& c = kSecondTiers[B.Code - 101];
  B.Scan([&](const CraftRecipe& r) {
    const int32_t v = ResultOf(r);
    if (v >= c.First && v <= c.Last) return true;
    for (int32_t single : c.Singles)
      if (single != 0 && v == single) return true;
    return false;
  });
}

// ---- The headquarters facilities ----

void ListHeadquarters(TBuild& B) {
  // Several codes stand for the same workshop, and 96 and 97 trade places. Codes 93 to 95 stay as
  // they are.
  int32_t mapped = B.Code;
  if (B.Code == 96 || B.Code == 160) mapped = 97;
  else if (B.Code == 97 || B.Code == 162) mapped = 96;
  else if (B.Code == 161) mapped = 95;
  // Workshops run from 1 to 5: code 160 maps to 97, which gives workshop 5 and facility 25005.
  const int32_t workshop = mapped - 92;
  const int32_t facility = 25000 + workshop;
  B.Scan([&](const CraftRecipe& r) { return r.Facility == facility && HasMaterials(r) && BasicSkillOnly(r); });
  // Map 9603 gives entry 3 and map 9607 gives 7, which becomes 2. A multiple of 9600 gives 0 and
  // ends with the base facility's recipes.
  int h = CurrentMapNo() % 9600;
  if (h > 5) h -= 5;
  // Outside the table's entries only the base facility is offered.
  if (h < 1 || h > 8) return;
  const auto [kind, level] = HqFacility(h);
  if (kind == 0) return;
  for (int m = 1; m <= level; ++m) {
    // Kind 3 at level 2 in workshop 5 lists facility 25135, then 25235. Each level has its own
    // scan, so lower levels come first, and BasicSkillOnly is not asked for here.
    const int32_t upgraded = 25000 + 100 * m + 10 * kind + workshop;
    B.Scan([&](const CraftRecipe& r) { return r.Facility == upgraded && HasMaterials(r); });
  }
}

// ---- The practice books: blocks of 30 results, listed up to the practice value ----

struct TPracticeBook {
  // Code is both the code that opens the book and the first of its 30 results.
  uint16_t Code;
  uint8_t Grade, Skill;
};
// Blocks of 30 from these starts do not overlap, which PracticeBookOf relies on to find one book
// for a result.
constexpr TPracticeBook kPracticeBooks[15] = {
    {61262, 1, 8}, {61292, 2, 8}, {61322, 3, 8}, {61352, 1, 4}, {61382, 2, 4}, {61412, 3, 4}, {61442, 1, 2}, {61472, 2, 2},
    {61502, 3, 2}, {61544, 1, 7}, {61574, 2, 7}, {61604, 3, 7}, {61634, 1, 3}, {61664, 2, 3}, {61694, 3, 3}};

// The rule's spans also cover codes between two starts, such as 61270; these match no book and
// list nothing.
void ListPractice(TBuild& B) {
  for (const TPracticeBook& p : kPracticeBooks) {
    if (p.Code != B.Code) continue;
    // The value is read once and compared with the first skill's level: a value of 12 lists
    // recipes up to level 12.
    const uint16_t value = PracticeSetting(p.Grade, p.Skill);
    for (int o = 0; o < 30; ++o) {
      const auto result = static_cast<uint16_t>(B.Code + o);
      // A result without a recipe is nothing to craft.
      const uint16_t recipe = B.Recipes.RecipeOf(result);
      if (recipe != 0 && B.Recipes.Record(recipe).Skills[0].Level <= value) B.AddResult(result);
    }
    return;
  }
}

// ---- The crafting masters: a set of results per control-panel mode ----

struct TMasterSet {
  uint16_t Code;
  uint8_t Mode;
  TCodeSpans Results;
};
// The masters 41263..41266 have no sets yet: their rows are placeholders to fill.
const std::vector<TMasterSet>& MasterSets() {
  // Code and mode together pick a set. 41267 has one for each mode from 1 to 7, while 41262 has
  // sets for modes 2, 4 and 7 and lists nothing in the others.
  static const std::vector<TMasterSet> sets = {
      {41262, 2, {{63860, 63862}, One(63864), One(63865), One(63867), One(63868), One(63872), One(63879), One(63880),
                  One(63883), One(63885), One(63888), One(63906)}},
      {41262, 4, {One(63602), One(63644), One(63645)}},
      {41262, 7, {{41126, 41147}, {41192, 41200}, One(41180), One(41182), One(41183), One(41186), One(41188), One(41190)}},
      {41263, 1, {}}, {41264, 1, {}}, {41265, 1, {}}, {41266, 1, {}},
      {41267, 1, {{63714, 63733}}}, {41267, 2, {{63930, 63949}}}, {41267, 3, {{41070, 41089}}},
      {41267, 4, {{63624, 63643}}}, {41267, 5, {{63910, 63929}}}, {41267, 6, {{63694, 63713}}},
      {41267, 7, {{41201, 41220}}},
  };
  return sets;
}

void ListMasterSet(TBuild& B) {
  const uint8_t mode = PanelMode();
  for (const TMasterSet& s : MasterSets())
    if (s.Code == B.Code && s.Mode == mode) return B.Scan([&](const CraftRecipe& r) { return InSpans(s.Results, ResultOf(r)); });
}

// ---- The rest of the scanning rules ----

bool ResultRangesOfCode(const TBuild& B, const CraftRecipe& R);

// TCondition is a plain function pointer, so the lambdas here cannot capture; what they need comes
// through TBuild and the record. Rules that do not name a ShownSkill keep -1, which leaves the
// role's tool kind alone.
const std::vector<TListingRule>& ListingRules() {
  static const std::vector<TListingRule> rules = {
      {{{11, 15}, One(18), One(20), One(22), {25, 27}}, {}, {}, {}, ListEquipmentClass},
      {{{23, 24}}, {}, {}, {}, ListJewellery},
      {{{93, 97}, {160, 162}}, {}, {}, {}, ListHeadquarters},
      {{One(99)},
       {[](const TBuild&, const CraftRecipe& r) { return ResultIn(r, 49053, 49063) && HasMaterials(r) && Plain(r); }},
       {}, {}, nullptr, -1, true},
      {{{101, 113}}, {}, {}, {}, ListSecondTier},
      {{One(201)},
       {[](const TBuild&, const CraftRecipe& r) { return r.Facility == 27001 && HasMaterials(r) && BasicSkillOnly(r); }}},
      {{One(40145)},
       {[](const TBuild&, const CraftRecipe& r) {
         const int32_t c = ClassOf(r);
         // The demand for materials and no facility applies to class 43 alone; the other ranges
         // and classes are taken as they are.
         return ResultIn(r, 28045, 28051) || ResultIn(r, 28100, 28142) || c == 42 || c == 46 ||
                (c == 43 && HasMaterials(r) && Plain(r));
       }}},
      {{One(41001)},
       {[](const TBuild&, const CraftRecipe& r) { return IsRecipeListable(41001, r) && !IsUndroppableItem(r.ResultItem); }}},
      {{One(41003), One(41006), One(41027)},
       {},
       {{44314, "麻线线轴"}, {44315, "棉线线轴"}, {44316, "羊毛线线轴"}, {44334, "五行草纤维线轴"}, {49510, "格纹地毯"}, {49511, "熊皮地毯"}},
       {}, nullptr, 3},
      {{One(41010), One(41055)},
       {[](const TBuild&, const CraftRecipe& r) { return ClassOf(r) == 31 && HasMaterials(r) && Plain(r) && BasicSkillOnly(r); },
        [](const TBuild&, const CraftRecipe& r) { return ClassOf(r) == 32 && HasMaterials(r) && Plain(r) && BasicSkillOnly(r); }}},
      {{One(41011)}, {}, {{44329, "棉布"}, {44330, "麻布"}, {44331, "羊毛布"}, {44335, "五行天丝绸缎"}}, {}, nullptr, 3},
      {{One(41037)},
       {[](const TBuild&, const CraftRecipe& r) {
         // Leaves 49000, 49007, 49009 to 49052 and 49064 to 49499. Results 49053 to 49063 belong
         // to code 99 instead.
         return ResultIn(r, 49000, 49499) && HasMaterials(r) && Plain(r) && !ResultIn(r, 49001, 49006) && ResultOf(r) != 49008 &&
                !ResultIn(r, 49053, 49063);
       }},
       {}, {}, nullptr, -1, true},
      {{{41262, 41267}}, {}, {}, {}, ListMasterSet},
      {{One(42001)},
       {},
       {{44157, "木炭"}, {44158, "焦炭"}, {44159, "黑炭"}, {44160, "无烟炭"}, {44161, "白炭"}, {44168, "赤炭"}, {44170, "千年桃花木炭"}},
       {}, nullptr, 1},
      {{One(42002)},
       {},
       {{44317, "兔皮皮革"}, {44318, "鹿皮皮革"}, {44319, "貂皮皮革"}, {44320, "鳄鱼皮皮革"}, {44321, "蛇皮皮革"},
        {44322, "狼皮皮革"}, {44323, "豹皮皮革"}, {44324, "虎皮皮革"}, {44325, "熊皮皮革"}, {44326, "狐皮皮革"},
        {44327, "羊皮皮革"}, {44328, "牛皮皮革"}, {44333, "千年蛇皮皮革"}},
       {}, nullptr, 5},
      {{One(42003)},
       {},
       {{44008, "玄铁矿"}, {44009, "乌金矿"}, {44010, "白金矿"}, {44011, "红石矿"}, {44012, "紫石矿"}, {44013, "绿石矿"},
        {44014, "青铜矿"}, {44024, "玄冰离火矿"}},
       {}, nullptr, 6},
      {{One(42115)}, {}, {}, {{59001, 59007}, {59034, 59040}, {59067, 59073}}, nullptr, 6},
      {{One(42116)}, {}, {}, {{59301, 59307}, {59334, 59340}, {59367, 59373}}, nullptr, 1},
      {{One(45011), One(45024)},
       {[](const TBuild& b, const CraftRecipe& r) {
         // IsRecipeListable narrows these codes to skill index 1. Items of kind 39 are dropped
         // unless their number is above 49499.
         return IsRecipeListable(b.Code, r) && ResultOf(r) != 48024 && !IsUndroppableItem(r.ResultItem) &&
                (GetItemRecord(r.ResultItem).Kind != 39 || ResultOf(r) > 49499);
       }}},
      {{One(45205), One(45209), {45212, 45213}, {45218, 45220}, {45224, 45226}, {45239, 45241}, {45252, 45255}, One(45260),
        One(45264), {45267, 45268}, {45273, 45275}, {45279, 45281}, {45294, 45296}, {45303, 45306}, One(45312), One(45316),
        {45319, 45320}, {45325, 45327}, {45331, 45333}, {45346, 45348}, {45355, 45358}},
       {[](const TBuild& b, const CraftRecipe& r) {
         // Code 45205 has the window 100 to 131, so it lists results 59101 to 59130.
         return ClassOf(r) == 59 && b.Window(59000, r) && HasMaterials(r) && Plain(r) && b.Advanced(r);
       }}},
      {{{45215, 45217}, {45270, 45272}, {45322, 45324}},
       {[](const TBuild& b, const CraftRecipe& r) {
         // Uses the same windows with base 61000: code 45216, with 133 to 164, lists 61134 to
         // 61163.
         return ClassOf(r) == 61 && b.Window(61000, r) && HasMaterials(r) && Plain(r) && b.Advanced(r);
       }}},
      {{{45242, 45243}, {45297, 45298}, {45349, 45350}},
       {[](const TBuild& b, const CraftRecipe& r) {
         // Results above 31900 are offered whatever the tool's window. Code 45243 therefore lists
         // 31501 to 31536 and 31901 to 31999.
         return ClassOf(r) == 31 && (b.Window(31000, r) || ResultOf(r) > 31900) && HasMaterials(r) && Plain(r) && b.Advanced(r);
       }}},
      {{One(45244)},
       {[](const TBuild& b, const CraftRecipe& r) {
         const bool own = ClassOf(r) == 45 && b.Window(45000, r) && HasMaterials(r) && Plain(r);
         // These extras skip the window, material and facility tests but still need the advanced
         // test. Results 45033 to 45040 are named because the window starts above 45200.
         const bool extra = ResultOf(r) == 58214 || ResultIn(r, 58535, 58538) || ResultIn(r, 45033, 45040);
         return b.Advanced(r) && (own || extra);
       }}},
      {{One(45411), One(45431)}, {ResultRangesOfCode}, {}, {}, nullptr, 5},
      {{One(45017), One(45031), One(45402), One(45422), One(45404), One(45424), {45406, 45407}, {45426, 45427},
        {45409, 45410}, {45429, 45430}, {45412, 45414}, {45432, 45434}, {45418, 45419}, {45438, 45439}, One(58098)},
       {ResultRangesOfCode}},
      {{{61262, 61502}, {61544, 61694}}, {}, {}, {}, ListPractice},
  };
  return rules;
}

// The codes whose rows are plain result ranges, with no other condition.
struct TRangeCode {
  // Two codes share one set of ranges; a code without a partner is written twice.
  uint16_t Codes[2];
  TCodeSpans Results;
};
const std::vector<TRangeCode>& RangeCodes() {
  static const std::vector<TRangeCode> codes = {
      {{45017, 45017}, {{28063, 28098}, {29008, 29016}}},
      {{45031, 45031}, {{58027, 58031}}},
      {{45402, 45422}, {{16171, 16175}}},
      {{45404, 45424}, {{16111, 16115}}},
      {{45406, 45426}, {{16221, 16225}}},
      {{45407, 45427}, {{16211, 16215}}},
      {{45409, 45429}, {{16261, 16265}}},
      {{45410, 45430}, {{16241, 16245}}},
      {{45411, 45431}, {{16271, 16275}}},
      {{45412, 45432}, {{16151, 16155}}},
      {{45413, 45433}, {{16141, 16145}}},
      {{45414, 45434}, {{16181, 16185}}},
      {{45418, 45438}, {{31701, 31708}}},
      {{45419, 45439}, {{45401, 45440}}},
      {{58098, 58098}, {One(28005), One(28007), One(28027), One(28048), {28144, 28154}, One(28256), {58032, 58097}}},
  };
  return codes;
}

// Asks nothing about materials, facility or skill, so a recipe in range is listed even if the
// player cannot make it yet.
bool ResultRangesOfCode(const TBuild& B, const CraftRecipe& R) {
  for (const TRangeCode& c : RangeCodes())
    if (c.Codes[0] == B.Code || c.Codes[1] == B.Code) return InSpans(c.Results, ResultOf(R));
  return false;
}

// ---- Cursors and advanced tool windows by code ----

struct TCursorCodes {
  // BuildRecipeList takes the first entry that holds the code. A code in none of them, such as
  // 201, keeps the previous cursor.
  const char* File;
  TCodeSpans Codes;
};
const std::vector<TCursorCodes>& CursorCodes() {
  static const std::vector<TCursorCodes> cursors = {
      {"cursor\\cur09_02.ani",
       {One(45205), {45252, 45253}, One(45260), {45303, 45304}, One(45312), {45355, 45356}, One(45402), One(45422), One(42003),
        One(42115)}},
      {"cursor\\cur03_02.ani",
       {One(45209), {45254, 45255}, One(45264), {45305, 45306}, One(45316), {45357, 45358}, One(45404), One(45424),
        {42001, 42002}, One(42116), One(45411), One(45431)}},
      {"cursor\\cur02_02.ani",
       {{45212, 45213}, {45215, 45217}, {45267, 45268}, {45270, 45272}, {45319, 45320}, {45322, 45324}, {45406, 45407},
        {45409, 45410}, {45426, 45427}, {45429, 45430}, One(45011), One(45024)}},
      {"cursor\\cur04_02.ani",
       {{45218, 45220}, {45239, 45241}, {45273, 45275}, {45294, 45296}, {45325, 45327}, {45346, 45348}, {45412, 45413},
        {45432, 45433}, One(20), One(22), {25, 27}, {107, 113}, One(41003), One(41006), One(41011), One(41027)}},
      {"cursor\\cur10_02.ani",
       {{45224, 45226}, One(45244), {45279, 45281}, {45331, 45333}, One(45414), One(45419), One(45434), One(45439),
        One(41001), One(41037)}},
      {"cursor\\cur15_02.ani", {{45242, 45243}, {45297, 45298}, {45349, 45350}, One(45418), One(45438)}},
      {"cursor\\cur11_02.ani", {{11, 15}, One(18), {23, 24}, {101, 106}}},
      {"cursor\\cur51_02.ani", {One(40145), One(45017), One(45031), One(58098)}},
  };
  return cursors;
}

// The tool-following cursor of the cloth and leather codes; null leaves it.
const char* CursorOfTool(uint32_t Tool) {
  // Works on the held tool's own number, not on the first-series number used for grades.
  switch (Tool) {
    case 45003: case 45019: return "cursor\\cur15_02.ani";
    case 45004: return "cursor\\cur16_02.ani";
    case 45009: case 45022: return "cursor\\cur04_02.ani";
    case 45012: return "cursor\\cur02_02.ani";
    default: return nullptr;
  }
}

struct TToolWindow {
  // Codes of different result bases can share an entry: 45216 counts from 61000 and 45252 from
  // 59000, both with 133 to 164.
  TCodeSpans Codes;
  int32_t Low, High;
};
const std::vector<TToolWindow>& ToolWindows() {
  static const std::vector<TToolWindow> windows = {
      {{One(45205), One(45260), One(45312)}, 100, 131},
      {{One(45252), One(45303), One(45355), One(45216), One(45271), One(45323)}, 133, 164},
      {{One(45253), One(45304), One(45356)}, 166, 197},
      {{One(45215), One(45270), One(45322)}, 166, 200},
      {{One(45224), One(45279), One(45331)}, 200, 232},
      {{One(45244)}, 200, 362},
      {{One(45217), One(45272), One(45324)}, 230, 261},
      {{One(45225), One(45280), One(45332)}, 233, 265},
      {{One(45226), One(45281), One(45333)}, 266, 298},
      {{One(45209), One(45264), One(45316)}, 400, 431},
      {{One(45254), One(45305), One(45357)}, 433, 464},
      {{One(45255), One(45306), One(45358)}, 466, 497},
      {{One(45243), One(45298), One(45350)}, 500, 537},
      {{One(45213), One(45268), One(45320)}, 533, 564},
      {{One(45212), One(45267), One(45319)}, 566, 597},
      {{One(45242), One(45297), One(45349)}, 600, 634},
      {{One(45239), One(45294), One(45346)}, 800, 831},
      {{One(45240), One(45295), One(45347)}, 833, 864},
      {{One(45241), One(45296), One(45348)}, 866, 897},
      {{One(45218), One(45273), One(45325)}, 900, 932},
      {{One(45219), One(45274), One(45326)}, 933, 965},
      {{One(45220), One(45275), One(45327)}, 966, 998},
  };
  return windows;
}

}  // namespace

// Codes from 200000 to 249999 split by their ten-thousands: 210063 gives 21, while 200010 and
// 240000 both give 2. The values 21 to 23 lie above any cap IsRecipeListable uses, so those
// recipes fail there.
uint8_t RecipeTier(const CraftRecipe& R) {
  const int32_t code = R.Skills[0].Code;
  if (code < 190'000) return 0;
  if (code <= 199'999) return 1;
  if (code >= 250'000) return 3;
  switch ((code % 200'000) / 10'000) {
    case 1: return 21;
    case 2: return 22;
    case 3: return 23;
    default: return 2;
  }
}

bool PassesAdvancedTest(const CraftRecipe& R) {
  const int32_t code = R.Skills[0].Code;
  const auto kind = static_cast<uint8_t>(code / 10'000);
  // Skills count from 1 here, hence the added 1: code 210063 asks for kind 21, skill 7.
  const auto skill = static_cast<uint8_t>((code % 1000) / 10 + 1);
  return Twix_HighLevelSkill::HasSkillLevel(kind, skill, R.Skills[0].Level);
}

// The tier and skill tests come first and bind marked equipment too. A marked result of the code's
// own class is then accepted even without materials or with a facility; anything else needs
// materials and no facility.
bool IsRecipeListable(uint16_t Code, const CraftRecipe& R) {
  const uint8_t cap = Code == 41001 ? 2 : 1;
  if (RecipeTier(R) > cap) return false;
  // The tens and hundreds of the code give the index: 190060 gives 6, the one index code 41001
  // accepts.
  const int32_t skillIndex = (R.Skills[0].Code % 1000) / 10;
  if (Code == 41001 && skillIndex != 6) return false;
  if ((Code == 45011 || Code == 45024) && skillIndex != 1) return false;
  const int32_t c = ClassOf(R);
  bool classBelongs = false;
  if ((Code >= 11 && Code <= 15) || Code == 18 || Code == 20 || Code == 22 || (Code >= 25 && Code <= 27)) classBelongs = c == Code;
  else if (Code == 45011 || Code == 45024) classBelongs = c == 23 || c == 24;
  if (classBelongs && MarkedResult(R.ResultItem)) return true;
  return HasMaterials(R) && Plain(R);
}

// Keeps the position within the series: 45286 is the second tool of its series and becomes 45231.
// This lets ToolGrade know a single start per kind of tool; other numbers pass unchanged.
uint32_t FirstSeriesTool(uint32_t Tool) {
  // Each later series starts at its own number: {later first, first-series first}.
  static constexpr uint32_t kSeries[6][2] = {{45285, kArmourTools}, {45337, kArmourTools}, {45291, kWeaponTools},
                                             {45343, kWeaponTools}, {45299, kJewelleryTools}, {45351, kJewelleryTools}};
  for (const auto& s : kSeries)
    if (Tool >= s[0] && Tool <= s[0] + 2) return Tool - s[0] + s[1];
  return Tool;
}

TRecipeList BuildRecipeList(uint16_t Code, const TFep_ComPos& Recipes, const std::string& PreviousCursor) {
  TRecipeList out;
  out.CursorFile = PreviousCursor;
  TBuild b{Code, Recipes, out};
  const uint32_t tool = HeldTool();
  // The tool and the window must be in place before any rule runs, because the conditions and
  // listers read them from the TBuild.
  b.Tool = FirstSeriesTool(tool);
  for (const TToolWindow& w : ToolWindows())
    if (InSpans(w.Codes, Code)) {
      b.Low = w.Low;
      b.High = w.High;
      break;
    }
  if (Code == 41010 || Code == 41055) {
    // These two codes take their cursor from the held tool; a tool without one keeps the previous
    // cursor.
    if (const char* file = CursorOfTool(tool)) out.CursorFile = file;
  } else {
    for (const TCursorCodes& c : CursorCodes())
      if (InSpans(c.Codes, Code)) {
        out.CursorFile = c.File;
        break;
      }
  }
  for (const TListingRule& rule : ListingRules()) {
    if (!InSpans(rule.Codes, Code)) continue;
    // Scanned rows come first, then fixed rows, then named items, then the lister's, and all of
    // them share the one row limit.
    b.ScanInTurn(rule.Scans);
    for (const TFixedRow& row : rule.Fixed) b.Add(row.Item, row.Text);
    for (const TCodeSpan& s : rule.NamedItems)
      for (int32_t item = s.Lo; item <= s.Hi; ++item) b.AddResult(static_cast<uint16_t>(item));
    if (rule.List) rule.List(b);
    // A code that no rule serves skips these lines and returns no rows, with the cursor chosen
    // above.
    out.ShownSkill = rule.ShownSkill;
    out.MaterialsWaived = rule.WaiveMaterials;
    break;
  }
  return out;
}

// Finds the book whose block of 30 holds the result: 61291 is still in the book of 61262, and
// 61292 starts the next. When none fits, Grade and Skill are left untouched, so the caller must
// check the return value first.
bool PracticeBookOf(uint16_t Result, uint8_t& Grade, uint8_t& Skill) {
  for (const TPracticeBook& p : kPracticeBooks)
    if (Result >= p.Code && Result < p.Code + 30) {
      Grade = p.Grade;
      Skill = p.Skill;
      return true;
    }
  return false;
}

}  // namespace crafting
