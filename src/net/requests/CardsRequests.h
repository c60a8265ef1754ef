#pragma once
// Point-card top-ups and the services of code C1 (top-up refresh, daily login reward,
// the play assistant's craft request, duels).
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// Card number and password of 10 to 20 characters, else nothing is sent.
void SendPointCardRecharge(Twb_MsgSender& s, const std::string& card, const std::string& password, int kind);
void SendTopUpCardRecharge(Twb_MsgSender& s, const std::string& card, const std::string& password, int kind);
void SendRechargeRefresh(Twb_MsgSender& s);
void SendDailyLoginClaim(Twb_MsgSender& s);
// Kind 3 carries a serial and check byte, other kinds zeros.
void SendAssistantCraft(Twb_MsgSender& s, int kind, int item);
// Target 0 sends nothing.
void SendDuelChallenge(Twb_MsgSender& s, int64_t target);
void SendDuelAnswer(Twb_MsgSender& s, int64_t target, int answer);
