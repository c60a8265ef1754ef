// The requests of the ships at sea.
#include "net/requests/ShipsRequests.h"

#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"

using namespace wb_req;

void SendShipSteer(Twb_MsgSender& s, int Heading, int X, int Y, int Direction) {
  SendSeaBoatMsg(s, 16, U16(Heading) + U16(X) + U16(Y) + U8(Direction));
}

void SendShipPostPlan(Twb_MsgSender& s, const std::string& Plan) { SendSeaBoatMsg(s, 15, Plan); }

void SendShipSupplies(Twb_MsgSender& s, bool InHarbour, const std::string& Rows) {
  SendSeaBoatMsg(s, InHarbour ? 26 : 21, Rows);
}

void SendShipAid(Twb_MsgSender& s, int32_t ShipId, const std::string& Rows) {
  SendSeaBoatMsg(s, 44, U32(ShipId) + Rows);
}

void SendShipInvite(Twb_MsgSender& s, int32_t PlayerId) { SendSeaBoatMsg(s, 13, U32(PlayerId)); }

void SendShipDismiss(Twb_MsgSender& s, int32_t PlayerId) { SendSeaBoatMsg(s, 29, U32(PlayerId)); }

void SendShipSetSail(Twb_MsgSender& s, bool Sail) { SendSeaBoatMsg(s, 18, U8(Sail ? 1 : 2)); }

void SendCabinWalkTarget(Twb_MsgSender& s, int X, int Y) { SendSeaBoatMsg(s, 46, U16(X) + U16(Y)); }

void SendNpcShipControl(Twb_MsgSender& s, uint32_t NpcId, bool Take) {
  SendSeaBoatMsg(s, 63, U32(NpcId) + U8(Take ? 1 : 2));
}

std::string ShipTokenMessage() { return Code(0x66) + U32(kShipToken); }
