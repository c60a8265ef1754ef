#pragma once
// The two data tables of the ship family: the ship parts ("dat\ShipItem.dat": an i32
// record count, then 54-byte records) and the NPC ships ("dat\SerShip.Dat": 31-byte
// records without a header, at most 500).
//
// The part table is read once per data folder into one process-wide table that the
// ship manager, the construction screen, the shipyard menu and the ship control window
// all look things up in. A part code may stand in two records: the manager's and the
// construction screen's lookup (FindLast) takes the later one, the control window's
// names and capacities (the first record) the earlier one.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct TShipMaterial {
  uint16_t ItemNo = 0;
  uint8_t Count = 0;
};

struct TShipSkillNeed {
  uint8_t Skill = 0;  // life skill 1 to 11, 0 = none
  uint8_t Level = 0;
};

struct TShipItem {
  static constexpr size_t kRecordBytes = 54;
  static constexpr size_t kNameBytes = 20;

  uint8_t Code = 0;  // 0: an empty record; the tens digit is the part's family
  std::string Name;  // GBK bytes
  uint8_t Durability = 0;  // of a new part
  std::array<TShipMaterial, 5> Materials{};
  std::array<TShipSkillNeed, 3> Skills{};
  int8_t Power = 0;
  uint8_t Kind = 0;  // the kind of construction cell the part fits
  uint8_t Capacity = 0;
};

// One record from its 54 bytes (Record must hold them). A name's length byte beyond
// its 20-byte field takes the field whole.
TShipItem ParseShipItem(std::string_view Record);

class TShipItemTable {
 public:
  // Replaces the table with the file's records. Only whole records are taken: a
  // count that is negative, or that promises more records than the bytes hold, reads
  // the whole records present, and a line in the error log says so (as does a file
  // too short for its count field). False when the file did not hold what it said.
  bool Load(std::string_view File);
  void Clear() { FItems.clear(); }

  // The index of the last record of the code; -1 when none.
  int32_t FindLast(uint8_t Code) const;
  // The first record of the code; null when none.
  const TShipItem* First(uint8_t Code) const;
  // The first record's name and capacity; empty and 0 when there is none.
  std::string GetPartName(uint8_t Code) const;
  uint8_t GetPartCapacity(uint8_t Code) const;

  const std::vector<TShipItem>& Items() const { return FItems; }
  int32_t Count() const { return static_cast<int32_t>(FItems.size()); }
  const TShipItem& operator[](int32_t Index) const { return FItems[static_cast<size_t>(Index)]; }

 private:
  std::vector<TShipItem> FItems;
};

// The shared part table: read from wb_DataFolder + "dat\ShipItem.dat" on the first
// use after start or after ForgetShipItems; a missing file leaves it empty.
const TShipItemTable& ShipItemTable();
// The next ShipItemTable reads the file again (the data folder has changed).
void ForgetShipItems();

struct TNpcShip {
  static constexpr size_t kRecordBytes = 31;
  static constexpr size_t kNameBytes = 22;

  uint32_t Id = 0;  // above 100000000; its last digit is the ship type
  std::string Name;  // GBK bytes
  uint16_t HomeX = 0, HomeY = 0;
};

class TNpcShipTable {
 public:
  static constexpr int32_t kCapacity = 500;

  // Replaces the table with the file's whole records, the first 500 of a longer file.
  void Load(std::string_view File);
  // Reads wb_DataFolder + "dat\SerShip.Dat"; a missing file leaves the table empty.
  void LoadFile();
  void Clear();
  // The index 0 to 499 of the first record of the id; -1 when none.
  int32_t FindRoute(uint32_t Id) const;

  // Every slot, the ones past Count zeroed.
  const std::array<TNpcShip, kCapacity>& Ships() const { return FShips; }
  int32_t Count() const { return FCount; }

 private:
  std::array<TNpcShip, kCapacity> FShips{};
  int32_t FCount = 0;
};
