// The arts window in the traditional-character display, as a player reaches it: the
// arts account switches the characters with the command panel's 8033, starts the
// client again (the switch takes effect on the next start) and opens the arts window.
// The unique arts' tab keeps its one picture "wuonly" in both spellings (only a final
// "s" is dropped for the traditional set), so the tab shows its picture rather than
// the bare page.
#include <gtest/gtest.h>

#include <string>

#include "engine/pictures/CachePicDB.h"
#include "features/martial/MartialState.h"
#include "features/martial/Ozm_RecordWugon.h"
#include "hud/HudState.h"
#include "hud/WugonForm.h"
#include "FrameShot.h"
#include "shell/ArtsAccountRoad.h"
#include "shell/DemoServerClient.h"
#include "text/ChineseType.h"
#include "text/Fonts.h"
#include "ui/CloseButton.h"

namespace {

struct TraditionalArtsRoad : TArtsAccountRoad {
  // The switch is the process's: the tests after this one start in simplified again.
  void TearDown() override {
    TArtsAccountRoad::TearDown();
    wb_ChineseType = 0;
    wb_TraditionalFonts = 0;
  }
  uint16_t Pixel(int32_t X, int32_t Y) const { return host.FrontBuffer()[static_cast<size_t>(Y) * 800 + X]; }
};

TEST_F(TraditionalArtsRoad, TheUniqueArtsTabShowsItsPictureAfterTheSwitch) {
  RunCommand(8033);
  ASSERT_TRUE(Until([] { return !IsSimplifiedChinese(false); }, 20)) << "the command switches to traditional";

  RestartClient(server->Port());
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("arts", "arts1"));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMartialState::wb_RecordWugon) != nullptr; }, 50));
  ClickOn(SessionSlot(&TMartialState::wb_RecordWugon)->CloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMartialState::wb_RecordWugon) == nullptr; }, 20));

  ClickOn(wb_SysButtons[0]);
  const Twb_WugonForm* arts = SessionSlot(&THudState::wb_WugonForm);
  ASSERT_TRUE(Until([&] { return arts && arts->Visible; }, 20)) << "the arts window opens";
  Frames(2);
  const Twb_CardButton* unique = nullptr;
  for (const Twb_CardButton* b : arts->FTabButtons)
    if (b->Visible && b->Hint == "绝学") unique = b;
  ASSERT_NE(unique, nullptr) << "the account's unique art puts its tab among the others";
  const int wuonly = wb_CachePicDB->GetPictureNo("wuonly");
  ASSERT_GE(wuonly, 0);
  EXPECT_EQ(unique->Picture, wuonly);
  // The tab picture's light frame at the tab's corner, where the page alone is slate.
  EXPECT_EQ(Pixel(arts->Left + unique->Left, arts->Top + unique->Top), 0xC618);
  EXPECT_EQ(Pixel(arts->Left + unique->Left + 23, arts->Top + unique->Top + 23), 0xC618);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_TRADITIONAL_ARTS");
}

}  // namespace
