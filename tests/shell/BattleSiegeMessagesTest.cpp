// The battle messages of the ground items (228, 232) and the siege modules (240..243).
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "engine/tables/ItemTable.h"
#include "fixtures/BattleSiegeWriter.h"
#include "hud/NoteForm.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"
#include "shell/handlers/BattleMessages.h"
#include "support/LentItemRecords.h"

namespace {

using namespace fixtures;

// GoogleTest builds a fresh fixture for each test, so battle, view and notes start new. The
// handlers are reached through globals that point at these members.
struct BattleSiegeMessages : ::testing::Test {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  // Members are initialised in declaration order, so this reference has to stay below the pointer
  // it dereferences.
  TDZ_Fight& f = *fight;
  TFep_KDraw view;
  Twb_NoteForm notes;
  void SetUp() override {
    InstallBattleCases();
    wb_DZ_Fight = fight.get();
    wb_KDraw = &view;
    wb_NoteForm = &notes;
    f.FPlayerCount = 2;
    for (int i = 0; i < 2; ++i) {
      f.FPlayers[i].Used = 1;
      f.FPlayers[i].Id = 1001 + i;
    }
    f.FPlayers[1].Name = "Walker";
  }
  void TearDown() override {
    // The globals are cleared while the objects still exist; the members are destroyed only after
    // TearDown returns.
    wb_NoteForm = nullptr;
    wb_KDraw = nullptr;
    wb_DZ_Fight = nullptr;
  }
  // Drains the notes as it reads them, so a later call returns only texts added since, and one
  // case's notice can't satisfy the next.
  std::vector<std::string> Said() {
    std::vector<std::string> out;
    for (const auto& n : notes.FMessages) out.push_back(n.Text);
    notes.FMessages.clear();
    return out;
  }
  // Stored layout slot Slot: entries of (building, serial, first and second index).
  void Stored(int32_t Slot, std::vector<std::array<int32_t, 4>> Entries) {
    // Entries fill the slot from index 0 and the count is set last; anything already stored beyond
    // the new count is left as it was.
    TFep_KBuildingNPC& l = view.Layouts();
    for (size_t i = 0; i < Entries.size(); ++i) {
      TFep_Module& e = l.Slot(Slot)[i];
      e.Item = static_cast<uint16_t>(Entries[i][0]);
      e.Model = static_cast<int16_t>(Entries[i][1]);
      e.Column = static_cast<uint16_t>(Entries[i][2]);
      e.Row = static_cast<uint16_t>(Entries[i][3]);
      e.Width = e.Depth = 1;
    }
    l.FCounts[static_cast<size_t>(Slot)] = static_cast<int32_t>(Entries.size());
  }
};

TEST_F(BattleSiegeMessages, PickUpNoticesFollowTheKindAndThePicker) {
  TLentItemRecords lent(300);
  // The first byte is the name's length, so 5 bytes are 4 plus "Bun!". The literal is split
  // because B is a hex digit and would otherwise join the escape.
  std::memcpy(lent.Define(10004, 1).Name, "\x04" "Bun!", 5);
  std::memcpy(lent.Define(40421, 1).Name, "\x05" "Token", 6);
  // Item 40421 is lent the name "Token", yet kind 11 expects a fixed wording instead of the
  // record's name.
  const struct {
    uint8_t Kind;
    int32_t Picker;
    uint16_t Item;
    std::vector<std::string> Said;
  } cases[] = {
      {1, 1001, 10004, {"捡到Bun!"}},
      {1, 1002, 10004, {}},  // another's pick-up: silent outside kinds 11 and 13
      {11, 1002, 40421, {"Walker 捡到 守护神"}},
      {13, 1002, 10004, {"捡到Bun!"}},
      {1, 77'000'001, 10004, {}},  // an NPC: the item stays
  };
  for (const auto& c : cases) {
    f.FBattleKind = c.Kind;
    HandleBattleMessage(228, WriteGroundItems({{3, 4, c.Item}}));
    // Checked before the pick-up, so an empty cell afterwards can only come from message 232.
    EXPECT_EQ(f.Cell(3, 4)->GroundItem, c.Item);
    HandleBattleMessage(232, WritePickUp(c.Picker, 3, 4));
    EXPECT_EQ(Said(), c.Said) << "kind " << int(c.Kind) << " picker " << c.Picker;
    // The limit of 2000 parts players 1001 and 1002 from the NPC id. A player's pick-up empties
    // the cell even when no notice is given.
    EXPECT_EQ(f.Cell(3, 4)->GroundItem, c.Picker < 2000 ? 0 : c.Item);
  }
}

TEST_F(BattleSiegeMessages, AnItemPastTheGridEndsTheMessageKeepingTheEntriesBeforeIt) {
  f.FGroundChanged = 0;
  HandleBattleMessage(228, WriteGroundItems({{1, 1, 10004}, {251, 0, 10004}, {2, 2, 10004}}));
  EXPECT_EQ(f.Cell(1, 1)->GroundItem, 10004);
  EXPECT_EQ(f.Cell(2, 2)->GroundItem, 0);
  // Stays 0 although cell (1, 1) was already written: a message cut short doesn't raise the flag.
  EXPECT_EQ(f.FGroundChanged, 0);
}

TEST_F(BattleSiegeMessages, TheLayoutComesOnlyOnHeadquartersMapsWithAllHitsBackTo35) {
  f.FBattleKind = 5;
  f.FMapId = 1000;
  // Filled before the first message, so the zero count on map 1000 isn't due to an empty slot 14.
  Stored(14, {{45100, 1, 10, 10}, {45023, 2, 20, 20}, {46001, 3, 30, 30}});
  HandleBattleMessage(240, WriteModuleLayout(2, {}));
  EXPECT_EQ(f.FModuleCount, 0);
  EXPECT_EQ(f.FTerrainChanged, 0);
  f.FMapId = 9607;  // slot 14
  f.FKeyModulesLeft = 4;
  HandleBattleMessage(240, WriteModuleLayout(2, {{SiegeModuleId(1, 2), 12}, {SiegeModuleId(0, 1), 0},
                                                 {SiegeModuleId(2, 9), 0}}));  // serial 9: another module
  ASSERT_EQ(f.FModuleCount, 3);
  EXPECT_EQ(f.FTerrainChanged, 1);
  EXPECT_EQ(f.FModules[0].State, 2);
  EXPECT_EQ(f.FModules[1].Hits, 12);
  EXPECT_EQ(view.Layouts().Slot(0)[1].State, 4) << "a tower at 12 hits is badly damaged";
  EXPECT_EQ(f.FModules[2].Hits, 35);
  EXPECT_EQ(f.FModules[2].Side, 2);
  EXPECT_EQ(f.FKeyModulesLeft, 4) << "240 leaves the count";

  // A flag at 0 is taken, not destroyed; the tower falls and the count stops at 0.
  f.FKeyModulesLeft = 0;
  // With the count already at 0, another decrement would show as -1.
  HandleBattleMessage(242, WriteModuleHits({{SiegeModuleId(2, 3), 0}, {SiegeModuleId(1, 2), 0}}));
  EXPECT_EQ(f.FModules[2].State, 0);
  EXPECT_EQ(f.FModules[2].ShotState, 2);
  EXPECT_EQ(f.FModules[1].State, 2);
  EXPECT_EQ(f.FKeyModulesLeft, 0);

  // 243 checks presence only; an id past the table ends the message.
  HandleBattleMessage(243, WriteTowerShot(SiegeModuleId(1, 77), 3, 9, 8));
  // The id's first part, 1, picks the module; serial 77 differs from the stored 2 and the shot
  // still lands, whereas 240 ignored the entry with serial 9.
  EXPECT_EQ(f.FModules[1].TargetY, 9);
  HandleBattleMessage(243, WriteTowerShot(SiegeModuleId(1600, 1), 3, 1, 1));
  HandleBattleMessage(241, WriteKeyModule(7));
  EXPECT_EQ(f.FKeyModule, 7);
  EXPECT_EQ(f.FMergeNeeded, 0);
}

}  // namespace
