// The poison landmines of the running battle (183/52-55): mines laid and removed on the battle grid, and a player who
// stepped on one. Mine messages outside a battle change nothing. A payload that ends
// early stops the handler at the missing field.
#include <string>

#include "battle/DZ_Fight.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"

namespace {

using handlers::KnownPlayer;

// 52 and 53 alike: mines the own side laid.
void OnLandmineState(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  const uint16_t side = fight->FPlayers[0].Side;
  while (!r.AtEnd()) {
    const uint16_t item = r.U16("the mine");
    const uint8_t first = r.U8("the first coordinate");
    const uint8_t second = r.U8("the second coordinate");
    // A cell off the grid ends the list; the mines before it stay, unannounced.
    if (!fight->SetMine(first, second, TDZ_Mine{item, side})) return;
    fight->FMineList.push_back({second, first});
  }
  fight->FMinesChanged = 1;
}

void OnLandmineList(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  while (!r.AtEnd()) {
    r.U16("the mine");
    const uint8_t first = r.U8("the first coordinate");
    const uint8_t second = r.U8("the second coordinate");
    if (!fight->SetMine(first, second, TDZ_Mine{})) return;
    for (TDZ_Fight::TMineSpot& spot : fight->FMineList)
      if (spot.First == first && spot.Second == second) {
        spot = TDZ_Fight::TMineSpot{};
        break;
      }
  }
}

void OnLandmineHit(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.I32("the player");
  const Twb_Player* player = KnownPlayer(id);
  if (!player) return;
  if (wb_NoteForm) wb_NoteForm->AddMessage(player->GetName() + "踩到蛊毒地雷", 2);
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight) return;
  for (int i = 0; i < fight->FPlayerCount && i < TDZ_Fight::kUnits; ++i) {
    Human& unit = fight->FPlayers[static_cast<size_t>(i)];
    if (unit.Id != id) continue;
    unit.FPoisoned = 1;
    return;
  }
}

}  // namespace

void RegisterCompanionLandmineHandlers(TDispatch& d) {
  d.AddSubs(183, 52, 53, "OnLandmineState", OnLandmineState);
  d.AddSub(183, 54, "OnLandmineList", OnLandmineList);
  d.AddSub(183, 55, "OnLandmineHit", OnLandmineHit);
}
