// An item handed over to another figure from the cursor.
#include <string>

#include "engine/util/WireBytes.h"
#include "net/requests/GameHallRequests.h"
#include "world/Man.h"

void Twb_Man::GiveItem(uint8_t Code, uint8_t Count) const {
  if (!wb_MsgSender) return;
  SendBagItemAction(*wb_MsgSender, std::string{static_cast<char>(Code), '\0', static_cast<char>(Count)} +
                    IntToBytes(static_cast<uint32_t>(FId)));
}
