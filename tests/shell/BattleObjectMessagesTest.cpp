// The small map's markers (210), the effects that struck units (239), the refusals
// (246) and the multi-cell objects' states and hits (250, 251).
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "fixtures/BattleObjectWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "hud/NoteForm.h"
#include "shell/handlers/BattleMessages.h"
#include "WorldStageFixture.h"

namespace {

using namespace fixtures;

// Sends messages 210, 239, 246, 250 and 251 to a battle on the world stage and reads the results
// from its marker lists, units and objects, and from the notes in wb_NoteForm. A marker entry
// keeps a four-byte value behind its first byte, which is copied out with memcpy because that
// address need not be aligned. The fixture clears the notes before each test, but within a test
// lists and notes add up from message to message, so the expected counts depend on the order of
// the calls.
int32_t MarkerValue(const uint8_t* E) {
  int32_t v = 0;
  std::memcpy(&v, E + 1, 4);
  return v;
}

struct BattleObjects : WorldStage {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  TDZ_Fight& f = *fight;
  void SetUp() override {
    WorldStage::SetUp();
    InstallBattleCases();
    wb_DZ_Fight = fight.get();
    f.FGridLast = 60;
    f.FBattleKind = 8;
    f.FUnitCount = 4;
    f.FPlayerCount = 2;
    f.FNpcCount = 4;
    // Notices reads through this pointer without a check; a failed ASSERT here keeps the test body
    // from running.
    ASSERT_NE(wb_NoteForm, nullptr);
    wb_NoteForm->FMessages.clear();
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    WorldStage::TearDown();
  }
  std::vector<std::string> Notices() const {
    std::vector<std::string> out;
    for (const auto& m : wb_NoteForm->FMessages) out.push_back(m.Text + "/" + std::to_string(m.Colour));
    return out;
  }
};

TEST_F(BattleObjects, MarkersOfTheFiveSubKinds) {
  HandleBattleMessage(210, WriteMarker(32, 35));
  HandleBattleMessage(210, WriteMarker(35, 32));
  // ASSERT because the next lines read the two entries this count promises.
  ASSERT_EQ(f.FMarkCounts[0], 2);
  EXPECT_EQ(MarkerValue(f.FMarkList1[0]), 41131);
  EXPECT_EQ(MarkerValue(f.FMarkList1[1]), 41132);
  // Five data bytes: two blocks, the last byte ignored.
  HandleBattleMessage(210, WriteMarkerBlocks({{10, 20}, {30, 40}}) + "\x07");
  ASSERT_EQ(f.FMarkCounts[1], 32);
  // A block covers 4 by 4 cells and so adds 16 entries. The first runs from (10, 20) to (13, 23),
  // its last entry being 15; the second begins with (30, 40) at 16. The lookup takes the two
  // coordinates in the opposite order to the writer.
  EXPECT_EQ(f.FindMapMarker(2, 23, 13), 15);
  EXPECT_EQ(f.FindMapMarker(2, 40, 30), 16);
  EXPECT_EQ(MarkerValue(f.FMarkList2[31]), 5);
  // Sub-kind 3: add (0, X, Y), then take the first marker out.
  HandleBattleMessage(210, std::string("\x03\x05\x06\x01\x20\x23\x00", 7));
  // Two records of three bytes: (5, 6) with 1 adds, (32, 35) with 0 removes. The count goes 2, 3,
  // 2.
  EXPECT_EQ(f.FMarkCounts[0], 2);
  EXPECT_EQ(f.FindMapMarker(1, 6, 5), 0) << "the last entry moved into the removed one";
  // Six data bytes of sub-kind 4: entry 0 from the four bytes, 1..3 zero.
  for (int k = 0; k < 4; ++k) std::memset(f.FMarkList3[k] + 1, 0x11, 4);
  // The two bytes after the first value are too few for a second one and are dropped. All four
  // entries held 0x11 bytes before, so the zeros below were really written.
  HandleBattleMessage(210, WriteMarkerValues({0x01020304}) + "\xAA\xBB");
  EXPECT_EQ(MarkerValue(f.FMarkList3[0]), 0x01020304);
  for (int k = 1; k < 4; ++k) EXPECT_EQ(MarkerValue(f.FMarkList3[k]), 0) << k;
  // This list's count stays 0 although its entries are filled, so the count says nothing about
  // them.
  EXPECT_EQ(f.FMarkCounts[2], 0);
}

TEST_F(BattleObjects, LifeMaximumOfAPlayerOnlyAndBlocksPastTheGridStop) {
  f.FPlayers[1].Used = 1;
  f.FPlayers[1].Id = 777;
  std::string five("\x05", 1);
  // Only the first four bytes of the effect payload are used, the unit id; the next four are the
  // new maximum, 0x2710 or 10000, lowest byte first.
  five += WriteUnitEffects({{777, 0}}).substr(0, 4) + std::string("\x10\x27\x00\x00", 4);
  HandleBattleMessage(210, five);
  EXPECT_EQ(f.FPlayers[1].LifeMax, 10000);
  f.FNpcs[0].Used = 1;
  f.FNpcs[0].Id = NpcUnitId(0, 5);
  f.FNpcs[0].LifeMax = 3;
  std::string npc("\x05", 1);
  npc += WriteUnitEffects({{NpcUnitId(0, 5), 0}}).substr(0, 4) + std::string("\x10\x27\x00\x00", 4);
  HandleBattleMessage(210, npc);
  EXPECT_EQ(f.FNpcs[0].LifeMax, 3);
  // A block at column 253 reaches column 256: the markers before it stay.
  HandleBattleMessage(210, WriteMarkerBlocks({{1, 1}, {1, 253}}));
  // The second block's first row adds columns 253, 254 and 255 and the message ends at 256: 16 + 3
  // entries.
  EXPECT_EQ(f.FMarkCounts[1], 16 + 3);
}

TEST_F(BattleObjects, EveryCutOfTheMarkerMessagesIsSafe) {
  const std::vector<std::string> whole = {WriteMarker(3, 4), WriteMarkerBlocks({{1, 2}, {3, 4}}),
                                          std::string("\x03\x01\x02\x01\x01\x02\x00", 7),
                                          WriteMarkerValues({1, 2, 3, 4}), std::string("\x05\x01\x00\x00\x00\x09\x00\x00\x00", 9)};
  for (const std::string& w : whole)
    for (size_t n = 0; n <= w.size(); ++n) {
      // The same battle takes all the cuts, so the lists keep growing and the limit of 100 is
      // tested along with the short payloads.
      HandleBattleMessage(210, w.substr(0, n));
      for (int list = 0; list < 3; ++list) {
        EXPECT_GE(f.FMarkCounts[list], 0);
        EXPECT_LE(f.FMarkCounts[list], 100);
      }
    }
  // A full list ignores further adds.
  for (int i = 0; i < 120; ++i) HandleBattleMessage(210, WriteMarker(static_cast<uint8_t>(i), 1));
  EXPECT_EQ(f.FMarkCounts[0], 100);
}

TEST_F(BattleObjects, EffectLabelsAndCategories) {
  Human& p = f.FPlayers[1];
  p.Used = 1;
  p.Id = 555;
  p.PixelX = 200;
  p.PixelY = 300;
  Human& n = f.FNpcs[2];
  n.Used = 1;
  n.Id = NpcUnitId(2, 9);
  HandleBattleMessage(239, WriteUnitEffects({{555, 19}, {NpcUnitId(2, 9), 19}, {999, 3}}));
  EXPECT_EQ(p.MissOn, 1);
  EXPECT_EQ(p.MissText.Str(), "未命中");
  // The label is placed from the unit's pixel position: 200 + 110 across and 300 - 12 down.
  EXPECT_EQ(p.MissX, 310);
  EXPECT_EQ(p.MissY, 288);
  // One effect number, two fields: 19 is kept in EffectA for a player and in EffectC for an NPC.
  EXPECT_EQ(p.EffectA, 19);
  EXPECT_EQ(p.EffectC, 0);
  EXPECT_EQ(n.EffectC, 19);
  EXPECT_EQ(n.EffectA, 0);
  EXPECT_EQ(n.MissOn, 1);

  struct TCase {
    uint8_t Effect;
    uint8_t Human::*Flag;
    const char* Text;
  };
  const TCase cases[] = {{47, &Human::TwinOn, "双手互搏"},
                         {70, &Human::ArtOn, "[回复]"},
                         {84, &Human::ArtOn, "[奋力一击]"},
                         {71, &Human::BoostOn, "[命中]"},
                         {48, &Human::StrikeOn, nullptr}};
  for (const TCase& c : cases) {
    Human& u = f.FPlayers[0];
    // A new unit for each case, so no flag or text of the previous effect can pass for this one's.
    u = Human{};
    u.Used = 1;
    u.Id = 444;
    HandleBattleMessage(239, WriteUnitEffects({{444, c.Effect}}));
    EXPECT_EQ(u.*c.Flag, 1) << int(c.Effect);
    const std::string text = c.Flag == &Human::TwinOn   ? u.TwinText.Str()
                             : c.Flag == &Human::ArtOn  ? u.ArtText.Str()
                             : c.Flag == &Human::BoostOn ? u.BoostText.Str()
                                                         : u.StrikeText.Str();
    if (c.Text) EXPECT_NE(text.find(c.Text), std::string::npos) << int(c.Effect);
    else EXPECT_FALSE(text.empty());
  }
  // 73 and 85 show no label; 73 sets its category.
  Human& u = f.FPlayers[0];
  u = Human{};
  u.Used = 1;
  u.Id = 444;
  HandleBattleMessage(239, WriteUnitEffects({{444, 73}, {444, 85}}));
  EXPECT_EQ(u.ArtOn + u.BoostOn + u.StrikeOn + u.TwinOn + u.MissOn, 0);
  // Still 73 although 85 came after it, so 85 leaves this field alone.
  EXPECT_EQ(u.EffectE, 73);
  HandleBattleMessage(239, WriteUnitEffects({{444, 44}, {444, 45}, {444, 46}}));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"小无相功.回补精气神/2", "先天功.强化防御效果/2",
                                                 "龙象般若功.强化攻击力/2"}));
  // All three effects write the same field, so the last one in the message stays.
  EXPECT_EQ(u.EffectE, 46);
}

