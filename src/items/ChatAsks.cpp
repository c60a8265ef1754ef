/*
 * Turns each chat question, setting change and chat request into a game event, and reports it
 * through NotBuilt when RaiseGameEvent returns false. Questions read the answer back out of the
 * event they raised, so an unanswered one returns the event's initial values. The last public line
 * is the exception, as it falls back to a copy held here.
 */
#include "items/ChatAsks.h"

#include <utility>

#include "engine/util/NotBuilt.h"

namespace chat_asks {
namespace {

// The public line and its repeats while no settings keep them.
TPublicLineAsked& SpareLine() {
  static TPublicLineAsked spare;
  return spare;
}

const char* ChatName(TChatKind Kind) {
  switch (Kind) {
    case TChatKind::Public: return "public chat";
    case TChatKind::Broadcast: return "broadcast chat";
    case TChatKind::Sect: return "sect chat";
    case TChatKind::Org: return "organisation chat";
    case TChatKind::Team: return "team chat";
    case TChatKind::Whisper: return "whisper";
    case TChatKind::Friends: return "friends chat";
    case TChatKind::Nearby: return "nearby chat";
    case TChatKind::Passengers: return "passenger chat";
    case TChatKind::Service: return "customer service chat";
  }
  // Reached only by a value outside the cases above, so the report still has a name to print.
  return "chat";
}

void Raise(TChatTyped Event) {
  // Read before raising, so the report names the kind that was sent even if a handler alters the
  // event.
  const TChatKind kind = Event.Kind;
  if (!RaiseGameEvent(Event)) NotBuilt("shell", ChatName(kind));
}

}  // namespace

bool HasDirtyWord(const std::string& Text) {
  TDirtyWordAsked e;
  e.Text = Text;
  if (!RaiseGameEvent(e)) NotBuilt("shell", "chat word check");
  return e.Dirty;
}

TPublicLineAsked PublicLine() {
  TPublicLineAsked e;
  if (RaiseGameEvent(e)) return e;
  NotBuilt("shell", "last public line");
  return SpareLine();
}

void KeepPublicLine(const std::string& Line, uint8_t Repeats) {
  TPublicLineKept e{Line, Repeats};
  if (RaiseGameEvent(e)) return;
  NotBuilt("shell", "public line repeats");
  // Line and count are replaced together, so PublicLine, when unanswered too, returns a matching
  // pair: after ("hi", 2) it gives "hi" and 2.
  SpareLine() = {Line, Repeats};
}

TChatSettingsAsked Settings(const char* What) {
  TChatSettingsAsked e;
  if (!RaiseGameEvent(e)) NotBuilt("shell", What);
  return e;
}

void KeepChannelSwitches(const std::array<uint8_t, 8>& Switches) {
  if (!RaiseGameEvent(TChannelSwitchesKept{Switches})) NotBuilt("shell", "channel switches");
}

void KeepReceptionSwitches(const std::array<uint8_t, 14>& Switches) {
  if (!RaiseGameEvent(TReceptionSwitchesKept{Switches})) NotBuilt("shell", "chat reception switches");
}

TDrinkRuleAsked DrinkRule() {
  TDrinkRuleAsked e;
  if (!RaiseGameEvent(e)) NotBuilt("shell", "the drink rule's exemptions (TDrinkRuleAsked)");
  return e;
}

// Leaves Target, Nearby and Passengers at their initial values; kinds that need one of them have
// their own sender below.
void Send(TChatKind Kind, const std::string& Text) {
  TChatTyped e;
  e.Kind = Kind;
  e.Text = Text;
  Raise(std::move(e));
}

void SendWhisper(int32_t Target, const std::string& Text) {
  TChatTyped e;
  e.Kind = TChatKind::Whisper;
  e.Text = Text;
  e.Target = Target;
  Raise(std::move(e));
}

void SendNearby(const std::vector<uint32_t>& Ids, const std::string& Text) {
  TChatTyped e;
  e.Kind = TChatKind::Nearby;
  e.Text = Text;
  e.Nearby = Ids;
  Raise(std::move(e));
}

void SendToPassengers(const std::string& Passengers, const std::string& Text) {
  TChatTyped e;
  e.Kind = TChatKind::Passengers;
  e.Text = Text;
  e.Passengers = Passengers;
  Raise(std::move(e));
}

}  // namespace chat_asks
