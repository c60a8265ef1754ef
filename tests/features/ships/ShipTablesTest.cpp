// The ship part table and the NPC ship table: their records, the part table's count
// believed only as far as the file bears it out, and the one shared part table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/ShipTables.h"
#include "fixtures/ShipTableWriter.h"
#include "fixtures/TableBytes.h"
#include "support/TempFolder.h"

namespace {

using fixtures::TNpcShipSpec;
using fixtures::TShipItemSpec;

// Sets the three fields that the look-up tests compare; the rest of the record keeps the spec's
// own defaults, so a test that needs durability, materials or skills fills them in afterwards.
TShipItemSpec Part(uint8_t code, const std::string& name, uint8_t capacity) {
  TShipItemSpec s;
  s.Code = code;
  s.Name = name;
  s.Capacity = capacity;
  return s;
}

TEST(ShipTables, APartRecordGivesEveryField) {
  TShipItemSpec s = Part(22, "三号炮舱", 7);
  s.Durability = 88;
  // The values sit at the edges on purpose: 65535 is the highest 16-bit item number, 250 would
  // turn negative if a count were read as a signed byte, and the empty pair in the middle must not
  // shift the pairs after it.
  s.Materials = {{{1001, 3}, {1002, 250}, {0, 0}, {65535, 1}, {4, 9}}};
  s.Skills = {{{3, 2}, {11, 99}, {0, 0}}};
  s.Power = -5;
  s.Kind = 2;
  TShipItemTable table;
  ASSERT_TRUE(table.Load(fixtures::WriteShipItemFile({s})));
  ASSERT_EQ(table.Count(), 1);
  const TShipItem& item = table[0];
  EXPECT_EQ(item.Code, 22);
  EXPECT_EQ(item.Name, "三号炮舱");
  EXPECT_EQ(item.Durability, 88);
  for (size_t m = 0; m < 5; ++m) {
    EXPECT_EQ(item.Materials[m].ItemNo, s.Materials[m][0]) << m;
    EXPECT_EQ(item.Materials[m].Count, s.Materials[m][1]) << m;
  }
  for (size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(item.Skills[k].Skill, s.Skills[k][0]) << k;
    EXPECT_EQ(item.Skills[k].Level, s.Skills[k][1]) << k;
  }
  EXPECT_EQ(item.Power, -5);
  EXPECT_EQ(item.Kind, 2);
  EXPECT_EQ(item.Capacity, 7);
}

TEST(ShipTables, ANameLengthPastItsFieldTakesTheFieldAndNoMore) {
  // Byte 0 of a record is followed by the name's length byte and a name field of 20 bytes, at 2 to
  // 21. A claimed length of 200 would run through the rest of the 54-byte record, so the reader
  // has to cut it to 20; the 'Z' at 22 would show up in the name if it took one byte too many.
  std::string record = fixtures::WriteShipItemRecord(Part(30, "", 0));
  record[1] = static_cast<char>(200);
  for (size_t i = 2; i < 22; ++i) record[i] = 'a';
  record[22] = 'Z';  // the durability byte that follows the name field
  TShipItemTable table;
  // The record was altered after it was written, so the count of 1 is put in front by hand. The
  // explicit length 4 is needed because the text would otherwise end at its first zero byte.
  ASSERT_TRUE(table.Load(std::string("\x01\0\0\0", 4) + record));
  EXPECT_EQ(table[0].Name, std::string(20, 'a'));
}

TEST(ShipTables, ACodeGivenTwiceIsFoundLastByTheManagerAndFirstByTheControlWindow) {
  TShipItemTable table;
  ASSERT_TRUE(table.Load(fixtures::WriteShipItemFile(
      {Part(10, "小桅杆", 1), Part(20, "旧炮舱", 2), Part(11, "中桅杆", 3), Part(20, "新炮舱", 4)})));
  // Code 20 stands at 1 and at 3. FindLast gives 3, while the name and capacity look-ups stop at 1
  // and give the old cabin with capacity 2. An unknown code gives -1, an empty name or 0,
  // depending on the look-up.
  EXPECT_EQ(table.FindLast(20), 3);
  EXPECT_EQ(table.FindLast(10), 0);
  EXPECT_EQ(table.FindLast(99), -1);
  EXPECT_EQ(table.GetPartName(20), "旧炮舱");
  EXPECT_EQ(table.GetPartCapacity(20), 2);
  EXPECT_EQ(table.GetPartName(99), "");
  EXPECT_EQ(table.GetPartCapacity(99), 0);
}

TEST(ShipTables, ThePartFileCutAnywhereGivesItsWholeRecordsOnly) {
  const std::vector<TShipItemSpec> parts = {Part(10, "a", 1), Part(20, "b", 2), Part(30, "c", 3)};
  const std::string file = fixtures::WriteShipItemFile(parts);
  // The file is 4 + 3 * 54 = 166 bytes, and each length from 0 to 166 is tried, both ends
  // included.
  for (size_t length = 0; length <= file.size(); ++length) {
    SCOPED_TRACE(length);
    TShipItemTable table;
    const bool whole = table.Load(std::string_view(file).substr(0, length));
    // At 111 bytes, (111 - 4) / 54 gives 1 record; at 165 it gives 2, and Load reports false.
    // Lengths under 4 are split off first because the unsigned subtraction would wrap round.
    const int32_t present = length < 4 ? 0 : static_cast<int32_t>((length - 4) / 54);
    EXPECT_EQ(table.Count(), present);
    EXPECT_EQ(whole, length == file.size());
    for (int32_t i = 0; i < table.Count(); ++i) EXPECT_EQ(table[i].Code, parts[static_cast<size_t>(i)].Code);
  }
}

TEST(ShipTables, ACountThatIsNegativeOrTooLargeReadsTheRecordsPresent) {
  const std::vector<TShipItemSpec> parts = {Part(10, "a", 1), Part(20, "b", 2), Part(30, "c", 3)};
  struct TCase {
    int32_t Count;
    int32_t Taken;
    bool Whole;
  };
  // Three records are present in each case. A count of -1, 4 or the largest int takes those three
  // and reports the file as not whole; a count of 1 or 0 is obeyed and counts as whole although
  // records follow.
  const TCase cases[] = {{-1, 3, false}, {2147483647, 3, false}, {4, 3, false},
                         {3, 3, true},   {1, 1, true},           {0, 0, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Count);
    TShipItemTable table;
    EXPECT_EQ(table.Load(fixtures::WriteShipItemFile(parts, c.Count)), c.Whole);
    ASSERT_EQ(table.Count(), c.Taken);
    // With nothing taken there is no last record, and the index would be -1.
    if (c.Taken > 0) {
      EXPECT_EQ(table[c.Taken - 1].Code, parts[static_cast<size_t>(c.Taken - 1)].Code);
    }
  }
}

class SharedShipTables : public ::testing::Test {
 protected:
  // The data folder is a global, so it is pointed at a temporary folder for the test and put back
  // in the destructor. The shared table is forgotten at both ends; otherwise a table read by one
  // test would answer in the next.
  SharedShipTables() {
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = Folder.Real() + "/";
    std::filesystem::create_directories(Folder.Real("dat"));
    ForgetShipItems();
  }
  ~SharedShipTables() override {
    wb_DataFolder = FSavedFolder;
    ForgetShipItems();
  }
  // A failed assertion here leaves this helper and marks the test as failed, but the test body
  // goes on.
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(fixtures::WriteFileBytes(Folder.Real("dat/" + name), bytes));
  }
  TTempFolder Folder;
  std::string FSavedFolder;
};

