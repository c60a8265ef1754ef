/*
 * Turns a 4-byte seed into a frame-prefix cell, a modulus and six numeric accumulators, and
 * derives check bytes from these and a birth record. Build takes the cell and modulus from sums of
 * the seed bytes, spreads the seed over three derived strings by one compile-time table, and runs
 * a second table of steps over them. CheckByte reads the finished accumulators, and the free
 * functions at the end apply it to the player's own record. They all share one global schedule, so
 * their results follow the latest Build. Step order and rounding are part of the result: a change
 * to either changes the bytes.
 */
#include "net/KeySchedule.h"

#include <cmath>
#include <stdexcept>

#include "net/NetGame.h"

#ifdef __FAST_MATH__
#error "the key schedule must be built with exact floating-point arithmetic"
#endif

Twb_KeySchedule wb_KeySchedule;

// Rounds to 40 significant bits, ties to even. 2^40 + 1 scales to 2^39 + 0.5 and falls back to
// 2^40, while 2^40 + 3 scales to 2^39 + 1.5 and rises to 2^40 + 4. Zero and NaN give 0.
double RoundToReal48(double value) {
  if (value == 0 || std::isnan(value)) return 0;
  int exponent = 0;
  const double fraction = std::frexp(value, &exponent);  // |fraction| in [0.5, 1)
  // The format's smallest normal magnitude is 2^-128, its largest just below 2^127.
  if (exponent < -127) return 0;
  const double scaled = std::ldexp(fraction, 40);  // exact: 40 integer bits and the rest
  double whole = std::floor(scaled);
  const double rest = scaled - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  const double result = std::ldexp(whole, exponent - 40);
  // Tested after rounding, because rounding up can itself carry a value to 2^127.
  if (std::fabs(result) >= std::ldexp(1.0, 127)) throw std::overflow_error("48-bit real overflow");
  return result;
}

namespace {

// ---- The fixed schedule ----
// The sequence is laid down once, at compile time, by a fixed generator; the
// server side holds the same sequence. Every step reads a fixed position of one
// derived string, so nothing in it depends on the seed except the bytes read.

enum TAcc : uint8_t { acDouble1, acDouble2, acReal48A, acReal48B, acSingle, acInteger, acCount };

// One byte of a derived string: which string grows next, and which of the four seed bytes it
// receives.
struct TFill {
  uint8_t Str = 0;
  uint8_t SeedIndex = 0;
};

struct TStep {
  uint8_t Acc = 0;
  bool Constant = false;
  uint8_t Str = 0;
  uint8_t Pos = 0;
  int16_t Factor = 0;  // accumulation: += byte * Factor (negative subtracts)
  double Value = 0;    // constant step: += Value
};

constexpr int kFills = 450;
// Must equal the sum of the two tables below (1521 accumulation and 379 constant steps), since
// MakeSteps fills the array from them.
constexpr int kSteps = 1900;
// Accumulation and constant steps per accumulator, in TAcc order.
constexpr int kAccumulationSteps[acCount] = {227, 254, 264, 248, 251, 277};
constexpr int kConstantSteps[acCount] = {65, 54, 52, 55, 54, 99};
// The 64-bit integer accumulator scales its products before rounding the sum.
constexpr double kIntegerScale = 1.375;

// A linear congruential generator modulo 2^64. Below drops the weak low bits by taking the top 31,
// then reduces them to 0..n-1, so n must not be 0.
class TGenerator {
 public:
  constexpr explicit TGenerator(uint64_t seed) : FState(seed) {}
  constexpr uint32_t Below(uint32_t n) {
    FState = FState * 6364136223846793005ull + 1442695040888963407ull;
    return static_cast<uint32_t>(FState >> 33) % n;
  }