TEST_F(BattleObjects, RefusalsNameTheMissingPower) {
  // Seven codes give five notes; the others pass without a word.
  for (uint8_t code = 0; code <= 6; ++code) HandleBattleMessage(246, std::string(1, static_cast<char>(code)));
  EXPECT_EQ(Notices(), (std::vector<std::string>{"精不足,无法使用/0", "气不足,无法使用/0", "神不足,无法使用/0",
                                                 "内力不足,无法使用/0", "使用药品失败/0"}));
  EXPECT_EQ(f.FMergeNeeded, 0);
  HandleBattleMessage(246, "");
  EXPECT_EQ(f.FMergeNeeded, 1) << "an empty refusal ends before the merge flag is cleared";
}

TEST_F(BattleObjects, ObjectStatesAndHits) {
  // The slot is part of the id, counted in hundred thousands: 3 here, which is why the tests look
  // in FObjects[3].
  const int32_t id = 200'000'000 + 3 * 100'000 + 50024;
  // 250 makes slot 3 present without a loaded object and revives a destroyed one.
  f.FObjects[3].State = 2;
  HandleBattleMessage(250, WriteObjectStates({{id, 2, 40}}));
  const ObjectRd& o = f.FObjects[3];
  EXPECT_EQ(o.Present, 1);
  EXPECT_EQ(o.Side, 2);
  EXPECT_EQ(o.Hits, 40);
  EXPECT_EQ(o.State, 0);
  EXPECT_EQ(f.FTerrainChanged, 1);

  const size_t def = 9000;
  // The table is shared by the whole program, so the record is put back at the end of the test.
  const NpcRecord saved = NpcTable[def];
  NpcTable[def].Dword37 = 100;
  struct TCase {
    int32_t Kind;
    uint8_t Lost;
    uint8_t Cost;  // the footprint's step cost after its destruction
  };
  // Life maximum is 100, so 60 keeps state 0, and 50, exactly half, gives 1. State 1 survives a
  // rise to 90, 0 destroys with state 2, and a later 1 brings the object back to state 1.
  for (const TCase c : {TCase{201, 0, 1}, TCase{150, 0, 99}, TCase{107, 1, 99}}) {
    f.FKind107Lost = 0;
    ObjectRd& k = f.FObjects[3];
    k = ObjectRd{};
    k.Present = 1;
    k.Id = id;
    k.DefIndex = def;
    k.Kind = c.Kind;
    f.FObjectCount = 4;
    f.SetObjectFootprint(3, 10, 10, 2, 2);
    f.FTerrainChanged = 0;
    HandleBattleMessage(251, WriteObjectHits({{id, 60}}));
    EXPECT_EQ(k.State, 0) << "above half the life maximum";
    HandleBattleMessage(251, WriteObjectHits({{id, 50}}));
    EXPECT_EQ(k.State, 1);
    HandleBattleMessage(251, WriteObjectHits({{id, 90}}));
    EXPECT_EQ(k.State, 1) << "never back to 0";
    // The second id has the same slot but another number and must not touch the object.
    HandleBattleMessage(251, WriteObjectHits({{id, 0}, {id + 1, 0}}));
    EXPECT_EQ(k.State, 2);
    EXPECT_EQ(f.FKind107Lost, c.Lost) << c.Kind;
    // The cell lies in the object's footprint. Kind 201 opens it to cost 1 when destroyed; the
    // other two go on blocking it with 99.
    EXPECT_EQ(f.FTerrain[9][9].StepCost, c.Cost) << c.Kind;
    HandleBattleMessage(251, WriteObjectHits({{id, 1}}));
    EXPECT_EQ(k.State, 1);
    EXPECT_EQ(f.FTerrainChanged, 0);
  }
  NpcTable[def] = saved;
}

}  // namespace
