// Stop-watches against a wall clock that jumps, padding limits, account names that
// do not fit an integer, and the locale texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "features/minigames/QORTime.h"
#include "net/LocaleText.h"
#include "net/NetCommon.h"
#include "net/StopWatch.h"
#include "net/TextUtils.h"
#include "platform/Clock.h"

namespace {

// A clock whose wall time can be set apart from its monotonic count.
class TSteppingClock final : public IClock {
 public:
  // The cast keeps the low 32 bits, so this count wraps after about 49.7 days while MonotonicMs
  // goes on.
  uint32_t TickCount() override { return static_cast<uint32_t>(FMono); }
  uint64_t MonotonicMs() override { return FMono; }
  TDateTime Now() override { return FWall; }
  void Sleep(uint32_t ms) override { Advance(ms); }
  // Time that really passes moves both clocks. The wall time counts in days, hence the division by
  // the 86,400,000 ms of a day.
  void Advance(uint64_t ms) {
    FMono += ms;
    FWall += static_cast<double>(ms) / 86'400'000.0;
  }
  // Only the wall time moves, as when somebody sets the system clock: -1.0 / 24 is one hour back.
  void StepWall(double days) { FWall += days; }

 private:
  uint64_t FMono = 5'000'000;
  TDateTime FWall = EncodeDateTime(2024, 3, 1, 12, 0, 0);
};

struct WallClockSteps : ::testing::Test {
  TSteppingClock clock;
  void SetUp() override { SetClock(&clock); }
  void TearDown() override { SetClock(nullptr); }
};

TEST_F(WallClockSteps, NeverRunTheStopWatchesBackwards) {
  TscTime t;
  TscTime_New n;
  QORTime q;
  n.Reset();
  t.Start();
  q.StartInterval();
  clock.Advance(300);
  clock.StepWall(-1.0 / 24);  // the wall clock goes back an hour
  // Exactly the 300 ms of Advance; a watch reading Now() would see almost an hour less than
  // nothing.
  EXPECT_EQ(t.Elapsed(), 300u);
  EXPECT_NO_THROW(EXPECT_FALSE(t.IsElapsed(400)));
  EXPECT_EQ(n.Elapsed(), 300);
  EXPECT_FALSE(q.IntervalPassed(400));
  clock.Advance(150);
  clock.StepWall(2.0);  // and forward two days
  // 300 + 150 = 450 ms have run, past 400 but far from the 5000 asked of n, whatever the two-day
  // jump says.
  EXPECT_TRUE(t.IsElapsed(400));
  EXPECT_FALSE(n.IsElapsed(5000));
  EXPECT_TRUE(q.IntervalPassed(400));
  EXPECT_EQ(n.Elapsed(), 450);
  n.Clear();
  // A cleared watch counts as elapsed for a span it never ran: only 450 ms had passed before
  // Clear.
  EXPECT_TRUE(n.IsElapsed(5000));
}

TEST(TextUtilsLimits, PaddingDigitsAndAccountNumbers) {
  std::string r = "keep";
  EXPECT_THROW(AppendZeroPadded("P", 1, 9, r), std::out_of_range);
  EXPECT_EQ(r, "keep");
  // The result replaces the old text of r, so "keep" is gone and nothing is appended to it.
  AppendZeroPadded("P", 12, 3, r);  // below 5 digits: eight
  EXPECT_EQ(r, "P00000012");
  AppendZeroPadded("P", 12, 5, r);
  EXPECT_EQ(r, "P00012");

  // Numeric names get the prefix and at least eight digits: " 123 " loses its blanks and becomes
  // p00000123, while nine digits stay nine. Eleven nines exceed a 32-bit integer and come back
  // without a prefix.
  const struct {
    const char* name;
    const char* out;
  } cases[] = {
      {"99999999999", "99999999999"},  // no integer: kept, never p00000000
      {"999999999", "p999999999"},
      {" 123 ", "p00000123"},
      {"0", "p00000000"},
      {"", "p00000000"},  // an empty text counts as numeric
  };
  for (const auto& c : cases) EXPECT_EQ(NormalizeAccountName(c.name, "p"), c.out) << c.name;
}

struct LocaleTexts : ::testing::Test {
  std::string savedAll, savedLang;
  // These flags tell an unset variable from an empty one, so that TearDown can unset it again.
  bool hadAll = false, hadLang = false;
  bool savedFlag = LocaleIsSimplified;
  void SetUp() override {
    // The value is copied because a later setenv may invalidate the pointer from getenv.
    if (const char* v = std::getenv("LC_ALL")) hadAll = true, savedAll = v;
    if (const char* v = std::getenv("LANG")) hadLang = true, savedLang = v;
  }
  void TearDown() override {
    if (hadAll) setenv("LC_ALL", savedAll.c_str(), 1);
    else unsetenv("LC_ALL");
    if (hadLang) setenv("LANG", savedLang.c_str(), 1);
    else unsetenv("LANG");
    LocaleIsSimplified = savedFlag;
  }
  static bool SimplifiedUnder(const char* locale) {
    setenv("LC_ALL", locale, 1);
    // InitLocale sets the flag from the environment, so it has to run after setenv.
    InitLocale();
    return LocaleIsSimplified;
  }
};

TEST_F(LocaleTexts, OnlyTraditionalChineseLocalesConvert) {
  EXPECT_FALSE(SimplifiedUnder("zh_TW.UTF-8"));
  EXPECT_FALSE(SimplifiedUnder("zh_HK"));
  EXPECT_FALSE(SimplifiedUnder("zh_MO.Big5"));
  EXPECT_TRUE(SimplifiedUnder("zh_CN.UTF-8"));
  EXPECT_TRUE(SimplifiedUnder("en_US.UTF-8"));  // Big5 would be unreadable there
  EXPECT_TRUE(SimplifiedUnder("C"));
}

TEST_F(LocaleTexts, TaiwanConvertsAndConvertsBack) {
  const std::string gb = "请仔细查验执行文件的版本信息！";
  // The flag is set directly, without InitLocale, so the result does not depend on the machine's
  // locale.
  LocaleIsSimplified = true;
  EXPECT_EQ(LocalText(gb), gb);
  EXPECT_EQ(LocalTextZ(gb), gb);
  LocaleIsSimplified = false;
  const std::string big5 = LocalText(gb);
  EXPECT_NE(big5, gb);
  // "请" is 請 in Big5: BD D0.
  ASSERT_GE(big5.size(), 2u);
  // Where char is signed, 0xBD reads as -67; the cast makes the comparison hold.
  EXPECT_EQ(static_cast<uint8_t>(big5[0]), 0xBD);
  EXPECT_EQ(static_cast<uint8_t>(big5[1]), 0xD0);
  EXPECT_EQ(Big5TextToGB(big5), gb);
  EXPECT_EQ(LocalDateTimeToStr(EncodeDateTime(2024, 3, 1, 8, 5, 9)), "2024-3-1 8:05:09");
}

TEST(NetCommonGlobals, SharedWritersAreSeparate) {
  // The writers are globals shared by the whole process, so bytes left by another test must go
  // first.
  wb_NetWrite.Clear();
  wb_NetWrite2.Clear();
  wb_NetWrite.WriteByte(1);
  EXPECT_EQ(wb_NetWrite.GetData().size(), 1u);
  EXPECT_TRUE(wb_NetWrite2.GetData().empty());
  wb_NetWrite.Clear();
  // The explicit length keeps the zero byte, at which a plain C string would end. The word is low
  // byte first: 05 00 is 5.
  wb_NetRead.SetData(std::string("\x05\x00", 2), 1);
  EXPECT_EQ(wb_NetRead.ReadWord(), 5);
}

}  // namespace
