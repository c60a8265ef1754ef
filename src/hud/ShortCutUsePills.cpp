// The short-cut slot's pills of timed effects, the elemental and sea pills, the clay
// figures and the items whose use depends on the kind of battle.
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "hud/ShortCutUseSteps.h"
#include "items/ItemUseChecks.h"

namespace shortcut_use {

namespace {


// The boost pills follow the bag's rules; the slot is given up once the request went
// out, and 28311 goes on with its plain use.
bool UseBoostPillFromSlot(const TUse& U) {
  switch (UseBoostPill(U.Item, U.Value, U.Tag)) {
    case TBoostOutcome::NotBoost: return false;
    case TBoostOutcome::Refused: return true;
    case TBoostOutcome::Sent:
    case TBoostOutcome::SentStayOpen: ReleaseIfFound(U); return true;
    case TBoostOutcome::Generic: UseByKind(U); return true;
  }
  return true;
}

bool UseClayFigure(const TUse& U) {
  if (U.Item < 58603 || U.Item > 58635) return false;
  TDZ_Fight* fight = Fight();
  if (!fight) {
    Notice("非战斗中,无法使用");
    return true;
  }
  if (fight->FClayFigureCount != 0) {
    Notice("绝学泥偶效用仍在");
    return true;
  }
  std::string refusal;
  CheckAmmunitionUse(U.Item, refusal);
  if (!refusal.empty()) {
    AddNotice(refusal, 0);
    return true;
  }
  if (StandardUse(U)) fight->FClayFigureCount = U.Item;
  return true;
}

// Refusal modes of the battle's kind: 0 outside battle, 1 the conference and the two
// contests, 2 any battle but the headquarters war.
bool Refuses(int Mode) { return CheckBattleUseRefusal(Mode); }

bool UseBattleModeItem(const TUse& U) {
  const uint16_t I = U.Item;
  const uint8_t kind = BattleKind();
  switch (I) {
    case 28011:
      if (!Refuses(1)) UseByKind(U);
      return true;
    case 28171:
      if (!Refuses(0) && !Refuses(1)) UseByKind(U);
      return true;
    case 48017:
      if (!Refuses(Fight() ? 2 : 0)) UseByKind(U);
      return true;
    case 48020:
      if (!Fight()) StandardUse(U);
      else if (!Refuses(1)) UseByKind(U);
      return true;
    case 28271:
      if (!Fight()) Notice("非战斗中,无法使用");
      else UseByKind(U);
      return true;
    case 28272:
      if (!Fight()) Notice("非战斗中,无法使用");
      else if (kind != 6 && kind != 10 && kind != 32) UseByKind(U);
      return true;
    case 28268:
      if (Fight() && kind == 32) Notice("模拟比武,无法使用");
      else if (Fight() && kind == 10) Notice("门派竞技中无法使用此道具");
      else UseByKind(U);
      return true;
    case 28055:
    case 28056:
    case 28267:
    case 28331:
      if (Fight() && kind == 10) Notice("门派竞技中无法使用此道具");
      else UseByKind(U);
      return true;
    default:
      return false;
  }
}

}  // namespace

bool UseEffectOrBattleItem(const TUse& U) {
  return UseBoostPillFromSlot(U) || UseClayFigure(U) || UseBattleModeItem(U);
}

}  // namespace shortcut_use
