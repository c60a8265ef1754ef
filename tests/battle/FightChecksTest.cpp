// The command checks: one table of battle states, commands and the notice each gives
// (or the pass), in the order the checks run; then the hidden weapons, the leap range
// and the weapon-fit helpers.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleState.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/tables/ItemTable.h"
#include "hud/NoteForm.h"
#include "hud/WugonForm.h"
#include "net/Commute.h"
#include "scene/SceneCtrl.h"
#include "support/ModuleSession.h"
#include "support/NoticesInto.h"
#include "world/Role.h"
#include "hud/HudState.h"

// Puts TDZ_Fight into small hand-built states and compares its answers, the notices it leaves
// behind and the fields it changes. The fixture points the program's globals at its own objects,
// and Prepare builds a state in which a plain attack passes, so a test only has to spoil what it
// is about. Commands go in through Check, while the range, weapon and hidden-weapon helpers are
// called directly. Tests that need battle or hud session values open a TModuleSession before
// touching them. Replaced globals and item records outlive a single test, so they are put back or
// cleared at its end.
void RegisterHud(TGameModule& m);

namespace {

// A fighter in good shape whose every command lists one art.
void Prepare(TDZ_Fight& F, Twb_Role& Role) {
  // The maxima of 100 are the base for the fractional limits in the table. Healing at 16 is
  // refused because 16 * 6 = 96 is below 100, and poison at 76 of 1000 because 76 * 13 = 988 is
  // below 1000.
  Role.FEssence = Role.FEssenceMax = 100;
  Role.FSpirit = Role.FSpiritMax = 100;
  // This is a separate value from the fighter's InnerPower below: the leap cases lower this one,
  // the kind 11 and 13 cases lower the other.
  Role.FInnerForce = 100;
  Human& o = F.FPlayers[0];
  o.Used = 1;
  o.Life = o.LifeMax = 500;
  o.Side = 2;
  o.InnerPower = 500;
  // Row 40 keeps the fighter out of the safe zone, which the table finds at row 90 but not at 89.
  // A case that only switches to kind 11 is therefore not refused for its position.
  o.Y = o.X = 40;
  // No case is about kind 7, so rules tied to a kind apply only where a case sets that kind
  // itself.
  F.FBattleKind = 7;
  // Only slot 0 counts as a player. A case that puts someone in slot 2 must raise this to 3 as
  // well.
  F.FPlayerCount = 1;
  // Commands and their entries both count from 1, hence the start at 1 and Entries[1]. Command 16
  // gets art 1016, the number the standing-formation case builds on.
  for (int n = 1; n < TDZ_Fight::kCommands; ++n) {
    F.FCommands[n].EntryCount = 1;
    F.FCommands[n].Entries[1].ArtId = 1000 + n;
  }
}

// Members are initialised in the order declared, so notes must stay above noticesInto, and fight
// above f and own, which refer into it. gtest builds a new fixture for each test, so changes to f,
// role or scene do not carry over.
struct FightChecks : ::testing::Test {
  Twb_Role role;
  Twb_NoteForm notes;
  TNoticesInto noticesInto{notes};
  Twb_SceneCtrl scene;
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
  Human& own = f.FPlayers[0];

