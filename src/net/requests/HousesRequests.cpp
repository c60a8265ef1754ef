/*
 * Packs the arguments of the house service windows into bytes and hands them to the request
 * functions of the service, stall and sea families, so nothing is queued here directly.
 * PorterStoreMessage differs: it only returns the finished message, code bytes included, and its
 * caller has to send it.
 */
#include "net/requests/HousesRequests.h"

#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "net/requests/StallRequests.h"

void SendGoldStoveStart(Twb_MsgSender& s, uint16_t Recipe) { SendGoldStove(s, Recipe); }
void SendGoldStoveContinue(Twb_MsgSender& s) { SendGoldStoveCode1E(s); }

void SendJewelBoxPut(Twb_MsgSender& s, uint16_t Item, uint8_t Amount) {
  SendServiceCode41(s, wb_req::U16(Item) + wb_req::U8(Amount));
}
void SendJewelBoxTake(Twb_MsgSender& s, uint16_t Item, uint8_t Amount) {
  SendServiceCode42(s, wb_req::U16(Item) + wb_req::U8(Amount));
}

void SendCrystalRefineStart(Twb_MsgSender& s) { SendServiceCode4D(s); }
void SendCrystalRefine(Twb_MsgSender& s, uint16_t Slot1, uint16_t Slot2, uint16_t Slot3) {
  SendServiceCode4E(s, wb_req::U16(Slot1) + wb_req::U16(Slot2) + wb_req::U16(Slot3));
}

void SendGunBullet(Twb_MsgSender& s, bool Load, uint16_t GunItem, uint16_t GunValue, uint8_t GunTag) {
  // Loading and unloading share one layout; the sub-code alone tells them apart.
  SendExtraMsg(s, Load ? 7 : 8, wb_req::U16(GunItem) + wb_req::U16(GunValue) + wb_req::U8(GunTag));
}

std::string PorterStoreMessage(uint8_t Context, uint16_t Item, uint16_t Value, uint8_t Tag, uint16_t Amount) {
  // The fields have fixed widths and no separators: 2 + 1 + 2 + 2 + 1 + 2 makes 10 bytes.
  return Code(0x31, 0x79) + wb_req::U8(Context) + wb_req::U16(Item) + wb_req::U16(Value) + wb_req::U8(Tag) +
         wb_req::U16(Amount);
}
