/*
 * Turns a RIFF/WAVE image into interleaved 16-bit stereo. LoadFromMemory walks the chunks until it
 * has a format and sample data, checks that the format is playable, then decodes everything in one
 * go. Failures print their reason to stderr and throw the same EWaveError text.
 */
#include "platform/Wave.h"

#include <cstdio>
#include <cstring>

#include "platform/Bytes.h"

const char* const SWaveInvalid = "Wave is invalid";

namespace {

[[noreturn]] void Invalid(const char* why) {
  std::fprintf(stderr, "wave: %s\n", why);
  throw EWaveError(SWaveInvalid);
}

}  // namespace

TWaveFormatEx TWaveFormatEx::FromBytes(const uint8_t* data, size_t size) {
  // Short input is copied over zeros, so the loads below never read past the caller's data.
  uint8_t raw[16] = {};
  if (data != nullptr && size > 0) std::memcpy(raw, data, size < sizeof raw ? size : sizeof raw);
  TWaveFormatEx f;
  f.wFormatTag = LoadU16(raw);
  f.nChannels = LoadU16(raw + 2);
  f.nSamplesPerSec = LoadU32(raw + 4);
  f.nAvgBytesPerSec = LoadU32(raw + 8);
  f.nBlockAlign = LoadU16(raw + 12);
  f.wBitsPerSample = LoadU16(raw + 14);
  return f;
}

bool TWaveFormatEx::Playable() const {
  return wFormatTag == WAVE_FORMAT_PCM && (nChannels == 1 || nChannels == 2) &&
         (wBitsPerSample == 8 || wBitsPerSample == 16) && nSamplesPerSec >= WAVE_MIN_RATE &&
         nSamplesPerSec <= WAVE_MAX_RATE;
}

void DecodePcmFrame(const TWaveFormatEx& format, const uint8_t* frame, int16_t& left, int16_t& right) {
  if (format.wBitsPerSample == 8) {
    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    left = static_cast<int16_t>((frame[0] - 128) * 256);
    right = format.nChannels == 2 ? static_cast<int16_t>((frame[1] - 128) * 256) : left;
  } else {
    left = static_cast<int16_t>(LoadU16(frame));
    right = format.nChannels == 2 ? static_cast<int16_t>(LoadU16(frame + 2)) : left;
  }
}

void DecodePcmFrames(const TWaveFormatEx& format, const uint8_t* bytes, size_t frames, int16_t* stereo) {
  // One loop per layout, so that none of them asks about the layout per frame.
  if (format.wBitsPerSample == 8) {
    if (format.nChannels == 2) {
      // Stereo bytes are already interleaved left and right, so the frames convert as one run of 2
      // * frames samples.
      for (size_t i = 0; i < 2 * frames; ++i) stereo[i] = static_cast<int16_t>((bytes[i] - 128) * 256);
    } else {
      for (size_t i = 0; i < frames; ++i)
        stereo[2 * i] = stereo[2 * i + 1] = static_cast<int16_t>((bytes[i] - 128) * 256);
    }
  } else if (format.nChannels == 2) {
    for (size_t i = 0; i < 2 * frames; ++i) stereo[i] = static_cast<int16_t>(LoadU16(bytes + 2 * i));
  } else {
    for (size_t i = 0; i < frames; ++i) stereo[2 * i] = stereo[2 * i + 1] = static_cast<int16_t>(LoadU16(bytes + 2 * i));
  }
}

void TWave::Clear() {
  FFormat = TWaveFormatEx{};
  FSamples.clear();
  FSamples.shrink_to_fit();
  FFrames = 0;
}

void TWave::LoadFromMemory(const void* data, size_t size) {
  // Clearing first and setting the members only after every check leaves the wave empty when
  // Invalid throws.
  Clear();
  const auto* bytes = static_cast<const uint8_t*>(data);
  if (bytes == nullptr || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0)
    Invalid("no RIFF/WAVE header");
  // The RIFF length is not trusted: the chunks are walked to the end of what we hold.
  TWaveFormatEx format;
  bool haveFormat = false, haveData = false;
  size_t dataPos = 0, dataSize = 0;
  size_t pos = 12;
  // pos never exceeds size here, so the unsigned subtraction cannot wrap. The two chunks may come
  // in either order, and the first of each kind counts.
  while (size - pos >= 8 && !(haveFormat && haveData)) {
    const uint8_t* head = bytes + pos;
    const uint32_t length = LoadU32(head + 4);
    pos += 8;
    const size_t avail = size - pos;
    if (std::memcmp(head, "fmt ", 4) == 0 && !haveFormat) {
      if (length < 16 || length > avail) Invalid("format chunk cut short");
      format = TWaveFormatEx::FromBytes(bytes + pos, length);
      haveFormat = true;
    } else if (std::memcmp(head, "data", 4) == 0 && !haveData) {
      dataPos = pos;
      dataSize = length;
      if (length > avail) {
        std::fprintf(stderr, "wave: data chunk of %u bytes holds only %zu\n", length, avail);
        dataSize = avail;
      }
      haveData = true;
    }
    // A chunk that reaches the end is the last one; stopping here keeps pos within size whatever
    // length claims.
    if (length >= avail) break;
    // A length of 5 moves pos by 6.
    pos += length + (length & 1);  // chunks are padded to even lengths
    if (pos > size) break;
  }
  if (!haveFormat) Invalid("no format chunk");
  if (!haveData) Invalid("no data chunk");
  if (!format.Playable()) Invalid("not a playable PCM format");

  // Playable has limited this to 1, 2 or 4 bytes, so the division is never by zero. An incomplete
  // last frame is dropped: 10 bytes of 16-bit stereo give 2 frames. A data chunk without a whole
  // frame loads as an empty wave, without an error.
  const size_t frameBytes = static_cast<size_t>(format.FrameBytes());
  const size_t frames = dataSize / frameBytes;
  FSamples.resize(frames * 2);
  DecodePcmFrames(format, bytes + dataPos, frames, FSamples.data());
  FFormat = format;
  FFrames = frames;
}
