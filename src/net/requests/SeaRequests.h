#pragma once
// Ship (9C), sea-base (A6), ship conversion (A5), extra-service (A3) and child (A4)
// requests.
#include <cstdint>
#include <string>

#include "net/requests/RequestLayouts.h"

class Twb_MsgSender;

#define WB_SEA_SUBCODED(X)                     \
  X(SendSeaBaseMsg, SubData, 0xA6, 0, 255)     \
  X(SendShipConvertMsg, SubData, 0xA5, 0, 255) \
  X(SendExtraMsg, SubData, 0xA3, 1, 20)        \
  X(SendChildMsg, SubData, 0xA4, 0, 255)

WB_SEA_SUBCODED(WB_SUBCODED_DECLARE)

// Ship 9C: sub-codes 1 to 70. True when queued: the event effect that led to the
// request is done with, and the caller takes it off the scene's effect queue.
bool SendSeaBoatMsg(Twb_MsgSender& s, int sub, const std::string& data);
