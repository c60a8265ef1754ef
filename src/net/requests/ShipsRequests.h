#pragma once
// The requests of the ships at sea (9C sub-codes, through SendSeaBoatMsg), each taking
// what it sends.
#include <cstdint>
#include <string>

class Twb_MsgSender;
// The live request builder: from the entry into the login stage to the exit from the
// game stage; null outside.
extern Twb_MsgSender* wb_MsgSender;

// 9C 10: the own ship steers: heading u16, target x u16, target y u16, direction u8.
void SendShipSteer(Twb_MsgSender& s, int Heading, int X, int Y, int Direction);
// 9C 0F: the crew's post plan as its text.
void SendShipPostPlan(Twb_MsgSender& s, const std::string& Plan);
// 9C 15 (bought before sailing or aboard) or 9C 1A (bought in the harbour): the rows
// that rose, as records (row u8, increase u16).
void SendShipSupplies(Twb_MsgSender& s, bool InHarbour, const std::string& Rows);
// 9C 2C: stores handed to another ship: its id i32, then records (row u8, amount u16).
void SendShipAid(Twb_MsgSender& s, int32_t ShipId, const std::string& Rows);
// 9C 0D: a player is invited aboard: his id i32.
void SendShipInvite(Twb_MsgSender& s, int32_t PlayerId);
// 9C 1D: a player aboard is sent off: his id i32.
void SendShipDismiss(Twb_MsgSender& s, int32_t PlayerId);
// 9C 12: the answer to the set-sail question, 1 sail, 2 cancel.
void SendShipSetSail(Twb_MsgSender& s, bool Sail);
// 9C 2E: where the own figure walks in the cabin view: x u16, y u16.
void SendCabinWalkTarget(Twb_MsgSender& s, int X, int Y);
// 9C 3F: the own ship takes (1) or lets go (2) control of an NPC ship: id u32, u8.
void SendNpcShipControl(Twb_MsgSender& s, uint32_t NpcId, bool Take);

// The token the server asks for with the ships' sub-code 108: the raw message 66 and
// these four bytes, little-endian. The local server checks the same value.
inline constexpr uint32_t kShipToken = 0x1108'2009;
std::string ShipTokenMessage();

// The check byte of a shot's landing report: the own character's id (signed) and the
// own role's combat experience (unsigned) summed with a constant, taken exclusive-or
// with a byte and reduced below a divisor, on 64 bits. The local server checks it
// with the same rule.
inline constexpr int64_t kShotCheckAdd = 0x2D5A;
inline constexpr int64_t kShotCheckXor = 0xA7;
inline constexpr int64_t kShotCheckDivisor = 251;
uint8_t ShotCheckByte(int32_t OwnId, uint32_t CombatExp);
// The seven bytes of a landing: shot id u16, Check + x u16, Check + y u16, Check.
std::string ShotLandingBytes(uint32_t ShotId, int32_t X, int32_t Y, uint8_t Check);
// 9C 20 (a player ship's shot) or 9C 40 (an NPC ship's): the landing and the ids of
// the ships near it, 4 bytes each (none inside a safe harbour).
void SendShotLanded(Twb_MsgSender& s, bool FromNpcShip, const std::string& Landing, const std::string& ShipIds);
// The ship commands (the control window's buttons and keys).
// 9C 11: the mast crew confirms the sail: ship id u32, mast u8, angle u16.
void SendShipSailAngle(Twb_MsgSender& s, int32_t ShipId, int Mast, int Angle);
// 9C 17: a repairer repairs the ship from room Room.
void SendShipRepair(Twb_MsgSender& s, int32_t ShipId, int Room);
// 9C 1E: a gunner loads gun Gun with shells of Kind.
void SendShipLoadGun(Twb_MsgSender& s, int32_t ShipId, int Gun, int Kind);
// 9C 21: the boarding fight against ship Target.
void SendShipMelee(Twb_MsgSender& s, int32_t Target);
// 9C 28, 29, 2A: anchor (1 up, 2 down as the window counts it), sails (1 set, 2
// furled), rowing (1 rowing, 2 not).
void SendShipAnchor(Twb_MsgSender& s, int Value);
void SendShipSails(Twb_MsgSender& s, int Value);
void SendShipRowing(Twb_MsgSender& s, int Value);
// 9C 2B: aid to ship Target.
void SendShipAid(Twb_MsgSender& s, int32_t Target);
// 9C 34: the crew goes ashore at the map point.
void SendShipLanding(Twb_MsgSender& s, int X, int Y);
// 9C 36: the captain puts out to sea from the water point he chose: x u16, y u16.
void SendShipLaunchPoint(Twb_MsgSender& s, int X, int Y);
// The NPC ships the own ship controls.
// 9C 3C: the NPC ship sails: id u32, bearing u16, target x u16, target y u16, direction u8.
void SendNpcShipMove(Twb_MsgSender& s, uint32_t NpcId, int Bearing, int X, int Y, int Direction);
// 9C 3E: the NPC ship fires: id u32, target x u16, target y u16, elevation u8, 3.
void SendNpcShipShot(Twb_MsgSender& s, uint32_t NpcId, int X, int Y, int Elevation);
