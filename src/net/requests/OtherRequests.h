#pragma once
// The race and duel family (9B), the data-file checksums, the world map, the control
// codes, the hunters' word lists, the mailbox requests and the raw send.
#include <cstdint>
#include <span>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

void SendRaceMsg(Twb_MsgSender& s, int sub, const std::string& data);
void SendDataFileSums(Twb_MsgSender& s, int kind, const std::string& data);
void SendMapOpened(Twb_MsgSender& s);
void SendControlCode(Twb_MsgSender& s, int b);
void SendControlData(Twb_MsgSender& s, const std::string& data);
// The first count values; a count above the values given sends nothing.
void SendWordList82(Twb_MsgSender& s, int count, std::span<const int> values);
void SendWordList83(Twb_MsgSender& s, int count, std::span<const int> values);
void SendMailCodeC703(Twb_MsgSender& s, const std::string& data);
// The whole message as the caller built it; an empty one sends nothing.
void SendRawMsg(Twb_MsgSender& s, const std::string& data);
// A raw request through the live sender; nothing outside a session.
inline void SendRaw(const std::string& Data) {
  if (wb_MsgSender) SendRawMsg(*wb_MsgSender, Data);
}
// Gives back the points of resistance 1..5 (the character sheet's page 4).
void SendGiveBackResistance(Twb_MsgSender& s, int index);
void SendMailboxCode(Twb_MsgSender& s, int b);
// The inner pill (31 AF): a bare sub-code (2 ask for the record, 5 gather, 6 release),
// or one with a 16-bit value (3 train, 4 store, 8 strengthen with a bead).
void SendInnerPill(Twb_MsgSender& s, int sub);
void SendInnerPillValue(Twb_MsgSender& s, int sub, uint16_t value);
// The quiz challenge's points: the query (31 0A) and an exchange of Quantity times the
// prizes of the group priced Price (31 0B).
void SendQuizScoreQuery(Twb_MsgSender& s);
void SendQuizExchange(Twb_MsgSender& s, uint16_t price, uint16_t quantity);
void SendMailboxQuery(Twb_MsgSender& s, int b);
