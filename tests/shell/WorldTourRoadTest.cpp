// The demo's tour as docs/world-tour.md tells it, played by a player's input alone: the
// whole client on the headless host against the local game server of the demo
// scenario. The player logs in as demo and answers the entry's free-PK box, walks east
// along the road, talks to the smith (his promise), buys a ration in the shopkeeper's
// shop, spars with the smith (the guided battle, until the server ends it), fishes at
// the practice master's pool (the small game, until its minute is over), bets at the
// dice dealer's single table and leaves through the system menu. At the end the
// client has ended and told the server, the error log is empty and no place not built
// yet was reached. The sea leg is the captain account's road: shipwright, "领船出海",
// the pool, and at sea with his ship.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AtSea.h"
#include "ErrorLogCapture.h"
#include "FrameShot.h"
#include "devserver/features/orgs/Orgs.h"
#include "engine/util/NotBuilt.h"
#include "features/minigames/DiceTables.h"
#include "features/trade/Fep_Store.h"
#include "features/trade/Fep_Store_Form.h"
#include "fixtures/DemoGame.h"
#include "fixtures/DemoGuidedBattle.h"
#include "hud/SysButton.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/SysForm.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/trade/TradeState.h"
#include "shell/ShellState.h"
#include "hud/HudState.h"

namespace {

constexpr uint16_t kRations = 28007;

struct WorldTourRoad : TAtSeaClient {
  // Made after the folder, so the logs land in it.
  TErrorLogCapture logs;
  std::vector<std::string> notBuilt;
  TNotBuiltSink savedSink;

  void SetUp() override {
    TAtSeaClient::SetUp();
    host.KeepAudio = false;
    savedSink = SetNotBuiltSink([this](const std::string& what) { notBuilt.push_back(what); });
    FAcceptPkBox = false;  // the player answers it with its button
  }
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    TAtSeaClient::TearDown();
  }
  // Frames until done holds, the player answering yes to each box that waits.
  bool AnsweringUntil(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames && !done(); ++i) {
      if (Twb_GrBasic* yes = WaitingBoxButton(true))
        ClickOn(yes);
      else
        Frames(1);
    }
    return done();
  }
  // The smith's greeting paged on to his question, and his reply Reply.
  void AnswerTheSmith(int Reply) {
    ASSERT_TRUE(TalkTo("老铁匠"));
    Twb_TalkForm& talk = *SessionSlot(&THudState::wb_TalkForm);
    ASSERT_TRUE(Until([&] { return talk.Visible; }));
    ClickOn(talk.FUpperPageButton);
    ASSERT_TRUE(Until([&] { return talk.Visible && talk.FHasReplies; }));
    const TRect r = talk.FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
  }
};

