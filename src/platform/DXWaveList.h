#pragma once
// A list of named waves on one sound device. The list owns its items; freeing an item
// takes it out of the list, and a new item always goes to the end. Names are matched
// without ASCII case (the owner keeps them upper case).
#include <memory>
#include <string_view>
#include <vector>

#include "platform/WaveCollectionItem.h"

class TDXSound;

class TDXWaveList {
 public:
  // The device must outlive the list.
  explicit TDXWaveList(TDXSound& sound) : FSound(sound) {}
  TDXWaveList(const TDXWaveList&) = delete;
  TDXWaveList& operator=(const TDXWaveList&) = delete;

  // A new unnamed item at the end of the list.
  TWaveCollectionItem& Add();
  // Frees the item at index (0-based); an index out of range is ignored.
  void Delete(int index);
  // Frees this item when it belongs to the list.
  void Remove(TWaveCollectionItem* item);
  void Clear() { FItems.clear(); }

  int Count() const { return static_cast<int>(FItems.size()); }
  // Raises std::out_of_range for an index outside 0..Count-1.
  TWaveCollectionItem& Items(int index);
  int IndexOf(const TWaveCollectionItem* item) const;
  // The first item of that name; an empty name matches nothing.
  int IndexOf(std::string_view name) const;
  TWaveCollectionItem* Find(std::string_view name);

 private:
  TDXSound& FSound;
  std::vector<std::unique_ptr<TWaveCollectionItem>> FItems;
};
