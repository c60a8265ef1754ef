/*
 * Pins the byte layout of the converters between numbers, strings and buffers. Multi-byte numbers
 * are stored low byte first. The readers differ in how they treat input of the wrong length: some
 * throw, some fill with zeros and some return 0, so the cases for short and long input are as much
 * part of the contract as the values. The buffer tests use arrays larger than the stated capacity,
 * so that a write past it would show.
 */
#include "engine/util/WireBytes.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "support/ByteString.h"

namespace {

// Builds strings from byte lists, since a plain C string literal would be cut at its first zero
// byte on conversion.
constexpr auto B = &ByteString;

TEST(WireBytes, BytesToWireCopiesExactlyCountBytes) {
  const char src[] = {'a', '\0', 'b', 'c'};
  EXPECT_EQ(BytesToWire(src, 3), B({'a', 0, 'b'}));
  EXPECT_EQ(BytesToWire(src, 0), "");
  EXPECT_EQ(BytesToWire(src, -4), "");
}

// The first byte is 0 for a negative value and 1 otherwise, followed by the low 32 bits. -5 is
// FFFFFFFB, so its bytes are 00 FB FF FF FF. The accepted range runs from INT32_MIN to 4294967295;
// one step beyond either end throws.
TEST(WireBytes, Int64ToWire5Forms) {
  EXPECT_EQ(Int64ToWire5(-5), B({0x00, 0xFB, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Int64ToWire5(5), B({0x01, 0x05, 0x00, 0x00, 0x00}));
  EXPECT_EQ(Int64ToWire5(0), B({0x01, 0, 0, 0, 0}));
  EXPECT_EQ(Int64ToWire5(4294967295LL), B({0x01, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(Int64ToWire5(INT32_MIN), B({0x00, 0x00, 0x00, 0x00, 0x80}));
  EXPECT_THROW(Int64ToWire5(4294967296LL), std::out_of_range);
  EXPECT_THROW(Int64ToWire5(static_cast<int64_t>(INT32_MIN) - 1), std::out_of_range);
}

// The same four FF bytes give 4294967295 or -1 depending on the flag: only flag 0 extends the
// sign.
TEST(WireBytes, Wire5ToInt64SignFlag) {
  EXPECT_EQ(Wire5ToInt64(B({0x01, 0xFF, 0xFF, 0xFF, 0xFF})), 4294967295LL);
  EXPECT_EQ(Wire5ToInt64(B({0x00, 0xFF, 0xFF, 0xFF, 0xFF})), -1);
  EXPECT_EQ(Wire5ToInt64(B({0x07, 0x02, 0x00, 0x00, 0x00})), 2);  // any flag but 0 is unsigned
  EXPECT_EQ(Wire5ToInt64(B({0x01, 0x02})), 2);                     // missing bytes are zero
  EXPECT_EQ(Wire5ToInt64(""), 0);
  for (int64_t v : {-5LL, 0LL, 1LL, 123456789LL, 4294967295LL, static_cast<long long>(INT32_MIN)})
    EXPECT_EQ(Wire5ToInt64(Int64ToWire5(v)), v) << v;
}

TEST(WireBytes, U16Readers) {
  EXPECT_EQ(WireToU16(B({0x34, 0x12})), 0x1234);
  // Positions count from 1. Position 2 reads the second and third bytes; position 3 would need a
  // fourth and throws, as does 0.
  EXPECT_EQ(WireToU16At(B({0x00, 0x34, 0x12}), 2), 0x1234);
  EXPECT_EQ(BytesToU16(B({0x34, 0x12, 0x99})), 0x1234);
  EXPECT_THROW(WireToU16(B({0x34})), std::out_of_range);
  EXPECT_THROW(WireToU16At(B({0x00, 0x34, 0x12}), 3), std::out_of_range);
  EXPECT_THROW(WireToU16At(B({0x00, 0x34, 0x12}), 0), std::out_of_range);
}

TEST(WireBytes, U32Readers) {
  EXPECT_EQ(WireToU32At(B({0x01, 0x02, 0x03, 0x04}), 1), 0x04030201u);
  EXPECT_EQ(WireToU32At(B({0x00, 0x01, 0x02, 0x03, 0x84}), 2), 0x84030201u);
  EXPECT_THROW(WireToU32At(B({0x01, 0x02, 0x03, 0x04}), 2), std::out_of_range);
  EXPECT_THROW(WireToU32At(B({0x01, 0x02, 0x03, 0x04}), 0), std::out_of_range);
  EXPECT_EQ(WireToU32(B({0xFF, 0xFF, 0xFF, 0xFF})), -1);
  // Bytes after the fourth are ignored, whereas fewer than four throw.
  EXPECT_EQ(WireToU32(B({0x01, 0x00, 0x00, 0x00, 0x99})), 1);
  EXPECT_THROW(WireToU32(B({1, 2, 3})), std::out_of_range);
  EXPECT_EQ(BytesToU32(B({0x01, 0x02, 0x03, 0x04})), 67305985u);
  EXPECT_EQ(BytesToU32(B({0x00, 0x00, 0x00, 0x80})), 2147483648u);
  EXPECT_THROW(BytesToU32(B({1, 2})), std::out_of_range);
}

TEST(WireBytes, IntegersToBytesAreLowByteFirst) {
  EXPECT_EQ(WordToBytes(0x1234), B({0x34, 0x12}));
  EXPECT_EQ(IntToBytes(258), B({0x02, 0x01, 0x00, 0x00}));
  EXPECT_EQ(IntToBytes(static_cast<uint32_t>(-1)), B({0xFF, 0xFF, 0xFF, 0xFF}));
}

// The length selects the reading: four bytes are signed, two and one are unsigned, and the other
// lengths shown give 0. FF FF is therefore 65535, not -1.
TEST(WireBytes, BytesToIntByLength) {
  struct TCase {
    std::string In;
    int32_t Want;
  } cases[] = {
      {B({0xFF, 0xFF, 0xFF, 0xFF}), -1},
      {B({0x01, 0x02, 0x03}), 0},
      {B({0x34, 0x12}), 0x1234},
      {B({0xFF, 0xFF}), 0xFFFF},
      {B({0xFE}), 0xFE},
      {B({0x01, 0x00, 0x00, 0x00, 0x00}), 0},
      {"", 0},
  };
  for (const TCase& c : cases) EXPECT_EQ(BytesToInt(c.In), c.Want) << c.In.size() << " bytes";
  EXPECT_EQ(BytesToInt64(B({0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF})), -2);
  EXPECT_EQ(BytesToInt64(B({1, 0, 0, 0, 0, 0, 0, 0x80})), INT64_MIN + 1);
  // Seven bytes are not padded here but give 0, unlike WireToInt64, which takes missing bytes as
  // zero.
  EXPECT_EQ(BytesToInt64(B({1, 2, 3, 4, 5, 6, 7})), 0);
}

// The result is the text's length, so a value above the capacity tells the caller that nothing was
// copied. No terminator is added: after "abcd" the fifth byte is still '#'.
TEST(WireBytes, StrToBufCopiesOnlyWhatFits) {
  std::array<char, 6> buf;
  buf.fill('#');
  EXPECT_EQ(StrToBuf("", buf.data(), 4), 0);
  EXPECT_EQ(StrToBuf("abcd", buf.data(), 4), 4);
  EXPECT_EQ(std::string(buf.data(), 6), "abcd##");
  buf.fill('#');
  // One byte more than the capacity is reported, not written past the buffer.
  EXPECT_EQ(StrToBuf("abcde", buf.data(), 4), 5);
  EXPECT_EQ(std::string(buf.data(), 6), "######");
}

TEST(WireBytes, BytesToBufZeroFillsAndRefusesBadCounts) {
  std::array<char, 10> buf;
  buf.fill('#');
  EXPECT_TRUE(BytesToBuf("abc", buf.data(), 8));
  // The explicit length 10 keeps the zeros and the two untouched bytes in the expected string.
  EXPECT_EQ(std::string(buf.data(), 10), std::string("abc\0\0\0\0\0##", 10));
  buf.fill('#');
  EXPECT_FALSE(BytesToBuf("abc", buf.data(), 0));
  // The count is rejected before any write; the buffer has only ten bytes, far fewer than 1025.
  EXPECT_FALSE(BytesToBuf("abc", buf.data(), 1025));
  EXPECT_EQ(std::string(buf.data(), 10), "##########");
  EXPECT_FALSE(BytesToBuf("", buf.data(), 3));  // zeros written, reported as false
  EXPECT_EQ(std::string(buf.data(), 4), std::string("\0\0\0#", 4));
  std::string tooLong(1025, 'x');
  buf.fill('#');
  // A text of 1025 characters is not cut to fit: both bytes are zeroed, none is copied, and the
  // result is still true.
  EXPECT_TRUE(BytesToBuf(tooLong, buf.data(), 2));
  EXPECT_EQ(std::string(buf.data(), 3), std::string("\0\0#", 3));
}

TEST(WireBytes, EightByteFormsRoundTripBitForBit) {
  for (double d : {0.0, -0.0, 1.5, -3.25e300, 45000.123456789, std::numeric_limits<double>::denorm_min(),
                   std::numeric_limits<double>::infinity()}) {
    const std::string w = DoubleToWire(d);
    ASSERT_EQ(w.size(), 8u);
    const double back = WireToDouble(w);
    // Compares the bits, because -0.0 == 0.0 holds and a lost sign would go unnoticed.
    EXPECT_EQ(std::memcmp(&back, &d, 8), 0) << d;
  }
  EXPECT_EQ(DoubleToWire(1.0), B({0, 0, 0, 0, 0, 0, 0xF0, 0x3F}));  // least significant byte first
  for (int64_t v : {0LL, -1LL, 0x0102030405060708LL, std::numeric_limits<long long>::min()})
    EXPECT_EQ(WireToInt64(Int64ToWire(v)), v);
  EXPECT_EQ(Int64ToWire(0x0102030405060708LL), B({8, 7, 6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(WireToInt64(B({0x05})), 5);  // a short string: missing bytes are zero
}

TEST(WireBytes, PopWireBytesTakesFromTheFront) {
  std::string s = B({1, 2, 3, 4, 5});
  uint8_t buf[8] = {};
  PopWireBytes(s, buf, 3);
  EXPECT_EQ(s, B({4, 5}));
  EXPECT_EQ(buf[0], 1);
  EXPECT_EQ(buf[2], 3);
}

// The size is checked before anything moves, so both the string and the buffer keep their content.
// The message gives the bytes wanted, then the bytes present.
TEST(WireBytes, PopWireBytesRefusesTooMuchAndChangesNothing) {
  std::string s = B({1, 2, 3, 4, 5});
  uint8_t buf[8] = {9, 9, 9, 9, 9, 9, 9, 9};
  try {
    PopWireBytes(s, buf, 6);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "command string size too small: 6 5");
  }
  EXPECT_EQ(s, B({1, 2, 3, 4, 5}));
  EXPECT_EQ(buf[0], 9);
}

}  // namespace
