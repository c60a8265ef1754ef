#pragma once
// Drawing and stacking order: the window stack keeps its windows here, first at the
// bottom and last on top, and every widget its children in drawing order. The list
// does not own what it holds.
#include <algorithm>
#include <stdexcept>
#include <vector>

template <class T>
class Twb_ZOrderList {
 public:
  int Count() const { return static_cast<int>(Entries.size()); }
  // The entry, or nullptr for an index outside the list.
  T* Get(int Index) const { return InRange(Index) ? Entries[Index] : nullptr; }
  // Appends at the end (the top); returns its index.
  int Add(T* Item) {
    Entries.push_back(Item);
    return Count() - 1;
  }
  // Removes the first occurrence; the index it had, or -1 when absent.
  int Remove(T* Item) {
    const int i = IndexOf(Item);
    if (i >= 0) Entries.erase(Entries.begin() + i);
    return i;
  }
  // Removes the entry at Index; an index outside the list throws std::out_of_range.
  void Delete(int Index) {
    if (!InRange(Index)) throw std::out_of_range("list index out of bounds");
    Entries.erase(Entries.begin() + Index);
  }
  // Moves the entry at Index to the end, the others keeping their order; nothing for
  // an index outside the list.
  void BringToFront(int Index) {
    if (!InRange(Index)) return;
    std::rotate(Entries.begin() + Index, Entries.begin() + Index + 1, Entries.end());
  }
  int IndexOf(const T* Item) const {
    const auto it = std::find(Entries.begin(), Entries.end(), Item);
    return it == Entries.end() ? -1 : static_cast<int>(it - Entries.begin());
  }

  std::vector<T*> Entries;

 private:
  bool InRange(int Index) const { return Index >= 0 && Index < Count(); }
};
