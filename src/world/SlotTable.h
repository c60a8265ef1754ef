#pragma once
// The slot rule the tables of map objects share: a fixed array of owned objects with an
// in-use count and a top (one past the highest slot in use). A new object takes the
// first empty slot below the top, or, while none is empty, the slot at the top.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

// The slot a new object takes; -1 when the table is full.
template <class T, size_t N>
int32_t FreeTableSlot(const std::array<std::unique_ptr<T>, N>& Slots, int32_t Count, int32_t Top) {
  if (Count == Top) return Top < static_cast<int32_t>(N) ? Top : -1;
  for (int32_t i = 0; i < Top; ++i)
    if (!Slots[static_cast<size_t>(i)]) return i;
  return -1;
}

// The top lowered past the empty slots below it.
template <class T, size_t N>
int32_t LowerTableTop(const std::array<std::unique_ptr<T>, N>& Slots, int32_t Top) {
  while (Top > 0 && !Slots[static_cast<size_t>(Top - 1)]) --Top;
  return Top;
}
