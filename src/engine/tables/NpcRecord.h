#pragma once
// One NPC of the global NPC table, packed exactly as the data files hold it. The
// fields without a name here are named by their offset; the parts that read them
// (NPC objects, battle) give them their meaning.
#include <cstdint>
#include <string>

#include "engine/tables/ShortString.h"

#pragma pack(push, 1)

struct NpcPair {
  uint16_t First;
  uint16_t Second;
};

struct NpcEntry187 {
  uint32_t Value;
  uint8_t Byte;
};

struct NpcRecord {
  uint16_t Id;
  uint8_t Name[21];
  uint16_t PortraitNo;
  uint16_t Word25;
  uint16_t Word27;
  uint32_t Dword29;
  uint16_t Word33;
  uint16_t Word35;
  uint32_t Dword37;
  uint16_t Word41;
  uint32_t Dword43;
  uint8_t Bytes47[7];
  uint8_t Byte54;
  uint16_t Word55;
  uint32_t Dword57;
  uint32_t Dword61;
  uint32_t Dword65;
  uint32_t Dword69;
  uint32_t Dword73;
  uint16_t Word77;
  uint8_t Bytes79[3];
  uint8_t Byte82;
  uint16_t Word83;
  uint32_t Dword85;
  uint16_t Word89;
  uint16_t Word91;
  uint16_t List93[15];
  NpcPair Pairs123[15];
  uint8_t Unread183[4];
  NpcEntry187 Entries187[10];

  std::string NameText() const { return ShortStr(Name); }
};
static_assert(sizeof(NpcRecord) == 237);

#pragma pack(pop)
