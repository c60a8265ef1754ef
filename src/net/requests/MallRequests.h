#pragma once
// Horse and point-mall (9F), lottery and word-collection (A2) requests.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// ---- Horses and the point mall (9F), lotteries and word collection (A2) ----
// Rows of the family's table (its source file): code bytes, then the fields.
void SendHorseCode01(Twb_MsgSender& s, const std::string& data);  // 9F 01, data
void SendHorseCommand(Twb_MsgSender& s, int b);  // 9F 02, u8
void SendHorseCode03(Twb_MsgSender& s);  // 9F 03
void SendHorseCode04(Twb_MsgSender& s);  // 9F 04
void SendHorseCode05(Twb_MsgSender& s);  // 9F 05
void SendHorseBuy(Twb_MsgSender& s, int b);  // 9F 06, u8
void SendHorseCode07(Twb_MsgSender& s, int a, int b, int c, int d);  // 9F 07, u16, u16, u16, u16
void SendMallMsg(Twb_MsgSender& s, const std::string& data);  // 9F, data
void SendLotteryCode1(Twb_MsgSender& s);  // A2 01
void SendGiftExchange(Twb_MsgSender& s, const std::string& data);  // A2 02, data
void SendWordChoice(Twb_MsgSender& s, int b);  // A2 03, u8
void SendWordExchange(Twb_MsgSender& s, const std::string& data);  // A2 06, data
void SendWordAmount(Twb_MsgSender& s, int64_t id);  // A2 0B, u32
void SendLotteryCode15(Twb_MsgSender& s, const std::string& data);  // A2 15, data
void SendLotteryCode16(Twb_MsgSender& s, int v);  // A2 16, u16
void SendLotteryCode17(Twb_MsgSender& s, const std::string& data);  // A2 17, data
void SendLotteryCode18(Twb_MsgSender& s, const std::string& data);  // A2 18, data
void SendLotteryCode19(Twb_MsgSender& s, const std::string& data);  // A2 19, data
void SendLotteryRange(Twb_MsgSender& s, int a, int b);  // A2 1A, u16, u16
void SendLotteryIssueQuery(Twb_MsgSender& s, int v);  // A2 1B, u16
void SendLotteryIssueDetail(Twb_MsgSender& s, int v);  // A2 1D, u16
void SendWordCode(Twb_MsgSender& s, int sub);  // A2 and the sub-code (sent for 0..255)

void SendBallCardAnswer(Twb_MsgSender& s, int kind, int64_t id);
