#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

namespace {

std::string U16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }
std::string B(uint8_t v) { return std::string(1, static_cast<char>(v)); }
// Code index (0: 184, 1: 189, 2: the map change), sub-code index, payload.
std::string Message(uint8_t code, uint8_t sub, const std::string& payload) { return B(code) + B(sub) + fuzz::Part(payload); }

}  // namespace

FUZZ_SEEDS(placed) {
  // 184 sub-code indexes: 20 0, 21 1, 22 2, 23 3, 24 4, 25 5, 90 6, 91 7, 92 8, 93 9,
  // 94 10, 95 11, 162 12, 163 13; 189: 2 0, 26 1, 27 2, 46 3, 47 4.
  seeds.Add("campfire", Message(0, 1, U32(10001) + U16(1100) + U16(900)) + Message(0, 4, U32(10001) + B(4)) +
                            Message(0, 3, U32(10001) + B(1)) + Message(0, 5, U32(10001)));
  seeds.Add("castle", Message(0, 6, U32(90001) + U16(1300) + U16(1000) + B(1) + B(45)) + Message(0, 7, U32(90001) + B(100)) +
                          Message(0, 11, U32(90001) + U32(300)));
  seeds.Add("wish", Message(0, 12, U16(1000) + U16(1200) + U16(700) + U16(10)) + Message(0, 13, U32(10001) + "peace"));
  seeds.Add("areas", Message(1, 0, U16(59001) + U32(10001) + U16(1) + U16(1500) + U16(840) + B(1) + U16(59501) +
                                       U32(10001) + U16(2) + U16(880) + U16(1080) + B(1)) +
                         Message(1, 0, U16(59001) + U32(10001) + U16(1) + U16(1500) + U16(840) + B(2)));
  seeds.Add("stalls", Message(1, 1, U32(90002) + U16(1240) + U16(1160) + B(1) + B(0) + B(2) + B(1) + U16(1) + B(2) + U16(2)) +
                          Message(1, 3, U32(90003) + U16(1240) + U16(1160) + B(2) + B(0) + B(0) + B(1) + B(2) + "hi" + B(3) + "bob") +
                          Message(1, 4, U32(90003)) + Message(2, 0, std::string()));
}
