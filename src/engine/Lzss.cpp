#include "engine/Lzss.h"

#include <cstring>

#include "engine/util/WireBytes.h"
#include "platform/Bytes.h"

namespace {
constexpr size_t kWindow = 4096;
constexpr size_t kStartPlace = kWindow - 18;  // 4,078
}  // namespace

uint32_t LzssUnpackedSize(const uint8_t* Input, size_t InputLength) {
  if (Input == nullptr || InputLength < 8 || LoadU32(Input) != kLzssMagic) return 0;
  return LoadU32(Input + 4);
}

// The output itself serves as the window: output byte n sits at window place
// (4,078 + n) mod 4,096, so a reference to place p reads the output byte D places
// back, D = (write place - p) mod 4,096 (0 meaning a full 4,096). Places not yet
// written hold the initial spaces. This is byte for byte what a separate ring gives,
// without a second copy of every byte.
size_t LzssDecode(size_t InputLength, const uint8_t* Input, uint8_t* Output, size_t OutputCapacity) {
  if (Input == nullptr || Output == nullptr) return 0;
  size_t j = LzssUnpackedSize(Input, InputLength) != 0 ? 8 : 0;
  size_t n = 0;
  const uint8_t* const in = Input;
  uint8_t* const out = Output;
  const size_t cap = OutputCapacity;

  while (j < InputLength && n < cap) {
    unsigned flags = in[j++];
    for (int item = 0; item < 8; ++item, flags >>= 1) {
      if (flags & 1) {
        if (j >= InputLength || n >= cap) return n;
        out[n++] = in[j++];
        continue;
      }
      if (j + 1 >= InputLength || n >= cap) return n;
      const size_t b1 = in[j], b2 = in[j + 1];
      j += 2;
      const size_t place = b1 | ((b2 & 0xF0) << 4);
      size_t len = (b2 & 0x0F) + 3;
      if (len > cap - n) len = cap - n;
      size_t back = (kStartPlace + n - place) & (kWindow - 1);
      if (back == 0) back = kWindow;
      size_t k = 0;
      if (back > n) {
        // The reference starts in the part of the window never written: spaces.
        k = back - n < len ? back - n : len;
        std::memset(out + n, 0x20, k);
      }
      // From here the source is output byte n + k - back, never before the start.
      uint8_t* dst = out + n;
      if (k < len && back >= len) {
        std::memcpy(dst + k, out + (n + k - back), len - k);
      } else {
        // Overlapping: bytes written by this copy feed it again (a repeated pattern).
        for (; k < len; ++k) dst[k] = out[n + k - back];
      }
      n += len;
    }
  }
  return n;
}
