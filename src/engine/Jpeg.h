#pragma once
// JPEG pictures held in archive entries: open one, ask its size, and decode any
// rectangle of it into blue-green-red rows, each padded with zero bytes to a multiple
// of 4 (a 125-pixel row is 376 bytes). The decoding is libjpeg-turbo's; it crops to
// the rectangle's columns and skips the rows above it rather than decoding the whole
// picture. Failures go to the picture log with the library's text and code.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/Types.h"

class Twb_MrgFile;

class TIJL_JpgToBmp {
 public:
  TIJL_JpgToBmp() = default;
  TIJL_JpgToBmp(const TIJL_JpgToBmp&) = delete;
  TIJL_JpgToBmp& operator=(const TIJL_JpgToBmp&) = delete;

  // Takes the entry's bytes and reads the picture's parameters. A new Open releases
  // the previous picture first. Not a JPEG, or a 4-channel (CMYK) one: the decoder
  // stays closed, a log line says why, and the result is false.
  bool Open(std::span<const uint8_t> Data);
  bool Open(const std::string& Data);
  bool Open(int Index, Twb_MrgFile& Archive);

  // Decodes Rect (Right, Bottom exclusive) of the open picture into Buffer as
  // Rect.Height() rows of RowBytes(Rect.Width()) bytes. Does nothing (false) while
  // closed, or when Rect is empty, leaves the picture or Buffer is too small. A
  // decoding error is logged and closes the decoder.
  bool Decode(std::span<uint8_t> Buffer, const TRect& Rect);
  // Decodes Rect straight into RGB565 words: Rect.Height() rows of Rect.Width() words,
  // DestStride words apart, from the start of Dest. The same refusals as Decode, and
  // false when Dest is too short; Dest keeps its content then.
  bool DecodeToRGB565(const TRect& Rect, std::span<uint16_t> Dest, int DestStride);

  // The library's text for a (negative) result code, followed by "(code)".
  std::string ErrorText(int Code) const;
  // The text of the last decoding error ("" before any).
  std::string LastErrorText() const { return FLastCode < 0 ? ErrorText(FLastCode) : std::string(); }

  // Bytes of one decoded row of the given width: 3 x width rounded up to 4.
  static int RowBytes(int Width) { return (Width * 3 + 3) & ~3; }

  // Converts Height rows of Width blue-green-red triples (Stride bytes apart) into
  // RGB565 words in Dest, rows DestStride words apart (without gaps when not given).
  // The low bits of each channel are dropped. Nothing when Dest is empty; false when
  // the rows or Dest are too short.
  static bool BitmapToRGB565(std::span<const uint8_t> Rows, int Width, int Height, int Stride,
                             std::span<uint16_t> Dest);
  static bool BitmapToRGB565(std::span<const uint8_t> Rows, int Width, int Height, int Stride,
                             std::span<uint16_t> Dest, int DestStride);

  bool FOpen = false;
  int Width = 0;
  int Height = 0;
  // Channels of the decoded rows: always 3, grey pictures included (they come out as
  // equal blue, green and red), so every caller can read them as 24-bit rows.
  int Channels = 0;

 private:
  std::vector<uint8_t> FData;
  std::vector<uint8_t> FRows;  // DecodeToRGB565's blue-green-red rows
  std::string FLastError;  // the formatted text of the last failure
  int FLastCode = 0;
};
