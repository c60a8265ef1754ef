/*
 * Registrations are kept in vectors in the order they arrive, and sessions and event raising later
 * walk them in that order.
 */
#include "world/session/GameModule.h"

#include <stdexcept>

#include "ui/GrBasic.h"

const TGameModule::TWindowEntry* TGameModule::WindowOf(const void* Global) const {
  // Slot windows have a null Key, so without the null test a null Global would match one.
  for (const TWindowEntry& e : FWindows)
    if (e.Key && e.Key == Global) return &e;
  return nullptr;
}

void TGameModule::AddState(TStateEntry Entry) {
  for (TStateEntry& e : FStates) {
    if (e.Key != Entry.Key) continue;
    if (!e.Implied && !Entry.Implied) throw std::logic_error("a feature state registered twice");
    // Implied then explicit gives true && false = false, so another explicit registration throws.
    e.Implied = e.Implied && Entry.Implied;
    return;
  }
  FStates.push_back(std::move(Entry));
}

void TGameModule::AddEvent(TEventEntry Entry) { FEvents.push_back(Entry); }

bool TGameModule::Answers(const void* Key) const {
  for (const TEventEntry& e : FEvents)
    if (e.Key == Key) return true;
  return false;
}

bool TGameModule::Raise(const void* Key, void* Event) const {
  bool answered = false;
  // No early return: later answers get the same Event, with whatever earlier ones wrote.
  for (const TEventEntry& e : FEvents) {
    if (e.Key != Key) continue;
    e.Call(e.Fn, Event);
    answered = true;
  }
  return answered;
}

void TGameModule::AddWindow(TWindowEntry Entry) {
  // A state's slot registered twice is found when a session lays out its slots.
  if (Entry.Key && WindowOf(Entry.Key)) throw std::logic_error("a feature window registered twice");
  // Sessions hold pointers to these entries, so growing the vector while one lives can leave them
  // dangling.
  FWindows.push_back(std::move(Entry));
}
