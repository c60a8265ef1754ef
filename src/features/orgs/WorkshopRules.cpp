/*
 * Answers the workshop's questions from fixed tables and arithmetic. Each function works from its
 * arguments alone and keeps no state, so no order of calls is needed. Input outside a table's
 * range gets a neutral answer, such as -1, false, 0, an empty text or the caller's current value.
 * Item, map and sprite numbers are tied together by offsets, so the order of a table is part of
 * its meaning.
 */
#include "features/orgs/WorkshopRules.h"

#include <algorithm>
#include <cstring>

namespace workshop {

namespace {

// Lines are 25 pixels apart and a press band covers 20 rows, so bands never overlap: with Top 200
// the second line is at 270, its band runs from 267 to 286, and the next starts at 292. The width
// follows the byte count of the text, so it changes with the text's encoding.
int32_t MenuEntryIn(int32_t X, int32_t Y, int32_t Left, int32_t Top, int32_t Above) {
  int32_t hit = -1;
  for (int32_t i = 0; i < static_cast<int32_t>(kMenuEntries.size()); ++i) {
    const auto bytes = static_cast<int32_t>(std::strlen(kMenuEntries[static_cast<size_t>(i)]));
    const int32_t top = Top + kMenuFirstY + kMenuPitch * i;
    if (X >= Left + kMenuTextX && X <= Left + 12 * bytes && Y >= top - Above && Y <= top + 16) hit = i;
  }
  return hit;
}

// Experience by level 1..4: the bar's divisor and the scale's top.
struct TWorkshopLevel {
  int32_t Divisor;
  const char* Top;
};
// Each divisor brings its level's top to 115 steps, doubled 230, which the cap cuts to the full
// 229: 1500 / 13 and 375000 / 3260 both give 115.
constexpr TWorkshopLevel kWorkshopLevels[] = {{13, "1500"}, {65, "7500"}, {652, "75000"}, {3260, "375000"}};
constexpr int32_t kWorkshopTopLevel = 5;
constexpr int32_t kWorkshopTopExperience = 375000;
constexpr size_t kWorkshopScaleLength = 26;

struct TWorkshopSpriteRange {
  int32_t First, Last, X, Y;
};
constexpr TWorkshopSpriteRange kWorkshopSpritePlaces[] = {
    {41391, 41391, 320, 340}, {41393, 41394, 320, 340}, {41396, 41396, 320, 340}, {44001, 44004, 320, 340},
    {44006, 44009, 320, 340}, {44012, 44014, 320, 340}, {41392, 41392, 320, 370}, {41395, 41395, 320, 370},
    {44005, 44005, 320, 370}, {44010, 44011, 320, 370}, {44015, 44015, 320, 370}, {44022, 44030, 280, 430},
    {44031, 44031, 320, 400}, {44035, 44036, 320, 400}, {44040, 44041, 320, 400}, {44045, 44046, 320, 400},
    {44048, 44049, 320, 400}, {44051, 44051, 320, 400}, {44053, 44054, 320, 400}, {44056, 44056, 320, 400},
    {44058, 44059, 320, 400}, {44032, 44032, 350, 400}, {44037, 44037, 350, 400}, {44042, 44042, 350, 400},
    {44050, 44050, 350, 400}, {44055, 44055, 350, 400}, {44060, 44060, 350, 400}, {44033, 44033, 340, 420},
    {44038, 44038, 340, 420}, {44043, 44043, 340, 420}, {44034, 44034, 330, 420}, {44039, 44039, 330, 420},
    {44044, 44044, 330, 420}, {44047, 44047, 340, 400}, {44052, 44052, 340, 400}, {44057, 44057, 340, 400},
    {44061, 44075, 350, 400},
};

constexpr uint16_t kAncientFamilies[] = {11180, 12181, 13105, 14095, 15119, 18120};
// Indexed by a weapon's position in its family, so the order matters and is not ascending.
constexpr int32_t kAncientMaps[] = {9607, 9608, 9606, 9610, 9609};

}  // namespace

int32_t MenuEntryAt(int32_t X, int32_t Y, int32_t Left, int32_t Top) { return MenuEntryIn(X, Y, Left, Top, 3); }

int32_t MenuEntryHovered(int32_t X, int32_t Y, int32_t Left, int32_t Top) { return MenuEntryIn(X, Y, Left, Top, 0); }

bool WorkshopItemsOfMap(int32_t Map, TWorkshopItems& Items) {
  int32_t row = -1;
  // Two groups of five maps run through rows 0 to 4, and the last three maps share row 4: 9608
  // gives 24036 and 44039, 9612 gives 24038 and 44041.
  if (Map >= 9601 && Map <= 9605) row = Map - 9601;
  else if (Map >= 9606 && Map <= 9610) row = Map - 9606;
  else if (Map >= 9611 && Map <= 9613) row = 4;
  if (row < 0) return false;
  Items.Necklace = static_cast<uint16_t>(24034 + row);
  Items.Stone = static_cast<uint16_t>(44037 + row);
  return true;
}

std::string BeastName(int32_t Headquarters) {
  static constexpr const char* kNames[] = {"玄武圣兽", "朱雀圣兽", "白虎圣兽", "麒麟圣兽",
                                           "青龙圣兽", "青龙圣兽", "白虎圣兽", "麒麟圣兽"};
  return Headquarters >= 1 && Headquarters <= 8 ? kNames[Headquarters - 1] : std::string();
}

std::string LevelNumeral(int32_t Level) {
  static constexpr const char* kNumerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  return Level >= 1 && Level <= 10 ? kNumerals[Level - 1] : std::string();
}

int32_t ShownExperience(int32_t Level, int32_t Experience) {
  return Level == kWorkshopTopLevel ? kWorkshopTopExperience : Experience;
}

int32_t ExperienceBarWidth(int32_t Level, int32_t Experience) {
  // Level 5 has no table row, so it is answered before the range test, which would return 0 for
  // it. At level 2, 3250 / 65 is 50 steps, a bar of 100 pixels.
  if (Level == kWorkshopTopLevel) return kBarWidth;
  if (Experience <= 0 || Level < 1 || Level > 4) return 0;
  const int32_t steps = Experience / kWorkshopLevels[Level - 1].Divisor;
  // Compared before doubling: a large experience must not overflow.
  return steps >= kBarWidth ? kBarWidth : std::min(steps * 2, kBarWidth);
}

std::string ScaleText(int32_t Level) {
  if (Level == kWorkshopTopLevel) return std::to_string(kWorkshopTopExperience);
  if (Level < 1 || Level > 4) return std::string();
  const std::string top = kWorkshopLevels[Level - 1].Top;
  return "0" + std::string(kWorkshopScaleLength - 1 - top.size(), ' ') + top;
}

// The slower range is what BeastFigure gives slot 2 for series 1 to 3 and levels 1 to 5.
uint16_t FrameDelay(int32_t Sprite) { return Sprite >= 44016 && Sprite <= 44030 ? 200 : 100; }

TSpot SpritePosition(int32_t Sprite) {
  for (const TWorkshopSpriteRange& r : kWorkshopSpritePlaces)
    if (Sprite >= r.First && Sprite <= r.Last) return {r.X, r.Y};
  return {};
}

bool FeedsBeast(int32_t FeedingClass, uint8_t Series) { return FeedingClass == 8000 + Series || FeedingClass == 8004; }

int32_t BeastFigure(int32_t Slot, uint8_t Series, uint8_t Level, int32_t Current) {
  if (Slot < 1 || Slot > 8) return Current;
  if (Series == 0) {
    static constexpr int32_t kResting[] = {41051, 41053, 41054, 41056, 41052, 41391, 41392, 41393};
    return kResting[Slot - 1];
  }
  // Fifteen figures a slot, five a series: slot 3, series 2, level 4 gives 44000 + 30 + 5 + 4 =
  // 44039.
  if (Slot <= 5) return 44000 + 15 * (Slot - 1) + 5 * (Series - 1) + Level;
  // Slots 6 to 8 change figure by bands of levels, and a series above 0 makes no difference: slot
  // 7 at level 3 gives 41391 + 3 + 1 = 41395.
  const int32_t band = Level <= 1 ? 0 : Level <= 3 ? 1 : Level <= 5 ? 2 : -1;
  if (band < 0) return Current;
  return 41391 + 3 * band + (Slot - 6);
}

TAmountStep FeedAmountStep(const std::string& Text, int32_t& Amount) {
  Amount = 0;
  if (Text.empty()) return TAmountStep::Empty;
  // The whole text is checked before a number is read, so 99999x is NotDigits, not TooLarge.
  for (const char c : Text)
    if (c < '0' || c > '9') return TAmountStep::NotDigits;
  // The editor holds five bytes; a longer text is still read without overflowing.
  int64_t value = 0;
  for (const char c : Text) {
    value = value * 10 + (c - '0');
    if (value > kMaxFeedUnit) return TAmountStep::TooLarge;
  }
  Amount = static_cast<int32_t>(value);
  return value == 0 ? TAmountStep::Zero : TAmountStep::Send;
}

bool IsAncientWeapon(uint16_t Item) { return AncientWeaponMap(Item) != 0; }

int32_t AncientWeaponMap(uint16_t Item) {
  // Item 14098 is position 3 of the family at 14095 and gives 9610.
  for (const uint16_t base : kAncientFamilies)
    if (Item >= base && Item <= base + 4) return kAncientMaps[Item - base];
  return 0;
}

}  // namespace workshop
