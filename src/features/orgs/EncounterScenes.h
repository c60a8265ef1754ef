#pragma once
// The road encounters (dialogue kinds 6..16): a short scene, four ways to react and
// the four outcomes the server may have fixed for it.
#include <array>
#include <string_view>

struct TEncounterScene {
  std::string_view Title;
  std::array<std::string_view, 4> Choices;
  std::array<std::string_view, 4> Outcomes;
};

inline constexpr int kFirstEncounterKind = 6, kLastEncounterKind = 16;

// The scene of kind 6..16; null for any other kind.
const TEncounterScene* EncounterScene(int Kind);
