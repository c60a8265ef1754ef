#pragma once
// The top-ten boards' request: one ranking by its code byte.
#include <cstdint>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// Bytes 0x56 and the code; the server answers with the board (57).
void SendRankingQuery(Twb_MsgSender& s, uint8_t code);
