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
#include "fixtures/LzssEncoder.h"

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
  const std::vector<uint8_t> expect = fixtures::LzssDecodeRing(b, block.size(), cap);
  FUZZ_CHECK_MSG(n == expect.size(), std::to_string(n) + " bytes, the textbook decoder made " + std::to_string(expect.size()));
  FUZZ_CHECK(std::equal(expect.begin(), expect.end(), out.begin()));
  for (size_t i = cap; i < out.size(); ++i) FUZZ_CHECK(out[i] == 0xA5);
  // No capacity, no output; no input, no output.
  FUZZ_CHECK(LzssDecode(block.size(), b, out.data(), 0) == 0);
  FUZZ_CHECK(LzssDecode(0, b, out.data(), cap) == 0);
  return 0;
}
