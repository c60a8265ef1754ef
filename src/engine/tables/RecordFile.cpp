/*
 * Works out from the file's size how many whole records fit the caller's table, reads them in one
 * call and reports the outcome in a TRecordRead. Stream errors become flags here instead of
 * reaching the caller, and LogRecordRead later turns those flags into log lines.
 */
#include "engine/tables/RecordFile.h"

#include <algorithm>
#include <memory>

#include "engine/util/EngineLog.h"
#include "platform/Streams.h"
#include "platform/Paths.h"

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
  // A file shorter than the offset counts as empty. With 1000 bytes and 237-byte records there are
  // 4 whole records and a tail of 52 bytes.
  const int64_t bytes = std::max<int64_t>(0, file->Size() - offset);
  const auto size = static_cast<int64_t>(recordSize);
  result.FileRecords = bytes / size;
  result.PartialTail = bytes % size != 0;
  const int64_t wanted = std::min<int64_t>(result.FileRecords, std::max(0, maxRecords));
  // Set before the early return, so a table without room still reports the records it left out.
  result.Truncated = wanted < result.FileRecords;
  if (wanted == 0) return result;
  try {
    file->SetPosition(offset);
  } catch (const EStreamError&) {
    result.ReadFailed = true;
    return result;
  }
  const int64_t got = file->Read(dest, wanted * size);
  // After a short read only complete records count, though bytes of a broken one may already lie
  // in dest behind them.
  result.Records = static_cast<int>(std::max<int64_t>(0, got) / size);
  result.ReadFailed = got < wanted * size;
  return result;
}

void LogRecordRead(const std::string& name, const TRecordRead& r, size_t recordSize) {
  if (r.OpenFailed) EngineLogError(ShownPath(name) + ": cannot be opened");
  if (r.PartialTail)
    EngineLogError(ShownPath(name) + ": ends inside a record of " + std::to_string(recordSize) + " bytes; the tail is ignored");
  if (r.Truncated)
    EngineLogError(ShownPath(name) + ": holds " + std::to_string(r.FileRecords) + " records, more than the table has room for; " +
                   std::to_string(r.Records) + " kept");
  if (r.ReadFailed) EngineLogError(ShownPath(name) + ": read error; " + std::to_string(r.Records) + " whole records kept");
}
