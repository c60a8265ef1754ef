#pragma once
// Where the engine's readers report bad input (a corrupt archive, a truncated gzip
// stream). The shell points this at the error log once the logs are open; until
// then, and in tests that do not capture it, the lines go to stderr.
#include <functional>
#include <string>

using TEngineLogSink = std::function<void(const std::string&)>;

// Writes one line (GBK) to the current sink.
void EngineLogError(const std::string& text);
// Installs a sink; an empty function restores stderr. Returns the previous sink.
TEngineLogSink SetEngineLogSink(TEngineLogSink sink);
