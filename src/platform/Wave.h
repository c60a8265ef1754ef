#pragma once
// Wave data: the format record of a RIFF/WAVE file and a wave loaded whole into memory
// (the sound effects). Only PCM is played: 8-bit unsigned or 16-bit signed, mono or
// stereo, at any rate; the mixer converts to the device's rate while it plays.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

constexpr uint16_t WAVE_FORMAT_PCM = 1;

// The "fmt " chunk as far as PCM needs it (its first 16 bytes, little-endian).
struct TWaveFormatEx {
  uint16_t wFormatTag = 0;
  uint16_t nChannels = 0;
  uint32_t nSamplesPerSec = 0;
  uint32_t nAvgBytesPerSec = 0;
  uint16_t nBlockAlign = 0;
  uint16_t wBitsPerSample = 0;

  // Reads a format chunk's bytes; bytes past the end read as zero.
  static TWaveFormatEx FromBytes(const uint8_t* data, size_t size);
  // PCM, 1 or 2 channels, 8 or 16 bits, a rate the mixer accepts.
  bool Playable() const;
  // Bytes of one sample frame, from channels and bits (the stored block align is not
  // trusted: a wrong one would misalign every frame).
  int FrameBytes() const { return nChannels * (wBitsPerSample / 8); }
};

// The rates a wave or a frequency setting may have, as the sound hardware allowed.
constexpr uint32_t WAVE_MIN_RATE = 100;
constexpr uint32_t WAVE_MAX_RATE = 200000;

// Raised when wave data cannot be played; the text is the sound library's own.
class EWaveError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
extern const char* const SWaveInvalid;  // "Wave is invalid"

// One frame of PCM bytes (FrameBytes() long) as 16-bit left and right; mono goes to both.
void DecodePcmFrame(const TWaveFormatEx& format, const uint8_t* frame, int16_t& left, int16_t& right);
// `frames` frames of PCM bytes into interleaved 16-bit stereo, as DecodePcmFrame does
// each one.
void DecodePcmFrames(const TWaveFormatEx& format, const uint8_t* bytes, size_t frames, int16_t* stereo);

class TWave {
 public:
  // Parses a RIFF/WAVE file. Raises EWaveError (SWaveInvalid) when it is not one, is
  // cut short before its sample data, or is not playable PCM; the wave is then empty.
  // A data chunk longer than the file keeps the whole frames that are present.
  void LoadFromMemory(const void* data, size_t size);
  void LoadFromMemory(const std::string& bytes) { LoadFromMemory(bytes.data(), bytes.size()); }
  void Clear();

  bool Empty() const { return FFrames == 0; }
  const TWaveFormatEx& Format() const { return FFormat; }
  uint32_t SampleRate() const { return FFormat.nSamplesPerSec; }
  size_t FrameCount() const { return FFrames; }
  // Frame i (< FrameCount) as 16-bit stereo.
  void Frame(size_t i, int16_t& left, int16_t& right) const {
    left = FSamples[2 * i];
    right = FSamples[2 * i + 1];
  }
  // All frames, interleaved left and right.
  const int16_t* Samples() const { return FSamples.data(); }

 private:
  TWaveFormatEx FFormat;
  std::vector<int16_t> FSamples;  // decoded once: interleaved stereo at the wave's own rate
  size_t FFrames = 0;
};