 private:
  uint64_t FState;
};

// Deals the strings out evenly, 150 entries each, then shuffles. Shuffling keeps those counts, so
// Build fills each string exactly to its end.
constexpr std::array<TFill, kFills> MakeFills() {
  std::array<TFill, kFills> fills{};
  for (int i = 0; i < kFills; ++i) fills[i].Str = static_cast<uint8_t>(i % 3);
  TGenerator g(0x51A7E5EEDull);
  for (int i = kFills - 1; i > 0; --i) {
    const int j = static_cast<int>(g.Below(static_cast<uint32_t>(i + 1)));
    const TFill t = fills[i];
    fills[i] = fills[j];
    fills[j] = t;
  }
  for (TFill& f : fills) f.SeedIndex = static_cast<uint8_t>(g.Below(4));
  return fills;
}

// Lays out the steps by accumulator and then shuffles them. The operands are drawn afterwards in a
// fixed order (sign first), so an added, removed or moved draw changes everything behind it.
constexpr std::array<TStep, kSteps> MakeSteps() {
  std::array<TStep, kSteps> steps{};
  int n = 0;
  for (int a = 0; a < acCount; ++a) {
    for (int i = 0; i < kAccumulationSteps[a]; ++i) steps[n++] = TStep{static_cast<uint8_t>(a), false, 0, 0, 0, 0};
    for (int i = 0; i < kConstantSteps[a]; ++i) steps[n++] = TStep{static_cast<uint8_t>(a), true, 0, 0, 0, 0};
  }
  TGenerator g(0xC0FFEE1234ull);
  for (int i = kSteps - 1; i > 0; --i) {
    const int j = static_cast<int>(g.Below(static_cast<uint32_t>(i + 1)));
    const TStep t = steps[i];
    steps[i] = steps[j];
    steps[j] = t;
  }
  for (TStep& s : steps) {
    const bool negative = g.Below(2) == 1;
    if (s.Constant) {
      // k runs from 1 to 100000, so a constant lies between 0.001 and 100 in size and is never
      // zero.
      const int k = static_cast<int>(g.Below(100000)) + 1;
      s.Value = (negative ? -k : k) / 1000.0;
    } else {
      s.Str = static_cast<uint8_t>(g.Below(3));
      s.Pos = static_cast<uint8_t>(g.Below(Twb_KeySchedule::kDerivedLength));
      const int f = static_cast<int>(g.Below(999)) + 1;
      s.Factor = static_cast<int16_t>(negative ? -f : f);
    }
  }
  return steps;
}

constexpr std::array<TFill, kFills> kFillPattern = MakeFills();
constexpr std::array<TStep, kSteps> kProgram = MakeSteps();

static_assert(kFills == 3 * Twb_KeySchedule::kDerivedLength);

// Rounds half to even, independent of the floating-point environment.
int64_t RoundHalfEven(double x) {
  // Examples: 2.5 gives 2, 3.5 gives 4, and -2.5 has floor -3, which is odd, and so gives -2.
  double whole = std::floor(x);
  const double rest = x - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  return static_cast<int64_t>(whole);
}

// ---- The accessors ----
constexpr int kModulus[Twb_KeySchedule::kCheckBytes] = {251, 241, 256, 239, 233, 256,
                                                         251, 229, 241, 256, 227, 233};
// Keeps the low six bits (0 to 63) of a check byte before it is used as a factor or addend.
constexpr int kMask = 0x3F;
constexpr int kOffset6 = 77;
constexpr double kDivisor4 = 8.5;
// Birth-record bytes mixed into check bytes 1, 3, 4 and 5.
constexpr int kRoleByte1 = 2, kRoleByte3 = 6, kRoleByte4 = 0, kRoleByte5 = 7;

// The remainder takes the sign of the value in C++, so negatives are lifted into range: -7 with
// modulus 251 gives 244.
int Reduce(int64_t value, int modulus) {
  const int64_t r = value % modulus;
  return static_cast<int>(r < 0 ? r + modulus : r);
}

}  // namespace

// A short seed throws before anything is written, so the previous session's keys stay whole. Seed
// bytes 1, 2, 3, 4 give sums 6 and 10, hence modulus 11, row 6 and column 10.
void Twb_KeySchedule::Build(std::string_view seed) {
  if (seed.size() < 4) throw std::out_of_range("session seed shorter than 4 bytes");
  const uint8_t b[4] = {static_cast<uint8_t>(seed[0]), static_cast<uint8_t>(seed[1]),
                        static_cast<uint8_t>(seed[2]), static_cast<uint8_t>(seed[3])};
  const int sum3 = b[0] + b[1] + b[2];
  const int sum4 = sum3 + b[3];
  FModulus = sum4 % 12 + 1;
  FRow = sum3 % 10;
  FColumn = sum4 % 110;

  // Accumulators start from zero at each Build, so the result depends on the seed alone and not on
  // earlier sessions.
  FAcc = TAccumulators{};
  int filled[3] = {0, 0, 0};
  for (const TFill& f : kFillPattern) FDerived[f.Str][filled[f.Str]++] = b[f.SeedIndex];

  // Most accumulators round after each addition, so the steps cannot be regrouped or summed per
  // accumulator out of order.
  for (const TStep& s : kProgram) {
    // A product of a byte and a factor below 1,000 is exact in every format used here.
    const double operand = s.Constant ? s.Value : static_cast<double>(FDerived[s.Str][s.Pos] * s.Factor);
    switch (s.Acc) {
      case acDouble1: FAcc.Double1 += operand; break;
      case acDouble2: FAcc.Double2 += operand; break;
      case acReal48A: FAcc.Real48A = RoundToReal48(FAcc.Real48A + operand); break;
      case acReal48B: FAcc.Real48B = RoundToReal48(FAcc.Real48B + operand); break;
      case acSingle: FAcc.Single = static_cast<float>(static_cast<double>(FAcc.Single) + operand); break;
      case acInteger:
        // Just the byte products are scaled, not the constants, and the sum is rounded at each
        // step: a product of 3 adds 4.125 to 0 and leaves 4.
        FAcc.Integer = RoundHalfEven(static_cast<double>(FAcc.Integer) +
                                     (s.Constant ? operand : operand * kIntegerScale));
        break;
    }
  }
}

