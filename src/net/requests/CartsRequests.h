#pragma once
// Cart, teacher, strong-box and teleport requests (99).
#include <cstdint>
#include <string>

#include "net/requests/RequestLayouts.h"

class Twb_MsgSender;

// ---- Carts, teachers, the strong box and the porter's storage (99) ----
#define WB_CART_REQUESTS(X)                   \
  X(SendCartMsg, Data, 0x99)                  \
  X(SendTeacherCode06, Data, 0x99, 0x06)      \
  X(SendTeacherCode07, Data, 0x99, 0x07)      \
  X(SendTeacherCode08, Data, 0x99, 0x08)      \
  X(SendTeacherCode09, Data, 0x99, 0x09)      \
  X(SendTeacherCode0A, Data, 0x99, 0x0A)      \
  X(SendTeacherCode0B, Data, 0x99, 0x0B)      \
  X(SendTeachWugon0C, Data, 0x99, 0x0C)       \
  X(SendTeachWugon0D, Data, 0x99, 0x0D)       \
  X(SendLearnRestriction, Data, 0x99, 0x0E)   \
  X(SendCartCode0F, None, 0x99, 0x0F)         \
  X(SendTeacherCode10, Data, 0x99, 0x10)      \
  X(SendTeachWugonInfo, Data, 0x99, 0x11)     \
  X(SendCodePair99, Pair8, 0x99, 0x13)        \
  X(SendTeacherCode14, Data, 0x99, 0x14)      \
  X(SendStrongBoxName24, Text8, 0x99, 0x24)   \
  X(SendPorterStore, Data, 0x99, 0x25)        \
  X(SendStrongBoxApply26, Data, 0x99, 0x26)   \
  X(SendStrongBoxItem, WordsByte, 0x99, 0x27) \
  X(SendStrongBoxRent, Data, 0x99, 0x28)      \
  X(SendStrongBoxName2C, Text8, 0x99, 0x2C)

WB_CART_REQUESTS(WB_REQUEST_DECLARE)

// 99 12 with the serial and a check byte; only while the learning window exists.
void SendLearnWugon(Twb_MsgSender& s, int64_t teacher, int art, int mode, bool learningWindowOpen);
// Remembered places and teleports. Place: the role's pending teleport place (0
// none); ItemTag: the tag of the item last used, which 30 carries. True when 33 sent
// the pending place: it is used up, and the caller clears it.
bool SendTeleportMsg(Twb_MsgSender& s, int ch, int value, uint8_t place, uint8_t itemTag);
