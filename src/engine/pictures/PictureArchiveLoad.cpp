// Loading pictures straight from archive entries: each reads the whole entry and
// hands its bytes to the picture's own decoder, which checks every length against it.
#include <string>

#include "engine/Jpeg.h"
#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/EngineLog.h"
#include "engine/pictures/PlainPic.h"
#include "platform/Paths.h"
#include "platform/SysUtils.h"

namespace {

// The entry's bytes; false (with a log line) when the entry cannot be read whole.
bool ReadWholeEntry(Twb_MrgFile& archive, int entry, std::string& out) {
  const int size = archive.GetSize(entry);
  if (size < 0) {
    EngineLogError("picture entry " + IntToStr(entry) + " not in the archive " + ShownPath(archive.FileName()));
    return false;
  }
  out.assign(static_cast<size_t>(size), '\0');
  if (size > 0 && archive.ReadEntry(entry, out.data()) != size) {
    EngineLogError("picture entry " + IntToStr(entry) + " could not be read from " + ShownPath(archive.FileName()));
    return false;
  }
  return true;
}

}  // namespace

bool Twb_PlainPic::LoadFromMrg(Twb_MrgFile& Archive, int Entry) {
  std::string data;
  return ReadWholeEntry(Archive, Entry, data) && LoadFromBytes(data);
}

bool Twb_Mem8bit::LoadFromMrg(Twb_MrgFile& Archive, int Entry) {
  std::string data;
  return ReadWholeEntry(Archive, Entry, data) && LoadFromBytes(data);
}

bool TIJL_JpgToBmp::Open(int Index, Twb_MrgFile& Archive) {
  std::string data;
  if (!ReadWholeEntry(Archive, Index, data)) {
    FOpen = false;
    return false;
  }
  return Open(data);
}
