// The checks of food, drugs and pills used outside battle, shared by the bag window's
// right button and the control panel's short-cut slots.
#include <algorithm>
#include <initializer_list>
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "items/ItemFamilyKit.h"
#include "items/ItemUseChecks.h"
#include "platform/Clock.h"
#include "scene/MapCtrl.h"
#include "world/CommandState.h"
#include "world/KTime.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

// Each row gives the item, its index in the role's FEffectTimers, the refusal while it runs, the
// duration in seconds, the start message, and then the optional automatic-use text, flags and
// scene refusal. 28202 runs 1200 seconds (20 minutes) and leaves the optional fields null, so code
// reading them has to test first; the other two run 7200 seconds (two hours).
const TTimedPill kTimedPills[] = {
    {28202, 1, "「煞气不减丹」药效时间未过，不能使用此物品", 1200, "「煞气不减丹」药效开始", nullptr, nullptr, nullptr,
     nullptr},
    {28203, 2, "「练功丹」药效时间未过，不能使用此物品", 7200, "「练功丹」药效开始", "开始,自动使用「练功丹」",
     &Twb_Role::FAutoTrainPill, &Twb_Role::FTrainPillScene, "此场景不能使用「练功丹」"},
    {28204, 3, "「内力练功丹」药效时间未过，不能使用此物品", 7200, "「内力练功丹」药效开始",
     "开始,自动使用「内力练功丹」", &Twb_Role::FAutoInnerPill, &Twb_Role::FInnerPillScene, "此场景不能使用「内力练功丹」"},
};

// The attribute pills: the attribute's code and name.
struct TAttributePill {
  uint16_t Item;
  uint16_t Code;
  const char* Name;
};
// Item numbers and codes do not run in parallel (28326 has 35, 28327 has 34), so each code is
// spelled out and not computed from the item.
const TAttributePill kAttributePills[] = {
    {28324, 32, "悟性"}, {28325, 33, "福缘"}, {28326, 35, "机敏"}, {28327, 34, "定力"},
    {28328, 31, "胆识"}, {28329, 30, "臂力"}, {28330, 36, "根骨"},
};

}  // namespace

// The timer is used without a null test, so a caller must first have seen PillTimer(P) return
// non-null; that also guarantees the role. FRunning set here is what PillTimerRuns reads to refuse
// a second pill.
void StartPillTimer(const TTimedPill& P, bool FromSlot) {
  KTime* t = PillTimer(P);
  t->StartInterval();
  t->FEffectStart = Now();
  t->FDuration = P.Seconds;
  t->FRunning = 1;
  AddNotice(P.Started);
  // A pill from the bag ends here; one from a short-cut slot also switches on its automatic use,
  // if the row has such a flag.
  if (!FromSlot) return;
  if (P.AutoStarted) AddNotice(P.AutoStarted);
  if (P.AutoFlag) wb_Role1->*(P.AutoFlag) = 1;
}

const TTimedPill* TimedPill(uint16_t I) {
  for (const TTimedPill& p : kTimedPills)
    if (p.Item == I) return &p;
  return nullptr;
}

// The role owns the timers; the pointer is borrowed and is null without a role or when that timer
// slot is empty.
KTime* PillTimer(const TTimedPill& P) { return wb_Role1 ? wb_Role1->FEffectTimers[P.Timer].get() : nullptr; }

bool PillTimerRuns(const TTimedPill& P) {
  const KTime* t = PillTimer(P);
  // A missing timer counts as not running.
  return t && t->FRunning != 0;
}

