// Using the item of a short-cut slot with the right button: the gates before any item
// rule, the shared steps, the plain rules, the pills of timed effects and the items
// that depend on the battle.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hud/HudState.h"
#include "ShortCutUseWorld.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "items/Qor_RepairBox.h"
#include "support/ModuleSession.h"
#include "world/Horse.h"
#include "features/crafting/CraftingState.h"
#include "world/session/SessionSlots.h"
#include "items/ItemsState.h"

void RegisterCrafting(TGameModule& m);
void RegisterItems(TGameModule& m);

namespace {

using namespace shortcut_test;

struct TGateRow {
  const char* Name;
  uint16_t Item;
  std::function<void(GateTable&)> Setup;
  const char* Notice;  // nullptr: none
  bool Used;           // the item's use request went out
  // An item past the gates with a rule of its own (a work tool, a request item): the
  // rule takes it up (the slot is emptied).
  bool TakenByOwnRule = false;
};

TEST(ShortCutUseGates, RefuseOrIgnoreInOrderWithTheirNotices) {
  // The shark race's lobby is a slot of the hud's state.
  TModuleSession hud{[](TGameModule& m) { m.State<THudState>(); }};
  TTol_SharkRaceMenu shark;
  const std::vector<TGateRow> rows = {
      {"nothing stands in the way", kProbe, [](GateTable&) {}, nullptr, true},
      {"a mini-game runs", kProbe, [](GateTable& t) { t.FScene->FSceneKind = 3; },
       nullptr, false},
      {"the battle blocks item use", kProbe,
       [](GateTable& t) { t.Fight(1).FItemUseBlocked = 1; }, nullptr, false},
      {"a clay figure is in force", kProbe,
       [](GateTable& t) { t.Fight(1).FClayFigureCount = 58603; },
       "绝学泥偶效用仍在,不得使用此指令", false},
      {"the shark-race menu shows", kProbe,
       [&shark](GateTable&) {
         shark.Visible = 1;
         SessionState<THudState>()->wb_SharkRaceMenu = &shark;
       },
       nullptr, false},
      {"a special scene", kProbe, [](GateTable& t) { t.FScene->FMapNo = 6457; },
       "特殊场景不能使用此指令", false},
      {"the quiz runs on its map", kProbe,
       [](GateTable& t) {
         t.FScene->FMapNo = 2800;
         t.role.FQuizFlag = 1;
       },
       "「智力大挑战活动尚未结束」", false},
      {"the quiz flag elsewhere", kProbe, [](GateTable& t) { t.role.FQuizFlag = 1; },
       nullptr, true},
      {"a quiz map without the quiz", kProbe,
       [](GateTable& t) { t.FScene->FMapNo = 8100; }, nullptr, true},
      {"in jail", kProbe, [](GateTable& t) { t.FOwn->SetMapNo(1802); },
       "狱中不能使用任何物品", false},
      {"a merchant and a merchant-barred item", 35001,
       [](GateTable& t) { t.role.FBaseFigure = 140; }, "商人,不能使用此指令", false},
      {"a merchant and another item", kProbe,
       [](GateTable& t) { t.role.FBaseFigure = 140; }, nullptr, true},
      {"an item that never does anything", 56001, [](GateTable&) {}, nullptr, false},
      {"the other silent range", 57999, [](GateTable&) {}, nullptr, false},
      {"in a coma", kProbe, [](GateTable& t) { t.role.FStatus[9] = 31; },
       "昏迷状态下无法使用", false},
      {"a coma value of 30 is none", kProbe, [](GateTable& t) { t.role.FStatus[9] = 30; },
       nullptr, true},
      {"the activity flag holds its items", 37122,
       [](GateTable&) { wb_Commute->FActivityFlag2 = 1; }, nullptr, false},
      {"status word 10 in battle", 28046,
       [](GateTable& t) {
         t.Fight(1);
         t.role.FStatus[10] = 1;
       },
       nullptr, false},
      {"48013 by a member who does not lead", 48013,
       [](GateTable& t) { t.Party(false); }, "队员无法使用此物品", false},
      {"48013 by the party's leader", 48013, [](GateTable& t) { t.Party(true); }, nullptr,
       false, true},
      {"48013 outside a party", 48013, [](GateTable&) {}, nullptr, false, true},
      {"a silent item after the party gate", 58518, [](GateTable&) {}, nullptr, false},
      {"a battle item in a special scene", 28055,
       [](GateTable& t) { t.FOwn->SetMapNo(1755); }, "特殊场景,不能使用此物品", false},
      {"a work tool in a team", 45201, [](GateTable& t) { t.Party(true); },
       "组队中 不能工作", false},
      {"a work tool without its skill", 45201, [](GateTable&) {}, "无此进阶技能 无法使用此工具", false},
      {"a work tool with its skill", 45201,
       [](GateTable& t) {
         t.role.FPracticeRecords[3] = TRolePracticeRecord{1, 6, 10, 0};  // mining, sun
       },
       nullptr, false, true},
      {"a special tool without its skill", 45415, [](GateTable&) {}, "无此进阶技能 无法使用此工具", false},
      {"a special tool with its skill", 45415,
       [](GateTable& t) { t.role.FThirdTierSkills[3].Level = 1; }, nullptr, false, true},
      {"a privilege item without the privilege", 31706, [](GateTable&) {}, "使用条件不符", false},
      {"a privilege item with it", 31706, [](GateTable& t) { t.role.FMeridiansOpen = 1; },
       nullptr, true},
  };
  for (const TGateRow& row : rows) {
    SCOPED_TRACE(row.Name);
    GateTable::PressOnce(row.Item, row.Setup, [&row](GateTable& t, const GateTable::TOutcome& o) {
      EXPECT_EQ(o.Notices, row.Notice ? std::vector<std::string>{row.Notice} : std::vector<std::string>{});
      EXPECT_EQ(t.Uses(), row.Used ? std::vector<int>{row.Item} : std::vector<int>{});
      if (row.TakenByOwnRule) {
        EXPECT_EQ(t.role.FItemBar[0].Item, 0);
      } else if (!row.Used) {
        EXPECT_EQ(o.Sent.size(), 0u);
        EXPECT_EQ(t.role.FItemBar[0].Item, row.Item);
      }
    });
    delete std::exchange(SessionSlotRef(&TCraftingState::wb_ComChooseForm1), nullptr);
  }
}

TEST_F(ShortCutUse, UnmetUseConditionsRefuse) {
  Fill(0, kProbe);
  Define(kProbe, kConsumable).NeedSex = 2;
  role.FSex = 1;
  const TOutcome o = Use();
  EXPECT_EQ(o.Notices, std::vector<std::string>{"使用条件不符"});
  EXPECT_TRUE(o.Sent.empty());
}

TEST_F(ShortCutUse, AnEmptySlotShowsAtMostTheSceneNotices) {
  // A coma and a jail would refuse a filled slot; an empty one never gets that far.
  role.FStatus[9] = 40;
  FOwn->SetMapNo(1802);
  EXPECT_TRUE(Use().Notices.empty());
  Fight(1).FClayFigureCount = 58610;
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"绝学泥偶效用仍在,不得使用此指令"});
  wb_DZ_Fight = nullptr;
  SetMap(1742);
  const TOutcome o = Use();
  EXPECT_EQ(o.Notices, std::vector<std::string>{"特殊场景不能使用此指令"});
  EXPECT_TRUE(o.Sent.empty());
}

