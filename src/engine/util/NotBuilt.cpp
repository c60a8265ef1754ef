/*
 * Counts calls in one map keyed by area and text, whose ordering also sorts the list NotBuiltSites
 * copies out.
 */
#include "engine/util/NotBuilt.h"

#include <map>
#include <utility>

#include "engine/util/FileLog.h"

namespace {

struct TRegister {
  std::map<std::pair<std::string, std::string>, uint64_t> Calls;
  TNotBuiltSink Sink;
};

TRegister& Register() {
  static TRegister r;
  return r;
}

}  // namespace

void NotBuilt(const char* Area, const std::string& What) {
  TRegister& r = Register();
  // Runs before the count, so a sink that reads NotBuiltSites does not see this call yet.
  if (r.Sink) r.Sink(What);
  const std::string area = Area ? Area : "";
  uint64_t& calls = r.Calls[{area, What}];
  // A new key starts at 0, so just its first call logs.
  if (calls++ == 0) WriteLog("not built [" + area + "]: " + What);
}

std::vector<TNotBuiltSite> NotBuiltSites() {
  std::vector<TNotBuiltSite> sites;
  for (const auto& [key, calls] : Register().Calls) sites.push_back({key.first, key.second, calls});
  return sites;
}

TNotBuiltSink SetNotBuiltSink(TNotBuiltSink Sink) { return std::exchange(Register().Sink, std::move(Sink)); }
