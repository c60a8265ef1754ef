#pragma once
// The mahjong table's requests: game-hall messages 0x98 with the action code, the
// table kind 3 and the table number, then the action's bytes (SendMahjongMsg).
#include <cstdint>
#include <string>
#include <vector>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// ")": the first seat starts the table (no data).
void SendMjStart(Twb_MsgSender& s, uint8_t table);
// "+": the flowers found in the own hand or drawn, with the own seat.
void SendMjFlowers(Twb_MsgSender& s, uint8_t table, uint8_t seat, const std::vector<uint8_t>& flowers);
// ",": a win with its tai total, the hand (the drawn tile last), the concealed kongs'
// tiles and the pattern codes.
void SendMjWin(Twb_MsgSender& s, uint8_t table, uint8_t total, const std::vector<uint8_t>& tiles,
               const std::vector<uint8_t>& kongs, const std::vector<uint8_t>& codes);
// "-": a kong of the last discard; "/": a pung of it; ".": a concealed kong of tile.
void SendMjKongOnDiscard(Twb_MsgSender& s, uint8_t table, uint8_t discard);
void SendMjPung(Twb_MsgSender& s, uint8_t table, uint8_t discard);
void SendMjConcealedKong(Twb_MsgSender& s, uint8_t table, uint8_t tile);
// "1": the own discard.
void SendMjDiscard(Twb_MsgSender& s, uint8_t table, uint8_t tile);
// "2": a chow of the last discard with two own tiles.
void SendMjChow(Twb_MsgSender& s, uint8_t table, uint8_t discard, uint8_t pick1, uint8_t pick2);
// "3": after a hand: 1 continue, 2 leave from the result, 3 leave the table.
void SendMjAfterHand(Twb_MsgSender& s, uint8_t table, uint8_t seat, uint8_t choice);
// "4": no claim on the last discard.
void SendMjNoClaim(Twb_MsgSender& s, uint8_t table, uint8_t seat);
// "5": a fourth tile added to an exposed pung.
void SendMjAddedKong(Twb_MsgSender& s, uint8_t table, uint8_t seat, uint8_t tile);
