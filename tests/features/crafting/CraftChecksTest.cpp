// The checks before a craft: the order of the refusals of a single craft, an
// auto-craft's start and one auto step (each row makes its own check and every later
// one fail, so a check out of order shows as the wrong notice), the number of crafts
// an auto-craft offers with and without the material box, the spirit test, and the
// skill codes the client leaves to the server. The checks read a world of the test's
// own: the role, the own character, the organisation table, crafting's state and the
// item bar's pages.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "features/crafting/CraftChecks.h"
#include "features/crafting/CraftingState.h"
#include "features/crafting/RecipeListBuilder.h"
#include "items/ItemUseChecks.h"
#include "support/LentItemRecords.h"
#include "support/ModuleSession.h"
#include "support/SettingsAnswers.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"

void RegisterCrafting(TGameModule& m);

namespace {

using crafting::TCraftOrder;
using crafting::TCraftRefusal;

constexpr uint16_t kMatA = 44151, kMatB = 44001;
// A piece of weight 100, and an item that restores 40 spirit from the item bar.
constexpr uint16_t kHeavy = 44002, kSpiritItem = 28102;
constexpr int32_t kOwnId = 7;
constexpr uint16_t kOrgId = 30;
constexpr uint8_t kBagKind = 20;  // bag section 3

// A game that passes every check until a test says otherwise: the own character of
// figure 1 holds a seat of position 1 in its organisation, the role has spirit 500, a
// load of 0 of 100 and a spirit item on the bar's first page, and the beast is at
// level 10. Each global it lends is taken back when it goes.
struct TCraftGame {
  Twb_Role Role;
  std::unique_ptr<Twb_PlayerManager> Players = std::make_unique<Twb_PlayerManager>();
  std::unique_ptr<Twb_ManManager> Mans = std::make_unique<Twb_ManManager>();
  std::unique_ptr<Twb_OrgManager> Orgs = std::make_unique<Twb_OrgManager>();
  TModuleSession World{{RegisterCrafting}};
  TItemBarPages Pages{};
  int Shown = 1;
  TItemBarPagesAnswer PagesAnswer{World.Modules, &Pages, Shown};
  TShownPageAnswer PageWalks{World.Modules, Shown};
  TLentItemRecords Items{400};
  TAttrWeaponTables SavedWeapons = AttrWeaponTables();
  Twb_Role* SavedRole = wb_Role1;
  Twb_PlayerManager* SavedPlayers = wb_PlayerManager;
  Twb_ManManager* SavedMans = wb_ManManager;
  Twb_OrgManager* SavedOrgs = SessionSlot(&TWorldState::wb_OrgManager);
  Twb_Man* Own = nullptr;
  Twb_Organization* Org = nullptr;
  std::map<uint16_t, int32_t> Carried;

  TCraftGame() {
    wb_Role1 = &Role;
    wb_PlayerManager = Players.get();
    wb_ManManager = Mans.get();
    SessionValue(&TWorldState::wb_OrgManager) = Orgs.get();
    AttrWeaponTables() = TAttrWeaponTables{};
    for (uint16_t item : {kMatA, kMatB}) Items.Define(item, kBagKind);
    Items.Define(kHeavy, kBagKind).Weight = 100;
    Items.Define(kSpiritItem, kBagKind).Effects[0] = ItemEffect{26, 40};
    Own = Mans->GetByIndex(Mans->AddMan(kOwnId));
    Mans->FOwnMan = Own;
    Own->SetFigure(1);
    Own->FPlayer->FOrgId = kOrgId;
    Org = Orgs->GetByIndex(Orgs->Add(kOrgId));
    OrgPosition(1);
    Role.FSpirit = 500;
    Role.FSpiritMax = 1000;
    Role.FArmStrength = 20;  // carries 100
    Pages[0][0] = TRoleItemBarSlot{kSpiritItem, 3, 5, 1, 0, 0, 1};
    Role.LoadItemBarPage();
    CraftingState()->FDragonLevel = 10;
  }
  ~TCraftGame() {
    AttrWeaponTables() = SavedWeapons;
    SessionValue(&TWorldState::wb_OrgManager) = SavedOrgs;
    wb_ManManager = SavedMans;
    wb_PlayerManager = SavedPlayers;
    wb_Role1 = SavedRole;
  }
  TCraftGame(const TCraftGame&) = delete;
  TCraftGame& operator=(const TCraftGame&) = delete;

