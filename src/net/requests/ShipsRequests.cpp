// The requests of the ships at sea.
#include "net/requests/ShipsRequests.h"

#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"

using namespace wb_req;

void SendShipSteer(Twb_MsgSender& s, int Heading, int X, int Y, int Direction) {
  SendSeaBoatMsg(s, 16, U16(Heading) + U16(X) + U16(Y) + U8(Direction));
}

void SendShipPostPlan(Twb_MsgSender& s, const std::string& Plan) { SendSeaBoatMsg(s, 15, Plan); }

// The place of purchase only picks the sub-code: 26 in the harbour, 21 otherwise. Rows goes out
// unchanged, so the caller packs the records.
void SendShipSupplies(Twb_MsgSender& s, bool InHarbour, const std::string& Rows) {
  SendSeaBoatMsg(s, InHarbour ? 26 : 21, Rows);
}

// The argument count picks the message: this overload sends stores under 44, the one without Rows
// sends 43 with the id alone.
void SendShipAid(Twb_MsgSender& s, int32_t ShipId, const std::string& Rows) {
  SendSeaBoatMsg(s, 44, U32(ShipId) + Rows);
}

void SendShipInvite(Twb_MsgSender& s, int32_t PlayerId) { SendSeaBoatMsg(s, 13, U32(PlayerId)); }

void SendShipDismiss(Twb_MsgSender& s, int32_t PlayerId) { SendSeaBoatMsg(s, 29, U32(PlayerId)); }

// False goes out as 2, not 0; SendNpcShipControl does the same.
void SendShipSetSail(Twb_MsgSender& s, bool Sail) { SendSeaBoatMsg(s, 18, U8(Sail ? 1 : 2)); }

void SendCabinWalkTarget(Twb_MsgSender& s, int X, int Y) { SendSeaBoatMsg(s, 46, U16(X) + U16(Y)); }

void SendNpcShipControl(Twb_MsgSender& s, uint32_t NpcId, bool Take) {
  SendSeaBoatMsg(s, 63, U32(NpcId) + U8(Take ? 1 : 2));
}

// Only returns the bytes; unlike the functions around it, it sends nothing, so the caller must.
std::string ShipTokenMessage() { return Code(0x66) + U32(kShipToken); }

uint8_t ShotCheckByte(int32_t OwnId, uint32_t CombatExp) {
  // Both operands are widened before the addition, since a 32-bit sum of signed and unsigned would
  // wrap. Id 1 with experience 0 gives 11611, 11772 after the exclusive-or, and a check byte of
  // 226.
  const int64_t mixed = (int64_t{OwnId} + int64_t{CombatExp} + kShotCheckAdd) ^ kShotCheckXor;
  // A negative id could make the sum negative: the byte is still 0 .. divisor - 1.
  return static_cast<uint8_t>(((mixed % kShotCheckDivisor) + kShotCheckDivisor) % kShotCheckDivisor);
}

// The check byte shifts both coordinates and follows them unshifted: check 226 with x 100, y 50
// writes 326, 276, 226. Only the low 16 bits of the shot id are kept, so 65541 goes out as 5.
std::string ShotLandingBytes(uint32_t ShotId, int32_t X, int32_t Y, uint8_t Check) {
  return U16(static_cast<int>(ShotId & 0xFFFF)) + U16(Check + X) + U16(Check + Y) + U8(Check);
}

// Landing comes first, as built by ShotLandingBytes; the ids follow with no count, so an empty
// ShipIds adds nothing.
void SendShotLanded(Twb_MsgSender& s, bool FromNpcShip, const std::string& Landing, const std::string& ShipIds) {
  SendSeaBoatMsg(s, FromNpcShip ? 64 : 32, Landing + ShipIds);
}
void SendShipSailAngle(Twb_MsgSender& s, int32_t ShipId, int Mast, int Angle) {
  SendSeaBoatMsg(s, 17, U32(static_cast<uint32_t>(ShipId)) + U8(Mast) + U16(Angle));
}

void SendShipRepair(Twb_MsgSender& s, int32_t ShipId, int Room) {
  SendSeaBoatMsg(s, 23, U32(static_cast<uint32_t>(ShipId)) + U8(Room));
}

void SendShipLoadGun(Twb_MsgSender& s, int32_t ShipId, int Gun, int Kind) {
  SendSeaBoatMsg(s, 30, U32(static_cast<uint32_t>(ShipId)) + U8(Gun) + U8(Kind));
}

void SendShipMelee(Twb_MsgSender& s, int32_t Target) { SendSeaBoatMsg(s, 33, U32(static_cast<uint32_t>(Target))); }

// Value goes out as given here and in the two functions below, so the caller passes 1 or 2 itself.
void SendShipAnchor(Twb_MsgSender& s, int Value) { SendSeaBoatMsg(s, 40, U8(Value)); }

void SendShipSails(Twb_MsgSender& s, int Value) { SendSeaBoatMsg(s, 41, U8(Value)); }

void SendShipRowing(Twb_MsgSender& s, int Value) { SendSeaBoatMsg(s, 42, U8(Value)); }

void SendShipAid(Twb_MsgSender& s, int32_t Target) { SendSeaBoatMsg(s, 43, U32(static_cast<uint32_t>(Target))); }

void SendShipLanding(Twb_MsgSender& s, int X, int Y) { SendSeaBoatMsg(s, 52, U16(X) + U16(Y)); }

void SendShipLaunchPoint(Twb_MsgSender& s, int X, int Y) { SendSeaBoatMsg(s, 54, U16(X) + U16(Y)); }

void SendNpcShipMove(Twb_MsgSender& s, uint32_t NpcId, int Bearing, int X, int Y, int Direction) {
  SendSeaBoatMsg(s, 60, U32(NpcId) + U16(Bearing) + U16(X) + U16(Y) + U8(Direction));
}

// The last byte is 3 for every shot and cannot be set by the caller.
void SendNpcShipShot(Twb_MsgSender& s, uint32_t NpcId, int X, int Y, int Elevation) {
  SendSeaBoatMsg(s, 62, U32(NpcId) + U16(X) + U16(Y) + U8(Elevation) + U8(3));
}
