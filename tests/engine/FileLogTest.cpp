/*
 * Checks how the file log names its file, stamps its lines and starts a new file when the day
 * changes, on a manual clock installed before the log is made.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Clock.h"
#include "platform/Files.h"
#include "engine/util/FileLog.h"
#include "support/TempFolder.h"

TEST(FileLog, NamesLinesAndDayChange) {
  TTempFolder tmp{TTempFolder::Enter{}};
  TManualClock clock(EncodeDateTime(2024, 1, 5, 23, 59, 58, 880));
  SetClock(&clock);
  TFileLog log;  // waits 100 ms: 23:59:58.980
  log.SetFileName("log\\ErrorLog", "log");
  EXPECT_EQ(log.FileName(), "log\\ErrorLog_2024_1_5_23_59_58_980.log");
  // Open does not create folders, so this one must exist first.
  ASSERT_TRUE(CreateDir("log"));
  log.Open();
  ASSERT_TRUE(log.IsOpen());
  clock.Advance(1000);  // 23:59:59.980
  log.WriteError("bad");
  log.WriteText("plain", false);
  const std::string first = log.FileName();
  // 59.980 s plus 1.020 s passes midnight, and the next write goes to a newly named file.
  clock.Advance(1020);  // 00:00:01.000 on the 6th
  log.WriteText("next day", true);
  EXPECT_EQ(log.FileName(), "log\\ErrorLog_2024_1_6_0_0_1_0.log");
  EXPECT_EQ(Slurp(first), "[2024/1/5 23:59:59.980] 【Error】bad\r\nplain\r\n");
  EXPECT_EQ(Slurp(log.FileName()), "[2024/1/6 0:0:1.0] next day\r\n");
  SetClock(nullptr);
}

TEST(FileLog, SameDayOfAnotherMonthKeepsTheFile) {
  TTempFolder tmp{TTempFolder::Enter{}};
  TManualClock clock(EncodeDateTime(2024, 1, 5, 10, 0, 0, 0));
  SetClock(&clock);
  TFileLog log;
  log.SetFileName("a", "log");
  log.Open();
  const std::string name = log.FileName();
  // 31 days lead from 5 January to 5 February; the day of the month is the same, so the log sees
  // no change. The ull suffix is needed because 2678400000 exceeds a 32-bit int.
  clock.Advance(31ull * 86'400'000);  // 5 February
  log.WriteText("x", false);
  EXPECT_EQ(log.FileName(), name);
  SetClock(nullptr);
}

TEST(FileLog, UnwritableFolderLeavesTheLogSilent) {
  TTempFolder tmp{TTempFolder::Enter{}};
  TManualClock clock;
  SetClock(&clock);
  TFileLog log;
  log.SetFileName("missing\\folder\\ErrorLog", "log");
  log.Open();
  EXPECT_FALSE(log.IsOpen());
  log.WriteError("nobody hears this");  // no crash, no file
  EXPECT_FALSE(DirectoryExists("missing"));
  SetClock(nullptr);
}
