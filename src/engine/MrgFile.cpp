#include "engine/MrgFile.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/Folders.h"
#include "engine/util/EngineLog.h"
#include "engine/util/LocalMessage.h"
#include "engine/util/WireBytes.h"
#include "platform/Paths.h"
#include "platform/Streams.h"
#include "platform/SysUtils.h"
#include "platform/Bytes.h"

namespace {

constexpr size_t kRecordSize = 13;

// The damaged archives the player was told of since the client started.
std::set<std::string>& ToldArchives() {
  static std::set<std::string> told;
  return told;
}

// A damaged archive leaves pictures, sounds or texts out of what the player sees (a
// cut interface archive takes the dialogs' buttons with it): he is told which file
// it is, once a start, in the form the tables' read errors take.
void TellDamaged(const std::string& shownName) {
  if (ToldArchives().insert(shownName).second) ShowLocalMessage(shownName + "读档错误");
}

}  // namespace

void ForgetDamagedArchivesTold() { ToldArchives().clear(); }

Twb_MrgFile::Twb_MrgFile(const std::string& FileName) {
  FFileName = FileName;
  if (wb_DataFolder.empty() || FFileName.find(wb_DataFolder) == std::string::npos)
    FFileName = wb_DataFolder + FFileName;
  // The name as the player knows it: below the data folder, in the client's style.
  std::string shown = FFileName;
  if (!wb_DataFolder.empty() && shown.rfind(wb_DataFolder, 0) == 0) shown.erase(0, wb_DataFolder.size());
  try {
    // Read-only: nothing is ever written to an archive, and a read-only installation
    // must open.
    FStream = std::make_unique<TFileStream>(FFileName, fmOpenRead | fmShareDenyNone);
  } catch (const EStreamError& e) {
    // A missing archive is an empty one: every lookup answers -1 and every read 0.
    // Nothing is created in the data folder.
    EngineLogError("cannot open archive " + ShownPath(FFileName) + ": " + e.what());
    return;
  }
  if (!Load()) TellDamaged(shown);
}

Twb_MrgFile::~Twb_MrgFile() = default;

bool Twb_MrgFile::Load() {
  FFileSize = FStream->Size();
  FStreamPos = 0;
  auto corrupt = [&](const std::string& why) {
    EngineLogError("corrupt archive " + ShownPath(FFileName) + ": " + why);
    FIndex.clear();
    FNames.clear();
    FDataStart = 8;
    return false;
  };
  uint8_t head[8];
  if (FFileSize < 8 || FStream->Read(head, 8) != 8) return corrupt("no header");
  FStreamPos = 8;
  const uint64_t n = LoadU32(head);
  const uint64_t l = LoadU32(head + 4);
  const uint64_t dataStart = 8 + kRecordSize * n + l;
  if (dataStart > static_cast<uint64_t>(FFileSize)) return corrupt("index and names past the end of the file");
  FDataStart = static_cast<int32_t>(dataStart);
  if (n == 0) return true;

  std::vector<uint8_t> block(kRecordSize * n + l);
  if (FStream->Read(block.data(), static_cast<int64_t>(block.size())) != static_cast<int64_t>(block.size()))
    return corrupt("short read");
  FStreamPos += static_cast<int64_t>(block.size());

  const uint64_t dataSize = static_cast<uint64_t>(FFileSize) - dataStart;
  FIndex.resize(n);
  for (uint64_t i = 0; i < n; ++i) {
    const uint8_t* r = block.data() + kRecordSize * i;
    TIndexRecord& rec = FIndex[i];
    rec.Size = LoadU32(r);
    rec.Offset = LoadU32(r + 4);
    // A cut or damaged file loses only the entries whose bytes it no longer holds.
    rec.Damaged = static_cast<uint64_t>(rec.Offset) + rec.Size > dataSize;
    rec.Position = static_cast<int64_t>(LoadU32(r + 8)) - static_cast<int64_t>(dataStart) - rec.Offset;
  }

  // Names end at CR LF, a lone CR or a lone LF; a trailing break adds no name.
  const char* p = reinterpret_cast<const char*>(block.data() + kRecordSize * n);
  const char* end = p + l;
  std::vector<std::string> names;
  while (p < end) {
    const char* e = p;
    while (e < end && *e != '\r' && *e != '\n') ++e;
    names.emplace_back(p, e);
    if (e < end && *e == '\r' && e + 1 < end && e[1] == '\n') ++e;
    p = e < end ? e + 1 : e;
  }
  if (names.size() != n)
    return corrupt(Format("%zu names for %llu entries", names.size(), static_cast<unsigned long long>(n)));

  // Each name keeps its own record even when the list is not in order. A damaged
  // entry is refused here and its name finds nothing; the error log gets one line for
  // the archive, naming the first of them (a cut archive loses hundreds at once).
  FNames.reserve(n);
  uint64_t damaged = 0, first = 0;
  for (uint64_t i = 0; i < n; ++i) {
    if (FIndex[i].Damaged) {
      if (damaged++ == 0) first = i;
      continue;
    }
    FNames.push_back({std::move(names[i]), static_cast<int>(i)});
  }
  if (damaged > 0)
    EngineLogError(Format("archive %s is cut or damaged: %llu of its %llu entries lie past the end of the file, "
                          "refused, the first entry %llu \"%s\" (%u bytes at %u)",
                          ShownPath(FFileName).c_str(), static_cast<unsigned long long>(damaged),
                          static_cast<unsigned long long>(n), static_cast<unsigned long long>(first),
                          names[first].c_str(), FIndex[first].Size, FIndex[first].Offset));
  std::stable_sort(FNames.begin(), FNames.end(),
                   [](const TName& a, const TName& b) { return CompareText(a.Name, b.Name) < 0; });
  for (size_t i = 1; i < FNames.size(); ++i)
    if (CompareText(FNames[i - 1].Name, FNames[i].Name) == 0)
      EngineLogError("archive " + ShownPath(FFileName) + ": duplicate name " + FNames[i].Name);
  return damaged == 0;
}

