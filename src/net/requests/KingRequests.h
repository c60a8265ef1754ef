#pragma once
// The champion-king contest's requests: founding, joining and leaving a team, and
// withdrawing a prize. Passwords go as their bytes, without a length byte.
#include <cstdint>
#include <string>

class Twb_MsgSender;

void SendKingFoundTeam(Twb_MsgSender& s, const std::string& password);
void SendKingJoinTeam(Twb_MsgSender& s, uint8_t team, const std::string& password);
void SendKingLeaveTeam(Twb_MsgSender& s, uint8_t team);
void SendKingWithdraw(Twb_MsgSender& s, uint16_t item, uint16_t quantity);
