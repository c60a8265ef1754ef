#include "engine/tables/RecordFile.h"

#include <algorithm>
#include <memory>

#include "platform/Streams.h"

TRecordRead ReadRecordBlock(const std::string& fileName, void* dest, size_t recordSize, int maxRecords,
                            int64_t offset) {
  TRecordRead result;
  std::unique_ptr<TFileStream> file;
  try {
    file = std::make_unique<TFileStream>(fileName, fmOpenRead | fmShareDenyNone);
  } catch (const EStreamError&) {
    result.OpenFailed = true;
    return result;
  }
  const int64_t bytes = std::max<int64_t>(0, file->Size() - offset);
  const auto size = static_cast<int64_t>(recordSize);
  result.FileRecords = bytes / size;
  result.PartialTail = bytes % size != 0;
  const int64_t wanted = std::min<int64_t>(result.FileRecords, std::max(0, maxRecords));
  result.Truncated = wanted < result.FileRecords;
  if (wanted == 0) return result;
  try {
    file->SetPosition(offset);
  } catch (const EStreamError&) {
    result.ReadFailed = true;
    return result;
  }
  const int64_t got = file->Read(dest, wanted * size);
  result.Records = static_cast<int>(std::max<int64_t>(0, got) / size);
  result.ReadFailed = got < wanted * size;
  return result;
}
