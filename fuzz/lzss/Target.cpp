// LZSS blocks, against the textbook decoder: a 4,096-byte ring of spaces written from
// place 4,078, flag bits lowest first, references of 3..18 bytes read from the ring.
// The input is the output capacity (u16; 0 takes the block's own header, capped),
// then the block.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "engine/Lzss.h"

namespace {

std::vector<uint8_t> TextbookDecode(const uint8_t* in, size_t size, size_t cap) {
  std::vector<uint8_t> out;
  uint8_t ring[4096];
  std::memset(ring, ' ', sizeof ring);
  size_t r = 4078;
  size_t j = 0;
  if (size >= 8) {
    const uint32_t magic = in[0] | in[1] << 8 | in[2] << 16 | static_cast<uint32_t>(in[3]) << 24;
    const uint32_t length = in[4] | in[5] << 8 | in[6] << 16 | static_cast<uint32_t>(in[7]) << 24;
    if (magic == kLzssMagic && length != 0) j = 8;
  }
  auto put = [&](uint8_t c) {
    out.push_back(c);
    ring[r] = c;
    r = (r + 1) & 4095;
  };
  unsigned flags = 0;
  for (;;) {
    if (((flags >>= 1) & 256) == 0) {
      if (j >= size) break;
      flags = in[j++] | 0xFF00;
    }
    if (out.size() >= cap) break;
    if (flags & 1) {
      if (j >= size) break;
      put(in[j++]);
    } else {
      if (j + 1 >= size) break;
      const size_t place = in[j] | (in[j + 1] & 0xF0) << 4;
      const size_t length = (in[j + 1] & 0x0F) + 3;
      j += 2;
      for (size_t k = 0; k < length && out.size() < cap; ++k) put(ring[(place + k) & 4095]);
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 70000) return 0;
  fuzz::TInput in(data, size);
  size_t cap = in.U16();
  const std::string block = in.Rest();
  const auto* b = reinterpret_cast<const uint8_t*>(block.data());
  const uint32_t announced = LzssUnpackedSize(b, block.size());
  if (block.size() >= 8 && std::memcmp(b, "\x56\x8D\x0F\x20", 4) == 0)
    FUZZ_CHECK(announced == (b[4] | b[5] << 8 | b[6] << 16 | static_cast<uint32_t>(b[7]) << 24));
  else
    FUZZ_CHECK(announced == 0);
  if (cap == 0) cap = std::min<uint32_t>(announced, 1 << 18);

  std::vector<uint8_t> out(cap + 16, 0xA5);
  const size_t n = LzssDecode(block.size(), b, out.data(), cap);
  const std::vector<uint8_t> expect = TextbookDecode(b, block.size(), cap);
  FUZZ_CHECK_MSG(n == expect.size(), std::to_string(n) + " bytes, the textbook decoder made " + std::to_string(expect.size()));
  FUZZ_CHECK(std::equal(expect.begin(), expect.end(), out.begin()));
  for (size_t i = cap; i < out.size(); ++i) FUZZ_CHECK(out[i] == 0xA5);
  // No capacity, no output; no input, no output.
  FUZZ_CHECK(LzssDecode(block.size(), b, out.data(), 0) == 0);
  FUZZ_CHECK(LzssDecode(0, b, out.data(), cap) == 0);
  return 0;
}
