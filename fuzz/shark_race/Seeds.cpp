/*
 * Builds two inputs for the race target: an ordinary race from its roster to the closing records,
 * and one full of out-of-range values. Each input is a run of messages, and the target turns the
 * index that opens each one into a sub-code of message 172. The roster comes first in both,
 * because the target ticks, draws and checks nothing until a race is running.
 */
#include <limits>
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "engine/util/WireBytes.h"

namespace {

// One race message: the sub-code's index among 28, 31, 32, 33, 36, 37, then the payload.
std::string RaceMessage(uint8_t index, const std::string& payload) { return fuzz::U8(index) + fuzz::Part(payload); }

std::string Racer(uint8_t lane, uint32_t id, uint8_t colour, double speed) {
  return fuzz::U8(lane) + fuzz::U32(id) + fuzz::U8(colour) + DoubleToWire(speed);
}

std::string Progress(uint32_t id, double speed, uint8_t section, uint16_t distance) {
  return fuzz::U32(id) + DoubleToWire(speed) + fuzz::U8(section) + WordToBytes(distance);
}

}  // namespace

FUZZ_SEEDS(shark_race) {
  // The own character (10001) and two others: the whole race.
  const std::string roster = fuzz::U8(1) + fuzz::U8(2) + fuzz::U8(3) + Racer(1, 10001, 2, 45) + Racer(2, 20001, 1, 42) +
                             Racer(3, 20002, 4, 38);
  std::string race = RaceMessage(0, roster);
  // The first two distances wrap at 600 and the third does not: at k = 4 they are 100, 60 and 600,
  // in sections 2, 2 and 1.
  for (uint16_t k = 1; k <= 6; ++k)
    race += RaceMessage(2, Progress(10001, 45, static_cast<uint8_t>(1 + k / 3), static_cast<uint16_t>(175 * k % 600)) +
                               Progress(20001, 42, static_cast<uint8_t>(1 + k / 4), static_cast<uint16_t>(165 * k % 600)) +
                               Progress(20002, 38, 1, static_cast<uint16_t>(150 * k)));
  race += RaceMessage(4, fuzz::U32(20002));
  race += RaceMessage(5, fuzz::U32(20001) + fuzz::U32(20002));
  race += RaceMessage(1, fuzz::U32(20002));
  // Records for 10001 and 20001 only; 20002, named in the three messages before, has none.
  race += RaceMessage(3, fuzz::U32(10001) + WordToBytes(3) + WordToBytes(1) + fuzz::U32(20001) + WordToBytes(2) +
                             WordToBytes(2));
  seeds.Add("whole_race", race);
  // Odd values: backgrounds beyond 4, sections beyond 3, speeds that are no number,
  // an unknown id and more racers than five.
  std::string odd = fuzz::U8(9) + fuzz::U8(0) + fuzz::U8(200);
  // The ids run from 10001 to 10007, so the own character is among the seven.
  for (uint32_t n = 0; n < 7; ++n) odd += Racer(static_cast<uint8_t>(n), 10001 + n, static_cast<uint8_t>(n), std::numeric_limits<double>::infinity());
  std::string strange = RaceMessage(0, odd);
  strange += RaceMessage(2, Progress(10001, std::numeric_limits<double>::quiet_NaN(), 7, 65535) + Progress(99, 1, 1, 1));
  strange += RaceMessage(3, fuzz::U32(99) + WordToBytes(1) + WordToBytes(1));
  seeds.Add("odd_values", strange);
}
