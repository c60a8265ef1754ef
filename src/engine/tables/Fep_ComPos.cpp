/*
 * Holds the crafting recipes in 1-based slots, with a reverse index from result item to recipe
 * number. Both ways of filling it, the constructor from the file and Parse from bytes, end in
 * Finish, which sets the count, zeroes the unused slots and builds the index. EnsureComPos and
 * FreeComPos bound the life of the shared table, so references into it must not be kept past
 * FreeComPos.
 */
#include "engine/tables/Fep_ComPos.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/Folders.h"
#include "engine/util/EngineLog.h"
#include "engine/util/LocalMessage.h"
#include "platform/Files.h"
#include "platform/Streams.h"

TFep_ComPos::TFep_ComPos() {
  const std::string name = wb_DataFolder + "dat\\cmpnent.dat";
  if (!FileExists(name)) {
    // The arrays are allocated without being cleared, so Finish has to run even when there is
    // nothing to read.
    Finish(0);
    EngineLogError(wb_DataFolder + "dat\\cmpnent.dat not found!");
    ShowLocalMessage(wb_DataFolder + "dat\\cmpnent.dat not found!");
    return;
  }
  // Straight into the slots: the file is read once a visit, and whole.
  TFileStream file(name, fmOpenRead | fmShareDenyNone);
  // The division drops a trailing part record: 120 bytes hold 2 records of 55. A negative size
  // counts as 0.
  const auto whole = static_cast<size_t>(std::max<int64_t>(file.Size(), 0)) / kRecordSize;
  const size_t wanted = std::min<size_t>(whole, kMaxRecords) * kRecordSize;
  const int64_t got = wanted > 0 ? file.Read(&FRecords[1], static_cast<int64_t>(wanted)) : 0;
  // When EnsureComPos is the caller, the throw leaves wb_ComPos null, so its next call tries the
  // file again.
  if (got != static_cast<int64_t>(wanted)) throw EReadError("dat\\cmpnent.dat: the file ended early");
  Finish(whole);
}

void TFep_ComPos::Parse(const std::string& Bytes) {
  const size_t whole = Bytes.size() / kRecordSize;
  const size_t count = std::min<size_t>(whole, kMaxRecords);
  if (count > 0) std::memcpy(&FRecords[1], Bytes.data(), count * kRecordSize);
  Finish(whole);
}

// Takes the uncapped number of records, so that it can log how many the file had.
void TFep_ComPos::Finish(size_t Whole) {
  FCount = static_cast<int32_t>(std::min<size_t>(Whole, kMaxRecords));
  if (Whole > kMaxRecords)
    EngineLogError("dat\\cmpnent.dat: " + std::to_string(Whole) + " records, those past " +
                   std::to_string(kMaxRecords) + " ignored");
  FRecords[0] = CraftRecipe{};
  std::fill(FRecords.get() + FCount + 1, FRecords.get() + kMaxRecords + 1, CraftRecipe{});
  std::fill(FIndex.get(), FIndex.get() + 65'536, uint16_t{0});
  for (int32_t i = 1; i <= FCount; ++i)
    if (const uint16_t item = FRecords[static_cast<size_t>(i)].ResultItem; item != 0) FIndex[item] = static_cast<uint16_t>(i);
}

uint16_t TFep_ComPos::RecipeOf(uint16_t Item) const { return Item == 0 ? 0 : FIndex[Item]; }

uint32_t TFep_ComPos::Requirement(uint16_t Recipe) const {
  if (Recipe < 1 || Recipe > FCount) return 0;
  const CraftRecipe& r = FRecords[Recipe];
  // Offset 36 falls inside the first skill, whose code takes bytes 34 to 37 and whose level takes
  // 38 and 39. Code 0x00020005 with level 3 gives 0x00030002.
  return static_cast<uint32_t>(r.Skills[0].Level) << 16 | static_cast<uint32_t>(r.Skills[0].Code) >> 16;
}

TFep_ComPos& EnsureComPos() {
  if (!wb_ComPos) wb_ComPos = std::make_unique<TFep_ComPos>();
  return *wb_ComPos;
}

void FreeComPos() { wb_ComPos.reset(); }
