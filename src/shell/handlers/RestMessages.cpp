// The overnight rest (95), timed item effects and the contest flag (153), the
// monthly fee and the zone holders (157), the short-message service's result
// (151/1-10), muting (140) and a player's address (141).
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/contests/ContestsState.h"
#include "features/gm/GMResultForms.h"
#include "hud/ControlForm.h"
#include "items/ListPops.h"
#include "net/PayloadReader.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"
#include "shell/MainForm.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "shell/ShellState.h"

namespace {

// The effect taken off here is the one on top of the scene controller's effects; a refused start,
// a failed end and a finished rest all pass through it.
void DropHeadEffect() {
  if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
}

// Phase 1 answers the start of a rest and phase 2 its end; in both, result 2 means failure and any
// other result counts as success.
void OnRestOutcome(TStageContext&, TPayloadReader& r) {
  const uint8_t phase = r.U8("the phase");
  const uint8_t result = r.U8("the result");
  if (phase == 1) {
    if (result == 2) {
      AddNotice("休息失败", 0);
      DropHeadEffect();
      return;
    }
    AddNotice("过夜休息...", 0);
    // The start time is taken from the frame clock's wb_NowTime together with the two rest flags,
    // so the scene sees the rest as begun with its time already set.
    if (wb_SceneCtrl) wb_SceneCtrl->FRestStart = wb_NowTime;
    Twb_SceneCtrl::RestActive = 1;
    Twb_SceneCtrl::RestFilling = 1;
    if (wb_Cursor) wb_Cursor->UseCursorFile(1, 15, "cursor\\cur40_02.ani");
    if (wb_ControlForm && wb_ControlForm->Visible && wb_ControlForm->FChatEditor && wb_MenuHandler)
      wb_MenuHandler->SetFocus(wb_ControlForm->FChatEditor);
    return;
  }
  if (phase != 2) return;
  // A short end keeps the money: without the field there is no amount to take.
  if (r.Has(4)) {
    const uint32_t money = r.U32("the money");
    // The field is the new total, so it replaces the purse instead of being subtracted from it. It
    // is read before the result is looked at, so a failed end updates the money too.
    if (wb_Role1) wb_Role1->FMoney = money;
  }
  // This undoes the rest cursor of phase 1 and stands before the failure check so that both
  // endings give the normal cursor back.
  if (wb_Cursor) wb_Cursor->SetActionMode(0);
  if (result == 2) {
    AddNotice("休息失败", 0);
    DropHeadEffect();
    return;
  }
  if (Twb_Role* role = wb_Role1) {
    // The message carries no values for these, so the client fills them itself: each of the four
    // pools goes to the role's own current maximum.
    role->SetAttribute(52, 100);
    role->SetAttribute(54, 100);
    role->FEssence = role->FEssenceMax;
    role->FVitality = role->FVitalityMax;
    role->FSpirit = role->FSpiritMax;
    role->FInnerForce = role->FInnerForceMax;
  }
  AddNotice("结束休息,你感到精神饱满.", 0);
  Twb_SceneCtrl::RestActive = 0;
  DropHeadEffect();
}

// Sub-codes that break out of the switch end in the refresh of the own figure's look; 4, 5 and 6
// return before it because they change nothing that refresh would have to show.
void OnTimedItemEffect(TStageContext&, TPayloadReader& r) {
  const uint8_t sub = r.U8("the sub-code");
  Twb_Role* role = wb_Role1;
  switch (sub) {
    case 1:
      if (role) role->FGuardianSmoke = 1;
      AddNotice("使用守护者之烟", 0);
      break;
    case 2:
      if (role) role->FGuardianSmoke = 0;
      AddNotice("守护者之烟失效了", 0);
      break;
    case 3: SessionValue(&TContestsState::FContestFlag) = 1; break;
    case 4: return;
    case 5:
    case 6: {
      const uint32_t id = r.U32("the character");
      const uint8_t speed = r.U8("the speed");
      if (sub == 5 && role && role->FId == id) {
        // Only sub-code 5 on the own character speaks: speed 25 gives the lightness notice,
        // exactly 20 says the effect is over, and 15 says nothing. Sub-code 6 sets the speed
        // silently.
        if (speed > 20) AddNotice("你感到身轻如燕...", 1);
        else if (speed == 20) AddNotice("轻功效果已结束", 1);
      }
      if (wb_ManManager)
        if (Twb_Man* man = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(static_cast<int32_t>(id))))
          man->SetSpeedLevel(speed);
      return;
    }
    default: break;
  }
  // The own figure's look bits follow (the guardian smoke among them).
  if (role) role->SyncStatusDisplay();
}

