// The seams through which the lower libraries reach the game answer from the game's
// live objects: the network client's view of the role, figure and fight, the timed
// effects' play time and flags, notices and the window stack's routes to the stage.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameStateFixture.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/Folders.h"
#include "engine/effects/EffectManager.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/children/Ozm_KidsMenu.h"
#include "features/contests/Qor_WCGForm.h"
#include "features/contests/qor_Pop_5.h"
#include "features/lanterns/Cs_TextInputForm.h"
#include "fixtures/KFNameWriter.h"
#include "fixtures/PictureWriter.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "items/ChatAsks.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "items/ItemInfoReads.h"
#include "items/ListPopAsks.h"
#include "items/CommandAsks.h"
#include "items/Ozm_Form.h"
#include "items/Ozm_TextInputForm.h"
#include "net/Commute.h"
#include "net/NetGame.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/RaceRoutes.h"
#include "scene/Fep_Effect.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartData.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "shell/MainForm.h"
#include "shell/input/GameActions.h"
#include "shell/login/DeleteRoleForm.h"
#include "world/GameSet.h"
#include "shell/stage/GameInputSeams.h"
#include "shell/stage/GameSeams.h"
#include "support/FakeKeys.h"
#include "support/Headless.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "support/OwnSender.h"
#include "support/TempFolder.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/SharedInterface.h"
#include "ui/UiGame.h"
#include "ui/kits/Tol_SelectForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/OwnRequests.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/StallControl.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/contests/ContestsState.h"
#include "world/WorldState.h"

void RegisterContestWindows(TGameModule& m);

void RegisterStageAnswers(TGameModule& m);
void RegisterHud(TGameModule& m);
void RegisterBattle(TGameModule& m);

