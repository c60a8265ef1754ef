/*
 * Fills the global item table from two files, decodes the records in place, appends three built-in
 * items and then loads the stone, hole and book tables. Loading does not touch ItemIndexMap:
 * BuildItemIndex has to follow a load before lookups by item number see the new records. Those
 * lookups go from number to index to record, with index 0 standing for an unknown number, while
 * the searches by name or stone scan their tables directly.
 */
#include "engine/tables/ItemTable.h"

#include <algorithm>
#include <cstring>

#include "engine/Folders.h"
#include "engine/tables/BookTable.h"
#include "engine/tables/EquipHoleTable.h"
#include "engine/tables/RecordFile.h"
#include "engine/tables/TableScramble.h"
#include "engine/util/EngineLog.h"
#include "platform/Files.h"
#include "platform/Paths.h"

std::array<ItemRecord, ItemTableSize> ItemTable;
uint16_t ItemCount = 0;
std::array<uint16_t, 65536> ItemIndexMap;
std::array<SuitStoneRecord, 101> SuitStoneTable;
uint16_t SuitStoneCount = 0;
std::array<EquipStoneRecord, 501> EquipStoneTable;
uint16_t EquipStoneCount = 0;

// The order sets the record positions: the second file continues where the first one ended.
const std::array<std::string, 2> ItemFileNames = {"Dat\\Item3.dat", "Dat\\Item4.dat"};

namespace {

// XOR and reversal undo themselves, so a second pass over a record would scramble it again; it
// must run once per loaded record.
void UnscrambleItem(ItemRecord& r) {
  auto* bytes = reinterpret_cast<uint8_t*>(&r);
  // The length bytes, at offset 0 for the name and 193 for the description, stay in place; the
  // characters behind them are what is reversed.
  std::reverse(bytes + 1, bytes + 21);     // the first 20 name bytes
  std::reverse(bytes + 194, bytes + 448);  // the first 254 description bytes
  r.Number ^= TableScramble::ItemNumber;
  r.Kind ^= TableScramble::ItemKind;
  for (int i = 0; i < 3; ++i) {
    // Effect i uses the key pair 2i and 2i + 1, so effect 1 takes entries 2 and 3.
    r.Effects[i].Code ^= TableScramble::ItemEffects[2 * i];
    r.Effects[i].Value = static_cast<int32_t>(static_cast<uint32_t>(r.Effects[i].Value) ^
                                              TableScramble::ItemEffects[2 * i + 1]);
  }
  r.EquipSlot ^= TableScramble::ItemEquipSlot;
  r.BattleValue ^= TableScramble::ItemBattleValue;
  r.FullValue ^= TableScramble::ItemFullValue;
  r.Price ^= TableScramble::ItemPrice;
  r.Weight ^= TableScramble::ItemWeight;
  r.PictureNo ^= TableScramble::ItemPictureNo;
  // Has to come after the number is decoded, as it compares the plain value.
  if (r.Number == 58276) r.HandlingClass = 4;
}

struct TBuiltInItem {
  const char* Name;
  uint16_t Number;
  uint8_t Kind, EquipSlot, Byte172, FullValue, HandlingClass;
  uint32_t Price;
  uint8_t Weight;
  uint16_t PictureNo;
  const char* Description;
  const char* EquipPictureKey;
};

const TBuiltInItem BuiltInItems[3] = {
    {"江湖追杀令", 48036, 38, 0, 0, 30, 10, 1, 1, 40006, "使用後可以直接飞到所欲追杀对象之身边(限定场景)", "gd071"},
    {"幸运宝戒", 23052, 13, 8, 200, 200, 1, 1, 1, 23018, "装备後进行打宝，得到的宝物会得到2倍", "g1743"},
    {"岚霄代币", 63057, 46, 0, 200, 200, 4, 0, 1, 36003, "岚霄代币", ""},
};

// Needs three free slots from first on. MaxItemFileRecords provides them: a full load ends at
// index 29,997 and these items go to 29,998 to 30,000.
void FillBuiltInItems(int first) {
  for (int i = 0; i < 3; ++i) {
    const TBuiltInItem& b = BuiltInItems[i];
    ItemRecord& r = ItemTable[first + i];
    // Clearing first leaves the fields that are not set below at zero.
    std::memset(&r, 0, sizeof r);
    SetShortStr(r.Name, b.Name);
    r.Number = b.Number;
    r.Kind = b.Kind;
    r.EquipSlot = b.EquipSlot;
    r.Byte172 = b.Byte172;
    r.FullValue = b.FullValue;
    r.HandlingClass = b.HandlingClass;
    r.Price = b.Price;
    r.Weight = b.Weight;
    r.PictureNo = b.PictureNo;
    SetShortStr(r.Description, b.Description);
    SetShortStr(r.EquipPictureKey, b.EquipPictureKey);
  }
}

void LoadSuitStones(const std::string& dataFolder) {
  SuitStoneCount = 0;
  EquipStoneCount = 0;
  std::memset(SuitStoneTable.data(), 0, sizeof SuitStoneTable);
  std::memset(EquipStoneTable.data(), 0, sizeof EquipStoneTable);
  const std::string path = dataFolder + "Dat\\SuitStone.dat";
  if (!FileExists(path)) return;
  std::array<SuitStoneRecord, 100> read{};
  const TRecordRead r = ReadRecordFile(path, "Dat\\SuitStone.dat", read.data(), 100);
  // A stone number of 0 ends the list even when more records follow it. The file's first record
  // goes to entry 1, so the 100 records read at most fit entries 1 to 100.
  for (int i = 0; i < r.Records && read[i].StoneNumber != 0; ++i) SuitStoneTable[++SuitStoneCount] = read[i];
}

// Records below this index may hold something of an earlier load (or of a caller
// that counted records on); the rest of the table has never been written and is
// still zero, so a load clears only this part. The table's pages past what the
// files fill are never touched.
int ItemRecordsInUse = 0;

}  // namespace

