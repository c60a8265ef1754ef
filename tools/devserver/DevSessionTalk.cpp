// The NPC dialogue's server line (code 94) of the local game server, as the scenario's
// [talk] asks for it: the client reports the event check of the talk's event just
// before its question opens, and the line arrives while the question is shown. The
// check of the composite talk's event asks the client to show the replies its events
// collected (184/10).
#include <string>

#include "devserver/DevSession.h"
#include "devserver/RequestNames.h"

namespace {
constexpr uint8_t kTalkTextCode = 94;
constexpr uint8_t kCompositeTalkCode = 184, kShowCompositeTalk = 10;
// 6F: the code, a u32 byte sum, u16 map, u32 serial, u16 event, u8 check, u16 effect.
constexpr size_t kEventCheckSize = 16;
}  // namespace

void TDevSession::OnEventCheck(const std::string& message) {
  if (message.size() < kEventCheckSize) {
    Log("   a short event check is ignored");
    return;
  }
  const int event = static_cast<uint8_t>(message[kEventAt]) | static_cast<uint8_t>(message[kEventAt + 1]) << 8;
  Log("   event check of event " + std::to_string(event));
  for (const TDevModules::TEventFn& hook : DevModules().EventHooks())
    if (hook(*this, event)) return;
  const TScenarioTalk& t = FScenario.Talk;
  if (t.CompositeEvent >= 0 && event == t.CompositeEvent) {
    Send(kCompositeTalkCode, std::string(1, static_cast<char>(kShowCompositeTalk)));
    Log("   the composite talk is shown");
    return;
  }
  if (FTalkLineSent || t.Event < 0 || event != t.Event) return;
  FTalkLineSent = true;
  Send(kTalkTextCode, t.Line);
  Log("   the talk's line goes into the open question");
}
