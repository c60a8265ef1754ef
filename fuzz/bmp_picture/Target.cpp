// 24-bit BMP files (the payment pictures read back): a file of any bytes gives a
// picture only with sides from 1 to 4096 and every row inside the file, and a picture
// that loads comes back the same from its own file.
#include <optional>
#include <string>

#include "common/FuzzTarget.h"
#include "engine/pictures/Bitmap24.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 256 * 1024) return 0;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<TBitmap24> bmp = DecodeBmp24(bytes);
  if (!bmp) return 0;
  FUZZ_CHECK(bmp->Width >= 1 && bmp->Width <= 4096 && bmp->Height >= 1 && bmp->Height <= 4096);
  FUZZ_CHECK(bmp->Pixels.size() == static_cast<size_t>(bmp->Width) * bmp->Height * 3);
  const size_t rowBytes = (static_cast<size_t>(bmp->Width) * 3 + 3) & ~size_t{3};
  FUZZ_CHECK(rowBytes * bmp->Height <= size);
  const std::optional<TBitmap24> again = DecodeBmp24(EncodeBmp24(*bmp));
  FUZZ_CHECK(again && again->Width == bmp->Width && again->Height == bmp->Height && again->Pixels == bmp->Pixels);
  return 0;
}
