#pragma once
// A source of wave sample data read piece by piece (music), for an audio stream to
// play. A subclass supplies the sample bytes and their size and fills the format
// record; the stream keeps the read position, 0 being the first sample byte.
#include <cstdint>
#include <vector>

#include "platform/Wave.h"

class TCustomWaveStream2 {
 public:
  TCustomWaveStream2() = default;
  virtual ~TCustomWaveStream2() = default;
  TCustomWaveStream2(const TCustomWaveStream2&) = delete;
  TCustomWaveStream2& operator=(const TCustomWaveStream2&) = delete;

  // The format record: the bytes of the wave's "fmt " chunk. SetFormatSize makes room
  // (zeroed) for the subclass to fill through FormatData.
  int FormatSize() const { return static_cast<int>(FFormat.size()); }
  void SetFormatSize(int size) { FFormat.assign(size > 0 ? static_cast<size_t>(size) : 0, 0); }
  uint8_t* FormatData() { return FFormat.data(); }
  // The record read as PCM fields (all zero while there is none).
  TWaveFormatEx Format() const { return TWaveFormatEx::FromBytes(FFormat.data(), FFormat.size()); }

  // Bytes of sample data.
  int64_t Size() const { return GetSize(); }
  int64_t Position() const { return FPosition; }
  void SetPosition(int64_t position) { FPosition = position < 0 ? 0 : position; }
  // Reads up to count bytes at the position and moves past them; the count read.
  int Read(void* buffer, int count);

 protected:
  virtual int64_t GetSize() const { return 0; }
  // Reads up to count bytes of sample data at Position(); returns the count read.
  virtual int ReadWave(void* buffer, int count) = 0;

 private:
  std::vector<uint8_t> FFormat;
  int64_t FPosition = 0;
};
