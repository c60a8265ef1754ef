// The mini-games module: the game hall with its film window, the number lottery's
// windows and the lottery words (GameHallModule.cpp). This is the family's one entry.
#include "features/minigames/TB_Num_Gift_Form.h"
#include "features/minigames/TB_SelectNumForm.h"
#include "world/session/GameEvents.h"
#include "features/minigames/Ozm_Casino.h"
#include "world/session/GameModule.h"

void RegisterGameHall(TGameModule& m);

void RegisterMinigames(TGameModule& m) {
  // The one cursor hand-back, shared with the game hall.
  m.On<TCursorActivityResumed>([](TCursorActivityResumed&) { CasinoCursorHandBack(); });
  RegisterGameHall(m);
  m.On<TNumberLotteryAsked>([](TNumberLotteryAsked&) { TB_SelectNumForm::OpenFromEffect(); });
  m.On<TNumberLotteryResultsAsked>([](TNumberLotteryResultsAsked&) { TB_Num_Gift_Form::OpenFromEffect(); });
}