TEST_F(ShortCutUse, StandardUseReleasesTheSlotAndUsesItsEntry) {
  Fill(2, kProbe, 4);
  Use(2);
  EXPECT_EQ(Uses(), std::vector<int>{kProbe});
  EXPECT_EQ(role.FItemBar[2].Item, 0);
  EXPECT_EQ(role.Bag(3).Entries[4].State & 0x7F, 0) << "the entry is no longer reserved";
  EXPECT_EQ(FCursor.ShortcutSlot, 255);
}

// The greeting card from the bar opens its reader and spends the card; while the reader
// is open another card stays on the bar unspent.
TEST_F(ShortCutUse, TheGreetingCardOpensItsReaderOnce) {
  // The reader is the world's session's window, made by the items' module and freed
  // when the session goes.
  TModuleSession items{{RegisterItems}};
  Fill(0, 37125, 4);
  Fill(1, 58423, 5);
  Use(0);
  ASSERT_NE(SessionSlot(&TItemsState::wb_ReadBeatifyCard), nullptr);
  EXPECT_EQ(Uses(), std::vector<int>{37125});
  EXPECT_EQ(role.FItemBar[0].Item, 0);
  TQor_ReadBeatifyCard* first = SessionSlot(&TItemsState::wb_ReadBeatifyCard);
  const TOutcome o = Use(1);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ReadBeatifyCard), first);
  EXPECT_TRUE(o.Sent.empty());
  EXPECT_EQ(role.FItemBar[1].Item, 58423);
}

