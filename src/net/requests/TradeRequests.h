#pragma once
// The trade between two players: family 1C 01, then the step byte. Built as the
// shared field writer builds them (its u32 takes no value of 2^31 or above).
#include <cstdint>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// Refused for own ids 71..350 and 361..400 (OwnId: the own figure's, 0 without one).
void SendTradeRequest(Twb_MsgSender& s, int64_t id, int32_t ownId);
void SendTradeStep(Twb_MsgSender& s, int kind);
void SendTradeItem(Twb_MsgSender& s, int kind, int item, int word, int b, int n);
void SendTradeMoney(Twb_MsgSender& s, int64_t amount);
// 1C 01 05 and 1C 01 06: the entertainment coins and the training points put on the
// table.
void SendTradeCoins(Twb_MsgSender& s, int64_t amount);
void SendTradePoints(Twb_MsgSender& s, int64_t amount);
