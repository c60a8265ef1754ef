// In a battle, the own character's attribute weapon fills the battle's command table
// again (with the character's button file written on the first battle), and a
// martial-art switch rebuilds the commands' lists.
#include <gtest/gtest.h>

#include <string>

#include "OthersFixture.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/Folders.h"
#include "fixtures/ButtonFileWriter.h"
#include "support/TempFolder.h"
#include "world/Role.h"

namespace {

// Sends server messages through the dispatch while the data folder points at a temporary one.
// SetUp swaps the globals wb_DZ and wb_DataFolder and stocks the folder with a button layout; each
// test then calls EnterBattle, whose message 209 must leave wb_DZ_Fight set, before it sends the
// change under test. TearDown puts both globals back, since dz and dir die with the fixture.
struct BattleCommands : OthersFixture {
  TTempFolder dir;
  TDZ dz;
  TDZ* savedDz = nullptr;
  std::string savedFolder;
  void SetUp() override {
    OthersFixture::SetUp();
    savedDz = wb_DZ;
    wb_DZ = &dz;
    savedFolder = wb_DataFolder;
    wb_DataFolder = dir.Client();
    dir.Put("prlfile/.keep");
    dir.Put("FightDat/BtDefine.dat", fixtures::BuildButtonFile(fixtures::DemoButtonLayout()));
  }
  void TearDown() override {
    wb_DataFolder = savedFolder;
    wb_DZ = savedDz;
    OthersFixture::TearDown();
  }
  // The ASSERT ends only this helper, so callers wrap the call in ASSERT_NO_FATAL_FAILURE to stop
  // before they use a null wb_DZ_Fight.
  void EnterBattle() {
    Dispatch(209, U16(1) + U32(0) + U8(0) + U8(0) + U8(0) + U8(7) + U8(0) + U8(0) + U32(611100) + U32(0) + U16(0) +
                      U16(0));
    ASSERT_NE(wb_DZ_Fight, nullptr);
  }
};

TEST_F(BattleCommands, AnAttributeWeaponInBattleFillsTheTableAndWritesTheButtonFile) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle());
  Dispatch(23, U32(kOwn) + U8(6) + U16(15906) + U16(0) + U8(0));
  const std::string file = dir.Get("prlfile/Btn10001.prl");
  ASSERT_EQ(file.size(), 280u);
  EXPECT_EQ(file.substr(0, 4), U32(kOwn));
  EXPECT_EQ(file.substr(8, 4), U32(12)) << "command 1 from the shipped layout";
  EXPECT_EQ(wb_DZ_Fight->FCommands[22].ButtonX, 30) << "the boost buttons' own row";
  EXPECT_EQ(wb_DZ_Fight->FCommands[1].Enabled, 1);
  EXPECT_EQ(wb_DZ_Fight->FCommands[8].Enabled, 0);

  // Another character's weapon changes nothing of the own battle.
  dir.Put("prlfile/Btn10001.prl", "");
  // The file still holds what was put there just above, so a write caused by character 501 would
  // show as a difference.
  Dispatch(23, U32(501) + U8(6) + U16(15906) + U16(0) + U8(0));
  EXPECT_EQ(dir.Get("prlfile/Btn10001.prl"), "");
}

TEST_F(BattleCommands, AnArtSwitchRebuildsTheLists) {
  ASSERT_NO_FATAL_FAILURE(EnterBattle());
  // Slot 5 comes first, then art 1501; the art must reach both the role's slot and Entries[1] of
  // command 17.
  Dispatch(110, U8(5) + U16(1501));
  EXPECT_EQ(wb_Role1->FArtSlots[5], 1501);
  EXPECT_EQ(wb_DZ_Fight->FCommands[17].EntryCount, 7);
  EXPECT_EQ(wb_DZ_Fight->FCommands[17].Entries[1].ArtId, 1501);
  EXPECT_EQ(wb_DZ_Fight->FCommands[21].EntryCount, 10);
}

}  // namespace
