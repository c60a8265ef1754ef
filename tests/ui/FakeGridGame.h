#pragma once
// The game as the item grids and the item lists see it, faked: a bag, a child's
// storage and item sections that the tests set, and a record of the item
// descriptions the widgets opened and closed. Installed for the test's lifetime.
#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "ui/UiGame.h"

struct TFakeGridGame final : IUiGame {
  TFakeGridGame() { SetUiGame(this); }
  ~TFakeGridGame() override { SetUiGame(nullptr); }

  struct TInfo {
    uint16_t ItemNo, Value;
    int32_t Tag, X, Y, Price;
    bool operator==(const TInfo&) const = default;
  };

  std::array<std::vector<TUiBagSlot>, 4> Bag;
  std::array<std::vector<TUiBagSlot>, 4> Storage;
  std::map<uint16_t, int> Sections;  // item number -> bag section
  std::vector<TInfo> Shown;
  int Hidden = 0;

  std::vector<TUiBagSlot> BagSection(int s) const override {
    return s >= 1 && s <= 4 ? Bag[static_cast<size_t>(s - 1)] : std::vector<TUiBagSlot>{};
  }
  std::vector<TUiBagSlot> ChildStorageSection(int s) const override {
    return s >= 1 && s <= 4 ? Storage[static_cast<size_t>(s - 1)] : std::vector<TUiBagSlot>{};
  }
  int BagSectionOfItem(uint16_t itemNo) const override {
    auto it = Sections.find(itemNo);
    return it == Sections.end() ? 0 : it->second;
  }
  void ShowItemInfo(uint16_t itemNo, uint16_t value, int32_t tag, int32_t x, int32_t y, int32_t price) override {
    Shown.push_back({itemNo, value, tag, x, y, price});
  }
  void HideItemInfo() override { ++Hidden; }
};
