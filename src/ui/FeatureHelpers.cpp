/*
 * Turns quarter counts into calendar text, sorts the line between two points into eight directions
 * and tests type bytes against ranges. The date functions all go through Split, which holds the
 * range check and the arithmetic, and differ only in the fields they return or print.
 */
#include "ui/FeatureHelpers.h"

#include <array>
#include <stdexcept>

#include "engine/util/WireBytes.h"

namespace {
constexpr std::array<const char*, 12> kPeriodNames{"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};

// Month and Day count from 1, the others from 0. Period stays below 12, the size of kPeriodNames,
// because a day of 96 quarters holds 12 periods of 8.
struct TCalendarDate {
  uint32_t Year, Month, Day, Period, Quarter;
};

// A year is exactly 360 days, so the quarter within the day can be taken from the whole count.
// 2985 gives year 0, month 2, day 105 / 96 + 1 = 2, and 9 quarters into the day: period 1, quarter
// 1.
TCalendarDate Split(uint32_t count) {
  if (count >= kCalendarLimit) throw std::out_of_range("game calendar count past 256 years");
  const uint32_t inYear = count % kQuartersPerYear;
  const uint32_t inDay = count % kQuartersPerDay;
  return {count / kQuartersPerYear, inYear / kQuartersPerMonth + 1, inYear % kQuartersPerMonth / kQuartersPerDay + 1,
          inDay / kQuartersPerPeriod, inDay % kQuartersPerPeriod};
}

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }
}  // namespace

int32_t UnpackU32At(std::string_view Text, int Position) { return static_cast<int32_t>(WireToU32At(Text, Position)); }

std::string GameCalendarText(uint32_t Count) {
  const TCalendarDate d = Split(Count);
  return "岚霄" + std::to_string(d.Year + 1) + "年" + std::to_string(d.Month) + "月" + std::to_string(d.Day) + "日" +
         kPeriodNames[d.Period] + "时" + std::to_string(d.Quarter) + "刻";
}

void SplitGameDate(uint32_t Count, uint8_t& Year, uint8_t& Month, uint8_t& Day) {
  const TCalendarDate d = Split(Count);
  // Fits the byte because Split has refused counts of 256 years or more.
  Year = static_cast<uint8_t>(d.Year);
  Month = static_cast<uint8_t>(d.Month);
  Day = static_cast<uint8_t>(d.Day);
}

std::string GameTimeOfYearText(uint32_t Count) {
  // The remainder is below one year, so Split cannot throw here.
  const TCalendarDate d = Split(Count % kQuartersPerYear);
  return std::to_string(d.Month) + "月" + std::to_string(d.Day) + "日" + kPeriodNames[d.Period] + "时" +
         std::to_string(d.Quarter) + "刻";
}

std::string PadNumber2(uint8_t Number) { return (Number < 10 ? " " : "") + std::to_string(Number); }

std::string GameDateText(uint32_t Count, int Part) {
  const TCalendarDate d = Split(Count);
  const auto pad = [](uint32_t v) { return PadNumber2(static_cast<uint8_t>(v)); };
  switch (Part) {
    case 1: return pad(d.Month) + "月" + pad(d.Day) + "日";
    // Unpadded, and one less than the year that GameCalendarText prints.
    case 2: return std::to_string(d.Year);
    case 3: return pad(d.Month);
    case 4: return pad(d.Day);
    case 5: return pad(d.Period);
    case 6: return pad(d.Quarter);
    default:
      return pad(d.Month) + "月" + pad(d.Day) + "日" + kPeriodNames[d.Period] + "时" + std::to_string(d.Quarter) +
             "刻";
  }
}

int DirectionOf(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  // k is the tangent of 22.5 degrees: the four signs split the plane into eight
  // sectors of 45 degrees centred on the axes and the diagonals.
  constexpr double k = 0.41421;
  // Widened before subtracting, so far-apart coordinates cannot overflow. dy is taken the other
  // way round, which makes it positive when point 1 is higher on the screen.
  const double dx = static_cast<double>(X1) - X2;
  const double dy = static_cast<double>(Y2) - Y1;
  const int s1 = Sign(k * dx - dy), s2 = Sign(dx - k * dy), s3 = Sign(dx + k * dy), s4 = Sign(k * dx + dy);
  // Direction 0 has no test of its own. Equal points end here too, since each test needs one
  // strict sign. With dx = 10 and dy = 0 all four signs are 1 and only the test for 6 holds.
  int result = 0;
  if (s4 >= 0 && s3 < 0) result = 1;
  if (s1 <= 0 && s4 < 0) result = 2;
  if (s2 <= 0 && s1 > 0) result = 3;
  if (s3 <= 0 && s2 > 0) result = 4;
  if (s4 <= 0 && s3 > 0) result = 5;
  if (s1 >= 0 && s4 > 0) result = 6;
  if (s2 >= 0 && s1 < 0) result = 7;
  return result;
}

// Four steps are half a turn: 6 becomes 10 % 8 = 2.
int DirectionTowards(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) { return (DirectionOf(X1, Y1, X2, Y2) + 4) % 8; }

bool IsWeaponType(uint8_t Type) { return Type <= 9; }
bool IsArmourType(uint8_t Type) { return Type >= 10 && Type <= 17; }
// From 40 on, a type belongs to none of the four classes.
bool IsOtherType(uint8_t Type) { return (Type >= 18 && Type <= 33) || (Type >= 35 && Type <= 39); }
bool IsMaterialType(uint8_t Type) { return Type == 34; }
