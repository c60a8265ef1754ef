// The demo meadow's map objects as a player meets them, the whole client on the
// headless host against the local game server in this process: the storyteller's idle
// lines come from his quiet first event; the mouse over the ferry landing shows the
// object cursor; stepping onto it calls the ferryman, and closing his line carries the
// character to the west shore; walking over the matchmaker's notice board runs its
// event once for each time the figure steps onto it.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/DemoGame.h"
#include "hud/TalkForm.h"
#include "items/Ozm_Form.h"
#include "scene/Fep_EventPack.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "hud/HudState.h"

namespace {

using MapAreaRoad = TDemoServerClient;
using namespace fixtures;

// GBK bytes of the demo's texts (the source is compiled to GBK).
const std::string kFerryman = "客官要过湖吗？上船，这就送你到对岸。";
const std::string kIdle = "话说天下大势，分久必合。";

TEST_F(MapAreaRoad, TheStorytellerIdlesAndTheFerryCarriesTheCharacterAcross) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ASSERT_NE(wb_NPCManager, nullptr);
  ASSERT_NE(SessionSlot(&THudState::wb_TalkForm), nullptr);

  // Only the storyteller has idle lines: the other figures' first events are on.
  int idlers = 0;
  for (int32_t i = 0; i < Twb_NPCManager::kSlots; ++i) {
    const Twb_NPC* n = wb_NPCManager->GetByIndex(i);
    if (!n || n->FChatterId == 0) continue;
    ++idlers;
    EXPECT_EQ(n->FChatterId, DemoStoryIdle);
    EXPECT_EQ(n->FChatterText, kIdle);
  }
  EXPECT_EQ(idlers, 1);

  // Beside the landing, then the mouse over it: the object cursor.
  Twb_Man& own = *wb_ManManager->FOwnMan;
  const int32_t landingX = DemoFerryCellX * 48 + DemoFerrySize / 2, landingY = DemoFerryCellY * 48 + DemoFerrySize / 2;
  own.PlaceAt(landingX, landingY + DemoFerrySize, 4);
  Frames(5);
  ASSERT_EQ(wb_SceneCtrl->FEffectCount, 0);
  MoveTo(landingX - wb_MapCtrl->FViewX, landingY - wb_MapCtrl->FViewY);
  Frames(2);
  EXPECT_EQ(wb_Cursor->Kind, 4);
  MoveTo(landingX - wb_MapCtrl->FViewX, landingY + DemoFerrySize - wb_MapCtrl->FViewY);
  EXPECT_NE(wb_Cursor->Kind, 4);

  // On the landing: the ferryman's line, then the crossing.
  own.PlaceAt(landingX, landingY, 4);
  ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_TalkForm)->Visible; }));
  EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->Page(1), kFerryman);
  EXPECT_EQ(wb_EventPack->FEventPos, 0);
  EXPECT_EQ(wb_EventPack->FEventList, (std::vector<int32_t>{11}));
  Frames(10);
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 2) << "standing on the landing runs it once while it is queued";
  ClickOn(SessionSlot(&THudState::wb_TalkForm)->FUpperPageButton);
  ASSERT_TRUE(Until([&] { return own.GetX() == DemoFerryLandX * 48 + 24 && own.GetY() == DemoFerryLandY * 48 + 24; }));
  Frames(10);
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 0);
  EXPECT_FALSE(SessionSlot(&THudState::wb_TalkForm)->Visible);
}

// The storyteller's tale asks for a wooden sword: the client sends the event for
// confirmation and the local server approves it; the peddler the server placed after
// the entry (185/41) tells the same tale.
TEST_F(MapAreaRoad, TheServerConfirmsTheTaleAndPlacesThePeddler) {
  const std::string kTale = "当年武馆教头一人一刀，守住了这条大路。";
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  // The server places more than one NPC after the entry: the peddler is found by name.
  const auto placedPeddler = []() -> Twb_NPC* {
    for (int32_t i = 0; wb_NPCManager && i < wb_NPCManager->FTop; ++i)
      if (Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "货郎") return n;
    return nullptr;
  };
  ASSERT_TRUE(Until([&] { return placedPeddler() != nullptr; }));
  Twb_NPC* peddler = placedPeddler();
  ASSERT_NE(wb_EventPack->Object(peddler->FKey), nullptr);
  EXPECT_EQ(wb_EventPack->Object(peddler->FKey)->Events, std::vector<int32_t>{13});

  for (Twb_NPC* n : {wb_NPCManager->FindByKey(DemoStorytellerSlot), peddler}) {
    ASSERT_NE(n, nullptr);
    n->DoSelect();
    EXPECT_EQ(wb_EventPack->FWaitingResult, 1);
    ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_TalkForm)->Visible; }));
    EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->Page(1), kTale);
    EXPECT_EQ(wb_EventPack->FWaitingResult, 0);
    EXPECT_EQ(wb_EventPack->FBusy, 0);
    for (int page = 0; page < 4 && SessionSlot(&THudState::wb_TalkForm)->Visible; ++page) {
      ClickOn(SessionSlot(&THudState::wb_TalkForm)->FUpperPageButton);
      Frames(2);
    }
    ASSERT_FALSE(SessionSlot(&THudState::wb_TalkForm)->Visible);
    Frames(5);
  }
}

// The notice board is an area on the ground: walking across it, stopping on it and
// waiting there open its menu once and ask the server for the board's two lists once;
// only stepping onto it again runs it again.
TEST_F(MapAreaRoad, WalkingOverTheNoticeBoardRunsItOncePerVisit) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ASSERT_NE(wb_OzmForm, nullptr);
  const int32_t x = DemoBoardCellX * 48 + DemoBoardSize / 2;
  const int32_t above = DemoBoardCellY * 48 - 40, on = DemoBoardCellY * 48 + DemoBoardSize / 2,
                below = (DemoBoardCellY + 1) * 48 + 24;
  const auto menuShownOnce = [&] {
    return wb_OzmForm->FShown && wb_OzmForm->FTitle == "您要使用下列哪一项功能" && wb_OzmForm->FRows.size() == 4;
  };
  // Down the road south of the start and along below the board, clear of it.
  ASSERT_TRUE(WalkByClicks(25 * 48, below));
  ASSERT_TRUE(WalkByClicks(x, below));
  ASSERT_FALSE(wb_OzmForm->FShown);
  ASSERT_EQ(Seen("SendMailboxQuery"), 0);

  // Across it: the figure walks on to the far side under the one menu.
  ASSERT_TRUE(WalkByClicks(x, above, 1));
  EXPECT_TRUE(menuShownOnce()) << wb_OzmForm->FRows.size() << " rows";
  EXPECT_EQ(Seen("SendMailboxQuery"), 2);
  ClickOn(wb_OzmForm->CloseButton);
  ASSERT_FALSE(wb_OzmForm->FShown);

  // Back onto it, to stand there: once more, and no more while it stands.
  ASSERT_TRUE(WalkByClicks(x, on, 1));
  Frames(100);
  EXPECT_TRUE(menuShownOnce()) << wb_OzmForm->FRows.size() << " rows";
  EXPECT_EQ(Seen("SendMailboxQuery"), 4);
  ClickOn(wb_OzmForm->CloseButton);
  Frames(100);
  EXPECT_FALSE(wb_OzmForm->FShown);
  EXPECT_EQ(Seen("SendMailboxQuery"), 4);
}

}  // namespace
