#include "engine/util/Crc32.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <random>
#include <vector>

#include "platform/SimdLevel.h"

namespace {

uint32_t Reference(uint32_t crc, const uint8_t* p, size_t n) { return static_cast<uint32_t>(crc32_z(crc, p, n)); }

TEST(Crc32, KnownValue) {
  const char* text = "123456789";
  EXPECT_EQ(Crc32(0, reinterpret_cast<const uint8_t*>(text), 9), 0xCBF43926u);
}

// Every length around the folding steps (128- and 64-byte groups, 16-byte blocks, the
// tail), at odd offsets and chained on a running value, equals zlib's table-driven
// CRC: at every vector level the machine has, each with its own folding.
TEST(Crc32, EqualsZlibOnRandomData) {
  std::vector<uint8_t> data(70000);
  {
    std::mt19937 rng(7);
    for (auto& b : data) b = static_cast<uint8_t>(rng());
  }
  // The short lengths, and those around the wide paths' start (256-byte steps, the
  // 32-, 64- and 16-byte rests after them) where the processor has them.
  std::vector<size_t> lengths;
  for (size_t n = 0; n <= 600; ++n) lengths.push_back(n);
  for (size_t n = 1000; n <= 1600; ++n) lengths.push_back(n);
  for (size_t n = 8192 - 80; n <= 8192 + 300; ++n) lengths.push_back(n);
  for (TSimdLevel level : SimdLevelsOfMachine()) {
    TSimdLevelScope at(level);
    std::mt19937 rng(11);
    for (size_t n : lengths)
      for (size_t offset : {0, 1, 7, 13}) {
        const uint32_t seed = n % 3 == 0 ? 0 : static_cast<uint32_t>(rng());
        ASSERT_EQ(Crc32(seed, data.data() + offset, n), Reference(seed, data.data() + offset, n))
            << "length " << n << " offset " << offset << " at " << SimdLevelName(level);
      }
    uint32_t ours = 0, theirs = 0;
    for (size_t from = 0; from < data.size();) {
      const size_t n = std::min<size_t>(data.size() - from, rng() % 5000);
      ours = Crc32(ours, data.data() + from, n);
      theirs = Reference(theirs, data.data() + from, n);
      from += n;
    }
    EXPECT_EQ(ours, theirs) << SimdLevelName(level);
    EXPECT_EQ(Crc32(0, data.data() + 3, data.size() - 3), Reference(0, data.data() + 3, data.size() - 3))
        << SimdLevelName(level);
  }
}

}  // namespace
