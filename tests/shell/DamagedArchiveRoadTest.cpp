// The interface archive pic/menu.mrg cut in half (a copy or a download that stopped
// half-way) as the running client meets it. The start tells the player once which file
// is damaged, and the error log gets one line for the archive rather than one for each
// picture it lost. The pictures of the shared answer buttons lie in the lost half: in
// the world the free-PK notice, modal, still shows its 确定 and 取消 as framed buttons
// with their words where the layout puts them, and the player's click on 确定 answers
// it and keeps the game.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "FrameShot.h"
#include "engine/MrgFile.h"
#include "engine/util/ErrorLines.h"
#include "platform/Paths.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/WidgetPaint.h"

namespace {

struct DamagedArchiveRoad : TDemoServerClient {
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

}  // namespace
