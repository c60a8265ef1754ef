#include "scene/SceneNotBuilt.h"

#include <set>
#include <utility>

#include "engine/util/FileLog.h"

namespace {
TNotBuiltSink& Sink() {
  static TNotBuiltSink sink;
  return sink;
}
}  // namespace

void SceneNotBuilt(const std::string& Call) {
  if (Sink()) Sink()(Call);
  static std::set<std::string> logged;
  if (!logged.insert(Call).second) return;
  WriteLog(Call + " is not built yet; the call is dropped");
}

TNotBuiltSink SetNotBuiltSink(TNotBuiltSink NewSink) { return std::exchange(Sink(), std::move(NewSink)); }
