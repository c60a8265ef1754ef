/*
 * Checks that a four-byte seed yields exactly the expected key state: check bytes, prefix place,
 * derived strings and accumulators. Build replaces the whole state, and CheckByte then mixes in a
 * birth record handed to it. The free functions CheckByte1 to CheckByte12 instead use the
 * process-wide wb_KeySchedule and the role of the game object set by SetNetGame, so that schedule
 * must be built first. RoundToReal48, the rounding to 40 significant bits, is tested separately at
 * the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

#include "net/KeySchedule.h"
#include "net/NetGame.h"

namespace {

const std::string kSeed1234("\x01\x02\x03\x04", 4);
const Twb_KeySchedule::TBirth kBirth{0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};

std::array<int, 12> AllCheckBytes(const Twb_KeySchedule& k, const Twb_KeySchedule::TBirth& birth) {
  std::array<int, 12> out{};
  // Check bytes are numbered from 1, the array from 0.
  for (int i = 1; i <= 12; ++i) out[i - 1] = k.CheckByte(i, birth);
  return out;
}

// Floating-point values are compared exactly, since a difference in the last bit already means a
// different state.
void ExpectSameState(const Twb_KeySchedule& a, const Twb_KeySchedule& b) {
  EXPECT_EQ(a.AccessorModulus(), b.AccessorModulus());
  EXPECT_EQ(a.PrefixRow(), b.PrefixRow());
  EXPECT_EQ(a.PrefixColumn(), b.PrefixColumn());
  for (int s = 0; s < 3; ++s) EXPECT_EQ(a.Derived(s), b.Derived(s));
  const auto& x = a.Accumulators();
  const auto& y = b.Accumulators();
  EXPECT_EQ(x.Double1, y.Double1);
  EXPECT_EQ(x.Double2, y.Double2);
  EXPECT_EQ(x.Real48A, y.Real48A);
  EXPECT_EQ(x.Real48B, y.Real48B);
  EXPECT_EQ(x.Single, y.Single);
  EXPECT_EQ(x.Integer, y.Integer);
  EXPECT_EQ(AllCheckBytes(a, kBirth), AllCheckBytes(b, kBirth));
}

// The schedule is shared with the server: any change to it breaks every session.
// These values are frozen.
TEST(KeySchedule, GoldenVectorOfSeed01020304) {
  Twb_KeySchedule k;
  k.Build(kSeed1234);
  // The seed bytes add up to 10, which fits 10 % 12 + 1 = 11 here and column 10 % 110 = 10 below.
  EXPECT_EQ(k.AccessorModulus(), 11);
  EXPECT_EQ(k.PrefixRow(), 6);
  EXPECT_EQ(k.PrefixColumn(), 10);

  const std::array<int, 12> withBirth = {247, 148, 0, 128, 10, 11, 55, 0, 183, 169, 205, 11};
  // Numbers 2 and 6 are the same in both lists, 148 and 11: for this seed the birth record does
  // not change them.
  const std::array<int, 12> noBirth = {196, 148, 137, 111, 107, 11, 81, 95, 124, 202, 181, 159};
  EXPECT_EQ(AllCheckBytes(k, kBirth), withBirth);
  EXPECT_EQ(AllCheckBytes(k, Twb_KeySchedule::TBirth{}), noBirth);

  const auto& a = k.Accumulators();
  // Hexadecimal literals give the exact binary value, with no decimal rounding in between.
  EXPECT_EQ(a.Double1, 0x1.671e666666665p+13);
  EXPECT_EQ(a.Double2, 0x1.2771c6a7ef9dbp+12);
  EXPECT_EQ(a.Real48A, -0x1.d50821cac4p+14);
  EXPECT_EQ(a.Real48B, -0x1.e1dd9374cp+14);
  EXPECT_EQ(a.Single, -0x1.15ad34p+15f);
  EXPECT_EQ(a.Integer, -35631);

  const char* derived[3] = {"131322444441", "433311241223", "141442433142"};
  for (int s = 0; s < 3; ++s) {
    std::string head;
    // The seed bytes are 1 to 4, so adding '0' turns each into a readable digit.
    for (int i = 0; i < 12; ++i) head += static_cast<char>('0' + k.Derived(s)[i]);
    EXPECT_EQ(head, derived[s]) << "derived string " << s;
  }
}

TEST(KeySchedule, EveryDerivedByteIsASeedByte) {
  Twb_KeySchedule k;
  k.Build(std::string("\x10\x20\x30\x40", 4));
  int seen[4] = {};
  for (int s = 0; s < 3; ++s)
    for (uint8_t b : k.Derived(s)) {
      // Also guards the index below, which maps 0x10 to 0 and 0x40 to 3.
      ASSERT_TRUE(b == 0x10 || b == 0x20 || b == 0x30 || b == 0x40);
      ++seen[b / 0x10 - 1];
    }
  for (int n : seen) EXPECT_GT(n, 0);
}

TEST(KeySchedule, ASecondSeedReplacesTheFirstCompletely) {
  Twb_KeySchedule twice;
  twice.Build(kSeed1234);
  twice.Build(std::string("\xFE\x07\x80\x33", 4));
  Twb_KeySchedule once;
  once.Build(std::string("\xFE\x07\x80\x33", 4));
  ExpectSameState(twice, once);
}

TEST(KeySchedule, AShortSeedChangesNothing) {
  Twb_KeySchedule k;
  k.Build(kSeed1234);
  // The length must be checked before any state is touched, or the comparison with a fresh
  // schedule would fail.
  EXPECT_THROW(k.Build(std::string("\x09\x09\x09", 3)), std::out_of_range);
  Twb_KeySchedule fresh;
  fresh.Build(kSeed1234);
  ExpectSameState(k, fresh);
}

TEST(KeySchedule, SelectionByAccessorNumber) {
  Twb_KeySchedule k;
  EXPECT_EQ(k.AccessorModulus(), 0);
  // The modulus is still 0, so the selection has to return before it takes a remainder by it.
  EXPECT_EQ(k.SelectCheckByte(5, kBirth), 0);  // no seed yet

  k.Build(std::string("\x00\x00\x00\x0C", 4));  // byte sum 12: M = 1
  ASSERT_EQ(k.AccessorModulus(), 1);
  for (uint32_t x : {0u, 1u, 7u, 0xFFFFFFFFu}) EXPECT_EQ(k.SelectCheckByte(x, kBirth), k.CheckByte(1, kBirth));

  k.Build(kSeed1234);  // M = 11
  // 13 % 11 = 2, and numbering from 1 makes that check byte 3. CheckByte itself does not wrap: 13
  // and 0 give 0.
  EXPECT_EQ(k.SelectCheckByte(13, kBirth), k.CheckByte(3, kBirth));
  EXPECT_EQ(k.CheckByte(13, kBirth), 0);
  EXPECT_EQ(k.CheckByte(0, kBirth), 0);
}

TEST(KeySchedule, ParametersStayInTheirRanges) {
  Twb_KeySchedule k;
  for (int s = 0; s < 1020; s += 7) {
    const std::string seed{static_cast<char>(s & 0xFF), static_cast<char>(255), static_cast<char>(s / 4),
                           static_cast<char>(s % 251)};
    k.Build(seed);
    EXPECT_GE(k.AccessorModulus(), 1);
    EXPECT_LE(k.AccessorModulus(), 12);
    EXPECT_LT(k.PrefixRow(), 10);
    EXPECT_LT(k.PrefixColumn(), 110);
  }
}

// The client's accessors read the own role's birth record at the time of the call.
TEST(KeySchedule, ClientCheckBytesReadTheOwnRole) {
  BuildSessionKeySchedule(kSeed1234);
  struct TOwnRole final : INetGame {
    std::array<uint8_t, 8> birth{};
    const std::array<uint8_t, 8>* OwnBirth() const override { return &birth; }
  } role;
  EXPECT_EQ(CheckByte1(), 196);  // no role: a zero birth record
  role.birth = kBirth;
  SetNetGame(&role);
  const std::array<int, 12> got = {CheckByte1(), CheckByte2(), CheckByte3(), CheckByte4(),
                                   CheckByte5(), CheckByte6(), CheckByte7(), CheckByte8(),
                                   CheckByte9(), CheckByte10(), CheckByte11(), CheckByte12()};
  EXPECT_EQ(got, AllCheckBytes(wb_KeySchedule, kBirth));
  role.birth[2] += 1;  // the byte check byte 1 mixes in
  // The accessor sees the changed record without a new Build: 247 becomes 248, still below the
  // modulus 251.
  EXPECT_EQ(CheckByte1(), (247 + 1) % 251);
  // The role is a local object, so it must be taken out before it goes out of scope.
  SetNetGame(nullptr);
}

TEST(Real48, RoundsToFortyBitsTiesToEven) {
  const double two40 = std::ldexp(1.0, 40);
  struct TCase {
    // From 2^40 on, 40 bits leave steps of 2, so +1 and +3 lie halfway and go to the even
    // multiple. At 2^45 the step is 64: 33 is past the middle and rounds up, 31 rounds down.
    double In, Want;
  } cases[] = {
      {1.0, 1.0},
      {two40 + 1, two40},          // a tie: down to even
      {two40 + 3, two40 + 4},      // a tie: up to even
      {-(two40 + 3), -(two40 + 4)},
      {two40 + 2, two40 + 2},      // representable
      {std::ldexp(1.0, 45) + 33, std::ldexp(1.0, 45) + 64},  // unit 64 here
      {std::ldexp(1.0, 45) + 31, std::ldexp(1.0, 45)},
      {0.0, 0.0},
      {1e-40, 0.0},                // below the format
  };
  for (const TCase& c : cases) EXPECT_EQ(RoundToReal48(c.In), c.Want) << c.In;
  // 0.1 keeps 40 significant bits: scaled to 40 bits it is a whole number.
  const double tenth = RoundToReal48(0.1);
  EXPECT_NE(tenth, 0.1);
  // 0.1 lies between 2^-4 and 2^-3, so the last of its 40 bits is worth 2^-43.
  EXPECT_EQ(std::ldexp(tenth, 43), std::floor(std::ldexp(tenth, 43)));
  EXPECT_THROW(RoundToReal48(1e39), std::overflow_error);
}

}  // namespace
