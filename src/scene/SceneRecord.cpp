/*
 * Parses one scene record front to back with a cursor that checks the remaining length before
 * every read. ReadSceneRecord takes the header, walk grid, four element layers and battle areas in
 * stored order, since each part's place depends on the sizes read before it. The first failure
 * stops the parse and leaves its reason in Why. The grid and area cells are not copied but stay
 * views into the input bytes.
 */
#include "scene/SceneRecord.h"

namespace {

// A cursor over the record that refuses to pass its end.
class TRecordReader {
 public:
  explicit TRecordReader(std::span<const uint8_t> Bytes) : FBytes(Bytes) {}

  bool Take(size_t Count, std::span<const uint8_t>& Out, const char* What, std::string& Why) {
    // FAt never exceeds the size, so the subtraction cannot wrap; comparing FAt + Count instead
    // could overflow for a huge Count.
    if (Count > FBytes.size() - FAt) {
      Why = std::string("cut short in ") + What + " at byte " + std::to_string(FAt);
      return false;
    }
    Out = FBytes.subspan(FAt, Count);
    FAt += Count;
    return true;
  }
  bool U8(uint8_t& V, const char* What, std::string& Why) {
    std::span<const uint8_t> b;
    if (!Take(1, b, What, Why)) return false;
    V = b[0];
    return true;
  }
  bool U16(uint16_t& V, const char* What, std::string& Why) {
    std::span<const uint8_t> b;
    if (!Take(2, b, What, Why)) return false;
    // Low byte first: the bytes 0x57 0x01 give 0x157, or 343.
    V = static_cast<uint16_t>(b[0] | b[1] << 8);
    return true;
  }
  bool I16(int16_t& V, const char* What, std::string& Why) {
    uint16_t u = 0;
    if (!U16(u, What, Why)) return false;
    V = static_cast<int16_t>(u);
    return true;
  }
  // A short string of at most 50 bytes: a length byte and 50 bytes.
  bool Name(std::string& V, const char* What, std::string& Why) {
    std::span<const uint8_t> b;
    if (!Take(TSceneRecord::kNameBytes, b, What, Why)) return false;
    // The field takes 51 bytes however short the name is; a length above 50 would make the assign
    // below read past them.
    if (b[0] > TSceneRecord::kMaxName) {
      Why = std::string(What) + " of " + std::to_string(b[0]) + " bytes (at most 50)";
      return false;
    }
    V.assign(reinterpret_cast<const char*>(b.data() + 1), b[0]);
    return true;
  }

 private:
  std::span<const uint8_t> FBytes;
  size_t FAt = 0;
};

bool Over(int32_t Value, int32_t Limit, const char* What, std::string& Why) {
  if (Value <= Limit) return false;
  Why = std::string(What) + " " + std::to_string(Value) + " over " + std::to_string(Limit);
  return true;
}

// The && chain fixes the read order, so MaskCols and MaskRows are known before the mask is taken.
// The mask is dropped, but must be consumed to reach the next element.
bool ReadElement(TRecordReader& r, TSceneElementRecord& e, std::string& Why) {
  std::span<const uint8_t> mask;
  return r.U16(e.Interval, "an element's interval", Why) && r.Name(e.Key, "an element's key", Why) &&
         r.U16(e.FrameWidth, "an element's frame width", Why) &&
         r.U16(e.FrameHeight, "an element's frame height", Why) && r.U16(e.X, "an element's x", Why) &&
         r.U16(e.Y, "an element's y", Why) && r.U16(e.Extra, "an element", Why) &&
         r.I16(e.Row, "an element's row", Why) && r.U8(e.AnimMode, "an element's animation mode", Why) &&
         r.U8(e.FrameCount, "an element's frame count", Why) && r.U8(e.MaskCols, "an element's mask", Why) &&
         r.U8(e.MaskRows, "an element's mask", Why) &&
         r.Take(size_t{e.MaskCols} * e.MaskRows, mask, "an element's mask", Why);
}

}  // namespace

// On false, Out may be partly filled and must not be used.
bool ReadSceneRecord(std::span<const uint8_t> Bytes, TSceneRecord& Out, std::string& Why) {
  TRecordReader r(Bytes);
  TSceneRecord& s = Out;
  if (!r.Name(s.Background, "the background name", Why) || !r.U16(s.PixelWidth, "the pixel width", Why) ||
      !r.U16(s.PixelHeight, "the pixel height", Why) || !r.U16(s.Rows, "the rows", Why) ||
      !r.U16(s.Cols, "the columns", Why))
    return false;
  if (Over(s.Rows, TSceneRecord::kMaxRows, "rows", Why) || Over(s.Cols, TSceneRecord::kMaxCols, "columns", Why))
    return false;
  // 343 columns take 343 / 8 + 1 = 43 bytes a row; 16 columns take 3, the last one spare.
  if (!r.Take(s.Rows * TSceneRecord::PackedRowBytes(s.Cols), s.PackedGrid, "the walk grid", Why)) return false;
  // All four counts are stored ahead of the first element.
  std::array<uint16_t, 4> counts{};
  for (uint16_t& n : counts) {
    if (!r.U16(n, "the layer counts", Why)) return false;
    if (Over(n, TSceneRecord::kMaxElements, "elements in a layer", Why)) return false;
  }
  for (size_t layer = 0; layer < 4; ++layer) {
    s.Layers[layer].assign(counts[layer], TSceneElementRecord{});
    for (TSceneElementRecord& e : s.Layers[layer])
      if (!ReadElement(r, e, Why)) return false;
  }
  uint8_t filler = 0, areas = 0;
  if (!r.U8(filler, "the filler byte", Why) || !r.U8(areas, "the area count", Why)) return false;
  if (Over(areas, TSceneRecord::kMaxAreas, "battle areas", Why)) return false;
  s.Areas.assign(areas, TSceneAreaRecord{});
  for (TSceneAreaRecord& a : s.Areas) {
    uint8_t n = 0;
    if (!r.I16(a.X1, "an area", Why) || !r.I16(a.Y1, "an area", Why) || !r.I16(a.X2, "an area", Why) ||
        !r.I16(a.Y2, "an area", Why) || !r.U8(n, "an area's side", Why))
      return false;
    if (Over(n, TSceneRecord::kMaxAreaSide, "cells per area side", Why)) return false;
    a.N = n;
    if (!r.Take(size_t{n} * n * 4, a.Cells, "an area's cells", Why)) return false;
  }
  // Bytes left after the last area are ignored.
  return true;
}
