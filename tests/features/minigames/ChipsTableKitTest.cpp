// The chips table games' kit and the chips mahjong rules that need no server: blank
// trimming over GBK text, the countdown digits, the box lines, portraits and tips, the
// own hand's win test and the score form's lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "features/minigames/Tol_Kit.h"
#include "text/TrimSpaces.h"

namespace {

TEST(ChipsTableKit, TrimSpacesTakesBlanksAndFullWidthSpacesOffBothEnds) {
  const struct {
    std::string In, Out;
  } cases[] = {
      {"  abc ", "abc"},
      {"   ", ""},
      {"", ""},
      {"\xA1\x40" "abc\xA1\x40", "abc"},
      {" \xA1\x40 你好 \xA1\x40\xA1\x40\t", "你好"},
      {"你 好", "你 好"},  // blanks inside stay
      {"\xA1\x40\xA1\x40", ""},
      // The A1 of "\xB0\xA1" ends a character: the "@" after it is no full-width space.
      {"\xB0\xA1\x40", "\xB0\xA1\x40"},
      {"\xB0\xA1\x40 ", "\xB0\xA1\x40"},
      // A lone lead byte at the end is a character of its own.
      {"ab\xB0", "ab\xB0"},
  };
  for (const auto& c : cases) EXPECT_EQ(TrimSpaces(c.In), c.Out) << c.In;
}

TEST(ChipsTableKit, TheCountdownEndsOnceAndCountsWholeSeconds) {
  wb_NowTime = 50'000;
  int ends = 0;
  TTol_Num zero(0);
  zero.OnEnd = [&] { ++ends; };
  zero.Start(0);
  zero.Update();
  EXPECT_EQ(ends, 1) << "started at 0 it ends at the first tick";
  EXPECT_EQ(zero.Running, 0);
  zero.Update();
  EXPECT_EQ(ends, 1);

  TTol_Num seconds(0), ticks(1);
  seconds.Start(5);
  ticks.Start(5);
  wb_NowTime += 1000;
  seconds.Update();
  ticks.Update();
  EXPECT_EQ(seconds.Value, 5) << "a step needs more than a second";
  wb_NowTime += 1500;  // 2,500 ms after the start
  seconds.Update();
  ticks.Update();
  EXPECT_EQ(seconds.Value, 3);
  EXPECT_EQ(ticks.Value, 4);
  seconds.OnEnd = [&] { ++ends; };
  for (int i = 0; i < 5; ++i) {
    wb_NowTime += 1001;
    seconds.Update();
  }
  EXPECT_EQ(seconds.Value, 0);
  EXPECT_EQ(ends, 2);
}

TEST(ChipsTableKit, BoxLinesPortraitsAndTipsArePlaced) {
  TTol_MsgForm box;
  box.SetBounds(100, 50, 90, 186);
  box.AddLine("ab", "x", 1);
  box.AddLine("cde", "", 1);
  box.AddLine("f", "", 2);
  box.AddLine("g", "", 7);
  ASSERT_EQ(box.Lines.size(), 4u);
  EXPECT_EQ(box.Lines[0].X, 175);
  EXPECT_EQ(box.Lines[0].Y, 81);
  EXPECT_EQ(box.Lines[0].Width, 24);
  EXPECT_EQ(box.Lines[1].Y, 107);
  EXPECT_EQ(box.Lines[1].Height, 22);
  EXPECT_EQ(box.Lines[2].Y, 80) << "kind 2 counts from the screen's top";
  EXPECT_EQ(box.Lines[3].Width, 0) << "other kinds stay unplaced";
  EXPECT_EQ(box.Texts[0].Text, "x");
  box.ClearLines();
  EXPECT_TRUE(box.Lines.empty());
  EXPECT_TRUE(box.Texts.empty());

  const struct {
    uint8_t Figure;
    const char* Picture;
  } portraits[] = {{1, "man01"},     {4, "man04"},     {11, "bman01"}, {14, "bman04"}, {128, "woman01"},
                   {132, "woman05"}, {138, "bwoman01"}, {142, "bwoman05"}, {9, "woman05"}, {20, ""}, {0, ""}};
  for (const auto& p : portraits) EXPECT_EQ(TolPortraitName(TolPortraitOf(p.Figure)), p.Picture) << int(p.Figure);

  EXPECT_EQ(TolTipLeft(790, 3), 800 - 28) << "a tip near the right edge ends at 800";
  EXPECT_EQ(TolTipLeft(100, 3), 100);
  TTol_GameBtn top(nullptr, true, TRect{0, 0, 20, 20}, "none");
  top.SetBounds(300, 5, 20, 20);
  EXPECT_EQ(TolEmoteTipPlace(top, 4).Y, 0) << "a tip above the screen moves down to 0";
  EXPECT_EQ(TolEmoteTipPlace(top, 4).X, 300 - (36 - 20) / 2);
  top.SetBounds(2, 590, 20, 20);
  EXPECT_EQ(TolEmoteTipPlace(top, 10).X, 0);
}

TEST(ChipsTableKit, TheWinTest) {
  TTol_ChessMJ table;
  const struct {
    std::array<uint8_t, 4> Hand;
    uint8_t Piece;
    bool Wins;
  } cases[] = {
      {{1, 2, 3, 5}, 5, true},     // a set and a pair
      {{1, 2, 3, 3}, 5, false},    // the doubled kind lies inside the set
      {{1, 2, 3, 7}, 7, true},     // a set and a soldier pair
      {{7, 7, 7, 5}, 5, true},     // three soldiers and a pair
      {{7, 7, 7, 7}, 5, false},    // four soldiers never win
      {{7, 7, 7, 7}, 7, true},     // five do
      {{7, 7, 14, 14}, 14, true},  // a soldier pair and three soldiers of the other side
      {{4, 5, 6, 1}, 8, true},     // a set and the two generals
      {{8, 9, 10, 1}, 7, false},   // the set uses a general
      {{4, 5, 6, 9}, 10, false},   // no pair
      {{11, 12, 13, 2}, 2, true},
      {{11, 12, 2, 2}, 13, true},  // the pair among the four
      {{1, 2, 4, 4}, 9, false},    // no full set
      {{0, 0, 0, 0}, 1, false},
  };
  for (const auto& c : cases) {
    table.Seat(1).Slots = c.Hand;
    EXPECT_EQ(table.CanWinWith(c.Piece), c.Wins)
        << int(c.Hand[0]) << " " << int(c.Hand[1]) << " " << int(c.Hand[2]) << " " << int(c.Hand[3]) << " + "
        << int(c.Piece);
  }
}

TEST(ChipsTableKit, TheScoreFormListsTheItemsAndTheTotal) {
  TTol_ScoreForm form;
  form.BaseAmount = 5000;
  form.PerTaiAmount = 1000;
  form.ShowScore(2, 3, 0b1011011);
  EXPECT_EQ(form.Visible, 1);
  EXPECT_EQ(form.Countdown->Value, 15);
  const std::vector<std::string> texts = {TTol_ChessMJ::TaiItem(0), TTol_ChessMJ::TaiItem(1), TTol_ChessMJ::TaiItem(3),
                                          TTol_ChessMJ::TaiItem(4), TTol_ChessMJ::TaiItem(6)};
  ASSERT_EQ(form.Items.size(), texts.size());
  const int places[5][2] = {{10, 89}, {10, 115}, {10, 141}, {160, 89}, {160, 115}};
  for (size_t n = 0; n < texts.size(); ++n) {
    EXPECT_EQ(form.Items[n].Text, texts[n]);
    EXPECT_EQ(form.Items[n].X, places[n][0]) << n;
    EXPECT_EQ(form.Items[n].Y, places[n][1]) << n;
  }
  EXPECT_EQ(form.Items[0].Text, "将帅同国 2台");
  EXPECT_EQ(form.TotalText, "总计:3台 8000两");
  // A drawn round keeps to its picture and the countdown.
  form.ShowScore(3, 0, 0xFF);
  EXPECT_EQ(form.Kind, 3);
  EXPECT_EQ(form.Items.size(), texts.size());
}

}  // namespace
