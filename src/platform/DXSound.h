#pragma once
// The sound device: opens the host's audio output and owns the mixer that the wave
// lists and audio streams play through. It is not started by itself; its owner calls
// Initialize, and when that fails (no device) everything made on it stays silent.
//
// Update() is called once a frame from the main thread. It tops the host's queue up
// to QueueTargetMs of audio: with a real device about one frame's worth is mixed per
// call and 60 to 80 ms stay queued. The headless host plays what it gets at once
// (its queue always reads 0), so there every Update mixes exactly QueueTargetFrames()
// frames, which makes the sink deterministic for tests.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Mixer.h"

class TDXSound {
 public:
  static constexpr int DefaultSampleRate = 44100;
  static constexpr int QueueTargetMs = 80;

  explicit TDXSound(int sampleRate = DefaultSampleRate);
  ~TDXSound();
  TDXSound(const TDXSound&) = delete;
  TDXSound& operator=(const TDXSound&) = delete;

  // Opens the device; false when there is none.
  bool Initialize();
  // Stops every sound and closes the device.
  void Finalize();
  bool Initialized() const { return FInitialized; }

  int SampleRate() const { return FMixer->SampleRate(); }
  TMixer& Mixer() { return *FMixer; }
  // Device frames Update keeps queued.
  size_t QueueTargetFrames() const { return static_cast<size_t>(SampleRate()) * QueueTargetMs / 1000; }

  // Mixes and queues what the device will need next.
  void Update();

 private:
  // The mixer is made before and freed after everything that plays through it,
  // as long as the wave lists and streams do not outlive this object.
  std::unique_ptr<TMixer> FMixer;
  bool FInitialized = false;
  std::vector<int16_t> FOut;
};
