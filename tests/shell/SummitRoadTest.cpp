// The trial fight as a player plays it, on the headless host against the local game
// server in this process, driven only by pointer and key events: a click on the ground
// walks the character east, a click on the summit envoy offers the summit battle (the
// world entry said it runs), a click on the offer's first line joins the trial
// fight, the own gauge fills and the command panel opens, Ctrl+A
// chooses the plain attack, clicks on the foe strike it until it falls (the hit numbers
// rise over it), the end panel shows and its click leads back to the map.
// WB_SCREENSHOT_PANEL and WB_SCREENSHOT_END name PNG files for the frames with the
// command panel and with the end panel, to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ErrorLogCapture.h"
#include "FrameShot.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "fixtures/DemoGame.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/DZCells.h"
#include "world/MapView.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"

namespace {

struct SummitRoad : TDemoServerClient {
  TErrorLogCapture logs;

  void CtrlKey(uint16_t K) {
    KeyWith(THostEventKind::KeyDown, VK_CONTROL, ssCtrl);
    KeyWith(THostEventKind::KeyDown, K, ssCtrl);
    Frames(1);
    KeyWith(THostEventKind::KeyUp, K, ssCtrl);
    KeyWith(THostEventKind::KeyUp, VK_CONTROL, 0);
    Frames(1);
  }
  // The share of the presented frame that is not black.
  double Lit() const {
    const auto& f = host.FrontBuffer();
    return static_cast<double>(std::count_if(f.begin(), f.end(), [](uint16_t p) { return p != 0; })) /
           static_cast<double>(f.size());
  }
  int SeenFrom(size_t From, const std::string& Name) const {
    int n = 0;
    for (size_t i = From; i < server->Seen().size(); ++i) n += server->Seen()[i].Name == Name ? 1 : 0;
    return n;
  }
};

TEST_F(SummitRoad, TheEnvoysClickLeadsThroughTheTrialFightAndBackToTheMap) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  const uint16_t homeMap = wb_ManManager->FOwnMan->GetMapNo();

  // The envoy stands east of the start, beyond the first view: walk toward him.
  Twb_NPC* envoy = wb_NPCManager->FindByKey(fixtures::DemoSummitSlot);
  ASSERT_NE(envoy, nullptr);
  Click(760, 360);
  ASSERT_TRUE(Until([&] { return envoy->FX - wb_MapView->FViewX < 760; }, 400)) << "the view follows the walk";
  Frames(50);
  // The summit battle runs (the world entry said so): a click on his figure offers it.
  ASSERT_EQ(wb_DZ->FInfoValues[0], 1);
  const size_t before = server->Seen().size();
  Click(envoy->FX - wb_MapView->FViewX, envoy->FY - wb_MapView->FViewY - 35);
  ASSERT_TRUE(Until([&] { return wb_NpcTalk != nullptr; }));
  EXPECT_EQ(wb_NpcTalk->FKind, 3);
  EXPECT_EQ(wb_NpcTalk->FSpeakerName, "光明顶使者");
  Frames(3);
  const uint32_t withOffer = FrameChecksum(host.FrontBuffer());
  EXPECT_EQ(SeenFrom(before, "SendAttack"), 0) << "nothing goes out before the answer";
  // The first answer line, "1.加入光明顶战役", under the mouse turns red; its click joins.
  const int32_t lineX = wb_NpcTalk->Left + 230, lineY = wb_NpcTalk->Top + 236;
  MoveTo(lineX, lineY);
  Frames(2);
  EXPECT_NE(FrameChecksum(host.FrontBuffer()), withOffer) << "the line under the mouse is lit";
  Click(lineX, lineY);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }));
  EXPECT_EQ(wb_NpcTalk, nullptr) << "the answer closed the dialogue";
  EXPECT_EQ(SeenFrom(before, "SendChangeScene"), 1);
  EXPECT_EQ(SeenFrom(before, "SendAttack"), 1);
  TDZ_Fight& f = *wb_DZ_Fight;
  EXPECT_EQ(f.FBattleKind, 7);
  EXPECT_EQ(f.FMapId, 611100);

  // The gauge fills and the panel opens for the turn; the foe stands beside the own unit.
  const Human& own = f.FPlayers[0];
  const Human& foe = f.FNpcs[0];
  ASSERT_TRUE(Until([&] { return own.Gauge >= 43 && f.FCmdState.Level == 1 && foe.Placed && foe.X == own.X + 1; }));
  Frames(5);
  EXPECT_GT(Lit(), 0.5) << "the field is drawn";
  const uint32_t withPanel = FrameChecksum(host.FrontBuffer());
  // The first command's button lies over the control panel at the bottom.
  const int32_t buttonX = f.FCommands[1].ButtonX + 25, buttonY = f.FCommands[1].ButtonY + 24;
  const auto pixelAt = [&](int32_t X, int32_t Y) { return host.FrontBuffer()[static_cast<size_t>(Y) * 800 + X]; };
  const uint16_t buttonPixel = pixelAt(buttonX, buttonY);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_PANEL");

  // Ctrl+A, then clicks on the foe until it falls.
  int strikes = 0;
  for (int turn = 0; turn < 6 && foe.Down == 0; ++turn) {
    ASSERT_TRUE(Until([&] { return own.Gauge >= 43 && own.Action == 0 && f.FCmdState.Level == 1; }));
    CtrlKey('A');
    ASSERT_EQ(f.FCmdState.Selection[0], 2) << "the plain attack";
    int32_t x = 0, y = 0;
    TDZCells::CellToPixel(x, y, foe.Y, foe.X, f.FViewX, f.FViewY, f.FMapWidth, f.FMapHeight);
    MoveTo(x, y);
    ASSERT_EQ(f.FCursorY, foe.Y);
    ASSERT_EQ(f.FCursorX, foe.X);
    const size_t sent = server->Seen().size();
    Push(THostEventKind::MouseDown, x, y);
    Push(THostEventKind::MouseUp, x, y);
    Frames(2);
    strikes += SeenFrom(sent, "battle command 215 (action)");
    if (turn == 0) {
      ASSERT_TRUE(Until([&] { return foe.Life < 300; }, 100)) << "the strike's answer";
      EXPECT_NE(foe.Trail[0], 0) << "the hit number rises over the foe";
    }
    Until([&] { return foe.Down != 0 || own.Action == 0; }, 100);
  }
  ASSERT_TRUE(Until([&] { return foe.Down != 0; }, 100)) << "the foe falls";
  EXPECT_GE(strikes, 1);

  // The end panel, and its click.
  ASSERT_TRUE(Until([&] { return f.FStage == 6; }, 200));
  Frames(5);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_END");
  EXPECT_NE(FrameChecksum(host.FrontBuffer()), withPanel);
  const size_t leave = server->Seen().size();
  MoveTo(380, 12);
  Click(380, 12);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 200));
  EXPECT_EQ(SeenFrom(leave, "battle command 230 (end request, second form)"), 1);
  EXPECT_EQ(wb_DZ_Fight, nullptr);
  EXPECT_EQ(wb_ManManager->FOwnMan->GetMapNo(), homeMap);
  Frames(5);
  EXPECT_GT(Lit(), 0.5) << "the map is drawn again";
  EXPECT_NE(pixelAt(buttonX, buttonY), buttonPixel) << "the command panel showed over the control panel";
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
