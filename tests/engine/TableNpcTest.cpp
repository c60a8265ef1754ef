/*
 * Checks how the NPC table is read from its first file, merged with a second one and searched by
 * id. Tests write files into a temporary folder, load them, build the index and then read the
 * global table, whose real records start at index 1 in rising id order. The null host records the
 * message boxes by which the loader reports missing or unreadable files. A last group feeds random
 * tables to two merge routines and demands the same result from both.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/tables/NpcTable.h"
#include "fixtures/NpcTableWriter.h"
#include "platform/Application.h"
#include "platform/HostNull.h"
#include "support/TempFolder.h"

using fixtures::BuildNpcFile;
using fixtures::TNpcSpec;

namespace {

TNpcSpec Npc(uint16_t id, const std::string& name = "npc") {
  TNpcSpec s;
  s.Id = id;
  s.Name = name;
  return s;
}

// Starts at 1 because record 0 is a placeholder outside the count; the result shows both order and
// content of the table.
std::vector<uint16_t> Ids() {
  std::vector<uint16_t> ids;
  for (int i = 1; i <= NpcCount; ++i) ids.push_back(static_cast<uint16_t>(NpcTable[i].Id));
  return ids;
}

class NpcTableTest : public ::testing::Test {
 protected:
  TTempFolder tmp;
  THostNull host;
  TApplication app;
  void SetUp() override {
    SetHost(&host);
    // The counts are globals that outlast a test, so a load that fails would otherwise appear to
    // have kept an earlier table.
    NpcCount = 0;
    NpcCount2 = 0;
  }
  void TearDown() override { SetHost(nullptr); }
  void Put(const std::string& name, const std::vector<TNpcSpec>& npcs) { tmp.Put("Dat/" + name, BuildNpcFile(npcs)); }
  // In mode 0 a missing Npc4.Dat is reported with a box; tests that write just the first file and
  // expect no box pass 1.
  void Load(uint8_t mode = 0) {
    LoadNpcTableFrom(tmp.Client(), mode);
    BuildNpcIndex();
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const auto& b : host.MessageBoxes()) texts.push_back(b.Text);
    return texts;
  }
};

TEST_F(NpcTableTest, FieldsAreUnscrambled) {
  TNpcSpec rich = Npc(500, "ABCDEFGHIJKLMNOPQRST");  // 20 bytes: the whole reversed range
  rich.PortraitNo = 321;
  rich.Word25 = 0xBEEF;
  rich.Dword29 = 0x12345678;
  // For the arrays, a first or last element is set, so that a wrong offset or element size would
  // show. Untouched neighbours such as Word27 and Bytes47[0] must stay 0.
  rich.Bytes47[4] = 0x99;
  rich.Byte54 = 7;
  rich.Dword73 = 1000000;
  rich.Byte82 = 0x42;
  rich.List93[8] = 0x1111;
  rich.PairFirst123[0] = 0x2222;
  rich.PairSecond123[14] = 0x3333;
  rich.Entries187[9] = 0xABCD1234;
  Put("Npc3.Dat", {Npc(1, "zero"), rich});
  Load(1);
  // Two records in the file give a count of 1, since record 0 is not counted.
  ASSERT_EQ(NpcCount, 1);
  const NpcRecord& r = NpcTable[1];
  EXPECT_EQ(+r.Id, 500);
  EXPECT_EQ(r.NameText(), "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(+r.PortraitNo, 321);
  EXPECT_EQ(+r.Word25, 0xBEEF);
  EXPECT_EQ(+r.Word27, 0);
  EXPECT_EQ(+r.Dword29, 0x12345678u);
  EXPECT_EQ(+r.Bytes47[4], 0x99);
  EXPECT_EQ(+r.Bytes47[0], 0);
  EXPECT_EQ(+r.Byte54, 7);
  EXPECT_EQ(+r.Dword73, 1000000u);
  EXPECT_EQ(+r.Byte82, 0x42);
  EXPECT_EQ(+r.List93[8], 0x1111);
  EXPECT_EQ(+r.Pairs123[0].First, 0x2222);
  EXPECT_EQ(+r.Pairs123[14].Second, 0x3333);
  EXPECT_EQ(+r.Entries187[9].Value, 0xABCD1234u);  // only the low half was scrambled
  EXPECT_EQ(+NpcTable[0].Id, 1);                    // record 0 kept as stored
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(NpcTableTest, MergeOverwritesInsertsAndAppends) {
  Put("Npc3.Dat", {Npc(0, "zero"), Npc(10, "ten"), Npc(20, "twenty"), Npc(30, "thirty")});
  // Out of order on purpose: 40 goes to the end, 20 replaces an existing record, and 15 is
  // inserted between 10 and 20, then replaced by its own repeat. The leading X of each name is the
  // byte that the loader drops from second-file names.
  Put("Npc4.Dat", {Npc(0, "zero"), Npc(40, "Xforty"), Npc(20, "Xnew twenty"), Npc(15, "Xfifteen"),
                   Npc(15, "Xfifteen again")});
  Load();
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{10, 15, 20, 30, 40}));
  EXPECT_EQ(NpcTable[FindNpcRecord(20)].NameText(), "new twenty");  // first byte dropped
  EXPECT_EQ(NpcTable[FindNpcRecord(15)].NameText(), "fifteen again");
  EXPECT_EQ(NpcTable[FindNpcRecord(10)].NameText(), "ten");
  EXPECT_EQ(NpcIndexMap[40], 5);
  // Index 0 means "not found", so id 0 can't be told from a missing one, although record 0 carries
  // that id.
  EXPECT_EQ(FindNpcRecord(0), 0);
  EXPECT_EQ(FindNpcRecord(25), 0);
}

TEST_F(NpcTableTest, MissingFirstFileTakesTheSecondSorted) {
  Put("Npc4.Dat", {Npc(0), Npc(9, "_nine"), Npc(3, "_three"), Npc(9, "_nine again")});
  Load();
  EXPECT_EQ(Boxes(), std::vector<std::string>{"Npc3.Dat档不存在"});
  // The second file goes through the same merge into an empty table, so its ids come out sorted
  // and a repeated id keeps the last record.
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{3, 9}));
  EXPECT_EQ(NpcTable[2].NameText(), "nine again");
}

TEST_F(NpcTableTest, MissingAndEmptyFiles) {
  tmp.Put("Dat/Npc3.Dat", "");
  Load();
  // A file that exists but holds nothing gets a read error, a different text from that of a
  // missing file.
  EXPECT_EQ(Boxes(), (std::vector<std::string>{"Npc3.Dat读档错误", "Npc4.Dat档不存在"}));
  EXPECT_EQ(NpcCount, 0);
  EXPECT_EQ(FindNpcRecord(5), 0);
}

TEST_F(NpcTableTest, FallsBackToTheCurrentFolder) {
  TTempFolder cwd{TTempFolder::Enter{}};
  // Placed directly in the folder without "Dat/", while the data folder holds no such file.
  // Finding it counts as success, so no box appears.
  cwd.Put("Npc3.Dat", BuildNpcFile({Npc(0), Npc(77)}));
  Load(1);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_EQ(FindNpcRecord(77), 1);
}

TEST_F(NpcTableTest, PartialRecordAndTooManyRecordsStopAtTheEnd) {
  std::vector<TNpcSpec> many;
  // Id and index are equal here, which makes the cut easy to check: ids 1 to 10000 fit, 10001 to
  // 10049 do not.
  for (int i = 0; i < 10050; ++i) many.push_back(Npc(static_cast<uint16_t>(i)));
  std::string bytes = BuildNpcFile(many);
  bytes += std::string(100, 'x');
  tmp.Put("Dat/Npc3.Dat", bytes);
  Put("Npc4.Dat", {Npc(0), Npc(60000, "_late")});
  Load();
  EXPECT_EQ(NpcCount, 10000);  // full: the new id has no room
  EXPECT_EQ(FindNpcRecord(10000), 10000);
  EXPECT_EQ(FindNpcRecord(60000), 0);
}

TEST_F(NpcTableTest, FindByLinearScanAndBinarySearch) {
  for (int n : {3, 13, 14, 15, 200}) {
    std::vector<TNpcSpec> npcs{Npc(0)};
    // Ids are multiples of 7, so id i * 7 must be found at index i. Id 8 falls into the gap
    // between 7 and 14, and 65535 lies above the largest id, 1400.
    for (int i = 1; i <= n; ++i) npcs.push_back(Npc(static_cast<uint16_t>(i * 7)));
    Put("Npc3.Dat", npcs);
    Load(1);
    ASSERT_EQ(NpcCount, n);
    for (int i = 1; i <= n; ++i) EXPECT_EQ(FindNpcRecord(static_cast<uint16_t>(i * 7)), i) << n;
    EXPECT_EQ(FindNpcRecord(8), 0);
    EXPECT_EQ(FindNpcRecord(65535), 0);
  }
}

// The merge by binary search and one pass gives what the record-by-record walk gives.
TEST(NpcMerge, FastMergeEqualsTheWalk) {
  // A fixed seed gives the same tables on each run, so a failing round can be repeated.
  std::mt19937 rng(7);
  for (int round = 0; round < 20; ++round) {
    const int n1 = round == 0 ? 0 : static_cast<int>(rng() % 300);
    const int n2 = static_cast<int>(rng() % 300);
    // Rounds 4, 9, 14 and 19 start with 9990 records, leaving room for ten new ids, so the merges
    // must also agree on what happens when the table fills up. Round 0 covers an empty first
    // table.
    const bool nearlyFull = round % 5 == 4;
    // Each list starts with one blank record for index 0, hence the size minus one in the counts
    // below.
    std::vector<NpcRecord> first(1), second(1);
    uint16_t id = 0;
    const int count1 = nearlyFull ? 9990 : n1;
    for (int i = 0; i < count1; ++i) {
      NpcRecord r{};
      // Steps of 0, 1 or 2 keep the ids sorted. Even 9990 steps reach at most 19980, so the 16-bit
      // id can't wrap round and break the order.
      id = static_cast<uint16_t>(id + rng() % 3);  // duplicates allowed, sorted
      r.Id = id;
      r.PortraitNo = static_cast<uint16_t>(i);
      first.push_back(r);
    }
    for (int i = 0; i < n2; ++i) {
      NpcRecord r{};
      r.Id = static_cast<uint16_t>(rng() % (nearlyFull ? 65536 : 700));
      // PortraitNo marks the origin: below 10000 for the first table, from 50000 for the second.
      // Comparing it shows which of several records with one id was kept.
      r.PortraitNo = static_cast<uint16_t>(50000 + i);
      second.push_back(r);
    }
    // The merge writes its result into NpcTable, so both tables and counts are put back before the
    // second routine runs.
    auto setUp = [&] {
      std::copy(first.begin(), first.end(), NpcTable.begin());
      NpcCount = static_cast<uint16_t>(first.size() - 1);
      std::copy(second.begin(), second.end(), NpcTable2.begin());
      NpcCount2 = static_cast<uint16_t>(second.size() - 1);
    };
    setUp();
    MergeNpcTablesWalk();
    const uint16_t walkCount = NpcCount;
    std::vector<NpcRecord> walk(NpcTable.begin(), NpcTable.begin() + walkCount + 1);
    setUp();
    MergeNpcTables();
    ASSERT_EQ(NpcCount, walkCount) << round;
    for (int i = 1; i <= walkCount; ++i) {
      ASSERT_EQ(+NpcTable[i].Id, +walk[i].Id) << round << " at " << i;
      ASSERT_EQ(+NpcTable[i].PortraitNo, +walk[i].PortraitNo) << round << " at " << i;
    }
  }
}

}  // namespace

namespace {

TEST(NpcTableStartUp, LoadsFromTheDataFolder) {
  TTempFolder tmp;
  THostNull host;
  SetHost(&host);
  tmp.Put("Dat/Npc3.Dat", BuildNpcFile({Npc(0), Npc(5), Npc(9)}));
  tmp.Put("Dat/Npc4.Dat", BuildNpcFile({Npc(0), Npc(7, "_seven")}));
  const std::string saved = wb_DataFolder;
  wb_DataFolder = tmp.Client();
  LoadNpcTable(0);
  BuildNpcIndex();
  wb_DataFolder = saved;
  // The host is a local object, so the global pointer is cleared before it goes out of scope.
  SetHost(nullptr);
  EXPECT_TRUE(host.MessageBoxes().empty());
  EXPECT_EQ(Ids(), (std::vector<uint16_t>{5, 7, 9}));
  EXPECT_EQ(NpcIndexMap[7], 2);
}

}  // namespace