TEST_F(ShortCutUse, AnEntryGoneFromTheBagEmptiesTheSlotAndSendsNothing) {
  // Standard use and kind use: the first keeps the slot's bag index, the second not.
  for (const uint16_t item : {kProbe, uint16_t{28400}}) {
    SCOPED_TRACE(item);
    Fill(1, item, 6);
    role.Bag(3).Entries[6].State = 0;  // the bag no longer holds it for the slot
    const TOutcome o = Use(1);
    EXPECT_TRUE(o.Sent.empty());
    EXPECT_TRUE(o.Notices.empty());
    EXPECT_EQ(role.FItemBar[1].Item, 0);
    EXPECT_EQ(role.FItemBar[1].BagPos, item == kProbe ? 6 : 0);
  }
}

TEST_F(ShortCutUse, TheKindRuleUsesOnlyBarUsableItemsTheTableHolds) {
  Fill(0, 28400, 0, kConsumable, 1);  // kind 40: the default rule
  Use();
  EXPECT_EQ(Uses(), std::vector<int>{28400});
  Fill(0, 28401, 1, kConsumable, 0);
  Use();
  EXPECT_TRUE(Uses().empty());
  EXPECT_EQ(role.FItemBar[0].Item, 28401) << "an item not used from the bar stays";
  // A number without a record of its own: record 0 decides nothing.
  role.FItemBar[3] = TRoleItemBarSlot{61234, 3, 9, 1, 2, 0, 1};
  Put(3, 2, 61234, 9, 20, 3);
  const TOutcome o = Use(3);
  EXPECT_TRUE(o.Sent.empty());
  EXPECT_EQ(role.FItemBar[3].Item, 61234);
}

TEST_F(ShortCutUse, BooksAreReadOnlyOverFiveSecondsAfterTheTimedStart) {
  Fill(0, 35100, 0, kBook, 0);
  FCursor.StartTime = wb_NowTime - 5000;
  EXPECT_TRUE(Use().Notices.empty());
  FCursor.StartTime = wb_NowTime - 5001;
  // The reader's own check answers: no spirit to read with.
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"神不足"});
}

TEST(ShortCutUsePlain, RulesRefuseWithTheirNotices) {
  struct TRow {
    const char* Name;
    uint16_t Item;
    std::function<void(GateTable&)> Setup;
    const char* Notice;  // nullptr: nothing happens at all
  };
  const std::vector<TRow> rows = {
      {"58593 in use", 58593, [](GateTable& t) { t.role.FMerchantItemInUse = 1; }, "已经在使用中..."},
      {"58593 by a non-merchant", 58593, [](GateTable&) {}, "非商人不能用..."},
      {"58641 by a non-merchant", 58641, [](GateTable&) {}, "此角色无法使用..."},
      {"63023 by a merchant", 63023, [](GateTable& t) { t.FOwn->SetFigure(12); }, "此角色无法使用..."},
      {"a horse item without a horse", 40825, [](GateTable&) {}, "无马匹跟随"},
      {"an attribute item without the weapon", 44048, [](GateTable&) {}, "请先装备属性武器"},
      {"an ancient item without the weapon", 37111, [](GateTable&) {}, "请先装备上古武器"},
      {"the talisman cure without the talisman", 28169, [](GateTable&) {}, "没有中生死符"},
      {"63585 in battle", 63585, [](GateTable& t) { t.Fight(1); }, "战斗中不能使用此物品"},
      {"a manuscript of another sect", 58184, [](GateTable& t) { t.SetSect(11); }, "此抄本非所属门派的物品"},
      {"an item that does nothing", 23045, [](GateTable&) {}, nullptr},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    GateTable::PressOnce(row.Item, row.Setup, [&row](GateTable& t, const GateTable::TOutcome& o) {
      EXPECT_EQ(o.Notices, row.Notice ? std::vector<std::string>{row.Notice} : std::vector<std::string>{});
      EXPECT_TRUE(o.Sent.empty());
      EXPECT_EQ(t.role.FItemBar[0].Item, row.Item) << "a refusal leaves the slot";
    });
  }
}

