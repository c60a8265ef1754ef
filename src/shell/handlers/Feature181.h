#pragma once
// What the small features of message 181 put into their windows: the stitched quiz
// and the lantern-riddle game. A window is open while it is present here; the
// windows that draw this are not built yet.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct TFeatureWindow {
  uint8_t Mode = 0;
  std::string Text;
};

struct TLanternGame {
  // The light the player picked (0 none); the riddle of each light 1..20 and whether
  // it is hidden.
  uint8_t CurrentLight = 0;
  std::array<uint16_t, 20> Riddles{};
  std::array<bool, 20> Hidden{};
};

struct TFeature181Windows {
  std::optional<TFeatureWindow> Quiz;
  std::optional<TLanternGame> Lanterns;
};

extern TFeature181Windows wb_Feature181;
void ResetFeature181Windows();
