// The dice tables as a player meets them, the whole client on the headless host against
// the demo's local game server, logged in as the dice player: the dice dealer's first
// reply opens the single table, where a stake typed on an area is bet, the cup lifts
// off the server's dice, another round repeats the stake and the leave gives it back;
// his second reply sits the player's new party down at the party table, where the
// player sets the stake, starts, throws in his turn, wins and leaves.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/minigames/DiceTables.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "hud/HudState.h"

namespace {

struct DiceTablesRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void AdjustScenario(TScenario& s) override { s.Effects.Pastimes = false; }
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("dice", "dice1"));
  }
  // Beside the dice dealer, a click on him and on his reply.
  bool Choose(int Reply) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "骰子庄家") npc = n;
    if (!npc) return false;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
    if (!Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; })) return false;
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    return true;
  }
  // A click that opens the stake prompt, the amount typed and Enter.
  void StakeAt(int x, int y, const std::string& amount) {
    Click(x, y);
    ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 20));
    Type(amount);
    Key(VK_RETURN);
  }
};

TEST_F(DiceTablesRoad, TheSingleTableTakesAStakeThrowsAndGivesItBackOnLeaving) {
  ASSERT_TRUE(Choose(0));
  ASSERT_TRUE(Until([] { return SingleDiceTable() != nullptr; }));
  TSC_DiceHandle& t = *SingleDiceTable();
  // The player sits down with the money the server keeps.
  const uint32_t money = wb_Role1->FMoney;
  ASSERT_GE(money, 1'000u);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 4);
  ASSERT_TRUE(Until([&] { return t.FState == TSC_DiceHandle::kBetting; }));
  // Area 24 pays 1:1 on the local server's 3, 4, 5.
  StakeAt(573, 212, "500");
  EXPECT_EQ(t.FAreas[24].Stake, 500);
  EXPECT_EQ(wb_Role1->FMoney, money - 500);
  Click(180, 420);  // bet
  ASSERT_TRUE(Until([&] { return t.FState == TSC_DiceHandle::kThrown; }));
  EXPECT_EQ(t.FDice, (std::array<uint8_t, 3>{3, 4, 5}));
  EXPECT_EQ(t.FNet, 500);
  EXPECT_EQ(t.ResultLine(), "你赢了500元");
  EXPECT_EQ(wb_Role1->FMoney, money + 500);
  ASSERT_TRUE(Until([&] { return t.FState == TSC_DiceHandle::kAsking && wb_OKCancelForm->Visible; }, 200));
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return t.FState == TSC_DiceHandle::kBetting; }));
  Click(370, 420);  // repeat
  EXPECT_EQ(t.FAreas[24].Stake, 500);
  EXPECT_EQ(wb_Role1->FMoney, money);
  Click(570, 420);  // leave: the stake comes back
  ASSERT_TRUE(Until([] { return SingleDiceTable() == nullptr; }));
  EXPECT_EQ(wb_Role1->FMoney, money + 500);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);
  EXPECT_TRUE(wb_SceneCtrl->FEffects.empty());  // the dealer's dice effect is done
  Frames(5);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(DiceTablesRoad, ThePartyTableIsLedWonAndLeft) {
  ASSERT_TRUE(Choose(1));
  ASSERT_TRUE(Until([] { return PartyDiceTable() != nullptr; }));
  TSC_MultiDiceHandle& t = *PartyDiceTable();
  const uint32_t money = wb_Role1->FMoney;
  ASSERT_TRUE(t.FHasParty);
  EXPECT_EQ(t.FState, 0);
  EXPECT_EQ(t.FPlayers[1], 20201u);
  EXPECT_EQ(t.FPlayers[2], 20202u);
  StakeAt(200, 420, "100");
  ASSERT_TRUE(Until([&] { return t.FState == 3 && t.FConfirmed[1] && t.FConfirmed[2]; }));
  EXPECT_EQ(t.FPot, 300);
  Click(400, 420);  // start: the partners throw, then the player's turn
  ASSERT_TRUE(Until([&] { return t.FState == 5; }));
  EXPECT_EQ(t.FPoints[1], 5);
  Click(600, 420);  // the leader stays while the game runs
  EXPECT_EQ(PartyDiceTable(), &t);
  Click(400, 420);  // throw
  ASSERT_TRUE(Until([&] { return t.FState == 8; }));
  EXPECT_EQ(t.FPoints[0], 11);
  EXPECT_EQ(t.ResultLine(), "你赢了200元");
  EXPECT_EQ(wb_Role1->FMoney, money + 200);
  ASSERT_TRUE(Until([&] { return t.FState == 0; }, 400));  // five seconds on, a new game
  Click(600, 420);
  ASSERT_TRUE(Until([] { return PartyDiceTable() == nullptr; }));
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);
  Frames(5);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