TEST_F(ShortCutUse, MerchantItemsAndManuscriptsGoThroughWhenAllowed) {
  FOwn->SetFigure(12);
  Fill(0, 58641);
  Use();
  EXPECT_EQ(Uses(), std::vector<int>{58641});
  EXPECT_EQ(role.FMerchantItemInUse, 1);
  Fill(0, 58641, 1);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"已经在使用中..."});
  SetSect(10);
  Fill(0, 58184, 2);
  EXPECT_EQ(Use().Sent, std::vector<std::string>{"A3 01"});
}

TEST_F(ShortCutUse, TheCleansingClearsEveryStatusWordButSeventeenOutsideBattle) {
  Fill(0, 28172, 0, kConsumable);
  role.FStatus[3] = 5;
  role.FStatus[17] = 7;
  role.FStatus[9] = 20;
  Use();
  EXPECT_EQ(role.FStatus[3], 0);
  EXPECT_EQ(role.FStatus[9], 0);
  EXPECT_EQ(role.FStatus[17], 7);
  EXPECT_EQ(Uses(), std::vector<int>{28172});
}

// The pills of timed effects against every effect that may run: refused with the
// running effect's notice, with the sun pills' shared notice, or started.
TEST_F(ShortCutUse, EffectPillRefusalsOverEveryRunningEffect) {
  struct TPill {
    uint16_t Item;
    int Code;  // of the start request; 0: the pill goes on to the kind rules
    std::vector<std::pair<int, std::string>> RefusedBy;
  };
  const std::string sun = "丹药药效中...";
  const std::vector<TPill> pills = {
      {28256, 1, {{0, "自修加倍丹药效中..."}, {12, "自修加倍丹(大)药效中..."}}},
      {28311, 0, {{0, "自修加倍丹药效中..."}}},
      {58514, 2, {{1, "海洋之心药效中..."}}},
      {58515, 3, {{2, "圣洁之心药效中..."}}},
      {58516, 4, {{3, "热血之心药效中..."}}},
      {58517, 5, {{4, "涌泉之心药效中..."}}},
      {28254, 6, {{5, "正露丸药效中..."}}},
      {58524, 7, {{6, "战斗狼烟药效中..."}}},
      {28249, 8, {{7, "朝阳无极丹药效中..."}, {8, sun}, {9, sun}}},
      {28250, 9, {{7, sun}, {8, "烈阳乾坤丹药效中..."}, {9, sun}}},
      {28251, 10, {{7, sun}, {8, sun}, {9, "炽阳扭转丹药效中..."}}},
      {58525, 11, {{10, "幸运之星药效中..."}}},
  };
  for (const TPill& pill : pills) {
    for (int running = 0; running < Twix_HighLevelSkill::kEffectCount; ++running) {
      SCOPED_TRACE(testing::Message() << pill.Item << " with effect " << running << " running");
      FSkills = Twix_HighLevelSkill{};
      FSkills.FEffects[static_cast<size_t>(running)].Active = 1;
      Fill(0, pill.Item, running);
      const TOutcome o = Use();
      std::string refusal;
      for (const auto& [effect, text] : pill.RefusedBy)
        if (effect == running) refusal = text;
      if (!refusal.empty()) {
        EXPECT_EQ(o.Notices, std::vector<std::string>{refusal});
        EXPECT_TRUE(o.Sent.empty());
        EXPECT_EQ(role.FItemBar[0].Item, pill.Item);
        continue;
      }
      EXPECT_TRUE(o.Notices.empty());
      if (pill.Code == 0) {
        EXPECT_EQ(Uses(), std::vector<int>{pill.Item}) << "on to the kind rules";
        continue;
      }
      const std::string expected = ToHex(Hex("9E 50") + std::string{static_cast<char>(pill.Code), '\x01'} +
                                         std::string{static_cast<char>(pill.Item & 0xFF),
                                                     static_cast<char>(pill.Item >> 8), '\x03', '\x00', '\x09'});
      EXPECT_EQ(o.Sent, std::vector<std::string>{expected});
      EXPECT_EQ(role.FItemBar[0].Item, 0) << "the slot is given up";
    }
  }
}