int Twb_MrgFile::IndexOf(const std::string& Name) const {
  auto it = std::lower_bound(FNames.begin(), FNames.end(), Name,
                             [](const TName& a, const std::string& b) { return CompareText(a.Name, b) < 0; });
  if (it == FNames.end() || CompareText(it->Name, Name) != 0) return -1;
  return it->Index;
}

int Twb_MrgFile::GetSize(int Index) const { return Valid(Index) ? static_cast<int>(FIndex[Index].Size) : -1; }

int Twb_MrgFile::GetPosition(int Index) const {
  return Valid(Index) ? static_cast<int>(FIndex[Index].Position) : -1;
}

int Twb_MrgFile::ReadInside(int Index, void* Buffer, int64_t Count, int64_t Offset) {
  TIndexRecord& rec = FIndex[Index];
  if (Count <= 0 || Buffer == nullptr) {
    rec.Position = Offset;
    return 0;
  }
  int64_t n = 0;
  if (Offset >= 0 && Offset < rec.Size) {
    n = std::min<int64_t>(Count, rec.Size - Offset);
    n = ReadFile(static_cast<int64_t>(FDataStart) + rec.Offset + Offset, Buffer, n);
  }
  if (n < Count)
    EngineLogError(Format("archive %s: entry %d read of %lld bytes at %lld gave %lld", ShownPath(FFileName).c_str(), Index,
                          static_cast<long long>(Count), static_cast<long long>(Offset), static_cast<long long>(n)));
  rec.Position = Offset + n;
  return static_cast<int>(n);
}

int64_t Twb_MrgFile::ReadFile(int64_t At, void* Buffer, int64_t Count) {
  try {
    if (Count >= kAheadSize) {
      // Whole pictures and sounds go straight into the caller's buffer.
      if (FStreamPos != At) FStream->Seek(At, soBeginning);
      const int64_t n = FStream->Read(Buffer, Count);
      FStreamPos = At + n;
      return n;
    }
    // Headers and piecewise reads come from a block read ahead: one read of the file
    // serves many small ones.
    if (At < FAheadAt || At + Count > FAheadAt + FAheadLength) {
      if (FAhead.empty()) FAhead.resize(kAheadSize);
      FAheadLength = 0;
      if (FStreamPos != At) FStream->Seek(At, soBeginning);
      FAheadLength = FStream->Read(FAhead.data(), std::min<int64_t>(kAheadSize, FFileSize - At));
      FAheadAt = At;
      FStreamPos = At + FAheadLength;
    }
    const int64_t n = std::clamp<int64_t>(FAheadAt + FAheadLength - At, 0, Count);
    std::memcpy(Buffer, FAhead.data() + (At - FAheadAt), static_cast<size_t>(n));
    return n;
  } catch (const EStreamError& e) {
    EngineLogError("archive " + ShownPath(FFileName) + ": " + e.what());
    FStreamPos = -1;
    FAheadLength = 0;
    return 0;
  }
}

int Twb_MrgFile::ReadEntry(int Index, void* Buffer) {
  if (!Valid(Index)) return 0;
  return ReadInside(Index, Buffer, FIndex[Index].Size, 0);
}

int Twb_MrgFile::ReadAt(int Index, void* Buffer, int Count, int Offset) {
  if (!Valid(Index)) return 0;
  return ReadInside(Index, Buffer, Count, Offset);
}

int Twb_MrgFile::ReadNext(int Index, void* Buffer, int Count) {
  if (!Valid(Index)) return 0;
  return ReadInside(Index, Buffer, Count, FIndex[Index].Position);
}

void Twb_MrgFile::Seek(int Index, int Offset) {
  if (!Valid(Index)) return;
  FIndex[Index].Position = Offset;
}
