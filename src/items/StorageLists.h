#pragma once
// The two item stores whose contents the server sends as lists: the rented strong
// box (up to 5,000 records, in the server's order) and the storage box (up to 100
// records, sorted by item number). Both show in the shared choice dialog, where a
// click withdraws pieces; each line keeps the number of its record (FRowValues2), so
// records without pieces, which get no line, never shift a click onto another record.
#include <cstdint>
#include <string>
#include <vector>

class TOzm_Form;
class TPayloadReader;

// One entry of a store list as it comes over the wire: item, value, tag, count.
struct TStoreEntry {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint16_t Count = 0;
};

// A stored record: the entry and its item's name.
struct TStoreListRecord : TStoreEntry {
  std::string Name;  // at most 20 bytes
};

struct TStoreTables {
  static constexpr size_t kStrongBoxRecords = 5000;
  static constexpr size_t kStorageRecords = 100;
  static constexpr size_t kNameBytes = 20;

  std::vector<TStoreListRecord> StrongBox = std::vector<TStoreListRecord>(kStrongBoxRecords);
  // The record the player picked (from 1; 0 none) and the quantity he asked for.
  int32_t StrongBoxPick = 0;
  int32_t StrongBoxQuantity = 0;

  std::vector<TStoreListRecord> Storage;  // sorted by item number
  int32_t StoragePick = 0;
  int32_t StorageQuantity = 0;
  uint8_t StorageSize = 0;   // 0 small, 1 large, 2 extra large
  int32_t StorageKinds = 0;  // the kinds the heading counts

  void Clear() { *this = TStoreTables{}; }
};

// Whole 7-byte entries up to the end of the payload (a shorter tail is no entry).
std::vector<TStoreEntry> ReadStoreEntries(TPayloadReader& r);
// The item's name cut to a record's 20 bytes; empty for an item without a record.
std::string StoreItemName(uint16_t Item);
// "%-24s" name + "x " + count: the line of a record in both lists.
std::string StoreLine(const TStoreListRecord& Record);

// The strong box's withdrawal list: the entries become records 1, 2, ... (later
// records keep what they held) and every record with pieces gets a line.
void ShowStrongBoxList(const std::vector<TStoreEntry>& Entries);
// The pieces came out of the strong box: into the bag, off the picked record (whose
// line is rewritten, or which is cleared when empty), and the list closes.
void StrongBoxTaken(const std::vector<TStoreEntry>& Entries);

// The storage box's list, the table rebuilt in item order.
void ShowStorageList(uint8_t Size, const std::vector<TStoreEntry>& Entries);
// The pieces came out of the storage box: into the bag with a notice each, off the
// picked record; an emptied record lowers the heading's count of kinds.
void StorageTaken(const std::vector<TStoreEntry>& Entries);

// Pieces stored away leave the bag.
void RemoveStoredPieces(const std::vector<TStoreEntry>& Entries);

// The dialog's line (from 1) that shows the record, 0 when none.
int32_t LineOfRecord(const TOzm_Form& Form, int32_t Record);
// Rewrites a line's text (from 1).
void SetLineText(TOzm_Form& Form, int32_t Line, const std::string& Text);
// Takes a line (from 1) out of the dialog and its parallel lists; the scroll bar
// follows.
void RemoveLine(TOzm_Form& Form, int32_t Line);
