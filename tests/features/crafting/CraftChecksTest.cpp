// The checks before a craft: the order of the refusals of a single craft, an
// auto-craft's start and one auto step (each row makes its own check and every later
// one fail, so a check out of order shows as the wrong notice), the number of crafts
// an auto-craft offers with and without the material box, the spirit test, and the
// skill codes the client leaves to the server.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "features/crafting/CraftChecks.h"

namespace {

using crafting::TCraftOrder;
using crafting::TCraftRefusal;

// A role that passes every check until a test says otherwise.
class TFakeCraftChecks : public ICraftGame {
 public:
  int32_t FFigure = 1;
  int32_t FAttributeItems = 0;
  uint16_t FPractice = 0;
  std::map<int32_t, uint16_t> FDragonSlots;
  int32_t FDragonLevel = 10;
  int32_t FSpirit = 500, FInsight = 0, FFortune = 0;
  int32_t FRestoredSpirit = -1;  // the spirit the bar's items bring, -1 none
  int32_t FRestores = 0;
  int32_t FOrgPosition = 1;
  std::map<uint16_t, int32_t> FBag, FStore;
  std::map<uint16_t, uint16_t> FArts;
  std::map<uint16_t, uint16_t> FAttributes;
  int32_t FLoad = 0;
  uint16_t FMaxLoad = 100;

