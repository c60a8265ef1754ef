// The map objects' entries as far as the NPC table takes them: the NPC records in
// slot order, the cell size from the header, and hostile entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "fixtures/EventObjectWriter.h"
#include "fixtures/MrgWriter.h"
#include "scene/Fep_EventPack.h"
#include "support/HostileBytes.h"
#include "support/TempFolder.h"

namespace {

using fixtures::TEventObjectSpec;

// Four specs listed out of slot order (9, 2, 4, 5). The first two leave Type at its default and
// are the ones expected to become NPC records; Type 3 and Type 0 must be passed over.
std::vector<TEventObjectSpec> Objects() {
  std::vector<TEventObjectSpec> o(4);
  o[0].Slot = 9, o[0].Code = 3, o[0].Name = "武馆教头", o[0].X = 5, o[0].Y = 6, o[0].AttrA = 2, o[0].AttrB = 4;
  o[0].X2 = 7, o[0].Y2 = 8, o[0].BlockA[3] = 10, o[0].BlockB[3] = 1, o[0].Events = {1, 2, 3};
  o[1].Slot = 2, o[1].Code = 1, o[1].Name = "店小二", o[1].X = 1, o[1].Y = 2, o[1].Flag = 1;
  o[2].Slot = 4, o[2].Type = 3, o[2].Code = 77;  // a hunter
  o[3].Slot = 5, o[3].Type = 0;                   // an event area
  return o;
}

// The spec for slot 2 is written second but must come out as record 0, ahead of slot 9.
TEST(MapObjects, NpcObjectsBecomeRecordsInSlotOrder) {
  TFep_EventPack pack;
  pack.ReadMapObjects(fixtures::BuildEventObjectData("village map", Objects()));
  EXPECT_FALSE(pack.FElementScene);
  ASSERT_EQ(pack.FNpcRecords.size(), 2u);
  const TFep_NpcRecord& a = pack.FNpcRecords[0];
  EXPECT_EQ(a.Slot, 2);
  EXPECT_EQ(a.Name, "店小二");
  EXPECT_EQ(a.Flag, 1);
  const TFep_NpcRecord& b = pack.FNpcRecords[1];
  EXPECT_EQ(b.Slot, 9);
  EXPECT_EQ(b.Code, 3);
  EXPECT_EQ(b.X, 5);
  EXPECT_EQ(b.Y2, 8);
  EXPECT_EQ(b.AttrA, 2);
  EXPECT_EQ(b.AttrB, 4);
  EXPECT_EQ(b.BlockA[3], 10);
  EXPECT_EQ(b.BlockB[3], 1);

  // The same pack is read again without a reset. The header differs just in the case of its last
  // word, and that alone turns FElementScene on.
  pack.ReadMapObjects(fixtures::BuildEventObjectData("village MAP", Objects()));
  EXPECT_TRUE(pack.FElementScene);
}

TEST(MapObjects, AnEntryIsFoundByItsFourDigitName) {
  TTempFolder tmp;
  std::vector<TEventObjectSpec> one(1);
  one[0].Slot = 1, one[0].Code = 5;
  std::filesystem::create_directories(tmp.Real("pic"));
  // Map number 7 is looked up as "0007", padded with zeros to four digits.
  ASSERT_TRUE(fixtures::WriteMrg(tmp.Real("pic/NpcMrg2.Mrg"),
                                 {{"0007", fixtures::BuildEventObjectEntry("x map", one)}}));
  const std::string saved = wb_DataFolder;
  // The data folder is a global, so it is pointed at the temporary folder before the load and put
  // back at the end for the tests that follow.
  wb_DataFolder = tmp.Client();
  TFep_EventPack pack;
  pack.LoadMapObjects(7);
  EXPECT_EQ(pack.FNpcRecords.size(), 1u);
  // The pack still holds the record of map 7 here, so an empty list shows that a failed lookup
  // also drops what was loaded before.
  pack.LoadMapObjects(70);  // no entry: no objects
  EXPECT_TRUE(pack.FNpcRecords.empty());
  wb_DataFolder = saved;
}

TEST(MapObjects, HostileEntriesKeepWhatFitsAndNeverMoreThan801) {
  const std::string good = fixtures::BuildEventObjectData("village map", Objects());
  THostileBytes rng(101);
  TFep_EventPack pack;
  for (int i = 0; i < 500; ++i) {
    pack.ReadMapObjects(rng.Mutate(good));
    // Whatever the mutation did to counts, slots or name lengths, the kept records must stay
    // within the limits checked here.
    ASSERT_LE(pack.FNpcRecords.size(), TFep_EventPack::kNpcRecordLimit);
    for (const TFep_NpcRecord& r : pack.FNpcRecords) {
      ASSERT_LT(r.Slot, TFep_EventPack::kObjectSlots);
      ASSERT_LE(r.Name.size(), 19u);
    }
  }
  // A count far beyond the records, and 900 NPC objects: 801 kept.
  std::string huge = good;
  // Bytes 30 to 33 become FF FF FF 7F, which is 2147483647 as a little-endian 32-bit count.
  // Reading has to stop at the end of the data, leaving the same two NPC records.
  huge[30] = '\xFF', huge[31] = '\xFF', huge[32] = '\xFF', huge[33] = '\x7F';
  pack.ReadMapObjects(huge);
  EXPECT_EQ(pack.FNpcRecords.size(), 2u);
  std::vector<TEventObjectSpec> many(900);
  // Slots 0 to 899 are all different, so the cut to the limit cannot come from duplicates.
  for (size_t i = 0; i < many.size(); ++i) many[i].Slot = static_cast<uint16_t>(i);
  pack.ReadMapObjects(fixtures::BuildEventObjectData("x map", many));
  EXPECT_EQ(pack.FNpcRecords.size(), TFep_EventPack::kNpcRecordLimit);
}

}  // namespace
