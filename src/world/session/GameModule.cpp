#include "world/session/GameModule.h"

#include <stdexcept>

#include "ui/GrBasic.h"

const TGameModule::TWindowEntry* TGameModule::WindowOf(const void* Global) const {
  for (const TWindowEntry& e : FWindows)
    if (e.Key == Global) return &e;
  return nullptr;
}

void TGameModule::AddState(TStateEntry Entry) {
  for (const TStateEntry& e : FStates)
    if (e.Key == Entry.Key) throw std::logic_error("a feature state registered twice");
  FStates.push_back(std::move(Entry));
}

void TGameModule::AddWindow(TWindowEntry Entry) {
  if (WindowOf(Entry.Key)) throw std::logic_error("a feature window registered twice");
  FWindows.push_back(std::move(Entry));
}
