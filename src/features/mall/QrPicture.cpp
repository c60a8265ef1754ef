/*
 * Encodes a text with libqrencode and saves the resulting symbols as 24-bit bitmap files.
 * WriteQrPicture prepares the bytes and asks for one symbol or a linked list of them; each symbol
 * goes to WriteQrSymbolFile, which has QrSymbolBitmap paint the modules and then saves the
 * picture. TQrFree hands the library's memory back, so the early returns need no clean-up of their
 * own.
 */
#include "features/mall/QrPicture.h"

#include <qrencode.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "platform/CodePage.h"
#include "platform/SysUtils.h"

namespace {

void PutQrColour(uint8_t* pixel, uint32_t colour) {
  pixel[0] = static_cast<uint8_t>(colour >> 16);  // blue
  pixel[1] = static_cast<uint8_t>(colour >> 8);   // green
  pixel[2] = static_cast<uint8_t>(colour);        // red
}

QRecLevel QrLevel(int32_t level) {
  switch (level) {
    case 1: return QR_ECLEVEL_M;
    case 2: return QR_ECLEVEL_Q;
    case 3: return QR_ECLEVEL_H;
    default: return QR_ECLEVEL_L;
  }
}

struct TQrFree {
  void operator()(QRcode* code) const { QRcode_free(code); }
  void operator()(QRcode_List* list) const { QRcode_List_free(list); }
};

bool WriteQrSymbolFile(const QRcode& code, const std::string& fileName, const TQrWriteSettings& settings) {
  return SaveBmp24(fileName, QrSymbolBitmap(code.width, code.data, settings));
}

// The file of member `index` of a series: the ".bmp" suffix (any case) stays last.
std::string QrSeriesFileName(const std::string& fileName, int index) {
  // With index 1, "pay.BMP" becomes "pay-01.BMP" and "pay" becomes "pay-01"; index 100 simply
  // grows to "-100". A name that is nothing but ".bmp" is too short to count as suffixed.
  constexpr size_t kSuffix = 4;
  const bool suffixed = fileName.size() > kSuffix && SameText(fileName.substr(fileName.size() - kSuffix), ".bmp");
  char number[16];  // room for any int, so the number is never cut
  std::snprintf(number, sizeof number, "-%.2d", index);
  if (!suffixed) return fileName + number;
  return fileName.substr(0, fileName.size() - kSuffix) + number + fileName.substr(fileName.size() - kSuffix);
}

}  // namespace

TBitmap24 QrSymbolBitmap(int32_t width, const unsigned char* modules, const TQrWriteSettings& settings) {
  const int32_t margin = std::max(settings.Margin, 0), size = std::max(settings.ModuleSize, 1);
  // The margin counts on both sides and in modules, not pixels: 21 modules with margin 2 and
  // module size 4 give (21 + 4) * 4 = 100 pixels a side.
  const int32_t side = (width + 2 * margin) * size;
  TBitmap24 out(side, side);
  for (int32_t y = 0; y < side; ++y)
    for (int32_t x = 0; x < side; ++x) PutQrColour(out.PixelAt(x, y), settings.Background);
  for (int32_t row = 0; row < width; ++row)
    for (int32_t col = 0; col < width; ++col) {
      // The library keeps other flags in the higher bits, so the byte must be masked. Light
      // modules need no work, as the background already covers them.
      if ((modules[static_cast<size_t>(row) * width + col] & 1) == 0) continue;
      for (int32_t dy = 0; dy < size; ++dy)
        for (int32_t dx = 0; dx < size; ++dx)
          PutQrColour(out.PixelAt((col + margin) * size + dx, (row + margin) * size + dy), settings.Foreground);
    }
  return out;
}

bool WriteQrPicture(const std::string& text, const std::string& fileName, const TQrWriteSettings& settings,
                    bool raw) {
  const std::string data = raw ? text : SystemTextToUtf8(text);
  const auto* bytes = reinterpret_cast<const unsigned char*>(data.data());
  const int length = static_cast<int>(data.size());
  const QRecLevel level = QrLevel(settings.Level);
  if (!settings.Series) {
    // The string encoder stops at the first zero byte, while the 8-bit one takes the length and so
    // can carry zeros.
    const std::unique_ptr<QRcode, TQrFree> code(
        settings.EightBit ? QRcode_encodeData(length, bytes, 1, level)
                          : QRcode_encodeString(data.c_str(), 1, level, QR_MODE_8, 1));
    return code && WriteQrSymbolFile(*code, fileName, settings);
  }
  const std::unique_ptr<QRcode_List, TQrFree> list(
      settings.EightBit ? QRcode_encodeDataStructured(length, bytes, 1, level)
                        : QRcode_encodeStringStructured(data.c_str(), 1, level, QR_MODE_8, 1));
  if (!list) return false;
  // Checked before the first file is written, so a member without a symbol leaves no partial
  // series behind.
  for (const QRcode_List* member = list.get(); member; member = member->next)
    if (!member->code) return false;
  int index = 1;
  bool written = true;
  // The write stands before "&& written" so that one failed file does not stop the later ones; the
  // answer is then false although other files may exist.
  for (const QRcode_List* member = list.get(); member; member = member->next, ++index)
    written = WriteQrSymbolFile(*member->code, QrSeriesFileName(fileName, index), settings) && written;
  return written;
}
