// The automatic fighting of the NPC units: who is run and when, the rest rules and
// the rest, the target choice and the parameter blocks. Random rules run on the
// seeded generator: their rates are counted over many draws.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "battle/FightAi.h"
#include "battle/RolEntries.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/NotBuilt.h"
#include "platform/Random.h"
#include "world/Role.h"

namespace {

using namespace ai_param;

// Player() gives slot n the id kAiOwnId + n, so slot 0 is the unit this client plays and slot 2
// has id 1003. A guard or mercenary becomes the client's own by carrying this number in OwnerId.
constexpr int kAiOwnId = 1001;
// The NPC definition the tests write (restored afterwards).
constexpr int kDefinition = 9000;

// The fixture owns one fight and one role and publishes them through the globals wb_DZ_Fight and
// wb_Role1. A test places units with Npc() and Player(), calls Merge() so the fight's joined unit
// list matches them, then calls a single AI method or a whole RunUnitAi turn. Restart() swaps both
// objects for new ones, so every Human& taken before it dangles and must be fetched again.
struct FightAi : ::testing::Test {
  std::unique_ptr<TDZ_Fight> fight;
  std::unique_ptr<Twb_Role> role;
  std::vector<std::string> reached;
  TNotBuiltSink savedSink;
  NpcRecord savedDefinition{};

