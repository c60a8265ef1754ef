#pragma once
// The game hall's requests (98 with the hall's sub-codes): pages, opening, joining,
// leaving, starting and closing a table, and the stake settings of a new table. Each
// takes the values it sends; a password is sent as its 6 bytes as given.
#include <cstdint>
#include <string>

class Twb_MsgSender;

// 98 16 [type][page]; page 0 leaves the hall.
void SendHallPage(Twb_MsgSender& s, uint8_t Type, uint8_t Page);
// 98 18 [type][table]: a seated player leaves.
void SendHallLeave(Twb_MsgSender& s, uint8_t Type, uint8_t Table);
// 98 19 [type][table][password, 6 bytes][move-time value][note]: a table is opened.
void SendHallOpenTable(Twb_MsgSender& s, uint8_t Type, uint8_t Table, const std::string& Password, uint8_t MoveTime,
                       const std::string& Note);
// 98 1A [type][table], with [password, 6 bytes] for a private table.
void SendHallJoin(Twb_MsgSender& s, uint8_t Type, uint8_t Table);
void SendHallJoinPrivate(Twb_MsgSender& s, uint8_t Type, uint8_t Table, const std::string& Password);
// 98 1B [type][table]: the owner starts the game.
void SendHallStart(Twb_MsgSender& s, uint8_t Type, uint8_t Table);
// 98 1C [type][table]: the owner closes the table.
void SendHallCloseTable(Twb_MsgSender& s, uint8_t Type, uint8_t Table);
// 98 B6 / 98 BC [table][stake level][coin kind]: the stake of a chips-mahjong or card table.
void SendHallChipsStake(Twb_MsgSender& s, uint8_t Table, uint8_t Level, uint8_t Coin);
void SendHallCardStake(Twb_MsgSender& s, uint8_t Table, uint8_t Level, uint8_t Coin);
// 98 C1 [type][table][coin kind][u32 stake]
void SendHallCoinStake(Twb_MsgSender& s, uint8_t Type, uint8_t Table, uint8_t Coin, uint32_t Stake);
