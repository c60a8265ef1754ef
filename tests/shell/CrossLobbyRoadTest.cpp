// The cross-server battle area as a player reaches it, the whole client on the headless
// host against the demo's local game server: the cross-server herald on the meadow
// sends him to the lobby hall (map 15044), where the server turns the connection to
// cross-server mode; the lobby's master opens the battle lobby, a battle is created by
// name, the camp window's clicks and the start ask the server, the start takes him to
// the battle ground (map 15049), whose marshal only asks the server (31 61) and so leads
// back to the hall; the hall's west spot leads back to the meadow. The herald's lookup
// reply brings 200 records and the ranking window's lookup of one player. In the hall
// the player is the battle server's guest: the channel button wraps after its third
// channel, the channel list offers the table's channels and the command panel's
// casino, coin exchange and point mall say nothing; once the battle has started the
// contest masks a nearby line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "FrameShot.h"
#include "features/contests/CrossBattle.h"
#include "features/contests/Qor_WCGForm.h"
#include "features/mall/MallState.h"
#include "features/minigames/MinigamesState.h"
#include "hud/ChannelPop.h"
#include "hud/ControlForm.h"
#include "hud/DlgButton.h"
#include "hud/HudState.h"
#include "hud/NoteForm.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "fixtures/DemoCrossLobby.h"
#include "fixtures/DemoGame.h"
#include "net/Commute.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_Grid.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/contests/ContestsState.h"

namespace {

struct CrossLobbyRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  static const Twb_NPC* Npc(const std::string& Name) {
    for (int32_t i = 0; i < wb_NPCManager->FCount; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) return n;
    return nullptr;
  }
  void ToLobbyHall() {
    ASSERT_TRUE(ChooseReply("跨服传令使", 3));
    const bool there = Until([] { return wb_SceneCtrl->FMapNo == fixtures::kDemoCrossLobbyMap && wb_SceneCtrl->FAwaitingPlacement == 0; }, 100);
    ASSERT_TRUE(there);
    Frames(5);
  }
  // The channel button's captions after N clicks.
  static std::vector<std::string> ChannelButtonCaptions(TDemoServerClient& Road, int N) {
    std::vector<std::string> captions;
    for (int i = 0; i < N; ++i) {
      Road.ClickOn(wb_ControlForm->FChannelButton);
      captions.push_back(wb_ControlForm->FChannelButton->Caption);
    }
    return captions;
  }
  // Text typed into the chat editor and sent; lines leave at most every two seconds.
  void Say(const std::string& Text) {
    ClickOn(wb_ControlForm->FChatEditor);
    Type(Text);
    Key(VK_RETURN);
    clock.Advance(2'000);
    Frames(2);
  }
  // The equipment requests (15) of the sword the demo character carries, and whether
  // the bag window's weapons page still shows it.
  static constexpr uint16_t kAncientSword = 11180;
  static constexpr size_t kWeaponsPage = 0;
  int SwordPutOnRequests() const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen())
      n += r.Message.size() >= 4 && r.Message[0] == '\x15' && static_cast<uint8_t>(r.Message[2]) == (kAncientSword & 0xFF) &&
                   static_cast<uint8_t>(r.Message[3]) == kAncientSword >> 8
               ? 1
               : 0;
    return n;
  }
  static bool SwordInBag() {
    for (const TOzm_GridItem& g : SessionSlot(&TItemsState::wb_ItemForm)->Grid->ItemLists[kWeaponsPage])
      if (g.ItemNo == kAncientSword) return true;
    return false;
  }
  static bool ChatShows(const std::string& Line) {
    for (const std::string& copy : wb_NoteForm->Copies())
      if (copy == Line) return true;
    return false;
  }
};

