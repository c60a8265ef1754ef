// The map events' server side of the local game server: a confirmation request ('k')
// is answered as the scenario's [events] says (the event's effects approved, refused,
// or the far position 70000 that only ends the client's wait), and the scenario's NPC
// with events is placed on the map after the entry (185/41).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "devserver/RequestNames.h"

namespace {
constexpr uint8_t kEventAnswerCode = 125;
constexpr uint8_t kEventZoneCode = 185, kAddNpc = 41;
// 'k': the code, a u32 byte sum, u16 map, u32 serial, u16 event, u8 check, the sum (a
// sign byte and i32), the condition count and ids, then the effect ids to the end.
constexpr size_t kCountAt = 19;

}  // namespace

void TDevSession::OnEventRun(const std::string& message) {
  if (message.size() <= kCountAt) {
    Log("   a short event request is ignored");
    return;
  }
  const uint32_t event = static_cast<uint8_t>(message[kEventAt]) | static_cast<uint8_t>(message[kEventAt + 1]) << 8;
  const size_t effectsAt = kCountAt + 1 + 2 * static_cast<uint8_t>(message[kCountAt]);
  if (effectsAt > message.size()) {
    Log("   an event request with a cut condition list is ignored");
    return;
  }
  const std::string effects = message.substr(effectsAt, (message.size() - effectsAt) & ~size_t{1});
  using A = TScenarioEvents::TAnswer;
  switch (FScenario.Events.Answer) {
    case A::Approve:
      Send(kEventAnswerCode, IntToBytes(event) + effects);
      Log("   event " + std::to_string(event) + " approved with " + std::to_string(effects.size() / 2) + " effects");
      break;
    case A::Refuse:
      Send(kEventAnswerCode, IntToBytes(event));
      Log("   event " + std::to_string(event) + " refused");
      break;
    case A::Stale:
      Send(kEventAnswerCode, IntToBytes(70000));
      Log("   event " + std::to_string(event) + " answered with position 70000");
      break;
  }
}

void TDevSession::SendEventNpc() {
  const TScenarioEvents& e = FScenario.Events;
  if (e.NpcNumber == 0) return;
  std::string p(1, static_cast<char>(kAddNpc));
  p += std::string(3, '\0') + WordToBytes(e.NpcNumber) + WordToBytes(e.NpcX) + WordToBytes(e.NpcY) + std::string(1, '\x03') + WordToBytes(0);
  p += std::string(1, static_cast<char>(e.NpcName.size())) + e.NpcName;
  p += std::string(1, static_cast<char>(e.NpcEvents.size()));
  for (uint16_t ev : e.NpcEvents) p += WordToBytes(ev);
  Send(kEventZoneCode, p);
  Log("   NPC " + std::to_string(e.NpcNumber) + " with " + std::to_string(e.NpcEvents.size()) + " events placed");
}