// Bytes 1 to 6 come straight from the accumulators; 7 to 12 combine those six, so the recursion is
// one level deep. A k outside 1 to 12 gives 0, which a valid k can give as well.
uint8_t Twb_KeySchedule::CheckByte(int k, const TBirth& birth) const {
  auto trunc = [](double v) { return static_cast<int64_t>(v); };  // toward zero
  auto masked = [&](int j) { return CheckByte(j, birth) & kMask; };
  int64_t v = 0;
  switch (k) {
    case 1: v = birth[kRoleByte1] + trunc(FAcc.Double1); break;
    case 2: v = trunc(FAcc.Double2); break;
    case 3: v = birth[kRoleByte3] + trunc(FAcc.Real48B); break;
    case 4: v = birth[kRoleByte4] + trunc(static_cast<double>(FAcc.Integer) / kDivisor4); break;
    case 5: v = birth[kRoleByte5] + trunc(FAcc.Single); break;
    case 6: v = trunc(FAcc.Real48A) + kOffset6; break;
    // With bytes 2, 3 and 1 at 200, 70 and 10, the mask makes 70 into 6, and 200 * 6 + 10 = 1210
    // reduces modulo 251 to 206.
    case 7: v = CheckByte(2, birth) * masked(3) + masked(1); break;
    case 8: v = CheckByte(2, birth) * masked(4) + masked(3); break;
    case 9: v = CheckByte(4, birth) + masked(1) + masked(3); break;
    case 10: v = CheckByte(2, birth) + masked(5) + masked(6); break;
    case 11: v = CheckByte(2, birth) * masked(1) + masked(5); break;
    case 12: v = CheckByte(3, birth) * masked(4) + masked(6); break;
    default: return 0;
  }
  return static_cast<uint8_t>(Reduce(v, kModulus[k - 1]));
}

uint8_t Twb_KeySchedule::SelectCheckByte(uint32_t x, const TBirth& birth) const {
  // Build sets the modulus to 1..12, so the choice is a valid k from 1 up to the modulus: x = 25
  // with modulus 11 picks byte 4.
  if (FModulus <= 0) return 0;
  return CheckByte(static_cast<int>(x % static_cast<uint32_t>(FModulus)) + 1, birth);
}

void BuildSessionKeySchedule(std::string_view seed) { wb_KeySchedule.Build(seed); }

// Without an own birth record a zeroed one stands in, so the bytes then depend on the seed alone.
// Nothing is cached: each call computes from the current schedule and record.
uint8_t ClientCheckByte(int k) {
  static const Twb_KeySchedule::TBirth kNoRole{};
  const Twb_KeySchedule::TBirth* own = NetGame().OwnBirth();
  return wb_KeySchedule.CheckByte(k, own ? *own : kNoRole);
}

uint8_t CheckByte1() { return ClientCheckByte(1); }
uint8_t CheckByte2() { return ClientCheckByte(2); }
uint8_t CheckByte3() { return ClientCheckByte(3); }
uint8_t CheckByte4() { return ClientCheckByte(4); }
uint8_t CheckByte5() { return ClientCheckByte(5); }
uint8_t CheckByte6() { return ClientCheckByte(6); }
uint8_t CheckByte7() { return ClientCheckByte(7); }
uint8_t CheckByte8() { return ClientCheckByte(8); }
uint8_t CheckByte9() { return ClientCheckByte(9); }
uint8_t CheckByte10() { return ClientCheckByte(10); }
uint8_t CheckByte11() { return ClientCheckByte(11); }
uint8_t CheckByte12() { return ClientCheckByte(12); }
