/*
 * Reads the equipment hole file into two tables: item rows in an internal vector and stone rows in
 * the shared EquipStoneTable. LoadEquipHoles fetches the bytes and ParseEquipHoles walks them with
 * a bounds-checked cursor, ending with both tables filled from the file or both empty. The item
 * rows are sorted at the end of the parse, which the binary search in LookupItemExtra relies on.
 */
#include "engine/tables/EquipHoleTable.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "engine/util/EngineLog.h"
#include "platform/Files.h"

namespace {

struct TItemRow {
  uint16_t Item;
  uint8_t Class, Limit;
};

// Sorted by item number once read.
std::vector<TItemRow> ItemRows;

// Refers to the caller's string without copying it, so the string must outlive the cursor. A read
// that would pass the end answers false.
class TCursor {
 public:
  explicit TCursor(const std::string& b) : FBytes(b) {}
  bool U8(uint8_t& v) {
    if (FAt + 1 > FBytes.size()) return false;
    v = static_cast<uint8_t>(FBytes[FAt++]);
    return true;
  }
  bool U16(uint16_t& v) {
    uint8_t lo = 0, hi = 0;
    if (!U8(lo) || !U8(hi)) return false;
    // The low byte comes first: the bytes 0x34, 0x12 give 0x1234.
    v = static_cast<uint16_t>(lo | hi << 8);
    return true;
  }
  bool Mark(const char* m) {
    // A string shorter than four bytes compares unequal, so no separate length check is needed.
    if (FBytes.compare(0, 4, m) != 0) return false;
    FAt = 4;
    return true;
  }
  bool AtEnd() const { return FAt == FBytes.size(); }

 private:
  const std::string& FBytes;
  size_t FAt = 0;
};

}  // namespace

void ClearEquipHoles() {
  ItemRows.clear();
  EquipStoneCount = 0;
  std::memset(EquipStoneTable.data(), 0, sizeof EquipStoneTable);
}

bool ParseEquipHoles(const std::string& bytes, std::string& why) {
  ClearEquipHoles();
  TCursor c(bytes);
  uint16_t n = 0, m = 0;
  std::vector<TItemRow> items;
  // Stone rows go straight into the shared table during the parse, so a failure has to clear those
  // already written.
  const auto fail = [&why](const char* reason) {
    why = reason;
    ClearEquipHoles();
    return false;
  };
  if (!c.Mark("EQH1")) return fail("no EQH1 mark");
  if (!c.U16(n)) return fail("cut short before the item rows");
  if (n > kEquipHoleItemRows) return fail("more item rows than the table holds");
  for (uint16_t i = 0; i < n; ++i) {
    TItemRow r{};
    if (!c.U16(r.Item) || !c.U8(r.Class) || !c.U8(r.Limit)) return fail("cut short in the item rows");
    items.push_back(r);
  }
  if (!c.U16(m)) return fail("cut short before the stone rows");
  // Position 0 stays unused, which leaves room for 500 rows in the 501 slots.
  if (m > EquipStoneTable.size() - 1) return fail("more stone rows than the table holds");
  for (uint16_t i = 0; i < m; ++i) {
    // Bytes of the record that the file does not carry stay zero.
    EquipStoneRecord s{};
    if (!c.U16(s.Key) || !c.U8(s.HoleCount) || !c.U8(s.Hole1) || !c.U8(s.Hole2) || !c.U8(s.Hole3))
      return fail("cut short in the stone rows");
    EquipStoneTable[static_cast<size_t>(i) + 1] = s;
  }
  if (!c.AtEnd()) return fail("bytes after the stone rows");
  EquipStoneCount = m;
  // The stable sort keeps rows of the same item in file order and lower_bound lands on the first
  // of them, so the first row in the file wins.
  std::stable_sort(items.begin(), items.end(), [](const TItemRow& a, const TItemRow& b) { return a.Item < b.Item; });
  ItemRows = std::move(items);
  return true;
}

void LoadEquipHoles(const std::string& dataFolder) {
  ClearEquipHoles();
  const std::string path = dataFolder + "Dat\\EquipHoles.dat";
  std::string bytes, why;
  if (!ReadWholeFile(path, bytes)) return;
  if (!ParseEquipHoles(bytes, why)) EngineLogError("Dat\\EquipHoles.dat: " + why + "; no equipment holes known");
}

uint8_t LookupItemExtra(uint16_t itemNo, int& limit) {
  const auto it = std::lower_bound(ItemRows.begin(), ItemRows.end(), itemNo,
                                   [](const TItemRow& r, uint16_t n) { return r.Item < n; });
  if (it == ItemRows.end() || it->Item != itemNo) {
    limit = 0;
    return 0;
  }
  limit = it->Limit;
  return it->Class;
}

// A listed item of class 0 counts as having no extra.
bool HasItemExtra(uint16_t itemNo) {
  int limit = 0;
  return LookupItemExtra(itemNo, limit) != 0;
}
