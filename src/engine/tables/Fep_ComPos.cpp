#include "engine/tables/Fep_ComPos.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "engine/Folders.h"
#include "engine/util/EngineLog.h"
#include "engine/util/LocalMessage.h"
#include "platform/Files.h"

TFep_ComPos::TFep_ComPos() {
  std::string bytes;
  const std::string name = wb_DataFolder + "dat\\cmpnent.dat";
  if (!FileExists(name) || !ReadWholeFile(name, bytes)) {
    EngineLogError(wb_DataFolder + "dat\\cmpnent.dat not found!");
    ShowLocalMessage(wb_DataFolder + "dat\\cmpnent.dat not found!");
    return;
  }
  Parse(bytes);
}

void TFep_ComPos::Parse(const std::string& Bytes) {
  std::fill(FIndex.begin(), FIndex.end(), 0);
  std::fill(FRecords.begin(), FRecords.end(), CraftRecipe{});
  const size_t whole = Bytes.size() / kRecordSize;
  FCount = static_cast<int32_t>(std::min<size_t>(whole, kMaxRecords));
  if (whole > kMaxRecords)
    EngineLogError("dat\\cmpnent.dat: " + std::to_string(whole) + " records, those past " +
                   std::to_string(kMaxRecords) + " ignored");
  if (FCount > 0) std::memcpy(&FRecords[1], Bytes.data(), static_cast<size_t>(FCount) * kRecordSize);
  for (int32_t i = 1; i <= FCount; ++i)
    if (const uint16_t item = FRecords[static_cast<size_t>(i)].ResultItem; item != 0) FIndex[item] = static_cast<uint16_t>(i);
}

uint16_t TFep_ComPos::RecipeOf(uint16_t Item) const { return Item == 0 ? 0 : FIndex[Item]; }

const CraftRecipe& TFep_ComPos::Record(int32_t Recipe) const {
  return Recipe >= 1 && Recipe <= kMaxRecords ? FRecords[static_cast<size_t>(Recipe)] : FRecords[0];
}

uint32_t TFep_ComPos::Requirement(uint16_t Recipe) const {
  if (Recipe < 1 || Recipe > FCount) return 0;
  const CraftRecipe& r = FRecords[Recipe];
  return static_cast<uint32_t>(r.Skills[0].Level) << 16 | static_cast<uint32_t>(r.Skills[0].Code) >> 16;
}

TFep_ComPos& EnsureComPos() {
  if (!wb_ComPos) wb_ComPos = new TFep_ComPos();
  return *wb_ComPos;
}

void FreeComPos() { delete std::exchange(wb_ComPos, nullptr); }
