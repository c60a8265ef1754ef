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
