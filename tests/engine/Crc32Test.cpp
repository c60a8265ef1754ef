#include "engine/util/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>
#include <vector>

namespace {

uint32_t Reference(uint32_t crc, const uint8_t* p, size_t n) { return static_cast<uint32_t>(crc32_z(crc, p, n)); }

TEST(Crc32, KnownValue) {
  const char* text = "123456789";
  EXPECT_EQ(Crc32(0, reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
}

// Every length around the folding steps (64-byte groups, 16-byte blocks, the tail),
// at odd offsets and chained on a running value, equals zlib's table-driven CRC.
TEST(Crc32, EqualsZlibOnRandomData) {
  std::mt19937 rng(7);
  std::vector<uint8_t> data(70000);
  for (auto& b : data) b = static_cast<uint8_t>(rng());
  // The short lengths, and those around the wide path's start (256-byte steps, the
  // 64-byte and 16-byte rests after them) where the processor has it.
  std::vector<size_t> lengths;
  for (size_t n = 0; n <= 300; ++n) lengths.push_back(n);
  for (size_t n = 1000; n <= 1600; ++n) lengths.push_back(n);
  for (size_t n = 8192 - 80; n <= 8192 + 300; ++n) lengths.push_back(n);
  for (size_t n : lengths)
    for (size_t offset : {0, 1, 7, 13}) {
      const uint32_t seed = n % 3 == 0 ? 0 : static_cast<uint32_t>(rng());
      ASSERT_EQ(Crc32(seed, data.data() + offset, n), Reference(seed, data.data() + offset, n))
          << "length " << n << " offset " << offset;
    }
  uint32_t ours = 0, theirs = 0;
  for (size_t at = 0; at < data.size();) {
    const size_t n = std::min<size_t>(data.size() - at, rng() % 5000);
    ours = Crc32(ours, data.data() + at, n);
    theirs = Reference(theirs, data.data() + at, n);
    at += n;
  }
  EXPECT_EQ(ours, theirs);
  EXPECT_EQ(Crc32(0, data.data() + 3, data.size() - 3), Reference(0, data.data() + 3, data.size() - 3));
}

}  // namespace
