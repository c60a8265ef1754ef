#pragma once
// A picture decoded from an 8-bit run-length palettised archive entry. After decoding
// it holds ordinary RGB565 pixels; the indexes and the palette are not kept.
//
// Entry: u32 width, u32 height, i32 OffsetX, i32 OffsetY, u32 palette bytes P (at
// most 512, P / 2 RGB565 words), the palette, u32 packed bytes S, the packed rows.
// A packed row is repeat runs (count n > 0, value) until the row is full, optionally
// closed by a 0 byte and the rest of the row verbatim.
#include <cstdint>
#include <span>
#include <string>

#include "engine/pictures/MemSur.h"

class Twb_MrgFile;

class Twb_Mem8bit : public Twb_MemSur {
 public:
  // The hot spot stored in the entry, for the callers.
  int32_t OffsetX = 0;
  int32_t OffsetY = 0;

  // Decodes an entry, replacing the pixels. A header or a length that does not fit
  // the entry, a palette over 512 bytes, or a size of more pixels than the packed
  // bytes could make (255 per 2 bytes) is refused with a log line and leaves the
  // picture unchanged. Damaged
  // runs decode without reading or writing out of bounds: runs that pass their row
  // push the following rows on, pixels the data does not reach take index 0, and
  // indexes beyond the palette give colour 0.
  bool LoadFromBytes(std::span<const uint8_t> Entry);
  bool LoadFromBytes(const std::string& Entry);
  bool LoadFromMrg(Twb_MrgFile& Archive, int Entry);

  // New Width x Height pixels for the current Width and Height; false when too large.
  bool AllocPixels();
  // Unpacks the run-length rows of a Width-wide, Height-high picture into Indexes
  // (Width x Height bytes); never reads past Packed nor writes past Indexes. Bytes the
  // data does not reach are left as they were.
  static void UnpackRows(std::span<const uint8_t> Packed, std::span<uint8_t> Indexes, int Width,
                         int Height);
};