  void SetUp() override {
    wb_Role1 = &role;
    wb_NoteForm = &notes;
    wb_SceneCtrl = &scene;
    Prepare(f, role);
  }
  void TearDown() override {
    SessionValue(&TBattleState::wb_StatusNoticesOff) = 0;
    // The globals point into the fixture, or in the table test at a role that is already gone, so
    // they are nulled before they can be used again.
    wb_SceneCtrl = nullptr;
    wb_NoteForm = nullptr;
    wb_Role1 = nullptr;
  }
  // The command's answer and the notices it gave.
  std::pair<bool, std::vector<std::string>> Check(TDZ_Fight& F, int Command) {
    // Notices pile up in the form, so the list is emptied first and the answer holds only what
    // this one command said.
    notes.FMessages.clear();
    // CanUseCommand takes no argument and reads the command from Selection[0]. Selection[1], the
    // chosen entry, is left alone, so a test that cares about it sets it before calling.
    F.FCmdState.Selection[0] = static_cast<uint8_t>(Command);
    const bool ok = F.CanUseCommand();
    std::vector<std::string> said;
    for (const auto& n : notes.FMessages) said.push_back(n.Text);
    return {ok, said};
  }
  std::pair<bool, std::vector<std::string>> Check(int Command) { return Check(f, Command); }
};

// Passes and Notice are checked separately because a refusal can be silent: command 28 answers
// false with no notice, as it acts as a switch.
struct TCase {
  const char* Name;
  std::function<void(TDZ_Fight&, Twb_Role&, Twb_SceneCtrl&)> Set;
  int Command;
  bool Passes;
  const char* Notice;  // "" none
};

TEST_F(FightChecks, TheChecksRunInTheirOrderAndTheFirstReasonIsTold) {
  TModuleSession battle{[](TGameModule& m) { m.State<TBattleState>(); }};  // the fight's switches are the stay's
  using F = TDZ_Fight;
  using R = Twb_Role;
  using S = Twb_SceneCtrl;
  const auto none = [](F&, R&, S&) {};
  // A case with two reasons at once fixes which check comes first. Stage 6 together with item
  // 30004 must still give the watching notice, so that check has to run before the item's early
  // pass. Likewise an empty leap list with no inner force must report the missing art. Moving a
  // check in CanUseCommand can change these notices even when the answer stays false.
  const std::vector<TCase> cases = {
      {"a plain attack passes", none, 2, true, ""},
      {"watching", [](F& f, R&, S&) { f.FStage = 6; }, 2, false, "观战中无法使用"},
      {"watching comes before the item", [](F& f, R&, S&) { f.FStage = 6; f.FPlayers[0].ItemId = 30004; }, 2, false,
       "观战中无法使用"},
      {"the clay figure bars poison", [](F& f, R&, S&) { f.FStance = 58603; }, 5, false,
       "绝学泥偶效用仍在,不得使用此指令"},
      {"the clay figure leaves the normal attack", [](F& f, R&, S&) { f.FStance = 58603; }, 2, true, ""},
      {"a decided battle", [](F& f, R&, S&) { f.FDecided = 1; f.FEndCode = 11; f.FPlayers[0].Life = 1; }, 27, false,
       "胜败已定,无法使用此功能"},
      {"a decided battle while the unit lives", [](F& f, R&, S&) { f.FDecided = 1; f.FEndCode = 11; }, 2, true, ""},
      {"the kill counter is a switch", [](F&, R&, S& s) { s.FMapNo = 1750; }, 28, false, ""},
      {"item 30004 skips everything after", [](F& f, R&, S&) {
         // Paralysis and an empty art list would each refuse command 3 on their own; the pass
         // shows that the item ends the checking before both.
         f.FPlayers[0].ItemId = 30004;
         f.FPlayers[0].Status[3] = 1;
         f.FCommands[3].EntryCount = 0;
       }, 3, true, ""},
      {"kind 19 lets everything on", [](F& f, R&, S&) { f.FBattleKind = 19; f.FPlayers[0].Status[3] = 1; }, 5, true, ""},
      {"kind 5's siege roles pass", [](F& f, R&, S&) { f.FBattleKind = 5; f.FPlayers[0].KindRole = 2; f.FPlayers[0].Y = 200; },
       2, true, ""},
      {"kind 10 throws no hidden weapons on the contest scenes", [](F& f, R&, S& s) { f.FBattleKind = 10; s.FMapNo = 1717; },
       4, false, ""},
      {"kind 11: a healer's special attack", [](F& f, R&, S&) { f.FBattleKind = 11; f.FPlayers[0].Class = 34; }, 3, false,
       "只有攻击型,防御型角色可以使用"},
      {"kind 11: an attacker's hidden weapon", [](F& f, R&, S&) { f.FBattleKind = 11; f.FPlayers[0].Class = 1; }, 4, false,
       "只有暗器型角色可以使用"},
      {"kind 11: a defender's healing", [](F& f, R&, S&) { f.FBattleKind = 11; f.FPlayers[0].Class = 20; }, 6, false,
       "只有医疗型角色可以使用"},
      {"kind 11: poison without inner power", [](F& f, R&, S&) {
         // Class 26 gets past the class rule for poison, so the empty inner power is the reason
         // that remains.
         f.FBattleKind = 11;
         f.FPlayers[0].Class = 26;
         f.FPlayers[0].InnerPower = 0;
       }, 5, false, "内力不足,无法使用"},
      {"kind 11: no ultimate art", [](F& f, R&, S&) { f.FBattleKind = 11; f.FPlayers[0].Class = 1; }, 27, false,
       "无法使用绝学"},
      {"kind 13 needs 10 inner power", [](F& f, R&, S&) {
         // Together with the next case this fixes the limit: 9 is refused and 10 passes, so the
         // comparison is "below 10".
         f.FBattleKind = 13;
         f.FMapId = 100;
         f.FPlayers[0].Class = 10;
         f.FPlayers[0].InnerPower = 9;
       }, 5, false, "内力不足,无法使用"},
      {"kind 13 with 10 inner power", [](F& f, R&, S&) {
         f.FBattleKind = 13;
         f.FMapId = 100;
         f.FPlayers[0].Class = 10;
         f.FPlayers[0].InnerPower = 10;
       }, 5, true, ""},
      {"kinds 23 and 31 place no formation", [](F& f, R&, S&) { f.FBattleKind = 31; }, 16, false, ""},
      {"the headquarters fight is over", [](F& f, R&, S&) { f.FBattleKind = 11; f.FPlayers[0].Class = 1; f.FHqFinished = 1; },
       10, false, "总坛攻防结束,胜败已定,无法使用此功能"},
      {"no attack from the safe zone", [](F& f, R&, S&) { f.FBattleKind = 11; f.FPlayers[0].Class = 1; f.FPlayers[0].Y = 90; },
       2, false, "安全区域中无法攻击"},
      {"no formation in the safe zone", [](F& f, R&, S&) { f.FBattleKind = 11; f.FPlayers[0].Class = 1; f.FPlayers[0].Y = 90; },
       16, false, "安全区域内无法布阵"},
      {"the safe zone ends at row 89", [](F& f, R&, S&) { f.FBattleKind = 11; f.FPlayers[0].Class = 1; f.FPlayers[0].Y = 89; },
       2, true, ""},
      {"the zone maps are zone battles in any kind", [](F& f, R&, S&) { f.FMapId = 9601; f.FHqFinished = 1; }, 2, false,
       "总坛攻防结束,胜败已定,无法使用此功能"},
      {"poison with little jing", [](F&, R& r, S&) { r.FEssence = 19; }, 5, false, "精或神不足,无法使用"},
      {"poison below a thirteenth of shen", [](F&, R& r, S&) { r.FSpiritMax = 1000; r.FSpirit = 76; }, 5, false,
       "精或神不足,无法使用"},
      {"healing below a sixth of jing", [](F&, R& r, S&) { r.FEssence = 16; }, 6, false, "精或神不足,无法使用"},
      {"healing at a sixth of jing", [](F&, R& r, S&) { r.FEssence = 17; r.FEssenceMax = 102; }, 6, true, ""},
      {"the tally's carrier does not dodge", [](F& f, R&, S&) { f.FBattleKind = 5; f.FPlayers[0].HoldsTally = 1; }, 8,
       false, "持有虎符无法闪躲"},
      {"no rest while bleeding", [](F& f, R&, S&) { f.FPlayers[0].Status[8] = 3; }, 9, false, "流血状态无法使用"},
      {"no automatic fighting in kind 11", [](F& f, R&, S&) { f.FBattleKind = 11; f.FPlayers[0].Class = 1; }, 11, false,
       "无法于NPC比武大会中使用自动功能"},
      {"the own formation stands", [](F& f, R&, S&) { f.FPlayers[0].FormationArt = 1016 * 100 + 1; }, 16, false,
       "布阵己经完成"},
      {"the side has a formation", [](F& f, R&, S&) {
         // The formation belongs to slot 2 on side 2, the fighter's own side, so the search has to
         // go past slot 0. Raising the count to 3 brings that slot into range.
         f.FFormationLock = 1;
         f.FPlayerCount = 3;
         f.FPlayers[2].Side = 2;
         f.FPlayers[2].FormationArt = 101901;
       }, 16, false, "此阵营己经有人布阵"},
      {"another side's formation is no bar", [](F& f, R&, S&) {
         // Same state as above except for side 1, so the pass can come only from comparing sides.
         f.FFormationLock = 1;
         f.FPlayerCount = 3;
         f.FPlayers[2].Side = 1;
         f.FPlayers[2].FormationArt = 101901;
       }, 16, true, ""},
      {"no mercenary", none, 21, false, "你没有携带佣兵"},
      {"a mercenary is out", [](F&, R& r, S&) { r.FMercenaryOut = 2; }, 21, true, ""},
      {"command 26", none, 26, false, ""},
      {"a sect effect still works", [](F& f, R&, S&) { f.FEffectBusy[2] = 1; }, 32, false, "功效尚未结束无法使用"},
      {"leap needs 5 inner power", [](F&, R& r, S&) { r.FInnerForce = 4; }, 18, false, "内力不足,无法使用"},
      {"nothing chosen outweighs the inner power", [](F& f, R& r, S&) { r.FInnerForce = 0; f.FCommands[18].EntryCount = 0; },
       18, false, "尚未学会或未勾选轻功"},
      {"no hidden-weapon art", [](F& f, R&, S&) { f.FCommands[4].EntryCount = 0; }, 4, false, "尚未勾选暗器武功"},
      {"no hidden-weapon art in the sect contest", [](F& f, R&, S&) { f.FBattleKind = 10; f.FCommands[4].EntryCount = 0; },
       4, false, "尚未勾选暗器武功,门派比武须用限用武功"},
      {"no formation art in the sect contest", [](F& f, R&, S&) { f.FBattleKind = 10; f.FCommands[16].EntryCount = 0; },
       16, false, "尚未学会或未勾选阵法"},
      {"the hero kinds list no arts", [](F& f, R&, S&) { f.FBattleKind = 15; f.FCommands[3].EntryCount = 0; }, 3, true, ""},
      {"a firearm needs no art", [](F& f, R&, S&) { f.FPlayers[0].WeaponId = 14905; f.FCommands[3].EntryCount = 0; }, 3,
       true, ""},
      {"paralysis stops an attack", [](F& f, R&, S&) { f.FPlayers[0].Status[3] = 1; }, 2, false, "麻痹状态下无法使用"},
      {"paralysis stops the escape too", [](F& f, R&, S&) { f.FPlayers[0].Status[3] = 1; }, 10, false,
       "麻痹状态下无法使用"},
      {"fainting", [](F& f, R&, S&) { f.FPlayers[0].Status[9] = 1; }, 7, false, "昏迷状态下无法使用"},
      {"confusion lets the system window on", [](F& f, R&, S&) { f.FPlayers[0].Status[10] = 1; }, 14, false,
       "混乱状态下无法使用"},
      {"the quiet switch hides the status notice", [](F& f, R&, S&) {
         // The switch silences the notice but not the rule: the command is still refused.
         f.FPlayers[0].Status[3] = 1;
         SessionValue(&TBattleState::wb_StatusNoticesOff) = 1;
       }, 2, false, ""},
      {"internal injury", [](F& f, R&, S&) { f.FPlayers[0].Status[2] = 1; }, 9, false, "内伤状态无法使用"},
      {"qi deviation", [](F& f, R&, S&) { f.FPlayers[0].Status[4] = 1; }, 17, false, "走火入魔状态无法使用"},
      {"sealed points", [](F& f, R&, S&) { f.FPlayers[0].Status[6] = 1; }, 20, false, "封穴状态下无法使用"},
      {"a fracture above 150", [](F& f, R&, S&) { f.FPlayers[0].Status[23] = 151; }, 2, false, "骨折状态无法使用"},
      {"a fracture of 150", [](F& f, R&, S&) { f.FPlayers[0].Status[23] = 150; }, 2, true, ""},
      {"the fracture overrides the sealed points", [](F& f, R&, S&) {
         // Both states would refuse the command. The fracture notice alone is expected, so the
         // fracture must replace the earlier reason, not add a second notice.
         f.FPlayers[0].Status[6] = 1;
         f.FPlayers[0].Status[23] = 200;
       }, 3, false, "骨折状态无法使用"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A new fight and role for each case keep one case's changes out of the next, so cases can be
    // added or reordered freely.
    auto g = std::make_unique<TDZ_Fight>();
    auto r = std::make_unique<Twb_Role>();
    wb_Role1 = r.get();
    // The scene and the quiet switch are shared by all cases and not rebuilt, so they are reset by
    // hand. Otherwise map 1750 or a muted notice would leak into later cases.
    scene.FMapNo = 0;
    SessionValue(&TBattleState::wb_StatusNoticesOff) = 0;
    Prepare(*g, *r);
    // Must come after Prepare, which would overwrite most of what a case sets.
    c.Set(*g, *r, scene);
    const auto [ok, said] = Check(*g, c.Command);
    EXPECT_EQ(ok, c.Passes);
    // The whole list is compared, so a second notice fails the case just as a missing one does. An
    // empty Notice stands for an empty list.
    EXPECT_EQ(said, std::string(c.Notice).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice});
  }
}

TEST_F(FightChecks, TheKillCounterTogglesWithoutANotice) {
  scene.FMapNo = 1751;
  // The false answer does not mean that nothing happened: the check itself flips FToggle28, from 0
  // to 1 and back on the second call. Calling it twice for one key press would cancel the switch.
  EXPECT_FALSE(Check(28).first);
  EXPECT_EQ(f.FToggle28, 1);
  EXPECT_FALSE(Check(28).first);
  EXPECT_EQ(f.FToggle28, 0);
  // Command 29 is refused here too but must leave the toggle of command 28 alone.
  EXPECT_FALSE(Check(29).first);
  EXPECT_EQ(f.FToggle28, 0);
}

TEST_F(FightChecks, PeaceInKind26AsksForTheNextModeAndRefusesTheCommand) {
  Twb_Commute commute;
  // The checks below are EXPECTs, which do not leave the test on failure, so the restoring line at
  // the end is still reached. An ASSERT here could leave wb_Commute pointing at a dead local.
  Twb_Commute* saved = std::exchange(wb_Commute, &commute);
  f.FBattleKind = 26;
  // Gathers both queues, priority first, and empties them. The test thus does not depend on which
  // queue the message went to, and a second call would show only newer messages.
  const auto sent = [&] {
    std::vector<std::string> all(commute.FPriorityQueue.begin(), commute.FPriorityQueue.end());
    all.insert(all.end(), commute.FNormalQueue.begin(), commute.FNormalQueue.end());
    commute.FPriorityQueue.clear();
    commute.FNormalQueue.clear();
    return all;
  };
  EXPECT_FALSE(Check(34).first);
  // The refused command must still have sent exactly one message of these three bytes.
  EXPECT_EQ(sent(), (std::vector<std::string>{std::string{'1', '\x97', '\x01'}}));
  wb_Commute = saved;
}

TEST_F(FightChecks, ASafeZoneCombinationMoveClearsTheChosenEntry) {
  f.FBattleKind = 11;
  own.Class = 1;
  // Row 120 lies inside the safe zone, so whether the move is allowed depends on the chosen entry
  // alone.
  own.Y = 120;
  f.FCmdState.Selection[1] = 5;
  const auto [ok, said] = Check(17);
  EXPECT_FALSE(ok);
  EXPECT_EQ(said, std::vector<std::string>{"安全区域中无法攻击"});
  // The refusal also drops the chosen entry, so a caller cannot go on using 5 after a false
  // answer.
  EXPECT_EQ(f.FCmdState.Selection[1], 0);
  // Has to be set again because the refusal above zeroed it. The position is unchanged, so only
  // the entry makes this pass.
  f.FCmdState.Selection[1] = 3;
  EXPECT_TRUE(Check(17).first) << "inner-power entries 1..3 act on the own side";
}

TEST_F(FightChecks, LevelGradesFollowTheirBands) {
  // The values sit on the band edges. In mode 0, for example, 16 gives grade 4 and 17 gives 5; in
  // mode 1, 169 gives 6 and 170 gives 7. Negative values part ways: mode 0 puts -5 in the lowest
  // grade, mode 1 puts -1 in the highest.
  const struct {
    int32_t Value, Mode, Grade;
  } cases[] = {{-5, 0, 1}, {2, 0, 1}, {3, 0, 2}, {4, 0, 2}, {5, 0, 3}, {16, 0, 4}, {17, 0, 5}, {64, 0, 6}, {65, 0, 7},
               {128, 0, 7}, {129, 0, 8}, {0, 1, 1}, {1, 1, 2}, {69, 1, 2}, {70, 1, 3}, {129, 1, 4}, {130, 1, 5},
               {169, 1, 6}, {170, 1, 7}, {179, 1, 7}, {180, 1, 8}, {-1, 1, 8}};
  for (const auto& c : cases) EXPECT_EQ(TDZ_Fight::LevelGrade(c.Value, c.Mode), c.Grade) << c.Value << " mode " << c.Mode;
}

// The item table with the weapons and hidden weapons the helpers ask about.
struct ItemsInTable {
  // Holds the records displaced from the global table, with room for eight Adds. Every object
  // starts at the same index, so only one should be alive at a time.
  std::array<ItemRecord, 8> saved{};
  std::array<uint16_t, 8> numbers{};
  int used = 0;
  ItemsInTable() = default;
  void Add(uint16_t Number, uint8_t Kind, uint16_t NeedAmount = 0, uint16_t NeedSkill = 0, uint16_t NeedLevel = 0,
           uint8_t Tag = 0) {
    // The first item goes to index 29000, the next to 29001 and so on; the destructor rebuilds the
    // same indexes from used.
    const uint16_t index = static_cast<uint16_t>(29'000 + used);
    // Must happen before the record is overwritten below, or the destructor would have nothing to
    // put back.
    saved[static_cast<size_t>(used)] = ItemTable[index];
    numbers[static_cast<size_t>(used)] = Number;
    ItemRecord& r = ItemTable[index];
    // Starts from an empty record so that fields not given here hold no leftovers from the old
    // item.
    r = ItemRecord{};
    r.Number = Number;
    r.Kind = Kind;
    r.NeedAmount = NeedAmount;
    r.NeedSkill = NeedSkill;
    r.NeedSkillLevel = NeedLevel;
    r.Byte172 = Tag;
    // Links the item number to the borrowed record, so code that looks items up by number finds
    // it.
    ItemIndexMap[Number] = index;
    ++used;
  }
  ~ItemsInTable() {
    for (int i = 0; i < used; ++i) {
      ItemTable[static_cast<size_t>(29'000 + i)] = saved[static_cast<size_t>(i)];
      ItemIndexMap[numbers[static_cast<size_t>(i)]] = 0;
    }
  }
};

TEST_F(FightChecks, WeaponEffectsAndGroupIndexesFollowTheHeldWeaponsGroup) {
  ItemsInTable items;
  items.Add(11001, 1);  // a group-11 weapon
  items.Add(13001, 3);
  items.Add(20001, 9);  // no weapon
  EXPECT_EQ(TDZ_Fight::WeaponEffectId(0, 11001), 800101);
  EXPECT_EQ(TDZ_Fight::WeaponEffectId(0, 13001), 800501);
  EXPECT_EQ(TDZ_Fight::WeaponEffectId(0, 20001), 801201);
  // With a first argument of 1 the second is a group, not an item. Group 13 picks byGroup[2],
  // 800501, the same effect item 13001 gave above. The ids do not rise with the group, so they
  // have to be tabled.
  const int32_t byGroup[] = {800101, 800301, 800501, 800201, 800401, 800701};
  for (int g = 11; g <= 16; ++g) EXPECT_EQ(TDZ_Fight::WeaponEffectId(1, g), byGroup[g - 11]);
  // Groups on either side of 11 to 16 fall back to the effect of an item that is no weapon.
  EXPECT_EQ(TDZ_Fight::WeaponEffectId(1, 10), 801201);
  EXPECT_EQ(TDZ_Fight::WeaponEffectId(1, 17), 801201);
  EXPECT_EQ(TDZ_Fight::WeaponGroupIndex(11001), 0);
  EXPECT_EQ(TDZ_Fight::WeaponGroupIndex(13001), 4);
  EXPECT_EQ(TDZ_Fight::WeaponGroupIndex(20001), 11);
  // Items 15901 to 15906 are told apart by number: 15901 gives 11, the no-weapon index, and 15902
  // to 15906 give 0 to 4.
  const int32_t special[] = {11, 0, 1, 2, 3, 4};
  for (uint16_t w = 15901; w <= 15906; ++w) EXPECT_EQ(TDZ_Fight::WeaponGroupIndex(w), special[w - 15901]);
}

TEST_F(FightChecks, HotkeyArtsFitTheHeldWeapon) {
  ItemsInTable items;
  items.Add(12001, 2);  // group 12
  TModuleSession hud{{RegisterHud}};  // the art window's lists reach the fight through it
  Twb_WugonForm form;
  // The form is reached through the hud session, so the session above must be open first and still
  // be open when the old pointer is put back.
  Twb_WugonForm* saved = std::exchange(SessionState<THudState>()->wb_WugonForm, &form);
  auto& list = form.FLists[Twb_WugonForm::kUnique];
  list[0] = 0;
  list[1] = 1201;
  list[2] = 5501;  // needs group 12
  list[3] = 5506;  // never fits
  list[4] = 5500;  // bare hands
  // Equip slot 5 is the held weapon. HotkeyArtFits answers with the art's number when it fits, -1
  // when the weapon rules it out, and 0 for an empty or nonexistent list position.
  role.FEquip[5].Item = 12001;
  EXPECT_EQ(TDZ_Fight::HotkeyArtFits(0), 0);
  EXPECT_EQ(TDZ_Fight::HotkeyArtFits(1), 1201);
  EXPECT_EQ(TDZ_Fight::HotkeyArtFits(2), 5501);
  EXPECT_EQ(TDZ_Fight::HotkeyArtFits(3), -1);
  EXPECT_EQ(TDZ_Fight::HotkeyArtFits(4), -1);
  EXPECT_EQ(TDZ_Fight::HotkeyArtFits(50), 0) << "past the list";
  role.FEquip[5].Item = 15904;  // the special weapon of group 12
  EXPECT_EQ(TDZ_Fight::HotkeyArtFits(2), 5501);
  // Item 0 means bare hands, which reverses the results: 5500 now fits and 5501 no longer does.
  role.FEquip[5].Item = 0;
  EXPECT_EQ(TDZ_Fight::HotkeyArtFits(4), 5500);
  EXPECT_EQ(TDZ_Fight::HotkeyArtFits(2), -1);
  // Negative ids are accepted too. -6930 fits bare hands only and -6920 fits the group 12 weapon
  // only, as the swapped answers below show.
  EXPECT_TRUE(TDZ_Fight::ArtFitsWeapon(-6930));
  EXPECT_FALSE(TDZ_Fight::ArtFitsWeapon(-6920));
  role.FEquip[5].Item = 12001;
  EXPECT_TRUE(TDZ_Fight::ArtFitsWeapon(-6920));
  EXPECT_FALSE(TDZ_Fight::ArtFitsWeapon(-6930));
  EXPECT_FALSE(TDZ_Fight::ArtFitsWeapon(1200)) << "outside the tabled arts";
  SessionState<THudState>()->wb_WugonForm = saved;
}

TEST_F(FightChecks, TheLeapRangeComesFromTheLeapArtsClassAndLevel) {
  TModuleSession battle{[](TGameModule& m) { m.State<TBattleState>(); }};  // the fight's switches are the stay's
  TSC_KFManager kf;
  const auto atr = [](int32_t id, float cls) {
    TKFAtrRec r{};
    r.Id = id;
    r.CoefA = cls;
    return r;
  };
  // Art ids 1308 and 12000 are left out on purpose: without a record 1308 has no range, yet 12000
  // at level 80 still gives 4. The 1e30 of 1310 is beyond any integer type, and the expected range
  // is 0.
  kf.Atrs = {atr(1305, 5.2f), atr(1306, 0.0f), atr(1307, 6.0f), atr(1309, 4.5f), atr(1310, 1e30f)};
  kf.AtrCount = 5;
  // Called once the records and their count are in place, since it indexes what is there at that
  // moment.
  kf.IndexTables();
  TSC_KFManager* saved = std::exchange(wb_KFManager, &kf);
  // Range rises with level, 6 at 99 and 8 at 100 for art 1305, but level 601 gives 0. Halving
  // turns 8 into 4 and 2 into 1, while art 1306 at level 1 still keeps a range of 1.
  const struct {
    uint16_t Art;
    uint16_t Level;
    uint8_t Halving;
    uint8_t Range;
  } cases[] = {{1305, 100, 0, 8}, {1305, 100, 1, 4}, {1305, 99, 0, 6},  {1305, 20, 0, 1}, {1305, 601, 0, 0},
               {1306, 31, 0, 2},  {1306, 31, 1, 1},  {1306, 1, 1, 1},   {1307, 100, 0, 0}, {1308, 100, 0, 0},
               {12000, 80, 0, 4}, {1305, 0, 0, 0}, {1309, 41, 0, 4}, {1310, 100, 0, 0}};
  for (const auto& c : cases) {
    // Slot 7 names the leap art, and the entry in FArts supplies its level. Both must carry the
    // same number for the level to be found.
    role.FArtSlots[7] = c.Art;
    role.FArts = {};
    role.FArts[0] = {0, c.Level, 0, c.Art};
    role.FArtCount = 1;
    SessionValue(&TBattleState::wb_LeapHalving) = c.Halving;
    // 77 is not an expected result, so a case expecting 0 proves that the field was written and
    // not merely left alone.
    own.LeapRange = 77;
    f.ComputeLeapRange();
    EXPECT_EQ(own.LeapRange, c.Range) << c.Art << " at " << c.Level << (c.Halving ? " halved" : "");
  }
  SessionValue(&TBattleState::wb_LeapHalving) = 0;
  wb_KFManager = saved;
}

struct HiddenWeapons : FightChecks {
  ItemsInTable items;
  void SetUp() override {
    // The base has to run first, as it sets the globals and prepares the role that is extended
    // here.
    FightChecks::SetUp();
    // Hidden weapons sit in the bag section of their kind.
    items.Add(16016, 18, 30, 2509, 50, 9);  // art 2509's own, needs skill 30 and the art at 50
    items.Add(16001, 18, 10, 0, 0, 4);
    items.Add(16002, 18, 90, 0, 0, 4);
    items.Add(16050, 18);
    // Skill 40 meets the needs of 30 and 10 but not the 90 of item 16002.
    role.FBasicSkills[14].Level = 40;
    // The second value is the art's level and the last its number: art 2509 stands at 60 and art
    // 3101 at 25.
    role.FArts[0] = {0, 60, 0, 2509};
    role.FArts[1] = {0, 25, 0, 3101};
    role.FArtCount = 2;
  }
  // A failed ASSERT leaves only this helper; the calling test goes on without the item.
  void Carry(uint16_t Item, uint16_t Value, uint8_t Wear) { ASSERT_TRUE(role.AddBagItem(Item, Value, 0, Wear)); }
};

TEST_F(HiddenWeapons, AnArtsOwnItemIsTakenWhenSkillAndArtFit) {
  Carry(16016, 7, 3);
  uint16_t item = 0, value = 0;
  uint8_t count = 0, tag = 0;
  ASSERT_EQ(f.PickHiddenWeapon(2509, item, count, tag, value), 0);
  EXPECT_EQ(item, 16016);
  EXPECT_EQ(value, 7);
  EXPECT_EQ(tag, 9) << "the item table's tag byte";
  // Art level and skill together set the number thrown: (60 + 40) / 10 + 1 = 11.
  EXPECT_EQ(count, (60 + 40) / 10 + 1);
  // One below the 50 the item asks for. The item is still in the bag, so the answer is 2, not the
  // 1 given when nothing is carried.
  role.FArts[0].Level = 49;  // the companion art below the item's level
  EXPECT_EQ(f.PickHiddenWeapon(2509, item, count, tag, value), 2);
}

TEST_F(HiddenWeapons, PlainArtsThrowTheFirstPlainItemTheSkillAllows) {
  // Comes first in the bag but asks for more than skill 40, so the search must pass over it and go
  // on to 16001.
  Carry(16002, 1, 1);  // needs skill 90
  Carry(16001, 2, 2);
  ASSERT_TRUE(f.PrepareHiddenWeapon(3101));
  EXPECT_EQ(own.ItemId, 16001);
  EXPECT_EQ(own.ItemValue, 2);
  // Integer division drops the rest: 65 / 10 + 1 = 7.
  EXPECT_EQ(own.ItemCount, (25 + 40) / 10 + 1);
  EXPECT_EQ(own.ItemKind, 18);
  EXPECT_EQ(own.ItemIndex, GetItemRecordIndex(16001));
  EXPECT_TRUE(notes.FMessages.empty());
}

TEST_F(HiddenWeapons, MissingItemsAreToldForThePlainArtsOnly) {
  // The items are in the table but not in the bag, so there is nothing to throw.
  EXPECT_FALSE(f.PrepareHiddenWeapon(3101));
  ASSERT_EQ(notes.FMessages.size(), 1u);
  EXPECT_EQ(notes.FMessages.back().Text, "暗器数量不足");
  EXPECT_FALSE(f.PrepareHiddenWeapon(3941));
  // Nothing clears the notices between these calls, so a size still at 1 means that no new one was
  // added.
  EXPECT_EQ(notes.FMessages.size(), 1u) << "arts 3941 and 3942 say nothing";
  uint16_t item = 0, value = 0;
  uint8_t count = 0, tag = 0;
  EXPECT_EQ(f.PickHiddenWeapon(3941, item, count, tag, value), 1);
  Carry(16050, 5, 6);
  EXPECT_EQ(f.PickHiddenWeapon(3941, item, count, tag, value), 0);
  // For this art the count is a flat 1, without the sum of level and skill used for the other
  // arts.
  EXPECT_EQ(count, 1);
  // Item 16050 was added with table tag 0, so the 6 can have come only from the bag.
  EXPECT_EQ(tag, 6) << "the bag entry's tag";
  EXPECT_FALSE(f.PrepareHiddenWeapon(9001));
  EXPECT_EQ(notes.FMessages.size(), 1u) << "arts from 8000 on say nothing";
}

TEST_F(HiddenWeapons, TheBodyguardCheckLooksForItem51323) {
  items.Add(51323, 18);
  EXPECT_FALSE(f.HasItem51323());
  Carry(51323, 0, 0);
  // Carrying the item is not enough; the answer needs both the item and the switch.
  EXPECT_FALSE(f.HasItem51323()) << "only while the check is on";
  f.FBodyguardCheck = 1;
  EXPECT_TRUE(f.HasItem51323());
}

}  // namespace
