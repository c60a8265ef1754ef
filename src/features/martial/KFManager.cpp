/*
 * Reads the art name table from disk and answers lookups by art id, along with small helpers for
 * the training and restriction lists. The constructor loads the table once; GetArtName then scans
 * only the first NameCount records, so the zero record at the end is never matched.
 */
#include "features/martial/KFManager.h"

#include <string>
#include <utility>

#include "engine/Folders.h"
#include "engine/tables/RecordFile.h"
#include "engine/tables/ShortString.h"
#include "engine/util/EngineLog.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Streams.h"

TSC_KFManager* wb_KFManager = nullptr;

namespace {

// The number of characters of Id written in decimal, a minus sign counted: the kind of
// an art id is told by it.
int DecimalLength(int32_t Id) { return static_cast<int>(std::to_string(Id).size()); }

}  // namespace

TSC_KFManager::TSC_KFManager() { LoadArtNames(wb_DataFolder + "dat\\KFName.dat"); }

void TSC_KFManager::LoadArtNames(const std::string& File) {
  // The table is emptied before anything is read, so each early return leaves a valid table
  // without names.
  Names.assign(1, TKFNameRec{});
  NameCount = 0;
  if (!FileExists(File)) return;
  uint8_t head[2] = {};
  try {
    TFileStream file(File, fmOpenRead | fmShareDenyNone);
    file.ReadBuffer(head, 2);
  } catch (const EStreamError& e) {
    EngineLogError(ShownPath(File) + ": " + e.what());
    return;
  }
  // The count is stored low byte first: bytes 44 and 1 give 44 + 256 = 300. The records follow at
  // offset 2.
  const uint16_t count = static_cast<uint16_t>(head[0] | head[1] << 8);
  std::vector<TKFNameRec> names(size_t{count} + 1, TKFNameRec{});
  const TRecordRead r = ReadRecordBlock(File, names.data(), sizeof(TKFNameRec), count, 2);
  // A damaged table must not stop the start: the names it does hold still serve.
  if (r.Records < count)
    EngineLogError(ShownPath(File) + ": announces " + std::to_string(count) + " art names but holds " +
                   std::to_string(r.Records) + "; those are kept");
  names.resize(static_cast<size_t>(r.Records) + 1);
  // After a short read this slot may hold part of a record, so it is cleared to become the end
  // record.
  names.back() = TKFNameRec{};
  Names = std::move(names);
  NameCount = static_cast<uint16_t>(r.Records);
}

std::string TSC_KFManager::GetArtName(int32_t Id, int32_t /*FighterSlot*/) const {
  const int length = DecimalLength(Id);
  if (length != 4 && length != 6) return {};
  const int32_t art = length == 6 ? Id / 100 : Id;
  // Only the move codes are held back: 550312 gives art 5503 and no name, while 5503 itself is
  // looked up.
  if (length == 6 && art >= 5500 && art <= 5529) return {};
  for (uint16_t i = 0; i < NameCount; ++i)
    if (Names[i].Id == art) return ShortStr(Names[i].Name);
  return {};
}

void TSC_KFManager::ClearTrainList() {
  FTrainList = {};
  FTrainCount = 0;
}

// A listed art whose value is 0 looks the same to the caller as one not listed.
uint8_t TSC_KFManager::RestrictedValue(uint16_t Art) const {
  for (const TRestrictedArt& r : FRestrictedArts)
    if (r.Art == Art) return r.Value;
  return 0;
}
