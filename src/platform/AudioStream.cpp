/*
 * Streams a wave source to the mixer through a ring of raw sample bytes. Update reads bytes in at
 * the tail, and the nested voice decodes whole frames out at the head when the mixer asks for
 * them. Both sides share FRead and FFill, and a ring that runs dry counts as the end only once
 * FEndOfData is set. RecreateBuf must have accepted a format first: until then FFrameBytes is 0,
 * and playing, filling and pulling do nothing.
 */
#include "platform/AudioStream.h"

#include <algorithm>
#include <climits>
#include <cstdio>

#include "platform/DXSound.h"
#include "platform/Mixer.h"
#include "platform/WaveStream.h"

class TAudioStream::TVoice final : public TMixerVoice {
 public:
  TVoice(TMixer& mixer, TAudioStream& owner) : TMixerVoice(mixer), FOwner(owner) {}

 protected:
  TPull PullFrame(int16_t& left, int16_t& right) override {
    if (FOwner.PullFrame(left, right)) return TPull::Frame;
    return FOwner.FEndOfData ? TPull::End : TPull::Starved;
  }
  const int16_t* PeekFrames(size_t want, size_t& count) override { return FOwner.PeekFrames(want, count); }
  void SkipFrames(size_t count) override { FOwner.SkipFrames(count); }

 private:
  TAudioStream& FOwner;
};

TAudioStream::TAudioStream(TDXSound& sound) : FSound(sound), FVoice(std::make_unique<TVoice>(sound.Mixer(), *this)) {}

// Defined here because the unique_ptr needs the complete TVoice to delete it.
TAudioStream::~TAudioStream() = default;

void TAudioStream::SetWaveStream(TCustomWaveStream2* stream) {
  FWaveStream = stream;
  RecreateBuf();
}

void TAudioStream::RecreateBuf() {
  FVoice->Pause();
  FVoice->Rewind();
  FRing.clear();
  FDecoded.clear();
  FRead = FFill = 0;
  FEndOfData = false;
  FReportedShortRead = false;
  FFrameBytes = 0;
  if (!FWaveStream) return;
  const TWaveFormatEx format = FWaveStream->Format();
  if (!format.Playable()) {
    std::fprintf(stderr, "sound: stream format (tag %u, %u channels, %u bits, %u Hz) is not playable\n",
                 format.wFormatTag, format.nChannels, format.wBitsPerSample, format.nSamplesPerSec);
    return;
  }
  FFormat = format;
  FFrameBytes = static_cast<size_t>(format.FrameBytes());
  // 44100 Hz with 1000 ms gives 44100 frames. At least one frame is kept because the ring's size
  // is used as a divisor.
  const size_t frames = std::max<size_t>(1, static_cast<size_t>(format.nSamplesPerSec) * FBufferLength / 1000);
  FRing.assign(frames * FFrameBytes, 0);
  FDecoded.assign(frames * 2, 0);
  FWaveStream->SetPosition(0);
  FVoice->SetVolume(FVolume);
  ApplyRate();
}

void TAudioStream::SetVolume(int volume) {
  FVolume = std::clamp(volume, -10000, 0);
  FVoice->SetVolume(FVolume);
}

void TAudioStream::SetFrequency(int frequency) {
  FFrequency = frequency < 0 ? 0 : frequency;
  ApplyRate();
}

void TAudioStream::ApplyRate() {
  if (FFrameBytes == 0) return;
  const uint32_t rate = FFrequency > 0 ? std::clamp(static_cast<uint32_t>(FFrequency), WAVE_MIN_RATE, WAVE_MAX_RATE)
                                       : FFormat.nSamplesPerSec;
  FVoice->SetSourceRate(rate);
}

void TAudioStream::Play() {
  if (FFrameBytes == 0 || !FSound.Initialized()) return;
  // Bytes left in the ring by Stop are kept, so a resume goes on with the next unplayed frame.
  if (FFill == 0) Update();
  FVoice->Start();
}

void TAudioStream::Stop() { FVoice->Pause(); }

bool TAudioStream::Playing() const { return FVoice->Playing(); }

void TAudioStream::Update() {
  if (FFrameBytes == 0 || !FWaveStream) return;
  // A stream switched to looping after it ran out can fill again.
  if (FLooped) FEndOfData = false;
  const size_t capacity = FRing.size();
  // A trailing partial frame is never read: looping past it would misalign the rest.
  const int64_t size = FWaveStream->Size() - FWaveStream->Size() % static_cast<int64_t>(FFrameBytes);
  bool rewound = false;  // rewound without reading since: a stream that yields nothing
  while (FFill < capacity && !FEndOfData) {
    const int64_t pos = FWaveStream->Position();
    if (pos >= size) {
      if (!FLooped || size <= 0) {
        FEndOfData = true;
        break;
      }
      if (rewound) break;
      Restart();
      rewound = true;
      continue;
    }
    // One read stops at the ring's end, so free space that wraps takes a second pass. With a
    // capacity of 1000, FRead 700 and FFill 200, the tail is 900 and at most 100 bytes are read
    // before the next pass starts at 0.
    const size_t tail = (FRead + FFill) % capacity;
    const size_t want = std::min({capacity - FFill, capacity - tail, static_cast<size_t>(size - pos),
                                  static_cast<size_t>(INT_MAX)});
    const int got = FWaveStream->Read(&FRing[tail], static_cast<int>(want));
    if (got <= 0) {
      // The source gave out before its size: treat it as the end (said once per buffer).
      if (!FReportedShortRead)
        std::fprintf(stderr, "sound: stream read failed at %lld of %lld\n", static_cast<long long>(pos),
                     static_cast<long long>(size));
      FReportedShortRead = true;
      // A looped stream gets one rewind. If the read after it fails too, the loop breaks without
      // marking the end, and the next Update tries again.
      if (FLooped && !rewound) {
        Restart();
        rewound = true;
        continue;
      }
      if (!FLooped) FEndOfData = true;
      break;
    }
    rewound = false;
    FFill += static_cast<size_t>(got);
  }
}

void TAudioStream::Restart() {
  FFill -= FFill % FFrameBytes;  // bytes of a frame cut short would shift every later one
  FWaveStream->SetPosition(0);
}

bool TAudioStream::PullFrame(int16_t& left, int16_t& right) {
  if (FFrameBytes == 0 || FFill < FFrameBytes) return false;
  DecodePcmFrame(FFormat, &FRing[FRead], left, right);
  FRead = (FRead + FFrameBytes) % FRing.size();
  FFill -= FFrameBytes;
  return true;
}

// The frames stay in the ring until SkipFrames removes them. The count stops at the wrap: in a
// ring of 1000 frames, with the head at frame 900 and 300 ready, one call gives at most 100.
const int16_t* TAudioStream::PeekFrames(size_t want, size_t& count) {
  count = 0;
  if (FFrameBytes == 0 || FRing.empty()) return nullptr;
  const size_t ready = FFill / FFrameBytes;
  const size_t untilWrap = (FRing.size() - FRead) / FFrameBytes;
  count = std::min({ready, untilWrap, want});
  if (count == 0) return nullptr;
  DecodePcmFrames(FFormat, &FRing[FRead], count, FDecoded.data());
  return FDecoded.data();
}

void TAudioStream::SkipFrames(size_t count) {
  if (FFrameBytes == 0 || FRing.empty()) return;
  // Bytes of a partial frame at the tail are not skipped, which keeps FRead on a frame boundary.
  const size_t bytes = std::min(count * FFrameBytes, FFill - FFill % FFrameBytes);
  FRead = (FRead + bytes) % FRing.size();
  FFill -= bytes;
}
