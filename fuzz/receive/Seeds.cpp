/*
 * Builds streams for the receive path from short and long frames packed into blocks, with the
 * handshake off or pending, and one stream given raw. The blocks are written plain because the
 * target scrambles each one and puts its length before it.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "engine/util/WireBytes.h"
#include "net/NetConstants.h"

namespace {
// The length byte counts the four header bytes too, so "hi" announces 6; a payload past 251 bytes
// would not fit it.
std::string Short(uint8_t code, const std::string& payload) {
  return std::string{'\x8E', '\x63', static_cast<char>(payload.size() + 4), static_cast<char>(code)} + payload;
}
// The length is a word and the header takes five bytes: 300 bytes of payload announce 305.
std::string Long(uint8_t code, const std::string& payload) {
  return std::string{'\xFB', '\x93'} + WordToBytes(static_cast<uint16_t>(payload.size() + 5)) +
         std::string(1, static_cast<char>(code)) + payload;
}
}  // namespace

FUZZ_SEEDS(receive) {
  const std::string seed = fuzz::U32(0x12345678);
  // Blocks and frames need not match: the second and third blocks carry two frames each, and the
  // fourth is empty.
  const std::string blocks = fuzz::Part(Short(wb_net::kCodeLoginResult, std::string(1, '\0') + "no")) +
                             fuzz::Part(Short(30, "hi") + Long(9, std::string(300, 'x'))) +
                             fuzz::Part(Short(wb_net::kCodeSeed, std::string("\x04\x01\x02\x03\x04", 5)) + Short(7, "")) +
                             fuzz::Part("") + fuzz::Part(Long(200, "tail"));
  seeds.Add("plain", std::string(1, '\0') + seed + blocks);
  seeds.Add("handshake", std::string(1, '\1') + seed + blocks);
  seeds.Add("keep_alive", std::string(1, '\1') + seed + fuzz::Part(Short(wb_net::kCodeKeepHandshake5, "five")) + blocks);
  // A block that announces more than follows, and junk between frames.
  seeds.Add("raw", std::string(1, '\2') + seed + std::string("\xFF\xFF\x01\x02\x03\x00\x00", 7));
  seeds.Add("junk", std::string(1, '\0') + seed + fuzz::Part("\x44\x01\x02" + Short(9, "ok")) + blocks);
}
