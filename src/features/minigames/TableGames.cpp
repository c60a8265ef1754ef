/*
 * Tells which small-game numbers belong to the hall's tables and builds the matching game object,
 * whose ownership passes to the caller. The stone games take their seats and table settings
 * bundled in one structure, mahjong takes them directly, and the chips and card games are built
 * without any.
 */
#include "features/minigames/TableGames.h"

#include "features/minigames/B_GoGame.h"
#include "features/minigames/QOR_Mj.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "features/minigames/Tol_Poker.h"
#include "features/minigames/Wix_ChessMan.h"
#include "scene/SceneCtrl.h"
#include "world/session/SessionSlots.h"

namespace {

// The table as the hall left it in the scene controller: the move time and the coin.
TStoneTable StoneTable(const std::vector<int32_t>& players, int32_t own, uint16_t table) {
  TStoneTable t;
  t.Players = players;
  t.Own = own;
  t.Table = static_cast<uint8_t>(table);
  // Without a scene controller the move time and coin keep the structure's defaults.
  if (const Twb_SceneCtrl* scene = wb_SceneCtrl) {
    t.MoveTime = scene->FTableMoveMinutes;
    t.Coin = scene->FTableValue3;
  }
  return t;
}

}  // namespace

// Works as a range test because the four game numbers, 36 to 39, are consecutive.
bool IsTableGame(uint32_t Game) { return Game >= kGoGame && Game <= kGoBangGame; }

bool IsHallTableGame(uint32_t Game) { return IsTableGame(Game) || Game == kChipsTableGame || Game == kCardTableGame; }

std::unique_ptr<ISmallGame> MakeTableGame(uint32_t Game, const std::vector<int32_t>& Players, int32_t Own,
                                          uint16_t Table) {
  switch (Game) {
    case kGoGame: return std::make_unique<TB_GoGame>(StoneTable(Players, Own, Table));
    case kChessGame: return std::make_unique<Twix_ChessMan>(StoneTable(Players, Own, Table));
    case kGoBangGame: return std::make_unique<TB_GoBang>(StoneTable(Players, Own, Table));
    case kMahjongGame: {
      auto mj = std::make_unique<TQOR_Mj>(Players, Own, Table);
      // Publishes a plain pointer to the new game; the returned unique_ptr remains the owner.
      SessionSlotRef(&TMinigamesState::wb_MjTable) = mj.get();
      return mj;
    }
    case kChipsTableGame: return std::make_unique<TTol_ChessMJ>();
    case kCardTableGame: return std::make_unique<TTol_Poker>();
    default: return nullptr;
  }
}
