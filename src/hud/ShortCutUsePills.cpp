// The short-cut slot's pills of timed effects, the elemental and sea pills, the clay
// figures and the items whose use depends on the kind of battle.
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "hud/ShortCutUseSteps.h"
#include "items/ItemUseChecks.h"
#include "net/requests/MsgSender.h"
#include "world/Wix_HighLevelSkill.h"

namespace shortcut_use {

namespace {


// The record of the pills exists with the world; without it no pill is tracked.
Twix_HighLevelSkill* Skills() { return wb_HighLevelSkill; }

bool Running(int Effect) { return Skills() && Skills()->EffectRunning(Effect); }

// Refused when the effect runs: its notice.
bool RefusedWhileRunning(int Effect) {
  if (!Running(Effect)) return false;
  Notice(Twix_HighLevelSkill::EffectNotice(Effect));
  return true;
}

// Stores the pill in its effect, asks the server to start the effect and gives the
// slot up (a gone entry leaves the slot as it is).
void StartEffect(const TUse& U, int Effect, uint8_t Code) {
  if (Skills()) {
    Twix_HighLevelSkill::TEffectRecord& r = Skills()->FEffects[static_cast<size_t>(Effect)];
    r.Item = U.Item;
    r.Value = static_cast<int16_t>(U.Value);
    r.Tag = U.Tag;
  }
  if (wb_MsgSender) {
    const std::string data{static_cast<char>(Code),
                           '\x01',
                           static_cast<char>(U.Item & 0xFF),
                           static_cast<char>(U.Item >> 8),
                           static_cast<char>(U.Value & 0xFF),
                           static_cast<char>(U.Value >> 8),
                           static_cast<char>(U.Tag)};
    wb_MsgSender->SendServiceCode50(data);
  }
  ReleaseIfFound(U);
}

// True when the item is an effect pill (used or refused).
bool UseEffectPill(const TUse& U) {
  const uint16_t I = U.Item;
  if (I == 28256) {
    if (RefusedWhileRunning(0) || RefusedWhileRunning(12)) return true;
    StartEffect(U, 0, 1);
    return true;
  }
  if (I == 28311) {
    if (RefusedWhileRunning(0)) return true;
    if (Skills()) {
      Twix_HighLevelSkill::TEffectRecord& r = Skills()->FEffects[12];
      r.Item = I;
      r.Value = static_cast<int16_t>(U.Value);
      r.Tag = U.Tag;
    }
    UseByKind(U);
    return true;
  }
  if (I >= 58514 && I <= 58517) {
    if (I == 58515 && Fight()) {
      Notice("战斗中不能使用此物品");
      return true;
    }
    const int effect = I - 58513;
    if (RefusedWhileRunning(effect)) return true;
    StartEffect(U, effect, static_cast<uint8_t>(I - 58512));
    return true;
  }
  if (I == 28254 || I == 58524 || I == 58525) {
    const int effect = I == 28254 ? 5 : I == 58524 ? 6 : 10;
    if (RefusedWhileRunning(effect)) return true;
    StartEffect(U, effect, static_cast<uint8_t>(effect + 1));
    return true;
  }
  if (I >= 28249 && I <= 28251) {
    const uint8_t kind = BattleKind();
    const int effect = I - 28242;
    if (Fight() && (kind == 6 || kind == 18)) Notice("武林大会,无法食用此丹药");
    else if (Fight() && kind == 10) Notice("门派比武,无法食用此丹药");
    else if (Fight() && kind == 32) Notice("模拟比武,无法食用此丹药");
    else if (Running(effect)) Notice(Twix_HighLevelSkill::EffectNotice(effect));
    // The three sun pills exclude each other.
    else if (Running(7) || Running(8) || Running(9)) Notice("丹药药效中...");
    else StartEffect(U, effect, static_cast<uint8_t>(effect + 1));
    return true;
  }
  return false;
}

// True when the item is an elemental or sea pill (used or refused).
bool UseElementPill(const TUse& U) {
  const uint16_t I = U.Item;
  Twix_HighLevelSkill* skills = Skills();
  if ((I >= 28216 && I <= 28218) || I == 28282) {
    const int pill = I == 28282 ? Twix_HighLevelSkill::kIcePill : I - 28216;
    if (skills && skills->FElementPills[static_cast<size_t>(pill)] != 0) {
      Notice(Twix_HighLevelSkill::ElementPillNotice(pill));
      return true;
    }
    const char code = static_cast<char>(I == 28282 ? 4 : I - 28215);
    if (wb_MsgSender) wb_MsgSender->SendServiceCode4A(std::string{code, '\x01'});
    ReleaseIfFound(U);
    return true;
  }
  if (I >= 28219 && I <= 28221) {
    if (skills && skills->FSeaPillCounts[static_cast<size_t>(I - 28219)] == 2) {
      Notice("只能吃两颗唷");
      return true;
    }
    if (wb_MsgSender) wb_MsgSender->SendSeaBaseMsg(9, std::string(1, static_cast<char>(I - 28218)));
    ReleaseIfFound(U);
    return true;
  }
  return false;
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
  return UseEffectPill(U) || UseElementPill(U) || UseClayFigure(U) || UseBattleModeItem(U);
}

}  // namespace shortcut_use
