// A save the player asks for on a disk that is full: the player in the world presses
// Alt+P for a picture, and the shared message box tells him it was not saved, over
// the world, modal until he presses its OK; the picture's earlier files are kept and
// the general log says which file failed and why, and stderr too (the log lives in the
// same folder, which a read-only or full disk may keep from taking its line).
#include <gtest/gtest.h>

#include <cerrno>
#include <string>

#include "FrameShot.h"
#include "engine/util/FileLog.h"
#include "platform/Files.h"
#include "shell/DemoServerClient.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"

namespace {

struct SaveFailureRoad : TLoggedDemoServerClient {
  void TearDown() override {
    InjectFileWriteFailure(TFileWriteStep::None, 0);
    TLoggedDemoServerClient::TearDown();
  }
};

TEST_F(SaveFailureRoad, APictureOnAFullDiskIsToldInTheMessageBox) {
  FErrorLinesExpected = true;
  EnterWorldAs("demo", "demo1");
  tmp.Put("bmp10001.psf", "earlier side file");
  InjectFileWriteFailure(TFileWriteStep::Write, ENOSPC);
  testing::internal::CaptureStderr();
  KeyWith(THostEventKind::KeyDown, 'P', ssAlt);
  KeyWith(THostEventKind::KeyUp, 'P', ssAlt);
  Frames(3);
  const std::string told = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(wb_MessageForm->Visible);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, wb_MessageForm);
  EXPECT_EQ(wb_MessageForm->Caption, "抓图存档失败，请检查磁碟空间与档案权限");
  MaybeSaveFrameOf(host.FrontBuffer());
  EXPECT_EQ(tmp.Get("bmp10001.psf"), "earlier side file");
  EXPECT_FALSE(tmp.Exists("bmp10001.bmp"));
  EXPECT_FALSE(tmp.Exists("bmp10002.bmp"));
  const std::string log = Slurp(wb_Log->FileName());
  EXPECT_NE(log.find(".psf: No space left on device; the file is left as it was"), std::string::npos) << log;
  // The log lives in the game folder that refused the file: the line goes to stderr too.
  EXPECT_NE(told.find(".psf: No space left on device; the file is left as it was"), std::string::npos) << told;
  ClickOn(wb_MessageForm->OKButton);
  EXPECT_FALSE(wb_MessageForm->Visible);
  EXPECT_FALSE(app->Terminated());
}

}  // namespace
