// Gathering work at the local game server: a work request (5A) is answered one step
// later with the attempt's result (100) and the spot's report (101), whose arrival
// makes the client's automatic work send the next request; a zone gives a few times,
// then the server reports it exhausted (109). The own child's work request (A4 10) is
// granted with the child's work state (191/76).
#include <stdexcept>
#include <string>

#include "devserver/DevSession.h"

namespace {

uint16_t Le16(const std::string& m, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8);
}
std::string Bytes16(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }
std::string Bytes32(uint32_t v) { return Bytes16(static_cast<uint16_t>(v)) + Bytes16(static_cast<uint16_t>(v >> 16)); }

// What each kind of work yields (demo item table): wood, a fish, ore.
constexpr uint16_t kYield[4] = {0, 20201, 20101, 20301};
// The byte a request carries for a point outside every zone of its kind.
constexpr uint8_t kNoZone = 0xFF;
constexpr uint32_t kChildIdOffset = 30000000;

}  // namespace

void TDevSession::OnWorkRequest(const std::string& m) {
  // Code, serial, kind, class, tag, value, item, zone, check byte.
  if (m.size() != 14) throw std::runtime_error("a work request of " + std::to_string(m.size()) + " bytes, not 14");
  const auto kind = static_cast<uint8_t>(m[5]), cls = static_cast<uint8_t>(m[6]);
  const uint16_t item = Le16(m, 10);
  const auto zone = static_cast<uint8_t>(m[12]);
  if (kind == 3) {
    FWork.Pending = false;
    Log("   work stopped");
    return;
  }
  if (kind != 1 || cls < 1 || cls > 3 || !FInWorld) return;
  FWork.Pending = true;
  FWork.Due = 0;  // set by the next tick: the step takes kWorkStepMs
  FWork.Class = cls;
  FWork.Zone = zone;
  Log("   work of class " + std::to_string(cls) + " with item " + std::to_string(item) + " at zone " +
      (zone == kNoZone ? std::string("none") : std::to_string(zone)));
}

void TDevSession::SendDueWork(uint64_t nowMs) {
  if (!FWork.Pending) return;
  if (FWork.Due == 0) FWork.Due = nowMs + kWorkStepMs;
  if (nowMs < FWork.Due) return;
  FWork.Pending = false;
  const uint8_t cls = FWork.Class, zone = FWork.Zone;
  int& steps = FWork.Steps[cls][zone];
  ++steps;
  // Every third attempt comes to nothing; the values are booked all the same.
  const bool caught = steps % 3 != 0;
  const uint16_t item = caught ? kYield[cls] : 0;
  Send(100, Bytes16(item) + std::string{static_cast<char>(caught ? 1 : 0), static_cast<char>(cls), 1} +
                Bytes32(static_cast<uint32_t>(100 * steps)));
  // A point outside every zone never runs dry.
  if (zone != kNoZone && steps >= kZoneSteps) {
    Send(109, std::string{static_cast<char>(cls), 1, static_cast<char>(zone), 0});
    Log("   zone " + std::to_string(zone) + " of class " + std::to_string(cls) + " is exhausted");
    return;
  }
  const int left = zone == kNoZone ? 99 : kZoneSteps - steps;
  Send(101, std::string{static_cast<char>(cls), static_cast<char>(zone)} + Bytes32(static_cast<uint32_t>(left)));
  Log("   work step " + std::to_string(steps) + (caught ? ": item " + std::to_string(item) : ": nothing"));
}

void TDevSession::OnChildWork(const std::string& m) {
  // Code, sub-code, skill, zone, then the tool (and for farming the seed).
  if (m.size() < 6) throw std::runtime_error("a child work request of " + std::to_string(m.size()) + " bytes");
  const auto skill = static_cast<uint8_t>(m[2]), zone = static_cast<uint8_t>(m[3]);
  if (!FInWorld || skill < 1 || skill > 4) return;
  // The own child sets to work: the state every client shows over it.
  Send(191, std::string(1, static_cast<char>(76)) + Bytes32(FOwnId + kChildIdOffset) + std::string(1, 4));
  Log("   the own child works with skill " + std::to_string(skill) + " at zone " + std::to_string(zone));
}
