#pragma once
// The cabinet or bookcase of a house that the player has opened: its items in a grid
// of 5 rows by 8 columns, filled column by column, and the counts the store and
// take-out answers keep.
#include <array>
#include <cstdint>
#include <vector>

struct TFurnitureCell {
  uint16_t Item = 0;
  uint16_t Count = 0;
  uint8_t State = 0;
  uint8_t Marked = 0;
};

struct TFurnitureTakenItem {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Extra = 0;
  uint8_t State = 0;
};

class QOR_PlayerBoxHandle {
 public:
  static constexpr int32_t kRows = 5;
  static constexpr int32_t kColumns = 8;
  static constexpr int32_t kCells = kRows * kColumns;

  virtual ~QOR_PlayerBoxHandle() = default;
  // Entry K of the contents goes to row K mod 5 of column K div 5; past the 40th:
  // false, nothing stored.
  bool PutEntry(int32_t K, uint16_t Item, uint16_t Count, uint8_t State) {
    if (K < 0 || K >= kCells) return false;
    TFurnitureCell& c = FCells[static_cast<size_t>(K / kRows)][static_cast<size_t>(K % kRows)];
    c = {Item, Count, State, 0};
    ++FItemCount;
    return true;
  }
  const TFurnitureCell& Cell(int32_t Column, int32_t Row) const {
    return FCells[static_cast<size_t>(Column)][static_cast<size_t>(Row)];
  }

  std::array<std::array<TFurnitureCell, kRows>, kColumns> FCells{};
  int32_t FItemCount = 0;
  int32_t FSecondCount = 0;
};

class QOR_PlayerBookHandle : public QOR_PlayerBoxHandle {
 public:
  void AddTakenItem(uint16_t Item, uint16_t Value, uint8_t Extra, uint8_t State) {
    FTakenItems.push_back({Item, Value, Extra, State});
  }
  std::vector<TFurnitureTakenItem> FTakenItems;
};
