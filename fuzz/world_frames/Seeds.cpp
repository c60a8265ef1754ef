/*
 * Builds the starting inputs of the world-frame fuzz target in the layout that target reads: a
 * batch byte, then messages, each a code byte and its payload as a part. Two seeds carry hand-made
 * payloads, and the loop adds seeds that between them cover codes 0 to 255.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/LookWriter.h"

namespace {

std::string M(uint8_t code, const std::string& payload) { return std::string(1, static_cast<char>(code)) + fuzz::Part(payload); }

}  // namespace

FUZZ_SEEDS(world_frames) {
  // The batch byte, then the messages.
  const std::string label("ABCDEFGH");
  seeds.Add("shows", fuzz::U8(0) + M(177, fuzz::U8(1) + fuzz::U32(1200) + fuzz::U32(780) + fuzz::U8(2) + fuzz::U8(5)) +
                         M(177, fuzz::U8(2) + fuzz::U32(1250) + fuzz::U32(900) + fuzz::U8(3) + fuzz::U8(0) + "fire") + M(177, fuzz::U8(4)) +
                         M(184, fuzz::U8(1) + fuzz::U16(40498) + fuzz::U16(1000) + fuzz::U32(9) + fuzz::U32(1100) + fuzz::U32(950) + label + "Lantern") +
                         M(50, fuzz::U8(130) + fuzz::U8(2) + fuzz::U32(10001) + fuzz::U16(1) + fuzz::U32(0)));
  TLookSpec look;
  look.X = 1250;
  look.Y = 920;
  look.Name = "Walker";
  look.BaseFigure = 2;
  look.Figure = 2;
  look.Looks[0] = 101;
  seeds.Add("others", fuzz::U8(1) + M(2, fuzz::U32(20001) + fuzz::U16(1000) + WriteLook(look)) +
                          M(97, fuzz::U32(20001) + fuzz::U16(1000) + WriteShortLook(look)) + M(29, fuzz::U32(20001) + fuzz::U16(1)));
  // Every code once with a short payload of extreme values.
  for (int first = 0; first < 256; first += 48) {
    // The target runs 48 messages at most, so a seed takes no more codes than that; six seeds
    // result, and the last, codes240, holds the 16 codes left.
    std::string some = fuzz::U8(3);
    for (int code = first; code < first + 48 && code < 256; ++code)
      some += M(static_cast<uint8_t>(code), fuzz::U32(0x80000000u) + fuzz::U32(0x7FFFFFFF) + fuzz::U16(0xFFFF));
    seeds.Add("codes" + std::to_string(first), some);
  }
}
