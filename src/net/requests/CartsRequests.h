#pragma once
// Cart, teacher, strong-box and teleport requests (99).
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// ---- Carts, teachers, the strong box and the porter's storage (99) ----
// Rows of the family's table (its source file): code bytes, then the fields.
void SendCartMsg(Twb_MsgSender& s, const std::string& data);  // 99, data
void SendTeacherCode06(Twb_MsgSender& s, const std::string& data);  // 99 06, data
void SendTeacherCode07(Twb_MsgSender& s, const std::string& data);  // 99 07, data
void SendTeacherCode08(Twb_MsgSender& s, const std::string& data);  // 99 08, data
void SendTeacherCode09(Twb_MsgSender& s, const std::string& data);  // 99 09, data
void SendTeacherCode0A(Twb_MsgSender& s, const std::string& data);  // 99 0A, data
void SendTeacherCode0B(Twb_MsgSender& s, const std::string& data);  // 99 0B, data
void SendTeachWugon0C(Twb_MsgSender& s, const std::string& data);  // 99 0C, data
void SendTeachWugon0D(Twb_MsgSender& s, const std::string& data);  // 99 0D, data
void SendLearnRestriction(Twb_MsgSender& s, const std::string& data);  // 99 0E, data
void SendCartCode0F(Twb_MsgSender& s);  // 99 0F
void SendTeacherCode10(Twb_MsgSender& s, const std::string& data);  // 99 10, data
void SendTeachWugonInfo(Twb_MsgSender& s, const std::string& data);  // 99 11, data
void SendCodePair99(Twb_MsgSender& s, const std::string& a, const std::string& b);  // 99 13, u8 length, a, u8 length, b
void SendTeacherCode14(Twb_MsgSender& s, const std::string& data);  // 99 14, data
void SendStrongBoxApply(Twb_MsgSender& s, const std::string& text);  // 99 24, u8 length, the code
void SendStrongBoxFeeQuery(Twb_MsgSender& s, int a, int b, int c);  // 99 27, item u16, value u16, tag u8
void SendStrongBoxRent(Twb_MsgSender& s, const std::string& data);  // 99 28, data
void SendStrongBoxEnd(Twb_MsgSender& s, const std::string& text);  // 99 2C, u8 length, the code

// 99 25: item u16, value u16, tag u8, then the count: one byte for a direct store into
// the strong box, u16 (WideCount) for the porter's batches.
void SendPorterStore(Twb_MsgSender& s, int item, int value, int tag, int count, bool wideCount);
// 99 26: u8 length, the code, item u16, value u16, tag u8, count u8 (the caller splits
// larger counts).
void SendStrongBoxTake(Twb_MsgSender& s, const std::string& code, int item, int value, int tag, int count);

// 99 12 with the serial and a check byte; only while the learning window exists.
void SendLearnWugon(Twb_MsgSender& s, int64_t teacher, int art, int mode, bool learningWindowOpen);
// Remembered places and teleports. Place: the role's pending teleport place (0
// none); ItemTag: the tag of the item last used, which 30 carries. True when 33 sent
// the pending place: it is used up, and the caller clears it.
bool SendTeleportMsg(Twb_MsgSender& s, int ch, int value, uint8_t place, uint8_t itemTag);
