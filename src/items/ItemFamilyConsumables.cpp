// Food, drugs and pills: by their type in battle (the next battle action) and outside
// it (the use, after the checks shared with the short-cut slots); the pills whose
// boost the server keeps; and the items that store or withdraw learn points and 煞气.
#include <algorithm>
#include <initializer_list>

#include "world/FightState.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemForm.h"
#include "items/ItemUse.h"
#include "items/ItemUseChecks.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

using itemkit::Hide;
using itemkit::Notice;
using itemkit::kDone;
using itemkit::kNext;

// The refusal of the two strength pills in the contests, by the battle's kind.
const char* ContestRefusal(uint8_t Kind) {
  switch (Kind) {
    case 6: case 18: return "武林大会,无法食用此丹药";
    case 10: return "门派比武,无法食用此丹药";
    case 32: return "模拟比武,无法食用此丹药";
    case 11: case 13: case 14: case 15: case 19: return "名门之战,无法食用此丹药";
    // A null answer means this kind of battle allows the pills.
    default: return nullptr;
  }
}

// Types 18-20 and 32 in battle: true when the dispatch ends before the tail.
bool UseInBattle(const TItemUse& u, uint8_t Kind, TFightState& F) {
  // The caller has already tested both the role and the fight, so neither is tested again. In
  // every branch that returns true the item stays in the bag.
  const uint16_t I = u.Item;
  Twb_Role& role = *wb_Role1;
  if (Kind >= 18 && Kind <= 20 && F.FBattleKind == 12 && F.FMapId >= 9601 && F.FMapId <= 9603) {
    Notice("团体切磋模式不可使用");
    return true;
  }
  if (itemkit::OneOf(I, {28165, 28176, 28201, 28275, 48025, 63555}) || (I >= 28185 && I <= 28196) ||
      (I >= 28351 && I <= 28353)) {
    Notice("战斗中不能使用此物品");
    Hide(u);
    return true;
  }
  if (const TTimedPill* p = TimedPill(I)) {
    if (PillTimerRuns(*p)) {
      Notice(p->Running);
      return true;
    }
    // Reached only when the timer does not run. 28202 has no scene flag, hence the test before the
    // member pointer is used.
    if (p->SceneFlag) role.*(p->SceneFlag) = 0;
  }
  if (I == 28252 && role.FVitality < 10000) {
    Notice("你的血量太低了, 先治疗一下吧!");
    return true;
  }
  // Exactly half the maximum is enough.
  if (I == 28253 && static_cast<int64_t>(role.FInnerForce) * 2 < role.FInnerForceMax) {
    // The force is doubled in 64 bits so that it cannot overflow and no half is lost to rounding:
    // with a maximum of 1001, 500 gives 1000 and is refused, 501 gives 1002 and passes.
    Notice("你的内力太少了, 先补充一下吧!");
    return true;
  }
  if (I == 28252 || I == 28253) {
    if (const char* refusal = ContestRefusal(F.FBattleKind)) {
      Notice(refusal);
      return true;
    }
  }
  // The command takes the item, value and tag from u, which are copies, so deleting the bag entry
  // afterwards does not disturb them.
  F.SelectItemCommand(I, u.Value, u.Tag);
  role.DeleteBagEntry(u.Page, u.Index);
  Hide(u);
  return false;
}

}  // namespace

// True ends the dispatch before its tail; false means the item was used or became the battle
// action. Type 38 works only in battle, types 18 to 20 and 32 have their own battle rules, and
// everything else passes the shared checks first.
bool UseConsumableByType(const TItemUse& u, uint8_t Kind) {
  if (!wb_Role1) return true;
  TFightState* fight = wb_FightState;
  if (Kind == 38) {
    if (!fight || itemkit::OneOf(fight->FBattleKind, {6, 9, 18, 32})) return true;
    UseEntry(u, true);
    fight->ResetCommandState();
    // Noted after the reset, so that the reset cannot wipe it out.
    fight->NoteSummonItem(u.Item);
    return false;
  }
  if (fight && (Kind == 18 || Kind == 19 || Kind == 20 || Kind == 32)) return UseInBattle(u, Kind, *fight);
  // The item comes from the bag, hence FromSlot is false and a timed pill starts without switching
  // on its automatic use.
  if (!PassConsumableChecks(u.Item, u.Value, u.Tag, false)) return true;
  UseEntry(u, false);
  return false;
}

TFamilyResult UseBoostItem(const TItemUse& u) {
  TPointTransfer t;
  // An item that moves points is never used directly here: it either shows its refusal or asks its
  // question, and the answer handler receives the bag index.
  if (PointTransferOf(u.Item, t)) {
    if (t.Refusal) Notice(t.Refusal);
    else if (wb_OKCancelForm) wb_OKCancelForm->Confirm(u.Index, t.Question, t.OnAnswer);
    Hide(u);
    return kDone;
  }
  if (u.Item == 58524) {
    const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
    if (own && own->FGroupId != 0) {
      Notice("组队状态下不可使用此物品");
      return kDone;
    }
  }
  // NotBoost and Generic leave the item to the rest of the dispatch. The other outcomes end it,
  // and of these only Sent hides the bag.
  switch (UseBoostPill(u.Item, u.Value, u.Tag)) {
    case TBoostOutcome::NotBoost: return kNext;
    case TBoostOutcome::Refused: return kDone;
    case TBoostOutcome::Sent: Hide(u); return kDone;
    case TBoostOutcome::SentStayOpen: return kDone;
    case TBoostOutcome::Generic: return kNext;
  }
  return kDone;
}

TFamilyResult UseJadeItem(const TItemUse& u) {
  const bool fine = u.Item == 63064;
  // One lasting jade effect blocks all four jade items; the number pressed merely chooses the
  // wording.
  if (itemkit::JadeEffectLasts()) {
    Notice(fine ? "精致玄玉效用仍在" : "七彩玄玉效用仍在");
    return kDone;
  }
  switch (u.Item) {
    case 48034: Notice("使用七彩玄玉"); break;
    case 48037: Notice("使用小七彩玄玉"); break;
    case 58636: Notice("使用玄玉"); break;
    default: Notice("使用精致玄玉"); break;
  }
  UseEntry(u, true);
  return kDone;
}

bool UseType30BattleItem(const TItemUse& u) {
  const uint16_t I = u.Item;
  TFightState* f = wb_FightState;
  // False means the item is none of this function's and the caller should go on. From here on the
  // answer is true even when the item is refused, so it cannot be used another way.
  if (!((I >= 58027 && I <= 58031) || I == 58179)) return false;
  if (!f || !f->IsActionReady() || f->FItemLock == 1) return true;
  if (I == 58179 && !MeetsArtRequirementForBattleItem()) {
    Notice("资格不符,无法使用");
    return true;
  }
  if (f->FBattleKind == 5 && IsInHeadquartersSafeZone()) {
    Notice(I == 58179 ? "安全区内无法使用寒冰生死符" : "安全区内无法使用蛊雷");
    return true;
  }
  f->SelectItemCommand(I, u.Value, u.Tag);
  Hide(u);
  return true;
}