TEST_F(CrossLobbyRoad, TheLobbyMakesABattleWhoseCampStartsOnTheBattleGroundAndTheHallLeadsBack) {
  ASSERT_NO_FATAL_FAILURE(ToLobbyHall());
  ASSERT_TRUE(wb_Commute->FUseSecondSocket);
  const Twb_NPC* master = Npc("跨服战役主持");
  ASSERT_NE(master, nullptr);
  ASSERT_TRUE(ClickNpc(*master));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WCGForm) && SessionSlot(&TContestsState::wb_WCGForm)->Visible; }, 20));
  EXPECT_TRUE(SessionSlot(&TContestsState::wb_WCGForm)->FRows.empty());
  ClickOn(SessionSlot(&TContestsState::wb_WCGForm)->FJoinButton);
  EXPECT_TRUE(Noticed("请创立新游戏..."));

  // A new battle by name: asked, confirmed, sent; the camp opens for its creator with
  // the walker the server seats in camp 2.
  ClickOn(SessionSlot(&TContestsState::wb_WCGForm)->FCreateButton);
  ASSERT_TRUE(Until([] { return wb_TextInputForm && wb_TextInputForm->Visible; }, 20));
  Type("群英会");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm && wb_OKCancelForm->Visible; }, 20));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定将游戏名称设定为: 「群英会」？");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WCGSelParty) && SessionSlot(&TContestsState::wb_WCGSelParty)->Visible; }, 50));
  TQor_WCGSelParty& camp = *SessionSlot(&TContestsState::wb_WCGSelParty);
  EXPECT_EQ(SentCount("\x31\x27群英会"), 1);
  EXPECT_EQ(camp.FCreator, 1);
  Frames(3);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_CROSS_CAMP");

  // Nobody confirmed but the walker: the start is refused; the own confirm box asks
  // the server, whose answer lets the start through.
  ClickOn(camp.FStartButton);
  EXPECT_TRUE(Noticed("尚有人未确认,无法开启战役"));
  EXPECT_EQ(SentCount("\x31\x29"), 0);
  Click(camp.Left + 35, camp.Top + 66);
  ASSERT_TRUE(Until([&] { return SentCount(std::string("\x31\x2C\x01", 3)) == 1; }, 50));
  ASSERT_TRUE(Until([&] { return Logged("answers request 31 44"); }, 50));
  Frames(3);
  ClickOn(camp.FStartButton);
  ASSERT_TRUE(Until([&] { return SentCount("\x31\x29") == 1; }, 50));
  // The battle starts on the battle ground; the marshal's click only asks the server,
  // which leads back to the hall.
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == fixtures::kDemoCrossGroundMap && wb_SceneCtrl->FAwaitingPlacement == 0; }, 100));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGSelParty), nullptr);
  // The closed table shows the lobby again: the player closes it.
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WCGForm) && SessionSlot(&TContestsState::wb_WCGForm)->Visible; }, 50));
  ClickOn(SessionSlot(&TContestsState::wb_WCGForm)->FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WCGForm) == nullptr; }, 20));
  Frames(5);
  // The contest's rules hold on the battle ground: the button steps past the third
  // channel again, and a nearby line goes out under a mask.
  ASSERT_EQ(wb_ControlForm->FChannelButton->Caption, "轻声细语");
  EXPECT_EQ(ChannelButtonCaptions(*this, 1), std::vector<std::string>{"门派交谈"});
  ClickOn(wb_ControlForm->FChannelListButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_ChannelPop) && SessionSlot(&THudState::wb_ChannelPop)->Visible; }, 20));
  Click(180, SessionSlot(&THudState::wb_ChannelPop)->RowTop(2) + 3);
  ASSERT_EQ(wb_ControlForm->FChannel, 2);
  ASSERT_NO_FATAL_FAILURE(Say("列阵迎敌"));
  EXPECT_TRUE(ChatShows("<轻>蒙面人: 列阵迎敌"));
  // Nor does the ancient sword go on here: it stays in the bag, unasked.
  ASSERT_NO_FATAL_FAILURE(UseFromBag(kAncientSword, kWeaponsPage));
  Frames(10);
  EXPECT_TRUE(SwordInBag());
  EXPECT_EQ(SwordPutOnRequests(), 0);
  ClickOn(SessionSlot(&TItemsState::wb_ItemForm)->CloseButton);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20));
  const Twb_NPC* marshal = Npc("战场司令");
  ASSERT_NE(marshal, nullptr);
  ASSERT_TRUE(ClickNpc(*marshal));
  ASSERT_TRUE(Until([&] { return SentCount("\x31\x61") == 1; }, 50));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm), nullptr) << "on the battle ground the marshal opens nothing";
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == fixtures::kDemoCrossLobbyMap && wb_SceneCtrl->FAwaitingPlacement == 0; }, 100));
  Frames(5);

  // The hall's west spot leads back to the meadow.
  ClickMap(400 - wb_MapCtrl->FViewX, fixtures::kDemoCrossLobbyDoorY - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->GetX() == 400; }, 600));
  Frames(5);
  ClickMap(fixtures::kDemoCrossLobbyDoorX - wb_MapCtrl->FViewX, fixtures::kDemoCrossLobbyDoorY - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == 1000 && wb_SceneCtrl->FAwaitingPlacement == 0; }, 600));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(CrossLobbyRoad, TheHallsGuestTalksOnTheTableChannelsAndTheMallAndTheCasinoSayNothing) {
  ASSERT_NO_FATAL_FAILURE(ToLobbyHall());
  // The button keeps the meadow's names but wraps after the third, where the panel
  // stands since the world's entry.
  ASSERT_EQ(wb_ControlForm->FChannelButton->Caption, "轻声细语");
  EXPECT_EQ(ChannelButtonCaptions(*this, 3), (std::vector<std::string>{"千里传音", "传音入密", "轻声细语"}));

  // The channel list holds the table's three channels; the second talks at the table.
  ClickOn(wb_ControlForm->FChannelListButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_ChannelPop) && SessionSlot(&THudState::wb_ChannelPop)->Visible; }, 20));
  EXPECT_EQ(SessionSlot(&THudState::wb_ChannelPop)->RowCount(), 3);
  Click(180, SessionSlot(&THudState::wb_ChannelPop)->RowTop(1) + 3);
  ASSERT_EQ(wb_ControlForm->FChannel, 1);
  ASSERT_NO_FATAL_FAILURE(Say("各位好"));
  EXPECT_TRUE(ChatShows("<桌>" + wb_Role1->GetName() + ": 各位好"));
  EXPECT_EQ(SentCount("1.\x02各位好"), 1);

  // A guest wears the ancient sword, which the contest will not let on.
  ASSERT_NO_FATAL_FAILURE(UseFromBag(kAncientSword, kWeaponsPage));
  ASSERT_TRUE(Until([] { return !SwordInBag(); }, 30));
  EXPECT_EQ(SwordPutOnRequests(), 1);
  ClickOn(SessionSlot(&TItemsState::wb_ItemForm)->CloseButton);
  ASSERT_TRUE(Until([] { return !SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20));

  // The casino, the coin exchange and the point mall stay shut and ask nothing.
  ASSERT_NO_FATAL_FAILURE(RunCommand(2024));
  ASSERT_NO_FATAL_FAILURE(RunCommand(8022));
  ASSERT_NO_FATAL_FAILURE(RunCommand(8023));
  Frames(10);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolStore), nullptr);
  EXPECT_EQ(SentCount(std::string("\xC1\x06\x01", 3)), 0);
  EXPECT_EQ(SentCount(std::string("\xC1\x06\x02", 3)), 0);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(CrossLobbyRoad, TheHeraldsRecordsOpenTheLookupOfOnePlayer) {
  ASSERT_TRUE(ChooseReply("跨服传令使", 4));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WCGHistoryForm) && SessionSlot(&TContestsState::wb_WCGHistoryForm)->Visible; }, 50));
  TQor_WCGHistoryForm& w = *SessionSlot(&TContestsState::wb_WCGHistoryForm);
  EXPECT_EQ(w.FMode, 1);
  ASSERT_EQ(w.FServers.size(), 1u);
  Frames(3);
  // No server chosen yet.
  ClickOn(w.FLookupButton);
  EXPECT_TRUE(Noticed("请选择伺服器"));
  // The local server's row, then a name: its record is found.
  Click(w.Left + 260, w.Top + 88);
  EXPECT_EQ(w.FSelected, 0);
  ClickOn(w.FEditor);
  Type("hero10");
  ClickOn(w.FLookupButton);
  ASSERT_GE(w.FResult, 0);
  EXPECT_EQ(w.FRows[static_cast<size_t>(w.FResult)].Rank, 10);
  EXPECT_EQ(w.FSelected, -1);
  // One of the local server's below the ranks, and one of another server.
  Click(w.Left + 260, w.Top + 88);
  ClickOn(w.FEditor);
  Type("hero110");
  ClickOn(w.FLookupButton);
  ASSERT_GE(w.FResult, 0);
  EXPECT_EQ(w.FRows[static_cast<size_t>(w.FResult)].Rank, 0);
  Click(w.Left + 260, w.Top + 88);
  ClickOn(w.FEditor);
  Type("hero11");
  ClickOn(w.FLookupButton);
  EXPECT_EQ(w.FResult, -1);
  Frames(3);
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_CROSS_LOOKUP");
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
