#pragma once
// The weapon records the activity messages (50) keep, byte for byte as the server
// sends them: four 24-byte records of the named (attribute) weapons, slots 1 and 2
// the own character's and 3 and 4 another character's, and forty 25-byte records of
// the ancient weapons, 1 to 20 own and 21 to 40 another's. A slot is free while its
// key (the weapon instance's value, the first u16) is 0. The item description, the
// list pop-ups and the item-use checks read decoded copies of them.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

struct TItemInfoWeapon;
struct TUiWeaponRecord;

struct TWeaponRecords {
  static constexpr size_t kNamedSize = 24, kAncientSize = 25, kNamed = 4, kAncient = 40;
  using TNamed = std::array<uint8_t, kNamedSize>;
  using TAncient = std::array<uint8_t, kAncientSize>;
  std::array<TNamed, kNamed> Named{};
  std::array<TAncient, kAncient> Ancient{};
};
inline TWeaponRecords wb_WeaponRecords;

// The key of a record, 0 for a free slot.
uint16_t WeaponRecordKey(const uint8_t* Record);

// Named record 1..4 and ancient record 1..40 as the item description reads them;
// false for an index outside or a free slot.
bool NamedWeaponInfo(int Index, TItemInfoWeapon& Out);
bool AncientWeaponInfo(int Index, TItemInfoWeapon& Out);
// Named record 1..4 and ancient record 1..40 as the list pop-ups read them (a free
// slot gives a record of key 0).
TUiWeaponRecord NamedWeaponListRecord(int Index);
TUiWeaponRecord AncientWeaponListRecord(int Index);

// Rewrites the item-use checks' decoded tables from the records; every change of the
// records ends with it.
void PublishWeaponRecords();
// Empties both tables (and the decoded copy).
void ClearWeaponRecords();
