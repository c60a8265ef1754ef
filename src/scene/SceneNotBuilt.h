#pragma once
// Calls of the scene into parts of the game that do not exist yet (the weather, the
// text fireworks and their rockets, the NPCs' clock hooks, the bag's item count). The
// scene's own rules run to the point of the call; the call itself is named once per
// run in the general log and dropped.
#include <functional>
#include <string>

void SceneNotBuilt(const std::string& Call);

// Sees every dropped call, not only the first of each name (tests); returns the sink
// installed before. An empty function removes it.
using TNotBuiltSink = std::function<void(const std::string& Call)>;
TNotBuiltSink SetNotBuiltSink(TNotBuiltSink Sink);
