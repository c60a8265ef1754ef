#pragma once
// Pet and mercenary requests (97): mercenaries, the companion pet, its bank and
// life skills, the summoned companion's continuous action and the little ghost.
#include <cstdint>
#include <string>

#include "net/requests/RequestLayouts.h"

class Twb_MsgSender;

// ---- Pets, mercenaries, the companion and the little ghost (97) ----
#define WB_PET_REQUESTS(X)                    \
  X(SendPetRequest1, ByteData, 0x97, 0x01)    \
  X(SendPetRequest2, None, 0x97, 0x02)        \
  X(SendPetRequest3, None, 0x97, 0x03)        \
  X(SendPetRequest4, Byte, 0x97, 0x04)        \
  X(SendPetRequest5, Byte, 0x97, 0x05)        \
  X(SendPetRequest8, Data, 0x97, 0x08)        \
  X(SendPetRequest9, None, 0x97, 0x09)        \
  X(SendPetRequest10, None, 0x97, 0x0A)       \
  X(SendPetRequest11, Byte, 0x97, 0x0B)       \
  X(SendPetRequest12, Byte, 0x97, 0x0C)       \
  X(SendPetRequest13, Word, 0x97, 0x0D)       \
  X(SendPetRequest14, None, 0x97, 0x0E)       \
  X(SendPetRequest15, Word, 0x97, 0x0F)       \
  X(SendPetRequest16, None, 0x97, 0x10)       \
  X(SendPetRequest17, None, 0x97, 0x11)       \
  X(SendPetRequest18, Data, 0x97, 0x12)       \
  X(SendPetRequest19, None, 0x97, 0x13)       \
  X(SendPetRequest20, None, 0x97, 0x14)       \
  X(SendPetRequest21, Long, 0x97, 0x15)       \
  X(SendPetRequest22, Byte, 0x97, 0x16)       \
  X(SendPetRequest23, ByteData, 0x97, 0x17)   \
  X(SendPetRequest24, Long, 0x97, 0x18)       \
  X(SendPetRequest25, None, 0x97, 0x19)       \
  X(SendMercenaryListQuery, None, 0x97, 0x1A) \
  X(SendPetSkill, Data, 0x97, 0x1B)           \
  X(SendPetRequest33, None, 0x97, 0x21)       \
  X(SendPetRequest34, None, 0x97, 0x22)       \
  X(SendPetRequest35, None, 0x97, 0x23)

#define WB_PET_SUBCODED(X)                \
  X(SendGhostText, SubData, 0x97, 0, 255) \
  X(SendGhostCode, Sub, 0x97, 0, 255)     \
  X(SendGhostMove, SubWordsByte, 0x97, 0, 255)

WB_PET_REQUESTS(WB_REQUEST_DECLARE)
WB_PET_SUBCODED(WB_SUBCODED_DECLARE)

// 97 04 02 (kind 0) or 97 06 (kind 1); v is checked only where it is sent.
void SendPetListAction(Twb_MsgSender& s, int kind, int64_t v, const std::string& data, int b);
void SendPetStore(Twb_MsgSender& s, int kind, int b);
// Kinds 28 (put on the pet) and 29 (take from it) carry an item list, which the
// caller keeps with the stage controller for the answer; kinds 31 and 32 move money.
void SendPetBankMsg(Twb_MsgSender& s, int kind, const std::string& data, int64_t amount);
void SendPetLifeSkillMsg(Twb_MsgSender& s, int kind, int64_t id, const std::string& data);
void SendCompanionAction(Twb_MsgSender& s, int ch, const std::string& data, int b, int c);
