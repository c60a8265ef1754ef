#pragma once
// Chat lines, the chat settings, the friends chat line and the service chat. Every
// chat line carries the item links of the control panel's chat editor, whatever
// window sends it (Links), in a block between its header and its text.
#include <cstdint>
#include <span>
#include <string>

class TChatItemLinks;
class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

void SendChat(Twb_MsgSender& s, int channel, const std::string& text, const TChatItemLinks& links);
void SendWhisper(Twb_MsgSender& s, int64_t id, const std::string& text, const TChatItemLinks& links);
void SendGroupChat(Twb_MsgSender& s, const std::string& text, const TChatItemLinks& links);
void SendChannelSwitches(Twb_MsgSender& s, const std::string& text);
void SendSpecialSwitches(Twb_MsgSender& s, const std::string& text);
// To the ids given (the first 255 of them); nothing without one.
void SendFriendsChat(Twb_MsgSender& s, std::span<const uint32_t> ids, const std::string& text,
                     const TChatItemLinks& links);
void SendServiceChat(Twb_MsgSender& s, const std::string& data);
