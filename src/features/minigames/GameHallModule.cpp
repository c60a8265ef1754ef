// The game hall module: the hall window, its game-type and table-settings pop-up and
// the type the pop-up chose; the film window the command panel plays before two of
// its commands; the number lottery's purchase window with its number pop-up, its
// results window, the lotto exchange menu a won ticket claims through and the draw show with the panel of the player's picks; and the
// lottery words' prize window, king-card choice and word trade. The
// hall's server messages are handled with the other game-hall sub-codes of 184
// (shell/handlers/GameHallMessages.cpp), the lottery's with 151's.
#include "features/minigames/B_JPGAnim.h"
#include "features/minigames/GameHallState.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "features/minigames/Qor_Lotto2.h"
#include "features/minigames/TB_ChangeGiftForm.h"
#include "features/minigames/TB_ChangeWordForm.h"
#include "features/minigames/TB_LotteryAnim.h"
#include "features/minigames/TB_Num_Gift_Form.h"
#include "features/minigames/TB_SelectNumForm.h"
#include "world/session/GameModule.h"
#include "features/minigames/MinigamesState.h"

void RegisterGameHall(TGameModule& m) {
  m.Window(&TMinigamesState::wb_Casino);
  m.Window(&TMinigamesState::wb_CasinoMenu);
  m.Window(&TMinigamesState::wb_JPGAnim);
  m.Window(&TMinigamesState::wb_SelectNumForm);
  m.Window(&TMinigamesState::wb_SelectNumPop);
  m.Window(&TMinigamesState::wb_Num_Gift_Form);
  m.Window(&TMinigamesState::wb_QorLotto2);
  m.Window(&TMinigamesState::wb_LotteryAnim);
  m.Window(&TMinigamesState::wb_DataForm);
  m.Window(&TMinigamesState::wb_ChangeGiftForm);
  m.Window(&TMinigamesState::wb_ChooseWordForm);
  m.Window(&TMinigamesState::wb_ChangeWordForm);
  m.State<TGameHallState>();
}