TEST_F(WorldTourRoad, LoginWalkTalkShopBattleSmallGameTableGameAndLeave) {
  // Login, and the free-PK box of the entry answered.
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(AnsweringUntil(
      [&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan && wb_SceneCtrl->FAwaitingPlacement == 0; },
      300));
  ASSERT_TRUE(Until([] { return WaitingBoxButton(true) != nullptr; }, 100)) << "the free-PK box";
  ASSERT_TRUE(AnsweringUntil([] { return wb_MenuHandler->ModalOwner == nullptr; }, 50));
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 1000);

  // A few steps east along the road.
  const Twb_Man& own = *wb_ManManager->FOwnMan;
  const int32_t startX = own.GetX();
  ClickMap(own.GetX() - wb_MapCtrl->FViewX + 96, own.GetY() - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([&] { return own.GetX() >= startX + 88; }, 200)) << "at " << own.GetX();

  // The smith's talk: the second reply brings his promise; its page button ends it.
  ASSERT_NO_FATAL_FAILURE(AnswerTheSmith(1));
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && !SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
  EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->Page(1), "好剑要用好铁，三天后来取。");
  ClickOn(SessionSlot(&THudState::wb_TalkForm)->FUpperPageButton);
  ASSERT_TRUE(Until([] { return !SessionSlot(&THudState::wb_TalkForm)->Visible; }));

  // The shopkeeper's shop: one ration bought for 30, then closed.
  const Twb_NPC* keeper = wb_NPCManager->FindByKey(fixtures::DemoShopSlot);
  ASSERT_NE(keeper, nullptr);
  const int32_t rations = wb_Role1->CountBagItem(kRations);
  ASSERT_EQ(wb_Role1->FMoney, kDevOrgOwnMoney) << "the money the character came into the world with";
  ASSERT_TRUE(TalkTo(keeper->FName));
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_StoreForm) && SessionSlot(&TTradeState::wb_StoreForm)->Visible; }));
  ASSERT_EQ(SessionSlot(&TTradeState::wb_Store)->FStock[0].Item, kRations);
  ClickOn(SessionSlot(&TTradeState::wb_StoreForm)->FStockCells[0]);
  ClickOn(SessionSlot(&TTradeState::wb_StoreForm)->FConfirmButton);
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kRations) == rations + 1 && SessionSlot(&TTradeState::wb_Store)->FClosable; }));
  // The shop's result reports the money the server keeps for the character: what it
  // came into the world with, less the ration.
  EXPECT_EQ(wb_Role1->FMoney, kDevOrgOwnMoney - 30);
  ClickOn(SessionSlot(&TTradeState::wb_StoreForm)->FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_StoreForm) == nullptr && !wb_SceneCtrl->FEffectRunning; }, 20));

  // The smith's sparring: the guided battle on its prepared map, until the server ends
  // it with the map change back to the meadow.
  ASSERT_NO_FATAL_FAILURE(AnswerTheSmith(3));
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind == 2; }));
  ASSERT_TRUE(AnsweringUntil(
      [] { return wb_SceneCtrl->FSceneKind != 2 && wb_SceneCtrl->FAwaitingPlacement == 0 && wb_SceneCtrl->FMapNo == 1000; },
      1'500))
      << "the battle ends twenty seconds on";

  // The practice master's fishing: one throw of the net, and the minute runs out.
  ASSERT_TRUE(ChooseReply("练功师傅", 0));
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSceneKind == 3 && wb_SceneCtrl->FSmallGame == 11; }, 100));
  MoveTo(300, 400);
  Push(THostEventKind::MouseDown, 300, 400);
  Frames(20);
  Push(THostEventKind::MouseUp, 300, 400);
  ASSERT_TRUE(AnsweringUntil([] { return wb_SceneCtrl->FSceneKind != 3; }, 3'300)) << "the game's minute";
  Frames(5);
  EXPECT_TRUE(Logged("practice result: kind 10"));

  // The dice dealer's single table: 500 on area 24, the bet wins on the server's 3, 4,
  // 5; no second round, and the table is left.
  ASSERT_TRUE(ChooseReply("骰子庄家", 0));
  ASSERT_TRUE(Until([] { return SingleDiceTable() != nullptr; }));
  TSC_DiceHandle& dice = *SingleDiceTable();
  ASSERT_TRUE(Until([&] { return dice.FState == TSC_DiceHandle::kBetting; }));
  const uint32_t before = wb_Role1->FMoney;
  Click(573, 212);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 20));
  Type("500");
  Key(VK_RETURN);
  EXPECT_EQ(dice.FAreas[24].Stake, 500);
  Click(180, 420);  // bet
  ASSERT_TRUE(Until([&] { return dice.FState == TSC_DiceHandle::kThrown; }));
  EXPECT_EQ(dice.ResultLine(), "你赢了500元");
  ASSERT_TRUE(Until([&] { return dice.FState == TSC_DiceHandle::kAsking && wb_OKCancelForm->Visible; }, 200));
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return dice.FState == TSC_DiceHandle::kBetting; }));
  Click(570, 420);  // leave
  ASSERT_TRUE(Until([] { return SingleDiceTable() == nullptr; }));
  EXPECT_EQ(wb_Role1->FMoney, before + 500);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);

  // Leaving through the system menu.
  const int left = Seen("SendLeaveGame");
  ClickOn(wb_SysButtons[4]);
  ASSERT_TRUE(SessionSlot(&TShellState::wb_SysForm) && SessionSlot(&TShellState::wb_SysForm)->Visible);
  ClickOn(SessionSlot(&TShellState::wb_SysForm)->FButtons[9]);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要离开游戏？");
  ClickOn(wb_OKCancelForm->OKButton);
  EXPECT_TRUE(app->Terminated());
  for (int i = 0; i < 50 && Seen("SendLeaveGame") == left; ++i) server->Step(0);
  EXPECT_EQ(Seen("SendLeaveGame"), left + 1);

  EXPECT_EQ(logs.Text(), "");
  // Nothing on the road waits for a feature still to come.
  EXPECT_EQ(notBuilt, std::vector<std::string>{});
}

// The sea leg, for the captain account (the demo character walks with a pet, and a
// pet is not taken aboard): on foot to the shipwright, his harbour's "领船出海", the
// ship put out on the pool and, with nobody to invite, sailed to the sea zone, where
// the player sees his ship under him and the ship's window.
TEST_F(WorldTourRoad, TheCaptainSailsFromTheShipwrightToSea) {
  ToLoginWindow();
  Login("captain", "captain1");
  ASSERT_TRUE(AnsweringUntil(
      [&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan && wb_SceneCtrl->FAwaitingPlacement == 0; },
      300));
  ASSERT_TRUE(AnsweringUntil([] { return wb_MenuHandler->ModalOwner == nullptr; }, 100));
  ASSERT_NO_FATAL_FAILURE(ToSea());
  EXPECT_EQ(wb_SceneCtrl->FMapNo, kSeaMap);
  Frames(3);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_SEA");
  // The ship lies where the local server launches ships onto the zone, (1318, 4869),
  // and the view holds it at the middle of the screen.
  const TOzm_Boat& ship = *wb_BoatManager->FOwnShip;
  EXPECT_EQ(std::make_pair(ship.FX, ship.FY), std::make_pair(1318, 4869));
  EXPECT_EQ(std::make_pair(wb_MapView->FViewX, wb_MapView->FViewY), std::make_pair(1318 - 400, 4869 - 300));
  // The player sees his ship's hull over that point, in the warm browns of its picture
  // (darkened by the sea's light), amid water that is blue everywhere: the box over the
  // point holds hundreds of warm pixels, the same box a ship's length to the right none.
  // Checked by hand: with the own ship's draw left out the first count falls to 12,
  // the captain's own figure.
  const std::vector<uint16_t> frame = host.FrontBuffer();
  const auto warm = [&](int Left, int Top, int Right, int Bottom) {
    int n = 0;
    for (int y = Top; y < Bottom; ++y)
      for (int x = Left; x < Right; ++x) {
        const uint16_t c = frame[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
        n += (c >> 11) > (c & 31);
      }
    return n;
  };
  EXPECT_GT(warm(340, 180, 460, 290), 1000) << "the ship under the captain";
  EXPECT_EQ(warm(480, 180, 600, 290), 0) << "open water beside it";
  // The ship's window is up with its commands.
  ASSERT_NE(SessionSlot(&THudState::wb_CtrlBoat), nullptr);
  EXPECT_TRUE(SessionSlot(&THudState::wb_CtrlBoat)->Visible);
  EXPECT_EQ(logs.Text(), "");
  EXPECT_EQ(notBuilt, std::vector<std::string>{});
}

}  // namespace
