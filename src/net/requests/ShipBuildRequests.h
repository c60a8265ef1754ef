#pragma once
// The requests of a ship under construction (9C sub-codes, through SendSeaBoatMsg),
// each taking what it sends. The ship index is the number the server gave the ship.
#include <cstdint>

class Twb_MsgSender;
// The live builder the client's requests go to.
extern Twb_MsgSender* wb_MsgSender;

// 9C 03: the answer to a hire offer: captain id i32, ship index, answer (1 yes, 2 no,
// 3 yes but materials or skills missing), the offer's echo byte.
void SendShipBuildHireAnswer(Twb_MsgSender& s, int32_t CaptainId, uint8_t ShipIndex, uint8_t Answer, uint8_t Echo);
// 9C 04: a builder's time bar is full: ship index, builder slot.
void SendShipBuildPartDone(Twb_MsgSender& s, uint8_t ShipIndex, uint8_t Slot);
// 9C 05: a part goes on the discard spot: ship index, cell (0 a stored part), code,
// durability.
void SendShipBuildDiscard(Twb_MsgSender& s, uint8_t ShipIndex, uint8_t Cell, uint8_t Code, uint8_t Durability);
// 9C 06: a stored part goes into a cell: ship index, cell, code, durability.
void SendShipBuildInstall(Twb_MsgSender& s, uint8_t ShipIndex, uint8_t Cell, uint8_t Code, uint8_t Durability);
// 9C 07: the captain finishes the ship: ship index.
void SendShipBuildFinish(Twb_MsgSender& s, uint8_t ShipIndex);
// 9C 14: a cell's part goes back to the warehouse: ship index, cell.
void SendShipBuildTakeOut(Twb_MsgSender& s, uint8_t ShipIndex, uint8_t Cell);
