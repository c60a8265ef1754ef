/*
 * Checks how the item table is put together from two item files and three built-in records, how
 * numbers and names are then looked up, and how suit stones and special item numbers are classed.
 * A test writes files into a temporary Dat folder, loads them, builds the index and reads the
 * global tables. Loading has to come before indexing, since the index is made from the loaded
 * records. The tables outlive each test, so every load must also clear what an earlier one left.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Folders.h"
#include "engine/tables/ItemTable.h"
#include "fixtures/ItemTableWriter.h"
#include "support/TempFolder.h"

using fixtures::BuildItemFile;
using fixtures::TItemSpec;

namespace {

// Leaves the other fields at the defaults of the spec, so a test sets just what it looks at.
TItemSpec Item(const std::string& name, uint16_t number) {
  TItemSpec s;
  s.Name = name;
  s.Number = number;
  return s;
}

// A record with every scrambled field and both reversed ranges in use.
TItemSpec RichItem() {
  TItemSpec s = Item("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789", 12345);  // 36 bytes: past the reversed 20
  s.Kind = 17;
  s.EffectCodes[0] = 8001;
  s.EffectValues[0] = -25;
  s.EffectCodes[2] = 0xDEADBEEF;
  s.EffectValues[2] = 77;
  s.EquipSlot = 3;
  s.BattleValue = 9;
  s.NeedSex = 2;
  s.FullValue = 100;
  s.HandlingClass = 11;
  s.Price = 123456;
  s.Weight = 8;
  s.PictureNo = 40006;
  s.Description = std::string(300, 'd');  // longer than the field: cut to 255
  // The text is otherwise one repeated letter, so a marker near each end shows whether the bytes
  // came back in the right order. Index 253 still lies inside the 255 bytes that are kept.
  s.Description[0] = 'D';
  s.Description[253] = 'Z';
  s.EquipPictureKey = "gd071";
  s.UseEffectId = 4242;
  return s;
}

class ItemTableTest : public ::testing::Test {
 protected:
  TTempFolder tmp;
  void Put(const std::string& name, const std::string& bytes) { tmp.Put("Dat/" + name, bytes); }
  // Both steps are needed: lookups by number go through the index, which would otherwise still
  // describe the records of an earlier load.
  void Load() {
    LoadItemTableFrom(tmp.Client());
    BuildItemIndex();
  }
};

TEST_F(ItemTableTest, BothFilesUnscrambledWithBuiltInsAfterThem) {
  // The flag is true for the file whose first record becomes record 0, which the loader takes as
  // stored. It is false for a second file, whose first record is scrambled like its others.
  Put("Item3.dat", BuildItemFile({Item("zero", 999), RichItem(), Item("a", 2)}, true));
  Put("Item4.dat", BuildItemFile({Item("b", 3), Item("c", 4)}, false));
  Load();
  // ItemCount is the index of the last record, not the number of records. Five file records take 0
  // to 4 and the three built-ins take 5 to 7, so the count is 7 with eight records in the table.
  ASSERT_EQ(ItemCount, 3 + 2 + 2);
  // Record 0 is kept as stored and never indexed.
  EXPECT_EQ(ItemTable[0].NameText(), "zero");
  EXPECT_EQ(+ItemTable[0].Number, 999);
  EXPECT_EQ(GetItemRecordIndex(999), 0);

  const ItemRecord& r = ItemTable[1];
  EXPECT_EQ(r.NameText(), "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
  EXPECT_EQ(+r.Number, 12345);
  EXPECT_EQ(+r.Kind, 17);
  EXPECT_EQ(+r.Effects[0].Code, 8001u);
  EXPECT_EQ(+r.Effects[0].Value, -25);
  EXPECT_EQ(+r.Effects[2].Code, 0xDEADBEEFu);
  EXPECT_EQ(+r.Effects[2].Value, 77);
  EXPECT_EQ(+r.EquipSlot, 3);
  EXPECT_EQ(+r.BattleValue, 9);
  EXPECT_EQ(+r.NeedSex, 2);
  EXPECT_EQ(+r.FullValue, 100);
  EXPECT_EQ(+r.HandlingClass, 11);
  EXPECT_EQ(+r.Price, 123456u);
  EXPECT_EQ(+r.Weight, 8);
  EXPECT_EQ(+r.PictureNo, 40006);
  const std::string d = r.DescriptionText();
  ASSERT_EQ(d.size(), 255u);
  EXPECT_EQ(d[0], 'D');
  EXPECT_EQ(d[253], 'Z');
  EXPECT_EQ(r.EquipPictureKeyText(), "gd071");
  EXPECT_EQ(+r.UseEffectId, 4242u);

  // The first record of the second file is unscrambled like any other.
  EXPECT_EQ(ItemTable[3].NameText(), "b");
  EXPECT_EQ(+ItemTable[3].Number, 3);
  EXPECT_EQ(ItemTable[5].NameText(), "江湖追杀令");
  EXPECT_EQ(ItemTable[6].NameText(), "幸运宝戒");
  EXPECT_EQ(ItemTable[7].NameText(), "岚霄代币");

  int index = -1;
  EXPECT_EQ(GetItemRecord(4, index).NameText(), "c");
  EXPECT_EQ(index, 4);
  // An unknown number gives record 0 and index 0 instead of failing, so callers can always use the
  // reference but must check the index to know whether the item exists.
  EXPECT_EQ(&GetItemRecord(65535, index), &ItemTable[0]);
  EXPECT_EQ(index, 0);
}

TEST_F(ItemTableTest, OnlyTheFirstFile) {
  Put("Item3.dat", BuildItemFile({Item("zero", 1), Item("a", 2), Item("b", 3)}, true));
  Load();
  EXPECT_EQ(ItemCount, 5);
  // Built-ins follow the last file record: the file fills 0 to 2, so they land on 3, 4 and 5.
  EXPECT_EQ(GetItemRecordIndex(48036), 3);
  EXPECT_EQ(GetItemRecordIndex(23052), 4);
  EXPECT_EQ(GetItemRecordIndex(63057), 5);
}

TEST_F(ItemTableTest, OnlyTheSecondFileGivesRecordZero) {
  Put("Item4.dat", BuildItemFile({Item("zero", 1), Item("a", 2)}, true));
  // With the first file absent, the second takes over its role: its first record becomes record 0,
  // is left as stored and stays out of the index.
  Load();
  EXPECT_EQ(ItemTable[0].NameText(), "zero");
  EXPECT_EQ(ItemCount, 4);
  EXPECT_EQ(GetItemRecordIndex(2), 1);
}

TEST_F(ItemTableTest, NoItemFileKeepsTheBuiltInsWithoutUnderflow) {
  Load();
  // Record 0 is reserved even with nothing loaded, so the built-ins start at 1. It must also be
  // blank here, whatever an earlier test put there.
  ASSERT_EQ(ItemCount, 3);
  EXPECT_EQ(+ItemTable[0].Number, 0);
  EXPECT_EQ(GetItemRecordIndex(48036), 1);
  EXPECT_EQ(GetItemRecordIndex(63057), 3);
}

TEST_F(ItemTableTest, BuiltInRecords) {
  Load();
  const ItemRecord& a = GetItemRecord(48036);
  EXPECT_EQ(+a.Kind, 38);
  EXPECT_EQ(+a.FullValue, 30);
  EXPECT_EQ(+a.HandlingClass, 10);
  EXPECT_EQ(+a.Price, 1u);
  EXPECT_EQ(+a.PictureNo, 40006);
  EXPECT_EQ(a.DescriptionText(), "使用後可以直接飞到所欲追杀对象之身边(限定场景)");
  EXPECT_EQ(a.EquipPictureKeyText(), "gd071");
  const ItemRecord& ring = GetItemRecord(23052);
  EXPECT_EQ(+ring.EquipSlot, 8);
  EXPECT_EQ(+ring.Byte172, 200);
  EXPECT_EQ(+ring.FullValue, 200);
  EXPECT_EQ(+ring.HandlingClass, 1);
  EXPECT_EQ(+ring.PictureNo, 23018);
  EXPECT_EQ(ring.EquipPictureKeyText(), "g1743");
  EXPECT_EQ(ring.DescriptionText(), "装备後进行打宝，得到的宝物会得到2倍");
  const ItemRecord& token = GetItemRecord(63057);
  EXPECT_EQ(+token.Kind, 46);
  EXPECT_EQ(+token.Price, 0u);
  EXPECT_EQ(+token.HandlingClass, 4);
  EXPECT_EQ(+token.PictureNo, 36003);
  EXPECT_EQ(token.EquipPictureKeyText(), "");
  // GBK bytes of the name, as the font draws them.
  EXPECT_EQ(token.NameText(), "\xE1\xB0\xCF\xF6\xB4\xFA\xB1\xD2");
}

TEST_F(ItemTableTest, IndexRules) {
  TItemSpec fixed = Item("any", 7);
  fixed.HandlingClass = 1;
  TItemSpec marked = Item("token", 58276);
  marked.HandlingClass = 2;
  Put("Item3.dat", BuildItemFile({Item("zero", 1),
                                  Item("old", 10), Item("new", 10),       // later named record wins
                                  Item("kept", 11), Item("", 11),         // later nameless one does not
                                  Item("file ring", 23052),               // shadowed by the built-in ring
                                  Item("twin", 20), Item("twin", 21),     // one name, two records
                                  fixed, marked},
                                 true));
  Load();
  EXPECT_EQ(ItemTable[GetItemRecordIndex(10)].NameText(), "new");
  EXPECT_EQ(ItemTable[GetItemRecordIndex(11)].NameText(), "kept");
  // The built-in ring is appended after the file's records, so the rule that a later named record
  // wins also decides this case.
  EXPECT_EQ(GetItemRecord(23052).NameText(), "幸运宝戒");
  // The records sit at zero 0, old 1, new 2, kept 3, nameless 4, file ring 5, twin 6 and 7. A name
  // search therefore gives the later twin, and 0 when nothing matches.
  EXPECT_EQ(FindItemIndexByName("twin"), 7);
  EXPECT_EQ(FindItemIndexByName("nobody"), 0);
  EXPECT_EQ(+GetItemRecord(7).HandlingClass, 1);
  // Written to the file as class 2 but read back as 4, while item 7 above keeps the class it was
  // given.
  EXPECT_EQ(+GetItemRecord(58276).HandlingClass, 4);
}

TEST_F(ItemTableTest, MoreRecordsThanTheTableHoldsStopAtItsEnd) {
  // Fills indices 0 to 29989, which leaves room for part of the second file. The last usable index
  // is 30000 and the built-ins need 29998 to 30000, so the second file gets 29990 to 29997:
  // numbers 200 to 207.
  std::vector<TItemSpec> first(29990, Item("x", 100));
  std::vector<TItemSpec> second;
  for (int i = 0; i < 20; ++i) second.push_back(Item("y", static_cast<uint16_t>(200 + i)));
  Put("Item3.dat", BuildItemFile(first, true));
  Put("Item4.dat", BuildItemFile(second, false));
  Load();
  EXPECT_EQ(ItemCount, 30000);
  EXPECT_EQ(+ItemTable[29997].Number, 207);  // 8 of the second file fit
  // The first record that found no room is absent from the index as well.
  EXPECT_EQ(GetItemRecordIndex(208), 0);
  // The last built-in sits on the last index: file records are cut short to make room for the
  // built-ins, not the other way round.
  EXPECT_EQ(GetItemRecordIndex(63057), 30000);
}

TEST_F(ItemTableTest, ReloadLeavesNothingOfEarlierRecordsPastItsOwn) {
  // A larger load, then a record appended by a caller that counts on, then a
  // smaller load: every record past the new ones is empty again.
  std::vector<TItemSpec> many;
  for (int i = 0; i < 40; ++i) many.push_back(Item("many", static_cast<uint16_t>(500 + i)));
  Put("Item3.dat", BuildItemFile(many, true));
  Load();
  ASSERT_EQ(ItemCount, 42);
  // The count is raised first because it names the last used index; the new record goes to 43,
  // beyond the 42 that the load itself filled.
  SetShortStr(ItemTable[++ItemCount].Name, "appended");
  ItemTable[ItemCount].Number = 777;

  Put("Item3.dat", BuildItemFile({Item("zero", 1), Item("a", 2)}, true));
  Load();
  ASSERT_EQ(ItemCount, 4);
  EXPECT_EQ(ItemTable[1].NameText(), "a");
  const ItemRecord empty{};
  // Runs from 5 to 50, so it covers the rest of the 40 records, the old built-ins at 40 to 42 and
  // the appended record at 43.
  for (int i = ItemCount + 1; i <= 50; ++i)
    EXPECT_EQ(std::memcmp(&ItemTable[i], &empty, sizeof empty), 0) << "record " << i;
  // The index has to forget as well: 777 was the appended record and 520 one of the larger load.
  EXPECT_EQ(GetItemRecordIndex(777), 0);
  EXPECT_EQ(GetItemRecordIndex(520), 0);
}

TEST_F(ItemTableTest, PartialRecordAtTheEndIsIgnored) {
  std::string bytes = BuildItemFile({Item("zero", 1), Item("a", 2), Item("b", 3)}, true);
  // A record takes 566 bytes, so 1232 bytes hold two whole records and 100 bytes of a third. Those
  // two take 0 and 1, and the built-ins bring the count to 4.
  bytes.resize(2 * 566 + 100);
  Put("Item3.dat", bytes);
  Load();
  EXPECT_EQ(ItemCount, 4);
  EXPECT_EQ(GetItemRecordIndex(2), 1);
  EXPECT_EQ(GetItemRecordIndex(3), 0);
}

TEST_F(ItemTableTest, SuitStonesEndAtTheFirstZeroNumber) {
  // "end" keeps its default number 0 and so closes the list; "after" is a valid stone that must
  // not be reached.
  fixtures::TSuitStoneSpec a, b, end, after;
  a.StoneNumber = 61811;
  a.StoneHole = 2;
  a.AttributeKind = 3;
  a.MaxLevel = 15;
  a.LevelValues[14] = -9;
  b.StoneNumber = 61812;
  after.StoneNumber = 61831;
  Put("SuitStone.dat", fixtures::BuildSuitStoneFile({a, b, end, after}));
  // A value left over on purpose, to show that loading sets this count back to 0.
  EquipStoneCount = 7;
  Load();
  EXPECT_EQ(SuitStoneCount, 2);
  EXPECT_EQ(EquipStoneCount, 0);
  // Stones are stored from index 1, and the first file record is a real stone, unlike in the item
  // files. A missing stone gives -1, where a missing item gives 0.
  EXPECT_EQ(FindSuitStone(61811), 1);
  EXPECT_EQ(FindSuitStone(61812), 2);
  EXPECT_EQ(FindSuitStone(61831), -1);
  EXPECT_EQ(+SuitStoneTable[1].StoneHole, 2);
  EXPECT_EQ(+SuitStoneTable[1].LevelValues[14], -9);
  EXPECT_EQ(+SuitStoneTable[3].StoneNumber, 0);
}

TEST_F(ItemTableTest, MoreThanAHundredSuitStonesKeepAHundred) {
  std::vector<fixtures::TSuitStoneSpec> stones(120);
  // Numbers run from 1000 to 1119. The hundred kept stones take indices 1 to 100, so 1099 is the
  // last one found and 1100 the first one lost.
  for (int i = 0; i < 120; ++i) stones[i].StoneNumber = static_cast<uint16_t>(1000 + i);
  Put("SuitStone.dat", fixtures::BuildSuitStoneFile(stones));
  Load();
  EXPECT_EQ(SuitStoneCount, 100);
  EXPECT_EQ(FindSuitStone(1099), 100);
  EXPECT_EQ(FindSuitStone(1100), -1);
}

// The cases sit on the edges of the number ranges, such as 11184 with kind 3 beside 11185 with
// none. "None" is -1 for the kind but 0 for the bonus order.
TEST(ItemKinds, SpecialKinds) {
  const std::pair<uint16_t, int> cases[] = {
      {11178, 1}, {26099, 1}, {11179, -1}, {11180, 3}, {11184, 3}, {11185, -1}, {11186, 2}, {18126, 2},
      {61811, 4}, {61833, -1}, {61855, 4}, {44119, 5}, {44121, 5}, {44122, -1}, {22097, 6}, {27176, 6},
      {0, -1}};
  for (const auto& [n, kind] : cases) EXPECT_EQ(GetSpecialItemKind(n), kind) << n;
  EXPECT_EQ(GetBonusItemOrder(25086), 1);
  EXPECT_EQ(GetBonusItemOrder(26103), 2);
  EXPECT_EQ(GetBonusItemOrder(22097), 3);
  EXPECT_EQ(GetBonusItemOrder(27176), 4);
  EXPECT_EQ(GetBonusItemOrder(11178), 0);
}

TEST(ItemKinds, EquipHoleClasses) {
  const struct {
    uint16_t n;
    int cls, holes;
  } cases[] = {{34481, 1, 1}, {34488, 1, 1}, {34489, 0, 0}, {34913, 1, 1}, {34914, 2, 1}, {34661, 4, 2},
               {34949, 7, 3}, {34361, 8, 3}, {34463, 8, 3}, {34464, 0, 0}, {1, 0, 0}};
  for (const auto& c : cases) {
    // Starts at a value that no case expects, so a call that left the output unset would show up.
    // Numbers without a class must write 0.
    int holes = -1;
    EXPECT_EQ(+GetEquipHoleClass(c.n, holes), c.cls) << c.n;
    EXPECT_EQ(holes, c.holes) << c.n;
  }
  // The output is overwritten with 0 even though the lookup answers false.
  int value = 5;
  EXPECT_FALSE(LookupItemExtra(11178, value));
  EXPECT_EQ(value, 0);
  EXPECT_FALSE(HasItemExtra(11178));
}

}  // namespace

namespace {

TEST(ItemTableStartUp, LoadsFromTheDataFolder) {
  TTempFolder tmp;
  tmp.Put("Dat/ITEM3.DAT", BuildItemFile({Item("zero", 1), Item("a", 2)}, true));  // any letter case
  const std::string saved = wb_DataFolder;
  wb_DataFolder = tmp.Client();
  LoadItemTable();
  BuildItemIndex();
  // Restored before the checks, so that later tests find the global folder as it was even when one
  // of them fails.
  wb_DataFolder = saved;
  EXPECT_EQ(ItemCount, 4);
  EXPECT_EQ(GetItemRecordIndex(2), 1);
}

}  // namespace
