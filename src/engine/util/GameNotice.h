#pragma once
// The one-line notices and chat lines of the game's screen. The lower libraries
// (timed effects, request builders) report through here; the game installs the sink
// that hands them to its message log at start-up. Without a sink (before the game
// stage, in tests of the lower libraries) a notice is dropped.
#include <cstdint>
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

// Whether the log still holds a line that named this item link (item number, link
// value, link byte): a checked link names its item only while its line is there. The
// game installs the question with the sink; without it no link is held.
using TItemLinkCheck = std::function<bool(uint16_t item, uint16_t value, uint8_t byte)>;
// Installs the question; returns the previous one.
TItemLinkCheck SetItemLinkCheck(TItemLinkCheck check);
bool NoticeLogHasItemLink(uint16_t item, uint16_t value, uint8_t byte);

// Whether the notice queue still holds a notice of this text (a notice that must not
// pile up is added once). The game installs the question with the sink; without it
// none is held.
using TNoticeTextCheck = std::function<bool(const std::string& text)>;
// Installs the question; returns the previous one.
TNoticeTextCheck SetNoticeTextCheck(TNoticeTextCheck check);
bool NoticeQueueHolds(const std::string& text);
