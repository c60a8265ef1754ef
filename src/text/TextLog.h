#pragma once
// Where the text library writes its error-log lines. Without a sink of its own they
// go where the engine's lines go (the error log once the shell has opened it, stderr
// before that).
#include <functional>
#include <string>

using TTextErrorSink = std::function<void(const std::string& line)>;

// An empty sink restores the default.
void SetTextErrorSink(TTextErrorSink sink);
void TextErrorLog(const std::string& line);