TEST_F(SharedShipTables, ThePartFileIsReadOnceForEveryOwner) {
  Write("ShipItem.dat", fixtures::WriteShipItemFile({Part(10, "a", 1), Part(20, "b", 2)}));
  TOzm_BoatManager first, second;
  first.LoadShipItems();
  // Code 20 is at 1 in the file with two parts and at 0 in the one written next, so the index
  // tells which file an answer came from.
  EXPECT_EQ(first.FindShipItem(20), 1);
  // A later owner finds the table as it was read, whatever the file now holds.
  Write("ShipItem.dat", fixtures::WriteShipItemFile({Part(20, "b", 2)}));
  second.LoadShipItems();
  EXPECT_EQ(second.FindShipItem(20), 1);
  EXPECT_EQ(&ShipItemTable(), &ShipItemTable());
  ForgetShipItems();
  // The second manager does not load again: after the table is forgotten, its look-up reaches the
  // newly read file by itself.
  EXPECT_EQ(second.FindShipItem(20), 0);
}

TEST_F(SharedShipTables, AnotherDataFolderReadsItsOwnPartFile) {
  // The first game folder has no part file; the second one's table is read all the same.
  EXPECT_EQ(ShipItemTable().Count(), 0);
  TTempFolder other;
  std::filesystem::create_directories(other.Real("dat"));
  ASSERT_TRUE(fixtures::WriteFileBytes(other.Real("dat/ShipItem.dat"), fixtures::WriteShipItemFile({Part(20, "b", 2)})));
  // Changing the folder is enough to bring a new read; ForgetShipItems is not called here, though
  // an empty table was already held for the first folder.
  wb_DataFolder = other.Real() + "/";
  EXPECT_EQ(ShipItemTable().GetPartName(20), "b");
}

