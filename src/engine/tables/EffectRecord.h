/*
 * Lays out the effect and daily-login records byte for byte, so that a table file's records can be
 * copied into them in one block. One-byte packing and the member order are the file format here: a
 * changed width or an inserted member shifts what comes after it, which the asserts on sizes and
 * offsets guard against.
 */
#pragma once
// The records of the effect and daily-login tables, packed as the files hold them.
#include <cstdint>
#include <string>

#include "engine/tables/ShortString.h"

#pragma pack(push, 1)

struct EffectParam {
  int32_t NameIndex;  // position in EffectParamNames; 0 for "nil" and unknown names
  int32_t Value;
};

struct EffectRecord {
  int32_t EffectId;
  int32_t Kind;
  uint8_t Name[66];
  uint8_t NoticeName[256];
  uint8_t Unread330[66];
  uint8_t StartText[256];
  uint8_t Text1[256];
  uint8_t Unread908[5];
  uint8_t Text2[256];
  uint8_t Text3[256];
  uint8_t Text4[256];
  // The counts and the four lists are overwritten after loading, when
  // TEffectTBManager::ParseParams fills them from Text1 to Text4.
  int32_t Count1;
  int32_t Count2;
  int32_t Count3;
  int32_t Count4;
  EffectParam List1[8];
  EffectParam List2[8];
  uint8_t Unread1825[4];
  EffectParam List3[8];
  EffectParam List4[8];

  std::string NameText() const { return ShortStr(Name); }
  std::string NoticeNameText() const { return ShortStr(NoticeName); }
  std::string StartTextText() const { return ShortStr(StartText); }
};
static_assert(sizeof(EffectRecord) == 1957);
// 4 + 4 + 66 + 256 + 66 + 256 = 652 bytes precede Text1.
static_assert(offsetof(EffectRecord, Text1) == 652);
static_assert(offsetof(EffectRecord, Count1) == 1681);
static_assert(offsetof(EffectRecord, List3) == 1829);

struct DayLoginRecord {
  int32_t Day;
  uint16_t ItemNo1;
  uint16_t ItemCount1;
  uint16_t ItemNo2;
  uint16_t ItemCount2;
  uint16_t ItemNo3;
  uint16_t ItemCount3;
};
static_assert(sizeof(DayLoginRecord) == 16);

#pragma pack(pop)
