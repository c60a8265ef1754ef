#pragma once
// Stall, work, advanced-skill repair and gold-stove requests (A0).
#include <cstdint>
#include <string>

#include "net/requests/RequestLayouts.h"

class Twb_MsgSender;

// ---- Stalls, work, repair and the gold stove (A0) ----
#define WB_STALL_REQUESTS(X)               \
  X(SendWorkCode01, Data, 0xA0, 0x01)      \
  X(SendRadarMsg, Data, 0xA0, 0x02)        \
  X(SendWorkCode03, Data, 0xA0, 0x03)      \
  X(SendWorkCode06, Data, 0xA0, 0x06)      \
  X(SendWorkCode07, Data, 0xA0, 0x07)      \
  X(SendWorkCode08, Data, 0xA0, 0x08)      \
  X(SendWorkCode0B, Data, 0xA0, 0x0B)      \
  X(SendRepairCode0C, Data, 0xA0, 0x0C)    \
  X(SendRepairCode0D, Data, 0xA0, 0x0D)    \
  X(SendRepairCode0E, Data, 0xA0, 0x0E)    \
  X(SendRepairCode0F, Data, 0xA0, 0x0F)    \
  X(SendRepairCode10, Data, 0xA0, 0x10)    \
  X(SendRepairCode11, Data, 0xA0, 0x11)    \
  X(SendGoldStove, Word, 0xA0, 0x1D)       \
  X(SendGoldStoveCode1E, None, 0xA0, 0x1E) \
  X(SendStopCrafting, None, 0xA0, 0x1F)

#define WB_STALL_SUBCODED(X) X(SendStallMsg, SubData, 0xA0, 1, 50)

WB_STALL_REQUESTS(WB_REQUEST_DECLARE)
WB_STALL_SUBCODED(WB_SUBCODED_DECLARE)

// A0 with the work kind (4 for 0), the serial, the fields and a check byte.
void SendWorkRequest(Twb_MsgSender& s, int p1, int p2, int s1, int s2, int s3, int s4, int kind);
// A0 1C, no fields: plain practice of the advanced skills starts.
void SendSkillCode1C(Twb_MsgSender& s);