TEST_F(SharedShipTables, MissingFilesLeaveBothTablesEmpty) {
  TOzm_BoatManager boats;
  boats.LoadShipItems();
  boats.LoadNpcShipTable();
  EXPECT_EQ(ShipItemTable().Count(), 0);
  EXPECT_EQ(boats.FindShipItem(0), -1);
  EXPECT_EQ(boats.FNpcShips.Count(), 0);
  // The zeroed slots are no ship, not the answer to an id of 0.
  EXPECT_EQ(boats.FindNpcRoute(0), -1);
}

TEST_F(SharedShipTables, TheNpcShipFileGivesItsShipsAndTheirHomes) {
  Write("SerShip.Dat", fixtures::WriteNpcShipFile(fixtures::DemoNpcShips()));
  TOzm_BoatManager boats;
  boats.LoadNpcShipTable();
  ASSERT_EQ(boats.FNpcShips.Count(), 2);
  // The index is asserted before it is used below, so a ship that is not found ends the test
  // instead of reading a wrong slot.
  ASSERT_EQ(boats.FindNpcRoute(100000025), 1);
  const TNpcShip& ship = boats.FNpcShips.Ships()[1];
  EXPECT_EQ(ship.Id, 100000025u);
  EXPECT_EQ(ship.Name, "黑鲸号");
  EXPECT_EQ(ship.HomeX, 2100);
  EXPECT_EQ(ship.HomeY, 5200);
  EXPECT_EQ(boats.FindNpcRoute(100000013), 0);
  EXPECT_EQ(boats.FindNpcRoute(100000014), -1);
}

TEST(NpcShipTable, OnlyWholeRecordsAndAtMost500AreTakenAndTheFirstOfAnIdIsFound) {
  std::vector<TNpcShipSpec> ships;
  for (uint32_t i = 0; i < 503; ++i) ships.push_back({100000001 + i * 10, "s", static_cast<uint16_t>(i), 1});
  // Both ships now carry the id 100000031, at 3 and at 7.
  ships[7].Id = ships[3].Id;
  const std::string file = fixtures::WriteNpcShipFile(ships);
  struct TCase {
    size_t Length;
    int32_t Count;
  };
  // Records are 31 bytes with no count in front: 30 bytes hold none, 31 hold one, and 31 * 9 + 30
  // = 309 hold nine with the tenth cut short. The whole file holds 503, of which 500 are taken.
  for (const TCase& c : {TCase{0, 0}, TCase{30, 0}, TCase{31, 1}, TCase{31 * 9 + 30, 9}, TCase{31 * 500, 500},
                         TCase{file.size(), 500}}) {
    SCOPED_TRACE(c.Length);
    TNpcShipTable table;
    table.Load(std::string_view(file).substr(0, c.Length));
    EXPECT_EQ(table.Count(), c.Count);
    // From eight records on, both ships with the shared id are loaded, so an answer of 3 shows
    // that the first one wins.
    if (c.Count > 7) {
      EXPECT_EQ(table.FindRoute(ships[3].Id), 3);
    }
    // This is the 501st ship, one past the limit, so no length may make it known; the 500th fills
    // the last place.
    EXPECT_EQ(table.FindRoute(ships[500].Id), -1);
    if (c.Count == 500) {
      EXPECT_EQ(table.FindRoute(ships[499].Id), 499);
    }
  }
}

}  // namespace
