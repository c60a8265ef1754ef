/*
 * Packs the arguments of each shipbuilding request into a byte string and passes it to
 * SendSeaBoatMsg with a decimal sub-code, so 20 here is the 9C 14 of the header. No state is kept
 * between calls, and no argument is checked before it goes out.
 */
#include "net/requests/ShipBuildRequests.h"

#include <string>

#include "net/requests/SeaRequests.h"

namespace {

// The iterator range sets the length, so zero bytes such as cell 0 stay in the string.
std::string ShipBuildBytes(std::initializer_list<uint8_t> Bytes) { return std::string(Bytes.begin(), Bytes.end()); }

}  // namespace

void SendShipBuildHireAnswer(Twb_MsgSender& s, int32_t CaptainId, uint8_t ShipIndex, uint8_t Answer, uint8_t Echo) {
  // Unsigned, so the shifts bring in no sign bits; 0x01020304 goes out as 04 03 02 01.
  const auto id = static_cast<uint32_t>(CaptainId);
  SendSeaBoatMsg(s, 3,
                 ShipBuildBytes({static_cast<uint8_t>(id), static_cast<uint8_t>(id >> 8), static_cast<uint8_t>(id >> 16),
                                 static_cast<uint8_t>(id >> 24), ShipIndex, Answer, Echo}));
}

void SendShipBuildPartDone(Twb_MsgSender& s, uint8_t ShipIndex, uint8_t Slot) {
  SendSeaBoatMsg(s, 4, ShipBuildBytes({ShipIndex, Slot}));
}

void SendShipBuildDiscard(Twb_MsgSender& s, uint8_t ShipIndex, uint8_t Cell, uint8_t Code, uint8_t Durability) {
  SendSeaBoatMsg(s, 5, ShipBuildBytes({ShipIndex, Cell, Code, Durability}));
}

void SendShipBuildInstall(Twb_MsgSender& s, uint8_t ShipIndex, uint8_t Cell, uint8_t Code, uint8_t Durability) {
  SendSeaBoatMsg(s, 6, ShipBuildBytes({ShipIndex, Cell, Code, Durability}));
}

void SendShipBuildFinish(Twb_MsgSender& s, uint8_t ShipIndex) { SendSeaBoatMsg(s, 7, ShipBuildBytes({ShipIndex})); }

void SendShipBuildTakeOut(Twb_MsgSender& s, uint8_t ShipIndex, uint8_t Cell) {
  SendSeaBoatMsg(s, 20, ShipBuildBytes({ShipIndex, Cell}));
}
