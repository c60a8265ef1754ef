#pragma once
// The session key schedule: a 4-byte seed from the server (the login result, and
// every seed frame after it) becomes the key state from which the request check
// bytes and the row and column of the outgoing frame prefixes follow.
//
// The state is replaced as a whole by every seed: the accessor modulus M (1..12),
// the prefix row (0..9) and column (0..109), three derived strings of 150 seed
// bytes each and six accumulators of different number formats. The schedule is a
// fixed straight sequence of 450 appends and 1,900 arithmetic steps; the
// accumulators keep their own formats exactly (a 48-bit real holds a 40-bit
// significand), so the result does not depend on the compiler's floating-point
// shortcuts. It must never be built with -ffast-math.
//
// The client keeps one schedule (wb_KeySchedule); the test server keeps its own.
#include <array>
#include <cstdint>
#include <string_view>

// Rounds a double to the nearest value of the 48-bit real format (40-bit
// significand including the hidden bit, ties to even; magnitudes below 2^-128
// become 0). A magnitude beyond the format's range raises std::overflow_error.
double RoundToReal48(double value);

class Twb_KeySchedule {
 public:
  using TBirth = std::array<uint8_t, 8>;
  static constexpr int kDerivedLength = 150;
  static constexpr int kCheckBytes = 12;

  struct TAccumulators {
    double Double1 = 0;   // check byte 1
    double Double2 = 0;   // check byte 2
    double Real48A = 0;   // check byte 6; always a 48-bit real value
    double Real48B = 0;   // check byte 3; always a 48-bit real value
    float Single = 0;     // check byte 5
    int64_t Integer = 0;  // check byte 4
  };

  // Replaces the whole state. A seed of fewer than 4 bytes raises
  // std::out_of_range and changes nothing.
  void Build(std::string_view seed);

  int AccessorModulus() const { return FModulus; }  // 0 before the first seed
  int PrefixRow() const { return FRow; }
  int PrefixColumn() const { return FColumn; }
  const TAccumulators& Accumulators() const { return FAcc; }
  const std::array<uint8_t, kDerivedLength>& Derived(int index) const { return FDerived[index]; }

  // Check byte k (1..12) from the current state and the own role's birth record;
  // any other k gives 0.
  uint8_t CheckByte(int k, const TBirth& birth) const;
  // The request builders' choice: check byte (x mod M) + 1; 0 before the first seed.
  uint8_t SelectCheckByte(uint32_t x, const TBirth& birth) const;

 private:
  int FModulus = 0;
  int FRow = 0;
  int FColumn = 0;
  std::array<std::array<uint8_t, kDerivedLength>, 3> FDerived{};
  TAccumulators FAcc;
};

// The client's key state.
extern Twb_KeySchedule wb_KeySchedule;

// Seeds the client's key state (the login result and the seed frames).
void BuildSessionKeySchedule(std::string_view seed);

// The client's check bytes, with the own role's birth record (zeros when there is
// no own role): accessor k (1..12), and the first ten by name.
uint8_t ClientCheckByte(int k);
uint8_t CheckByte1();
uint8_t CheckByte2();
uint8_t CheckByte3();
uint8_t CheckByte4();
uint8_t CheckByte5();
uint8_t CheckByte6();
uint8_t CheckByte7();
uint8_t CheckByte8();
uint8_t CheckByte9();
uint8_t CheckByte10();
uint8_t CheckByte11();
uint8_t CheckByte12();