  // The bag holds these pieces, one entry each, and nothing else.
  void Bag(const std::map<uint16_t, int32_t>& Pieces) {
    for (int s = 1; s <= 5; ++s) Role.Bag(s) = TRoleBagSection{};
    Role.FBagCount = 0;
    Carried = Pieces;
    for (const auto& [item, count] : Pieces)
      for (int32_t i = 0; i < count; ++i) Carry(item);
  }
  void Carry(uint16_t Item) {
    TRoleBagSection& bag = Role.Bag(Twb_Role::SectionOfItem(Item));
    bag.Entries[static_cast<size_t>(bag.Used++)] = TRoleBagEntry{Item, 3, 100, 1, 0, 0};
    ++bag.Count;
    ++Role.FBagCount;
  }
  // The material store holds these counts.
  void Store(const std::map<uint16_t, int32_t>& Counts) {
    Role.FChest.fill(TRoleChestSlot{});
    size_t at = 0;
    for (const auto& [item, count] : Counts) Role.FChest[at++] = {item, static_cast<uint16_t>(count)};
  }
  // The learned arts at their levels.
  void Arts(const std::map<uint16_t, uint16_t>& Levels) {
    Role.FArts.fill(TRoleArtRecord{});
    Role.FArtCount = 0;
    for (const auto& [art, level] : Levels) Role.FArts[Role.FArtCount++] = TRoleArtRecord{0, level, 0, art};
  }
  // The life skills at their levels by attribute code; every other at 0.
  void LifeSkills(const std::map<uint16_t, uint8_t>& Levels) {
    Role.FLifeSkills.fill(TRoleLifeSkill{});
    for (const auto& [code, level] : Levels) Role.StoreAttribute(code, level);
  }
  // The own seat's position, -1 holding none.
  void OrgPosition(int32_t Position) {
    Org->Members[0] = Position < 0 ? Twb_Organization::TSeat{} : Twb_Organization::TSeat{kOwnId, Position};
  }
  // The first Count attribute-weapon records in use.
  void AttributeItems(int32_t Count) {
    for (int32_t i = 0; i < Count; ++i) AttrWeaponTables().Weapons[static_cast<size_t>(i)].Item = 1;
  }
  // The practice value of the book the result belongs to.
  void Practice(uint16_t Result, uint16_t Value) {
    uint8_t grade = 0, skill = 0;
    ASSERT_TRUE(crafting::PracticeBookOf(Result, grade, skill)) << Result;
    Role.FPracticeRecords[0] = TRolePracticeRecord{grade, skill, Value, 0};
  }
  void DragonSlots(const std::map<int32_t, uint16_t>& Slots) {
    CraftingState()->FDragonSlots.fill(0);
    for (const auto& [slot, piece] : Slots) CraftingState()->FDragonSlots[static_cast<size_t>(slot - 1)] = piece;
  }
  // The spirit item has gone from the bar to be used.
  bool Restored() const { return Pages[0][0].Item == 0; }
};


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

void PassEverything(TCraftGame& g) {
  g.Bag({{kMatA, 7}, {kMatB, 9}});
  g.Arts({{1905, 2}});
  g.LifeSkills({{196, 5}});
}

// The ways to fail each check, applied from a row on to a craft of Result.
enum class TFail { Merchant, TooMany, PracticeDone, BeastSlots, NoSpirit, OrgRank, Materials, Art, Load, None };

void ApplyFail(TFail f, uint16_t Result, TCraftGame& g) {
  switch (f) {
    case TFail::Merchant: g.Own->SetFigure(140); break;
    case TFail::TooMany: g.AttributeItems(20); break;
    case TFail::PracticeDone: g.Practice(Result, 100); break;
    case TFail::BeastSlots: g.DragonSlots({{5, 1}, {6, 1}, {7, 1}, {8, 1}}); break;
    case TFail::NoSpirit: g.Role.FSpirit = 29; break;
    case TFail::OrgRank: g.OrgPosition(-1); break;
    case TFail::Materials: {
      std::map<uint16_t, int32_t> bag = g.Carried;
      bag[kMatB] = 1;
      g.Bag(bag);
      break;
    }
    case TFail::Art: g.Arts({}); break;
    case TFail::Load: g.Carry(kHeavy); break;
    case TFail::None: break;
  }
}

struct TOrderRow {
  TFail First;
  const char* Text;  // nullptr: passes
};

// Fails the row's check and every one after it in the list, then checks the craft of
// Result.
template <typename Check>
void ExpectRefusalOrder(uint16_t Result, const std::vector<TFail>& Order, const std::vector<TOrderRow>& Rows,
                        Check&& check) {
  for (const TOrderRow& row : Rows) {
    TCraftGame g;
    PassEverything(g);
    bool failing = false;
    for (TFail f : Order) {
      if (f == row.First) failing = true;
      if (failing) ApplyFail(f, Result, g);
    }
    const TCraftRefusal r = check(CraftOrder(Result));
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
  ExpectRefusalOrder(49059, order,
                     {{TFail::Merchant, "商人,不能使用此指令"},
                      {TFail::TooMany, "「超过数量上限」"},
                      {TFail::BeastSlots, "「超过数量上限」"},
                      {TFail::NoSpirit, "(神不足)脑中一片混乱..."},
                      {TFail::OrgRank, "组织位阶不够"},
                      {TFail::Materials, "原料不够"},
                      {TFail::Art, "技能不足"},
                      {TFail::None, nullptr}},
                     crafting::CheckSingleCraft);
  // Practice comes after the attribute records and before the spirit; load last.
  ExpectRefusalOrder(61300, {TFail::TooMany, TFail::PracticeDone, TFail::NoSpirit},
                     {{TFail::TooMany, "「超过数量上限」"},
                      {TFail::PracticeDone, "技能等级已是最高级，无需再练习"},
                      {TFail::NoSpirit, "(神不足)脑中一片混乱..."}},
                     crafting::CheckSingleCraft);
  ExpectRefusalOrder(49510, {TFail::Art, TFail::Load}, {{TFail::Art, "技能不足"}, {TFail::Load, "负重超载,无法合成"}},
                     crafting::CheckSingleCraft);
}

TEST(CraftChecks, AnAutoStepRefusesInItsOrderAndEveryRefusalStopsIt) {
  const std::vector<TFail> order = {TFail::TooMany, TFail::PracticeDone, TFail::NoSpirit,
                                    TFail::OrgRank, TFail::Materials, TFail::Art};
  ExpectRefusalOrder(61600, order,
                     {{TFail::TooMany, "「超过数量上限」"},
                      {TFail::PracticeDone, "技能等级已是最高级，无需再练习"},
                      {TFail::NoSpirit, "(神不足)脑中一片混乱..."},
                      {TFail::OrgRank, "组织位阶不够"},
                      {TFail::Materials, "原料不够"},
                      {TFail::Art, "技能不足"},
                      {TFail::None, nullptr}},
                     // The second practice blocks are refused at 100 too in a step.
                     [](const TCraftOrder& o) {
                       const TCraftRefusal r = crafting::CheckAutoStep(o);
                       EXPECT_TRUE(!r || r.StopsAuto);
                       return r;
                     });
  // The load comes before the rank and the materials.
  ExpectRefusalOrder(49510, {TFail::Load, TFail::OrgRank}, {{TFail::Load, "负重超载,无法合成"}}, crafting::CheckAutoStep);
}

TEST(CraftChecks, AnAutoCraftsStartRefusesInItsOrder) {
  int32_t times = 0;
  // No merchant, practice or rank checks before the offer; spirit before the figure.
  ExpectRefusalOrder(49510, {TFail::NoSpirit, TFail::Merchant, TFail::Materials, TFail::Art, TFail::Load},
                     {{TFail::NoSpirit, "(神不足)脑中一片混乱..."},
                      {TFail::Merchant, "商人,不能使用此指令"},
                      {TFail::Materials, "原料不够"},
                      {TFail::Art, "技能不足"},
                      {TFail::Load, "负重超载,无法合成"}},
                     [&](const TCraftOrder& o) { return crafting::CheckAutoCraft(o, times); });
  TCraftGame g;
  PassEverything(g);
  g.OrgPosition(-1);
  g.Practice(61300, 100);
  EXPECT_FALSE(crafting::CheckAutoCraft(CraftOrder(61300), times));
  // Every upgrade of a chosen piece is refused first, whatever else.
  g.Role.FSpirit = 0;
  for (uint16_t result : {11201, 15500, 18551, 12800, 20533, 27736}) {
    const TCraftRefusal r = crafting::CheckAutoCraft(CraftOrder(result), times);
    EXPECT_STREQ(r.Text, "此装备无法自动合成") << result;
  }
  EXPECT_STREQ(crafting::CheckAutoCraft(CraftOrder(11501), times).Text, "(神不足)脑中一片混乱...");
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
    TCraftGame g;
    PassEverything(g);
    g.DragonSlots(c.Slots);
    CraftingState()->FDragonLevel = static_cast<uint8_t>(c.Level);
    const TCraftRefusal r = crafting::CheckSingleCraft(CraftOrder(c.Result));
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
    TCraftGame g;
    PassEverything(g);
    g.OrgPosition(c.Position);
    TCraftOrder o = CraftOrder(25001);
    o.Recipe.OrgRank = c.Rank;
    EXPECT_EQ(static_cast<bool>(crafting::CheckSingleCraft(o)), c.Refused) << c.Position << " / " << c.Rank;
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
    TCraftGame g;
    PassEverything(g);
    g.Bag(c.Bag);
    g.Store(c.Store);
    TCraftOrder o = CraftOrder(25001);
    o.RecipeNo = c.RecipeNo;
    o.HoldsMaterialBox = c.Box;
    int32_t times = -7;
    const TCraftRefusal r = crafting::CheckAutoCraft(o, times);
    if (c.Times < 0) {
      EXPECT_STREQ(r.Text, "原料不够") << c.RecipeNo;
    } else {
      EXPECT_FALSE(r) << c.RecipeNo << ": " << r.Text;
      EXPECT_EQ(times, c.Times) << c.RecipeNo << (c.Box ? " with the box" : "");
    }
  }
  // Waived materials offer no count.
  TCraftGame g;
  PassEverything(g);
  g.Bag({});
  TCraftOrder o = CraftOrder(25001);
  o.MaterialsWaived = true;
  int32_t times = -7;
  EXPECT_FALSE(crafting::CheckAutoCraft(o, times));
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
    TCraftGame g;
    PassEverything(g);
    g.Bag({{kMatB, 9}});
    g.Store(c.Store);
    TCraftOrder o = CraftOrder(25001);
    o.RecipeNo = c.RecipeNo;
    o.HoldsMaterialBox = c.Box;
    const TCraftRefusal r = crafting::CheckSingleCraft(o);
    EXPECT_EQ(static_cast<bool>(r), c.Refused) << c.RecipeNo;
    if (r) {
      EXPECT_STREQ(r.Text, "原料不够");
      EXPECT_TRUE(r.StopsAuto);
    }
  }
}

