#pragma once
// The wish lanterns: thirty-six lanterns, each carrying one player's wish, the mark
// that the own character has wished, and the lantern a new wish is written for. One
// set while the server keeps the lanterns lit.
#include <array>
#include <cstdint>
#include <string>

struct TWishLantern {
  std::string Name;  // the wisher's name
  std::string Text;
  bool Shown = false;
};

class Twix_WhishLightHandler {
 public:
  static constexpr int kLanterns = 36;

  // Lantern 1..36 takes the wish and shows it; false (nothing changed) outside.
  bool SetWish(int Lantern, const std::string& Name, const std::string& Text);
  const TWishLantern& Lantern(int N) const { return FLanterns[static_cast<size_t>(N - 1)]; }

  std::array<TWishLantern, kLanterns> FLanterns{};
  bool FOwnWished = false;
  uint8_t FChosen = 0;  // the lantern of the wish being written
};

inline Twix_WhishLightHandler* wb_WhishLightHandler = nullptr;

// A set of unlit lanterns when there is none.
Twix_WhishLightHandler& MakeWishLanterns();
void FreeWishLanterns();
