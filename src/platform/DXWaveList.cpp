/*
 * Keeps the waves in order behind owning pointers and finds them by position, address or name, in
 * each case by a scan from the front.
 */
#include "platform/DXWaveList.h"

#include <stdexcept>

#include "platform/SysUtils.h"

TWaveCollectionItem& TDXWaveList::Add() {
  // The vector holds pointers, so a reference handed out here stays good when the list grows,
  // until its item is deleted.
  FItems.push_back(std::make_unique<TWaveCollectionItem>(FSound));
  return *FItems.back();
}

void TDXWaveList::Delete(int index) {
  if (index < 0 || index >= Count()) return;
  FItems.erase(FItems.begin() + index);
}

// An item of another list gives index -1, which Delete ignores.
void TDXWaveList::Remove(TWaveCollectionItem* item) { Delete(IndexOf(item)); }

TWaveCollectionItem& TDXWaveList::Items(int index) {
  if (index < 0 || index >= Count()) throw std::out_of_range("wave list index out of bounds");
  return *FItems[static_cast<size_t>(index)];
}

int TDXWaveList::IndexOf(const TWaveCollectionItem* item) const {
  for (size_t i = 0; i < FItems.size(); ++i)
    if (FItems[i].get() == item) return static_cast<int>(i);
  return -1;
}

int TDXWaveList::IndexOf(std::string_view name) const {
  if (name.empty()) return -1;
  for (size_t i = 0; i < FItems.size(); ++i)
    if (SameText(FItems[i]->Name(), name)) return static_cast<int>(i);
  return -1;
}

TWaveCollectionItem* TDXWaveList::Find(std::string_view name) {
  const int i = IndexOf(name);
  return i < 0 ? nullptr : FItems[static_cast<size_t>(i)].get();
}
