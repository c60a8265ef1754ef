#pragma once
// One rotating cache of rendered glyph cells. A lookup hit gives the slot of the cell
// rendered for that key; a miss names the slot to reuse, strictly in rotation (the
// oldest rendered cell first, whether or not it was used since), so a cell survives
// the next count - 1 misses of its cache.
//
// Keys are found through a fixed open-addressing index beside the slots, so a lookup
// does not scan the cache, and nothing is allocated after construction. Each slot owns
// its cell picture, which picture targets draw from directly.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/pictures/PlainPic.h"

struct TGlyphKey {
  uint16_t Code = 0xFFFF;  // half-width: the byte; full-width: set-1 index, or set-2 index + 20000
  uint8_t Style = 0;
  uint16_t BackColor = 0;
  uint16_t FontColor = 0;
  uint16_t Mode = 0;  // wb_TraditionalFonts when rendered

  bool operator==(const TGlyphKey&) const = default;
};

constexpr uint16_t kEmptyGlyphCode = 0xFFFF;

class TGlyphCache {
 public:
  // Count slots of CellWidth x CellHeight RGB565 pixels each.
  TGlyphCache(int Count, int CellWidth, int CellHeight);

  int Count() const { return FCount; }
  int CellWidth() const { return FCellWidth; }
  int CellHeight() const { return FCellHeight; }
  int ReplacePosition() const { return FReplace; }

  // Slot >= 0 on a hit (NewSlot untouched). On a miss Slot = -1 and NewSlot = the
  // replacement position, which advances by one modulo the count.
  void Find(const TGlyphKey& Key, int& NewSlot, int& Slot);
  // Gives the slot a new key (the old one is forgotten).
  void Assign(int Slot, const TGlyphKey& Key);
  const TGlyphKey& KeyAt(int Slot) const { return FKeys[Slot]; }

  // The slot's cell picture (key flags 1): CellHeight rows of CellWidth pixels, no gaps.
  Twb_PlainPic& Picture(int Slot) { return FCells[Slot]; }
  uint16_t* Cell(int Slot) { return FCells[Slot].Pixels; }
  const uint16_t* Cell(int Slot) const { return FCells[Slot].Pixels; }

 private:
  static uint32_t Hash(const TGlyphKey& k);
  // Index position holding the key, or -1.
  int Locate(const TGlyphKey& k) const;
  void Remove(const TGlyphKey& k);
  void Insert(const TGlyphKey& k, int slot);

  int FCount;
  int FCellWidth;
  int FCellHeight;
  int FReplace = 0;
  std::vector<TGlyphKey> FKeys;
  std::unique_ptr<Twb_PlainPic[]> FCells;
  // Open addressing with linear probing: slot number + 1, 0 = free. At least twice
  // the slot count, a power of two.
  std::vector<int32_t> FIndex;
  uint32_t FMask = 0;
};
