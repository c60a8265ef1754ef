#pragma once
// The constants of the wire protocol that the client and the server share. The
// test peer frames its messages with these same values, so a change here changes
// both sides at once.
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
// The first-byte map of outgoing messages and the two frame prefix tables (10 rows
// by 110 columns, chosen by the session key schedule) belong here; they are added
// with the send path.

}  // namespace wb_net
