#include "engine/sound/WaveStream.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/MrgFile.h"
#include "engine/util/EngineLog.h"
#include "platform/Bytes.h"
#include "platform/Wave.h"

namespace {
// The PCM part of the format record every wave carries.
constexpr int64_t kFormatRecordSize = 16;
}  // namespace

Twb_WaveStream::Twb_WaveStream(Twb_MrgFile& archive, int entry)
    : FArchive(&archive), FEntry(entry), FEntrySize(std::max(archive.GetSize(entry), 0)) {}

void Twb_WaveStream::Open() {
  if (FOpened) throw EWaveError("Stream has already been opened");
  uint8_t head[12];
  if (FEntrySize < 12 || FArchive->ReadAt(FEntry, head, 12, 0) != 12 || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    throw EWaveError(SWaveInvalid);

  // The RIFF length is not trusted either: the chunks are walked to the entry's end.
  bool haveFormat = false, haveData = false;
  int64_t pos = 12;
  while (pos + 8 <= FEntrySize) {
    uint8_t chunk[8];
    if (FArchive->ReadAt(FEntry, chunk, 8, static_cast<int>(pos)) != 8) break;
    if (LoadU32(chunk) == 0) break;
    const int64_t body = pos + 8;
    const int64_t length = std::min<int64_t>(LoadU32(chunk + 4), FEntrySize - body);
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      // A format chunk shorter than the format record cannot describe the samples;
      // read as zeroes it would play nothing sensible.
      if (length < kFormatRecordSize) {
        EngineLogError("wave: format chunk of " + std::to_string(length) + " bytes in archive entry " +
                       std::to_string(FEntry) + ", needs " + std::to_string(kFormatRecordSize));
        throw EWaveError(SWaveInvalid);
      }
      SetFormatSize(static_cast<int>(length));
      if (FArchive->ReadAt(FEntry, FormatData(), static_cast<int>(length), static_cast<int>(body)) != length)
        throw EWaveError(SWaveInvalid);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      FDataStart = body;
      FDataSize = length;
      haveData = true;
    }
    pos = body + length + (length & 1);  // chunks are padded to even lengths
  }
  if (!haveFormat || !haveData) throw EWaveError(SWaveInvalid);
  FOpened = true;
  SetPosition(0);
}

int Twb_WaveStream::ReadWave(void* buffer, int count) {
  if (!FOpened) throw EWaveError("Stream not opend");
  const int64_t pos = Position();
  if (pos >= FDataSize) return 0;
  const int want = static_cast<int>(std::min<int64_t>(count, FDataSize - pos));
  const int got = FArchive->ReadAt(FEntry, buffer, want, static_cast<int>(FDataStart + pos));
  return std::max(got, 0);
}
