#pragma once
// The records the item family's events carry (world/session/ItemEvents.h): the stage
// controller's weapon records as the item description and the choice lists read them,
// and the guardian slots of the contest messages.
#include <array>
#include <cstdint>

// One record of the stage controller's two weapon tables: the named weapons (1 .. 4)
// and the strengthened ones (1 .. 40). Name index and the flags' meaning differ by
// table; the pop-up reads each as its table has it.
struct TItemInfoWeapon {
  uint16_t InstanceId = 0;
  uint8_t NameIndex = 0;  // named weapons only, 1 .. 6
  uint8_t Flags = 0;
  uint8_t KindA = 0, ValueA = 0, KindB = 0, ValueB = 0;
  uint16_t Durability = 0, MaxDurability = 0, BaseStrength = 0;
  uint16_t Art = 0;  // the art whose name an attribute of kind 11 shows
  uint16_t Proficiency = 0;
  uint8_t Points = 0;  // attribute points still to give (named weapons)
};

// A weapon record of the stage controller as the lists read it: the weapon's
// identifier and item number, its category byte and two attribute slots (code, level).
struct TUiWeaponRecord {
  uint32_t Id = 0;
  uint16_t ItemNo = 0;
  uint8_t Category = 0;
  std::array<uint8_t, 2> Codes{};
  std::array<uint16_t, 2> Levels{};
};

// A guardian slot: its date (a day number, 0 for none) and deity 1 .. 6 (0 none).
struct TUiGuardianSlot {
  double Date = 0;
  uint8_t Deity = 0;
  uint8_t Flowers = 0;
  // The rest of the server's record: level, the points of effects 1..6, experience
  // and piety (0..100), the free points, and the possession value (not 0 while the
  // god's power is in the character).
  uint8_t Level = 0;
  std::array<uint8_t, 6> Points{};
  uint8_t Experience = 0;
  uint8_t Piety = 0;
  uint8_t FreePoints = 0;
  uint32_t Possession = 0;
};

// A guardian-deity slot of the contest messages: deity 1 .. 6 (0 none), its level
// 0 .. 10 and its devotion 0 .. 100.
struct TUiDeity {
  uint8_t Kind = 0;
  uint8_t Level = 0;
  uint8_t Devotion = 0;
};
