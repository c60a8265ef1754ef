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

// Streams of chosen items: literals, and references by distance back from the
// output byte they start at (a distance beyond what is written reaches the initial
// spaces).
class TStreamWriter {
 public:
  void Literal(uint8_t b) {
    Flag(true);
    FOut.push_back(b);
    ++FProduced;
  }
  void Reference(size_t back, size_t len) {
    Flag(false);
    const size_t place = (4078 + FProduced - back) & 4095;
    FOut.push_back(static_cast<uint8_t>(place & 0xFF));
    FOut.push_back(static_cast<uint8_t>(((place >> 4) & 0xF0) | (len - 3)));
    FProduced += len;
  }
  const std::vector<uint8_t>& Bytes() const { return FOut; }
  size_t Produced() const { return FProduced; }

 private:
  void Flag(bool literal) {
    if (FItem == 8) {
      FFlagAt = FOut.size();
      FOut.push_back(0);
      FItem = 0;
    }
    if (literal) FOut[FFlagAt] = static_cast<uint8_t>(FOut[FFlagAt] | (1 << FItem));
    ++FItem;
  }
  std::vector<uint8_t> FOut;
  size_t FFlagAt = 0;
  int FItem = 8;
  size_t FProduced = 0;
};

// Decodes into a buffer with room to spare and checks the result against the ring
// decoder, and that no byte past the last one decoded was written.
void ExpectLikeTheRing(const std::vector<uint8_t>& in, size_t cap, const std::string& what) {
  std::vector<uint8_t> out(cap + 64, 0xA5);
  const size_t n = LzssDecode(in.size(), in.data(), out.data(), cap);
  const std::vector<uint8_t> expect = fixtures::LzssDecodeRing(in.data(), in.size(), cap);
  ASSERT_EQ(n, expect.size()) << what;
  for (size_t i = 0; i < n; ++i) ASSERT_EQ(out[i], expect[i]) << what << ": byte " << i;
  for (size_t i = n; i < out.size(); ++i) ASSERT_EQ(out[i], 0xA5) << what << ": wrote byte " << i;
}

TEST(Lzss, EveryShortDistanceAndLengthMatchesTheRing) {
  // Each distance 1..40 (and some near the whole window) with each length, after
  // outputs that start inside the initial spaces, cross them, and have wrapped the
  // window; decoded whole and cut at capacities inside the last references.
  std::vector<size_t> backs;
  for (size_t b = 1; b <= 40; ++b) backs.push_back(b);
  for (size_t b : {4077, 4078, 4079, 4080, 4095, 4096}) backs.push_back(b);
  std::mt19937 rng(99);
  for (size_t prefix : {0, 5, 17, 4090, 9000}) {
    TStreamWriter w;
    for (size_t i = 0; i < prefix; ++i) w.Literal(static_cast<uint8_t>(rng()));
    for (size_t back : backs)
      for (size_t len = 3; len <= 18; ++len) {
        w.Reference(back, len);
        w.Literal(static_cast<uint8_t>(rng()));
      }
    const std::string what = "after " + std::to_string(prefix) + " literals";
    ExpectLikeTheRing(w.Bytes(), w.Produced() + 10, what);
    for (size_t cut : {1, 7, 8, 9, 17, 100, 145})
      ExpectLikeTheRing(w.Bytes(), w.Produced() - cut, what + ", " + std::to_string(cut) + " short");
  }
}

TEST(Lzss, RandomStreamsMatchTheRing) {
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int round = 0; round < 60; ++round) {
    // Arbitrary bytes: references to anywhere, often overlapping their own output.
    std::vector<uint8_t> noise(static_cast<size_t>(rng() % 3000));
    for (auto& b : noise) b = static_cast<uint8_t>(byte(rng));
    ExpectLikeTheRing(noise, 40000, "noise " + std::to_string(round));
    ExpectLikeTheRing(noise, rng() % 20000, "noise cut " + std::to_string(round));

    // Mostly short distances and literal runs, as maps and pictures code.
    TStreamWriter w;
    const size_t items = rng() % 6000;
    for (size_t i = 0; i < items; ++i) {
      const unsigned k = rng() % 10;
      if (k < 3) {
        for (unsigned m = rng() % 12; m-- > 0;) w.Literal(static_cast<uint8_t>(byte(rng)));
      } else if (k < 8) {
        w.Reference(1 + rng() % 24, 3 + rng() % 16);
      } else {
        w.Reference(1 + rng() % 4096, 3 + rng() % 16);
      }
    }
    ExpectLikeTheRing(w.Bytes(), w.Produced(), "items " + std::to_string(round));
    ExpectLikeTheRing(w.Bytes(), w.Produced() == 0 ? 0 : rng() % w.Produced(), "items cut " + std::to_string(round));
  }
}

}  // namespace
