// The request builders' game-tier callers against the game's own objects: what they
// read for the requests and what they change after them.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/MartialLink.h"
#include "features/martial/StudyWugon.h"
#include "features/gm/GMForm.h"
#include "items/FirearmSlot.h"
#include "net/KeySchedule.h"
#include "net/requests/BankRequests.h"
#include "net/requests/GMRequests.h"
#include "net/requests/MovementRequests.h"
#include "support/OwnSender.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "support/ModuleSession.h"
#include "shell/input/GameActions.h"
#include "shell/stage/GameInputSeams.h"
#include "world/GameSet.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OwnRequests.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "StageFixture.h"
#include "features/martial/MartialState.h"
#include "features/gm/GMState.h"

// These registration functions are declared by hand, so their signatures must match the
// definitions or the binary will not link. Three of them build the fixture's session;
// RegisterBattle is used by the battle test alone, in a session of its own.
void RegisterBattle(TGameModule& m);
void RegisterGM(TGameModule& m);
void RegisterMartial(TGameModule& m);
void RegisterHookAnswers(TGameModule& m);

namespace {

// Each test gets fresh game objects, held by value and put behind the client's global pointers
// while it runs, so a test sets a field here and then calls client code that reads it through the
// global. Sent() hands over the requests gathered so far and empties the list, so a comparison
// covers just what went out since the previous one.
struct NetSeams : StageFixture {
  Twb_Role role;
  Twb_Man man;
  Twb_ManManager men;
  Twb_GameSet settings;
  Twb_PlayerManager players;
  TSC_GMForm gmForm;
  Twb_SceneCtrl scene;
  TDZ battleScene;

  // The globals as they were: earlier tests of this binary may have left objects there.
  Twb_Role* savedRole = nullptr;
  Twb_ManManager* savedMen = nullptr;
  Twb_GameSet* savedSettings = nullptr;
  Twb_PlayerManager* savedPlayers = nullptr;
  TSC_GMForm* savedGMForm = nullptr;
  Twb_SceneCtrl* savedScene = nullptr;
  TDZ* savedBattleScene = nullptr;
  // The callers send through the client's request builder, checked with a seeded key.
  TOwnSender sender;
  // The world whose states keep the game master's and the practice windows, with the
  // stage's answers (a quit-after-practice session leaves the game).
  std::unique_ptr<TModuleSession> world;
  // The sender is a pointer and is swapped like the others, but the key schedule is a global
  // object changed in place, so a whole copy of it is kept.
  Twb_MsgSender* savedSender = nullptr;
  Twb_KeySchedule savedKeys;