// False means refused, and the caller must not use the item. True comes after the item's effect
// has already been armed here, so call this once per use, directly before it.
bool PassConsumableChecks(uint16_t I, uint16_t Value, uint8_t Tag, bool FromSlot) {
  if (!wb_Role1) return false;
  Twb_Role& role = *wb_Role1;
  if (I == 31142) {
    role.FItem31142Flag = 1;
    role.FSatiety = 100;
    role.FHydration = 100;
  }
  if (itemkit::OneOf(I, {28252, 28253, 28331})) {
    AddNotice("此物品只能在战斗中使用...");
    return false;
  }
  if (itemkit::OneOf(I, {28165, 28201, 63555}) && wb_CommandState) {
    TCommandState& panel = *wb_CommandState;
    if (panel.FFastForget != 0) {
      AddNotice("药效尚未消除 无法使用此物品");
      return false;
    }
    if (role.FLearnPoints < 1000) {
      AddNotice("学点不够 至少要1000点");
      return false;
    }
    // Both refusals come before these writes, so a refused item leaves a running effect as it was.
    // With 999 learn points nothing changes; with 1000 the state starts.
    panel.FFastForgetWatch.Reset();
    panel.FFastForget = 1;
    panel.FFastForgetItem = I;
    AddNotice("你现在是快速消点状态 快去消点吧!");
    panel.FFastForgetStep = I == 63555 ? 2500 : 250;
    if (I == 63555) panel.FFastForgetStart = wb_NowTime;
  }
  if (itemkit::OneOf(I, {28176, 48025, 28196, 28275}) || WithinU16(I, 28185, 28195)) {
    Twix_HighLevelSkill* skills = SessionSlot(&TWorldState::wb_HighLevelSkill);
    if (skills && skills->FProficiencyMode != 0) {
      AddNotice("药效尚未消除 无法使用此物品");
      return false;
    }
    if (wb_CommandState) wb_CommandState->FProficiencyWatch.Reset();
    // The mode records which item started the bonus: 28176 gives 1, 48025 gives 2, 28185 to 28195
    // give 3, and the remaining 28196 and 28275 give 4. A nonzero mode makes the test above refuse
    // the next such item.
    if (skills) skills->FProficiencyMode = I == 28176 ? 1 : I == 48025 ? 2 : WithinU16(I, 28185, 28195) ? 3 : 4;
    AddNotice("你现在是熟练度加倍加成状态!");
  }
  if (I == 31128) {
    AddNotice("吃了法国面包 饱食度将维持一天");
    if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->FBread = 1;
  } else if (I == 31129) {
    AddNotice("喝了矿泉水 饮水度度将维持一天");
    if (SessionSlot(&TWorldState::wb_HighLevelSkill)) SessionSlot(&TWorldState::wb_HighLevelSkill)->FWater = 1;
  } else if (I == 58258) {
    if (wb_MapCtrl) wb_MapCtrl->StartCelebration();
  }
  // StartPillTimer needs an existing timer, hence the second half of the condition; FromSlot
  // matters nowhere else in these checks.
  if (const TTimedPill* p = TimedPill(I); p && PillTimer(*p)) {
    if (PillTimerRuns(*p)) {
      AddNotice(p->Running);
      return false;
    }
    StartPillTimer(*p, FromSlot);
  }
  if (I == 28322 || I == 28323) {
    // The effect number doubles as the index into FEffects: 28322 uses record 15, 28323 record 16.
    const int effect = I == 28322 ? 15 : 16;
    if (Twix_HighLevelSkill* skills = SessionSlot(&TWorldState::wb_HighLevelSkill)) {
      if (skills->EffectRunning(effect)) {
        AddNotice(Twix_HighLevelSkill::EffectNotice(effect));
        return false;
      }
      // Written only after EffectRunning has answered no, so a running effect keeps its item,
      // value and start time.
      Twix_HighLevelSkill::TEffectRecord& r = skills->FEffects[static_cast<size_t>(effect)];
      r.Item = I;
      r.Value = static_cast<int16_t>(Value);
      r.Tag = Tag;
      r.Active = static_cast<int32_t>(wb_NowTime);
    }
    // These two effects start without words of their own.
    AddNotice("", 0);
  }
  for (const TAttributePill& a : kAttributePills) {
    // Rows for other items are skipped, and so is the matching row while the attribute has not
    // reached the limit of 100; a pill below the limit therefore falls out of the loop and passes.
    if (a.Item != I || !role.CompareAttribute(a.Code, 0, 100)) continue;
    AddNotice(std::string(a.Name) + "已达上限", 0);
    return false;
  }
  if (I == 28343 && role.FItem28343Flag == 0) {
    AddNotice("使用条件不符");
    return false;
  }
  return true;
}
