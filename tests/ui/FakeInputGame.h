#pragma once
// The game as the talk window sees it, faked: the map number the tests set and a
// record of the sprites it asked to be drawn. Installed for the test's lifetime.
#include <string>
#include <vector>

#include "ui/UiGame.h"

struct TFakeInputGame final : IUiGame {
  TFakeInputGame() { SetUiGame(this); }
  ~TFakeInputGame() override { SetUiGame(nullptr); }

  uint16_t Map = 1000;
  std::vector<std::string> Calls;

  bool Called(const std::string& call) const {
    for (const std::string& c : Calls)
      if (c == call) return true;
    return false;
  }

  uint16_t MapNo() const override { return Map; }
  void DrawNpcSprite(int x, int y, uint16_t look, const TRect&) override {
    Calls.push_back("sprite " + std::to_string(look) + " at " + std::to_string(x) + "," + std::to_string(y));
  }
};
