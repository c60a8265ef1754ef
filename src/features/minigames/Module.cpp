// The mini-games module: the game hall with its film window, the number lottery's
// windows and the lottery words (GameHallModule.cpp), the mahjong table's messages
// (MahjongMessages.cpp). This is the family's one entry.
#include "features/minigames/TB_Num_Gift_Form.h"
#include "features/minigames/TB_SelectNumForm.h"
#include "world/session/GameEvents.h"
#include "features/minigames/B_JPGAnim.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "features/minigames/MinigamesState.h"
#include "features/minigames/SceneGames.h"
#include "world/session/GameModule.h"
#include "world/session/StateHandlers.h"

void RegisterGameHall(TGameModule& m);

void RegisterMinigames(TGameModule& m) {
  // The one cursor hand-back, shared with the game hall.
  m.On<TCursorActivityResumed>([](TCursorActivityResumed&) { CasinoCursorHandBack(); });
  m.On<TCasinoOpenAsked>([](TCasinoOpenAsked& e) { e.Open = SessionSlot(&TMinigamesState::wb_Casino) != nullptr; });
  m.On<TGameHallMenuAsked>([](TGameHallMenuAsked&) { TOzm_CasinoMenu::OpenMode(1); });
  // The film's end goes on with the raiser's step; a film that cannot play goes on at once.
  m.On<TFilmAsked>([](TFilmAsked& e) {
    TB_JPGAnim::Open(static_cast<uint8_t>(e.Film));
    if (TB_JPGAnim* film = SessionSlot(&TMinigamesState::wb_JPGAnim)) film->FOnEnd = e.Then;
    else if (e.Then) e.Then();
  });
  // The scene's small games and the hall's table games.
  m.On<TSmallGameAsked>([](TSmallGameAsked& e) { e.Made = MakeSmallGame(e.Game, e.Setup); });
  RegisterGameHall(m);
  TStateHandlers<TMinigamesState> h(m);
  RegisterMahjongHandlers(h);
  h.Sub<&TMinigamesState::OnLotteryPeriod>(188, 78);
  m.On<TNumberLotteryAsked>([](TNumberLotteryAsked&) { TB_SelectNumForm::OpenFromEffect(); });
  m.On<TNumberLotteryResultsAsked>([](TNumberLotteryResultsAsked&) { TB_Num_Gift_Form::OpenFromEffect(); });
}
