#pragma once
// The records of the item tables, packed exactly as the data files hold them.
#include <cstdint>
#include <string>

#include "engine/tables/ShortString.h"

#pragma pack(push, 1)

struct ItemEffect {
  uint32_t Code;
  int32_t Value;
};

struct ItemRecord {
  uint8_t Name[65];
  uint8_t Unread65[65];
  uint16_t Number;
  uint8_t SubKind;
  uint8_t Kind;
  ItemEffect Effects[3];
  uint16_t NeedSkill;
  uint16_t NeedSkillLevel;
  uint8_t EquipSlot;
  uint8_t BattleValue;
  uint8_t Unread164;
  uint8_t NeedSex;
  uint32_t NeedAttribute;
  uint16_t NeedAmount;
  uint8_t Byte172;  // unread; the built-in ring and token carry 200
  uint8_t FullValue;
  uint16_t KindParam;
  uint8_t HandlingClass;
  uint16_t Unread177;
  uint32_t Price;
  uint8_t Weight;
  uint16_t PictureNo;
  uint8_t FemalePartKey[7];  // length-prefixed, at most 6 characters
  uint8_t Description[256];
  uint8_t Unread449;
  uint8_t EquipPictureKey[6];
  uint32_t LevelValue;
  uint8_t MalePartKey[7];
  uint8_t UseEffectKind;
  uint32_t UseEffectId;
  uint16_t SlotValues[15];
  uint8_t Unread502[64];

  std::string NameText() const { return ShortStr(Name); }
  std::string DescriptionText() const { return ShortStr(Description); }
  std::string EquipPictureKeyText() const { return ShortStr(EquipPictureKey); }
};
static_assert(sizeof(ItemRecord) == 566);

struct SuitStoneRecord {
  uint16_t StoneNumber;
  uint8_t StoneHole;
  uint8_t AttributeKind;
  uint8_t MaxLevel;
  int32_t LevelValues[15];
};
static_assert(sizeof(SuitStoneRecord) == 65);

// Laid down by the server message that fills the table; the item windows own the
// bytes this table does not name.
struct EquipStoneRecord {
  uint16_t Key;
  uint8_t Bytes2To4[3];
  uint8_t HoleCount;
  uint8_t Bytes6To9[4];
  uint8_t Hole1;
  uint8_t Bytes11To13[3];
  uint8_t Hole2;
  uint8_t Bytes15To17[3];
  uint8_t Hole3;
  uint8_t Bytes19To46[28];
};
static_assert(sizeof(EquipStoneRecord) == 47);

#pragma pack(pop)
