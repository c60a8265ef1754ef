/*
 * Reads a four-byte little-endian record count and the fixed-size records after it; a missing file
 * fails without a log line, a short or unreadable one with one.
 */
#include "engine/tables/CountedFile.h"

#include "engine/util/EngineLog.h"
#include "platform/Files.h"
#include "platform/Streams.h"
#include "platform/Paths.h"

bool ReadCountedBlock(const std::string& path, size_t recordSize, std::vector<uint8_t>& bytes, uint32_t& count) {
  if (!FileExists(path)) return false;
  try {
    TFileStream file(path, fmOpenRead | fmShareDenyNone);
    uint8_t head[4];
    file.ReadBuffer(head, 4);
    count = static_cast<uint32_t>(head[0] | head[1] << 8 | head[2] << 16) | static_cast<uint32_t>(head[3]) << 24;
    // Checked against the file before anything is allocated: a damaged count must
    // not ask for gigabytes.
    const int64_t need = static_cast<int64_t>(count) * static_cast<int64_t>(recordSize);
    // Ten records of 20 bytes need 200; a 150-byte file is refused as holding 7. Extra bytes at
    // the end are accepted. count is already set here, so callers must go by the return value.
    if (file.Size() - 4 < need) {
      EngineLogError(ShownPath(path) + ": announces " + std::to_string(count) + " records but holds " +
                    std::to_string((file.Size() - 4) / static_cast<int64_t>(recordSize)));
      return false;
    }
    bytes.resize(static_cast<size_t>(need));
    if (need > 0) file.ReadBuffer(bytes.data(), need);
    return true;
  } catch (const EStreamError& e) {
    EngineLogError(ShownPath(path) + ": " + e.what());
    return false;
  }
}
