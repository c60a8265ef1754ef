#pragma once
// The QR writer of the payment pictures: a text encoded as one QR symbol (or a
// structured-append series) and written as a 24-bit BMP file, each module a square of
// module-size pixels, with a quiet zone of margin modules around it.
#include <cstdint>
#include <string>

#include "engine/pictures/Bitmap24.h"

struct TQrWriteSettings {
  int32_t Margin = 2;
  int32_t ModuleSize = 4;
  bool EightBit = false;  // the bytes as 8-bit data, else as a case-sensitive string
  bool Series = false;    // a structured-append series, one file a member
  int32_t Level = 0;      // 0 L, 1 M, 2 Q, 3 H
  // 0x00BBGGRR colours.
  uint32_t Foreground = 0;
  uint32_t Background = 0xFFFFFF;
};

// The picture of a symbol of Width x Width modules, one byte a module whose lowest bit
// marks a dark one.
TBitmap24 QrSymbolBitmap(int32_t width, const unsigned char* modules, const TQrWriteSettings& settings);

// Encodes the text (converted from the system's code page to UTF-8 unless Raw) with
// the smallest version that holds it and writes the file; a series writes
// "<name>-01.bmp", "<name>-02.bmp" and on. False when nothing was written: the text
// could not be encoded or a file not written.
bool WriteQrPicture(const std::string& text, const std::string& fileName, const TQrWriteSettings& settings,
                    bool raw = false);
