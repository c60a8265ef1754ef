#include "devserver/DevModules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void TDevModules::AddState(const void* Key, TMake Make) {
  for (const TStateEntry& e : FStates)
    if (e.Key == Key) throw std::logic_error("a feature state of the local server is registered twice");
  FStates.push_back({Key, std::move(Make)});
}

void TDevModules::AddRequest(uint8_t Code, int Sub, TRequestFn Fn) {
  FRequests.push_back(std::make_unique<TRequestEntry>(TRequestEntry{Code, Sub, std::move(Fn)}));
  // The handlers of a sub-code come before those of every sub-code, each group in the
  // order registered.
  std::vector<const TRequestEntry*>& of = FByCode[Code];
  const auto firstWide = std::find_if(of.begin(), of.end(), [](const TRequestEntry* e) { return e->Sub < 0; });
  of.insert(Sub < 0 ? of.end() : firstWide, FRequests.back().get());
}

const TDevModules& DevModules() {
  static const TDevModules* const modules = [] {
    auto* m = new TDevModules();
    RegisterDevFeatures(*m);
    return m;
  }();
  return *modules;
}