TEST_F(ShortCutUse, PillsStoreTheirEffectRecord) {
  Fill(0, 28256);
  role.FItemBar[0].Value = 0x1234;
  role.Bag(3).Entries[0].Value = 0x1234;
  EXPECT_EQ(Use().Sent, std::vector<std::string>{"9E 50 01 01 60 6E 34 12 09"});
  EXPECT_EQ(FSkills.FEffects[0].Item, 28256);
  EXPECT_EQ(FSkills.FEffects[0].Value, 0x1234);
  EXPECT_EQ(FSkills.FEffects[0].Tag, 9);
}

TEST_F(ShortCutUse, BattleRefusesSomePillsAndNotOthers) {
  Fight(1);
  Fill(0, 58515);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"战斗中不能使用此物品"});
  Fill(0, 58514, 1);
  EXPECT_EQ(Use().Sent.size(), 1u);
  Fight(10);
  Fill(0, 28249, 2);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"门派比武,无法食用此丹药"});
  Fight(18);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"武林大会,无法食用此丹药"});
}

TEST_F(ShortCutUse, ElementalAndSeaPills) {
  Fill(0, 28216);
  EXPECT_EQ(Use().Sent, std::vector<std::string>{"9E 4A 01 01"});
  EXPECT_EQ(role.FItemBar[0].Item, 0);
  Fill(0, 28282, 1);
  EXPECT_EQ(Use().Sent, std::vector<std::string>{"9E 4A 04 01"});
  FSkills.FElementPills[Twix_HighLevelSkill::kMoonPill] = 1;
  Fill(0, 28217, 2);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"月痕丹药效中..."});
  FSkills.FSeaPillCounts[0] = 1;
  Fill(0, 28219, 3);
  EXPECT_EQ(Use().Sent, std::vector<std::string>{"A6 09 01"});
  FSkills.FSeaPillCounts[0] = 2;  // the server counted the second
  Fill(0, 28219, 4);
  const TOutcome third = Use();
  EXPECT_EQ(third.Notices, std::vector<std::string>{"只能吃两颗唷"});
  EXPECT_TRUE(third.Sent.empty());
}

TEST_F(ShortCutUse, ClayFiguresAndBattleModeItems) {
  Fill(0, 58603);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"非战斗中,无法使用"});
  Fill(0, 28271, 1);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"非战斗中,无法使用"});
  Fill(0, 28272, 2);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"非战斗中,无法使用"});
  Fight(10);
  Fill(0, 28268, 3);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"门派竞技中无法使用此道具"});
  Fill(0, 28055, 4);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"门派竞技中无法使用此道具"});
  Fill(0, 28272, 5);
  const TOutcome quiet = Use();
  EXPECT_TRUE(quiet.Notices.empty());
  EXPECT_TRUE(quiet.Sent.empty());
  Fight(32);
  Fill(0, 28268, 6);
  EXPECT_EQ(Use().Notices, std::vector<std::string>{"模拟比武,无法使用"});
}

TEST_F(ShortCutUse, ItemFortyEightThousandTwentyOutsideBattleUsesItsOwnEntry) {
  Fill(0, 48020, 0, kConsumable, 0);  // the kind rule would not use it
  Use();
  EXPECT_EQ(Uses(), std::vector<int>{48020});
  EXPECT_EQ(role.FItemBar[0].Item, 0);
}

