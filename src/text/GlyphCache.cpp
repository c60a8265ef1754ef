/*
 * Keeps drawn glyphs in a fixed set of picture cells, found by key through a hash index with
 * linear probing. On a miss Find hands out a cell to overwrite, and the caller records its new key
 * with Assign. FKeys and FIndex must agree, since probing compares keys through the slots stored
 * in the index.
 */
#include "text/GlyphCache.h"

#include <algorithm>

TGlyphCache::TGlyphCache(int Count, int CellWidth, int CellHeight)
    : FCount(Count < 1 ? 1 : Count),
      FCellWidth(CellWidth),
      FCellHeight(CellHeight),
      FKeys(static_cast<size_t>(FCount)),
      FCells(new Twb_PlainPic[static_cast<size_t>(FCount)]) {
  for (int i = 0; i < FCount; ++i) {
    FCells[i].SetKeyFlags(1);
    FCells[i].SetSize(CellWidth, CellHeight);
    std::fill(FCells[i].Pixels, FCells[i].Pixels + CellWidth * CellHeight, uint16_t{0});
  }
  // The index stays at most half full, so probes always meet a free entry: 100 cells give 256. A
  // power of two lets FMask replace a modulo.
  uint32_t size = 16;
  while (size < static_cast<uint32_t>(FCount) * 2) size <<= 1;
  FIndex.assign(size, 0);
  FMask = size - 1;
}

uint32_t TGlyphCache::Hash(const TGlyphKey& k) {
  uint64_t h = (uint64_t{k.Code} << 48) ^ (uint64_t{k.FontColor} << 32) ^ (uint64_t{k.BackColor} << 16) ^
               (uint64_t{k.Style} << 8) ^ k.Mode;
  // Code sits in the top 16 bits while the mask uses the low ones; without this mixing it would
  // not affect the position.
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDULL;
  h ^= h >> 33;
  return static_cast<uint32_t>(h);
}

int TGlyphCache::Locate(const TGlyphKey& k) const {
  for (uint32_t i = Hash(k) & FMask;; i = (i + 1) & FMask) {
    const int32_t v = FIndex[i];
    if (v == 0) return -1;
    if (FKeys[v - 1] == k) return static_cast<int>(i);
  }
}

void TGlyphCache::Insert(const TGlyphKey& k, int slot) {
  uint32_t i = Hash(k) & FMask;
  while (FIndex[i] != 0) i = (i + 1) & FMask;
  // Slots are stored plus one because 0 marks a free entry.
  FIndex[i] = slot + 1;
}

void TGlyphCache::Remove(const TGlyphKey& k) {
  int pos = Locate(k);
  if (pos < 0) return;
  // Backward-shift deletion keeps every probe chain unbroken without tombstones.
  uint32_t hole = static_cast<uint32_t>(pos);
  FIndex[hole] = 0;
  // With the hole at 5, an entry at 6 whose home is 6 stays, while one at 7 whose home is 5 moves
  // into the hole.
  for (uint32_t i = (hole + 1) & FMask; FIndex[i] != 0; i = (i + 1) & FMask) {
    const uint32_t home = Hash(FKeys[FIndex[i] - 1]) & FMask;
    // Move the entry into the hole when its home lies cyclically outside (hole, i].
    const bool between = hole <= i ? (home > hole && home <= i) : (home > hole || home <= i);
    if (!between) {
      FIndex[hole] = FIndex[i];
      FIndex[i] = 0;
      hole = i;
    }
  }
}

void TGlyphCache::Find(const TGlyphKey& Key, int& NewSlot, int& Slot) {
  const int pos = Key.Code == kEmptyGlyphCode ? -1 : Locate(Key);
  if (pos >= 0) {
    Slot = FIndex[pos] - 1;
    return;
  }
  Slot = -1;
  // Cells are reused in turn; a hit does not postpone reuse and leaves NewSlot untouched.
  NewSlot = FReplace;
  FReplace = (FReplace + 1) % FCount;
}

void TGlyphCache::Assign(int Slot, const TGlyphKey& Key) {
  if (Slot < 0 || Slot >= FCount) return;
  // The old key leaves the index before FKeys[Slot] changes, because Remove finds it by comparing
  // that field.
  if (FKeys[Slot].Code != kEmptyGlyphCode) Remove(FKeys[Slot]);
  // A key lives in one slot only: drop a twin (only possible if a caller assigns a
  // key it did not look up first).
  if (Key.Code != kEmptyGlyphCode && Locate(Key) >= 0) {
    const int other = FIndex[Locate(Key)] - 1;
    Remove(Key);
    FKeys[other].Code = kEmptyGlyphCode;
  }
  FKeys[Slot] = Key;
  if (Key.Code != kEmptyGlyphCode) Insert(Key, Slot);
}
