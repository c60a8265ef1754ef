// Message 252 of the team battle mode: the sub-code frame, the roster's slot table,
// the hero-state lists (an entry for no slot still takes its size), the bonuses offset
// by 60,000, the headquarters' notice once in ten seconds, the pickup and miss texts,
// the own move onto the shop cells and every sub-code cut at every length.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "engine/util/FrameClock.h"
#include "features/contests/WarMode.h"
#include "features/trade/Qor_DotaStore.h"
#include "hud/ControlForm.h"
#include "OthersFixture.h"
#include "shell/CutPayloads.h"
#include "shell/ErrorLogCapture.h"

namespace {

struct WarFieldMessages : OthersFixture {
  std::unique_ptr<TDZ_Fight> fight;
  void SetUp() override {
    OthersFixture::SetUp();
    WarFieldSlots = {};
  }
  void TearDown() override {
    wb_DZ = nullptr;
    wb_DZ_Fight = nullptr;
    fight.reset();
    FreeWarFieldPanel();
    WarFieldSlots = {};
    OthersFixture::TearDown();
  }
  void War(const std::string& Payload) { Dispatch(252, Payload); }
  static std::string Id(int32_t V) { return U32(static_cast<uint32_t>(V)); }
  TDZ_Fight& Fight() {
    fight = std::make_unique<TDZ_Fight>();
    fight->FBattleKind = 19;
    fight->FGridLast = 120;
    wb_DZ_Fight = fight.get();
    return *fight;
  }
  std::vector<int32_t> SlotIds() const {
    std::vector<int32_t> ids;
    for (const TWarFieldSlot& s : WarFieldSlots) ids.push_back(s.Id);
    return ids;
  }
};

TEST_F(WarFieldMessages, RosterModeThreeFillsBothTeamsFromSlotsOneAndEight) {
  War(U8(3) + U8(3) + U8(2) + Id(11) + U8(4) + Id(12) + U8(5) + U8(3) + Id(21) + U8(6) + Id(22) + U8(7) + Id(23) +
      U8(8));
  EXPECT_EQ(SlotIds(), (std::vector<int32_t>{11, 12, 0, 0, 0, 0, 0, 21, 22, 23, 0, 0, 0, 0}));
  EXPECT_EQ(WarFieldSlots[9].Hero(), 8);
  // Modes 1 and 4 take the first free slots; another mode reads nothing more.
  War(U8(3) + U8(1) + Id(31) + U8(9));
  EXPECT_EQ(WarFieldSlots[2].Id, 31);
  War(U8(3) + U8(2) + Id(41) + U8(9));
  EXPECT_EQ(WarFieldSlotOf(41), 0);
  War(U8(47));
  EXPECT_EQ(SlotIds(), std::vector<int32_t>(14, 0));
}

TEST_F(WarFieldMessages, HeroStateListsSkipEntriesForNoSlotWhole) {
  WarFieldSlots[0].Id = kOwn;
  WarFieldSlots[1].Id = 12;
  std::string a(48, '\0');
  a[0] = 7;   // level
  a[38] = 50; // gold
  // The first entry names no slot: its 48 bytes go, the next entry reads right.
  War(U8(5) + Id(999) + std::string(48, '\x63') + Id(12) + a);
  EXPECT_EQ(WarFieldSlots[1].Level(), 7);
  EXPECT_EQ(WarFieldSlots[1].Gold(), 50);
  // Gold, a bonus, inner power, items.
  War(U8(10) + Id(12) + Id(1234) + Id(999) + Id(5));
  EXPECT_EQ(WarFieldSlots[1].Gold(), 1234);
  War(U8(12) + Id(12) + U16(static_cast<uint16_t>(-3)) + U16(0));
  EXPECT_EQ(WarFieldSlots[1].AI16(20), -3);
  War(U8(11) + Id(kOwn) + U16(12345) + U8(2) + std::string(15, '\0'));
  EXPECT_EQ(WarFieldSlots[0].Item(1), 12345);
  EXPECT_EQ(WarFieldSlots[0].ItemCount(1), 2);
  // 50..54: the value less 60,000; one past the signed field is kept at its end.
  War(U8(50) + Id(12) + U16(60005) + U16(0) + U8(0));
  EXPECT_EQ(WarFieldSlots[1].AI16(24), 5) << "the entry whole; a stray byte after it ends the list";
  War(U8(54) + Id(12) + U16(0) + U16(0));
  EXPECT_EQ(WarFieldSlots[1].AI16(22), -32768);
  // 21: a skill learned; a sixth skill ends the message.
  War(U8(21) + Id(12) + U8(2) + U8(1) + U8(3) + Id(12) + U8(6) + U8(1) + U8(0) + Id(12) + U8(3) + U8(1) + U8(0));
  EXPECT_EQ(WarFieldSlots[1].SkillLevel(2), 1);
  EXPECT_EQ(WarFieldSlots[1].Points(), 3);
  EXPECT_EQ(WarFieldSlots[1].SkillLevel(3), 0);
}

TEST_F(WarFieldMessages, AChosenHeroIsAnnouncedForKnownPlayersOnly) {
  Known(5001, "张三");
  War(U8(2) + Id(5002) + U8(3) + U8(1));
  EXPECT_TRUE(Notices().empty());
  War(U8(2) + Id(5001) + U8(0) + U8(1));
  EXPECT_EQ(Notices(), std::vector<std::string>{"张三 选择了  随机英雄"});
}

TEST_F(WarFieldMessages, TheHeadquartersUnderAttackIsToldOnceInTenSeconds) {
  Own().SetMapNo(17001);
  TDZ_Fight& f = Fight();
  const int32_t hq = 100'000'000 + 3 * 100'000 + 60328;
  f.FNpcs[3].Used = 1;
  f.FNpcs[3].Id = hq;
  f.FNpcs[3].Life = f.FNpcs[3].LifeMax = 1000;
  War(U8(8) + Id(hq) + Id(900));
  wb_NowTime += 9000;
  War(U8(8) + Id(hq) + Id(800));
  EXPECT_EQ(Notices(), std::vector<std::string>{"「总督府」遭受攻击！"});
  EXPECT_EQ(f.FNpcs[3].Life, 800);
  wb_NowTime += 1001;
  War(U8(8) + Id(hq) + Id(700));
  EXPECT_EQ(Notices().size(), 2u);
}

TEST_F(WarFieldMessages, PickupsAndMissesShowOnTheirUnits) {
  TDZ_Fight& f = Fight();
  f.FPlayers[0].Used = 1;
  f.FPlayers[0].Id = kOwn;
  f.FPlayers[0].DrawX = 300;
  f.FPlayers[0].DrawY = 200;
  f.Cell(44, 73)->GroundItem = 12345;
  War(U8(28) + Id(kOwn) + U16(12345) + U16(73) + U16(44));
  ASSERT_EQ(Notices().size(), 1u);
  EXPECT_EQ(Notices()[0].rfind("捡到", 0), 0u);
  EXPECT_EQ(f.Cell(44, 73)->GroundItem, 0);
  War(U8(45) + Id(kOwn));
  EXPECT_EQ(f.FPlayers[0].MissText.Str(), "未命中");
  EXPECT_EQ(f.FPlayers[0].MissX, 410);
  EXPECT_EQ(f.FPlayers[0].MissY, 188);
}

TEST_F(WarFieldMessages, EverySubCodeCutShortIsRefusedWithALogLineOrTakenWhole) {
  Own().SetMapNo(17001);
  TDZ_Fight& f = Fight();
  f.FPlayers[0].Used = 1;
  f.FPlayers[0].Id = kOwn;
  const std::string id = Id(kOwn);
  const std::vector<std::string> whole = {
      U8(2) + id + U8(3) + U8(1),
      U8(3) + U8(3) + U8(1) + id + U8(3) + U8(0),
      U8(5) + id + std::string(48, '\1'),
      U8(6) + id + std::string(72, '\1'),
      U8(7) + id + std::string(16, '\1'),
      U8(8) + id + Id(5),
      U8(9) + id + Id(5),
      U8(10) + id + Id(5),
      U8(11) + id + std::string(18, '\1'),
      U8(19) + id + U8(5),
      U8(20) + id + U16(5),
      U8(21) + id + U8(1) + U8(1) + U8(1),
      U8(22) + id + U16(1) + U16(1) + U16(2) + U16(2),
      U8(26) + id + U8(1) + U16(5) + U8(1),
      U8(28) + id + U16(5) + U16(1) + U16(1),
      U8(41) + id + U8(2) + U8(1),
      U8(44) + id + U16(1) + U16(1) + U8(1),
      U8(45) + id,
      U8(52) + id + U16(60001) + U16(0),
      U8(23) + id + U8(1) + U16(5),
      U8(24) + id + U16(4080) + U16(1) + U16(1) + U16(2) + U16(2),
      U8(25) + id + U16(1) + Id(1),
      U8(27) + U16(5) + U16(1) + U16(1) + U8(1),
      U8(29) + U8(1),
      U8(31) + U16(1) + U16(1) + U16(4086) + U8(2),
      U8(32) + U16(1) + U16(1) + U16(4086),
      U8(33) + id + U16(1) + U16(1) + U8(2),
      U8(34) + id + U16(3) + U16(3),
      U8(35) + Id(100'300'000 + 60328) + U8(2) + U8(5) + U8(5) + U8(0) + U8(0) + U8(3) + Id(0) + std::string(20, '\1'),
      U8(36) + id + std::string(48 + 16 + 8 + 18, '\0'),
      U8(38) + Id(100'300'000 + 60328) + std::string(20, '\1'),
      U8(39) + U16(1) + U16(1) + U16(4102) + U8(1),
      U8(40),
      U8(42) + U16(4) + U16(4) + U8(1),
      U8(43) + Id(100'300'000 + 60328) + std::string(12, '\2'),
      U8(48),
      U8(49) + U8(1),
      U8(30) + id,
  };
  EXPECT_GT(ExpectCutsRefusedOrWhole(252, whole, [&](const std::string& Payload) { War(Payload); }), 0);
  // Sub-codes 0, 1 and past 54 do nothing.
  for (uint8_t sub : {0, 1, 55, 255}) War(U8(sub) + std::string(20, '\1'));
}

// A side byte is an index into every cell's side table, which ends at side 254: a
// unit of side 255 made the paths' sums read past it. Side 254 is taken; 255 ends the
// message with its error-log line before the entry is applied: an NPC entering (35),
// and a fighter's hero state (block A, its third byte) in the hero state list (5),
// the battle's start (4) and the late joiners (36).
TEST_F(WarFieldMessages, ASidePastTheLastSideEndsTheMessage) {
  Own().SetMapNo(17001);
  // Fighter 12 of slot 2 (side 1 so far), at column 20, row 30; NPC unit 4.
  const auto heroState = [](uint8_t Side) {
    std::string a(48, '\0');
    a[1] = 2;  // hero
    a[2] = static_cast<char>(Side);
    a[3] = 5;  // speed
    return a;
  };
  const std::string vitals = Id(300) + Id(300) + Id(50) + Id(50);
  const std::string cell = U16(20) + U16(30) + U32(0);
  const std::string npcEnters = Id(100'000'000 + 4 * 100'000 + 60328);
  const std::string npcRest = U8(20) + U8(30) + U8(1) + U8(0) + U8(3) + Id(0) + Id(3000) + Id(0) + Id(3000) +
                              std::string(8, '\0');
  struct TCase {
    const char* What;
    bool Npc;
    bool Placed;  // the fighter's unit is in the battle before the message
    std::function<std::string(uint8_t)> Payload;
  };
  const TCase cases[] = {
      {"an NPC enters", true, false, [&](uint8_t Side) { return U8(35) + npcEnters + U8(Side) + npcRest; }},
      {"the hero state list", false, true, [&](uint8_t Side) { return U8(5) + Id(12) + heroState(Side); }},
      {"the battle's start", false, false,
       [&](uint8_t Side) { return U8(4) + U8(0) + Id(12) + heroState(Side) + vitals + cell; }},
      {"late joiners", false, false,
       [&](uint8_t Side) { return U8(36) + Id(12) + heroState(Side) + vitals + cell + std::string(18, '\0'); }},
  };
  for (const TCase& c : cases) {
    for (const uint8_t side : {uint8_t{254}, uint8_t{255}}) {
      SCOPED_TRACE(std::string(c.What) + ", side " + std::to_string(side));
      TDZ_Fight& f = Fight();
      WarFieldSlots = {};
      WarFieldSlots[1].Id = 12;
      const std::string before = heroState(1);
      std::copy(before.begin(), before.end(), WarFieldSlots[1].A.begin());
      Human& u = c.Npc ? f.FNpcs[4] : f.FPlayers[1];
      if (c.Placed) {
        u.Used = 1;
        u.Id = 12;
        u.Side = 1;
        u.X = 20;
        u.Y = 30;
      }
      TErrorLogCapture log;
      War(c.Payload(side));
      const std::string text = TErrorLogCapture::Text();
      if (side == 254) {
        EXPECT_EQ(u.Used, 1);
        EXPECT_EQ(u.Side, 254);
        EXPECT_EQ(text.find("past the last side"), std::string::npos) << text;
      } else {
        EXPECT_EQ(u.Used, c.Placed ? 1 : 0);
        EXPECT_EQ(u.Side, c.Placed ? 1 : 0) << "the unit keeps its side";
        EXPECT_EQ(WarFieldSlots[1].Side(), 1) << "the slot keeps its hero state";
        EXPECT_NE(text.find("the side 255 is past the last side 254"), std::string::npos) << text;
      }
      // What the paths read of every unit's side.
      f.RecountUnits();
      f.MarkReachableCells(30, 20, u.Side, 13, 0);
      f.SumCellPresence(30, 20, u.Side);
    }
  }
}

TEST_F(WarFieldMessages, TheHeadquartersEntersIsStruckAndFallsWithItsBaseState) {
  Own().SetMapNo(17001);
  TDZ_Fight& f = Fight();
  TDZ scene;
  wb_DZ = &scene;
  const int32_t hq = 100'000'000 + 3 * 100'000 + 60328;
  War(U8(35) + Id(hq) + U8(2) + U8(50) + U8(45) + U8(1) + U8(0) + U8(3) + Id(0) + Id(3000) + Id(0) + Id(3000) +
      std::string(8, '\0'));
  const Human& u = f.FNpcs[3];
  EXPECT_EQ(u.Used, 1);
  EXPECT_EQ(u.CharId, 60328);
  EXPECT_EQ(u.OwnerSlot, -1) << "no owner id, no owner";
  EXPECT_EQ(std::make_tuple(int(u.X), int(u.Y), u.Life, u.LifeMax), std::make_tuple(50, 45, 3000, 3000));
  EXPECT_EQ(scene.FMarks[84], 3) << "base 1 is held by unit 3";
  // A plain attack and a skill of the NPC; the marks of sub-code 43.
  War(U8(33) + Id(hq) + U16(60) + U16(40) + U8(2));
  EXPECT_EQ(u.EffectId, 801201);
  EXPECT_EQ(u.AnimFrame, 5);
  War(U8(43) + Id(hq) + U8(4) + U8(7) + std::string(10, '\0'));
  EXPECT_EQ(u.WarEffects[4], 1);
  EXPECT_EQ(u.WarEffects[7], 1);
  War(U8(8) + Id(hq) + Id(0));
  EXPECT_EQ(scene.FMarks[84], -1) << "a base at no life has fallen";
  EXPECT_EQ(u.WarEffects[4], 0) << "its even marks go";
  War(U8(30) + Id(hq));
  EXPECT_EQ(u.Used, 0);
  EXPECT_EQ(u.Id, 0);
  // An NPC id past the unit list ends the message.
  War(U8(30) + Id(100'000'000 + 251 * 100'000 + 1));
}

TEST_F(WarFieldMessages, CellItemsAndGroundEffectsLieWhereTheServerSays) {
  TDZ_Fight& f = Fight();
  TDZ scene;
  wb_DZ = &scene;
  War(U8(27) + U16(12345) + U16(7) + U16(9) + U8(3) + U16(5) + U16(8) + U16(9) + U8(1));
  EXPECT_EQ(f.Cell(9, 7)->GroundItem, 12345);
  EXPECT_EQ(f.Cell(9, 7)->GroundCount, 3);
  EXPECT_EQ(f.Cell(9, 8)->GroundItem, 5);
  // Effect 4106 is the third record; an unknown code is ignored; 39 clears first.
  War(U8(31) + U16(7) + U16(9) + U16(4106) + U8(2));
  EXPECT_EQ((std::vector<int32_t>(scene.FMarks.begin() + 103, scene.FMarks.begin() + 107)),
            (std::vector<int32_t>{60270, 9, 7, 2}));
  War(U8(31) + U16(7) + U16(9) + U16(4000) + U8(2));
  War(U8(39) + U16(1) + U16(2) + U16(4086) + U8(1));
  EXPECT_EQ(scene.FMarks[103], 0);
  EXPECT_EQ(scene.FMarks[91], 60267);
  War(U8(32) + U16(0) + U16(0) + U16(4086));
  EXPECT_EQ(scene.FMarks[91], 0);
}

TEST_F(WarFieldMessages, ACellPastTheGridEndsTheMove) {
  TDZ_Fight& f = Fight();
  f.FPlayers[1].Used = 1;
  f.FPlayers[1].Id = 12;
  f.FPlayers[1].X = 5;
  War(U8(22) + Id(12) + U16(1) + U16(1) + U16(251) + U16(2));
  EXPECT_EQ(f.FPlayers[1].X, 5);
  War(U8(22) + Id(12) + U16(1) + U16(1) + U16(9) + U16(2));
  EXPECT_EQ(f.FPlayers[1].X, 9);
  EXPECT_EQ(f.FPlayers[1].Y, 2);
}

}  // namespace
