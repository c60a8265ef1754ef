/*
 * Loads a counted list of packed records straight into Records, then converts each name in place
 * for display. A stream error on the way empties the vector again and returns false, so a
 * half-read list never stays behind.
 */
#include "engine/tables/PlugIn_Common.h"

#include <cstring>

#include "engine/tables/ShortString.h"
#include "engine/util/EngineLog.h"
#include "engine/util/LocalMessage.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Streams.h"

TPlugIn_Common* wb_PlugInCommon = nullptr;

const std::array<const char*, 4> PlugInMaterialNames = {"木材", "石头", "钢铁", "炭火"};

bool TPlugIn_Common::Load(const std::string& path) {
  if (!FileExists(path)) {
    ShowLocalMessage("PlugIn_MoveMap.dat Not Found");
    return false;
  }
  Records.clear();
  try {
    TFileStream file(path, fmOpenRead | fmShareDenyNone);
    uint8_t head[4];
    file.ReadBuffer(head, 4);
    // The count is little-endian. The top byte is widened to unsigned before its shift, since as
    // an int it could reach the sign bit.
    const uint32_t count = static_cast<uint32_t>(head[0] | head[1] << 8 | head[2] << 16) | uint32_t{head[3]} << 24;
    // The count is checked against the file before anything is allocated.
    const int64_t whole = (file.Size() - 4) / static_cast<int64_t>(sizeof(MoveMapRecord));
    size_t n = count;
    if (static_cast<int64_t>(count) > whole) {
      EngineLogError(ShownPath(path) + ": announces " + std::to_string(count) + " records but holds " +
                     std::to_string(whole));
      n = static_cast<size_t>(whole);
    }
    Records.resize(n);
    if (n > 0) file.ReadBuffer(Records.data(), static_cast<int64_t>(n * sizeof(MoveMapRecord)));
  } catch (const EStreamError& e) {
    EngineLogError(ShownPath(path) + ": " + e.what());
    Records.clear();
    return false;
  }
  // The text goes back into the same 256-byte field, so SetShortStr cuts a converted name at 255
  // bytes.
  for (MoveMapRecord& r : Records) SetShortStr(r.Name, LocalTextZ(ShortStr(r.Name)));
  return true;
}
