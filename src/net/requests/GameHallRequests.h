#pragma once
// Game hall, table game and activity requests (98).
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// ---- Game hall and table games (98) ----
// Rows of the family's table (its source file): code bytes, then the fields.
void SendCodePair98(Twb_MsgSender& s, const std::string& a, const std::string& b);  // 98 0D, u8 length, a, u8 length, b
void SendChessManMsg3C(Twb_MsgSender& s, const std::string& data);  // 98 3C, data
void SendChessManMsg3D(Twb_MsgSender& s, const std::string& data);  // 98 3D, data
void SendChessManMsg3E(Twb_MsgSender& s, const std::string& data);  // 98 3E, data
void SendChessManMsg3F(Twb_MsgSender& s, const std::string& data);  // 98 3F, data
void SendChessManMsg41(Twb_MsgSender& s, const std::string& data);  // 98 41, data
void SendChessManMsg42(Twb_MsgSender& s, const std::string& data);  // 98 42, data
void SendBagItemAction(Twb_MsgSender& s, const std::string& data);  // 98 96, data
void SendStudyWugonCodeAA(Twb_MsgSender& s);  // 98 AA
void SendAppearanceChange(Twb_MsgSender& s, const std::string& data);  // 98 B0, data
void SendGoMsg50(Twb_MsgSender& s, int p1, int p2, int p3, int p4, int p5);  // 98 50, u8 x5
void SendGoMsg51(Twb_MsgSender& s, int p1, int p2);  // 98 51, u8, u8
void SendGoMsg52(Twb_MsgSender& s, int p1, int p2, int p3, int p4);  // 98 52, u8 x4
void SendGoMsg53(Twb_MsgSender& s, int p1, int p2);  // 98 53, u8, u8
void SendGoBangMsg6E(Twb_MsgSender& s, int p1, int p2, int p3, int p4, int p5);  // 98 6E, u8 x5
void SendGoBangMsg6F(Twb_MsgSender& s, int p1, int p2, int p3, int p4);  // 98 6F, u8 x4
void SendGoBangMsg70(Twb_MsgSender& s, int p1, int p2);  // 98 70, u8, u8
void SendGoBangMsg71(Twb_MsgSender& s, int p1, int p2, int p3, int p4, int p5, int p6);  // 98 71, u8 x6

// Game hall 98: a fixed set of sub-codes is refused; 04 to 06 carry no data.
void SendGameHallMsg(Twb_MsgSender& s, int sub, const std::string& data);
// The receiver's name padded with spaces to 8 bytes; a longer name sends nothing.
void SendSkyLantern(Twb_MsgSender& s, int64_t id, int64_t item, const std::string& name);
void SendMahjongMsg(Twb_MsgSender& s, int ch, int value, const std::string& data);
// The catch-man score, masked with the own role's combat experience (attribute 43,
// read signed) and id; the caller sends none without a role.
void SendCatchManScore(Twb_MsgSender& s, int score, int32_t combatExp, uint32_t roleId);
