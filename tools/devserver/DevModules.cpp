/*
 * Collects what the feature modules register and hands it to the sessions as one shared, read-only
 * table. Request handlers are sorted as they are added, so a session can walk the list of a code
 * from front to back without weighing priorities itself. A state key or a section name registered
 * twice throws.
 */
#include "devserver/DevModules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

void TDevModules::AddState(const void* Key, TMake Make) {
  for (const TStateEntry& e : FStates)
    if (e.Key == Key) throw std::logic_error("a feature state of the local server is registered twice");
  FStates.push_back({Key, std::move(Make)});
}

void TDevModules::AddRequest(uint8_t Code, int Sub, TRequestFn Fn, bool Fallback) {
  // FByCode keeps plain pointers to these entries; each entry has its own allocation, so they stay
  // valid when FRequests grows.
  FRequests.push_back(std::make_unique<TRequestEntry>(TRequestEntry{Code, Sub, std::move(Fn), Fallback}));
  // The handlers of a sub-code come before those of every sub-code, each group in the
  // order registered; the fallbacks after all of them, in the same two groups.
  std::vector<const TRequestEntry*>& of = FByCode[Code];
  const auto end = std::find_if(of.begin(), of.end(), [Fallback](const TRequestEntry* e) { return e->Fallback > Fallback; });
  const auto firstWide = std::find_if(of.begin(), end, [Fallback](const TRequestEntry* e) {
    return e->Fallback == Fallback && e->Sub < 0;
  });
  of.insert(Sub < 0 ? end : firstWide, FRequests.back().get());
}

void TDevModules::AddSection(const char* Name, const void* Key,
                             std::function<std::unique_ptr<TScenarioSection>()> Make) {
  if (SectionOf(Name)) throw std::logic_error(std::string("the scenario section [") + Name + "] is owned twice");
  FSections.push_back({Name, Key, std::move(Make)});
}

const TDevModules::TSectionEntry* TDevModules::SectionOf(const std::string& Name) const {
  for (const TSectionEntry& e : FSections)
    if (e.Name == Name) return &e;
  return nullptr;
}

const TDevModules& DevModules() {
  // Built on the first call and never deleted. The core registers before the families, which fixes
  // the order the hooks run in.
  static const TDevModules* const modules = [] {
    auto* m = new TDevModules();
    RegisterDevCore(*m);
    RegisterDevFeatures(*m);
    return m;
  }();
  return *modules;
}
