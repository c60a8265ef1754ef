#pragma once
// The one register of what the client reaches but is not built yet: a server message
// whose handler waits for its feature, a window that does not exist yet, a seam of a
// lower library that nothing fills. Each place calls NotBuilt with its area (the
// folder that will fill it: "features/trade", "battle", "hud", ...) and what it is;
// the first call of a place writes one line to the general log, every call is
// counted, and the caller goes on as if the call had done nothing.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

void NotBuilt(const char* Area, const std::string& What);

// A place that has been reached in this run.
struct TNotBuiltSite {
  std::string Area;
  std::string What;
  uint64_t Calls = 0;
};

// The places reached so far, by area and then by what.
std::vector<TNotBuiltSite> NotBuiltSites();

// Sees every call, not only the first of each place (tests); returns the sink
// installed before. An empty function removes it.
using TNotBuiltSink = std::function<void(const std::string& What)>;
TNotBuiltSink SetNotBuiltSink(TNotBuiltSink Sink);