// The date from which the points turn into a month fee instead of opening the list.
bool MonthFeeByQuestion() {
  const TDateTimeParts d = DecodeDateTime(Now());
  // Year, month and day pack into one decimal number. Month and day each fit in two digits, so
  // comparing the integers compares the dates.
  return d.Year * 10000 + d.Month * 100 + d.Day >= 20030601;
}

void OnPointsToMonthFee(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t sub = r.U8("the sub-code");
  switch (sub) {
    case 1:
      if (!MonthFeeByQuestion()) {
        BuildOzmListPop(255, 114, std::string());
      } else if (wb_OKCancelForm) {
        // The answer callback holds a bare pointer to the stage, so the stage has to exist for as
        // long as the question can still be answered.
        TStageContext* stage = &Stage;
        wb_OKCancelForm->Confirm(0, "点数确定要转成月费吗？", [stage](bool yes, int32_t) { stage->OnMonthFeeAnswer(yes); });
      }
      break;
    case 2:
      if (wb_MessageForm) wb_MessageForm->ShowMessage("剩余点数不足以转成月费");
      break;
    case 3: Stage.FMonthFee = 1; break;
    case 4: Stage.FMonthFee = 0; break;
    case 5: AddNotice("你已服用过千年灵蛇胆", 0); break;
    case 6: {
      const uint8_t n = r.U8("the holder count");
      // More than the eight zones and the sea headquarters: the rest is not read.
      r.Bytes(2 * static_cast<size_t>(n < 9 ? n : 9), "the zone holders");
      // The table reads its count from the third byte.
      if (SessionSlot(&TWorldState::wb_OrgManager)) SessionSlot(&TWorldState::wb_OrgManager)->LoadZoneOwners(std::string(1, '\0') + std::string(r.Whole()));
      break;
    }
    default: break;
  }
}

void OnShortMessageResult(TStageContext&, TPayloadReader& r) {
  // The dispatcher has already told the sub-codes apart, so the payload read here begins with the
  // points. Sub-codes 3 to 10 are read and show nothing.
  const uint8_t sub = static_cast<uint8_t>(r.CurrentSubCode());
  const uint32_t points = r.U32("the points left");
  if (sub == 1) AddNotice("简讯发送成功  剩余点数:" + std::to_string(points) + "点", 0);
  else if (sub == 2) AddNotice("简讯发送失败  剩余点数:" + std::to_string(points) + "点", 0);
}

void OnMuteAndFights(TStageContext&, TPayloadReader& r) {
  const uint8_t sub = r.U8("the sub-code");
  switch (sub) {
    case 1:
      AddNotice("您已经被禁言了", 0);
      // Two separate flags hold the mute: sub-code 1 clears the first, 3 clears the second, and 2
      // sets both, so one release lifts either kind.
      SessionValue(&TShellState::wb_ChatAllowed1) = false;
      break;
    case 2:
      AddNotice("您已经被解言了", 0);
      SessionValue(&TShellState::wb_ChatAllowed2) = true;
      SessionValue(&TShellState::wb_ChatAllowed1) = true;
      break;
    case 3:
      AddNotice("您已经被禁言了", 0);
      SessionValue(&TShellState::wb_ChatAllowed2) = false;
      break;
    case 5:
      // The game master's combat-experience query; an empty answer shows nothing.
      if (!r.AtEnd()) ShowAttributeRows(ReadCombatExperience(r));
      break;
    default: break;
  }
}

void OnPlayerIp(TStageContext&, TPayloadReader& r) {
  const uint32_t number = r.U32("the number");
  AddNotice(std::to_string(number) + " IP: " + r.Rest(), 0);
}

}  // namespace

void RegisterRestHandlers(TDispatch& d) {
  d.Add(95, "OnRestResult", OnRestOutcome);
  d.Add(153, "OnTimedItemEffect", OnTimedItemEffect);
  d.Add(157, "OnPointsToMonthFee", OnPointsToMonthFee);
  // One handler serves all ten sub-codes and asks the reader which one came; the other codes here
  // are registered whole, and their handlers read any leading sub-code themselves.
  d.AddSubs(151, 1, 10, "OnShortMessageResult", OnShortMessageResult);
  d.Add(140, "OnMuteAndFights", OnMuteAndFights);
  d.Add(141, "OnPlayerIp", OnPlayerIp);
}