  int32_t Figure() const override { return FFigure; }
  int32_t AttributeItems() const override { return FAttributeItems; }
  uint16_t PracticeSetting(uint8_t, uint8_t) const override { return FPractice; }
  uint16_t DragonSlot(int32_t Slot) const override {
    const auto it = FDragonSlots.find(Slot);
    return it == FDragonSlots.end() ? 0 : it->second;
  }
  int32_t DragonLevel() const override { return FDragonLevel; }
  int32_t Spirit() const override { return FSpirit; }
  int32_t Insight() const override { return FInsight; }
  int32_t Fortune() const override { return FFortune; }
  void RestoreSpirit() override {
    ++FRestores;
    if (FRestoredSpirit >= 0) FSpirit = FRestoredSpirit;
  }
  int32_t OrgPosition() const override { return FOrgPosition; }
  int32_t BagCount(uint16_t Item) const override {
    const auto it = FBag.find(Item);
    return it == FBag.end() ? 0 : it->second;
  }
  bool Carries(uint16_t Item, int32_t Count) const override { return BagCount(Item) >= Count; }
  int32_t StoreCount(uint16_t Item) const override {
    const auto it = FStore.find(Item);
    return it == FStore.end() ? -1 : it->second;
  }
  bool ArtAtLeast(uint16_t Art, uint16_t Level) const override {
    const auto it = FArts.find(Art);
    return it != FArts.end() && it->second >= Level;
  }
  bool AttributeAtLeast(uint16_t Code, uint16_t Level) const override {
    const auto it = FAttributes.find(Code);
    return it != FAttributes.end() && it->second >= Level;
  }
  int32_t Load() const override { return FLoad; }
  uint16_t MaxLoad() const override { return FMaxLoad; }
};

constexpr uint16_t kMatA = 44151, kMatB = 44001;

// A recipe of result Result needing 3 of A and 2 of B, the martial art 1905 at 2 and
// tailoring (190030, attribute 196) at 5, with an organisation rank of 3.
TCraftOrder CraftOrder(uint16_t Result) {
  TCraftOrder o;
  o.Result = Result;
  o.RecipeNo = 7;
  o.Recipe.ResultItem = Result;
  o.Recipe.Materials[0] = {kMatA, 3};
  o.Recipe.Materials[1] = {kMatB, 2};
  o.Recipe.Skills[0] = {1905, 2};
  o.Recipe.Skills[1] = {190030, 5};
  o.Recipe.OrgRank = 3;
  o.OpeningCode = 25;
  return o;
}

void PassEverything(TFakeCraftChecks& g) {
  g.FBag = {{kMatA, 7}, {kMatB, 9}};
  g.FArts = {{1905, 2}};
  g.FAttributes = {{196, 5}};
}

// The ways to fail each check, applied from a row on.
enum class TFail { Merchant, TooMany, PracticeDone, BeastSlots, NoSpirit, OrgRank, Materials, Art, Load, None };

void ApplyFail(TFail f, TFakeCraftChecks& g) {
  switch (f) {
    case TFail::Merchant: g.FFigure = 140; break;
    case TFail::TooMany: g.FAttributeItems = 20; break;
    case TFail::PracticeDone: g.FPractice = 100; break;
    case TFail::BeastSlots: g.FDragonSlots = {{5, 1}, {6, 1}, {7, 1}, {8, 1}}; break;
    case TFail::NoSpirit: g.FSpirit = 29; break;
    case TFail::OrgRank: g.FOrgPosition = -1; break;
    case TFail::Materials: g.FBag[kMatB] = 1; break;
    case TFail::Art: g.FArts.clear(); break;
    case TFail::Load: g.FLoad = 100; break;
    case TFail::None: break;
  }
}

struct TOrderRow {
  TFail First;
  const char* Text;  // nullptr: passes
};

// Fails the row's check and every one after it in the list.
template <typename Check>
void ExpectRefusalOrder(const std::vector<TFail>& Order, const std::vector<TOrderRow>& Rows, Check&& check) {
  for (const TOrderRow& row : Rows) {
    TFakeCraftChecks g;
    PassEverything(g);
    bool failing = false;
    for (TFail f : Order) {
      if (f == row.First) failing = true;
      if (failing) ApplyFail(f, g);
    }
    const TCraftRefusal r = check(g);
    if (row.Text)
      EXPECT_STREQ(r.Text, row.Text) << "failing from check " << static_cast<int>(row.First);
    else
      EXPECT_FALSE(r) << r.Text;
  }
}

TEST(CraftChecks, ASingleCraftRefusesInItsOrder) {
  // Result 49059 is a beast craft (slots 5..8); the practice and the load checks take
  // results of their own below.
  const std::vector<TFail> order = {TFail::Merchant, TFail::TooMany, TFail::BeastSlots, TFail::NoSpirit,
                                    TFail::OrgRank, TFail::Materials, TFail::Art};
  ExpectRefusalOrder(order,
                     {{TFail::Merchant, "商人,不能使用此指令"},
                      {TFail::TooMany, "「超过数量上限」"},
                      {TFail::BeastSlots, "「超过数量上限」"},
                      {TFail::NoSpirit, "(神不足)脑中一片混乱..."},
                      {TFail::OrgRank, "组织位阶不够"},
                      {TFail::Materials, "原料不够"},
                      {TFail::Art, "技能不足"},
                      {TFail::None, nullptr}},
                     [](TFakeCraftChecks& g) { return crafting::CheckSingleCraft(CraftOrder(49059), g); });
  // Practice comes after the attribute records and before the spirit; load last.
  ExpectRefusalOrder({TFail::TooMany, TFail::PracticeDone, TFail::NoSpirit},
                     {{TFail::TooMany, "「超过数量上限」"},
                      {TFail::PracticeDone, "技能等级已是最高级，无需再练习"},
                      {TFail::NoSpirit, "(神不足)脑中一片混乱..."}},
                     [](TFakeCraftChecks& g) { return crafting::CheckSingleCraft(CraftOrder(61300), g); });
  ExpectRefusalOrder({TFail::Art, TFail::Load}, {{TFail::Art, "技能不足"}, {TFail::Load, "负重超载,无法合成"}},
                     [](TFakeCraftChecks& g) { return crafting::CheckSingleCraft(CraftOrder(49510), g); });
}

TEST(CraftChecks, AnAutoStepRefusesInItsOrderAndEveryRefusalStopsIt) {
  const std::vector<TFail> order = {TFail::TooMany, TFail::PracticeDone, TFail::NoSpirit,
                                    TFail::OrgRank, TFail::Materials, TFail::Art};
  ExpectRefusalOrder(order,
                     {{TFail::TooMany, "「超过数量上限」"},
                      {TFail::PracticeDone, "技能等级已是最高级，无需再练习"},
                      {TFail::NoSpirit, "(神不足)脑中一片混乱..."},
                      {TFail::OrgRank, "组织位阶不够"},
                      {TFail::Materials, "原料不够"},
                      {TFail::Art, "技能不足"},
                      {TFail::None, nullptr}},
                     // The second practice blocks are refused at 100 too in a step.
                     [](TFakeCraftChecks& g) {
                       const TCraftRefusal r = crafting::CheckAutoStep(CraftOrder(61600), g);
                       EXPECT_TRUE(!r || r.StopsAuto);
                       return r;
                     });
  // The load comes before the rank and the materials.
  ExpectRefusalOrder({TFail::Load, TFail::OrgRank}, {{TFail::Load, "负重超载,无法合成"}},
                     [](TFakeCraftChecks& g) { return crafting::CheckAutoStep(CraftOrder(49510), g); });
}

TEST(CraftChecks, AnAutoCraftsStartRefusesInItsOrder) {
  int32_t times = 0;
  // No merchant, practice or rank checks before the offer; spirit before the figure.
  ExpectRefusalOrder({TFail::NoSpirit, TFail::Merchant, TFail::Materials, TFail::Art, TFail::Load},
                     {{TFail::NoSpirit, "(神不足)脑中一片混乱..."},
                      {TFail::Merchant, "商人,不能使用此指令"},
                      {TFail::Materials, "原料不够"},
                      {TFail::Art, "技能不足"},
                      {TFail::Load, "负重超载,无法合成"}},
                     [&](TFakeCraftChecks& g) { return crafting::CheckAutoCraft(CraftOrder(49510), g, times); });
  TFakeCraftChecks g;
  PassEverything(g);
  g.FOrgPosition = -1;
  g.FPractice = 100;
  EXPECT_FALSE(crafting::CheckAutoCraft(CraftOrder(61300), g, times));
  // Every upgrade of a chosen piece is refused first, whatever else.
  g.FSpirit = 0;
  for (uint16_t result : {11201, 15500, 18551, 12800, 20533, 27736}) {
    const TCraftRefusal r = crafting::CheckAutoCraft(CraftOrder(result), g, times);
    EXPECT_STREQ(r.Text, "此装备无法自动合成") << result;
  }
  EXPECT_STREQ(crafting::CheckAutoCraft(CraftOrder(11501), g, times).Text, "(神不足)脑中一片混乱...");
}

TEST(CraftChecks, TheBeastCraftsCountTheirGroupOfSlotsAndTheLevel) {
  struct Case {
    uint16_t Result;
    std::map<int32_t, uint16_t> Slots;
    int32_t Level;
    const char* Text;
  };
  const Case cases[] = {
      {49058, {{1, 1}, {2, 1}, {3, 1}}, 0, nullptr},                      // three of group 1
      {49058, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 0, "「超过数量上限」"},     // group 1 full
      {49063, {{1, 1}, {2, 1}, {3, 1}, {4, 1}}, 5, nullptr},             // group 6 is 21..24
      {49063, {{21, 9}, {22, 9}, {23, 9}, {24, 9}}, 5, "「超过数量上限」"},
      {49063, {}, 4, "蛟龙圣兽等级不足"},                                 // needs level 5
      {49060, {}, 2, nullptr},
  };
  for (const Case& c : cases) {
    TFakeCraftChecks g;
    PassEverything(g);
    g.FDragonSlots = c.Slots;
    g.FDragonLevel = c.Level;
    const TCraftRefusal r = crafting::CheckSingleCraft(CraftOrder(c.Result), g);
    if (c.Text)
      EXPECT_STREQ(r.Text, c.Text) << c.Result;
    else
      EXPECT_FALSE(r) << c.Result << ": " << r.Text;
  }
}

TEST(CraftChecks, TheRankOfANonMemberPassesOnlyAtFive) {
  struct Case {
    int32_t Position;
    uint16_t Rank;
    bool Refused;
  };
  for (const Case c : {Case{-1, 3, true}, Case{-1, 5, false}, Case{-1, 0, false}, Case{4, 3, true},
                       Case{3, 3, false}, Case{1, 3, false}}) {
    TFakeCraftChecks g;
    PassEverything(g);
    g.FOrgPosition = c.Position;
    TCraftOrder o = CraftOrder(25001);
    o.Recipe.OrgRank = c.Rank;
    EXPECT_EQ(static_cast<bool>(crafting::CheckSingleCraft(o, g)), c.Refused) << c.Position << " / " << c.Rank;
  }
}

TEST(CraftChecks, AutoCraftOffersTheFewestPortionsAndTheStoreAddsToThem) {
  struct Case {
    uint16_t RecipeNo;
    bool Box;
    std::map<uint16_t, int32_t> Bag, Store;
    int32_t Times;  // -1: refused for materials
  };
  const Case cases[] = {
      {7, false, {{kMatA, 7}, {kMatB, 9}}, {}, 2},              // 7 div 3, 9 div 2
      {7, true, {{kMatA, 7}, {kMatB, 9}}, {{kMatA, 30}}, 2},   // outside the box recipes
      {1100, true, {{kMatA, 7}, {kMatB, 9}}, {{kMatA, 5}}, 4},  // 12 div 3
      {1100, false, {{kMatA, 7}, {kMatB, 9}}, {{kMatA, 5}}, 2}, // no box in the bag
      {1100, true, {{kMatB, 9}}, {{kMatA, 3}}, 1},
      {1100, true, {{kMatB, 9}}, {}, -1},
      {1190, true, {{kMatA, 7}, {kMatB, 1}}, {{kMatB, 3}}, 2},
  };
  for (const Case& c : cases) {
    TFakeCraftChecks g;
    PassEverything(g);
    g.FBag = c.Bag;
    g.FStore = c.Store;
    TCraftOrder o = CraftOrder(25001);
    o.RecipeNo = c.RecipeNo;
    o.HoldsMaterialBox = c.Box;
    int32_t times = -7;
    const TCraftRefusal r = crafting::CheckAutoCraft(o, g, times);
    if (c.Times < 0) {
      EXPECT_STREQ(r.Text, "原料不够") << c.RecipeNo;
    } else {
      EXPECT_FALSE(r) << c.RecipeNo << ": " << r.Text;
      EXPECT_EQ(times, c.Times) << c.RecipeNo << (c.Box ? " with the box" : "");
    }
  }
  // Waived materials offer no count.
  TFakeCraftChecks g;
  PassEverything(g);
  g.FBag.clear();
  TCraftOrder o = CraftOrder(25001);
  o.MaterialsWaived = true;
  int32_t times = -7;
  EXPECT_FALSE(crafting::CheckAutoCraft(o, g, times));
  EXPECT_EQ(times, 0);
}

TEST(CraftChecks, ASingleCraftTakesTheMaterialsFromTheStoreWithTheBox) {
  struct Case {
    uint16_t RecipeNo;
    bool Box;
    std::map<uint16_t, int32_t> Store;
    bool Refused;
  };
  // The bag lacks material A entirely and holds all of B.
  for (const Case& c : {Case{1100, true, {{kMatA, 3}, {kMatB, 2}}, false}, Case{1100, true, {{kMatA, 3}}, true},
                        Case{1100, false, {{kMatA, 3}, {kMatB, 2}}, true}, Case{1180, true, {{kMatA, 3}, {kMatB, 2}}, true},
                        Case{1064, true, {{kMatA, 9}, {kMatB, 9}}, false}}) {
    TFakeCraftChecks g;
    PassEverything(g);
    g.FBag = {{kMatB, 9}};
    g.FStore = c.Store;
    TCraftOrder o = CraftOrder(25001);
    o.RecipeNo = c.RecipeNo;
    o.HoldsMaterialBox = c.Box;
    const TCraftRefusal r = crafting::CheckSingleCraft(o, g);
    EXPECT_EQ(static_cast<bool>(r), c.Refused) << c.RecipeNo;
    if (r) {
      EXPECT_STREQ(r.Text, "原料不够");
      EXPECT_TRUE(r.StopsAuto);
    }
  }
}

TEST(CraftChecks, MaterialsEndAtTheFirstCountOfZero) {
  TFakeCraftChecks g;
  PassEverything(g);
  TCraftOrder o = CraftOrder(25001);
  o.Recipe.Materials[2] = {0, 0};
  o.Recipe.Materials[3] = {12345, 4};  // never looked at
  EXPECT_FALSE(crafting::CheckSingleCraft(o, g));
  int32_t times = 0;
  EXPECT_FALSE(crafting::CheckAutoCraft(o, g, times));
  EXPECT_EQ(times, 2);
  EXPECT_FALSE(crafting::CheckAutoStep(o, g));
  o.Recipe.Materials[2] = {12345, 4};
  EXPECT_STREQ(crafting::CheckSingleCraft(o, g).Text, "原料不够");
}

TEST(CraftChecks, SkillCodesTheClientCannotWeighAreLeftToTheServer) {
  struct Case {
    int32_t Code;
    bool Refused;
  };
  // The role knows no art and no life skill at all.
  for (const Case c : {Case{1905, true}, Case{190030, true}, Case{190100, true}, Case{100081, false},
                       Case{100091, false}, Case{190110, false}, Case{200070, false}, Case{210030, false},
                       Case{250010, false}}) {
    TFakeCraftChecks g;
    PassEverything(g);
    g.FArts.clear();
    g.FAttributes.clear();
    TCraftOrder o = CraftOrder(25001);
    o.Recipe.Skills[0] = {c.Code, 5};
    o.Recipe.Skills[1] = {0, 0};
    int32_t times = 0;
    EXPECT_EQ(static_cast<bool>(crafting::CheckSingleCraft(o, g)), c.Refused) << c.Code;
    EXPECT_EQ(static_cast<bool>(crafting::CheckAutoCraft(o, g, times)), c.Refused) << c.Code;
    EXPECT_EQ(static_cast<bool>(crafting::CheckAutoStep(o, g)), c.Refused) << c.Code;
  }
  // Tailoring at 5 is attribute 196 at 5.
  TFakeCraftChecks g;
  PassEverything(g);
  g.FAttributes = {{196, 4}};
  EXPECT_STREQ(crafting::CheckSingleCraft(CraftOrder(25001), g).Text, "技能不足");
}

TEST(CraftChecks, SpiritIsRestoredBelowAHundredAndNeededFromThirty) {
  struct Case {
    int32_t Spirit, Insight, Fortune, Restored;
    bool Restores, Passes;
  };
  // t = (insight + fortune) div 8.
  const Case cases[] = {
      {100, 0, 0, -1, false, true}, {99, 0, 0, -1, true, true},    {30, 0, 0, -1, true, true},
      {29, 0, 0, -1, true, false},  {29, 0, 0, 30, true, true},    {22, 40, 24, -1, true, true},  // t 8
      {21, 40, 24, -1, true, false}, {92, 40, 24, -1, false, true},
  };
  for (const Case& c : cases) {
    TFakeCraftChecks g;
    g.FSpirit = c.Spirit;
    g.FInsight = c.Insight;
    g.FFortune = c.Fortune;
    g.FRestoredSpirit = c.Restored;
    EXPECT_EQ(crafting::CheckCraftSpirit(g), c.Passes) << c.Spirit << " " << c.Insight << " " << c.Fortune;
    EXPECT_EQ(g.FRestores, c.Restores ? 1 : 0) << c.Spirit;
  }
}

TEST(CraftChecks, UpgradeResultsNameTheirPieces) {
  struct Case {
    uint16_t Result;
    int Section;  // 0 none
    uint16_t Item;
    bool Advanced;
  };
  const Case cases[] = {
      {20533, 2, 20532, false}, {27736, 2, 27735, false}, {27632, 0, 0, false},
      {11201, 1, 11521, false}, {13410, 1, 13730, false}, {13411, 1, 13401, false}, {18500, 1, 18490, false},
      {16201, 0, 0, false},     {11200, 0, 0, false},
      {11551, 1, 11291, true},  {12660, 1, 12400, true},  {15761, 1, 15751, true},  {18800, 1, 18790, true},
      {11601, 0, 0, false},
  };
  for (const Case& c : cases) {
    const auto plain = crafting::UpgradeSource(c.Result);
    const auto advanced = crafting::AdvancedUpgradeSource(c.Result);
    EXPECT_EQ(crafting::IsAdvancedUpgrade(c.Result), c.Advanced) << c.Result;
    const auto& source = c.Advanced ? advanced : plain;
    EXPECT_FALSE(c.Advanced ? plain.has_value() : advanced.has_value()) << c.Result;
    if (c.Section == 0) {
      EXPECT_FALSE(source.has_value()) << c.Result;
      continue;
    }
    ASSERT_TRUE(source.has_value()) << c.Result;
    EXPECT_EQ(source->Section, c.Section) << c.Result;
    EXPECT_EQ(source->Item, c.Item) << c.Result;
  }
}

}  // namespace
