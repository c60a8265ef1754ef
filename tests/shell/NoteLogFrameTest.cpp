// The message log in the whole client on the headless host, in each of its display
// modes: chat rows with an item link over the map (mode 1), the window with its
// background, track and highlighted row (mode 2), only the announcement rows
// (mode 3). Each presented frame is checked by its checksum (WB_SCREENSHOT=log.png
// writes the last one out to look at).
#include <gtest/gtest.h>

#include <string>

#include "DemoClientFixture.h"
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
  struct TStep {
    uint8_t Mode;
    uint32_t Hash;
  };
  const TStep steps[] = {{1, 0x150da3a3u}, {2, 0xfcde4deau}, {3, 0x790618cfu}};
  for (const TStep& step : steps) {
    while (log.FDisplayMode != step.Mode) log.CycleMode();
    Frames(2);
    EXPECT_EQ(FrameHash(), step.Hash) << "mode " << int(step.Mode) << std::hex << " 0x" << FrameHash();
  }
  MaybeSaveFrame();
}

}  // namespace
