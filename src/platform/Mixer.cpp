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
  size_t done = 0;
  while (done < frames) {
    // Runs need the plain state: the current frame held, the next one not yet pulled.
    if (FHaveCur && !FHaveNext && !FNextIsEnd) {
      done += MixRun(acc + 2 * done, frames - done);
      if (done == frames) return;
    }
    if (!MixOne(acc + 2 * done)) return;
    ++done;
  }
}

bool TMixerVoice::MixOne(int32_t* acc) {
  // Move over the source frames that the previous output frame has passed.
  while (!FHaveCur || FPos >= kOne) {
    if (!FHaveCur) {
      const TPull got = PullFrame(FCurL, FCurR);
      if (got == TPull::Starved) return false;
      if (got == TPull::End) return Finish(), false;
      FHaveCur = true;
      continue;
    }
    if (!FHaveNext) {
      if (FNextIsEnd) return Finish(), false;
      const TPull got = PullFrame(FNextL, FNextR);
      if (got == TPull::Starved) return false;
      if (got == TPull::End) return Finish(), false;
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
  acc[0] += static_cast<int32_t>((int64_t{left} * FGain) >> 16);
  acc[1] += static_cast<int32_t>((int64_t{right} * FGain) >> 16);
  FPos += FStep;
  return true;
}

namespace {

// Sample a + the 16-bit weight f of the way to b, as the frame-by-frame path does it.
inline int32_t Lerp(int32_t a, int32_t b, uint32_t f) {
  return a + static_cast<int32_t>((int64_t{b - a} * f) >> 16);
}

// An interpolated sample is a 16-bit value and the gain at most 65536: the product
// fits in 32 bits.
inline int32_t Scale(int32_t sample, int32_t gain) { return (sample * gain) >> 16; }

}  // namespace

size_t TMixerVoice::MixRun(int32_t* acc, size_t frames) {
  uint64_t pos = FPos;
  const uint64_t step = FStep;
  const int32_t gain = FGain;
  // Source frames this call could reach past the current one, and one more to
  // interpolate towards.
  const size_t want = static_cast<size_t>((pos + frames * step) >> 32) + 2;
  size_t count = 0;
  const int16_t* run = PeekFrames(want, count);
  if (run == nullptr || count == 0) return 0;

  // Output frames still between the current frame and the first one of the run.
  size_t out = 0;
  {
    const int32_t cl = FCurL, cr = FCurR, nl = run[0], nr = run[1];
    for (; out < frames && pos < kOne; ++out, pos += step) {
      const uint32_t f = static_cast<uint32_t>(pos) >> 16;
      acc[2 * out] += Scale(Lerp(cl, nl, f), gain);
      acc[2 * out + 1] += Scale(Lerp(cr, nr, f), gain);
    }
  }
  if (pos < kOne) {
    FPos = pos;
    return out;
  }

  // Inside the run: frame i of the run is at position i (p counts from run[0]). Every
  // output frame whose next frame lies inside the run is mixed without a test.
  uint64_t p = pos - kOne;
  const uint64_t limit = static_cast<uint64_t>(count - 1) << 32;
  if (p < limit) {
    const size_t n = std::min<uint64_t>(frames - out, (limit - p + step - 1) / step);
    int32_t* a = acc + 2 * out;
    if (step == kOne && static_cast<uint32_t>(p) == 0) {
      // The device's own rate, on a source frame: no interpolation at all.
      const int16_t* s = run + 2 * (p >> 32);
      for (size_t i = 0; i < 2 * n; ++i) a[i] += Scale(s[i], gain);
      p += static_cast<uint64_t>(n) << 32;
    } else {
      for (size_t i = 0; i < n; ++i, p += step) {
        const int16_t* s = run + 2 * (p >> 32);
        const uint32_t f = static_cast<uint32_t>(p) >> 16;
        a[2 * i] += Scale(Lerp(s[0], s[2], f), gain);
        a[2 * i + 1] += Scale(Lerp(s[1], s[3], f), gain);
      }
    }
    out += n;
  }

  // The frame reached becomes the current one; a position still past it is moved
  // over the frame-by-frame way.
  const uint64_t index = std::min<uint64_t>(p >> 32, count - 1);
  FCurL = run[2 * index];
  FCurR = run[2 * index + 1];
  FPos = p - (index << 32);
  SkipFrames(static_cast<size_t>(index) + 1);
  return out;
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
