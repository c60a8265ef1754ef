#pragma once
// Small helpers shared by the feature windows: the text of a date of the game
// calendar, the eight-way direction between two points and the four item classes
// that the item tabs show. The byte packing they use is the message-string helpers'
// (engine/util/WireBytes.h): WordToBytes / IntToBytes pack, WireToU16 / WireToU32
// unpack, and UnpackU32At below reads a signed 32-bit field at a position.
#include <cstdint>
#include <string>
#include <string_view>

// The game calendar counts quarter units ("刻").
inline constexpr uint32_t kQuartersPerYear = 34'560;
inline constexpr uint32_t kQuartersPerMonth = 2'880;
inline constexpr uint32_t kQuartersPerDay = 96;
inline constexpr uint32_t kQuartersPerPeriod = 8;
// Year indices run 0 .. 255: a count of 256 years or more is out of range.
inline constexpr uint32_t kCalendarLimit = 256 * kQuartersPerYear;

// The 32-bit field of the four bytes from the 1-based Position, low byte first, as a
// signed value; std::out_of_range when fewer than four bytes start there.
int32_t UnpackU32At(std::string_view Text, int Position);

// "岚霄" + (year + 1) + "年" + month + "月" + day + "日" + period + "时" + quarter + "刻";
// std::out_of_range from kCalendarLimit on.
std::string GameCalendarText(uint32_t Count);
// Year index from 0, month 1 .. 12, day 1 .. 30; std::out_of_range from kCalendarLimit on.
void SplitGameDate(uint32_t Count, uint8_t& Year, uint8_t& Month, uint8_t& Day);
// 0 .. 9 with one leading blank, larger numbers as they are.
std::string PadNumber2(uint8_t Number);
// One part of a date (1 month and day, 2 year index, 3 month, 4 day, 5 period index,
// 6 quarter, anything else the month, day, period and quarter); std::out_of_range
// from kCalendarLimit on.
std::string GameDateText(uint32_t Count, int Part);
// The time of year of a game count, unpadded: month + "月" + day + "日" + double hour +
// "时" + quarter + "刻" (2985 reads "2月2日丑时1刻"); any count, the year left out.
std::string GameTimeOfYearText(uint32_t Count);

// Directions 0 .. 7 counter-clockwise from screen-up (0 up, 2 left, 4 down, 6 right):
// the direction in which point 1 lies seen from point 2; equal points give 0.
int DirectionOf(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
// From point 1 towards point 2.
int DirectionTowards(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);

// The item classes by the item record's type byte.
bool IsWeaponType(uint8_t Type);    // 0 .. 9
bool IsArmourType(uint8_t Type);    // 10 .. 17
bool IsOtherType(uint8_t Type);     // 18 .. 33, 35 .. 39
bool IsMaterialType(uint8_t Type);  // 34