TEST_F(ShortCutUse, AClayFigureInBattleIsUsedAndMarked) {
  TDZ_Fight& fight = Fight(1);
  // The second of its group needs 300 inner power and 15,000 killing aura.
  fight.FPlayers[0].InnerPower = 300;
  role.FEvilAura = 15000;
  Fill(0, 58610);
  const TOutcome o = Use();
  EXPECT_EQ(Uses(), std::vector<int>{58610});
  EXPECT_EQ(fight.FClayFigureCount, 58610);
  EXPECT_TRUE(o.Notices.empty());
}

}  // namespace

namespace {

// One press of slot 0 holding a work or crafting item; Setup prepares the world
// before the press, Check sees the world, the notices and the requests after it.
void PressTool(uint16_t Item, uint8_t Kind, const std::function<void(GateTable&)>& Setup,
               const std::function<void(GateTable&, const GateTable::TOutcome&)>& Check) {
  // The crafting windows open through the world's session, which frees them.
  TModuleSession crafting{{RegisterCrafting}};
  GateTable::PressOnce(
      Item,
      [Item, Kind, &Setup, &crafting](GateTable& t) {
        t.AnswerSettings(crafting.Modules);
        // Seeds and gathering tools live in bag section 4.
        t.Define(Item, Kind);
        const int section = Kind == 34 ? 4 : 3;
        if (section == 4) {
          t.role.Bag(3) = TRoleBagSection{};
          t.Put(4, 0, Item, 9, 20, 3);
        }
        Setup(t);
      },
      Check);
}

void SkillSlot(GateTable& t, uint8_t Skill, uint8_t Series, uint16_t Level) {
  t.role.FPracticeRecords[0] = TRolePracticeRecord{Series, Skill, Level, 0};
}

}  // namespace

// The work tools wait for a click on a work area; the islands take only their own
// tools; each tool's skill condition refuses with its word.
TEST(ShortCutTools, WorkToolsSeedsAndTheirConditions) {
  struct TRow {
    const char* Name;
    uint16_t Item;
    uint8_t Kind;
    std::function<void(GateTable&)> Setup;
    const char* Notice;  // nullptr none
    bool Targeting;      // the work targeting started (cursor 20, the work tool set)
  };
  const std::vector<TRow> rows = {
      {"an axe on the mining island", 45010, 26, [](GateTable& t) { t.FOwn->SetMapNo(9122); }, nullptr, false},
      {"an axe on the wood island", 45010, 26, [](GateTable& t) { t.FOwn->SetMapNo(9123); }, nullptr, true},
      {"a pick on the mining island", 45007, 26, [](GateTable& t) { t.FOwn->SetMapNo(9122); }, nullptr, true},
      {"the fine rod at fishing 30", 45002, 26, [](GateTable& t) { t.role.FLifeSkills[2].Level = 30; },
       "捕鱼技能等级不足", false},
      {"the fine rod at fishing 31", 45002, 26, [](GateTable& t) { t.role.FLifeSkills[2].Level = 31; }, nullptr,
       true},
      {"a grade-2 seed with grade 1 only", 59650, 34, [](GateTable& t) { SkillSlot(t, 9, 1, 100); },
       "此进阶技能等级不足 无法种植", false},
      {"a grade-2 seed with grade 2 at level 70", 59650, 34, [](GateTable& t) { SkillSlot(t, 9, 2, 70); }, nullptr,
       true},
      {"a seed in a team", 59601, 34,
       [](GateTable& t) {
         SkillSlot(t, 9, 1, 100);
         t.Party(true);
       },
       "组队中 不能工作", false},
  };
  for (const TRow& row : rows) {
    SCOPED_TRACE(row.Name);
    PressTool(row.Item, row.Kind, row.Setup, [&row](GateTable& t, const GateTable::TOutcome& o) {
      EXPECT_EQ(o.Notices, row.Notice ? std::vector<std::string>{row.Notice} : std::vector<std::string>{});
      EXPECT_EQ(t.role.FWorkTool, row.Targeting ? row.Item : 0u);
      EXPECT_EQ(wb_Cursor->Kind, row.Targeting ? 20 : 0);
      // The slot is emptied once the tool is taken up, and kept on a refusal.
      EXPECT_EQ(t.role.FItemBar[0].Item, row.Targeting ? 0 : row.Item);
      if (row.Targeting && row.Kind != 34) {
        EXPECT_EQ(t.role.Bag(3).Entries[0].State & 0x7F, 4);
        EXPECT_EQ(wb_Cursor->ShortcutSlot, 0);
      }
      if (row.Targeting && row.Kind == 34) {
        EXPECT_EQ(t.role.Bag(4).Entries[0].State & 0x7F, 17);
      }
    });
  }
}

