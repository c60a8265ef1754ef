#pragma once
// The service family (9E): land plots and houses, the porter, express, advanced
// skills, servants, wishes, item services and the headquarters war entry.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// ---- Services (9E): land plots, houses, the porter, express, advanced skills,
// servants, wishes and item services ----
// Rows of the family's table (its source file): code bytes, then the fields.
void SendServiceCode01(Twb_MsgSender& s, const std::string& data);  // 9E 01, data
void SendServiceCode02(Twb_MsgSender& s, const std::string& data);  // 9E 02, data
void SendServiceCode03(Twb_MsgSender& s);  // 9E 03
void SendServiceCode04(Twb_MsgSender& s, const std::string& data);  // 9E 04, data
void SendServiceCode05(Twb_MsgSender& s, const std::string& data);  // 9E 05, data
void SendServiceCode06(Twb_MsgSender& s);  // 9E 06
void SendServiceCode07(Twb_MsgSender& s);  // 9E 07
void SendFloorAuthorise1(Twb_MsgSender& s);  // 9E 08 01
void SendFloorAuthorise2(Twb_MsgSender& s);  // 9E 08 02
void SendServiceCode09(Twb_MsgSender& s, const std::string& data);  // 9E 09, data
void SendServiceCode0A(Twb_MsgSender& s, const std::string& data);  // 9E 0A, data
void SendServiceCode0B(Twb_MsgSender& s, const std::string& data);  // 9E 0B, data
void SendServiceCode0C(Twb_MsgSender& s, const std::string& data);  // 9E 0C, data
void SendServiceCode0D(Twb_MsgSender& s);  // 9E 0D
void SendServiceCode0F(Twb_MsgSender& s, const std::string& data);  // 9E 0F, data
void SendServiceCode10(Twb_MsgSender& s);  // 9E 10
void SendServiceCode11(Twb_MsgSender& s, const std::string& data);  // 9E 11, data
void SendServiceCode12(Twb_MsgSender& s, const std::string& data);  // 9E 12, data
void SendServiceCode13(Twb_MsgSender& s, const std::string& data);  // 9E 13, data
void SendServiceCode14(Twb_MsgSender& s);  // 9E 14
void SendServiceCode15(Twb_MsgSender& s, const std::string& data);  // 9E 15, data
void SendServiceCode16(Twb_MsgSender& s, const std::string& data);  // 9E 16, data
void SendServiceCode17(Twb_MsgSender& s, const std::string& data);  // 9E 17, data
void SendServiceCode18(Twb_MsgSender& s);  // 9E 18
void SendServiceCode19(Twb_MsgSender& s, const std::string& data);  // 9E 19, data
void SendServiceCode1A(Twb_MsgSender& s, const std::string& data);  // 9E 1A, data
void SendServiceCode1B(Twb_MsgSender& s, const std::string& data);  // 9E 1B, data
void SendServiceCode1C(Twb_MsgSender& s);  // 9E 1C
void SendServiceCode1D(Twb_MsgSender& s);  // 9E 1D
void SendServiceCode1E(Twb_MsgSender& s, const std::string& data);  // 9E 1E, data
void SendServiceCode1F(Twb_MsgSender& s, const std::string& data);  // 9E 1F, data
void SendServiceCode20(Twb_MsgSender& s, const std::string& data);  // 9E 20, data
void SendServiceCode21(Twb_MsgSender& s);  // 9E 21
void SendServiceCode22(Twb_MsgSender& s);  // 9E 22
void SendServiceCode23(Twb_MsgSender& s);  // 9E 23
void SendServiceCode24(Twb_MsgSender& s);  // 9E 24
void SendServiceCode25(Twb_MsgSender& s);  // 9E 25
void SendServiceCode27(Twb_MsgSender& s, int b);  // 9E 27, u8
void SendExpressCode28(Twb_MsgSender& s);  // 9E 28
void SendServiceCode29(Twb_MsgSender& s, const std::string& data);  // 9E 29, data
void SendExpressCode2A(Twb_MsgSender& s);  // 9E 2A
void SendExpressCode2C(Twb_MsgSender& s);  // 9E 2C
void SendServiceCode2D(Twb_MsgSender& s, const std::string& data);  // 9E 2D, data
void SendServiceCode2E(Twb_MsgSender& s, const std::string& data);  // 9E 2E, data
void SendExpressCode2F(Twb_MsgSender& s);  // 9E 2F
void SendServiceCode30(Twb_MsgSender& s, const std::string& data);  // 9E 30, data
void SendPracticeSkill(Twb_MsgSender& s, const std::string& data);  // 9E 31, data
void SendServiceCode32(Twb_MsgSender& s);  // 9E 32
void SendOwlCommand(Twb_MsgSender& s, int b);  // 9E 33, u8
void SendOwlQuery(Twb_MsgSender& s);  // 9E 34
void SendServiceCode35(Twb_MsgSender& s);  // 9E 35
void SendServiceCode36(Twb_MsgSender& s, int b);  // 9E 36, u8
void SendBookBoyHire(Twb_MsgSender& s, int b);  // 9E 37, u8
void SendServiceCode38(Twb_MsgSender& s);  // 9E 38
void SendServiceCode39(Twb_MsgSender& s);  // 9E 39
void SendServiceCode3A(Twb_MsgSender& s, const std::string& data);  // 9E 3A, data
void SendServiceCode3B(Twb_MsgSender& s, const std::string& data);  // 9E 3B, data
void SendServiceCode3C(Twb_MsgSender& s, const std::string& data);  // 9E 3C, data
void SendServiceCode3D(Twb_MsgSender& s);  // 9E 3D
void SendServiceCode3E(Twb_MsgSender& s, const std::string& data);  // 9E 3E, data
void SendServiceCode3F(Twb_MsgSender& s, const std::string& data);  // 9E 3F, data
void SendServiceCode40(Twb_MsgSender& s);  // 9E 40
void SendServiceCode41(Twb_MsgSender& s, const std::string& data);  // 9E 41, data
void SendServiceCode42(Twb_MsgSender& s, const std::string& data);  // 9E 42, data
void SendServiceCode43(Twb_MsgSender& s, const std::string& data);  // 9E 43, data
void SendServiceCode44(Twb_MsgSender& s, const std::string& data);  // 9E 44, data
void SendServiceCode45(Twb_MsgSender& s, const std::string& data);  // 9E 45, data
void SendServiceCode48(Twb_MsgSender& s);  // 9E 48
void SendServiceCode49(Twb_MsgSender& s, const std::string& data);  // 9E 49, data
void SendServiceCode4A(Twb_MsgSender& s, const std::string& data);  // 9E 4A, data
void SendServiceCode4B(Twb_MsgSender& s, const std::string& data);  // 9E 4B, data
void SendServiceCode4D(Twb_MsgSender& s);  // 9E 4D
void SendServiceCode4E(Twb_MsgSender& s, const std::string& data);  // 9E 4E, data
void SendServiceCode4F(Twb_MsgSender& s, const std::string& data);  // 9E 4F, data
void SendServiceCode50(Twb_MsgSender& s, const std::string& data);  // 9E 50, data
void SendServiceCode51(Twb_MsgSender& s, const std::string& data);  // 9E 51, data
void SendServiceCode52(Twb_MsgSender& s, const std::string& data);  // 9E 52, data
void SendServiceCode53(Twb_MsgSender& s, const std::string& data);  // 9E 53, data
void SendServiceCode54(Twb_MsgSender& s, const std::string& data);  // 9E 54, data
void SendServiceCode55(Twb_MsgSender& s, const std::string& data);  // 9E 55, data
void SendServiceCode58(Twb_MsgSender& s, const std::string& data);  // 9E 58, data
void SendPracticeBook(Twb_MsgSender& s, const std::string& data);  // 9E 59, data
void SendServiceMsg(Twb_MsgSender& s, int sub, const std::string& data);  // 9E and the sub-code (sent for 0..255), data

// 9E 26, then the notice that the porter is gone.
void SendCancelPorter(Twb_MsgSender& s);
// 9E 2B with kind 1 or 2.
void SendAuthoriseMsg(Twb_MsgSender& s, int kind, const std::string& data);
// Headquarters war entry: 'F' only outside war time (the command panel's war flag;
// else a notice), 'G' always.
void SendHQWarRequest(Twb_MsgSender& s, int ch, const std::string& data, bool warTime);
