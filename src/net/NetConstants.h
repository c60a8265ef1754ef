#pragma once
// The constants of the wire protocol that the client and the server share. The
// test peer frames its messages with these same values, so a change here changes
// both sides at once.
#include <array>
#include <cstdint>

namespace wb_net {

// ---- Blocks ----
// Each block on the wire is [u16 length, low byte first][scrambled bytes]; the
// scramble ends with these two keys on the block's last two bytes.
inline constexpr uint8_t kTransformKey1 = 0x6B;
inline constexpr uint8_t kTransformKey2 = 0xD4;

// ---- Server frames inside an unscrambled block ----
inline constexpr uint8_t kShortFrameMark0 = 0x8E;  // 8E 63 total code payload
inline constexpr uint8_t kShortFrameMark1 = 0x63;
inline constexpr uint8_t kLongFrameMark0 = 0xFB;   // FB 93 total16 code payload
inline constexpr uint8_t kLongFrameMark1 = 0x93;
inline constexpr int kShortHeader = 4;
inline constexpr int kLongHeader = 5;
inline constexpr int kHandshakeLongHeader = 6;     // FB 93 total16 selector16 payload

// The first frame of a connection arrives in handshake mode; these codes leave the
// mode on (a refused login is code 1 with first payload byte 0).
inline constexpr uint8_t kCodeLoginResult = 1;
inline constexpr uint8_t kCodeKeepHandshake5 = 5;
inline constexpr uint8_t kCodeKeepHandshake146 = 146;
// A frame of this code whose payload starts with kSeedMarker carries a new 4-byte
// session seed right behind the marker.
inline constexpr uint8_t kCodeSeed = 153;
inline constexpr uint8_t kSeedMarker = 4;

// Bytes of junk that may wait at the front of the frame buffer before they are
// given up.
inline constexpr int kJunkLimit = 10000;

// ---- The handshake code selector ----
// The handshake long frame carries a 16-bit selector V in place of its code byte;
// the code is one draw of a linear congruential generator seeded with V alone. It
// is a private generator: the program's own random generator is never touched.
inline constexpr uint32_t kSelectorMultiplier = 134775813u;
constexpr uint8_t DrawHandshakeCode(uint16_t selector) {
  const uint32_t state = static_cast<uint32_t>(selector) * kSelectorMultiplier + 1u;
  return static_cast<uint8_t>((static_cast<uint64_t>(state) * 256u) >> 32);
}

// ---- Send side ----
// Every outgoing message has its first byte substituted through a one-to-one map
// (1..255 onto 1..255; a first byte 0 stays 0), then gets a frame header: a prefix
// taken from table A (short form, u8 total) or table B (long form, u16 total) at
// the row and column the session key schedule chose, then the total length of the
// whole frame. A and B have entries of equal length at every place and never the
// same first byte, so the server tells the forms apart by the prefix.
inline constexpr int kPrefixRows = 10;
inline constexpr int kPrefixColumns = 110;
inline constexpr int kPrefixMinLength = 2;
inline constexpr int kPrefixMaxLength = 6;
// Messages up to this length take the short form, as long as the one-byte total can
// hold the frame; longer ones (and the few short ones whose prefix is too long for
// that) take the long form.
inline constexpr int kShortFormMaxMessage = 250;
inline constexpr int kMaxFrame = 0xFFFF;
// The longest message the send path accepts: its long frame with the longest prefix
// must still fit the u16 total and the u16 block length.
inline constexpr int kMaxMessage = kMaxFrame - kPrefixMaxLength - 2;

struct TFramePrefix {
  uint8_t Length = 0;
  uint8_t Bytes[kPrefixMaxLength] = {};
};
using TPrefixTable = std::array<std::array<TFramePrefix, kPrefixColumns>, kPrefixRows>;

namespace detail {
constexpr uint32_t Mix(uint32_t x) {
  x ^= x >> 16;
  x *= 0x7FEB352Du;
  x ^= x >> 15;
  x *= 0x846CA68Bu;
  x ^= x >> 16;
  return x;
}

struct TPrefixTables {
  TPrefixTable A{};
  TPrefixTable B{};
};

constexpr TPrefixTables MakePrefixTables() {
  TPrefixTables t{};
  for (uint32_t r = 0; r < kPrefixRows; ++r) {
    for (uint32_t c = 0; c < kPrefixColumns; ++c) {
      const uint32_t place = r * kPrefixColumns + c;
      const uint8_t length = static_cast<uint8_t>(kPrefixMinLength + Mix(place ^ 0x5EED0001u) % 5);
      TFramePrefix& a = t.A[r][c];
      TFramePrefix& b = t.B[r][c];
      a.Length = b.Length = length;
      for (uint32_t i = 0; i < length; ++i) {
        a.Bytes[i] = static_cast<uint8_t>(Mix(place * 8 + i + 0x0A0A0000u));
        b.Bytes[i] = static_cast<uint8_t>(Mix(place * 8 + i + 0x0B0B0000u));
      }
      if (b.Bytes[0] == a.Bytes[0]) b.Bytes[0] ^= 0x80;
    }
  }
  return t;
}

constexpr std::array<uint8_t, 256> MakeFirstByteMap() {
  std::array<uint8_t, 256> m{};
  for (int i = 0; i < 256; ++i) m[i] = static_cast<uint8_t>(i);
  // A fixed shuffle of 1..255; 0 keeps its place.
  for (int i = 255; i > 1; --i) {
    const int j = 1 + static_cast<int>(Mix(0xF1257000u + static_cast<uint32_t>(i)) % static_cast<uint32_t>(i));
    const uint8_t t = m[i];
    m[i] = m[j];
    m[j] = t;
  }
  return m;
}

constexpr std::array<uint8_t, 256> Invert(const std::array<uint8_t, 256>& m) {
  std::array<uint8_t, 256> inv{};
  for (int i = 0; i < 256; ++i) inv[m[i]] = static_cast<uint8_t>(i);
  return inv;
}
}  // namespace detail

inline constexpr detail::TPrefixTables kPrefixTables = detail::MakePrefixTables();
inline constexpr const TPrefixTable& kPrefixA = kPrefixTables.A;
inline constexpr const TPrefixTable& kPrefixB = kPrefixTables.B;
// kFirstByteMap[b] is what a first byte b becomes on the wire; the server undoes it
// with kFirstByteInverse.
inline constexpr std::array<uint8_t, 256> kFirstByteMap = detail::MakeFirstByteMap();
inline constexpr std::array<uint8_t, 256> kFirstByteInverse = detail::Invert(kFirstByteMap);

// The session check carries the whole part of the key schedule's first double
// accumulator reduced by this modulus.
inline constexpr int kSessionCheckModulus = 241;

// ---- The catch-man score ----
// The small game's score travels masked with the own role's combat experience A
// and id B: k = ((A + B + kCatchManAddend) xor kCatchManKey1) mod kCatchManDivisor,
// then (score + k) xor kCatchManKey2. The server unmasks it with the same values.
inline constexpr int64_t kCatchManAddend = 0x2D5A17C3;
inline constexpr uint8_t kCatchManKey1 = 0x5C;
inline constexpr int kCatchManDivisor = 233;
inline constexpr uint16_t kCatchManKey2 = 0xB6E3;

}  // namespace wb_net
