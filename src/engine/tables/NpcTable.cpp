#include "engine/tables/NpcTable.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <vector>

#include "engine/Folders.h"
#include "engine/tables/RecordFile.h"
#include "engine/tables/TableScramble.h"
#include "engine/util/LocalMessage.h"
#include "platform/Files.h"

std::array<NpcRecord, NpcTableSize> NpcTable;
uint16_t NpcCount = 0;
std::array<NpcRecord, NpcTableSize> NpcTable2;
uint16_t NpcCount2 = 0;
std::array<uint16_t, 65536> NpcIndexMap;

namespace {

void UnscrambleNpc(NpcRecord& r) {
  namespace S = TableScramble;
  auto* bytes = reinterpret_cast<uint8_t*>(&r);
  std::reverse(bytes + 3, bytes + 23);  // the first 20 name bytes
  r.Id ^= S::NpcId;
  r.Word25 ^= S::Npc25;
  r.Word27 ^= S::Npc27;
  r.Dword29 ^= S::Npc29;
  r.Word33 ^= S::Npc33;
  r.Word35 ^= S::Npc35;
  r.Dword37 ^= S::Npc37;
  r.Word41 ^= S::Npc41;
  r.Dword43 ^= S::Npc43;
  for (int i = 0; i < 7; ++i) r.Bytes47[i] ^= S::Npc47[i];
  r.Dword65 ^= S::Npc65;
  r.Dword69 ^= S::Npc69;
  r.Dword73 ^= S::Npc73;
  r.Byte82 ^= S::Npc82;
  // Indexed, not by reference: the packed fields are not aligned.
  for (int i = 0; i < 15; ++i) {
    r.List93[i] ^= S::NpcList93;
    r.Pairs123[i].First ^= S::NpcPairsFirst123;
    r.Pairs123[i].Second ^= S::NpcPairsSecond123;
  }
  for (int i = 0; i < 10; ++i) r.Entries187[i].Value ^= S::NpcEntries187;
}

// Loads "Npc<suffix>.Dat" into a table and sets its count; see LoadNpcTable.
void LoadNpcFile(const std::string& dataFolder, char suffix, std::array<NpcRecord, NpcTableSize>& table,
                 uint16_t& count) {
  const std::string name = std::string("Npc") + suffix + ".Dat";
  std::string path = dataFolder + "Dat\\" + name;
  if (!FileExists(path)) path = name;
  if (!FileExists(path)) {
    ShowLocalMessage(name + "档不存在");
    return;
  }
  const TRecordRead r = ReadRecordFile(path, name, table.data(), NpcTableSize);
  if (r.Records > 0) {
    count = static_cast<uint16_t>(r.Records - 1);
    for (int i = 1; i <= count; ++i) UnscrambleNpc(table[i]);
  }
  // An empty file is a read error too: there is not even the first record.
  if (r.OpenFailed || r.ReadFailed || r.Records == 0) ShowLocalMessage(name + "读档错误");
}

void DropFirstNameBytes() {
  for (int i = 1; i <= NpcCount2; ++i) {
    uint8_t* name = NpcTable2[i].Name;
    const int len = std::min<int>(name[0], sizeof NpcTable2[i].Name - 1);
    if (len == 0) continue;
    std::memmove(name + 1, name + 2, len - 1);
    name[len] = 0;
    name[0] = static_cast<uint8_t>(len - 1);
  }
}

}  // namespace

void LoadNpcTableFrom(const std::string& dataFolder, uint8_t mode) {
  switch (mode) {
    case 0:
      LoadNpcTableFrom(dataFolder, 1);
      LoadNpcTableFrom(dataFolder, 2);
      MergeNpcTables();
      break;
    case 1:
      LoadNpcFile(dataFolder, '3', NpcTable, NpcCount);
      break;
    case 2:
      LoadNpcFile(dataFolder, '4', NpcTable2, NpcCount2);
      DropFirstNameBytes();
      break;
    default:
      break;
  }
}

void LoadNpcTable(uint8_t mode) { LoadNpcTableFrom(wb_DataFolder, mode); }

void MergeNpcTablesWalk() {
  for (int k = 1; k <= NpcCount2; ++k) {
    const NpcRecord& rec = NpcTable2[k];
    int j = 1;
    while (j <= NpcCount && NpcTable[j].Id < rec.Id) ++j;
    if (j <= NpcCount && NpcTable[j].Id == rec.Id) {
      NpcTable[j] = rec;
      continue;
    }
    if (NpcCount >= NpcTableSize - 1) continue;  // full: no room to insert
    ++NpcCount;
    std::memmove(&NpcTable[j + 1], &NpcTable[j], (NpcCount - j) * sizeof(NpcRecord));
    NpcTable[j] = rec;
  }
}

void MergeNpcTables() {
  // The walk stops at the first id that is not smaller; on a table sorted by id that
  // is its lower bound, so the walk's result can be had by one merge pass.
  for (int j = 2; j <= NpcCount; ++j)
    if (NpcTable[j].Id < NpcTable[j - 1].Id) {
      MergeNpcTablesWalk();
      return;
    }
  auto first = NpcTable.begin() + 1;
  auto last = NpcTable.begin() + NpcCount + 1;
  auto byId = [](const NpcRecord& r, uint16_t id) { return r.Id < id; };
  const int room = NpcTableSize - 1 - NpcCount;
  std::map<uint16_t, int> inserts;  // new id -> index in NpcTable2 of its last record
  for (int k = 1; k <= NpcCount2; ++k) {
    const uint16_t id = NpcTable2[k].Id;
    auto at = std::lower_bound(first, last, id, byId);
    if (at != last && at->Id == id) {
      *at = NpcTable2[k];
    } else if (auto it = inserts.find(id); it != inserts.end()) {
      it->second = k;
    } else if (static_cast<int>(inserts.size()) < room) {
      inserts.emplace(id, k);  // a full table drops new ids in file order, as the walk does
    }
  }
  if (inserts.empty()) return;
  std::vector<NpcRecord> merged;
  merged.reserve(NpcCount + inserts.size());
  auto ins = inserts.begin();
  for (auto it = first; it != last; ++it) {
    for (; ins != inserts.end() && ins->first < it->Id; ++ins) merged.push_back(NpcTable2[ins->second]);
    merged.push_back(*it);
  }
  for (; ins != inserts.end(); ++ins) merged.push_back(NpcTable2[ins->second]);
  std::copy(merged.begin(), merged.end(), first);
  NpcCount = static_cast<uint16_t>(merged.size());
}

void BuildNpcIndex() {
  NpcIndexMap.fill(0);
  for (int i = 1; i <= NpcCount; ++i) NpcIndexMap[NpcTable[i].Id] = static_cast<uint16_t>(i);
}

int FindNpcRecord(uint16_t id) {
  int low = 0;
  int high = std::min<int>(NpcCount, NpcTableSize - 1);
  for (int steps = 0; high - low >= 14 && steps <= NpcCount; ++steps) {
    const int middle = low + (high - low) / 2;
    const uint16_t m = NpcTable[middle].Id;
    if (m == id) return middle;
    if (m < id)
      low = middle;
    else
      high = middle;
  }
  for (int i = std::max(low, 1); i <= high; ++i)
    if (NpcTable[i].Id == id) return i;
  return 0;
}
