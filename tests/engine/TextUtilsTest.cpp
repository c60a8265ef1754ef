/*
 * Checks small text helpers on fixed inputs, then the duration texts and stopwatches. The watch
 * test runs on a local manual clock, which it must uninstall before returning.
 */
#include <gtest/gtest.h>

#include "engine/util/StopWatch.h"
#include "engine/util/TextUtils.h"
#include "platform/Clock.h"

// The digits at the end are padded to eight, so 12345 becomes 00012345 behind the prefix. Letters
// before the digits are kept in lower case and the space is dropped.
TEST(TextUtils, NormalizeAccountName) {
  struct Case {
    const char* name;
    const char* prefix;
    const char* out;
  } cases[] = {
      {"12345", "p", "p00012345"},
      {"Ab 12", "", "ab00000012"},
      {"abcdefghij1", "", "abcdefghij1"},  // ten or more characters: unchanged
      {"Abc", "", "Abc"},                  // no digits: unchanged, case kept
      {"a1b", "", "a1b"},                  // tail not all digits
      {"1000000000", "p", "1000000000"},   // too large for eight digits plus one
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeAccountName(c.name, c.prefix), c.out) << c.name;
}

// Fields count from 1; index 0, an index past the end and an empty field give the same empty text.
TEST(TextUtils, DelimitedFieldsAndPadding) {
  EXPECT_EQ(GetDelimitedField("a;b;;c", 2, ';'), "b");
  EXPECT_EQ(GetDelimitedField("a;b;;c", 3, ';'), "");
  EXPECT_EQ(GetDelimitedField("a;b;;c", 4, ';'), "c");
  EXPECT_EQ(GetDelimitedField("a;b;;c", 5, ';'), "");
  EXPECT_EQ(GetDelimitedField("a;b;;c", 0, ';'), "");
  std::string r = "keep";
  // The result replaces the old text. Width 5 still accepts six digits, but seven leave the string
  // as it was.
  AppendZeroPadded("P", 123456, 5, r);
  EXPECT_EQ(r, "P123456");
  r = "keep";
  AppendZeroPadded("P", 1000000, 5, r);
  EXPECT_EQ(r, "keep");
  EXPECT_EQ(StrToIntOrZero("-12"), -12);
  EXPECT_EQ(StrToIntOrZero("12a"), 0);
  EXPECT_EQ(StrToIntOrZero(""), 0);
  EXPECT_TRUE(IsNumericText(""));
  EXPECT_TRUE(IsNumericText(" 12\t"));
  EXPECT_FALSE(IsNumericText("1 2"));
  EXPECT_FALSE(GetFileVersionText("client").empty());
}

TEST(StopWatch, DurationTexts) {
  // 90,061,005 ms is 1 day, 1 hour, 1 minute, 1 second and 5 ms; the short form stops after the
  // hours once there are days.
  EXPECT_EQ(DurationText(90'061'005, true), "1天1时");
  EXPECT_EQ(DurationTextFull(90'061'005, true), "1天1时1分1秒5毫秒");
  EXPECT_EQ(DurationText(61'005, true), "1分1秒5毫秒");
  EXPECT_EQ(DurationText(61'005, false), "1分1秒");
  EXPECT_EQ(DurationText(0, true), "");
  EXPECT_EQ(DurationText(-5, true), "");
}

TEST(StopWatch, WatchesOnTheManualClock) {
  TManualClock clock(EncodeDateTime(2024, 1, 5, 13, 2, 7, 120));
  SetClock(&clock);
  TscTime_New watch;
  // A watch that was never reset counts as elapsed. After Reset the limit is inclusive: 4999 is
  // too early, 5000 is enough.
  EXPECT_TRUE(watch.IsElapsed(5000));
  watch.Reset();
  clock.Advance(4999);
  EXPECT_FALSE(watch.IsElapsed(5000));
  clock.Advance(1);
  EXPECT_TRUE(watch.IsElapsed(5000));

  TscTime t;
  t.Start();
  clock.Advance(300);
  EXPECT_FALSE(t.IsElapsed(400));
  clock.Advance(150);
  EXPECT_TRUE(t.IsElapsed(400));
  EXPECT_TRUE(t.IsElapsed(400));  // stays true until the next Start takes a new reference
  t.Start();
  EXPECT_FALSE(t.IsElapsed(400));

  const int64_t before = NowMs64();
  clock.Advance(1234);
  EXPECT_EQ(NowMs64() - before, 1234);
  EXPECT_EQ(ElapsedSince(before, false), 1234);
  // With true the difference is taken the other way round, start minus now.
  EXPECT_EQ(ElapsedSince(before, true), -1234);
  SetClock(nullptr);
}
