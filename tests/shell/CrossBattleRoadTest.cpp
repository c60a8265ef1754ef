// The cross-server battle lobby and camp as a player uses them, the whole client on the
// headless host against the local game server in this process. The battle server's
// activity messages that fill the battles and open the camp come with their own
// handlers; where the local server does not play a message (another server's battle
// appearing) this test sets the state it sets, and everything the player does goes
// through the pointer and the keys: the contest NPC
// opens the lobby, a new game is named and confirmed, a battle is picked and joined,
// and in the camp the own marker, the confirm box and the close button ask the server.
#include <gtest/gtest.h>

#include <string>

#include "features/contests/CrossBattle.h"
#include "features/contests/Qor_WCGForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/input/InputRules.h"
#include "shell/stage/StageContext.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "features/contests/ContestsState.h"

namespace {

using CrossBattleRoad = TDemoServerClient;

std::string CrossLe32(uint32_t v) {
  return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8 & 0xFF), static_cast<char>(v >> 16 & 0xFF),
          static_cast<char>(v >> 24 & 0xFF)};
}

TEST_F(CrossBattleRoad, TheLobbyNamesAndJoinsABattleAndTheCampAsksForEveryChange) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  Twb_Man* own = wb_ManManager->FOwnMan;
  const auto ownId = static_cast<uint32_t>(own->FId);
  const auto heard = [&](const std::string& bytes) {
    for (const TSeenRequest& r : server->Seen())
      if (r.Message == bytes) return true;
    return false;
  };

  // The lobby's NPC on the battle area's map.
  own->FMapNo = 15044;
  TInputRules::ClickContestNpc(41246);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WCGForm) && SessionSlot(&TContestsState::wb_WCGForm)->Visible; }, 20));
  EXPECT_TRUE(SessionSlot(&TContestsState::wb_WCGForm)->FRows.empty());

  // A new game: the name is asked, confirmed and sent.
  ClickOn(SessionSlot(&TContestsState::wb_WCGForm)->FCreateButton);
  ASSERT_TRUE(Until([] { return wb_TextInputForm && wb_TextInputForm->Visible; }, 20));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入游戏名称");
  Type("群雄会");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm && wb_OKCancelForm->Visible; }, 20));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定将游戏名称设定为: 「群雄会」？");
  EXPECT_FALSE(SessionSlot(&TContestsState::wb_WCGForm)->Visible);
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return heard("\x31\x27群雄会"); }, 50));
  // The server lists the new battle and seats its creator: the camp opens over the
  // hidden lobby; the creator closes the battle and the lobby comes back.
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WCGSelParty) && SessionSlot(&TContestsState::wb_WCGSelParty)->Visible; }, 50));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty)->FCreator, 1);
  EXPECT_FALSE(SessionSlot(&TContestsState::wb_WCGForm)->Visible);
  ClickOn(SessionSlot(&TContestsState::wb_WCGSelParty)->FCloseButton);
  ASSERT_TRUE(Until([&] { return heard(std::string("\x31\x28", 2)); }, 50));
  ASSERT_TRUE(Until([] { return !SessionSlot(&TContestsState::wb_WCGSelParty) && SessionSlot(&TContestsState::wb_WCGForm) && SessionSlot(&TContestsState::wb_WCGForm)->Visible; }, 50));
  Frames(2);

  // Another server's battle appears; the player picks its row and joins.
  TCrossBattleState* state = CrossBattleState();
  ASSERT_NE(state, nullptr);
  TCrossBattleRecord& battle = *state->Battle(1);
  battle.Id = 777;
  battle.Creator = "TD2(guest)";
  battle.GameName = "guest";
  battle.Count = 1;
  battle.Limit = 16;
  *battle.Slot(1) = {777, 1, 0, 0};
  SessionSlot(&TContestsState::wb_WCGForm)->Refresh();
  ASSERT_EQ(SessionSlot(&TContestsState::wb_WCGForm)->FRows.size(), 1u);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm)->FRows[0].Server, "TD2");
  Click(SessionSlot(&TContestsState::wb_WCGForm)->Left + 100, SessionSlot(&TContestsState::wb_WCGForm)->Top + 86);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm)->FSelected, 0);
  ClickOn(SessionSlot(&TContestsState::wb_WCGForm)->FJoinButton);
  ASSERT_TRUE(Until([&] { return heard("\x31\x21" + CrossLe32(777)); }, 50));

  // Seated in slot 2 of camp 1: the camp window opens over the hidden lobby.
  *battle.Slot(2) = {ownId, 1, 0, 0};
  own->FCrossBattleNo = 1;
  wb_MenuHandler->HideLater(SessionSlot(&TContestsState::wb_WCGForm));
  TQor_WCGSelParty& camp = CampWindow();
  camp.Attach();
  camp.LoadMembers();
  Frames(2);
  ASSERT_TRUE(camp.Visible);
  EXPECT_EQ(camp.FCreator, 0);
  Click(camp.Left + 220, camp.Top + 110);  // the own camp marker
  ASSERT_TRUE(Until([&] { return heard(std::string("\x31\x23\x02\x02", 4)); }, 50));
  Click(camp.Left + 35, camp.Top + 105);  // the own confirm box
  ASSERT_TRUE(Until([&] { return heard(std::string("\x31\x2C\x02", 3)); }, 50));
  ClickOn(camp.FCloseButton);
  ASSERT_TRUE(Until([&] { return heard(std::string("\x31\x22\x02", 3)); }, 50));
  // The server's answer (the own seat left) closes the camp and shows the lobby.
  ASSERT_TRUE(Until([] { return !SessionSlot(&TContestsState::wb_WCGSelParty) && SessionSlot(&TContestsState::wb_WCGForm) && SessionSlot(&TContestsState::wb_WCGForm)->Visible; }, 50));
  EXPECT_EQ(own->FCrossBattleNo, 0);
}

}  // namespace
