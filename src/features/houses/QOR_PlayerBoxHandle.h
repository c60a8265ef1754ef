#pragma once
// The cabinet or bookcase of a house that the player has opened: 40 slots in 5
// columns by 8 rows, kept column by column but filled row by row (row 0 from column 0
// to 4, then row 1), and the count the furniture data, the stores and the server's
// confirmed removals keep. The bookcase also holds the books the player carries (at
// most six, in 2 columns by 3 rows, filled row by row).
#include <array>
#include <cstddef>
#include <cstdint>

struct TFurnitureSlot {
  uint16_t Item = 0;  // 0 empty
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t State = 0;  // the bag entry's state (carried books); 0 in the furniture
};

class QOR_PlayerBoxHandle {
 public:
  static constexpr int32_t kColumns = 5;
  static constexpr int32_t kRows = 8;
  static constexpr int32_t kSlots = kColumns * kRows;

  virtual ~QOR_PlayerBoxHandle() = default;

  // Record K of the furniture data goes to row K div 5, column K mod 5 and is
  // counted; past the 40th: false, nothing stored.
  bool PutRecord(int32_t K, uint16_t Item, uint16_t Value, uint8_t Tag) {
    if (K < 0 || K >= kSlots) return false;
    FSlots[static_cast<size_t>(K % kColumns)][static_cast<size_t>(K / kColumns)] = {Item, Value, Tag, 0};
    ++FItemCount;
    return true;
  }
  // An item stored: the first empty slot in row order takes it and it is counted;
  // false (nothing changed) when no slot is empty.
  bool PutItem(uint16_t Item, uint16_t Value, uint8_t Tag) {
    for (int32_t k = 0; k < kSlots; ++k) {
      TFurnitureSlot& s = Slot(k % kColumns, k / kColumns);
      if (s.Item != 0) continue;
      s = {Item, Value, Tag, 0};
      ++FItemCount;
      return true;
    }
    return false;
  }
  // A removal confirmed by the server.
  void ItemTaken() {
    if (FItemCount > 0) --FItemCount;
  }
  bool ValidSlot(int32_t Column, int32_t Row) const {
    return Column >= 0 && Column < kColumns && Row >= 0 && Row < kRows;
  }
  TFurnitureSlot& Slot(int32_t Column, int32_t Row) {
    return FSlots[static_cast<size_t>(Column)][static_cast<size_t>(Row)];
  }
  const TFurnitureSlot& Slot(int32_t Column, int32_t Row) const {
    return FSlots[static_cast<size_t>(Column)][static_cast<size_t>(Row)];
  }

  std::array<std::array<TFurnitureSlot, kRows>, kColumns> FSlots{};
  int32_t FItemCount = 0;
};

class QOR_PlayerBookHandle : public QOR_PlayerBoxHandle {
 public:
  static constexpr int32_t kCarriedColumns = 2;
  static constexpr int32_t kCarriedRows = 3;

  // A book into the first free carried place in row order; nothing when all six are
  // taken.
  void AddCarriedBook(uint16_t Item, uint16_t Value, uint8_t Tag, uint8_t State) {
    for (int32_t k = 0; k < kCarriedColumns * kCarriedRows; ++k) {
      TFurnitureSlot& p = Carried(k % kCarriedColumns, k / kCarriedColumns);
      if (p.Item != 0) continue;
      p = {Item, Value, Tag, State};
      return;
    }
  }
  TFurnitureSlot& Carried(int32_t Column, int32_t Row) {
    return FCarried[static_cast<size_t>(Column)][static_cast<size_t>(Row)];
  }

  int32_t FSecondCount = 0;
  std::array<std::array<TFurnitureSlot, kCarriedRows>, kCarriedColumns> FCarried{};
};
