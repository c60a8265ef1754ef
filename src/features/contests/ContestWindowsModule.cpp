// The contest query windows' module: the sign-up box, the martial-arts and sect
// contest query and history windows and the prize ranking form, with the hero-board
// group the conference pop-up remembers for the stay.
#include <initializer_list>

#include "engine/util/NotBuilt.h"
#include "features/contests/ContestOpeners.h"
#include "features/contests/ContestQueryState.h"
#include "features/contests/FactionRaceForm.h"
#include "features/contests/GuessLight.h"
#include "features/contests/JoinRaceForm.h"
#include "features/contests/PrizeForm.h"
#include "features/contests/QuizScore.h"
#include "features/contests/StitchQA.h"
#include "features/contests/WugonRaceForm.h"
#include "features/contests/qor_Pop_5.h"
#include "ui/MenuHandler.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/contests/Qor_WCGForm.h"
#include "features/contests/ContestsState.h"

// Binds two session states, one event that needs the lanterns and one window slot for each contest
// window. The handlers hold no window or state pointer of their own: each looks its target up when
// the event arrives, so it follows the current session.
void RegisterContestWindows(TGameModule& m) {
  m.State<TContestQueryState>();
  m.State<TGuessLightsState>();
  m.On<TRiddleLanternsDrawOrderAsked>([](TRiddleLanternsDrawOrderAsked& e) {
    // GuessLights is asked anew at each draw-order event and may give null, in which case nothing
    // is collected.
    if (TOzm_GuessLightHandler* lights = GuessLights()) lights->CollectVisible(e.ViewX, e.ViewY);
  });
  m.Window(&TContestsState::wb_JoinRaceForm);
  m.Window(&TContestsState::wb_WugonRaceForm);
  m.Window(&TContestsState::wb_WugonHistoryForm);
  m.Window(&TContestsState::wb_FactionRaceForm);
  m.Window(&TContestsState::wb_FactionHistoryForm);
  m.Window(&TContestsState::wb_PrizeForm);
  m.Window(&TContestsState::wb_StitchQA);
  m.Window(&TContestsState::wb_QorStitchQA);
  m.Window(&TContestsState::wb_QorInquireQA);
  m.Window(&TContestsState::wb_QorQAExchange);
  m.Window(&TContestsState::wb_WCGHistoryForm);
  m.Window(&TContestsState::wb_Pop5);
  m.Window(&TContestsState::wb_WCGSelParty);
  m.Window(&TContestsState::wb_WCGForm);
  // Small game 17's end takes its question form away.
  m.On<TQuestionFormEnded>([](TQuestionFormEnded&) {
    // The slot is null when no question form is open, and the end of the game then closes nothing.
    if (TOzm_StitchQA* quiz = SessionSlot(&TContestsState::wb_StitchQA)) quiz->Close();
  });
}

void OpenSectRaceFor(uint16_t School) {
  if (!wb_GameSession) return NotBuilt("features/contests", "the sect contest window outside the world");
  // Open hands back the window itself, so the school is applied to the very window that now fills
  // the slot.
  wb_GameSession->Open(&TContestsState::wb_FactionRaceForm).OpenForSect(School);
}

void OpenHeroBoardPage(int32_t Rows, int32_t Mode) {
  // A pop-up that is already open wins: the new Rows and Mode are dropped and its page stays as it
  // was.
  if (SessionSlot(&TContestsState::wb_Pop5)) return;
  OpenConferencePage(Rows, Mode);
}

void HideContestWindowsForBattle() {
  if (!wb_MenuHandler) return;
  // Only the sect and martial-arts query and history windows are put away here; the prize form,
  // the sign-up box and the question windows are left alone. A slot without a window puts a null
  // in the list, hence the test in the loop.
  for (Twb_GrBasic* w : std::initializer_list<Twb_GrBasic*>{SessionSlot(&TContestsState::wb_FactionHistoryForm), SessionSlot(&TContestsState::wb_FactionRaceForm),
                                                           SessionSlot(&TContestsState::wb_WugonHistoryForm), SessionSlot(&TContestsState::wb_WugonRaceForm)})
    if (w) wb_MenuHandler->HideLater(w);
}
