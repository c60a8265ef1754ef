/*
 * Plays one loaded wave through any number of mixer voices. Each TBuffer keeps only its own frame
 * index and reads the samples, the loop flag and the wave itself through its owner, so the owner
 * must outlive its buffers and stop them before it changes the wave. Play reuses an idle buffer or
 * adds one; the list never shrinks.
 */
#include "platform/WaveCollectionItem.h"

#include <algorithm>

#include "platform/DXSound.h"
#include "platform/Mixer.h"

// One copy of the wave: its own place in the shared samples.
class TWaveCollectionItem::TBuffer final : public TMixerVoice {
 public:
  TBuffer(TMixer& mixer, const TWaveCollectionItem& owner) : TMixerVoice(mixer), FOwner(owner) {}

  void PlayFromStart() {
    Pause();
    Rewind();
    FIndex = 0;
    Start();
  }

 protected:
  TPull PullFrame(int16_t& left, int16_t& right) override {
    const TWave& wave = FOwner.FWave;
    if (FIndex >= wave.FrameCount()) {
      // The Empty test matters for a looped copy: without it, frame 0 of a wave with no frames
      // would be read.
      if (!FOwner.FLooped || wave.Empty()) return TPull::End;
      FIndex = 0;
    }
    wave.Frame(FIndex++, left, right);
    return TPull::Frame;
  }
  // Offers the run from the current frame to the end of the wave without moving FIndex; SkipFrames
  // does the moving. A loop's next round comes with a later call.
  const int16_t* PeekFrames(size_t, size_t& count) override {
    const TWave& wave = FOwner.FWave;
    size_t at = FIndex;
    if (at >= wave.FrameCount()) {
      count = 0;
      if (!FOwner.FLooped || wave.Empty()) return nullptr;
      at = 0;  // a looped copy goes on at the first frame, as a pull would
    }
    count = wave.FrameCount() - at;
    // Two samples per frame, so frame 3 starts at sample 6.
    return wave.Samples() + 2 * at;
  }
  void SkipFrames(size_t count) override {
    // Repeats the wrap PeekFrames made: with 100 frames and FIndex at 100, skipping 30 must end at
    // 30, not 130.
    if (FIndex >= FOwner.FWave.FrameCount()) FIndex = 0;
    FIndex += count;
  }

 private:
  const TWaveCollectionItem& FOwner;
  size_t FIndex = 0;
};

TWaveCollectionItem::TWaveCollectionItem(TDXSound& sound) : FSound(sound) {}

// Defined here, where TBuffer is complete, as the unique_ptrs need for deleting it.
TWaveCollectionItem::~TWaveCollectionItem() = default;

void TWaveCollectionItem::LoadFromMemory(const void* data, size_t size) {
  Stop();
  FWave.LoadFromMemory(data, size);
}

uint32_t TWaveCollectionItem::PlayRate() const {
  if (FFrequency <= 0) return FWave.SampleRate();
  return std::clamp(static_cast<uint32_t>(FFrequency), WAVE_MIN_RATE, WAVE_MAX_RATE);
}

void TWaveCollectionItem::SetVolume(int volume) {
  FVolume = std::clamp(volume, -10000, 0);
  for (auto& buffer : FBuffers) buffer->SetVolume(FVolume);
}

void TWaveCollectionItem::SetFrequency(int frequency) {
  FFrequency = frequency < 0 ? 0 : frequency;
  // Without a wave PlayRate could be 0; Play sets the rate again before each start.
  if (FWave.Empty()) return;
  for (auto& buffer : FBuffers) buffer->SetSourceRate(PlayRate());
}

void TWaveCollectionItem::Restore() {
  if (FBuffers.empty() && !FWave.Empty()) FBuffers.push_back(std::make_unique<TBuffer>(FSound.Mixer(), *this));
}

void TWaveCollectionItem::Play() {
  if (FWave.Empty() || !FSound.Initialized()) return;
  // The list grows only when every copy is sounding, so its size follows the greatest overlap.
  auto free = std::find_if(FBuffers.begin(), FBuffers.end(), [](const auto& b) { return !b->Playing(); });
  TBuffer* buffer;
  if (free != FBuffers.end()) {
    buffer = free->get();
  } else {
    FBuffers.push_back(std::make_unique<TBuffer>(FSound.Mixer(), *this));
    buffer = FBuffers.back().get();
  }
  // A new copy has neither setting yet, and a reused one may still hold the rate of an earlier
  // wave.
  buffer->SetVolume(FVolume);
  buffer->SetSourceRate(PlayRate());
  buffer->PlayFromStart();
}

void TWaveCollectionItem::Stop() {
  for (auto& buffer : FBuffers) buffer->Pause();
}

bool TWaveCollectionItem::Playing() const {
  return std::any_of(FBuffers.begin(), FBuffers.end(), [](const auto& b) { return b->Playing(); });
}
