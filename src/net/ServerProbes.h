#pragma once
// The probes that the game server hides among its messages, and the fixed replies the
// client sends back at once. The server and the client agree on these values; the
// local game server sends its probes with these same constants.
#include <cstdint>
#include <string>

namespace wb_probe {

// Walk lists (code 6): an entry whose start point is this point is a probe.
inline constexpr uint16_t kWalkProbeX = 0xFFFF;
inline constexpr uint16_t kWalkProbeY = 0xFFFE;
// Placements (code 7): this direction byte (no direction) makes the message a probe.
inline constexpr uint8_t kPlaceProbeDirection = 0xFF;
// Whispers (code 4, channel 3): a payload after the channel and speaker equal to this
// text is a probe.
inline constexpr char kWhisperProbeText[] = "\x7F?ping";

// Ground lists (code 61): an entry lying on this point is a probe. Its reply is the
// reply code, the point and the two values below (each a u16); the point's low byte is
// the message code, as the one byte of the other replies is.
inline constexpr uint16_t kGroundProbeX = 0xFF3D;
inline constexpr uint16_t kGroundProbeY = 0xFFFD;
inline constexpr uint16_t kGroundProbeReply1 = 0x0061;
inline constexpr uint16_t kGroundProbeReply2 = 0x0066;

// Every other reply is this request code and one byte naming the probe.
inline constexpr uint8_t kProbeReplyCode = 0x0C;
inline constexpr uint8_t kWalkProbeReply = 0x06;
inline constexpr uint8_t kPlaceProbeReply = 0x07;
inline constexpr uint8_t kWhisperProbeReply = 0x04;

inline std::string ProbeReply(uint8_t which) {
  return std::string{static_cast<char>(kProbeReplyCode), static_cast<char>(which)};
}

// The estate messages carry two probes whatever follows them: 188/97 and 187/20. Their
// replies are fixed: 188/97 is answered with its code and token, 187/20 with its code,
// two bytes 1 and its token (tokens low byte first).
inline constexpr uint8_t kEstateProbeSub = 97;
inline constexpr uint8_t kEstateProbeReplyCode = 0x25;
inline constexpr uint32_t kEstateProbeToken = 0x7E5F94D3;
inline constexpr uint8_t kHouseProbeSub = 20;
inline constexpr uint8_t kHouseProbeReplyCode = 0x1C;
inline constexpr uint32_t kHouseProbeToken = 0x3D64A2C7;

inline std::string TokenBytes(uint32_t token) {
  return std::string{static_cast<char>(token & 0xFF), static_cast<char>((token >> 8) & 0xFF),
                     static_cast<char>((token >> 16) & 0xFF), static_cast<char>(token >> 24)};
}
inline std::string EstateProbeReply() {
  return std::string(1, static_cast<char>(kEstateProbeReplyCode)) + TokenBytes(kEstateProbeToken);
}
inline std::string HouseProbeReply() {
  return std::string{static_cast<char>(kHouseProbeReplyCode), 1, 1} + TokenBytes(kHouseProbeToken);
}

// The activity messages (50) ask for fixed replies: 26 is answered 53 14, 27 12 F2,
// 28 with its code and the eight characters of its token, 29 16 00; 82 with the value
// 2 with its code and the item token (low byte first).
inline constexpr uint8_t kActivityTokenReplyCode = 0x26;
inline constexpr char kActivityToken[] = "KR83ZQTM";
inline constexpr uint8_t kTimedItemReplyCode = 0x1F;
inline constexpr uint32_t kTimedItemToken = 0x4E9C53D7;

inline std::string ActivityTokenReply() { return std::string(1, static_cast<char>(kActivityTokenReplyCode)) + kActivityToken; }
inline std::string TimedItemReply() {
  return std::string(1, static_cast<char>(kTimedItemReplyCode)) + TokenBytes(kTimedItemToken);
}

}  // namespace wb_probe
