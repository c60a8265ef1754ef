#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr uint64_t kOne = uint64_t{1} << 32;
}

int32_t VolumeToGain(int volume) {
  if (volume >= 0) return 65536;
  if (volume <= -10000) return 0;
  // volume / 100 dB of attenuation: an amplitude factor of 10^(volume / 2000).
  return static_cast<int32_t>(std::lround(65536.0 * std::pow(10.0, volume / 2000.0)));
}

TMixerVoice::TMixerVoice(TMixer& mixer) : FMixer(&mixer) { mixer.Attach(this); }

TMixerVoice::~TMixerVoice() {
  if (FMixer) FMixer->Detach(this);
}

void TMixerVoice::Start() {
  if (FMixer) FPlaying = true;
}

void TMixerVoice::Rewind() {
  FPos = 0;
  FHaveCur = FHaveNext = FNextIsEnd = false;
}

void TMixerVoice::SetSourceRate(uint32_t rate) {
  const uint32_t device = FMixer ? static_cast<uint32_t>(FMixer->SampleRate()) : rate;
  if (rate == 0 || device == 0) return;
  FStep = (static_cast<uint64_t>(rate) << 32) / device;
  if (FStep == 0) FStep = 1;
}

void TMixerVoice::Finish() {
  FPlaying = false;
  Rewind();
  Finished();
}

void TMixerVoice::MixInto(int32_t* acc, size_t frames) {
  for (size_t i = 0; i < frames; ++i) {
    // Move over the source frames that the previous output frame has passed.
    while (!FHaveCur || FPos >= kOne) {
      if (!FHaveCur) {
        const TPull got = PullFrame(FCurL, FCurR);
        if (got == TPull::Starved) return;
        if (got == TPull::End) return Finish();
        FHaveCur = true;
        continue;
      }
      if (!FHaveNext) {
        if (FNextIsEnd) return Finish();
        const TPull got = PullFrame(FNextL, FNextR);
        if (got == TPull::Starved) return;
        if (got == TPull::End) return Finish();
      }
      FCurL = FNextL;
      FCurR = FNextR;
      FHaveNext = false;
      FPos -= kOne;
    }
    int32_t left = FCurL, right = FCurR;
    const uint32_t frac = static_cast<uint32_t>(FPos);
    if (frac != 0) {
      // Between two source frames: the next one is needed to interpolate.
      if (!FHaveNext && !FNextIsEnd) {
        const TPull got = PullFrame(FNextL, FNextR);
        if (got == TPull::Frame) FHaveNext = true;
        if (got == TPull::End) FNextIsEnd = true;
      }
      if (FHaveNext) {
        const int64_t f = frac >> 16;
        left += static_cast<int32_t>(((FNextL - left) * f) >> 16);
        right += static_cast<int32_t>(((FNextR - right) * f) >> 16);
      }
    }
    acc[2 * i] += static_cast<int32_t>((int64_t{left} * FGain) >> 16);
    acc[2 * i + 1] += static_cast<int32_t>((int64_t{right} * FGain) >> 16);
    FPos += FStep;
  }
}

TMixer::TMixer(int sampleRate) : FSampleRate(sampleRate > 0 ? sampleRate : 44100) {}

TMixer::~TMixer() {
  // Voices that outlive the mixer stay silent instead of reaching back into it.
  for (TMixerVoice* voice : FVoices) {
    voice->FMixer = nullptr;
    voice->FPlaying = false;
  }
}

void TMixer::Detach(TMixerVoice* voice) { FVoices.erase(std::remove(FVoices.begin(), FVoices.end(), voice), FVoices.end()); }

void TMixer::Mix(int16_t* out, size_t frames) {
  FAcc.assign(frames * 2, 0);
  // A voice's end hook runs inside MixInto; it may not create or free voices.
  for (size_t v = 0; v < FVoices.size(); ++v)
    if (FVoices[v]->FPlaying) FVoices[v]->MixInto(FAcc.data(), frames);
  for (size_t i = 0; i < frames * 2; ++i) out[i] = static_cast<int16_t>(std::clamp(FAcc[i], -32768, 32767));
}

void TMixer::StopAll() {
  for (TMixerVoice* voice : FVoices) {
    voice->FPlaying = false;
    voice->Rewind();
  }
}

size_t TMixer::PlayingCount() const {
  return static_cast<size_t>(std::count_if(FVoices.begin(), FVoices.end(), [](const TMixerVoice* v) { return v->FPlaying; }));
}