// Crafting items open their chooser for the right code and send the item command;
// a recipe tool asks for its advanced-skill entry; an entry that has gone only empties
// the slot; prospecting, resource cursors and the poison bowl keep their own rules.
TEST(ShortCutTools, CraftingProspectingAndCursors) {
  // 45020 opens the class chooser for 45006, as 45006 itself does.
  TFep_ComChooseForm1 reference;
  reference.FillClassList(45006);
  PressTool(45020, 26, [](GateTable&) {}, [&](GateTable& t, const GateTable::TOutcome& o) {
    ASSERT_NE(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
    EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1)->FRows, reference.FRows);
    EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1)->FClassName, reference.FClassName);
    EXPECT_EQ(o.Sent.size(), 1u);
    EXPECT_EQ(t.role.FWorkTool, 45020u);
    EXPECT_EQ(t.role.Bag(3).Entries[0].State, 0);
    EXPECT_EQ(t.role.FItemBar[0].Item, 0);
  });
  // 45404 wants advanced-skill entry 0; 45205 has no such condition.
  PressTool(45404, 26, [](GateTable& t) { t.role.FThirdTierSkills[0].Level = 1; },
            [](GateTable& t, const GateTable::TOutcome& o) {
              EXPECT_EQ(o.Notices, std::vector<std::string>{"技能等级不足.."});
              EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
              EXPECT_EQ(t.role.FItemBar[0].Item, 45404);
            });
  PressTool(45205, 26, [](GateTable& t) { SkillSlot(t, 6, 1, 10); }, [](GateTable&, const GateTable::TOutcome& o) {
    EXPECT_TRUE(o.Notices.empty());
    EXPECT_NE(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
  });
  // A class-chooser tool whose entry has gone: the slot is emptied, nothing opens.
  PressTool(45230, 26,
            [](GateTable& t) {
              SkillSlot(t, 4, 1, 10);
              t.role.Bag(3).Entries[0].State = 0;
            },
            [](GateTable& t, const GateTable::TOutcome& o) {
              EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
              EXPECT_TRUE(o.Sent.empty());
              EXPECT_EQ(t.role.FItemBar[0].Item, 0);
            });
  // The resource cursor of 45204 is screen cursor 63, in action mode.
  PressTool(45204, 26, [](GateTable& t) { SkillSlot(t, 6, 2, 10); }, [](GateTable& t, const GateTable::TOutcome&) {
    EXPECT_EQ(wb_Cursor->Kind, 63);
    EXPECT_EQ(wb_Cursor->ActionMode, 1);
    EXPECT_EQ(t.role.FPendingToolItem, 45204);
  });
  PressTool(45031, 26, [](GateTable& t) { t.role.FBasicSkills[8].Level = 59; },
            [](GateTable&, const GateTable::TOutcome& o) {
              EXPECT_EQ(o.Notices, std::vector<std::string>{"基毒等级未达六十级，不能使用蛊毒钵"});
              EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
            });
  PressTool(45201, 26,
            [](GateTable& t) {
              SkillSlot(t, 6, 1, 10);
              t.role.FRidingCart = 501;
            },
            [](GateTable& t, const GateTable::TOutcome& o) {
              EXPECT_EQ(o.Notices, std::vector<std::string>{"在渡轮上无法探勘"});
              EXPECT_EQ(t.role.FItemBar[0].Item, 45201);
            });
}
