#pragma once
// The windows of the minigames for one stay in the world, each lent to its slot
// while it lives. The game session makes the state at world entry and frees it at leave,
// after the windows.
#include <cstdint>

#include "features/minigames/Lotteries.h"
#include "world/session/GameSession.h"

class TB_ChangeGiftForm;
class TB_ChangeWordForm;
class TB_ChooseWordForm;
class TB_DataForm;
class TB_GoBang;
class TB_GoGame;
class TB_JPGAnim;
class TB_LotteryAnim;
class TB_Num_Gift_Form;
class TB_SelectNumForm;
class TB_SelectNumPop;
class TOzm_Casino;
class TOzm_CasinoMenu;
class TQOR_Mj;
class TPayloadReader;
class TQor_Lotto2;
class TSessionContext;
class TTol_ChessMJ;
class TTol_Poker;
class Twix_ChessMan;

struct TMinigamesState : TFeatureState {
  // The table while it is open; null otherwise.
  TQor_Lotto2* wb_QorLotto2 = nullptr;
  // The live hall, or null.
  TOzm_Casino* wb_Casino = nullptr;
  TB_ChangeGiftForm* wb_ChangeGiftForm = nullptr;
  TB_ChooseWordForm* wb_ChooseWordForm = nullptr;
  TB_LotteryAnim* wb_LotteryAnim = nullptr;
  TB_DataForm* wb_DataForm = nullptr;
  // The table while its small game runs; null otherwise.
  TOzm_CasinoMenu* wb_CasinoMenu = nullptr;
  TB_SelectNumForm* wb_SelectNumForm = nullptr;
  TB_SelectNumPop* wb_SelectNumPop = nullptr;
  TB_JPGAnim* wb_JPGAnim = nullptr;
  TB_Num_Gift_Form* wb_Num_Gift_Form = nullptr;
  TB_ChangeWordForm* wb_ChangeWordForm = nullptr;
  // The hall's tables, each while its small game runs (it lends itself at its making
  // and lets go at its end); null otherwise.
  TQOR_Mj* wb_MjTable = nullptr;
  TTol_Poker* wb_Poker = nullptr;
  TTol_ChessMJ* wb_ChessMJ = nullptr;
  Twix_ChessMan* wb_ChessMan = nullptr;
  TB_GoGame* wb_GoGame = nullptr;
  TB_GoBang* wb_GoBangGame = nullptr;
  // What the server put into the lottery windows during the stay.
  TLotteryWindows wb_Lotteries;
  // The number lottery's current period, as the estate messages last gave it; the
  // lottery's own window compares its period with it.
  uint16_t wb_LotteryPeriod = 0;

  // The mahjong table's messages (MahjongMessages.cpp, 184/51 to 65), each read whole
  // into the running table; dropped while none runs.
  void OnMjDice(TSessionContext& c, TPayloadReader& r);
  void OnMjDeal(TSessionContext& c, TPayloadReader& r);
  void OnMjFlowers(TSessionContext& c, TPayloadReader& r);
  void OnMjHandOver(TSessionContext& c, TPayloadReader& r);
  void OnMjExposedKong(TSessionContext& c, TPayloadReader& r);
  void OnMjConcealedKong(TSessionContext& c, TPayloadReader& r);
  void OnMjPung(TSessionContext& c, TPayloadReader& r);
  void OnMjDraw(TSessionContext& c, TPayloadReader& r);
  void OnMjDiscard(TSessionContext& c, TPayloadReader& r);
  void OnMjChow(TSessionContext& c, TPayloadReader& r);
  void OnMjTurn(TSessionContext& c, TPayloadReader& r);
  void OnMjDecision(TSessionContext& c, TPayloadReader& r);
  void OnMjAddedKong(TSessionContext& c, TPayloadReader& r);
  void OnMjResults(TSessionContext& c, TPayloadReader& r);
  void OnMjClaimTimeUp(TSessionContext& c, TPayloadReader& r);
  // 188/78: the number lottery's current period (Lotteries.cpp).
  void OnLotteryPeriod(TSessionContext& c, TPayloadReader& r);
};

// The state of the current session; null outside the world.
inline TMinigamesState* MinigamesState() { return SessionState<TMinigamesState>(); }

// The running table of each hall game in the current stay; null without one and
// outside the world.
inline TQOR_Mj* MjTable() { return SessionSlot(&TMinigamesState::wb_MjTable); }
inline TTol_Poker* PokerGame() { return SessionSlot(&TMinigamesState::wb_Poker); }
inline TTol_ChessMJ* ChessMJGame() { return SessionSlot(&TMinigamesState::wb_ChessMJ); }
inline Twix_ChessMan* ChessManGame() { return SessionSlot(&TMinigamesState::wb_ChessMan); }
inline TB_GoGame* GoGame() { return SessionSlot(&TMinigamesState::wb_GoGame); }
inline TB_GoBang* GoBangGame() { return SessionSlot(&TMinigamesState::wb_GoBangGame); }

// The number lottery's period of the current stay; 0 before the estate messages give it
// and outside the world.
inline uint16_t LotteryPeriod() {
  const TMinigamesState* state = MinigamesState();
  return state ? state->wb_LotteryPeriod : 0;
}

template <class S>
class TStateHandlers;
void RegisterMahjongHandlers(TStateHandlers<TMinigamesState>& h);
