#pragma once
// The checks that decide whether an item may be used now: the rule checks on the item
// record and the role, and the predicates of the current battle and scene. They are
// shared by the bag window's right button and the control panel's short-cut slots.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>

// The general rule check: satiety, required art and level, requirement code, sex. Only
// the satiety rule shows a notice; callers show "使用条件不符" for every false.
bool CanUseItem(uint16_t Item);

// The privilege items: 31701-31705 need the role's first privilege flag, 31706-31708
// its second. True when the item is one of them and its flag is clear.
bool PrivilegeItemLocked(uint16_t Item);

// The special rules of type-30 items (packs, hammers, boost scrolls, counters).
bool CanUseType30Item(uint16_t Item, uint16_t Value, int32_t Tag);

// The weight and pieces a pack's contents (item, pieces) add to the bag; the pack
// itself is listed with -1 pieces as it leaves. Negative sums count as 0.
struct TPackSums {
  int32_t Weight = 0;
  int32_t Pieces = 0;
};
TPackSums SumPackContents(std::span<const std::pair<uint16_t, int32_t>> Contents);

// The attribute-weapon tables the server sends: 40 records of a weapon item number and
// value with its two attributes (kind, level), and a list of weapon values. Records
// are counted from 1.
struct TAttrWeaponRecord {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t KindA = 0, LevelA = 0, KindB = 0, LevelB = 0;
};
struct TAttrWeaponTables {
  std::array<TAttrWeaponRecord, 40> Weapons{};
  std::array<uint16_t, 8> Values{};
};
TAttrWeaponTables& AttrWeaponTables();
// The equipped weapon is one of records 1..Records of the first table (item and value).
bool WeaponInFirstTable(int Records);
// The equipped weapon's value is one of values 1..Records of the second table.
bool WeaponInSecondTable(int Records);

// True when the current battle state refuses the use; the refusal has been shown.
// Kind 0: outside battle; 1: conference, sect contest, simulated contest; 2: any battle
// but the headquarters war; 3: outside battle, silently; 4: the conference.
bool CheckBattleUseRefusal(int Kind);

// The battles in which items are refused (asked only while a battle exists).
bool IsSpecialBattle();

// The own unit stands in the safe zone of a headquarters-war map.
bool IsInHeadquartersSafeZone();

// Firearm ammunition 58603-58635: Text is emptied, and holds the refusal to show when
// the use is not allowed. Other items are allowed.
void CheckAmmunitionUse(uint16_t Item, std::string& Text);

// One of the uniform equipment numbers; item 0 asks whether one is worn.
bool IsUniformItem(uint16_t Item);

// A pet carries the backpack 58205.
bool PetCarriesBackpack();

// Battle item 58179 asks the own character to be of sect 36 and know art 3607 or 3616
// at level 50 or more.
bool MeetsArtRequirementForBattleItem();

// The items that move learned points or 煞气 into or out of store, used after the
// player's OK: the refusal now (nullptr when allowed), the question, and the answer
// (its tag is the entry's position in section 3) that uses the entry and changes the
// own count. False for other items.
struct TPointTransfer {
  const char* Refusal = nullptr;
  const char* Question = nullptr;
  void (*OnAnswer)(bool Ok, int32_t Pos) = nullptr;
};
bool PointTransferOf(uint16_t Item, TPointTransfer& Out);

// The castration manual's refusals, shared by the bag and the short-cut slots: the art
// already learned, then courage, insight, agility, jianghu experience and basic inner
// force, in that order. Null when none refuses; each path adds its own online-time rule.
const char* CastrationManualRefusal();  // the role must be present

// One of the ancient weapons (the item numbers of the six weapon classes).
bool IsAncientWeaponItem(uint16_t Item);

// The pills whose boost the server keeps: the sun, sea-heart, self-training, dew,
// smoke and luck pills fill their boost record and ask the server to start it; the
// four elemental pills and the three sea pills send their own requests. What the
// caller does afterwards depends on where the pill was used from.
enum class TBoostOutcome : uint8_t {
  NotBoost,   // not one of these pills
  Refused,    // the refusal has been shown
  Sent,       // the request went out: the bag closes, the slot is given up
  SentStayOpen,  // the sea pills: the request went out, the bag stays open
  Generic,    // filled locally (28311): goes on with the plain use
};
TBoostOutcome UseBoostPill(uint16_t Item, uint16_t Value, uint8_t Tag);

class KTime;
class Twb_Role;

// The pill timers the role keeps: which of the role's timers, the refusal while it
// runs, its length, the notices when it starts and, for the short-cut slots, the
// automatic-use flag it sets and the scene flag the pill needs in battle.
struct TTimedPill {
  uint16_t Item;
  size_t Timer;
  const char* Running;
  int32_t Seconds;
  const char* Started;
  const char* AutoStarted;  // nullptr: none
  uint8_t Twb_Role::*AutoFlag;
  uint8_t Twb_Role::*SceneFlag;
  const char* WrongScene;
};
const TTimedPill* TimedPill(uint16_t Item);
KTime* PillTimer(const TTimedPill& P);
bool PillTimerRuns(const TTimedPill& P);
// Starts the pill's timer with its notice; Auto also arms the pill's automatic use
// (with its notice).
void StartPillTimer(const TTimedPill& P, bool Auto);

// The checks of food, drugs and pills used outside battle, with what they start (the
// fast forgetting, the proficiency boost, the bread and water, the pill timers, the
// two local effects); true when the use goes ahead. The short-cut slots also start
// the automatic use of the training pills.
bool PassConsumableChecks(uint16_t Item, uint16_t Value, uint8_t Tag, bool FromSlot);
