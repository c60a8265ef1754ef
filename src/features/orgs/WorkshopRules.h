#pragma once
// The rules of the headquarters workshop and its holy beast, apart from their windows:
// which menu entry a press hits, which necklace and attribute stone a ground's workshop
// takes, the beast's bar, scale, numeral, animation step and place, which items feed
// it, the steps of the feeding-amount editor, and which ancient weapons and crystals
// the weapon attribute window takes.
#include <array>
#include <cstdint>
#include <string>

namespace workshop {

// ---- The workshop menu ----
inline constexpr std::array<const char*, 5> kMenuEntries = {"1. 制作武器装备", "2. 升级装备", "3. 圣兽升级",
                                                            "4. 圣兽养成", "5. 属性提升"};
inline constexpr int32_t kMenuTextX = 18, kMenuFirstY = 45, kMenuPitch = 25;
// The entry whose press band (x from the text's left to 12 pixels a byte, y from three
// pixels above the line to its foot) holds the screen point; the last that does, -1
// for none.
int32_t MenuEntryAt(int32_t X, int32_t Y, int32_t Left, int32_t Top);
// The same band for the hover colour, which starts at the line itself.
int32_t MenuEntryHovered(int32_t X, int32_t Y, int32_t Left, int32_t Top);

// ---- The attribute upgrade ----
struct TWorkshopItems {
  uint16_t Necklace = 0;
  uint16_t Stone = 0;
};
// The necklace and stone of a headquarters map; false on any other map.
bool WorkshopItemsOfMap(int32_t Map, TWorkshopItems& Items);
inline bool IsUpgradeNecklace(uint16_t Item) { return Item >= 24034 && Item <= 24038; }
inline bool IsAttributeStone(uint16_t Item) { return Item >= 44037 && Item <= 44041; }

// ---- The holy beast ----
// The beast of headquarters 1..8 ("玄武圣兽" ...); empty for any other number.
std::string BeastName(int32_t Headquarters);
// The level line's numeral of 1..10; empty for any other level.
std::string LevelNumeral(int32_t Level);
// The experience the window shows: level 5 always shows the top of the scale.
int32_t ShownExperience(int32_t Level, int32_t Experience);
// The bar's width in pixels: experience over the level's divisor, doubled, at most
// 229; nothing for no experience or a level outside 1..5; level 5 is full.
int32_t ExperienceBarWidth(int32_t Level, int32_t Experience);
inline constexpr int32_t kBarWidth = 229;
// "0", blanks and the level's top, 26 characters in all ("375000" for level 5; empty
// outside 1..5).
std::string ScaleText(int32_t Level);
// The animation's step in milliseconds: 200 for the sprites 44016..44030, else 100.
uint16_t FrameDelay(int32_t Sprite);
// Where the beast stands on the screen; (0, 0) for a sprite of no listed place.
struct TSpot {
  int32_t X = 0, Y = 0;
};
TSpot SpritePosition(int32_t Sprite);
// An item feeds the beast of a series: its feeding class is 8000 + series, or 8004 for
// every headquarters.
bool FeedsBeast(int32_t FeedingClass, uint8_t Series);
// The figure a beast record draws with after its series or level changed; Current
// stays for a level band past the list (slots 6..8, level 6 and above) and for a slot
// outside 1..8.
int32_t BeastFigure(int32_t Slot, uint8_t Series, uint8_t Level, int32_t Current);

// The amount editor's confirmation, in the order it looks at the text.
enum class TAmountStep : uint8_t {
  Empty,      // "请输入正确数字"
  NotDigits,  // the editor is emptied
  Zero,       // nothing happens
  Send,       // the amount goes to the server
  TooLarge,   // "喂养单位值不可大于 1 万"
};
inline constexpr int32_t kMaxFeedUnit = 10000;
TAmountStep FeedAmountStep(const std::string& Text, int32_t& Amount);

// ---- The ancient-weapon attribute upgrade ----
// An ancient weapon: one of the six families' five positions.
bool IsAncientWeapon(uint16_t Item);
// The ground a weapon is upgraded on (by its position), 0 for no ancient weapon.
int32_t AncientWeaponMap(uint16_t Item);
inline bool IsAttributeCrystal(uint16_t Item) { return Item >= 44076 && Item <= 44086; }

}  // namespace workshop
