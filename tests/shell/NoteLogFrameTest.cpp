// The message log in the whole client on the headless host, in each of its display
// modes, read row by row where the log lays its lines out (from 20 pixels right of
// its left edge and 32 below its top, a line height and one pixel apart): the chat
// rows in their channels' colours over the map (mode 1), the window with its
// background behind the same rows (mode 2), and only the announcement's rows, in
// bold yellow on red (mode 3). WB_SCREENSHOT=log.png writes the last frame out to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoClientFixture.h"
#include "FrameText.h"
#include "engine/util/FrameClock.h"
#include "hud/NoteForm.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"

namespace {

using NoteLogFrame = TDemoClientTest;

TEST_F(NoteLogFrame, EachDisplayModeDrawsItsOwnRows) {
  wb_NowTime = 7'100'000;
  EnterPlaced(1000, 1000, 700);
  ASSERT_NE(wb_NoteForm, nullptr);
  SetRandSeed(20'240'106);
  Twb_NoteForm& log = *wb_NoteForm;
  log.AddChatLine("Walker: good morning to the smith's yard", 1, false, 20001);
  log.AddChatLine("Crier: the ferry leaves at noon", 10, false, -1);
  log.AddChatLine("Hero: see you there", 5, false, 10001);
  wb_MenuHandler->UpdateMousePos(60, 64 + 32 + 16 + 4);
  // Each row of the log (the lines wrap at the log's width) where it stands on the
  // frame, in its channel's colour (the announcement's rows bold), or not at all.
  const auto rowShown = [&](size_t Row) {
    const auto& r = log.Rows()[Row];
    const int x = log.Left + 20,
              y = log.Top + 32 + (static_cast<int32_t>(Row) - log.FirstRow()) * (log.LineHeight() + 1);
    const bool announcement = r.Channel == 10;
    const uint16_t colour = announcement ? 0xFFE0 : log.ChannelColour(r.Channel);
    return ProbeText(host.FrontBuffer(), x, y, r.Text, colour, 0, announcement ? 1 : 0).Shown();
  };
  const struct {
    uint8_t Mode;
    bool Chat;
  } steps[] = {{1, true}, {2, true}, {3, false}};
  std::vector<uint16_t> overMap;
  for (const auto& step : steps) {
    SCOPED_TRACE("mode " + std::to_string(step.Mode));
    while (log.FDisplayMode != step.Mode) log.CycleMode();
    Frames(2);
    // The three lines' rows: the first two wrap once each onto a row of their own.
    std::vector<size_t> ours;
    for (size_t i = 0; i < log.Rows().size(); ++i)
      for (const char* head : {"Walker: good morning", "Crier: the ferry", "Hero: see you there"})
        if (log.Rows()[i].Text.rfind(head, 0) == 0) {
          ours.push_back(i);
          if (head[0] != 'H') ours.push_back(i + 1);
        }
    ASSERT_EQ(ours.size(), 5u);
    ASSERT_GE(static_cast<int32_t>(ours.front()), log.FirstRow());
    ASSERT_LT(static_cast<int32_t>(ours.back()) - log.FirstRow(), log.VisibleRows()) << "all in view";
    int announced = 0;
    for (const size_t i : ours) {
      if (log.Rows()[i].Channel == 10) {
        EXPECT_TRUE(rowShown(i)) << "announcement row " << i;
        ++announced;
      } else {
        EXPECT_EQ(rowShown(i), step.Chat) << "chat row " << i;
      }
    }
    EXPECT_EQ(announced, 2);
    // The window's background fills the log's box in mode 2 only: below the rows,
    // where the map showed in mode 1, most pixels change.
    const TRect below{log.Left + 20, log.Top + 140, log.Left + log.Width - 20, log.Top + 300};
    if (step.Mode == 1) overMap = host.FrontBuffer();
    if (step.Mode == 2) {
      EXPECT_GT(CountChanged(overMap, host.FrontBuffer(), below),
                (below.Right - below.Left) * (below.Bottom - below.Top) / 2);
    }
  }
  MaybeSaveFrame();
}

}  // namespace
