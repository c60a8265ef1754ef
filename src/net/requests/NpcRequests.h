#pragma once
// Dialogue endings (code 24), NPC shops and the sales (consignment) service.
#include <cstdint>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

void SendNpcTalkOption1(Twb_MsgSender& s, int v);
void SendNpcTalkOption2(Twb_MsgSender& s, int v);
void SendNpcTalkClose(Twb_MsgSender& s, int v);
void SendNpcTalkCode(Twb_MsgSender& s, int a, int b);
void SendSalesClose(Twb_MsgSender& s);
void SendOpenShop(Twb_MsgSender& s, int shop);
void SendShopAck(Twb_MsgSender& s);
// The battle-zone shop: buy an item into the match bar (D1 03), sell a bar slot 1..6
// back (D1 0D).
void SendZoneShopBuy(Twb_MsgSender& s, uint16_t item);
void SendZoneShopSell(Twb_MsgSender& s, int slot, uint16_t item);
void SendSalesOpen(Twb_MsgSender& s);
void SendSalesPrice(Twb_MsgSender& s, int slot, int64_t amount);
void SendSalesPut(Twb_MsgSender& s, int slot, int a, int b, int c, int d, int64_t e);