TEST(CraftChecks, MaterialsEndAtTheFirstCountOfZero) {
  TCraftGame g;
  PassEverything(g);
  TCraftOrder o = CraftOrder(25001);
  o.Recipe.Materials[2] = {0, 0};
  o.Recipe.Materials[3] = {12345, 4};  // never looked at
  EXPECT_FALSE(crafting::CheckSingleCraft(o));
  int32_t times = 0;
  EXPECT_FALSE(crafting::CheckAutoCraft(o, times));
  EXPECT_EQ(times, 2);
  EXPECT_FALSE(crafting::CheckAutoStep(o));
  o.Recipe.Materials[2] = {12345, 4};
  EXPECT_STREQ(crafting::CheckSingleCraft(o).Text, "原料不够");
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
    TCraftGame g;
    PassEverything(g);
    g.Arts({});
    g.LifeSkills({});
    TCraftOrder o = CraftOrder(25001);
    o.Recipe.Skills[0] = {c.Code, 5};
    o.Recipe.Skills[1] = {0, 0};
    int32_t times = 0;
    EXPECT_EQ(static_cast<bool>(crafting::CheckSingleCraft(o)), c.Refused) << c.Code;
    EXPECT_EQ(static_cast<bool>(crafting::CheckAutoCraft(o, times)), c.Refused) << c.Code;
    EXPECT_EQ(static_cast<bool>(crafting::CheckAutoStep(o)), c.Refused) << c.Code;
  }
  // Tailoring at 5 is attribute 196 at 5.
  TCraftGame g;
  PassEverything(g);
  g.LifeSkills({{196, 4}});
  EXPECT_STREQ(crafting::CheckSingleCraft(CraftOrder(25001)).Text, "技能不足");
}

