#include "engine/Lzss.h"

#include <cstring>

#include "engine/util/WireBytes.h"
#include "platform/Bytes.h"

namespace {
constexpr size_t kWindow = 4096;
constexpr size_t kStartPlace = kWindow - 18;  // 4,078
constexpr size_t kMaxMatch = 18;
// What one flag byte and its eight items may read (all references) and write (all
// of the longest length): while that much is left on both sides, the items go
// without a bounds check each.
constexpr size_t kGroupIn = 1 + 8 * 2;
constexpr size_t kGroupOut = 8 * kMaxMatch;
// Inside the unchecked loop a reference may write this many bytes, more than it
// codes: what lies past its end is written again by the items after it. The loop
// stops while this much room and (at least one byte out for each in but the flag
// bytes and a last lone one) enough input to write it over again are left.
constexpr size_t kWideCopy = 32;
constexpr size_t kSpareIn = 40;

inline uint64_t Load64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}
inline void Store64(uint8_t* p, uint64_t v) { std::memcpy(p, &v, 8); }
inline uint32_t Load32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}
inline void Store32(uint8_t* p, uint32_t v) { std::memcpy(p, &v, 4); }

// The nearest multiple of a distance below 8 that is at least 8: once the first
// eight bytes of a repeat are written, eight bytes from that far back are all final.
constexpr size_t kWideStride[8] = {0, 8, 8, 9, 8, 10, 12, 14};

// Writes exactly len (0..18) bytes at dst, each the output byte back places before
// it (back >= 1, all of them inside the output). When back < len the copy reads
// bytes it has itself just written, as the window does: a repeated pattern.
[[gnu::always_inline]] inline void CopyMatch(uint8_t* dst, size_t back, size_t len) {
  const uint8_t* src = dst - back;
  if (back >= len) {
    // Apart: two overlapping halves, both loaded before either is stored.
    if (len >= 16) {
      uint8_t a[16], b[16];
      std::memcpy(a, src, 16);
      std::memcpy(b, src + len - 16, 16);
      std::memcpy(dst, a, 16);
      std::memcpy(dst + len - 16, b, 16);
    } else if (len >= 8) {
      const uint64_t a = Load64(src), b = Load64(src + len - 8);
      Store64(dst, a);
      Store64(dst + len - 8, b);
    } else if (len >= 4) {
      const uint32_t a = Load32(src), b = Load32(src + len - 4);
      Store32(dst, a);
      Store32(dst + len - 4, b);
    } else {
      for (size_t k = 0; k < len; ++k) dst[k] = src[k];
    }
    return;
  }
  if (back == 1) {
    // A run of one byte.
    if (len >= 8) {
      const uint64_t v = src[0] * 0x0101010101010101ull;
      Store64(dst, v);
      if (len > 16) Store64(dst + 8, v);
      Store64(dst + len - 8, v);
    } else {
      std::memset(dst, src[0], len);
    }
    return;
  }
  // Overlapping: byte by byte until eight bytes back are final, then eight at a
  // time from a multiple of the distance, then the last few byte by byte.
  size_t k = 0, stride = back;
  if (back < 8) {
    for (; k < 8 && k < len; ++k) dst[k] = src[k];
    stride = kWideStride[back];
  }
  for (; k + 8 <= len; k += 8) Store64(dst + k, Load64(dst + k - stride));
  for (; k < len; ++k) dst[k] = src[k];
}

// CopyMatch with room for kWideCopy bytes at dst: the first len bytes are the
// match, the rest anything. Whole words, each stored before a later one reads it.
[[gnu::always_inline]] inline void CopyMatchWide(uint8_t* dst, size_t back, size_t len) {
  const uint8_t* src = dst - back;
  if (back >= 16) {
    uint8_t a[16];
    std::memcpy(a, src, 16);
    std::memcpy(dst, a, 16);
    std::memcpy(a, src + 16, 16);
    std::memcpy(dst + 16, a, 16);
  } else if (back == 1) {
    std::memset(dst, src[0], kWideCopy);
  } else if (back >= 8) {
    for (size_t k = 0; k < kWideCopy; k += 8) Store64(dst + k, Load64(src + k));
  } else {
    CopyMatch(dst, back, len);
  }
}

// A reference of len bytes back places before output byte n. A distance beyond
// what is written reaches into the window's initial spaces.
template <bool Wide>
[[gnu::always_inline]] inline void CopyReference(uint8_t* out, size_t n, size_t back, size_t len) {
  if (back <= n) {
    if constexpr (Wide)
      CopyMatchWide(out + n, back, len);
    else
      CopyMatch(out + n, back, len);
    return;
  }
  const size_t spaces = back - n < len ? back - n : len;
  std::memset(out + n, 0x20, spaces);
  // From here the source is output byte n + k - back, never before the start.
  for (size_t k = spaces; k < len; ++k) out[n + k] = out[n + k - back];
}

// The distance back from output byte n to window place `place`; 0 means a full
// window.
[[gnu::always_inline]] inline size_t BackTo(size_t n, size_t place) {
  const size_t back = (kStartPlace + n - place) & (kWindow - 1);
  return back == 0 ? kWindow : back;
}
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

  // Whole groups while neither end can be reached inside one.
  while (InputLength - j >= kGroupIn + kSpareIn && cap - n >= kGroupOut + kWideCopy) {
    unsigned flags = in[j++];
    if (flags == 0xFF) {
      std::memcpy(out + n, in + j, 8);
      n += 8;
      j += 8;
      continue;
    }
    for (int item = 0; item < 8; ++item, flags >>= 1) {
      if (flags & 1) {
        out[n++] = in[j++];
        continue;
      }
      const size_t b1 = in[j], b2 = in[j + 1];
      j += 2;
      const size_t len = (b2 & 0x0F) + 3;
      CopyReference<true>(out, n, BackTo(n, b1 | ((b2 & 0xF0) << 4)), len);
      n += len;
    }
  }

  // The tail, every item checked against both ends.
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
      size_t len = (b2 & 0x0F) + 3;
      if (len > cap - n) len = cap - n;
      CopyReference<false>(out, n, BackTo(n, b1 | ((b2 & 0xF0) << 4)), len);
      n += len;
    }
  }
  return n;
}
