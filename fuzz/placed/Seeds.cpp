/*
 * Builds message sequences about objects placed on the map, mixing codes 184 and 189 with a map
 * change. A message is two index bytes and a payload, and the target looks the indexes up in its
 * own tables, so reordering those tables changes what these seeds send. Most later messages repeat
 * an id used earlier in the seed, which makes their order matter.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

// Code index (0: 184, 1: 189, 2: the map change), sub-code index, payload.
std::string SubMessage(uint8_t code, uint8_t sub, const std::string& payload) { return fuzz::U8(code) + fuzz::U8(sub) + fuzz::Part(payload); }

}  // namespace

// For example, SubMessage(0, 4, ...) selects code 184 and sub-code 24.
FUZZ_SEEDS(placed) {
  // 184 sub-code indexes: 20 0, 21 1, 22 2, 23 3, 24 4, 25 5, 90 6, 91 7, 92 8, 93 9,
  // 94 10, 95 11, 162 12, 163 13; 189: 2 0, 26 1, 27 2, 46 3, 47 4.
  seeds.Add("campfire", SubMessage(0, 1, fuzz::U32(10001) + fuzz::U16(1100) + fuzz::U16(900)) + SubMessage(0, 4, fuzz::U32(10001) + fuzz::U8(4)) +
                            SubMessage(0, 3, fuzz::U32(10001) + fuzz::U8(1)) + SubMessage(0, 5, fuzz::U32(10001)));
  seeds.Add("castle", SubMessage(0, 6, fuzz::U32(90001) + fuzz::U16(1300) + fuzz::U16(1000) + fuzz::U8(1) + fuzz::U8(45)) + SubMessage(0, 7, fuzz::U32(90001) + fuzz::U8(100)) +
                          SubMessage(0, 11, fuzz::U32(90001) + fuzz::U32(300)));
  // The text has no length byte; it simply runs to the end of the payload.
  seeds.Add("wish", SubMessage(0, 12, fuzz::U16(1000) + fuzz::U16(1200) + fuzz::U16(700) + fuzz::U16(10)) + SubMessage(0, 13, fuzz::U32(10001) + "peace"));
  // An area record is 13 bytes. The first message holds two, and the second repeats the first
  // record with its last byte 2 instead of 1.
  seeds.Add("areas", SubMessage(1, 0, fuzz::U16(59001) + fuzz::U32(10001) + fuzz::U16(1) + fuzz::U16(1500) + fuzz::U16(840) + fuzz::U8(1) + fuzz::U16(59501) +
                                       fuzz::U32(10001) + fuzz::U16(2) + fuzz::U16(880) + fuzz::U16(1080) + fuzz::U8(1)) +
                         SubMessage(1, 0, fuzz::U16(59001) + fuzz::U32(10001) + fuzz::U16(1) + fuzz::U16(1500) + fuzz::U16(840) + fuzz::U8(2)));
  // Here the texts are counted: 2 before "hi", 3 before "bob". The map change has no sub-code, but
  // the target still reads that byte, so the 0 must stay.
  seeds.Add("stalls", SubMessage(1, 1, fuzz::U32(90002) + fuzz::U16(1240) + fuzz::U16(1160) + fuzz::U8(1) + fuzz::U8(0) + fuzz::U8(2) + fuzz::U8(1) + fuzz::U16(1) + fuzz::U8(2) + fuzz::U16(2)) +
                          SubMessage(1, 3, fuzz::U32(90003) + fuzz::U16(1240) + fuzz::U16(1160) + fuzz::U8(2) + fuzz::U8(0) + fuzz::U8(0) + fuzz::U8(1) + fuzz::U8(2) + "hi" + fuzz::U8(3) + "bob") +
                          SubMessage(1, 4, fuzz::U32(90003)) + SubMessage(2, 0, std::string()));
}
