// The martial-art commands of the command panel's third tab: practising and using
// internal power, the rapport with a partner, the talismans and castration. Each runs
// its own refusals in order (a notice or silence) and then does one thing.
#include <string>

#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "hud/CastrateInfo.h"
#include "hud/CommandCommon.h"
#include "hud/CommandForm.h"
#include "hud/InpowerForm.h"
#include "hud/NoteForm.h"
#include "items/ItemMapHelpers.h"
#include "net/requests/MartialRequests.h"
#include "net/requests/PartyRequests.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"
#include "world/session/GameSession.h"
#include "hud/HudState.h"

namespace {

using namespace command_common;

constexpr uint32_t kForcePracticeGap = 5000;
constexpr int32_t kTalismanCursor = 40, kIceTalismanCursor = 41;

bool CursorArmed() { return wb_Cursor && wb_Cursor->Kind != 0; }
bool SceneBusy() { return wb_EventPack && wb_EventPack->FBusy != 0; }
int32_t InnerForce() { return wb_Role1 ? wb_Role1->FInnerForce : 0; }
// The art lantern's inner-force choice is the art in the kind-6 slot.
bool NoInnerArtChosen() { return !wb_Role1 || (wb_Role1->FChosenInnerArt == 0 && wb_Role1->FArtSlots[5] == 0); }

// Either of two arts at level 60.
bool EitherArtAt60(uint16_t a, uint16_t b) {
  return wb_Role1 && (wb_Role1->CheckSkillLevel(a, 60, 2) || wb_Role1->CheckSkillLevel(b, 60, 2));
}

using TClick = command_common::TCommandClick;

// Half of the maximum or more (a maximum of 0 never passes).
bool HalfOrMore(double value, double max) { return max > 0 && value / max >= 0.5; }

void PracticeInnerForce() {
  if (ReservedCommandId() || CursorArmed() || SceneBusy()) return;
  if (wb_Cursor && wb_NowTime - wb_Cursor->ForceTime < kForcePracticeGap) return;
  if (NoInnerArtChosen()) return note_form::Notice("请在武功灯笼先指定使用内功");
  if (wb_SceneState && (wb_SceneState->FSceneKind == 2 || wb_SceneState->FSceneKind == 3))
    return note_form::Notice("战斗中不得执行本指令");
  const Twb_Role& r = *wb_Role1;
  if (r.FVitality < 12) return note_form::Notice("气不足");
  if (!HalfOrMore(r.FEssence, r.FEssenceMax) || !HalfOrMore(r.FSpirit, r.FSpiritMax))
    return note_form::Notice("精或神比例不足");
  const TRoleBasicSkill& basic = r.FBasicSkills[command_common::kBasicInnerForce];
  if (basic.Level == 0 && basic.Exp == 0) return note_form::Notice("基本内功不足");
  if (wb_Cursor) wb_Cursor->ForceTime = wb_NowTime;
  if (wb_MsgSender) SendUseForce(*wb_MsgSender, 1, 0);
}

// The drill hall refuses before anything else; the prison map after the reserved ids.
void PractiseArts() {
  const Twb_Man* own = OwnFigure();
  const int32_t map = own ? own->GetMapNo() : 0;
  if (IsDrillHallMap(map)) return note_form::Notice("此场景不得执行本指令！");
  if (ReservedCommandId()) return;
  if (map == 1802) return note_form::Notice("此处无法修练武功");
  if (CursorArmed() || SceneBusy()) return;
  // A character reborn three times chooses his automatic practice first.
  if (wb_Role1 && wb_Role1->FThirdRebirth != 0) {
    if (!RaiseGameEvent(TAutoPracticeAsked{})) NotBuilt("features/martial", "the automatic practice choice");
    return;
  }
  if (!RaiseGameEvent(TPracticeWindowAsked{0})) NotBuilt("features/martial", "the practice window");
}

void UseInnerArt() {
  if (ReservedCommandId() || CursorArmed() || SceneBusy()) return;
  if (InnerForce() < 20) return note_form::Notice("内力需20点以上");
  if (NoInnerArtChosen()) return note_form::Notice("请在武功灯笼先指定使用内功");
  if (!RaiseGameEvent(TInnerForceAsked{})) NotBuilt("features/martial", "the inner-force window");
}

void MakeTalisman(int32_t cursorKind, uint16_t artA, uint16_t artB, const char* tooLow) {
  if (ReservedCommandId()) return;
  if (!EitherArtAt60(artA, artB)) return note_form::Notice(tooLow);
  if (InnerForce() < 30) return note_form::Notice("内力不足");
  Twb_Cursor::LoadCursorFile(cursorKind, "cursor\\cur31_02.ani");
  if (wb_Cursor) {
    wb_Cursor->SetKind(cursorKind);
    wb_Cursor->ActionMode = 1;
  }
  // The making is a timed cursor action: the scene ends it when its time is up.
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
    scene->FTimedActionStart = wb_NowTime;
    scene->FTimedAction = 1;
  }
}