  // The record at kDefinition is blanked, so an NPC placed by Npc() gets no reach from its
  // definition unless the test writes one. The sink goes in before Restart(), which ends by
  // clearing the list, so reports made while the objects are built do not count.
  void SetUp() override {
    savedDefinition = NpcTable[kDefinition];
    NpcTable[kDefinition] = NpcRecord{};
    savedSink = SetNotBuiltSink([this](const std::string& what) { reached.push_back(what); });
    Restart();
  }
  // The sink captures this fixture, so the old one has to be back before the fixture is destroyed.
  // The globals are nulled here because the unique_ptrs free their objects only after TearDown.
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    wb_DZ_Fight = nullptr;
    wb_Role1 = nullptr;
    NpcTable[kDefinition] = savedDefinition;
  }
  // Gives the neutral ground that the cases then bend: battle kind 7, an unworn role and one own
  // unit on side 1 at (10, 10) with 500 life. It does not touch NpcTable, so a test that writes
  // the definition has to clear it for itself between cases.
  void Restart() {
    fight = std::make_unique<TDZ_Fight>();
    role = std::make_unique<Twb_Role>();
    wb_DZ_Fight = fight.get();
    wb_Role1 = role.get();
    role->FEssence = role->FEssenceMax = 100;
    role->FSpirit = role->FSpiritMax = 100;
    f().FBattleKind = 7;
    Human& o = f().FPlayers[0];
    o.Used = 1;
    o.Id = o.CharId = kAiOwnId;
    o.Life = o.LifeMax = 500;
    o.Side = 1;
    o.Y = 10;
    o.X = 10;
    f().FPlayerCount = 1;
    reached.clear();
  }
  TDZ_Fight& f() { return *fight; }
  // NPC slot Slot of NPC number Npc on Side at (Row, Column), seeing and chasing 20.
  Human& Npc(int slot, int npc, int side, int row, int column) {
    Human& u = f().FNpcs[slot];
    u.Used = 1;
    // Slot and NPC number both go into the id: NPC 50003 in slot 1 becomes 100,150,003. Two slots
    // holding the same NPC number therefore still differ. Tests that change CharId later leave
    // this id as it was.
    u.Id = 100'000'000 + slot * 100'000 + npc;
    u.CharId = npc;
    u.CharIndex = kDefinition;
    u.Side = static_cast<uint8_t>(side);
    u.Y = static_cast<uint8_t>(row);
    u.X = static_cast<uint8_t>(column);
    u.Life = u.LifeMax = 1000;
    // -1 means no owner slot and no target. Zero would not do, as 0 is a valid index: the own
    // unit.
    u.OwnerSlot = -1;
    u.TargetUnit = -1;
    // Copies only the computed part of the block; the bytes from kComputed on keep what the new
    // fight holds.
    std::memcpy(u.AiParams, kDefaults, kComputed);
    // The count only grows, to cover the highest slot written. Npc(3, ...) on a new fight makes it
    // 4, with slots 0 to 2 counted but not in use.
    if (f().FNpcCount <= slot) f().FNpcCount = static_cast<uint16_t>(slot + 1);
    return u;
  }
  // Slot 0 is already filled by Restart(), so Player(0, ...) moves the own unit and can change its
  // side or life rather than add a unit.
  Human& Player(int slot, int side, int row, int column, int life = 500) {
    Human& p = f().FPlayers[slot];
    p.Used = 1;
    p.Id = p.CharId = kAiOwnId + slot;
    p.Side = static_cast<uint8_t>(side);
    p.Y = static_cast<uint8_t>(row);
    p.X = static_cast<uint8_t>(column);
    p.Life = p.LifeMax = life;
    if (f().FPlayerCount <= slot) f().FPlayerCount = static_cast<uint16_t>(slot + 1);
    return p;
  }
  // The joined list holds the players first and the NPCs after them, and targets are indexes into
  // it. With one player, NPC slot 1 is unit 2, which the tests write as FPlayerCount + 1. Call it
  // after placing units or changing the player count, or those indexes no longer fit.
  void Merge() {
    f().FUnitCount = static_cast<uint16_t>(f().FPlayerCount + f().FNpcCount);
    f().MergeUnitLists();
  }
  int Reached(const std::string& prefix) const {
    int n = 0;
    // rfind with start position 0 can match only at the very beginning, which makes this a
    // starts-with test.
    for (const std::string& w : reached) n += w.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  // How often Rule says yes in N draws.
  int Count(int n, const std::function<bool()>& rule) {
    int yes = 0;
    for (int i = 0; i < n; ++i) yes += rule() ? 1 : 0;
    return yes;
  }
};

// ---- Who is run ----

TEST_F(FightAi, TheTurnRunsOnlyTheUnitsThisClientPlaysAndOnlyWhileTheBattleGoesOn) {
  // Each case is a small change to one setting: the client is the host, and NPC 1 of side 2 stands
  // four columns from the own unit. The rows marked decided show that a life of 1 already counts
  // as fallen, and end code 11 stops the turn only once the battle is decided.
  struct Case {
    const char* name;
    std::function<void(TDZ_Fight&, Human&)> set;
    bool runs;
  } cases[] = {
      {"a host's NPC", [](TDZ_Fight&, Human&) {}, true},
      {"under the player's control", [](TDZ_Fight&, Human& U) { U.Controlled = 1; }, false},
      {"NPC 42102", [](TDZ_Fight&, Human& U) { U.CharId = 42102; }, false},
      {"end code 6", [](TDZ_Fight& F, Human&) { F.FEndCode = 6; }, false},
      {"not the host", [](TDZ_Fight& F, Human&) { F.FNpcHost = 0; }, false},
      {"the own guard, not the host", [](TDZ_Fight& F, Human& U) { F.FNpcHost = 0, U.CharId = 38179, U.OwnerId = kAiOwnId; }, true},
      {"the own guard of a fallen owner", [](TDZ_Fight& F, Human& U) {
         F.FNpcHost = 0, U.CharId = 38179, U.OwnerId = kAiOwnId, F.FPlayers[0].Life = 1; }, false},
      {"another's guard on the host", [](TDZ_Fight&, Human& U) { U.CharId = 38179, U.OwnerId = 555; }, false},
      {"decided, standing", [](TDZ_Fight& F, Human&) { F.FDecided = 1; }, true},
      {"decided, its life 1", [](TDZ_Fight& F, Human& U) { F.FDecided = 1, U.Life = 1; }, false},
      {"decided, end code 11", [](TDZ_Fight& F, Human&) { F.FDecided = 1, F.FEndCode = 11; }, false},
      {"decided, end code 222", [](TDZ_Fight& F, Human&) { F.FDecided = 1, F.FEndCode = 222; }, false},
      {"end code 11 undecided", [](TDZ_Fight& F, Human&) { F.FEndCode = 11; }, true},
      {"decided 2", [](TDZ_Fight& F, Human&) { F.FDecided = 2; }, false},
      {"gauge 42", [](TDZ_Fight&, Human& U) { U.Gauge = 42; }, false},
      {"kind 29, NPC 60991", [](TDZ_Fight& F, Human& U) { F.FBattleKind = 29, U.CharId = 60991; }, true},
      {"kind 29, another NPC", [](TDZ_Fight& F, Human&) { F.FBattleKind = 29; }, false},
      {"kind 14 map 1739900, NPC 38779", [](TDZ_Fight& F, Human& U) {
         F.FBattleKind = 14, F.FMapId = 1739900, U.CharId = 38779; }, false},
  };
  SetRandSeed(11);
  for (const Case& k : cases) {
    Restart();
    // Set before the case runs, so that a case can take the host role away again.
    f().FNpcHost = 1;
    Human& u = Npc(0, 1, 2, 10, 14);
    k.set(f(), u);
    // The gauge is refilled before each try. The gauge 42 case must get its 42 back instead of
    // 100, or the refill would wipe out the very state it tests.
    const uint8_t gauge = u.Gauge == 42 ? 42 : 100;
    // A turn ends in a step (the gauge emptied, or 43 for a unit that stays), a
    // strike or a rest (the gauges emptied); 40 tries pass the chance gate many times
    // over.
    bool ran = false;
    // With one NPC the gate opens two times in five, so 40 misses in a row have a chance of about
    // 0.6 to the 40th, near one in a billion. The loop ends at the first turn that changes the
    // gauge.
    for (int i = 0; i < 40 && !ran; ++i) {
      u.Gauge = gauge;
      Merge();
      f().RunUnitAi(0);
      ran = u.Gauge != gauge;
    }
    EXPECT_EQ(ran, k.runs) << k.name;
  }
}

// The divisor is the NPC count div 10, plus 5: one NPC gives 0 + 5 and a rate of 2/5, a hundred
// give 10 + 5 and 2/15. The rows for particular NPCs on particular battle kinds replace that
// divisor by a fixed 8, 20 or 3, and NPC 60991 in kind 29 passes on each draw.
TEST_F(FightAi, TheChanceGateGivesTwoChancesInATenthOfTheNpcsPlusFive) {
  struct Case {
    const char* name;
    int kind, map, npc, npcs;
    double rate;
  } cases[] = {
      {"few NPCs", 7, 0, 1, 1, 2.0 / 5},
      {"100 NPCs", 7, 0, 1, 100, 2.0 / 15},
      {"kind 19, NPC 60266", 19, 0, 60266, 100, 2.0 / 8},
      {"kind 19, NPC 60320", 19, 0, 60320, 100, 2.0 / 20},
      {"kind 14 map 1713400, NPC 60730", 14, 1713400, 60730, 100, 2.0 / 3},
      {"kind 20, NPC 60979", 20, 0, 60979, 100, 2.0 / 8},
      {"kind 29, NPC 60991", 29, 0, 60991, 100, 1.0},
  };
  SetRandSeed(3);
  for (const Case& k : cases) {
    Restart();
    f().FBattleKind = static_cast<uint8_t>(k.kind);
    f().FMapId = k.map;
    Npc(0, k.npc, 2, 5, 5);
    // Only slot 0 holds a unit; the count is raised by hand because the gate's rate depends on the
    // number alone.
    f().FNpcCount = static_cast<uint16_t>(k.npcs);
    const int n = 6000;
    // At 6000 draws the spread of the rate is at most about 0.0065, so 0.02 leaves room for chance
    // and still tells 2/15 (0.133) from 2/20 (0.1).
    EXPECT_NEAR(Count(n, [&] { return f().AiActChance(0); }) / double(n), k.rate, 0.02) << k.name;
  }
}

// ---- Rest ----

TEST_F(FightAi, AUnitRestsByItsLostLifeOnceInSixDrawsOrAlwaysAskedInModeThree) {
  // The quotient is the full life div (life + 1), and a draw of 0 to 8 passes when it is below the
  // quotient less one. Life 249 of 1000 gives 1000 div 250 = 4, so 0, 1 and 2 pass: 3/9. Unhurt
  // gives 1000 div 1001 = 0 and no draw passes. Outside mode 3 a one in six chance comes on top,
  // which turns 1/9 into 1/54.
  struct Case {
    const char* name;
    int npc, life, lifeMax, mode;
    double rate;
  } cases[] = {
      {"nearly dead", 1, 10, 1000, 0, 1.0 / 6},          // 1000 div 11 = 90: every draw below
      {"nearly dead, mode 3", 1, 10, 1000, 3, 1.0},
      {"half", 1, 499, 1000, 0, 1.0 / 54},              // 1000 div 500 = 2: one in nine
      {"half, mode 3", 1, 499, 1000, 3, 1.0 / 9},
      {"a third", 1, 249, 1000, 3, 3.0 / 9},            // 4: draws 0..2
      {"unhurt", 1, 1000, 1000, 3, 0},
      {"a life of -1 divides by 1", 1, -1, 1000, 3, 1.0},
      {"the guard", 38179, 10, 1000, 3, 0},
      {"NPC 48004", 48004, 10, 1000, 3, 0},
      {"a fixed piece", 44500, 10, 1000, 3, 0},
      {"a fortress piece", 41395, 10, 1000, 3, 0},
      {"the 40 thousands", 40243, 10, 1000, 3, 0},
      {"44008 is no fixed piece", 44008, 10, 1000, 3, 1.0},
  };
  SetRandSeed(5);
  for (const Case& k : cases) {
    Restart();
    Human& u = Npc(0, k.npc, 2, 5, 5);
    u.Life = k.life;
    u.LifeMax = k.lifeMax;
    u.FollowMode = static_cast<uint8_t>(k.mode);
    // 5400 draws make 100 expected hits at 1/54. The tolerance of 0.015 is smaller than that rate
    // (0.0185), so a rule that refuses each time would still fail the row.
    const int n = 5400;
    EXPECT_NEAR(Count(n, [&] { return f().AiUnitWantsRest(0); }) / double(n), k.rate, 0.015) << k.name;
  }
  Restart();
  // Life 10 of 1000 in mode 3 rests on each draw, as the table above shows, so a count of 0 can
  // come only from the status set here.
  Human& hurt = Npc(0, 1, 2, 5, 5);
  hurt.Life = 10;
  hurt.FollowMode = 3;
  hurt.Status[2] = 1;
  EXPECT_EQ(Count(100, [&] { return f().AiUnitWantsRest(0); }), 0) << "internal injury";
  // Cleared first, so that the second count tests Status[8] alone.
  hurt.Status[2] = 0;
  hurt.Status[8] = 3;
  EXPECT_EQ(Count(100, [&] { return f().AiUnitWantsRest(0); }), 0) << "bleeding";
}

TEST_F(FightAi, TheOwnGuardRestsForItsOwnerUnlessTheOwnerIsConfused) {
  // With a clear owner the guard wants to rest on each draw. Once the owner is confused the
  // chances multiply: 1/10 times 1/2 times the owner's own lost-life draw. At life 10 of 500 the
  // quotient is 45 and that draw always passes, leaving 1/20; unhurt it is 500 div 501 = 0,
  // leaving nothing.
  struct Case {
    const char* name;
    std::function<void(TDZ_Fight&, Human&)> set;
    double rate;
  } cases[] = {
      {"the owner clear", [](TDZ_Fight&, Human&) {}, 1.0},
      {"no owner slot", [](TDZ_Fight&, Human& U) { U.OwnerSlot = -1; }, 0},
      {"not a guard", [](TDZ_Fight&, Human& U) { U.CharId = 1; }, 0},
      // Confused: one in ten, one in two, then the owner's lost life (500 div 11 = 45).
      {"the owner confused and nearly dead", [](TDZ_Fight& F, Human&) {
         // The cases run after Merge(), so those that change the owner's life merge the lists once
         // more themselves.
         F.FPlayers[0].Status[10] = 1, F.FPlayers[0].Life = 10; F.MergeUnitLists(); }, 1.0 / 20},
      {"the owner confused and unhurt", [](TDZ_Fight& F, Human&) { F.FPlayers[0].Status[10] = 1; }, 0},
      {"the owner confused, the role worn", [](TDZ_Fight& F, Human&) {
         F.FPlayers[0].Status[10] = 1, F.FPlayers[0].Life = 10, wb_Role1->FSpirit = 19; F.MergeUnitLists(); }, 0},
      {"a life of -1 divides by 1", [](TDZ_Fight& F, Human&) {
         F.FPlayers[0].Status[10] = 1, F.FPlayers[0].Life = -1; F.MergeUnitLists(); }, 1.0 / 20},
  };
  SetRandSeed(9);
  for (const Case& k : cases) {
    Restart();
    Human& u = Npc(0, 38179, 1, 10, 11);
    u.OwnerId = kAiOwnId;
    // The link the rule needs: in the "no owner slot" case OwnerId still matches, yet the guard
    // does not rest.
    u.OwnerSlot = 0;
    Merge();
    k.set(f(), u);
    const int n = 8000;
    EXPECT_NEAR(Count(n, [&] { return f().AiGuardWantsRest(0); }) / double(n), k.rate, 0.01) << k.name;
  }
}

TEST_F(FightAi, ARestEmptiesTheGaugesAndLeavesTheQueuedCommandClear) {
  Human& own = f().FPlayers[0];
  own.Gauge = 80;
  Human& guard = Npc(0, 38179, 1, 10, 11);
  guard.Gauge = 90;
  guard.OwnerId = kAiOwnId;
  guard.OwnerSlot = 0;
  Human& other = Npc(1, 1, 2, 5, 5);
  other.Gauge = 70;
  f().FNpcHost = 1;
  Merge();
  // The own guard rests whenever its owner is not confused, instead of striking.
  SetRandSeed(1);
  // Each call may be stopped by the chance gate, hence the repeats; the loop leaves at the first
  // rest, which is seen as an empty gauge.
  for (int i = 0; i < 40 && guard.Gauge != 0; ++i) f().RunUnitAi(0);
  EXPECT_EQ(guard.Gauge, 0);
  EXPECT_EQ(own.Gauge, 0) << "the owner rests with it";
  EXPECT_EQ(own.QueuedCommand, 0);
  EXPECT_EQ(guard.Action, 0) << "a rest, no strike";

  // Called directly, past the gate and the rest rules, to show what a rest itself does. The
  // argument is the NPC slot, not an index into the joined list.
  f().AiRest(1);
  EXPECT_EQ(other.Gauge, 0);
  EXPECT_EQ(other.QueuedCommand, 0);
  for (int npc : {44001, 44002, 44008}) {
    other.CharId = npc;
    other.Gauge = 70;
    f().AiRest(1);
    EXPECT_EQ(other.Gauge, 70) << npc << " does not rest";
  }
  // Back to an ordinary NPC, so that only the battle kind can prevent the rest. The gauge still
  // holds the 70 from the last pass of the loop, as 44008 did not rest.
  other.CharId = 1;
  f().FBattleKind = 19;
  f().AiRest(1);
  EXPECT_EQ(other.Gauge, 70) << "nobody rests on the war field";
}

// ---- Target choice ----

TEST_F(FightAi, TheNearestFoeInSightIsTakenAndATieGoesToTheLaterSlot) {
  // The searching unit stands on column 20. Every unit nearer than the two players 5 cells away is
  // ruled out for another reason: watching, its own side, or side 0. With three players placed,
  // the expected 1 is player slot 1.
  Human& u = Npc(0, 1, 2, 10, 20);
  Player(0, 1, 10, 15);  // 5 away
  Player(1, 1, 10, 25);  // 5 away: the later slot
  Player(2, 1, 10, 21);  // 1 away but watching
  f().FPlayers[2].Watching = 1;
  Npc(1, 2, 2, 10, 19);      // its own side
  Npc(2, 3, 0, 10, 22);      // side 0
  Merge();
  int dist = -1;
  EXPECT_EQ(f().AiChooseTarget(0, dist), 1);
  EXPECT_EQ(dist, 5);
  EXPECT_EQ(u.TargetMode, 1);

  // A foe in a safe zone, one on a wall line and a fallen one in the last round are none.
  struct Case {
    const char* name;
    std::function<void(TDZ_Fight&)> set;
    int want;
  } cases[] = {
      {"sight 4", [](TDZ_Fight& F) { F.FNpcs[0].AiParams[kSight] = 4; }, -1},
      {"chase 4", [](TDZ_Fight& F) { F.FNpcs[0].AiParams[kChase] = 4; }, -1},
      {"may not target", [](TDZ_Fight& F) { F.FNpcs[0].AiParams[kMayTarget] = 0; }, -1},
      {"decided, slot 1 at life 1", [](TDZ_Fight& F) { F.FDecided = 1, F.FPlayers[1].Life = 1; }, 0},
      {"decided 2: no foes", [](TDZ_Fight& F) { F.FDecided = 2; }, -1},
      {"slot 1 down", [](TDZ_Fight& F) { F.FPlayers[1].Down = 1; }, 0},
      {"slot 1 in the safe zone", [](TDZ_Fight& F) {
         // Here player 1 is 2 rows from the unit and player 0 is 5 columns away, so without the
         // safe zone player 1 would be the nearest and win.
         F.FBattleKind = 11, F.FNpcs[0].Y = 88, F.FPlayers[0].Y = 88, F.FPlayers[1].Y = 90, F.FPlayers[1].X = 20; }, 0},
      {"the near foe stops watching", [](TDZ_Fight& F) { F.FPlayers[2].Watching = 0; }, 2},
  };
  // This loop does not call Restart(), which keeps u valid, so it has to undo by hand each field
  // that some case changes. A new case that touches another field needs a reset here too, or it
  // leaks into the cases after it.
  for (const Case& k : cases) {
    u.AiParams[kSight] = u.AiParams[kChase] = 20;
    u.AiParams[kMayTarget] = 1;
    f().FDecided = 0;
    f().FBattleKind = 7;
    for (int i = 0; i < 3; ++i) f().FPlayers[i].Down = 0;
    u.Y = 10;
    f().FPlayers[0].Y = 10;
    f().FPlayers[1].Life = 500;
    f().FPlayers[1].Y = 10;
    f().FPlayers[1].X = 25;
    f().FPlayers[2].Watching = 1;
    // An old target can be kept when nothing is in sight, so it is forgotten here; otherwise a
    // case that expects -1 could return the pick of the case before.
    u.TargetUnit = -1;
    u.TargetMode = 0;
    k.set(f());
    Merge();
    EXPECT_EQ(f().AiChooseTarget(0, dist), k.want) << k.name;
  }
}

// Distances to some NPC numbers are shortened before they are compared. At these positions 50003
// counts 3 cells nearer (8 becomes 5) and 50001 and 50002 count 8 nearer (14 becomes 6). The
// shortened value is also what comes back in dist.
TEST_F(FightAi, TheLargeBodiesLookNearerThanTheyAre) {
  Npc(0, 1, 1, 10, 10);
  // Puts the own unit on side 2, where it is the ordinary foe that the large body has to beat.
  Player(0, 2, 10, 16);                // 6 away
  Human& body = Npc(1, 50003, 2, 10, 18);  // 8 away, looks 5
  Merge();
  int dist = 0;
  EXPECT_EQ(f().AiChooseTarget(0, dist), f().FPlayerCount + 1);
  EXPECT_EQ(dist, 5);
  for (int npc : {50001, 50002}) {
    body.CharId = npc;
    body.X = 24;  // 14 away, looks 6: a tie, the later slot
    f().FNpcs[0].TargetUnit = -1;
    Merge();
    EXPECT_EQ(f().AiChooseTarget(0, dist), f().FPlayerCount + 1) << npc;
    EXPECT_EQ(dist, 6);
  }
  body.CharId = 50004;
  // Clears the pick of the loop above, so that the last search starts without an old target.
  f().FNpcs[0].TargetUnit = -1;
  f().FNpcs[0].TargetMode = 0;
  Merge();
  EXPECT_EQ(f().AiChooseTarget(0, dist), 0) << "50004 looks as near as it is";
}

// The foes are gone through in slot order, each against the pick so far: it must be at least as
// weak (or strong) and no farther. In "a weaker foe nearer is", life 300 at 4 cells gives way to
// 100 at 3 and then to 50 at 2. In the row before it the first foe is the nearest, so the weaker
// ones behind it are passed over.
TEST_F(FightAi, TheWeakestAndTheStrongestNeverTakeAFoeFartherThanThePick) {
  struct Case {
    const char* name;
    int mode;
    // Both arrays are indexed by player slot. The distance is the column less 10, so column 13 is
    // 3 cells away.
    std::array<int, 4> life, column;  // four foes; the unit stands on column 10
    int want;
  } cases[] = {
      {"weakest", 1, {300, 100, 200, 400}, {15, 14, 13, 12}, 1},
      {"a weaker foe farther away is not taken", 1, {300, 100, 50, 400}, {12, 13, 14, 15}, 0},
      {"a weaker foe nearer is", 1, {300, 100, 50, 400}, {14, 13, 12, 15}, 2},
      {"same life, no farther: the later slot", 1, {100, 100, 500, 500}, {12, 12, 11, 11}, 1},
      {"same life, farther: the first", 1, {100, 100, 500, 500}, {12, 13, 11, 11}, 0},
      {"strongest", 2, {300, 100, 200, 400}, {15, 14, 13, 12}, 3},
      {"a stronger foe farther away is not taken", 2, {300, 100, 200, 400}, {12, 14, 13, 15}, 0},
  };
  for (const Case& k : cases) {
    Restart();
    Human& u = Npc(0, 1, 2, 10, 10);
    u.FollowMode = static_cast<uint8_t>(k.mode);
    for (int i = 0; i < 4; ++i) Player(i, 1, 10, k.column[i], k.life[i]);
    Merge();
    int dist = 0;
    EXPECT_EQ(f().AiChooseTarget(0, dist), k.want) << k.name;
  }
}

// The nearest NPC foe is weighed against just one player: the first one in sight, counting down
// from the highest slot. With the NPC 4 cells away, a player at 4 wins the tie. A player at 5
// loses to the NPC, even though the next one down stands at 3 and would have been nearer than
// both.
TEST_F(FightAi, ASiegeUnitTakesThePlayerBelowTheNpcsOnlyWhenItIsAtLeastAsNear) {
  struct Case {
    const char* name;
    // player0 fills player slot 1 and player1 fills slot 2, because slot 0 is the own unit. A
    // result of 5 is NPC slot 2 after the three players.
    int player0, player1, npc;  // columns; the siege unit stands on column 10, 0 = absent
    int want;
  } cases[] = {
      {"an NPC foe only", 0, 0, 14, 5},
      {"the first player counting down at least as near", 16, 14, 14, 2},
      {"the first player counting down farther, though the next is nearer", 13, 15, 14, 5},
      {"no NPC foe: the first player counting down", 13, 15, 0, 2},
      {"no NPC foe, the higher player beyond sight", 13, 40, 0, 1},
  };
  for (const Case& k : cases) {
    Restart();
    Human& u = Npc(0, 44001, 2, 10, 10);
    f().FPlayers[0].Side = 2;  // the own unit on the siege unit's side
    if (k.player0) Player(1, 1, 10, k.player0);
    if (k.player1) Player(2, 1, 10, k.player1);
    // At one cell this guard is nearer than any other foe in the table, so a search that counted
    // guards would return 4.
    Npc(1, 38179, 1, 10, 11);  // a guard foe: left alone
    if (k.npc) Npc(2, 5, 1, 10, k.npc);
    if (!k.player0) f().FPlayers[1].Used = 0;
    if (!k.player1) f().FPlayers[2].Used = 0;
    // Fixed at 3 even when a player is absent, so that the NPC foe is unit 5 in each case; absent
    // players stay in the list with Used at 0.
    f().FPlayerCount = 3;
    Merge();
    int dist = 0;
    EXPECT_EQ(f().AiChooseTarget(0, dist), k.want) << k.name;
    (void)u;
  }
}

// The first half moves the partner across the limit of 8 cells: at 9 the unit goes for its partner
// and holds, at 8 it takes the foe 2 cells away and lets go. The hold flag is written both to the
// unit's own block and to the table row of its slot, so both are checked.
TEST_F(FightAi, ThePartnerPairHoldsBeyondEightCellsAndTheOldTargetIsKeptOrDropped) {
  Human& u = Npc(0, 60442, 2, 10, 10);
  Player(0, 1, 10, 12);
  Human& partner = Npc(1, 60445, 2, 10, 19);  // 9 away
  f().FAiParamTable[0][kHold] = 0;
  Merge();
  int dist = 0;
  EXPECT_EQ(f().AiChooseTarget(0, dist), f().FPlayerCount + 1) << "beyond 8 cells: the partner";
  EXPECT_EQ(dist, 9);
  EXPECT_EQ(u.AiParams[kHold], 1);
  EXPECT_EQ(f().FAiParamTable[0][kHold], 1);
  EXPECT_EQ(u.TargetMode, 2);
  partner.X = 18;  // 8 away
  u.TargetUnit = -1;
  Merge();
  EXPECT_EQ(f().AiChooseTarget(0, dist), 0) << "within 8: its own target";
  EXPECT_EQ(dist, 2);
  EXPECT_EQ(u.AiParams[kHold], 0);
  EXPECT_EQ(f().FAiParamTable[0][kHold], 0);

  // The old target: kept when nothing is in sight, dropped beyond the chase, dropped
  // with this turn's pick once it is down.
  Restart();
  // u and partner belonged to the fight that Restart() has just replaced, so new references are
  // taken. The calls from here on build on each other through v.TargetUnit.
  Human& v = Npc(0, 1, 2, 10, 10);
  Human& p = Player(0, 1, 10, 25);  // 15 away, beyond sight 10
  v.AiParams[kSight] = 10;
  v.TargetUnit = 0;
  v.TargetMode = 1;
  Merge();
  EXPECT_EQ(f().AiChooseTarget(0, dist), 0) << "the old target kept";
  // The kept target is 15 cells away, yet dist comes back as 10, the sight. For a kept target dist
  // is therefore not the true distance.
  EXPECT_EQ(dist, 10) << "the distance the search ended with";
  v.AiParams[kChase] = 14;
  EXPECT_EQ(f().AiChooseTarget(0, dist), -1) << "beyond the chase, the old target too";
  v.AiParams[kChase] = 20;
  // A new foe 2 cells away is offered while the old target is down. That the next call still
  // answers -1 shows two things: the chase check above left the target stored, and a fallen target
  // costs the unit its pick for that turn.
  Player(1, 1, 10, 12);
  p.Down = 1;
  Merge();
  EXPECT_EQ(f().AiChooseTarget(0, dist), -1) << "the old target fell: no pick this turn";
  EXPECT_EQ(v.TargetUnit, -1);
  EXPECT_EQ(f().AiChooseTarget(0, dist), 1) << "the next turn finds the new foe";
}

// The paired NPC stands 6 cells away on the unit's own side, with a player foe at 2, so an
// ordinary search would return the player. The row on map 127502 is the control: the same two NPCs
// without their map fall back to the player at distance 2.
TEST_F(FightAi, TheBattlesPairingsReplaceThePick) {
  struct Case {
    const char* name;
    int kind, map, npc, pairedNpc;
    bool paired;
  } cases[] = {
      {"kind 14 map 127501: 58191 goes for 58192", 14, 127501, 58191, 58192, true},
      {"kind 14 map 211600: 60705 goes for 60698", 14, 211600, 60705, 60698, true},
      {"kind 14 map 1739900: 34024 goes for 25038", 14, 1739900, 34024, 25038, true},
      {"the same pair on another map", 14, 127502, 58191, 58192, false},
      {"60444 goes for 60442", 7, 0, 60444, 60442, true},
  };
  for (const Case& k : cases) {
    Restart();
    f().FBattleKind = static_cast<uint8_t>(k.kind);
    f().FMapId = k.map;
    Npc(0, k.npc, 2, 10, 10);
    Player(0, 1, 10, 12);
    Npc(1, k.pairedNpc, 2, 10, 16);
    Merge();
    int dist = 0;
    EXPECT_EQ(f().AiChooseTarget(0, dist), k.paired ? f().FPlayerCount + 1 : 0) << k.name;
    EXPECT_EQ(dist, k.paired ? 6 : 2) << k.name;
  }
  // The mercenary follows its owner until it arrived free.
  Restart();
  // Npc() leaves OwnerSlot at -1, so OwnerId is enough to find the owner here. The owner is 4
  // cells away and the foe only 1, which shows that following comes before distance.
  Human& m = Npc(0, 60237, 1, 10, 10);
  m.OwnerId = kAiOwnId;
  f().FPlayers[0].X = 14;
  Npc(1, 5, 2, 10, 11);
  Merge();
  int dist = 0;
  EXPECT_EQ(f().AiChooseTarget(0, dist), 0) << "its owner";
  m.ArrivedFree = 1;
  m.TargetUnit = -1;
  EXPECT_EQ(f().AiChooseTarget(0, dist), f().FPlayerCount + 1) << "its foe";
}

TEST_F(FightAi, AStandingTurnEndsInAStrikeOrAWanderAndWritesTheTarget) {
  f().FNpcHost = 1;
  f().FBattleKind = 29;
  // NPC 60991 in kind 29 passes the chance gate on each draw, so a single RunUnitAi call is enough
  // and no seed is needed for the two turns below.
  Human& u = Npc(0, 60991, 2, 10, 10);
  u.Gauge = 100;
  u.LifeMax = 0;  // never rests
  Player(0, 1, 10, 11);
  Merge();
  f().RunUnitAi(0);
  // A foe next to it: a strike. Its definition has no art and equal skills: above NPC
  // 56000 that is the hidden weapon.
  EXPECT_EQ(u.Action, 4);
  EXPECT_EQ(u.EffectId, 801401);
  EXPECT_EQ(u.Gauge, 0);
  EXPECT_EQ(u.TargetUnit, 0);
  // No foe: a wander, on the spot for a unit of move radius 0 (the gauge stays full).
  f().FPlayers[0].Down = 1;
  u.Action = 0;
  u.Gauge = 100;
  Merge();
  f().RunUnitAi(0);
  EXPECT_EQ(u.Action, 0);
  EXPECT_EQ(u.Gauge, 43);
  EXPECT_EQ(u.TargetUnit, -1);
  // 60725..60734 never take a target, however near the foe.
  f().FPlayers[0].Down = 0;
  // Back in kind 7 this NPC goes through the gate at 2/5, hence the 30 tries. The player is again
  // one cell away, where the first turn of this test struck.
  u.CharId = 60730;
  f().FBattleKind = 7;
  f().FNpcCount = 1;
  Merge();
  SetRandSeed(2);
  int turns = 0;
  for (int i = 0; i < 30; ++i) {
    u.Gauge = 100;
    f().RunUnitAi(0);
    // A gauge of 43 marks a turn that was really taken and ended on the spot. Without counting
    // these, an Action of 0 could also mean that the gate had stopped all 30 tries.
    turns += u.Gauge == 43 ? 1 : 0;
    EXPECT_EQ(u.Action, 0);
  }
  EXPECT_GT(turns, 0);
}

// ---- Parameter blocks ----

TEST_F(FightAi, TheParameterTableGivesEachRowItsBlock) {
  using B = std::array<uint8_t, kComputed>;
  // d is the block of an NPC that no rule singles out, and s is a second block that several NPC
  // numbers share. The 13 bytes are the computed part in table order, with the sight first.
  const B d = {20, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100};
  const B s = {1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 0, 100};
  struct Case {
    const char* name;
    // mode, owner and free go into FollowMode, OwnerId and ArrivedFree. The mode can also be an
    // output: 58120 in kind 14 starts with mode 0 and ends with mode 8 and the same block as the
    // "mode 8" row. Orders and battle kind can mix: in "mode 2 in kind 29" the kind's 40 stands in
    // place of the order's 30, while the third byte is the order's 2.
    int kind, map, npc, mode, owner, free;
    B want;
    int wantMode;  // -1: unchanged
  } cases[] = {
      {"any other", 7, 0, 1, 0, 0, 0, d, -1},
      {"39035", 7, 0, 39035, 0, 0, 0, {20, 1, 1, 0, 0, 0, 0, 0, 0, 1, 20, 0, 100}, -1},
      {"42102", 7, 0, 42102, 0, 0, 0, {20, 1, 1, 0, 1, 1, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"60882", 7, 0, 60882, 0, 0, 0, {20, 1, 1, 0, 1, 1, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"44003", 7, 0, 44003, 0, 0, 0, {20, 1, 17, 0, 1, 0, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"44999", 7, 0, 44999, 0, 0, 0, {20, 1, 17, 0, 1, 0, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"41391", 7, 0, 41391, 0, 0, 0, {20, 1, 17, 0, 1, 0, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"60318", 7, 0, 60318, 0, 0, 0, {60, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, -1},
      {"60450", 7, 0, 60450, 0, 0, 0, {20, 1, 5, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"60330", 7, 0, 60330, 0, 0, 0, s, -1},
      {"60445", 7, 0, 60445, 0, 0, 0, s, -1},
      {"60680", 7, 0, 60680, 0, 0, 0, s, -1},
      {"a horse without a rider", 7, 0, 40117, 0, 0, 0, d, -1},
      {"a horse with a rider", 7, 0, 40122, 0, 77, 0, {20, 1, 2, 0, 1, 0, 0, 0, 1, 1, 20, 0, 100}, -1},
      {"38520 without the art", 7, 0, 38520, 0, 0, 0, d, -1},
      {"the guard", 7, 0, 38179, 0, 0, 0, {30, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"38286", 7, 0, 38286, 0, 0, 0, {30, 1, 2, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"39783", 7, 0, 39783, 0, 0, 0, {30, 1, 6, 0, 1, 0, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"a mercenary following", 7, 0, 60236, 0, 0, 0, {30, 1, 1, 0, 0, 1, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"a mercenary arrived free", 7, 0, 60236, 0, 0, 1, d, -1},
      {"60444", 7, 0, 60444, 0, 0, 0, {30, 1, 1, 0, 0, 1, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"60443", 7, 0, 60443, 0, 0, 0, {10, 1, 8, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"44002", 7, 0, 44002, 0, 0, 0, {60, 1, 3, 0, 0, 0, 0, 0, 1, 0, 10, 0, 100}, -1},
      {"44008", 7, 0, 44008, 0, 0, 0, {60, 1, 6, 0, 0, 0, 0, 0, 1, 0, 10, 0, 100}, -1},
      {"49999", 7, 0, 49999, 0, 0, 0, {40, 1, 1, 0, 0, 0, 0, 0, 1, 0, 10, 0, 100}, -1},
      {"50001 on 990200", 7, 990200, 50001, 0, 0, 0, {25, 1, 25, 0, 0, 0, 0, 0, 1, 0, 25, 0, 100}, -1},
      {"50003 on 990300", 7, 990300, 50003, 0, 0, 0, {22, 1, 20, 0, 0, 0, 0, 0, 1, 0, 22, 0, 100}, -1},
      {"50001 elsewhere", 7, 1, 50001, 0, 0, 0, d, -1},
      {"50002 on 990200", 7, 990200, 50002, 0, 0, 0, {23, 1, 23, 0, 0, 0, 0, 0, 1, 0, 23, 0, 100}, -1},
      {"50002 on 990300", 7, 990300, 50002, 0, 0, 0, {20, 1, 20, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"50004", 7, 990200, 50004, 0, 0, 0, d, -1},
      {"22074", 7, 0, 22074, 0, 0, 0, {13, 0, 12, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, -1},
      {"22076", 7, 0, 22076, 0, 0, 0, {15, 0, 12, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, -1},
      {"22085", 7, 0, 22085, 0, 0, 0, {14, 0, 12, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, -1},
      {"22077", 7, 0, 22077, 0, 0, 0, {15, 0, 10, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, -1},
      {"22090", 7, 0, 22090, 0, 0, 0, {15, 0, 10, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, -1},
      {"22108", 7, 0, 22108, 0, 0, 0, {40, 1, 1, 0, 0, 0, 0, 0, 1, 0, 20, 0, 100}, -1},
      // Battle kinds and maps.
      {"58120 in kind 14", 14, 0, 58120, 0, 0, 0, {20, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100}, 8},
      {"58120 elsewhere", 7, 0, 58120, 0, 0, 0, d, -1},
      {"a kind-13 hero", 13, 0, 58067, 0, 0, 0, {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, 1},
      {"a kind-13 post", 13, 0, 57017, 0, 0, 0, {1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 100}, -1},
      {"60701 on 211600", 14, 211600, 60701, 0, 0, 0, {20, 1, 1, 0, 1, 1, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"60725 on 1713400", 14, 1713400, 60725, 0, 0, 0, {20, 1, 1, 0, 0, 1, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"60738 on 1713400", 14, 1713400, 60738, 0, 0, 0, {40, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, -1},
      {"58140 in kind 14", 14, 0, 58140, 5, 0, 0, {20, 1, 8, 0, 1, 0, 0, 0, 1, 0, 20, 0, 100}, 0},
      {"60853 on the war field", 19, 0, 60853, 0, 0, 0, {20, 1, 1, 0, 1, 1, 0, 0, 1, 0, 20, 0, 100}, -1},
      {"60881 on the war field", 19, 0, 60881, 0, 0, 0, s, -1},
      {"kind 29", 29, 0, 1, 0, 0, 0, {40, 1, 1, 0, 0, 0, 0, 0, 1, 0, 40, 0, 100}, -1},
      // Orders.
      {"mode 2", 7, 0, 1, 2, 0, 0, {30, 1, 2, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100}, 2},
      {"mode 3", 7, 0, 1, 3, 0, 0, {5, 1, 1, 0, 0, 0, 0, 0, 1, 0, 8, 0, 100}, 3},
      {"mode 4", 7, 0, 1, 4, 0, 0, {20, 1, 0, 0, 0, 1, 0, 0, 1, 0, 20, 0, 100}, 4},
      {"mode 5", 7, 0, 1, 5, 0, 0, {4, 1, 1, 0, 0, 0, 0, 0, 1, 0, 4, 0, 100}, 5},
      {"mode 6", 7, 0, 42102, 6, 0, 0, {2, 1, 1, 0, 0, 1, 0, 0, 1, 1, 2, 0, 100}, 6},
      {"mode 7", 7, 0, 1, 7, 0, 0, {20, 1, 0, 0, 0, 1, 0, 0, 0, 0, 20, 0, 100}, 7},
      {"mode 8", 7, 0, 1, 8, 0, 0, {20, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 100}, 8},
      {"mode 9", 7, 0, 1, 9, 0, 0, d, 9},
      {"the own guard in mode 3", 7, 0, 38179, 3, 0, 0, {5, 1, 1, 0, 0, 0, 0, 0, 1, 0, 8, 0, 100}, 3},
      {"mode 2 in kind 29", 29, 0, 1, 2, 0, 0, {40, 1, 2, 0, 0, 0, 0, 0, 1, 0, 40, 0, 100}, 2},
  };
  for (const Case& k : cases) {
    Restart();
    f().FBattleKind = static_cast<uint8_t>(k.kind);
    f().FMapId = k.map;
    // Slot 3 rather than 0, so that a block written to the wrong table row would be noticed.
    Human& u = Npc(3, k.npc, 2, 5, 5);
    u.FollowMode = static_cast<uint8_t>(k.mode);
    u.OwnerId = k.owner;
    u.ArrivedFree = static_cast<uint8_t>(k.free);
    // Fills the whole row with a marker that no expected block contains. A computed byte left
    // unwritten then shows up as 0xEE, and byte 13, the first after the computed part, has to keep
    // it.
    std::memset(f().FAiParamTable[3], 0xEE, 32);
    f().InitUnitAi(3);
    B got{};
    std::memcpy(got.data(), f().FAiParamTable[3], kComputed);
    EXPECT_EQ(got, k.want) << k.name;
    EXPECT_EQ(u.FollowMode, k.wantMode == -1 ? k.mode : k.wantMode) << k.name;
    EXPECT_EQ(f().FAiParamTable[3][13], 0xEE) << k.name << ": the spare bytes stay";
  }
  Restart();
  Human& cat = Npc(0, 39036, 2, 5, 5);
  f().InitUnitAi(0);
  EXPECT_EQ(cat.MoveRadius, 2);
  // 38520 reaches by the grade of the own level in the special attack's last art.
  Restart();
  role->FArts[0].ArtNo = 777;
  role->FArts[0].Level = 100;
  role->FArtCount = 1;
  // The entries are counted from 1: with EntryCount 2 the last art is Entries[2]. Its number must
  // match an art of the role, since the level is taken from there.
  f().FCommands[3].EntryCount = 2;
  f().FCommands[3].Entries[2].ArtId = 777;
  Npc(0, 38520, 2, 5, 5);
  f().InitUnitAi(0);
  EXPECT_EQ(f().FAiParamTable[0][kAreaReach], TDZ_Fight::LevelGrade(100, 0));
  // The literal 7 fixes the grade itself; the line before would also hold if LevelGrade changed.
  EXPECT_EQ(f().FAiParamTable[0][kAreaReach], 7);
}

TEST_F(FightAi, TheDefinitionGivesTheReach) {
  // Power gives a reach of 1, or 2 from 10,000 on. Skills of at least 30 together with arts of at
  // least 130 replace that by the arts' grade, so 175 gives 7 even with a power of 10,000. If
  // either falls one short, the power's reach stays.
  struct Case {
    const char* name;
    uint32_t power;
    uint16_t skill, art;
    int reach;
  } cases[] = {
      {"power 9,999", 9'999, 0, 0, 1},
      {"power 10,000", 10'000, 0, 0, 2},
      {"skills 30, arts 130: the arts' grade", 0, 30, 130, 5},
      {"skills 30, arts 175", 10'000, 30, 175, 7},
      {"skills 29 keep the power's reach", 10'000, 29, 200, 2},
      {"arts 129 keep it too", 0, 40, 129, 1},
  };
  for (const Case& k : cases) {
    Restart();
    NpcRecord& d = NpcTable[kDefinition];
    // Restart() leaves NpcTable alone, so the record of the case before has to be cleared here.
    d = NpcRecord{};
    d.Dword73 = k.power;
    for (size_t i = 0; i < 15; ++i) d.List93[i] = k.skill;
    for (size_t i = 0; i < 3; ++i) d.Pairs123[i] = NpcPair{static_cast<uint16_t>(100 + i), k.art};
    Npc(0, 1, 2, 5, 5);
    f().InitUnitAi(0);
    EXPECT_EQ(f().FAiParamTable[0][kAreaReach], k.reach) << k.name;
  }
  // An index past the table keeps the defaults and is logged.
  Restart();
  Human& u = Npc(0, 1, 2, 5, 5);
  u.CharIndex = 10'001;
  f().InitUnitAi(0);
  EXPECT_EQ(f().FAiParamTable[0][kAreaReach], 1);
}

TEST_F(FightAi, ALoadedBlockIsUsedAsItCameUntilTheSlotIsComputedAgain) {
  // Two whole blocks and a piece: the piece is no block.
  std::vector<uint8_t> entry(2 * 32 + 20);
  // Byte i of each block holds 100 + i, at most 131, so a value tells which byte it came from.
  for (size_t i = 0; i < entry.size(); ++i) entry[i] = static_cast<uint8_t>(100 + i % 32);
  const std::vector<rol::TBehaviour> blocks = rol::ReadBehaviour(entry);
  // An assertion that ends the test, because the copies below rely on there being two blocks.
  ASSERT_EQ(blocks.size(), 2u);
  for (size_t i = 0; i < blocks.size(); ++i) std::copy(blocks[i].begin(), blocks[i].end(), f().FAiParamTable[i]);
  Human& u = Npc(1, 1, 2, 5, 5);
  // Must follow Npc(), which fills the unit's block with the defaults and would overwrite the
  // loaded values.
  std::memcpy(u.AiParams, f().FAiParamTable[1], 32);
  EXPECT_EQ(u.AiParams[kSight], 100) << "as loaded";
  f().InitUnitAi(1);
  EXPECT_EQ(f().FAiParamTable[1][kSight], 20) << "computed again";
  // This byte was loaded as 100 + 12 = 112, so the 100 found here is the computed value, not a
  // leftover.
  EXPECT_EQ(f().FAiParamTable[1][kSpare12], 100);
  for (size_t i = kComputed; i < 32; ++i) EXPECT_EQ(f().FAiParamTable[1][i], 100 + i) << "byte " << i << " carried";
  // InitUnitAi writes the table row only. The unit goes on using its own copy until someone copies
  // the row again.
  EXPECT_EQ(u.AiParams[kSight], 100) << "the copy keeps the old values until copied again";
  EXPECT_EQ(f().FAiParamTable[0][kSight], 100) << "another slot as loaded";
}

}  // namespace
