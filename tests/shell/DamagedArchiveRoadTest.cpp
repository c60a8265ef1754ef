// The interface archive pic/menu.mrg cut in half (a copy or a download that stopped
// half-way) as the running client meets it. The start tells the player once which file
// is damaged, and the error log gets one line for the archive rather than one for each
// picture it lost. The pictures of the shared answer buttons lie in the lost half: in
// the world the free-PK notice, modal, still shows its 确定 and 取消 as framed buttons
// with their words where the layout puts them, and the player's click on 确定 answers
// it and keeps the game. Cut in half or missing, the archive never takes the way out:
// the system column's buttons, whose pictures are lost, stand in framed with their
// words, and the player leaves through 系统 and the system menu's 离开游戏.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrameShot.h"
#include "engine/MrgFile.h"
#include "engine/util/ErrorLines.h"
#include "platform/Paths.h"
#include "shell/DemoServerClient.h"
#include "hud/SysButton.h"
#include "shell/ShellState.h"
#include "shell/SysForm.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"

namespace {

struct DamagedArchiveRoad : TDemoServerClient {
  // A fresh client over the folder whose interface archive the start finds damaged.
  void RestartOverDamagedArchive(bool Missing) {
    const std::filesystem::path archive = tmp.Real("pic/menu.mrg");
    if (Missing)
      std::filesystem::remove(archive);
    else
      std::filesystem::resize_file(archive, std::filesystem::file_size(archive) / 2);
    ClearPathCache();
    ForgetDamagedArchivesTold();
    RestartClient(server->Port());
    ToLoginWindow();
  }
  // The framed stand-in of a button at (X, Y), W x H on the screen, its word's dark
  // strokes inside.
  void ExpectStandIn(int32_t X, int32_t Y, int32_t W, int32_t H) const {
    EXPECT_EQ(Count(X, Y, W, 1, 0x4208), W) << "the top edge";
    EXPECT_EQ(Count(X, Y + H - 1, W, 1, 0x4208), W) << "the bottom edge";
    EXPECT_EQ(Count(X, Y, 1, H, 0x4208), H) << "the left edge";
    EXPECT_GT(Count(X + 1, Y + 1, W - 2, H - 2, 0xDEFB), (W - 2) * (H - 2) / 2) << "the face";
    EXPECT_GT(Count(X + 2, Y + 2, W - 4, H - 4, 0x0841), 20) << "the word";
  }
  uint16_t Pixel(int32_t X, int32_t Y) const { return host.FrontBuffer()[static_cast<size_t>(Y) * 800 + X]; }
  // Pixels of one colour in the rectangle (X, Y) .. (X + W, Y + H) of the last frame.
  int Count(int32_t X, int32_t Y, int32_t W, int32_t H, uint16_t Colour) const {
    int n = 0;
    for (int32_t y = Y; y < Y + H; ++y)
      for (int32_t x = X; x < X + W; ++x) n += Pixel(x, y) == Colour;
    return n;
  }
};

TEST_F(DamagedArchiveRoad, ACutInterfaceArchiveIsToldOnceAndItsBoxStaysAnswerable) {
  FAcceptPkBox = false;
  FErrorLinesExpected = true;
  const std::filesystem::path archive = tmp.Real("pic/menu.mrg");
  std::filesystem::resize_file(archive, std::filesystem::file_size(archive) / 2);
  ClearPathCache();
  // A fresh client over the damaged folder, as a start after the copy.
  ForgetDamagedArchivesTold();
  const size_t boxesBefore = host.MessageBoxes().size();
  const uint64_t linesBefore = ErrorLinesWritten();
  RestartClient(server->Port());
  ToLoginWindow();
  ASSERT_EQ(WidgetPaint().PictureNo("yes001"), -1) << "the cut kept the answer pictures";
  ASSERT_EQ(WidgetPaint().PictureNo("yes002"), -1) << "the cut kept the answer pictures";
  Login("demo", "demo1");
  ASSERT_TRUE(Until([] {
    return wb_OKCancelFormBig && wb_OKCancelFormBig->Visible && wb_MenuHandler->ModalOwner == wb_OKCancelFormBig;
  }));
  Frames(2);
  MaybeSaveFrameOf(host.FrontBuffer());
  std::vector<std::string> boxes;
  for (size_t i = boxesBefore; i < host.MessageBoxes().size(); ++i) boxes.push_back(host.MessageBoxes()[i].Text);
  EXPECT_EQ(boxes, std::vector<std::string>{"pic\\menu.mrg读档错误"});
  EXPECT_LE(ErrorLinesWritten() - linesBefore, 3u) << "the lost pictures are told one by one";
  // The box at (242, 188) with its 8-pixel frame; 确定 at (40, 175) and 取消 at
  // (150, 175) inside it, 48 x 20 each: a dark grey frame around light grey, the word's
  // dark strokes inside.
  for (const int32_t left : {242 + 8 + 40, 242 + 8 + 150}) {
    SCOPED_TRACE(left);
    const int32_t top = 188 + 8 + 175;
    EXPECT_EQ(Count(left, top, 48, 1, 0x4208), 48) << "the top edge";
    EXPECT_EQ(Count(left, top + 19, 48, 1, 0x4208), 48) << "the bottom edge";
    EXPECT_EQ(Count(left, top, 1, 20, 0x4208), 20) << "the left edge";
    EXPECT_GT(Count(left + 1, top + 1, 46, 18, 0xDEFB), 46 * 18 / 2) << "the face";
    EXPECT_GT(Count(left + 8, top + 2, 32, 16, 0x0841), 20) << "the word";
  }
  ClickOn(wb_OKCancelFormBig->OKButton);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  Frames(50);
  EXPECT_FALSE(app->Terminated());
  EXPECT_EQ(Ctrl().FStage, 3);
  EXPECT_FALSE(wb_OKCancelFormBig->Visible);
}

// The way out with the archive cut in half (the column's pictures lie in the lost
// half) and with no archive at all (the system menu's too): the column's 系统 shows
// framed with its word where the column stands, its click opens the system menu, and
// 离开游戏 there with the box's 确定 leaves the game, the server told. A column that
// draws nothing where its pictures are missing (the fault as found, tried by hand by
// leaving the column's buttons without their stand-in) fails the probe of the frame
// and its word, and the click on 系统 then opens nothing.
struct DamagedArchiveWayOut : DamagedArchiveRoad, ::testing::WithParamInterface<bool> {};

TEST_P(DamagedArchiveWayOut, TheSystemMenuStillLeavesTheGame) {
  FAcceptPkBox = false;
  FErrorLinesExpected = true;
  FPicturesMissing = true;
  ASSERT_NO_FATAL_FAILURE(RestartOverDamagedArchive(GetParam()));
  ASSERT_EQ(WidgetPaint().PictureNo("yu040"), -1) << "the damage kept the column's pictures";
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_SysButtons[4]; }));
  // The free-PK box answered by its framed 确定 where the layout puts it.
  ASSERT_TRUE(Until([] { return wb_OKCancelFormBig && wb_OKCancelFormBig->Visible; }));
  Frames(2);
  ClickOn(wb_OKCancelFormBig->OKButton);
  ASSERT_TRUE(Until([] { return !wb_OKCancelFormBig->Visible; }, 50));
  Frames(5);
  MaybeSaveFrameOf(host.FrontBuffer());
  // The column at the right edge: 武功 at the top, 系统 the fifth, 44 x 65 at (756, 244).
  {
    SCOPED_TRACE("武功");
    ExpectStandIn(756, 0, 44, 61);
  }
  {
    SCOPED_TRACE("系统");
    ExpectStandIn(756, 244, 44, 65);
  }
  Click(756 + 22, 244 + 32);
  Twb_SysForm* menu = SessionSlot(&TShellState::wb_SysForm);
  ASSERT_NE(menu, nullptr);
  ASSERT_TRUE(Until([&] { return menu->Visible; }, 20)) << "the click on 系统 opens the system menu";
  // 离开游戏, the last of the menu's ten, at (282, 331) in it, 140 x 30.
  const int32_t leaveX = menu->Left + 282, leaveY = menu->Top + 331;
  if (GetParam()) {
    SCOPED_TRACE("离开游戏");
    ExpectStandIn(leaveX, leaveY, 140, 30);
  }
  Click(leaveX + 70, leaveY + 15);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }, 20));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要离开游戏？");
  ClickOn(wb_OKCancelForm->OKButton);
  EXPECT_TRUE(app->Terminated());
  for (int i = 0; i < 50 && Seen("SendLeaveGame") == 0; ++i) server->Step(0);
  EXPECT_EQ(Seen("SendLeaveGame"), 1);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedArchiveWayOut, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "Missing" : "CutInHalf"; });

}  // namespace