  void SetUp() override {
    StageFixture::SetUp();
    // The session must exist before wb_GMForm is exchanged below, because that slot lives in the
    // session's TGMState and not in a plain global.
    world = std::make_unique<TModuleSession>(std::initializer_list<TModuleSession::TRegister>{RegisterGM, RegisterMartial, RegisterHookAnswers});
    men.FOwnMan = &man;
    savedRole = std::exchange(wb_Role1, &role);
    savedMen = std::exchange(wb_ManManager, &men);
    savedSettings = std::exchange(wb_GameSet, &settings);
    savedPlayers = std::exchange(wb_PlayerManager, &players);
    savedGMForm = std::exchange(SessionState<TGMState>()->wb_GMForm, &gmForm);
    savedScene = std::exchange(wb_SceneCtrl, &scene);
    savedBattleScene = std::exchange(wb_DZ, &battleScene);
    savedSender = std::exchange(wb_MsgSender, sender.get());
    savedKeys = wb_KeySchedule;
    // This overwrites the global schedule, so the copy above has to be taken first.
    BuildSessionKeySchedule(std::string("\x01\x02\x03\x04", 4));
  }
  void TearDown() override {
    wb_Role1 = savedRole;
    wb_ManManager = savedMen;
    wb_GameSet = savedSettings;
    wb_PlayerManager = savedPlayers;
    // The slot is put back while the session still lives; after world.reset() the state that holds
    // it is gone.
    SessionState<TGMState>()->wb_GMForm = savedGMForm;
    wb_SceneCtrl = savedScene;
    wb_DZ = savedBattleScene;
    wb_MsgSender = savedSender;
    wb_KeySchedule = savedKeys;
    world.reset();
    StageFixture::TearDown();
  }
};

TEST_F(NetSeams, TheOwnRoleAndFigure) {
  man.FId = 145;
  man.FMapNo = 1300;
  TNetOwnFigure own;
  ASSERT_TRUE(OwnFigureValues(own));
  EXPECT_EQ(own.Id, 145);
  EXPECT_EQ(own.MapNo, 1300);
  EXPECT_EQ(OwnFigureId(), 145);

  TOwnSender s;
  // With FMoneyLock at 1 the request is held back altogether; at 0 it is the single byte 23.
  role.FMoneyLock = 1;
  SendOpenBank(s, role.FMoneyLock);
  EXPECT_TRUE(Sent().empty());
  role.FMoneyLock = 0;
  SendOpenBank(s, role.FMoneyLock);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x23"});
}

TEST_F(NetSeams, TheFriendsChatFindsMarkedFriendsAmongTheKnownPlayers) {
  settings.FFriendNames = {"Amy", "Bob", "Cat"};
  // Bob is marked but not among the known players, and Cat is known but lies past the end of the
  // tag list, so only id 7 is addressed. The packet is 04 FF, the count 1, the id in four bytes
  // with the low one first, a zero byte and the text.
  settings.FFriendTags = {"“", "“"};  // Cat has no mark at all
  players.GetByIndex(players.AddPlayer(7))->SetName("amy");  // names compare without ASCII case
  players.GetByIndex(players.AddPlayer(9))->SetName("Cat");
  Ctrl().SendFriendsChat("hi");
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x04\xFF\x01\x07\x00\x00\x00\x00hi", 10)});
}

TEST_F(NetSeams, TheFriendsChatGoesToMarkedKnownFriendsOnly) {
  // The mark is the two bytes A1 B0 ("“" in the code page), compared as bytes.
  EXPECT_EQ(std::string("“"), "\xA1\xB0");
  settings.FFriendNames = {"amy", "bob", "cat", "dan", "eve"};
  // Tags belong to names by index. Amy and eve pass both conditions, giving a count of 2 and the
  // ids 1 and 0x0102, the latter sent as 02 01 00 00: 3 + 4 + 4 + 1 + 2 = 14 bytes. The length is
  // passed explicitly because the literal contains zero bytes.
  settings.FFriendTags = {"\xA1\xB0", "", "\xA1\xB0", "\xA1\xB0 ", "\xA1\xB0"};
  for (const auto& [id, name] : std::vector<std::pair<int32_t, std::string>>{{1, "amy"}, {2, "bob"}, {4, "dan"}, {0x0102, "eve"}})
    players.GetByIndex(players.AddPlayer(id))->SetName(name);
  Ctrl().SendFriendsChat("hi");
  // bob is not marked, cat not known, dan's mark is another text.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x04\xFF\x02\x01\x00\x00\x00\x02\x01\x00\x00\x00hi", 14)});
  settings.FFriendTags.clear();
  Ctrl().SendFriendsChat("hi");  // nobody to send to: nothing
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NetSeams, FirearmArtsArePlacedByTheirClass) {
  // The pairs are a skill number and the slot expected for it. Different skills may share a slot:
  // 5500 and 5529 both give 11.
  for (const auto& [skill, slot] : std::vector<std::pair<int, int>>{
           {5500, 11}, {5501, 2}, {5506, 9}, {5507, 0}, {5509, 3}, {5510, 4}, {5522, 1}, {5529, 11}, {5530, 9}}) {
    uint8_t placed = 9;
    // The result comes back through the first argument, which is taken by reference.
    GetFirearmClass(placed, static_cast<uint16_t>(skill));
    EXPECT_EQ(placed, slot) << skill;
  }
}

TEST_F(NetSeams, BattleAndScene) {
  // This local session hides the fixture's member of the same name, which stays alive until
  // TearDown.
  TModuleSession world{{RegisterBattle}};  // the fight's answers to the scene
  battleScene.FWaitFlags.fill(1);
  // The role id 258 is 0x0102, hence the bytes 02 01 00 00 in the request. The calls with 11 and
  // -1 neither throw nor send anything.
  battleScene.QueryRoleInfo(2, 258);
  battleScene.QueryRoleInfo(10, 0);
  battleScene.QueryRoleInfo(11, 0);
  battleScene.QueryRoleInfo(-1, 0);
  EXPECT_EQ(battleScene.FWaitFlags[2], 0);
  EXPECT_EQ(battleScene.FWaitFlags[10], 0);
  EXPECT_EQ(battleScene.FWaitFlags[3], 1);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x96\x02\x02\x01\x00\x00", 6)});  // 10 only waits
  EXPECT_THROW(battleScene.QueryRoleInfo(3, 70'000), std::out_of_range);
  EXPECT_EQ(battleScene.FWaitFlags[3], 1);  // refused before the flag is touched

  EXPECT_FALSE(scene_links::BattleExists());
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  // BattleExists() follows this global pointer. The pointer does not own the fight, so it is set
  // back to null before fightBlock frees the object.
  wb_DZ_Fight = &fight;
  EXPECT_TRUE(scene_links::BattleExists());
  wb_DZ_Fight = nullptr;
  GameActions::NoteGMHeadquartersSent();
  EXPECT_EQ(scene.FGMHeadquarters, 1);
}

TEST_F(NetSeams, TheGameMasterValuesGoToTheWindowStack) {
  gmForm.FGMText = "go";
  EXPECT_EQ(ClientUiInput().InputState().GMWindowText, "go");
  TOwnSender s;
  // SendGMCommand returns what it sent, and KeepGMCommand stores that in the menu handler as the
  // last target, kind and text.
  wb_MenuHandler->KeepGMCommand(SendGMCommand(s, 258, 3, gmForm.FGMText));
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("s\x02\x01\x00\x00\x03go", 8)});
  EXPECT_EQ(wb_MenuHandler->GMTarget, 258u);
  EXPECT_EQ(wb_MenuHandler->GMKind, 3);
  EXPECT_EQ(wb_MenuHandler->GMText, "go");
  wb_MenuHandler->KeepGMCommand(SendGMValue(s, 259, 12, 8, 9));
  EXPECT_EQ(wb_MenuHandler->GMValue, 8u);
  EXPECT_EQ(wb_MenuHandler->GMKind2, 9);
  EXPECT_EQ(wb_MenuHandler->GMText, "go");  // not carried: kept
}

TEST_F(NetSeams, AWordedPracticeClosesThePracticeWindowThroughTheFrameQueues) {
  // Allocated with new because the window is handed to the menu handler, whose queue frees it
  // after the closing.
  auto* window = new TOzm_DrillWugon();
  wb_MenuHandler->AddForm(window);
  SessionState<TMartialState>()->wb_DrillWugon = window;
  MartialSendPractice(100, 5);  // no word: the window stays
  EXPECT_EQ(SessionSlot(&TMartialState::wb_DrillWugon), window);
  ASSERT_EQ(Sent().size(), 1u);
  // With the word set, the closing has two stages: the slot and the stack let go of the window at
  // once, while the object itself lives until ProcessQueues() runs.
  window->FPracticeWord = 5;
  MartialSendPractice(100, 5);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(sent[0].size() - 2), std::string("\x05\x00", 2));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
  EXPECT_FALSE(wb_MenuHandler->OnStack(window));
  wb_MenuHandler->ProcessQueues();  // frees it (the sanitizers watch)
  EXPECT_FALSE(Ctrl().FLeaving);
}

TEST_F(NetSeams, AQuitAfterPracticeSessionEndsTheGame) {
  TOzm_DrillWugon window;
  window.FQuitAfterPractice = 1;
  SessionState<TMartialState>()->wb_DrillWugon = &window;
  MartialSendPractice(100, 5);
  // The window is a local object, so the slot is emptied before it goes out of scope and leaves a
  // dangling pointer in the session.
  SessionState<TMartialState>()->wb_DrillWugon = nullptr;
  EXPECT_TRUE(Ctrl().FLeaving);
}

}  // namespace