void LoadItemTableFrom(const std::string& dataFolder) {
  // The cap keeps the clearing below inside the table, whatever ItemCount has become.
  ItemRecordsInUse = std::min(ItemTableSize, std::max(ItemRecordsInUse, ItemCount + 1));
  std::memset(ItemTable.data(), 0, sizeof(ItemRecord) * static_cast<size_t>(ItemRecordsInUse));
  ItemCount = 0;
  int loaded = 0;
  for (const std::string& name : ItemFileNames) {
    const std::string path = dataFolder + name;
    if (!FileExists(path)) continue;
    // The second file gets the room that the first one left: after 20,000 records, 9,998 more.
    const TRecordRead r = ReadRecordFile(path, name, &ItemTable[loaded], MaxItemFileRecords - loaded);
    loaded += r.Records;
  }
  int last = 0;
  if (loaded == 0) {
    // Without any record there is no "last loaded record" to count from; record 0
    // stays empty and only the built-in items are known.
    EngineLogError("no item records in " + ShownPath(dataFolder + ItemFileNames[0]) + " or " +
                   ShownPath(dataFolder + ItemFileNames[1]) +
                  "; only the built-in items are known");
  } else {
    last = loaded - 1;
    // Starts at 1, so record 0 stays as it was read.
    for (int i = 1; i <= last; ++i) UnscrambleItem(ItemTable[i]);
  }
  // The built-in items hold plain values, so they are written after the decoding pass. With 10
  // records loaded, last is 9, these items take 10 to 12 and ItemCount becomes 12; with none
  // loaded they take 1 to 3.
  FillBuiltInItems(last + 1);
  ItemCount = static_cast<uint16_t>(last + 3);
  // A short read may leave part of a record past the last whole one: there, the
  // first built-in record.
  ItemRecordsInUse = std::max(ItemRecordsInUse, ItemCount + 1);
  // LoadSuitStones also empties the equipment-stone table, which LoadEquipHoles then fills; in the
  // opposite order the stone rows would be lost.
  LoadSuitStones(dataFolder);
  LoadEquipHoles(dataFolder);
  LoadBookList(dataFolder);
}

void LoadItemTable() { LoadItemTableFrom(wb_DataFolder); }

// Walks upward, so the last of several named records with one number wins, and the built-in items,
// being at the end, take precedence over file records with their numbers. A nameless record at 9
// leaves a named one at 5 in the map.
void BuildItemIndex() {
  ItemIndexMap.fill(0);
  for (int i = 1; i <= ItemCount; ++i) {
    const ItemRecord& r = ItemTable[i];
    // A nameless record never displaces another one of its number.
    if (ItemIndexMap[r.Number] == 0 || !ShortStrEmpty(r.Name)) ItemIndexMap[r.Number] = static_cast<uint16_t>(i);
  }
}

uint16_t GetItemRecordIndex(uint16_t itemNo) { return ItemIndexMap[itemNo]; }

const ItemRecord& GetItemRecord(uint16_t itemNo, int& index) {
  // The map can hold any 16-bit value, so the index is limited to the last slot, 30,000.
  index = std::min<int>(ItemIndexMap[itemNo], ItemTableSize - 1);
  return ItemTable[index];
}

const ItemRecord& GetItemRecord(uint16_t itemNo) {
  int index = 0;
  return GetItemRecord(itemNo, index);
}

// Without the index check an unknown number would yield the name of record 0.
std::string KnownItemName(uint16_t itemNo) {
  return GetItemRecordIndex(itemNo) != 0 ? GetItemRecord(itemNo).NameText() : std::string();
}

uint8_t ItemStackByte(uint16_t itemNo) {
  return GetItemRecordIndex(itemNo) != 0 ? GetItemRecord(itemNo).FullValue : 0;
}

// Reads the table directly and so does not depend on BuildItemIndex. The result is a table index,
// not an item number.
int FindItemIndexByName(const std::string& name) {
  for (int i = ItemCount; i >= 1; --i)
    if (ItemTable[i].NameText() == name) return i;
  return 0;
}

int32_t WeaponClassOfItem(uint16_t itemNo) {
  const uint8_t kind = GetItemRecord(itemNo).Kind;
  return kind >= 1 && kind <= 5 ? 10 + kind : 0;
}

int FindSuitStone(uint16_t stoneNo) {
  for (int i = 1; i <= SuitStoneCount; ++i)
    if (SuitStoneTable[i].StoneNumber == stoneNo) return i;
  return -1;
}

int FindEquipStoneEntry(int key) {
  // EquipStoneCount is a global that other code can write, so it is capped at 500 before it bounds
  // the loop.
  const int count = std::min<int>(EquipStoneCount, static_cast<int>(EquipStoneTable.size()) - 1);
  for (int i = 1; i <= count; ++i)
    if (EquipStoneTable[i].Key == key) return i;
  return -1;
}