TEST(CraftChecks, SpiritIsRestoredBelowAHundredAndNeededFromThirty) {
  struct Case {
    int32_t Spirit, Insight, Fortune;
    bool Restores, Passes;
  };
  // t = (insight + fortune) div 8.
  const Case cases[] = {
      {100, 0, 0, false, true}, {99, 0, 0, true, true},    {30, 0, 0, true, true},
      {29, 0, 0, true, false},  {22, 40, 24, true, true},  // t 8
      {21, 40, 24, true, false}, {92, 40, 24, false, true},
  };
  for (const Case& c : cases) {
    TCraftGame g;
    g.Role.FSpirit = static_cast<uint16_t>(c.Spirit);
    g.Role.FInsight = static_cast<uint8_t>(c.Insight);
    g.Role.FFortune = static_cast<uint8_t>(c.Fortune);
    EXPECT_EQ(crafting::CheckCraftSpirit(), c.Passes) << c.Spirit << " " << c.Insight << " " << c.Fortune;
    EXPECT_EQ(g.Restored(), c.Restores) << c.Spirit;
  }
  // The spirit the bar's item brings comes with the server's answer to its use: the
  // check that used it still reads 29, the next one reads what the answer left.
  TCraftGame g;
  g.Role.FSpirit = 29;
  EXPECT_FALSE(crafting::CheckCraftSpirit());
  ASSERT_TRUE(g.Restored());
  g.Role.FSpirit = 30;
  EXPECT_TRUE(crafting::CheckCraftSpirit());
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