namespace {

struct GameSeams : GameStateFixture {};

TEST_F(GameSeams, TheNetworkClientSeesTheOwnRoleFigureAndFight) {
  TModuleSession world{{RegisterStageAnswers}};  // the stage's answers to the scene
  INetGame& game = NetGame();
  role.FBirth = {1, 2, 3, 4, 5, 6, 7, 8};
  ASSERT_NE(game.OwnBirth(), nullptr);
  EXPECT_EQ((*game.OwnBirth())[5], 6);
  own.FX = 120;
  own.FY = 340;
  own.FMapNo = 1000;
  TNetOwnFigure figure;
  ASSERT_TRUE(OwnFigureValues(figure));
  EXPECT_EQ(figure.X, 120);
  EXPECT_EQ(figure.Y, 340);
  EXPECT_EQ(figure.MapNo, 1000);

  EXPECT_FALSE(game.SendUnthrottled());
  own.FOnShip = 1;  // aboard a ship
  EXPECT_TRUE(game.SendUnthrottled());
  own.FOnShip = 0;
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;  // in a battle
  wb_DZ_Fight = &fight;
  EXPECT_TRUE(game.SendUnthrottled());
  wb_DZ_Fight = nullptr;

  // The scene's walk supersedes the stage controller's waiting report.
  Ctrl().FWalkPending = true;
  scene_links::CancelWalkReport();
  EXPECT_FALSE(Ctrl().FWalkPending);

  wb_ManManager = nullptr;
  wb_Role1 = nullptr;
  EXPECT_FALSE(OwnFigureValues(figure));
  EXPECT_EQ(OwnFigureId(), 0);
  EXPECT_EQ(game.OwnBirth(), nullptr);
}

// The walk report counts the race's checkpoints and the marker on the course shows
// the next one: both go through the role's route and checkpoint to the one course
// table, so the marker moves on exactly when a checkpoint is reached.
TEST_F(GameSeams, TheRaceMarkerStandsOnTheCheckpointTheWalkReportTestsNext) {
  const bool ownScreen = !wb_ScreenPic;
  if (ownScreen) CreateScreenPictures();
  for (auto& p : role.FAspectPics) {
    p = std::make_unique<Twb_Mem8bit>();
    ASSERT_TRUE(p->LoadFromBytes(fixtures::BuildRle8Picture(1, 1, 0, 0, {0, 0x1234}, {1})));
  }
  role.FMarkerFlag = 1;
  role.FMarkerTime = wb_NowTime;  // no frame step: frame 0 of each picture
  role.FRaceRoute = 1;
  role.FRaceCheckpoint = 1;
  role.FRaceFinishOpen = 1;
  own.FMapNo = kRaceMap;
  const TRaceCheckpoint first = wb_RaceRoutes[0][0], next = wb_RaceRoutes[0][1];
  // Whether the marker is drawn at the checkpoint, with the view 10 pixels up and left.
  const auto markerOn = [&](const TRaceCheckpoint& c) {
    wb_ScreenPic->At(10, 10) = 0;
    role.DrawAspectMarker(c.X - 10, c.Y - 10);
    return wb_ScreenPic->At(10, 10) == 0x1234;
  };
  EXPECT_TRUE(markerOn(first));
  EXPECT_FALSE(markerOn(next));

  sender_test::TFakeKeys keys;
  TOwnSender sender;
  sender.SetCheckKeys(&keys);
  own.FX = first.X;
  own.FY = first.Y;
  Twb_MsgSender* const savedSender = std::exchange(wb_MsgSender, sender.get());
  SendOwnWalkReport(1, 2, 3, 4);
  wb_MsgSender = savedSender;
  EXPECT_EQ(Sent().back(), std::string("\x9B\x2C\x01\x00", 4));
  EXPECT_EQ(role.FRaceCheckpoint, 2);
  EXPECT_FALSE(markerOn(first));
  EXPECT_TRUE(markerOn(next));

  if (ownScreen) FreeScreenPictures();
}

TEST_F(GameSeams, NoticesAndEffectsReachTheGameStage) {
  AddNotice("x", 3);
  AddNoticeChatLine("y", 12, true, -1);
  ASSERT_EQ(notes.FMessages.size(), 1u);
  EXPECT_EQ(notes.FMessages[0].Colour, 3);
  ASSERT_EQ(notes.FChatLines.size(), 1u);
  EXPECT_EQ(notes.FChatLines[0].Channel, 12);
  wb_NoteForm = nullptr;
  AddNotice("nobody", 0);  // outside the game stage: dropped

  TEffectManager::SetStateFlags(1, 0x4);
  EXPECT_EQ(role.FEffectFlags, 4);
  // The conditions read the one online-time count of the world, in units of 75 s.
  TModuleSession world;
  uint32_t units = 143;
  const TEventAnswer<TOnlineUnitsAsked> online(world.Modules, [&](TOnlineUnitsAsked& e) { e.Units = units; });
  EffectParam atLeast3{};
  atLeast3.NameIndex = 27;
  atLeast3.Value = 3;  // three hours: 144 units
  TEffectManager manager;
  EXPECT_FALSE(manager.CheckCondition(atLeast3));
  units = 144;
  EXPECT_TRUE(manager.CheckCondition(atLeast3));
}

TEST_F(GameSeams, TheSharedInterfaceMakesTheGamesWindowsInTheirPlace) {
  // The fixture made the interface before the stage controller installed the seams.
  FreeSharedInterface();
  CreateSharedInterface();
  const Twb_MenuHandler& h = *wb_MenuHandler;
  ASSERT_EQ(h.FormList.Count(), 10);
  EXPECT_EQ(h.FormList.Get(5), wb_OKCancelForm);
  EXPECT_EQ(h.FormList.Get(6), wb_OzmForm);
  EXPECT_EQ(h.FormList.Get(7), wb_OzmOKCancelForm);
  EXPECT_EQ(h.FormList.Get(8), wb_NameInputForm);
  EXPECT_EQ(h.FormList.Get(9), wb_SelectForm);
}

// The windows their users make on first use leave with the shared interface.
TEST_F(GameSeams, TheGamesWindowsMadeOnFirstUseAreFreedWithTheSharedInterface) {
  MakeDeleteRoleForm();
  wb_MenuHandler->AddForm(wb_OzmTextInputForm = new TOzm_TextInputForm(TOzm_TextInputForm::kNoList));
  FreeSharedInterface();
  EXPECT_EQ(wb_DeleteRoleForm, nullptr);
  EXPECT_EQ(wb_OzmTextInputForm, nullptr);
  CreateSharedInterface();
}

TEST_F(GameSeams, TheDialogsAndTheCursorSeeTheScene) {
  Twb_SceneCtrl scene;
  wb_SceneCtrl = &scene;
  IUiGame& game = UiGame();
  scene.FSceneKind = 3;
  EXPECT_EQ(game.SceneKind(), 3);
  int32_t x = 0, y = 0;
  own.FX = 30;
  own.FY = 40;
  ASSERT_TRUE(list_pop::OwnPosition(x, y));
  EXPECT_EQ(x + y, 70);
  wb_NowTime = kStart + 5;
  game.StampActionTimer();
  game.SetActionTimerRunning(true);
  EXPECT_EQ(scene.FTimedActionStart, kStart + 5);
  EXPECT_EQ(scene.FTimedAction, 1);
  // OK of a confirmation is refused while the small game runs.
  bool confirmed = true;
  wb_OKCancelForm->Confirm(1, "q", [&](bool ok, int32_t) { confirmed = ok; });
  wb_OKCancelForm->OK();
  EXPECT_FALSE(confirmed);
  EXPECT_EQ(notes.FMessages.back().Text, "请先离开小游戏");
  wb_SceneCtrl = nullptr;
  EXPECT_EQ(game.SceneKind(), -1);
}

// The study notice, the small games' refusals and the choice lists name the arts from
// the martial-arts manager; without one the names stay empty.
TEST_F(GameSeams, ArtNamesComeFromTheMartialArtsManager) {
  TModuleSession world{{RegisterBattle}};  // the fight's answers to the scene
  TTempFolder data;
  data.Put("dat/KFName.dat", fixtures::BuildKFNameFile(fixtures::DemoArtNames()));
  const std::string savedData = std::exchange(wb_DataFolder, data.Client());
  TSC_KFManager kf;
  wb_DataFolder = savedData;
  // The manager of an earlier client start in this process stays aside meanwhile.
  TSC_KFManager* const savedKF = std::exchange(wb_KFManager, nullptr);
  EXPECT_EQ(UiGame().ArtName(3202), "");
  wb_KFManager = &kf;
  EXPECT_EQ(UiGame().ArtName(3202), "碧水剑法");
  EXPECT_EQ(scene_links::ArtName(320201), "碧水剑法");
  // A disciple of sect 32 whose art 3202 is at level 60 may not play its small game.
  Twb_Player player(10001);
  player.FSectId = 32;
  own.FPlayer = &player;
  role.FArts[0].ArtNo = 3202;
  role.FArts[0].Level = 60;
  Twb_SceneCtrl scene;
  TFep_Effect effect;
  effect.FKind = 18;
  effect.FP1 = 7;
  EXPECT_FALSE(scene.LaunchSmallGame(effect));
  EXPECT_EQ(notes.FMessages.back().Text, "碧水剑法等级不符");
  wb_KFManager = savedKF;
  own.FPlayer = nullptr;
}

// The spouse chosen as the child's nanny stays with the command panel; one out of
// reach is not chosen.
TEST_F(GameSeams, TheCommandPanelRemembersTheNannyChosenInTheChildsMenu) {
  TModuleSession world{{RegisterHud}};  // the panel's module keeps what the child windows tell it
  Twb_CommandForm panel;
  wb_CommandForm = &panel;
  role.FSpouseId = 20002;
  Twb_Man spouse;
  spouse.FId = 20002;
  own.SetX(400);
  own.SetY(300);
  spouse.SetX(551);
  spouse.SetY(300);
  TOzm_KidsMenu::OnNannyClicked(&spouse);
  EXPECT_EQ(panel.FNannyId, 0);
  spouse.SetX(550);
  spouse.SetY(310);
  TOzm_KidsMenu::OnNannyClicked(&spouse);
  EXPECT_EQ(panel.FNannyId, 20002);
  wb_CommandForm = nullptr;
}

// The command panel asks the connection whether it is a guest on another server and
// whether that server is the cross-server one.
TEST_F(GameSeams, TheCommandPanelSeesTheConnectionsGuestAndCrossServerFlags) {
  Twb_Commute connection;
  Twb_Commute* saved = wb_Commute;
  wb_Commute = &connection;
  for (const auto& [guest, cross] : {std::pair{0, 0}, {1, 0}, {0, 1}, {1, 1}}) {
    connection.FGuestServer = static_cast<uint8_t>(guest);
    connection.FCrossServerMode = static_cast<uint8_t>(cross);
    EXPECT_EQ(command_asks::GuestServer(), guest == 1);
    EXPECT_EQ(command_asks::CrossServerMode(), cross == 1);
  }
  wb_Commute = saved;
}

TEST_F(GameSeams, TheNamePromptListsThePlayersNearTheOrganisationsFriendsAndPermits) {
  TModuleSession tables;  // the world the test lends its tables to
  Twb_SceneCtrl scene;  // a tile map: the characters of this frame's draw list
  wb_SceneCtrl = &scene;
  Twb_MapCtrl map;
  wb_MapCtrl = &map;
  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  const auto place = [&](int32_t id, int32_t x, int32_t y, const char* name) {
    if (name) players.GetByIndex(players.AddPlayer(id))->SetName(name);
    Twb_Man* m = men.GetByIndex(men.AddMan(id));
    m->SetX(x);
    m->SetY(y);
    map.AddDrawOrder(m, 0, x, y);
  };
  place(2, 1500, 1400, "corner");  // the edges belong to the area
  place(3, 1501, 1000, "right");
  place(4, 1000, 599, "above");
  place(5, 1000, 1000, nullptr);  // a figure whose name has not come yet
  place(6, 600, 700, "near");
  EXPECT_EQ(list_pop::NearbyPlayerNames(TRect{500, 600, 1500, 1400}), (std::vector<std::string>{"near", "corner"}));

  Twb_OrgManager orgs;
  orgs.Items[0] = std::make_unique<Twb_Organization>();
  orgs.Items[0]->Name = "org0";
  orgs.Items[2] = std::make_unique<Twb_Organization>();
  orgs.Items[2]->Name = "org2";
  orgs.Top = 3;
  SessionValue(&TWorldState::wb_OrgManager) = &orgs;
  EXPECT_EQ(list_pop::OrganisationNames(), (std::vector<std::string>{"org0", "org2"}));
  Twb_GameSet settings;
  settings.FFriendNames = {"f1", "f2"};
  Twb_GameSet* oldSettings = std::exchange(wb_GameSet, &settings);
  {
    // The friends are the settings', which the stage answers for.
    TModuleSession world{{RegisterStageAnswers}};
    EXPECT_EQ(list_pop::FriendNames(), settings.FFriendNames);
  }
  Twix_HighLevelSkill skill;
  skill.FPermitMode = 1;
  skill.FPermitNames[1] = "p";
  SessionValue(&TWorldState::wb_HighLevelSkill) = &skill;
  EXPECT_EQ(list_pop::WorkPermitMode(), 1);
  EXPECT_EQ(list_pop::WorkPermitNames(), (std::vector<std::string>{"", "p", "", "", ""}));

  SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
  wb_GameSet = oldSettings;
  SessionValue(&TWorldState::wb_OrgManager) = nullptr;
  wb_PlayerManager = nullptr;
  wb_MapCtrl = nullptr;
  wb_SceneCtrl = nullptr;
  EXPECT_TRUE(list_pop::NearbyPlayerNames(TRect{0, 0, 9999, 9999}).empty());
  EXPECT_TRUE(list_pop::OrganisationNames().empty());
}

TEST_F(GameSeams, TheContestNpcsOpenTheLobbyAndTheConferenceOnce) {
  // The contest windows are the world's session's, made by their module.
  TModuleSession world{{RegisterContestWindows}};
  TClientUiInput& game = ClientUiInput();
  own.FMapNo = 15049;
  EXPECT_EQ(game.OwnMapNo(), 15049);
  EXPECT_FALSE(GameActions::ContestWindowsOpen());
  GameActions::OpenContestLobby();
  TQor_WCGForm* lobby = SessionSlot(&TContestsState::wb_WCGForm);
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(wb_MenuHandler->OnStack(lobby));
  EXPECT_TRUE(lobby->Visible);
  EXPECT_TRUE(GameActions::ContestWindowsOpen());
  GameActions::OpenContestLobby();
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm), lobby);
  GameActions::OpenContestPage(5, 255);
  ASSERT_NE(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FPage, 5);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FSub, 255);
  EXPECT_EQ(wb_MenuHandler->Focus, SessionSlot(&TContestsState::wb_Pop5));
  world.Leave();
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm), nullptr);
  men.FOwnMan = nullptr;
  EXPECT_EQ(game.OwnMapNo(), -1);
}

