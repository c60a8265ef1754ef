#pragma once
// The scene records of the WSG archives ("dat\WSG.dat" .. "dat\WSG11.dat",
// "dat\WSG99.dat"), one element scene per entry, little-endian without gaps:
//
//   background name   51 bytes: a length byte and 50 bytes
//   pixel width, pixel height, rows (at most 350), columns (at most 343): u16 each
//   packed walk grid  rows x (columns div 8 + 1) bytes, row after row; bit (c mod 8)
//                     of byte (c div 8) is cell c, 1 blocked
//   layer counts      4 x u16, layers 2, 3, 4, 5, at most 200 each
//   elements          of layer 2, then 3, 4, 5:
//                       interval u16, key (51 bytes as the name), frame width u16,
//                       frame height u16, x u16, y u16, reserved u16, row i16,
//                       animation mode u8, frame count u8, mask columns u8,
//                       mask rows u8, mask (columns x rows bytes, not used)
//   filler            1 byte
//   area count        u8, at most 10
//   areas             x1, y1, x2, y2 i16, cells per side N u8 (at most 251), N x N
//                     cells of 4 bytes, [a][b] with a the outer index
//
// The reader checks the whole record before anything uses it: a record cut short,
// or over one of the limits above, is refused with the reason.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

struct TSceneElementRecord {
  uint16_t Interval = 0;
  std::string Key;
  uint16_t FrameWidth = 0;
  uint16_t FrameHeight = 0;
  uint16_t X = 0;
  uint16_t Y = 0;
  uint16_t Extra = 0;
  int16_t Row = 0;
  uint8_t AnimMode = 0;
  uint8_t FrameCount = 0;
  uint8_t MaskCols = 0;
  uint8_t MaskRows = 0;
};

struct TSceneAreaRecord {
  int16_t X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int32_t N = 0;
  std::span<const uint8_t> Cells;  // N x N x 4 bytes of the record
};

struct TSceneRecord {
  static constexpr int32_t kMaxRows = 350;
  static constexpr int32_t kMaxCols = 343;
  static constexpr int32_t kMaxElements = 200;  // per layer
  static constexpr int32_t kMaxAreas = 10;
  static constexpr int32_t kMaxAreaSide = 251;
  static constexpr int32_t kMaxName = 50;  // bytes of a short string
  static constexpr size_t kNameBytes = 51;
  static constexpr size_t kElementBytes = 2 + kNameBytes + 2 * 6 + 4;
  // The largest record the limits allow: a longer entry carries nothing more.
  static constexpr size_t kMaxBytes = kNameBytes + 8 + size_t{kMaxRows} * (kMaxCols / 8 + 1) + 8 +
                                      4 * size_t{kMaxElements} * (kElementBytes + 255 * 255) + 2 +
                                      size_t{kMaxAreas} * (9 + size_t{kMaxAreaSide} * kMaxAreaSide * 4);

  static size_t PackedRowBytes(int32_t Cols) { return static_cast<size_t>(Cols / 8 + 1); }

  std::string Background;
  uint16_t PixelWidth = 0;
  uint16_t PixelHeight = 0;
  uint16_t Rows = 0;
  uint16_t Cols = 0;
  std::span<const uint8_t> PackedGrid;  // Rows x PackedRowBytes(Cols) bytes of the record
  std::array<std::vector<TSceneElementRecord>, 4> Layers;  // layers 2..5
  std::vector<TSceneAreaRecord> Areas;
};

// Reads the record in Bytes (which must outlive Out: the grid and the area cells stay
// views into it). False, with Why, for a record cut short or over a limit.
bool ReadSceneRecord(std::span<const uint8_t> Bytes, TSceneRecord& Out, std::string& Why);
