#pragma once
// Where the text library writes its error-log lines. The start-up installs the
// client's error log; until then (and in tests that do not care) lines go to stderr.
#include <functional>
#include <string>

using TTextErrorSink = std::function<void(const std::string& line)>;

// An empty sink restores the default (stderr).
void SetTextErrorSink(TTextErrorSink sink);
void TextErrorLog(const std::string& line);
