/*
 * Opens the host's audio output and tops up its queue from the mixer; until Initialize succeeds,
 * Update and Finalize return at once.
 */
#include "platform/DXSound.h"

#include <cstdio>

#include "platform/Host.h"

TDXSound::TDXSound(int sampleRate) : FMixer(std::make_unique<TMixer>(sampleRate)) {}

TDXSound::~TDXSound() { Finalize(); }

bool TDXSound::Initialize() {
  if (FInitialized) return true;
  if (!Host().OpenAudio(SampleRate())) {
    std::fprintf(stderr, "sound: no audio device, running silent\n");
    return false;
  }
  FInitialized = true;
  return true;
}

void TDXSound::Finalize() {
  if (!FInitialized) return;
  FMixer->StopAll();
  Host().CloseAudio();
  FInitialized = false;
}

void TDXSound::Update() {
  if (!FInitialized) return;
  const size_t target = QueueTargetFrames();
  const size_t queued = Host().QueuedAudioFrames();
  if (queued >= target) return;
  const size_t frames = target - queued;
  // Two samples per frame: at 44100 Hz the target is 3528 frames, so 3000 queued leave 528 to mix,
  // 1056 samples.
  FOut.resize(frames * 2);
  FMixer->Mix(FOut.data(), frames);
  Host().QueueAudio(FOut.data(), frames);
}
