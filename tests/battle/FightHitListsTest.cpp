// The hit lists as they go on the wire: one golden 216 on fixed keys, then the lists
// decoded with the same keys: foes and friends, a guard, the support item, run units,
// the refusals, the stance and firearm side effects, the module and object lists, and
// the tower shot on a seeded generator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleCommand.h"
#include "battle/FightCommandFixture.h"
#include "battle/FightHitLists.h"
#include "net/requests/BattleCommandCodes.h"
#include "platform/Random.h"
#include "world/KTime.h"

namespace {

using sender_test::ToHex;
using Ids = std::vector<int32_t>;

// The fixture's keys: K = 1001 (the role's id, random index 0).
constexpr int32_t kIdKey = (1001 + battle_codes::kKeyHitIds) % 1'000'000;
constexpr int32_t kCountKey = (1001 + battle_codes::kKeyHitCount) % 80;

int32_t I32(const std::string& s, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(s[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}

// The bench's check byte of a sum: 0x60 + (sum mod 7) + 1.
uint8_t Check(int64_t Sum) { return static_cast<uint8_t>(0x60 + Sum % 7 + 1); }

struct THit {
  uint8_t code = 0;
  int32_t striker = 0;
  int32_t count = 0;
  Ids ids;
  int32_t serial = 0;
  uint8_t check = 0;
};

// A 216 or 223 with its keys taken off.
THit DecodeHitList(const std::string& m) {
  THit h;
  h.code = static_cast<uint8_t>(m[0]);
  h.striker = I32(m, 1) ^ kIdKey;
  h.count = static_cast<uint8_t>(m[5]) ^ kCountKey;
  const size_t n = (m.size() - 11) / 4;
  for (size_t i = 0; i < n; ++i) h.ids.push_back(I32(m, 6 + 4 * i) ^ kIdKey);
  h.serial = I32(m, 6 + 4 * n);
  h.check = static_cast<uint8_t>(m.back());
  return h;
}

// A 241, 242 or 246: striker, serial, check, plain ids.
THit DecodeStrikeList(const std::string& m) {
  THit h;
  h.code = static_cast<uint8_t>(m[0]);
  h.striker = I32(m, 1);
  h.serial = I32(m, 5);
  h.check = static_cast<uint8_t>(m[9]);
  for (size_t at = 10; at + 4 <= m.size(); at += 4) h.ids.push_back(I32(m, at));
  return h;
}

struct FightHitLists : FightCommandBench {

  Human& Put(Human& u, int32_t Id, int32_t CharId, int Side, int Y, int X, bool Marked = true) {
    u.Used = 1;
    u.Id = Id;
    u.CharId = CharId;
    u.Side = static_cast<uint8_t>(Side);
    u.Y = static_cast<uint8_t>(Y);
    u.X = static_cast<uint8_t>(X);
    u.Life = 100;
    F().Cell(Y, X)->AttackMark = Marked ? 1 : 0;
    return u;
  }
  void Restart() override {
    FightCommandBench::Restart();
    F().FGridLast = 40;
    Own().Action = 4;
    Own().TargetY = 20;
    Own().TargetX = 25;
    Own().OriginY = 20;
    Own().OriginX = 21;
    Own().AreaRange = 1;
    F().FPlayerCount = 3;
    F().FNpcCount = 6;
    Put(F().FPlayers[1], 3003, 3003, 1, 21, 25);           // a friend in the area
    Put(F().FPlayers[2], 2002, 2002, 2, 35, 35);           // the guard's owner, far off
    Put(F().FNpcs[0], 100'000'005, 1234, 2, 20, 25);       // a foe on the target
    Put(F().FNpcs[1], 100'000'006, 38179, 2, 20, 26);      // a foe's guard
    F().FNpcs[1].OwnerId = 2002;
    F().FNpcs[1].OwnerSlot = 2;
    Put(F().FNpcs[2], 100'000'007, 1235, 2, 19, 25, false);  // in the area, no attack mark
    Put(F().FNpcs[3], 100'000'008, 44005, 2, 20, 24);      // a statue: never listed
    Put(F().FNpcs[4], 100'000'009, 1236, 2, 30, 30);       // marked, out of the area
    Put(F().FNpcs[5], 100'000'010, 1237, 1, 31, 31);       // a friendly NPC far off
    Merge();
  }
  void Merge() {
    F().FUnitCount = static_cast<uint16_t>(F().FPlayerCount + F().FNpcCount);
    F().MergeUnitLists();
  }
  // The one message sent since the last call, or "" when none (or more) went.
  std::string One() {
    const std::vector<std::string> sent = Sent();
    return sent.size() == 1 ? sent[0] : std::string();
  }
  THit Hit(uint8_t Code, uint8_t Mode = 0, int32_t Param = 0) {
    SendBattleAction(Code, Mode, Param);
    const std::string m = One();
    return m.empty() ? THit{} : DecodeHitList(m);
  }
};

TEST_F(FightHitLists, TheOwnAreaStrikeHasItsGoldenBodyAndListsAGuardByItsOwner) {
  SendBattleAction(216, 0, 0);
  EXPECT_EQ(ToHex(One()), "D8 31 21 00 00 0C DD C3 F5 05 0A 25 00 00 01 00 00 00 66");

  const THit h = Hit(223);
  EXPECT_EQ(h.code, 223);
  EXPECT_EQ(h.striker, 1001);
  EXPECT_EQ(h.count, 2);
  EXPECT_EQ(h.ids, (Ids{100'000'005, 2002}));
  EXPECT_EQ(h.check, Check(1001 + h.serial + 2237));
}

TEST_F(FightHitLists, FoesAndFriendsFollowTheActionAndTheKind) {
  const struct {
    const char* name;
    void (*arrange)(FightHitLists&);
    Ids expected;
  } rows[] = {
      {"a strike lists foes", [](FightHitLists&) {}, {100'000'005, 2002}},
      {"support lists friends, the own unit too",
       [](FightHitLists& t) {
         t.Own().Action = 6;
         t.Own().TargetY = 20;
         t.Own().TargetX = 22;
         t.Own().AreaRange = 3;
         t.Put(t.F().FPlayers[1], 3003, 3003, 1, 21, 22);
         t.F().Cell(20, 21)->AttackMark = 1;
       },
       {1001, 3003}},
      {"kind 26: allies are struck like foes",
       [](FightHitLists& t) { t.F().FBattleKind = 26; }, {3003, 100'000'005, 2002}},
      {"kind 5 with a tally: the team decides, not the side",
       [](FightHitLists& t) {
         t.F().FBattleKind = 5;
         t.F().FMapId = 1;
         t.Own().HoldsTally = 1;
         t.Own().TeamId = 7;
         t.F().FPlayers[1].TeamId = 8;
         t.F().FNpcs[0].TeamId = 7;
         t.F().FNpcs[1].TeamId = 7;
       },
       {3003}},
      {"a watcher is never struck", [](FightHitLists& t) { t.F().FNpcs[0].Watching = 1; }, {2002}},
      {"a fallen unit is never struck", [](FightHitLists& t) { t.F().FNpcs[1].Down = 1; }, {100'000'005}},
      {"the spared statues include 44001 under action 5",
       [](FightHitLists& t) {
         t.Own().Action = 5;
         t.F().FNpcs[0].CharId = 44001;
       },
       {2002}},
  };
  for (const auto& r : rows) {
    Restart();
    r.arrange(*this);
    Merge();
    const THit h = Hit(223);
    EXPECT_EQ(h.ids, r.expected) << r.name;
    EXPECT_EQ(h.count, static_cast<int32_t>(r.expected.size())) << r.name;
  }
}

TEST_F(FightHitLists, TheSupportItemListsOneUnitAndAlwaysCountsOne) {
  const struct {
    const char* name;
    void (*arrange)(FightHitLists&);
    Ids expected;
  } rows[] = {
      {"a friend hit", [](FightHitLists&) {}, {3003}},
      {"the own unit hit ends the scan",
       [](FightHitLists& t) {
         t.Own().TargetY = 20;
         t.Own().TargetX = 21;
         t.Own().AreaRange = 5;
         t.F().Cell(20, 21)->AttackMark = 1;
       },
       {1001}},
      {"nobody hit", [](FightHitLists& t) { t.F().Cell(21, 25)->AttackMark = 0; }, {}},
  };
  for (const auto& r : rows) {
    Restart();
    Own().Action = 6;
    Own().ActionItemId = 28055;
    r.arrange(*this);
    Merge();
    const THit h = Hit(223);
    EXPECT_EQ(h.ids, r.expected) << r.name;
    EXPECT_EQ(h.count, 1) << r.name;
    EXPECT_EQ(h.check, Check(1001 + 1 + h.serial + 2237)) << r.name;
    EXPECT_EQ(Own().ActionItemId, 0) << r.name;
  }
}

TEST_F(FightHitLists, RunUnitsListByTheirOwnTestAndSendNoEmptyList) {
  Human& r = F().FNpcs[0];
  r.Action = 4;
  r.TargetY = 20;
  r.TargetX = 21;
  r.AreaRange = 0;
  Merge();
  THit h = Hit(216, 1, 0);
  EXPECT_EQ(h.striker, 100'000'005);
  EXPECT_EQ(h.ids, Ids{1001});
  EXPECT_EQ(h.check, Check(100'000'005 + h.serial + 2167));

  // A reach of 3 or more strikes every foe within it, wherever it aimed.
  r.AiParams[2] = 5;
  r.TargetY = r.TargetX = 0;
  Merge();
  h = Hit(223, 1, 0);
  EXPECT_EQ(h.ids, (Ids{1001, 3003}));

  // The guard strikes for its owner: the owner's id goes keyed, the check takes the
  // own id.
  Human& g = F().FNpcs[1];
  g.Action = 4;
  g.TargetY = 35;
  g.TargetX = 35;
  g.Side = 1;
  Put(F().FNpcs[4], 100'000'009, 1236, 2, 35, 35);
  Merge();
  h = Hit(223, 1, 1);
  EXPECT_EQ(h.striker, 2002);
  EXPECT_EQ(h.ids, (Ids{2002, 100'000'009}));
  EXPECT_EQ(h.check, Check(1001 + h.serial + 2237));

  // Nothing hit: nothing sent; an action that is no strike: nothing sent.
  g.TargetY = g.TargetX = 5;
  Merge();
  SendBattleAction(223, 1, 1);
  EXPECT_TRUE(Sent().empty());
  r.Action = 7;
  Merge();
  SendBattleAction(223, 1, 0);
  EXPECT_TRUE(Sent().empty());
  // A slot off the list sends nothing and is no crash.
  SendBattleAction(223, 1, 250);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FightHitLists, TheOwnListIsHeldBackByThePaceAndTheMarks) {
  const struct {
    const char* name;
    void (*arrange)(FightHitLists&);
    bool sends216, sends223;
  } rows[] = {
      {"plain", [](FightHitLists&) {}, true, true},
      {"too early after a refused action", [](FightHitLists&) { wb_ActionPace.TooEarly = 1; }, false, false},
      {"216 waits 0.75 x (delay - 0.3 s) after the last attempt",
       [](FightHitLists& t) {
         wb_ActionPace.LastAttemptMs = t.clock.MonotonicMs() - 1200;
         t.F().FLastMoveDuration = 2000;
       },
       false, true},
      {"the wait is over",
       [](FightHitLists& t) {
         wb_ActionPace.LastAttemptMs = t.clock.MonotonicMs() - 1300;
         t.F().FLastMoveDuration = 2000;
       },
       true, true},
      {"a strike of action 3 without all three marks", [](FightHitLists& t) {
         t.Own().Action = 3;
         t.F().FMarkA[0] = t.F().FMarkA[1] = 1;
       },
       false, true},
      {"kind 15", [](FightHitLists& t) { t.F().FBattleKind = 15; }, false, false},
      {"kind 19", [](FightHitLists& t) { t.F().FBattleKind = 19; }, false, false},
  };
  for (const auto& r : rows) {
    for (uint8_t code : {216, 223}) {
      Restart();
      r.arrange(*this);
      SendBattleAction(code, 0, 0);
      EXPECT_EQ(Sent().size(), (code == 216 ? r.sends216 : r.sends223) ? 1u : 0u) << r.name << " " << int{code};
    }
  }
  // With all three marks the 216 goes and spends them; nobody hit still sends count 0.
  Restart();
  Own().Action = 3;
  F().FMarkA[0] = F().FMarkA[1] = F().FMarkA[2] = 1;
  Own().TargetY = Own().TargetX = 2;
  const THit h = Hit(216);
  EXPECT_EQ(h.code, 216);
  EXPECT_EQ(h.count, 0);
  EXPECT_TRUE(h.ids.empty());
  EXPECT_EQ(F().FMarkA[0] + F().FMarkA[1] + F().FMarkA[2], 0);
}

TEST_F(FightHitLists, The216OfAStanceRestoresTheSavedAction) {
  F().FStance = 3;
  F().FStanceSave[0] = 120001;
  F().FStanceSave[1] = 7;
  F().FStanceSave[2] = 2;
  Own().EffectId = 550001;
  SendBattleAction(223, 0, 0);
  EXPECT_EQ(F().FStance, 3);
  SendBattleAction(216, 0, 0);
  EXPECT_EQ(F().FStance, 0);
  EXPECT_EQ(Own().EffectId, 120001);
  EXPECT_EQ(Own().ActionLevel, 7);
  EXPECT_EQ(Own().RangeShape, 2);
}

TEST_F(FightHitLists, TheFirearmSetsItsReachAndClearsTheMarksOnTheThirdCount) {
  Own().GunTimer = new KTime();  // the battle frees it
  Own().WeaponId = 14902;
  wb_ActionPace.GunMarks = 1;
  F().Cell(3, 4)->AreaMark = 1;
  SendBattleAction(223, 0, 0);
  EXPECT_EQ(Own().AttackRange, 5);
  EXPECT_EQ(wb_ActionPace.GunMarks, 2);
  EXPECT_EQ(F().Cell(3, 4)->AreaMark, 1);
  SendBattleAction(223, 0, 0);
  EXPECT_EQ(wb_ActionPace.GunMarks, 0);
  EXPECT_EQ(F().Cell(3, 4)->AreaMark, 0);
  EXPECT_EQ(F().Cell(20, 25)->AttackMark, 0);
  Sent();

  // Weapon 14907 turns the strike into action 6 at reach 2.
  Restart();
  Own().GunTimer = new KTime();  // the battle frees it
  Own().WeaponId = 14907;
  SendBattleAction(223, 0, 0);
  EXPECT_EQ(Own().Action, 6);
  EXPECT_EQ(Own().AttackRange, 2);
}

// The scan reads the strike's area once: after the firearm has set its reach, so that
// a shaped strike lists every foe within the weapon's reach, not the reach before it.
TEST_F(FightHitLists, AFirearmsShapedStrikeListsTheFoesWithinItsWeaponsReach) {
  Own().GunTimer = new KTime();  // the battle frees it
  Own().WeaponId = 14903;        // reach 8
  Own().Action = 3;
  Own().RangeShape = 0;
  Own().AttackRange = 1;
  F().FNpcCount = 9;
  Put(F().FNpcs[6], 100'000'011, 1238, 2, 20, 33);  // 8 from the target
  Put(F().FNpcs[7], 100'000'012, 1239, 2, 24, 29);  // 8 from it, off its row
  Put(F().FNpcs[8], 100'000'013, 1240, 2, 20, 34);  // 9 from it
  Merge();
  const THit h = Hit(223);
  EXPECT_EQ(Own().AttackRange, 8);
  EXPECT_EQ(h.ids, (Ids{100'000'005, 2002, 100'000'011, 100'000'012}));
}

TEST_F(FightHitLists, ATowerShotMissesAUnitThatDodgesOnTheSeededDraw) {
  ModuleRd& m = F().FModules[0];
  m.Present = 1;
  m.UnitId = 300'000'001;
  m.ShotState = 2;
  m.Side = 2;
  m.Model = 46005;
  m.AnchorY = m.TargetY = 20;
  m.AnchorX = m.TargetX = 21;
  Own().DeltaTicks = 1;
  Merge();
  const auto shot = [this](uint32_t Seed) {
    GlobalRandom().SetSeed(Seed);
    SendBattleAction(241, 5, 0);
    return DecodeStrikeList(One());
  };
  // Seed 0 draws 0 (a miss), seed 8 draws 1 (a hit); the miss still goes out.
  THit h = shot(0);
  EXPECT_EQ(h.striker, 300'000'001);
  EXPECT_TRUE(h.ids.empty());
  EXPECT_EQ(h.check, Check(300'000'001 + h.serial + 2411));
  h = shot(8);
  EXPECT_EQ(h.ids, Ids{1001});
  // Without DeltaTicks no draw is made.
  Own().DeltaTicks = 0;
  Merge();
  GlobalRandom().SetSeed(0);
  SendBattleAction(241, 5, 0);
  EXPECT_EQ(DecodeStrikeList(One()).ids, Ids{1001});
  EXPECT_EQ(GlobalRandom().Seed(), 0u);

  // The flag capture takes the unit on the anchor, for flag models only, when the
  // anchor is a cell to stand on.
  SendBattleAction(241, 3, 0);
  EXPECT_TRUE(DecodeStrikeList(One()).ids.empty());
  F().FTerrain[20][21] = TerrainRd{1, 0, 0, 1};
  SendBattleAction(241, 3, 0);
  EXPECT_EQ(DecodeStrikeList(One()).ids, Ids{1001});
  m.Model = 12345;
  SendBattleAction(241, 3, 0);
  EXPECT_TRUE(DecodeStrikeList(One()).ids.empty());
  // The quiet kinds send nothing.
  F().FBattleKind = 24;
  SendBattleAction(241, 5, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(FightHitLists, ARunUnitsStrikeOnUnitsListsPlainIdsUnderItsOwner) {
  Human& r = F().FNpcs[0];
  r.OwnerId = 777;
  r.Action = 4;
  r.TargetY = 20;
  r.TargetX = 21;
  Merge();
  SendBattleAction(241, 4, 0);
  const THit h = DecodeStrikeList(One());
  EXPECT_EQ(h.striker, 777);
  EXPECT_EQ(h.ids, Ids{1001});
}

TEST_F(FightHitLists, TheTowerAnnouncementIsBareInTheQuietKinds) {
  ModuleRd& m = F().FModules[4];
  m.UnitId = 0x01020304;
  m.ShotState = 3;
  m.TargetY = 9;
  m.TargetX = 10;
  SendBattleAction(243, 3, 4);
  EXPECT_EQ(ToHex(One()), "F3 04 03 02 01 03 09 0A");
  SendBattleAction(243, 5, 4);
  EXPECT_EQ(ToHex(One()), "F3");
  F().FBattleKind = 11;
  SendBattleAction(243, 3, 4);
  EXPECT_EQ(ToHex(One()), "F3");
}

TEST_F(FightHitLists, ModulesHitPutTheFlagsAndGatesFirst) {
  const auto module = [this](int j, uint16_t Model, int Side, int32_t UnitId) -> ModuleRd& {
    ModuleRd& m = F().FModules[j];
    m.Present = 1;
    m.Model = Model;
    m.Side = static_cast<uint8_t>(Side);
    m.UnitId = UnitId;
    m.Serial = 1;
    m.AreaHit = 1;
    return m;
  };
  module(0, 100, 2, 500);
  module(1, 46002, 2, 501);
  module(2, 100, 1, 502);             // own side
  module(3, 100, 2, 503).State = 2;   // destroyed
  module(4, 100, 2, 504).Serial = 0;  // an empty entry
  module(5, 100, 2, 505).AreaHit = 0;
  module(6, 44017, 2, 506);
  F().FModuleCount = 7;
  Own().Action = 3;
  SendBattleAction(242, 0, 0);
  THit h = DecodeStrikeList(One());
  EXPECT_EQ(h.striker, 1001);
  EXPECT_EQ(h.ids, (Ids{501, 506, 500}));
  EXPECT_EQ(h.check, Check(1001 + h.serial + 2423));
  // No strike: the empty list still goes.
  Own().Action = 6;
  SendBattleAction(242, 0, 0);
  EXPECT_TRUE(DecodeStrikeList(One()).ids.empty());

  // The siege kinds send the aim only when the area mark hit a module.
  F().FBattleKind = 11;
  Own().AimY = 7;
  Own().AimX = 8;
  SendBattleAction(242, 0, 0);
  EXPECT_TRUE(Sent().empty());
  F().FSiegeHit = 1;
  SendBattleAction(242, 0, 0);
  const std::string m = One();
  ASSERT_EQ(m.size(), 14u);
  EXPECT_EQ(ToHex(m.substr(10)), "08 00 07 00");
  EXPECT_EQ(F().FSiegeHit, 0);
}

TEST_F(FightHitLists, ObjectsHitAreSixAtMostAndNoneSendsNothing) {
  Own().Action = 3;
  SendBattleAction(246, 0, 0);
  EXPECT_TRUE(Sent().empty());
  for (int j = 0; j < 9; ++j) {
    ObjectRd& o = F().FObjects[j];
    o.Present = 1;
    o.Id = 200'000'000 + j;
    o.Side = j == 1 ? 1 : 2;
    o.AreaHover = 1;
  }
  F().FObjectCount = 9;
  SendBattleAction(246, 0, 0);
  const THit h = DecodeStrikeList(One());
  EXPECT_EQ(h.ids, (Ids{200'000'000, 200'000'002, 200'000'003, 200'000'004, 200'000'005, 200'000'006}));
  EXPECT_EQ(h.check, Check(1001 + h.serial + 2467));
}

}  // namespace
