// The feature windows' helpers: calendar texts, the eight-way direction and the item
// classes, and the packing they take from the message-string helpers.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "support/ByteString.h"
#include "engine/util/WireBytes.h"
#include "ui/FeatureHelpers.h"

// Pins the feature helpers to exact values: packed bytes in and out, calendar texts from a tick
// count, direction numbers from two points, and class flags for all 256 type bytes. The cases
// share no state. The edges are the part to keep: sign bits, short input, the last tick of a year,
// and the first value past the calendar.
TEST(FeatureHelpers, PacksAndUnpacksLittleEndianFields) {
  EXPECT_EQ(WireToU16(ByteString({0x34, 0x12})), 4660);
  EXPECT_EQ(WireToU32(ByteString({0x78, 0x56, 0x34, 0x12})), 305'419'896);
  EXPECT_EQ(WireToU32(ByteString({0, 0, 0, 0x80})), INT32_MIN);
  EXPECT_EQ(UnpackU32At(ByteString({9, 0, 0, 0, 0x80}), 2), INT32_MIN);
  EXPECT_EQ(UnpackU32At(ByteString({9, 0x78, 0x56, 0x34, 0x12}), 2), 305'419'896);
  EXPECT_EQ(WordToBytes(0x1234), ByteString({0x34, 0x12}));
  EXPECT_EQ(IntToBytes(0x12345678), ByteString({0x78, 0x56, 0x34, 0x12}));
  EXPECT_THROW(WireToU16(std::string(1, 'x')), std::out_of_range);
  EXPECT_THROW(WireToU32(std::string(3, 'x')), std::out_of_range);
  // Positions count from 1, so position 3 of five bytes leaves only bytes 3, 4 and 5, one short of
  // the four needed.
  EXPECT_THROW(UnpackU32At(std::string(5, 'x'), 3), std::out_of_range);
}

TEST(FeatureHelpers, CalendarTexts) {
  EXPECT_EQ(GameCalendarText(0), "岚霄1年1月1日子时0刻");
  // A year is 34,560 ticks (12 months of 2,880), a day 96 and a named hour 8. One of each plus 9
  // gives year 2, month 2, day 2, and 9 = 8 + 1 is the second hour, mark 1.
  EXPECT_EQ(GameCalendarText(34'560 + 2'880 + 96 + 9), "岚霄2年2月2日丑时1刻");
  EXPECT_EQ(GameCalendarText(34'559), "岚霄1年12月30日亥时7刻");
  uint8_t y = 9, m = 9, d = 9;
  SplitGameDate(34'559, y, m, d);
  // The split year counts from 0 while month and day count from 1; the full text adds 1 to the
  // year.
  EXPECT_EQ(y, 0);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(d, 30);
  EXPECT_EQ(PadNumber2(7), " 7");
  EXPECT_EQ(PadNumber2(12), "12");
  EXPECT_EQ(GameDateText(0, 1), " 1月 1日");
  EXPECT_EQ(GameDateText(34'560, 2), "1");
  // Part 5 is the hour's index from 0, so the twelfth hour reads 11.
  EXPECT_EQ(GameDateText(34'559, 5), "11");
  EXPECT_EQ(GameDateText(34'559, 6), " 7");
  EXPECT_EQ(GameDateText(34'559, 0), "12月30日亥时7刻");
  // 256 years is past the calendar.
  EXPECT_NO_THROW(GameCalendarText(kCalendarLimit - 1));
  EXPECT_THROW(GameCalendarText(kCalendarLimit), std::out_of_range);
  EXPECT_THROW(SplitGameDate(kCalendarLimit, y, m, d), std::out_of_range);
  EXPECT_THROW(GameDateText(kCalendarLimit, 1), std::out_of_range);
}

TEST(FeatureHelpers, DirectionsInEightSectors) {
  struct TCase {
    int32_t x1, y1, x2, y2;
    int of, towards;
  };
  // The towards value is the of value plus 4, modulo 8, even for two equal points (0 and 4). The
  // last two rows straddle a sector edge: slope 0.3 stays in sector 6, slope 0.5 falls in 7.
  const TCase cases[] = {
      {10, 0, 0, 0, 6, 2},   {0, 0, 0, 10, 0, 4},   {-10, 10, 0, 0, 3, 7}, {0, 0, 0, 0, 0, 4},
      {-10, 0, 0, 0, 2, 6},  {0, 10, 0, 0, 4, 0},   {-10, -10, 0, 0, 1, 5}, {10, 10, 0, 0, 5, 1},
      {10, -10, 0, 0, 7, 3}, {100, -30, 0, 0, 6, 2}, {100, -50, 0, 0, 7, 3},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(DirectionOf(c.x1, c.y1, c.x2, c.y2), c.of) << c.x1 << "," << c.y1;
    EXPECT_EQ(DirectionTowards(c.x1, c.y1, c.x2, c.y2), c.towards) << c.x1 << "," << c.y1;
  }
}

TEST(FeatureHelpers, ItemClassesByTypeByte) {
  // Type 34 is cut out of the range around it, and types from 40 up belong to none of the four
  // classes.
  for (int t = 0; t < 256; ++t) {
    const auto b = static_cast<uint8_t>(t);
    EXPECT_EQ(IsWeaponType(b), t <= 9) << t;
    EXPECT_EQ(IsArmourType(b), t >= 10 && t <= 17) << t;
    EXPECT_EQ(IsOtherType(b), (t >= 18 && t <= 33) || (t >= 35 && t <= 39)) << t;
    EXPECT_EQ(IsMaterialType(b), t == 34) << t;
  }
}
