// The game master's command window as a game master plays it, on the headless host
// against the local game server in this process, by key and pointer events only: F9
// opens the window; a row the rank may not run is refused with a notice; the jump
// row asks for an id, typed and confirmed with Enter, and sends it; the jail-status
// row (scrolled into view) is answered with the lock list. A monitor-rank master lists the players on his
// map, clicks one, and the chooser's first option jumps to him, closing the windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "engine/util/BackBuffer.h"
#include "features/gm/GMForm.h"
#include "features/gm/GMResultForms.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "shell/DemoServerClient.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/SceneState.h"
#include "features/gm/GMState.h"
#include "world/WorldState.h"

namespace {

struct GameMasterRoad : TDemoServerClient {
  TErrorLogCapture logs;

  void SetUp() override {
    TDemoServerClient::SetUp();
    // Off the in-house net.
    SetGMAddressProbe([] { return std::string("10.1.2.3"); });
  }
  void TearDown() override {
    SetGMAddressProbe({});
    TDemoServerClient::TearDown();
  }
  void EnterAs(const char* account, const char* password) {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs(account, password, 20));
    ASSERT_EQ(SessionValue(&TWorldState::wb_GMFlag), 1);
  }
  // The screen point of list row Row (1-based, among the first twelve) of the window.
  static int RowX() { return 300 + 20; }
  static int RowY(int row) { return 64 + 80 + 21 * (row - 1) + 6; }
  std::string LastNotice() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
  // The game-master requests the server has seen since From, as bytes.
  std::vector<std::string> GMRequestsFrom(size_t from) const {
    std::vector<std::string> out;
    for (size_t i = from; i < server->Seen().size(); ++i)
      if (!server->Seen()[i].Message.empty() && server->Seen()[i].Message[0] == 's') out.push_back(server->Seen()[i].Message);
    return out;
  }
};

