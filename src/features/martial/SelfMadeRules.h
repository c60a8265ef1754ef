#pragma once
// The rules of making a martial art of one's own that need no window: the six weapon
// kinds a self-made art may have, which of the player's arts may serve as its model,
// which names it may bear, how much choice of light pictures and sounds the player's
// skills earn, and the fixed table of the 120 sounds.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class Twb_Role;
class TSC_KFManager;

namespace selfmade {

// One row of the weapon-kind choice: its label, the category (the index of a basic
// skill, 0..14) and the item class the held weapon must have (0: bare hands or a
// palm weapon, items 18000..18999).
struct TWeaponKind {
  const char* Label;
  uint8_t Category;
  uint8_t WeaponClass;
};
inline constexpr std::array<TWeaponKind, 6> kWeaponKinds{{
    {"剑", 2, 2}, {"刀", 0, 1}, {"棍", 4, 3}, {"掌", 11, 0}, {"鞭", 3, 5}, {"枪", 1, 4}}};
inline constexpr uint8_t kPalmCategory = 11;
inline constexpr uint8_t kInnerForceCategory = 5;
inline constexpr int32_t kReferenceLevel = 60;

// The category of a held weapon by its item's class byte: 1 -> 0, 2 -> 2, 3 -> 4,
// 4 -> 1, 5 -> 3; no weapon (item 0) or any other class -> the palm category.
uint8_t CategoryOfWeapon(uint16_t Item);

// The level the basic skill must reach for a tier: 80 for tier 2, 100 for tier 3, 60
// otherwise.
int32_t NeededBasicLevel(int32_t Tier);

// Why the weapon-kind row may not be taken with this role ("" when it may): the art
// of the category is not equipped, the held weapon does not fit, or the basic skill
// is below Needed (its name, "等级必须", the level and "级").
std::string WeaponKindRefusal(const Twb_Role& Role, uint8_t Category, int32_t Needed);

// An art that may serve as a model for category C, by the art tables alone (ids not
// 0, not barred, at most 10000, not of classes 1 and 4, not listed on its own, a level
// value at 100 below 50 for ids from 100, and a kind that names C).
bool IsReferableArt(const TSC_KFManager& Kf, int32_t Id, uint8_t Category);

struct TArtChoice {
  uint16_t Id = 0;
  uint16_t Level = 0;
};
// The role's learned arts that may serve as a model for the category, in the order
// of the role's list, whatever their level.
std::vector<TArtChoice> EligibleArts(const Twb_Role& Role, const TSC_KFManager& Kf, uint8_t Category);

// A name that holds a forbidden double-byte code, a blank or a 0 byte, or ends in
// the lead byte of a cut-off code.
bool HasForbiddenNameBytes(const std::string& Name);

// 0.025 x basic-skill level + 0.025 x the inner-force basic level + 0.45 x the
// reference level, to the nearest whole number, halves to the even one.
int32_t EffectLevel(int32_t BasicLevel, int32_t InnerLevel, int32_t ReferenceLevel);

// Rows of eight light pictures and sounds on offer at an effect level.
struct TAllowance {
  int32_t Rows = 0;
  int32_t Sounds = 0;
};
TAllowance AllowanceOf(int32_t EffectLevel);

// The 120 sounds, numbered 1..120: display names and the keys the sound player plays.
inline constexpr int32_t kSoundCount = 120;
const std::string& SoundName(int32_t Number);
const std::string& SoundKey(int32_t Number);
// Count different numbers drawn from 1..120 by Draw (which answers 0..119), ordered
// as texts ("1", "10", "100", "101", ..., "2", ...).
std::vector<int32_t> DrawSoundNumbers(int32_t Count, const std::function<int32_t()>& Draw);

// The first entry a scroll position of the light board shows: positions 1 and 2
// both show entries 1..16, position p from 2 on entries 8 x (p - 2) + 1 onwards.
int32_t FirstEntryOfRow(int32_t RowPos);

}  // namespace selfmade
