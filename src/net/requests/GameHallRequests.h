#pragma once
// Game hall, table game and activity requests (98).
#include <cstdint>
#include <string>

#include "net/requests/RequestLayouts.h"

class Twb_MsgSender;

// ---- Game hall and table games (98) ----
#define WB_GAMEHALL_REQUESTS(X)             \
  X(SendCodePair98, Pair8, 0x98, 0x0D)      \
  X(SendChessManMsg3C, Data, 0x98, 0x3C)    \
  X(SendChessManMsg3D, Data, 0x98, 0x3D)    \
  X(SendChessManMsg3E, Data, 0x98, 0x3E)    \
  X(SendChessManMsg3F, Data, 0x98, 0x3F)    \
  X(SendChessManMsg41, Data, 0x98, 0x41)    \
  X(SendChessManMsg42, Data, 0x98, 0x42)    \
  X(SendBagItemAction, Data, 0x98, 0x96)    \
  X(SendStudyWugonCodeAA, None, 0x98, 0xAA) \
  X(SendAppearanceChange, Data, 0x98, 0xB0) \
  X(SendGoMsg50, Bytes5, 0x98, 0x50)        \
  X(SendGoMsg51, Bytes2, 0x98, 0x51)        \
  X(SendGoMsg52, Bytes4, 0x98, 0x52)        \
  X(SendGoMsg53, Bytes2, 0x98, 0x53)        \
  X(SendGoBangMsg6E, Bytes5, 0x98, 0x6E)    \
  X(SendGoBangMsg6F, Bytes4, 0x98, 0x6F)    \
  X(SendGoBangMsg70, Bytes2, 0x98, 0x70)    \
  X(SendGoBangMsg71, Bytes6, 0x98, 0x71)

WB_GAMEHALL_REQUESTS(WB_REQUEST_DECLARE)

// Game hall 98: a fixed set of sub-codes is refused; 04 to 06 carry no data.
void SendGameHallMsg(Twb_MsgSender& s, int sub, const std::string& data);
// The receiver's name padded with spaces to 8 bytes; a longer name sends nothing.
void SendSkyLantern(Twb_MsgSender& s, int64_t id, int64_t item, const std::string& name);
void SendMahjongMsg(Twb_MsgSender& s, int ch, int value, const std::string& data);
// The catch-man score, masked with the own role's combat experience (attribute 43,
// read signed) and id; the caller sends none without a role.
void SendCatchManScore(Twb_MsgSender& s, int score, int32_t combatExp, uint32_t roleId);
