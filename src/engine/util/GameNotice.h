#pragma once
// The one-line notices and chat lines of the game's screen. The lower libraries
// (timed effects, request builders) report through here; the game installs the sink
// that hands them to its message log at start-up. Without a sink (before the game
// stage, in tests of the lower libraries) a notice is dropped.
#include <functional>
#include <string>

struct TNoticeSink {
  std::function<void(const std::string& text, int colour)> Message;
  std::function<void(const std::string& text, int channel, bool linkCheck, int speaker)> ChatLine;
};

// Installs the sink; returns the previous one.
TNoticeSink SetNoticeSink(TNoticeSink sink);
void AddNotice(const std::string& text, int colour = 0);
void AddNoticeChatLine(const std::string& text, int channel, bool linkCheck, int speaker);
