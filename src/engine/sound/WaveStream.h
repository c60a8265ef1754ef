#pragma once
// Background music read in place from a wave entry of an .mrg archive: only the RIFF
// header is parsed at open, and the sample bytes are read piece by piece as the audio
// stream asks for them, never copied whole.
#include <cstdint>

#include "platform/WaveStream.h"

class Twb_MrgFile;

class Twb_WaveStream : public TCustomWaveStream2 {
 public:
  // The archive must outlive the stream.
  Twb_WaveStream(Twb_MrgFile& archive, int entry);

  // Parses the wave header. Raises EWaveError: "Stream has already been opened" on a
  // second open, "Wave is invalid" when the entry is not a RIFF/WAVE file with a
  // format and a data chunk. Chunk lengths are not trusted: the sample data is cut to
  // what the entry holds.
  void Open();

  Twb_MrgFile* FArchive;
  int FEntry;
  int64_t FEntrySize;
  bool FOpened = false;
  int64_t FDataStart = 0;  // offset of the first sample byte inside the entry
  int64_t FDataSize = 0;

 protected:
  int64_t GetSize() const override { return FOpened ? FDataSize : 0; }
  // Raises EWaveError ("Stream not opend") before a successful open.
  int ReadWave(void* buffer, int count) override;
};
