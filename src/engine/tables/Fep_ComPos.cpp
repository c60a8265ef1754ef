#include "engine/tables/Fep_ComPos.h"

#include <algorithm>
#include <utility>

#include "engine/Folders.h"
#include "engine/util/EngineLog.h"
#include "platform/Files.h"

namespace {

constexpr size_t kRequirementAt = 36;

uint32_t U32At(const std::string& B, size_t At) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(B[At + i])) << (8 * i);
  return v;
}

}  // namespace

TFep_ComPos::TFep_ComPos() {
  std::string bytes;
  if (!ReadWholeFile(wb_DataFolder + "dat\\cmpnent.dat", bytes)) {
    EngineLogError(wb_DataFolder + "dat\\cmpnent.dat not found!");
    return;
  }
  Parse(bytes);
}

void TFep_ComPos::Parse(const std::string& Bytes) {
  std::fill(FIndex.begin(), FIndex.end(), 0);
  const size_t whole = Bytes.size() / kRecordSize;
  FCount = static_cast<int32_t>(std::min<size_t>(whole, kMaxRecords));
  if (whole > kMaxRecords) EngineLogError("dat\\cmpnent.dat: records past " + std::to_string(kMaxRecords) + " ignored");
  FRequirements.assign(static_cast<size_t>(FCount), 0);
  for (int32_t i = 0; i < FCount; ++i) {
    const size_t at = static_cast<size_t>(i) * kRecordSize;
    const auto item = static_cast<uint16_t>(static_cast<uint8_t>(Bytes[at]) | static_cast<uint8_t>(Bytes[at + 1]) << 8);
    FRequirements[static_cast<size_t>(i)] = U32At(Bytes, at + kRequirementAt);
    if (item != 0) FIndex[item] = static_cast<uint16_t>(i + 1);
  }
}

uint16_t TFep_ComPos::RecipeOf(uint16_t Item) const { return Item == 0 ? 0 : FIndex[Item]; }

uint32_t TFep_ComPos::Requirement(uint16_t Recipe) const {
  if (Recipe < 1 || Recipe > FCount) return 0;
  return FRequirements[Recipe - 1u];
}

TFep_ComPos& EnsureComPos() {
  if (!wb_ComPos) wb_ComPos = new TFep_ComPos();
  return *wb_ComPos;
}

void FreeComPos() { delete std::exchange(wb_ComPos, nullptr); }
