#pragma once
// Pet and mercenary requests (97): mercenaries, the companion pet, its bank and
// life skills, the summoned companion's continuous action and the little ghost.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// ---- Pets, mercenaries, the companion and the little ghost (97) ----
// Rows of the family's table (its source file): code bytes, then the fields.
void SendPetRequest1(Twb_MsgSender& s, int b, const std::string& data);  // 97 01, u8, data
void SendPetRequest2(Twb_MsgSender& s);  // 97 02
void SendPetRequest3(Twb_MsgSender& s);  // 97 03
void SendPetRequest4(Twb_MsgSender& s, int b);  // 97 04, u8
void SendPetRequest5(Twb_MsgSender& s, int b);  // 97 05, u8
void SendPetRequest8(Twb_MsgSender& s, const std::string& data);  // 97 08, data
void SendPetRequest9(Twb_MsgSender& s);  // 97 09
void SendPetRequest10(Twb_MsgSender& s);  // 97 0A
void SendPetCollect(Twb_MsgSender& s, int b);  // 97 0B, u8
void SendPetRequest12(Twb_MsgSender& s, int b);  // 97 0C, u8
void SendPetRequest13(Twb_MsgSender& s, int v);  // 97 0D, u16
void SendPetRequest14(Twb_MsgSender& s);  // 97 0E
void SendPetRequest15(Twb_MsgSender& s, int v);  // 97 0F, u16
void SendPetRequest16(Twb_MsgSender& s);  // 97 10
void SendPetRequest17(Twb_MsgSender& s);  // 97 11
void SendPetRequest18(Twb_MsgSender& s, const std::string& data);  // 97 12, data
void SendPetRequest19(Twb_MsgSender& s);  // 97 13
void SendPetRequest20(Twb_MsgSender& s);  // 97 14
void SendPetRequest21(Twb_MsgSender& s, int64_t id);  // 97 15, u32
void SendPetTradeCommand(Twb_MsgSender& s, int b);  // 97 16, u8
void SendPetTradeOffer(Twb_MsgSender& s, int b, const std::string& data);  // 97 17, u8, data
void SendPetTradeMoney(Twb_MsgSender& s, int64_t amount);  // 97 18, u32
void SendPetRequest25(Twb_MsgSender& s);  // 97 19
void SendMercenaryListQuery(Twb_MsgSender& s);  // 97 1A
void SendPetSkill(Twb_MsgSender& s, const std::string& data);  // 97 1B, data
void SendPetRequest33(Twb_MsgSender& s);  // 97 21
void SendPetRequest34(Twb_MsgSender& s);  // 97 22
void SendPetRequest35(Twb_MsgSender& s);  // 97 23
void SendGhostText(Twb_MsgSender& s, int sub, const std::string& data);  // 97 and the sub-code (sent for 0..255), data
void SendGhostCode(Twb_MsgSender& s, int sub);  // 97 and the sub-code (sent for 0..255)
// 97 and the sub-code (sent for 0..255), u16, u16, u8
void SendGhostMove(Twb_MsgSender& s, int sub, int a, int b, int c);

// 97 04 02 (kind 0) or 97 06 (kind 1); v is checked only where it is sent.
void SendPetListAction(Twb_MsgSender& s, int kind, int64_t v, const std::string& data, int b);
void SendPetStore(Twb_MsgSender& s, int kind, int b);
// Kinds 28 (put on the pet) and 29 (take from it) carry an item list, which the
// caller keeps with the stage controller for the answer; kinds 31 and 32 move money.
void SendPetBankMsg(Twb_MsgSender& s, int kind, const std::string& data, int64_t amount);
void SendPetLifeSkillMsg(Twb_MsgSender& s, int kind, int64_t id, const std::string& data);
void SendCompanionAction(Twb_MsgSender& s, int ch, const std::string& data, int b, int c);
