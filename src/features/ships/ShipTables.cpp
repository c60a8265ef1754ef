/*
 * Turns the two ship data files into in-memory records that other code looks up by part code or
 * ship id. Raw bytes are cut into fixed-size records, and each field is read at a set offset. The
 * part table is one process-wide object, filled on first use and refilled when the data folder
 * differs from the one it was read from. The NPC ship table is an ordinary object whose owner must
 * load it before searching.
 */
#include "features/ships/ShipTables.h"

#include <algorithm>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "engine/util/WireBytes.h"
#include "platform/Files.h"

namespace {

// A short string: a length byte, then up to Room bytes of text.
std::string ShortString(std::string_view Field, size_t Room) {
  // The length byte is taken as unsigned, so 200 in a 20-byte field gives 20 characters and not a
  // negative length. Field must hold at least that one byte.
  const size_t length = std::min<size_t>(static_cast<uint8_t>(Field[0]), Room);
  return std::string(Field.substr(1, length));
}

uint8_t Byte(std::string_view b, size_t at) { return static_cast<uint8_t>(b[at]); }

TShipItemTable gShipItems;
bool gShipItemsRead = false;
// The data folder the table was read from: another folder (another game folder in the
// same run) reads its own table.
std::string gShipItemsFolder;

}  // namespace

TShipItem ParseShipItem(std::string_view Record) {
  TShipItem item;
  item.Code = Byte(Record, 0);
  item.Name = ShortString(Record.substr(1, 1 + TShipItem::kNameBytes), TShipItem::kNameBytes);
  item.Durability = Byte(Record, 22);
  // Each material takes four bytes: number at +0, count at +2, and the byte at +3 is not read.
  // Five of them run from 24 to 43, so the skills begin at 44.
  for (size_t m = 0; m < item.Materials.size(); ++m) {
    item.Materials[m].ItemNo = LeU16At(Record, 24 + 4 * m);
    item.Materials[m].Count = Byte(Record, 26 + 4 * m);
  }
  for (size_t s = 0; s < item.Skills.size(); ++s) {
    item.Skills[s].Skill = Byte(Record, 44 + 2 * s);
    item.Skills[s].Level = Byte(Record, 45 + 2 * s);
  }
  item.Power = static_cast<int8_t>(Byte(Record, 50));
  item.Kind = Byte(Record, 51);
  item.Capacity = Byte(Record, 52);
  return item;
}

bool TShipItemTable::Load(std::string_view File) {
  FItems.clear();
  if (File.size() < 4) {
    WriteErrorLog("ShipItem.dat: " + std::to_string(File.size()) + " bytes, too short for its record count");
    return false;
  }
  const int32_t count = WireToU32(File);
  const std::string_view records = File.substr(4);
  // The count is only believed as far as the bytes bear it out: a table is never
  // sized from the count alone.
  const size_t present = records.size() / TShipItem::kRecordBytes;
  size_t take = present;
  bool whole = true;
  // With 112 bytes, 108 follow the count and make two records: a count of 3 reads both and returns
  // false, a count of 1 reads one and returns true, ignoring the rest.
  if (count < 0 || static_cast<size_t>(count) > present) {
    WriteErrorLog("ShipItem.dat: count " + std::to_string(count) + " but " + std::to_string(present) +
                  " whole records; read those");
    whole = false;
  } else {
    take = static_cast<size_t>(count);
  }
  FItems.reserve(take);
  for (size_t i = 0; i < take; ++i)
    FItems.push_back(ParseShipItem(records.substr(i * TShipItem::kRecordBytes, TShipItem::kRecordBytes)));
  return whole;
}

int32_t TShipItemTable::FindLast(uint8_t Code) const {
  // The test comes before the decrement, so the unsigned index stops at 0 without wrapping and an
  // empty table skips the loop.
  for (size_t i = FItems.size(); i-- > 0;)
    if (FItems[i].Code == Code) return static_cast<int32_t>(i);
  return -1;
}

const TShipItem* TShipItemTable::First(uint8_t Code) const {
  for (const TShipItem& item : FItems)
    if (item.Code == Code) return &item;
  return nullptr;
}

std::string TShipItemTable::GetPartName(uint8_t Code) const {
  const TShipItem* item = First(Code);
  return item ? item->Name : std::string();
}

uint8_t TShipItemTable::GetPartCapacity(uint8_t Code) const {
  const TShipItem* item = First(Code);
  return item ? item->Capacity : 0;
}

const TShipItemTable& ShipItemTable() {
  if (!gShipItemsRead || gShipItemsFolder != wb_DataFolder) {
    // Set before the read, so a missing file is not tried again on each lookup. A reload replaces
    // the records, so pointers from First must not be kept across it.
    gShipItemsRead = true;
    gShipItemsFolder = wb_DataFolder;
    gShipItems.Clear();
    std::string data;
    if (ReadWholeFile(wb_DataFolder + "dat\\ShipItem.dat", data)) gShipItems.Load(data);
  }
  return gShipItems;
}

void ForgetShipItems() {
  gShipItemsRead = false;
  gShipItemsFolder.clear();
  gShipItems.Clear();
}

void TNpcShipTable::Clear() {
  FShips.fill(TNpcShip{});
  FCount = 0;
}

void TNpcShipTable::Load(std::string_view File) {
  Clear();
  const size_t present = File.size() / TNpcShip::kRecordBytes;
  FCount = static_cast<int32_t>(std::min<size_t>(present, kCapacity));
  for (int32_t i = 0; i < FCount; ++i) {
    const std::string_view r = File.substr(static_cast<size_t>(i) * TNpcShip::kRecordBytes, TNpcShip::kRecordBytes);
    TNpcShip& ship = FShips[static_cast<size_t>(i)];
    ship.Id = static_cast<uint32_t>(WireToU32(r));
    ship.Name = ShortString(r.substr(4, 1 + TNpcShip::kNameBytes), TNpcShip::kNameBytes);
    // The name's length byte sits at 4 and its text at 5 to 26, which puts the home position at
    // 27.
    ship.HomeX = LeU16At(r, 27);
    ship.HomeY = LeU16At(r, 29);
  }
}

void TNpcShipTable::LoadFile() {
  std::string data;
  if (ReadWholeFile(wb_DataFolder + "dat\\SerShip.Dat", data))
    Load(data);
  else
    Clear();
}

int32_t TNpcShipTable::FindRoute(uint32_t Id) const {
  // Only the records the file gave: the zeroed slots past them are no ship, not the
  // answer to an id of 0.
  for (int32_t i = 0; i < FCount; ++i)
    if (FShips[static_cast<size_t>(i)].Id == Id) return i;
  return -1;
}