TEST_F(GameMasterRoad, RefusedRowJumpRowAndTheLockList) {
  EnterAs("gmaster", "gmaster1");
  Key(VK_F9);
  ASSERT_NE(SessionSlot(&TGMState::wb_GMForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TGMState::wb_GMForm)->Visible);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TGMState::wb_GMForm));
  EXPECT_EQ(SessionSlot(&TGMState::wb_GMForm)->FRows.front(), "禁言(无此权限)") << "id 120 sees the third list";

  // Muting is not for this rank.
  const size_t start = server->Seen().size();
  Click(RowX(), RowY(1));
  EXPECT_EQ(LastNotice(), "无此权限");
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TGMState::wb_GMForm)) << "no dialog";

  // Jumping asks for the id; typed and confirmed, it goes out.
  Click(RowX(), RowY(3));
  ASSERT_EQ(wb_MenuHandler->ModalOwner, wb_TextInputForm);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入玩家ID");
  Type("777");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return !GMRequestsFrom(start).empty(); }, 50));
  EXPECT_EQ(GMRequestsFrom(start), std::vector<std::string>{std::string("s\x09\x03\x00\x00\x03", 6)});
  EXPECT_EQ(SessionSlot(&TGMState::wb_GMForm)->FJumpTarget, 777);

  // The lock status is not for this rank either.
  Click(RowX(), RowY(10));
  EXPECT_EQ(GMRequestsFrom(start).size(), 1u);
  // The jail status: the query goes at once, the window is freed, and the answer
  // lists two players with the server's own reasons.
  // Five presses of the down arrow bring row 17 to the last place shown.
  for (int i = 0; i < 5; ++i) ClickOn(SessionSlot(&TGMState::wb_GMForm)->FDownButton);
  ASSERT_EQ(SessionSlot(&TGMState::wb_GMForm)->FFirstRow, 5);
  Click(RowX(), RowY(17 - 5));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TGMState::wb_LockForm) && SessionSlot(&TGMState::wb_LockForm)->Visible; }, 100));
  EXPECT_EQ(GMRequestsFrom(start).back(), std::string("s\x10\x00\x00\x00\x10", 6));
  EXPECT_EQ(SessionSlot(&TGMState::wb_GMForm), nullptr);
  EXPECT_EQ(SessionSlot(&TGMState::wb_LockForm)->FRows, (std::vector<std::string>{"2001 外挂 3", "2002 诈骗 7"}));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TGMState::wb_LockForm));
  // Its close button hides it a quarter second after the press, keeping the screen
  // until then; F9 brings a fresh command window.
  // The window's background at its place, read from the screen.
  const auto background = [x = SessionSlot(&TGMState::wb_LockForm)->Left + 20, y = SessionSlot(&TGMState::wb_LockForm)->Top + 30] {
    std::vector<uint16_t> pixels;
    for (int dy = 0; dy < 20; ++dy)
      for (int dx = 0; dx < 40; ++dx) pixels.push_back(GameBackBuffer()->Pixel(x + dx, y + dy));
    return pixels;
  };
  Frames(1);
  const std::vector<uint16_t> shown = background();
  const TPoint close = SessionSlot(&TGMState::wb_LockForm)->FCloseButton->ScreenOrigin();
  MoveTo(close.X + 8, close.Y + 8);
  Push(THostEventKind::MouseDown, close.X + 8, close.Y + 8);
  Push(THostEventKind::MouseUp, close.X + 8, close.Y + 8);
  Frames(6);  // 180 ms of the game's clock
  EXPECT_TRUE(SessionSlot(&TGMState::wb_LockForm)->Visible);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TGMState::wb_LockForm));
  EXPECT_EQ(background(), shown);
  Frames(5);
  EXPECT_FALSE(SessionSlot(&TGMState::wb_LockForm)->Visible);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  EXPECT_NE(background(), shown);
  Key(VK_F9);
  ASSERT_NE(SessionSlot(&TGMState::wb_GMForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TGMState::wb_GMForm)->Visible);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(GameMasterRoad, TheChooserJumpsToAPlayerOnTheMap) {
  EnterAs("gmwatch", "gmwatch1");
  Key(VK_F9);
  ASSERT_NE(SessionSlot(&TGMState::wb_GMForm), nullptr);
  const size_t start = server->Seen().size();
  // The players on this map: the own figure first.
  Click(RowX(), RowY(6));
  ASSERT_NE(SessionSlot(&TGMState::wb_ShowAtrForm), nullptr);
  ASSERT_TRUE(SessionSlot(&TGMState::wb_ShowAtrForm)->Visible);
  ASSERT_GE(SessionSlot(&TGMState::wb_ShowAtrForm)->FRows.size(), 1u);
  const Twb_Man* own = wb_ManManager->FOwnMan;
  EXPECT_EQ(SessionSlot(&TGMState::wb_ShowAtrForm)->FRows.front(), "玩家ID:" + std::to_string(own->FId) + "  昵称:" + own->GetName());
  const int last = static_cast<int>(std::min<size_t>(SessionSlot(&TGMState::wb_ShowAtrForm)->FRows.size(), 12));
  const std::string picked = SessionSlot(&TGMState::wb_ShowAtrForm)->FRows[static_cast<size_t>(last - 1)];
  Click(RowX(), RowY(last));
  ASSERT_NE(SessionSlot(&TGMState::wb_SelForm), nullptr);
  ASSERT_TRUE(SessionSlot(&TGMState::wb_SelForm)->Visible);
  const int32_t target = SessionSlot(&TGMState::wb_GMForm)->FChooserTarget;
  EXPECT_EQ(picked.rfind("玩家ID:" + std::to_string(target) + "  ", 0), 0u) << picked;
  // "1.跳到玩家身边".
  Click(330 + 40, 150 + 45 + 6);
  const std::string jump = std::string("s", 1) + std::string(1, static_cast<char>(target & 0xFF)) +
                           std::string(1, static_cast<char>((target >> 8) & 0xFF)) +
                           std::string(1, static_cast<char>((target >> 16) & 0xFF)) +
                           std::string(1, static_cast<char>((target >> 24) & 0xFF)) + "\x03";
  ASSERT_TRUE(Until([&] { return !GMRequestsFrom(start).empty(); }, 50));
  EXPECT_EQ(GMRequestsFrom(start), std::vector<std::string>{jump});
  EXPECT_EQ(SessionSlot(&TGMState::wb_SelForm), nullptr);
  EXPECT_EQ(SessionSlot(&TGMState::wb_ShowAtrForm), nullptr);
  EXPECT_EQ(SessionSlot(&TGMState::wb_GMForm), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
