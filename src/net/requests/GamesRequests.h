#pragma once
// Dice tables, the number lottery, the work zones, the result of a mini-game, the
// bounties, the ranking board and the codes only scripted event effects send.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

void SendDiceCommand(Twb_MsgSender& s, int kind);
void SendDiceText(Twb_MsgSender& s, const std::string& text);
void SendMultiDiceBet(Twb_MsgSender& s, int kind, int64_t amount);
void SendMultiDiceCommand(Twb_MsgSender& s, int kind);
void SendLotteryPick(Twb_MsgSender& s, int a, int b, int c);
void SendWorkAction(Twb_MsgSender& s, int kind, int a, int b, int32_t x, int32_t y, int c);
void SendWorkQuery(Twb_MsgSender& s, int kind, int value);
void SendWorkResult(Twb_MsgSender& s, int a, int b, int32_t x, int32_t y, int c);
// Automatic work ends for want of its tool (kind 1..3) or its rations (kind 4).
void SendAutoWorkEnd(Twb_MsgSender& s, int kind);
// The farm plots' requests go out as the work-zone query (plot, seed) and the
// work-zone result (plot, action 1 tending or 2 harvest, value, tool, tag).
inline void SendSowRequest(Twb_MsgSender& s, int plot, uint16_t seed) { SendWorkQuery(s, plot, seed); }
inline void SendFarmRequest(Twb_MsgSender& s, int plot, int action, uint8_t tag, uint16_t value, uint16_t tool) {
  SendWorkResult(s, plot, action, value, tool, tag);
}
// Nothing while a battle exists or the scene is a battle (InBattle: either).
void SendSmallGameResult(Twb_MsgSender& s, int kind, int value, bool inBattle);
void SendBounty(Twb_MsgSender& s, const std::string& name, int64_t amount);
void SendBountyList(Twb_MsgSender& s);
void SendRankingQuery(Twb_MsgSender& s, int kind);
void SendRankingOpen(Twb_MsgSender& s);
void SendEventCode3B(Twb_MsgSender& s);
void SendEventCode85(Twb_MsgSender& s);