// No reserved-id check: anyone may be freed of a talisman.
void DispelTalisman(uint16_t artA, uint16_t artB, const char* tooLow, TClick click) {
  if (!EitherArtAt60(artA, artB)) return note_form::Notice(tooLow);
  if (InnerForce() < 40) return note_form::Notice("内力不足");
  command_common::ArmCommandTarget(6, click);
}

// Made once and kept on the window stack; every opening starts from the role's ratio.
void OpenInpowerForm() {
  if (!wb_MenuHandler) return;
  Twb_InpowerForm* w = OpenSessionWindow(&THudState::wb_InpowerForm);
  if (!w) return;
  w->LoadRatio();
  wb_MenuHandler->ShowLater(w);
}

void CastrateAfterFilm() {
  if (!wb_Role1) return;
  if (wb_Role1->FSex != 1) return note_form::Notice("女生无法使用此功能");
  if (wb_Role1->FCastrated != 0) return note_form::Notice("你已自宫过了");
  OpenCastrateInfo();
}

void Castrate() {
  if (ReservedCommandId()) return;
  // Traditional-character players see the film first; the command goes on when it
  // has ended.
  if (!IsSimplifiedChinese(false)) {
    // Without a film window the command goes on at once.
    if (!RaiseGameEvent(TFilmAsked{0, &CastrateAfterFilm})) {
      NotBuilt("features/minigames", "film window 0");
      CastrateAfterFilm();
    }
    return;
  }
  CastrateAfterFilm();
}

}  // namespace

void Twb_CommandForm::RunMartialCommand(int32_t code) {
  switch (code) {
    case 3000: PracticeInnerForce(); break;
    case 3001: PractiseArts(); break;
    case 3002:
      if (!ReservedCommandId()) OpenInpowerForm();
      break;
    case 3003: UseInnerArt(); break;
    case 3004:
      if (!ReservedCommandId()) command_common::ArmCommandTarget(7, &Twb_CommandForm::RapportClick);
      break;
    case 3005:
      if (wb_OKCancelForm)
        wb_OKCancelForm->Confirm(0, "您确定要取消合体对象",
                                 [](bool ok, int32_t) { Twb_CommandForm::ConfirmCancelRapport(ok); });
      break;
    case 3006:
      if (!ReservedCommandId() && wb_MsgSender) SendPartnerCommand(*wb_MsgSender, 3);
      break;
    case 3007: MakeTalisman(kTalismanCursor, 3607, 3616, "天山六阳掌等级不足"); break;
    case 3008: DispelTalisman(3607, 3616, "天山六阳掌等级不足", &Twb_CommandForm::DispelTalismanClick); break;
    case 3009: MakeTalisman(kIceTalismanCursor, 1331, 1337, "北冥逍遥掌等级不足"); break;
    case 3010: DispelTalisman(1331, 1337, "北冥逍遥掌等级不足", &Twb_CommandForm::DispelIceTalismanClick); break;
    case 3011: Castrate(); break;
    default: break;
  }
}

void Twb_CommandForm::RapportClick() {
  const auto* man = dynamic_cast<const Twb_Man*>(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
  if (!man) return;
  // Oneself, a character busy in one of its six activities, in a party or unable to
  // act, and a character without an id cannot be asked.
  const int32_t id = man->GetIdleTargetId();
  if (id == -1) return;
  if (wb_MsgSender) SendPartnerRequest(*wb_MsgSender, 1, id);
}

void Twb_CommandForm::ConfirmCancelRapport(bool ok) {
  if (ok && wb_MsgSender) SendPartnerCommand(*wb_MsgSender, 4);
}
