// The contests module: the contest query windows, the famous war, the team contests,
// the cross-server battles, the activity and contest events, the gift windows, the
// king contest, the map events and the contest services. Each part registers in its
// own file; this is the family's one entry.
#include "engine/util/FrameClock.h"
#include "features/contests/ActivityEvents.h"
#include "features/contests/ContestOpeners.h"
#include "features/contests/ContestServices.h"
#include "features/contests/CrossBattle.h"
#include "features/contests/FamousFight.h"
#include "features/contests/FamousHire.h"
#include "features/contests/PrizeHunter.h"
#include "features/contests/TeamContestOpeners.h"
#include "features/contests/qor_Pop_5.h"
#include "world/session/GameEvents.h"
#include "features/contests/GiftOpeners.h"
#include "features/contests/QuizScore.h"
#include "world/session/GameModule.h"
#include "features/contests/ShowMap.h"
#include "features/contests/ContestsState.h"
#include "ui/MenuHandler.h"

void RegisterContestWindows(TGameModule& m);
void RegisterTeamContestWindows(TGameModule& m);
void RegisterContestEvents(TGameModule& m);
void RegisterContestGifts(TGameModule& m);
void RegisterKingContest(TGameModule& m);
void RegisterMapEvents(TGameModule& m);

void RegisterContests(TGameModule& m) {
  // What the command panel and the items ask of the contests.
  m.On<TFamousFightOpenAsked>([](TFamousFightOpenAsked& e) { e.Open = SessionSlot(&TContestsState::wb_FamousFight) != nullptr; });
  m.On<TCommandsLockedAsked>([](TCommandsLockedAsked& e) { e.Locked = SessionValue(&TContestsState::FCommandsLocked) != 0; });
  m.On<TContestRunningAsked>([](TContestRunningAsked& e) { e.Running = SessionValue(&TContestsState::FContestFlag) != 0; });
  m.On<TQuizScoreAsked>([](TQuizScoreAsked&) { OpenQuizScore(); });
  m.On<TDayLoginAsked>([](TDayLoginAsked&) { OpenDayLoginWindow(); });
  m.On<TCardCollectionAsked>([](TCardCollectionAsked&) { OpenCardSystemWindow(); });
  m.On<TBonusFormAsked>([](TBonusFormAsked& e) { OpenBonusWindow(e.Mode, e.Text); });
  RegisterContestWindows(m);
  m.Window(&TContestsState::wb_ShowMap);
  m.On<TMazeMapAsked>([](TMazeMapAsked&) {
    // The cross-server area has no overlay.
    if (!wb_MenuHandler || !SessionSlot(&TContestsState::wb_ShowMap)) return;
    wb_MenuHandler->ShowMapOpen = 1;
    wb_MenuHandler->SetFocus(SessionSlot(&TContestsState::wb_ShowMap));
  });
  RegisterFamousFight(m);
  RegisterTeamContestWindows(m);
  RegisterCrossBattles(m);
  RegisterActivityEvents(m);
  RegisterContestEvents(m);
  RegisterContestGifts(m);
  RegisterKingContest(m);
  RegisterMapEvents(m);
  RegisterContestServices(m);
  m.On<TSectRaceAsked>([](TSectRaceAsked& e) { OpenSectRaceFor(e.School); });
  m.On<TConferenceAsked>([](TConferenceAsked& e) {
    if (e.OverPopUp) OpenConferencePage(e.Rows, e.Mode);
    else OpenHeroBoardPage(e.Rows, e.Mode);
  });
  m.On<TPrologueRead>([](TPrologueRead& e) {
    e.PopUpUp = SessionSlot(&TContestsState::wb_Pop5) != nullptr;
    OpenTaskPrompt(e.Kind, e.OpenedAt, wb_NowTime);
  });
  m.On<TBattleEntering>([](TBattleEntering&) { HideContestWindowsForBattle(); });
  m.On<TFamousWarWindowAsked>([](TFamousWarWindowAsked& e) { RunFamousService(e.Parameter); });
  m.On<TPrizeHunterCounterAsked>([](TPrizeHunterCounterAsked& e) { RunPrizeHunterService(e.Service); });
  m.On<TTeamContestAsked>([](TTeamContestAsked&) { OpenTeamContestQuery(); });
  m.On<TStagedDuelAsked>([](TStagedDuelAsked& e) { OpenStagedDuelChoice(e.Side, e.Mode); });
}
