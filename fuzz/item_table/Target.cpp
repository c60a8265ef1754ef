// The item table: "Dat\Item3.dat" and "Dat\Item4.dat" (566-byte records, some fields
// scrambled) and "Dat\SuitStone.dat" (65-byte records up to a zero stone number),
// present or missing, of any length. The table holds the files' whole records in order
// (the first as stored, the others unscrambled), then the three built-in items, and
// nothing behind them; the index finds every number's record by the table's rule.
//
// Input: flags byte (which files exist), then the three files as parts.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/TableScramble.h"

namespace {

// The stored record made plain, field by field as the scramble constants say.
ItemRecord Plain(const char* stored) {
  namespace S = TableScramble;
  ItemRecord r;
  std::memcpy(&r, stored, sizeof r);
  auto* b = reinterpret_cast<uint8_t*>(&r);
  for (int i = 0; i < 10; ++i) std::swap(b[1 + i], b[20 - i]);
  for (int i = 0; i < 127; ++i) std::swap(b[194 + i], b[447 - i]);
  r.Number ^= S::ItemNumber;
  r.Kind ^= S::ItemKind;
  for (int i = 0; i < 3; ++i) {
    r.Effects[i].Code ^= S::ItemEffects[2 * i];
    r.Effects[i].Value = static_cast<int32_t>(static_cast<uint32_t>(r.Effects[i].Value) ^ S::ItemEffects[2 * i + 1]);
  }
  r.EquipSlot ^= S::ItemEquipSlot;
  r.BattleValue ^= S::ItemBattleValue;
  r.FullValue ^= S::ItemFullValue;
  r.Price ^= S::ItemPrice;
  r.Weight ^= S::ItemWeight;
  r.PictureNo ^= S::ItemPictureNo;
  if (r.Number == 58276) r.HandlingClass = 4;
  return r;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  const uint8_t flags = in.Byte();
  const std::string item3 = fuzz::FileFromInput(in, "Dat/Item3.dat", flags & 1);
  const std::string item4 = fuzz::FileFromInput(in, "Dat/Item4.dat", flags & 2);
  const std::string stones = fuzz::FileFromInput(in, "Dat/SuitStone.dat", flags & 4);
  LoadItemTableFrom(fuzz::TScratch::Get().Client() + "\\");
  BuildItemIndex();

  // The whole records of both files, one after the other.
  const size_t n3 = item3.size() / sizeof(ItemRecord), n4 = item4.size() / sizeof(ItemRecord);
  std::string stored = item3.substr(0, n3 * sizeof(ItemRecord)) + item4.substr(0, n4 * sizeof(ItemRecord));
  const int loaded = static_cast<int>(n3 + n4);
  const int last = loaded == 0 ? 0 : loaded - 1;
  FUZZ_CHECK_MSG(ItemCount == last + 3, "count " + std::to_string(ItemCount) + " for " + std::to_string(loaded) + " records");
  for (int i = 0; i < loaded; ++i) {
    const char* rec = stored.data() + static_cast<size_t>(i) * sizeof(ItemRecord);
    const ItemRecord want = i == 0 ? *reinterpret_cast<const ItemRecord*>(rec) : Plain(rec);
    FUZZ_CHECK_MSG(std::memcmp(&want, &ItemTable[static_cast<size_t>(i)], sizeof want) == 0, "record " + std::to_string(i));
  }
  for (int i = last + 1; i <= last + 3; ++i) FUZZ_CHECK(!ShortStrEmpty(ItemTable[static_cast<size_t>(i)].Name));
  static const ItemRecord kZero{};
  for (int i = last + 4; i < std::min(last + 40, ItemTableSize); ++i)
    FUZZ_CHECK(std::memcmp(&ItemTable[static_cast<size_t>(i)], &kZero, sizeof kZero) == 0);

  // The index: for each number the last named record, else its first record.
  std::vector<int> expect(65536, 0);
  for (int i = 1; i <= ItemCount; ++i) {
    const ItemRecord& r = ItemTable[static_cast<size_t>(i)];
    if (expect[r.Number] == 0 || !ShortStrEmpty(r.Name)) expect[r.Number] = i;
  }
  for (int i = 0; i <= ItemCount; ++i) {
    const uint16_t number = ItemTable[static_cast<size_t>(i)].Number;
    FUZZ_CHECK(GetItemRecordIndex(number) == expect[number]);
    FUZZ_CHECK(ItemTable[static_cast<size_t>(i)].NameText().size() <= 255);
  }
  FUZZ_CHECK(GetItemRecordIndex(48036) != 0 && GetItemRecordIndex(23052) != 0 && GetItemRecordIndex(63057) != 0);

  // Suit stones: records up to the first zero stone number, at most 100.
  size_t want = 0;
  while (want < 100 && (want + 1) * sizeof(SuitStoneRecord) <= stones.size() &&
         (static_cast<uint8_t>(stones[want * sizeof(SuitStoneRecord)]) | stones[want * sizeof(SuitStoneRecord) + 1]) != 0)
    ++want;
  FUZZ_CHECK(SuitStoneCount == want);
  for (size_t i = 0; i < want; ++i)
    FUZZ_CHECK(std::memcmp(&SuitStoneTable[i + 1], stones.data() + i * sizeof(SuitStoneRecord), sizeof(SuitStoneRecord)) == 0);
  if (want > 0) FUZZ_CHECK(FindSuitStone(SuitStoneTable[1].StoneNumber) == 1);
  FUZZ_CHECK(EquipStoneCount == 0);
  FindItemIndexByName(ItemTable[1].NameText());
  return 0;
}
