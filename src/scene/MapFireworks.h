#pragma once
// The state of the map view's two screen shows: the firework show (up to 100 groups
// of sparks launched in waves over the visible map) and the wedding flight (paired
// figures flying over the screen, ending in the congratulation text). The map view
// owns one of each and runs them (MapCtrlFireworks.cpp, MapCtrlWedding.cpp).
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/util/StopWatch.h"
#include "scene/Ozm_Fire.h"

struct TFireworkGroup {
  int8_t Spread = 0;
  uint8_t Fixed = 0;  // always 5 once launched, never read
  uint8_t Kind = 0;   // spark kind 1..5; 0 the slot is free
  uint16_t SparkCount = 0;
  std::vector<std::unique_ptr<TOzm_Fire>> Sparks;
};

struct TFireworkShow {
  static constexpr int kGroups = 100;
  // Launching stops once the wave count reaches this.
  static constexpr int16_t kLastWave = 75;
  // A wave lasts at least this long.
  static constexpr uint32_t kWaveInterval = 300;

  std::array<TFireworkGroup, kGroups> Groups{};
  // 0 idle, 1..99 the group's age in ticks, 100 expired.
  std::array<int16_t, kGroups> Counters{};
  uint8_t On = 0;
  uint8_t OpeningPending = 0;
  int16_t WaveCount = 0;
  uint8_t Style = 0;  // 0 standard, 1..3 styled
  uint32_t LastWaveTime = 0;

  // Starts a show from wave Wave: the callers' one way in.
  void Start(int16_t Wave, uint8_t ShowStyle) {
    WaveCount = Wave;
    Style = ShowStyle;
    On = 1;
  }
};

// One pair of flying figures, screen pixels.
struct TFlightPair {
  int32_t AX = 0, AY = 0, BX = 0, BY = 0;
};

struct TWeddingFlight {
  static constexpr int kRising = 5;
  static constexpr int kFountain = 3;
  // Both pictures are strips of five 36 x 36 frames.
  static constexpr int32_t kFrameSize = 36;
  static constexpr int kFrames = 5;
  static constexpr uint32_t kFrameInterval = 100;

  uint8_t On = 0;
  uint8_t CentreStarted = 0;
  uint8_t FountainStarted = 0;
  int32_t Frame = 0;
  TscTime FrameClock;
  std::array<TFlightPair, kRising> Rising{};
  TFlightPair Centre{};
  std::array<TFlightPair, kFountain> Fountain{};
  // Whether anything of the flight was drawn inside the screen this frame.
  bool AnyShown = false;
};
