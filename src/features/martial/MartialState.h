#pragma once
// What the master-and-apprentice training keeps for one stay in the world: the
// player on the other side of the training (the one who asked to become the own
// apprentice, or the master who invites the own character), his name and his sect's
// ten traits as the server last sent them. The teaching lists themselves live in the
// martial-arts manager, which outlives a stay.
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "features/martial/BuildLight.h"
#include "features/martial/EditLight.h"
#include "features/martial/MartialLink.h"
#include "world/session/GameSession.h"

class TB_PracticeSKillForm;
class TOzm_BuildLight;
class TOzm_DrillWugon;
class TOzm_LightForm;
class TOzm_MainWugon;
class TOzm_RecordWugon;
class TOzm_StudyWugon;
class TOzm_UseForce;
class TPayloadReader;
class TQOR_EditLight;
class TQOR_KFDemo;
class TQor_ThreeTurnRoleWugon;
class TSCTransmigration;
class TSC_DelSKillForm;
class TSessionContext;
class Tqor_DrillWugon;
class Tqor_ExchangePoint;
class Tqor_OkCancelForm;
class Twix_LearnRestriction;
class Twix_PickSkillPtForm;
class Twix_WuGonTrain;
class Twix_WuGonTrainInfo;

struct TMartialState : TFeatureState {
  // The requester to answer (185/16), or the inviting master (185/17).
  int32_t FApprenticeId = 0;
  std::string FApprenticeName;
  // The ten sect traits (185/28) and whether they came.
  std::array<int32_t, 10> FApprenticeValues{};
  int32_t FApprenticeValueCount = 0;
  uint8_t FApprenticeValuesPresent = 0;

  // The martial windows, lent by the session while they live.
  // The open window, or null.
  // The open dialog, or null.
  // The live window, or null.
  Twix_LearnRestriction* wb_LearnRestriction = nullptr;
  // The open window, or null.
  Tqor_DrillWugon* wb_QorDrillWugon = nullptr;
  TQOR_KFDemo* wb_KFDemo = nullptr;
  // The live window, or null.
  Twix_WuGonTrainInfo* wb_WuGonTrainInfo = nullptr;
  // The open window, or null.
  TQor_ThreeTurnRoleWugon* wb_ThreeTurnRoleWugon = nullptr;
  // The open window, or null.
  TOzm_UseForce* wb_UseForce = nullptr;
  // The live window, or null.
  Twix_WuGonTrain* wb_WuGonTrain = nullptr;
  // The open window, or null.
  TOzm_DrillWugon* wb_DrillWugon = nullptr;
  // The open window, or null.
  TOzm_StudyWugon* wb_StudyWugon = nullptr;
  // The open window, or null.
  TOzm_RecordWugon* wb_RecordWugon = nullptr;
  // The open windows, or none.
  TSC_DelSKillForm* wb_DelSKillForm = nullptr;
  Twix_PickSkillPtForm* wb_PickSkillPtForm = nullptr;
  // The open window, or null.
  Tqor_ExchangePoint* wb_QorExchangePoint = nullptr;
  // The open window, or null.
  TSCTransmigration* wb_SCTransmigration = nullptr;
  // The board while the choice runs, owned here; null otherwise.
  TB_PracticeSKillForm* wb_PracticeSkillForm = nullptr;
  // The light-effect preview (the own art's or a partner's) while it runs; it goes with
  // the preview's end or the stay.
  std::unique_ptr<TQOR_EditLight> wb_EditLight;
  // The light-effect choice's panel and its board while the choice runs; both go with
  // the choice's end or the stay.
  TOzm_LightForm* wb_LightForm = nullptr;
  std::unique_ptr<TOzm_BuildLight> wb_BuildLight;
  TDrillResume wb_DrillResume;
  // The self-made art's window of the mode it runs, or null; each mode is a fresh one.
  TOzm_MainWugon* wb_MainWugon = nullptr;
  // The shared OK/Cancel dialog while it is open, or null.
  Tqor_OkCancelForm* wb_QorOkCancelForm = nullptr;
  // The player who asked the own character to become his combined-skill partner
  // (179/1), and the answer to him: OK yes, Cancel no.
  int32_t FCombineInviter = 0;
  void OnCombinePartnerAnswer(bool Accepted);

  // The master-and-apprentice training's messages (185/12-30, 45-47), registered by the module.
  void OnWugonTrainWindow(TSessionContext& c, TPayloadReader& r);
  void OnWugonTrainNotice13(TSessionContext& c, TPayloadReader& r);
  void OnWugonTrainNotice14(TSessionContext& c, TPayloadReader& r);
  void OnWugonTrainInfo(TSessionContext& c, TPayloadReader& r);
  void OnApprenticeRequest(TSessionContext& c, TPayloadReader& r);
  void OnApprenticeInfo(TSessionContext& c, TPayloadReader& r);
  void OnApprenticeExpelled(TSessionContext& c, TPayloadReader& r);
  void OnExpelledByMaster(TSessionContext& c, TPayloadReader& r);
  void OnWarningSent(TSessionContext& c, TPayloadReader& r);
  void OnWarningReceived(TSessionContext& c, TPayloadReader& r);
  void OnWarningCancelled(TSessionContext& c, TPayloadReader& r);
  void OnWarningCancelReceived(TSessionContext& c, TPayloadReader& r);
  void OnLearnRestriction(TSessionContext& c, TPayloadReader& r);
  void OnMasterName(TSessionContext& c, TPayloadReader& r);
  void OnApprenticeList(TSessionContext& c, TPayloadReader& r);
  void OnRestrictedArts(TSessionContext& c, TPayloadReader& r);
  void OnApprenticeValues(TSessionContext& c, TPayloadReader& r);
  void OnStudyWugon2(TSessionContext& c, TPayloadReader& r);
  void OnAntidoteStatus(TSessionContext& c, TPayloadReader& r);
  void OnDialogueList(TSessionContext& c, TPayloadReader& r);
  void OnTraineeExpelled(TSessionContext& c, TPayloadReader& r);
};

// Another player's invitation to make a combined skill together answered: yes opens
// the combined fight and accepts; no refuses, ends the invitation and forgets the
// command panel's partner.
void AnswerCombinedSkillInvite(bool Accepted, int64_t Inviter);

// The training's state of the current session; null outside the world.
inline TMartialState* MartialState() { return SessionState<TMartialState>(); }

// The light board of the current stay; null while no choice runs and outside the world.
inline TOzm_BuildLight* BuildLight() {
  const TMartialState* state = SessionState<TMartialState>();
  return state ? state->wb_BuildLight.get() : nullptr;
}

// The preview of the current stay; null while none runs and outside the world.
inline TQOR_EditLight* EditLight() {
  const TMartialState* state = SessionState<TMartialState>();
  return state ? state->wb_EditLight.get() : nullptr;
}
