#include "engine/Lzss.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "fixtures/LzssEncoder.h"

namespace {

std::vector<uint8_t> V(std::initializer_list<int> bytes) {
  std::vector<uint8_t> v;
  for (int b : bytes) v.push_back(static_cast<uint8_t>(b));
  return v;
}

std::string Decode(const std::vector<uint8_t>& in, size_t capacity = 64) {
  std::vector<uint8_t> out(capacity + 1, 0xCC);
  const size_t n = LzssDecode(in.size(), in.data(), out.data(), capacity);
  EXPECT_EQ(out[capacity], 0xCC) << "wrote past the capacity";
  return std::string(out.begin(), out.begin() + static_cast<long>(n));
}

TEST(Lzss, SmallBlocks) {
  struct Case {
    const char* what;
    std::vector<uint8_t> in;
    std::string out;
  };
  const Case cases[] = {
      {"only a flag byte", V({0xFF}), ""},
      {"reference to the initial spaces", V({0x00, 0xEE, 0xF0}), "   "},
      {"literals", V({0x07, 'a', 'b', 'c'}), "abc"},
      {"stream ends inside a reference", V({0x01, 'a', 0xEE}), "a"},
      {"stream ends before a literal", V({0x03, 'a'}), "a"},
      // 'ab' at 4078, 4079, then place 4078 length 6: the copy feeds itself.
      {"overlapping reference repeats a pattern", V({0x03, 'a', 'b', 0xEE, 0xF3}), "abababab"},
      // A reference just before the first byte written: a space, then the written bytes.
      {"reference straddling unwritten and written places", V({0x03, 'x', 'y', 0xED, 0xF0}), "xy xy"},
      {"header skipped", V({0x56, 0x8D, 0x0F, 0x20, 2, 0, 0, 0, 0x03, 'h', 'i'}), "hi"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.in), c.out) << c.what;
}

TEST(Lzss, MagicWithZeroLengthDecodesFromOffsetZero) {
  // 0x56 = 0101 0110: item 0 a reference (8D 0F -> place 0x08D, length 18 of spaces),
  // item 1 a literal 0x20, item 2 a literal 0x00, item 3 a reference (0x00 0x00).
  const auto in = V({0x56, 0x8D, 0x0F, 0x20, 0x00, 0x00, 0x00});
  EXPECT_EQ(LzssUnpackedSize(in.data(), in.size()), 0u);
  const std::string out = Decode(in);
  EXPECT_EQ(out.substr(0, 19), std::string(19, ' '));
  EXPECT_EQ(out.substr(19), std::string("\0 \0 ", 4));
}

TEST(Lzss, UnpackedSizeNeedsTheWholeHeader) {
  const auto full = V({0x56, 0x8D, 0x0F, 0x20, 0x10, 0x27, 0, 0});
  EXPECT_EQ(LzssUnpackedSize(full.data(), full.size()), 10000u);
  EXPECT_EQ(LzssUnpackedSize(full.data(), 7), 0u);
  const auto other = V({0x57, 0x8D, 0x0F, 0x20, 1, 0, 0, 0});
  EXPECT_EQ(LzssUnpackedSize(other.data(), other.size()), 0u);
}

TEST(Lzss, NeverWritesPastTheCapacity) {
  // A reference of 18 and literals, into buffers of every size up to the full output.
  const auto in = V({0x02, 0xEE, 0xFF, 'z', 0xEE, 0xF0});
  const std::string full = Decode(in, 64);
  ASSERT_EQ(full, std::string(18, ' ') + "z" + std::string(3, ' '));
  for (size_t cap = 0; cap < full.size(); ++cap) EXPECT_EQ(Decode(in, cap), full.substr(0, cap)) << cap;
}

std::string RandomCompressible(std::mt19937& rng, size_t size) {
  std::string s;
  std::uniform_int_distribution<int> kind(0, 9), byte(0, 255), small(0, 3), len(1, 40);
  while (s.size() < size) {
    const int k = kind(rng);
    if (k < 3) {
      s.push_back(static_cast<char>(byte(rng)));
    } else if (k < 5) {
      s.append(static_cast<size_t>(len(rng)), static_cast<char>("ab \0"[small(rng)]));
    } else if (!s.empty()) {
      // Repeat an earlier run, sometimes one that overlaps its own copy.
      const size_t back = std::uniform_int_distribution<size_t>(1, std::min<size_t>(s.size(), 5000))(rng);
      const size_t n = static_cast<size_t>(len(rng));
      for (size_t i = 0; i < n; ++i) s.push_back(s[s.size() - back]);
    }
  }
  s.resize(size);
  return s;
}

TEST(Lzss, RoundTripsRandomDataThroughTheTestEncoder) {
  std::mt19937 rng(12345);
  for (size_t size : {0, 1, 17, 300, 4095, 4096, 4097, 20000, 70000}) {
    const std::string data = RandomCompressible(rng, size);
    // A header with length 0 would be read as coded data: an empty block goes without.
    const std::string coded = fixtures::LzssEncode(data, size > 0);
    const auto* in = reinterpret_cast<const uint8_t*>(coded.data());
    ASSERT_EQ(LzssUnpackedSize(in, coded.size()), size == 0 ? 0u : size);
    std::vector<uint8_t> out(size + 16);
    const size_t n = LzssDecode(coded.size(), in, out.data(), out.size());
    ASSERT_EQ(n, size);
    EXPECT_EQ(std::string(out.begin(), out.begin() + static_cast<long>(n)), data) << size;
    if (size > 1000) {
      EXPECT_LT(coded.size(), size) << "the encoder should find matches";
    }
  }
}

TEST(Lzss, CorruptInputStaysInBounds) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::vector<uint8_t> in(5000), out(3000);
  for (int round = 0; round < 50; ++round) {
    for (auto& b : in) b = static_cast<uint8_t>(byte(rng));
    EXPECT_LE(LzssDecode(in.size(), in.data(), out.data(), out.size()), out.size());
  }
}

}  // namespace
