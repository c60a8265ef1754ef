#pragma once
// Home box and house layout (9D), activity and wedding (8A), player-target (8F,
// 9A), flower (80) and prison (8B) requests.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// ---- Home box and house layout (9D); activities and weddings (8A), player
// targets (8F, 9A) and the prison family (8B) ----
// Rows of the family's table (its source file): code bytes, then the fields.
void SendHouseData1(Twb_MsgSender& s, const std::string& data);  // 9D, data
void SendHouseData2(Twb_MsgSender& s, const std::string& data);  // 9D, data
void SendHouseData3(Twb_MsgSender& s, const std::string& data);  // 9D, data
void SendHouseData4(Twb_MsgSender& s, const std::string& data);  // 9D, data
void SendHouseData5(Twb_MsgSender& s, const std::string& data);  // 9D, data
void SendHouseData6(Twb_MsgSender& s, const std::string& data);  // 9D, data
void SendWeddingMsg(Twb_MsgSender& s, const std::string& data);  // 8A, data
void SendTargetCode06(Twb_MsgSender& s, int64_t id);  // 8A 06, u32
void SendWeddingItem(Twb_MsgSender& s, int a, int b, int c);  // 8A 0A, u16, u16, u8
void SendRingSummon(Twb_MsgSender& s, int a, int b, int c);  // 9B 35, u16, u16, u8
void SendTargetCode0B(Twb_MsgSender& s, int64_t id);  // 8A 0B, u32
void SendTargetCode0C(Twb_MsgSender& s, int64_t id, int b);  // 8A 0C, u32, u8
void SendTargetCode0E(Twb_MsgSender& s, int64_t id);  // 8A 0E, u32
void SendTargetCode8F(Twb_MsgSender& s, int64_t id);  // 8F, u32
void SendTargetCode9A(Twb_MsgSender& s, int64_t id);  // 9A, u32
void SendRescue(Twb_MsgSender& s, int v);  // 8B 01, u16
void SendPrisonCode02(Twb_MsgSender& s, int a, int64_t b);  // 8B 02, u16, u32
void SendArrestEnemy(Twb_MsgSender& s, int64_t id);  // 8B 03, u32
// 9D and the sub-code (sent for 0..255), data
void SendHouseLayout(Twb_MsgSender& s, int sub, const std::string& data);
void SendHouseCode(Twb_MsgSender& s, int sub);  // 9D and the sub-code (sent for 0..255)
void SendHomeBoxMsg(Twb_MsgSender& s, int sub, int b);  // 9D and the sub-code (sent for 0..255), u8
void SendHomeBoxCode(Twb_MsgSender& s, int sub, int b);  // 9D and the sub-code (sent for 0..255), u8
// 8A and the sub-code (sent for 0..255), data
void SendActivityCode(Twb_MsgSender& s, int sub, const std::string& data);

void SendHouseLayoutMode(Twb_MsgSender& s, int kind);
// 9D sub, b, a, c, e: the third argument goes last on the wire.
void SendHomeBoxItem(Twb_MsgSender& s, int sub, int b, int e, int a, int c);
// 80 a, b, c, id: the first argument goes last on the wire.
void SendFlowers(Twb_MsgSender& s, int64_t id, int a, int b, int c);