struct GameSeamsForm : THeadlessTest {};

TEST_F(GameSeamsForm, TheMainFormLendsItsBackBufferWhileItLives) {
  {
    TForm1 form;
    form.FTransferTarget = 384'679;
    ASSERT_EQ(Form1, &form);  // whose transfer target the session check carries
    EXPECT_EQ(Form1->FTransferTarget, 384'679u);
    EXPECT_EQ(GameBackBuffer(), &form.DXDraw1.Surface());
  }
  EXPECT_EQ(GameBackBuffer(), nullptr);
  EXPECT_EQ(Form1, nullptr);
}

}  // namespace

namespace {

// The drink rule spares a character whose item-31142 flag is set (the month fee
// kept by the stage does the same); an escort companion on the own figure waives the
// cost but not the rule, and the mercenary following it waives nothing.
TEST_F(GameSeams, TheDrinkRuleSparesTheItem31142FlagAndAnEscortWaivesTheCost) {
  TModuleSession world{{RegisterStageAnswers}};
  role.FItem31142Flag = 0;
  EXPECT_FALSE(chat_asks::DrinkRule().Exempt);
  EXPECT_FALSE(chat_asks::DrinkRule().Free);
  own.SetNamedCart(43001, "阿福");
  EXPECT_FALSE(chat_asks::DrinkRule().Free) << "a mercenary";
  own.SetCart(51031);
  EXPECT_FALSE(chat_asks::DrinkRule().Exempt);
  EXPECT_TRUE(chat_asks::DrinkRule().Free) << "the escorted rich man";
  own.RemoveCart();
  EXPECT_FALSE(chat_asks::DrinkRule().Free);
  role.FItem31142Flag = 1;
  EXPECT_TRUE(chat_asks::DrinkRule().Exempt);
  EXPECT_TRUE(chat_asks::DrinkRule().Free);
  role.FItem31142Flag = 0;
  own.RemoveNamedCart();
}

// The item pop-up's countdowns are the two rented stall times (state 1 frozen), and
// a ticket's stations those of its cart line.
TEST_F(GameSeams, TheItemPopUpReadsTheStallTimesAndTheCartStations) {
  TModuleSession world;
  const TStallControl saved = SessionValue(&TWorldState::wb_StallControl);
  SessionValue(&TWorldState::wb_StallControl).DurationA = 3600;
  SessionValue(&TWorldState::wb_StallControl).StartA = 100;
  SessionValue(&TWorldState::wb_StallControl).StateA = 2;
  SessionValue(&TWorldState::wb_StallControl).DurationB = 90;
  SessionValue(&TWorldState::wb_StallControl).StartB = 1000;
  SessionValue(&TWorldState::wb_StallControl).StateB = 1;
  const TItemInfoCountdown a = item_info::Countdown(1), b = item_info::Countdown(2);
  EXPECT_EQ(a.Start, 100u);
  EXPECT_EQ(a.Duration, 3600);
  EXPECT_FALSE(a.Frozen);
  EXPECT_EQ(b.Start, 1000u);
  EXPECT_EQ(b.Duration, 90);
  EXPECT_TRUE(b.Frozen);
  SessionValue(&TWorldState::wb_StallControl) = saved;
  const std::vector<size_t> counts{10, 10, 12, 12, 3, 3};
  for (int line = 1; line <= 6; ++line) {
    const std::vector<std::string> names = item_info::StationNames(line);
    EXPECT_EQ(names.size(), counts[static_cast<size_t>(line - 1)]) << line;
    EXPECT_EQ(names.front(), CartStationName(line, 1));
  }
  EXPECT_TRUE(item_info::StationNames(7).empty());
}

}  // namespace
