// The martial-arts module, for now the training between master and apprentice:
// message 185's training sub-codes, the teaching window, the learning conditions and
// the apprentice's view of a master's offer, and the training's state of a stay in
// the world.
#include "features/martial/BuildLight.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/LearnRestriction.h"
#include "features/martial/LightForm.h"
#include "features/martial/MainWugon.h"
#include "features/martial/MartialState.h"
#include "features/martial/MasterMessages.h"
#include "features/martial/Ozm_UseForce.h"
#include "features/martial/PracticeSkillForm.h"
#include "features/martial/Qor_ExchangePoint.h"
#include "features/martial/Qor_OkCancelForm.h"
#include "features/martial/Qor_ThreeTurnRoleWugon.h"
#include "features/martial/SC_DelSKillForm.h"
#include "features/martial/StudyWugon.h"
#include "features/martial/WuGonTrain.h"
#include "features/martial/WuGonTrainInfo.h"
#include "features/martial/qor_DrillWugon.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "features/martial/Ozm_RecordWugon.h"
#include "features/martial/EditLight.h"
#include "features/martial/SCTransmigration.h"
#include "world/session/StateHandlers.h"

// Wires the martial arts into the session: lambdas on the module answer events raised elsewhere in
// the game, and member functions of TMartialState take message 185 by sub-code. The lambdas keep
// no state of their own; they reach an open window through SessionSlot and the same TMartialState
// slots that the Window calls name. Some events carry a question, and the lambda writes the answer
// into the event for the sender to read. Others are commands that open, close or step a window,
// and most of these do nothing when the window they concern is absent.
void RegisterMartial(TGameModule& m) {
  TStateHandlers<TMartialState> h(m);
  m.On<TTeachingWindowAsked>([](TTeachingWindowAsked&) {
    if (Twix_WuGonTrain* w = Twix_WuGonTrain::Ensure()) w->Open();
  });
  m.On<TLearnConditionsAsked>([](TLearnConditionsAsked& e) {
    if (Twix_LearnRestriction* w = Twix_LearnRestriction::Ensure()) w->Open(e.Art, e.Name);
  });
  // The self-made art windows in the scene: the light-picture board of scene kind 11
  // is stepped and drawn by the scene's frame, the preview of kind 10 drawn and stepped.
  m.On<TLightBoardFrame>([](TLightBoardFrame&) {
    if (BuildLight()) BuildLight()->Tick();
  });
  m.On<TLightBoardPaint>([](TLightBoardPaint&) {
    if (BuildLight()) BuildLight()->Paint();
  });
  // Paints before it steps, so a frame shows the preview as the previous step left it; swapping
  // the two calls would skip the first state.
  m.On<TLightPreviewPaint>([](TLightPreviewPaint&) {
    TQOR_EditLight* preview = EditLight();
    if (!preview) return;
    preview->Paint();
    preview->Step();
  });
  // The drill window counts as open as long as its slot is filled, whether or not the practice has
  // finished.
  m.On<TDrillWindowAsked>([](TDrillWindowAsked& e) { e.Open = SessionSlot(&TMartialState::wb_DrillWugon) != nullptr; });
  // Sub-codes 29 and 31 to 44 get no handler in this table; the run goes from 28 to 30 and from 30
  // to 45.
  h.Sub<&TMartialState::OnWugonTrainWindow>(185, 12);
  h.Sub<&TMartialState::OnWugonTrainNotice13>(185, 13);
  h.Sub<&TMartialState::OnWugonTrainNotice14>(185, 14);
  h.Sub<&TMartialState::OnWugonTrainInfo>(185, 15);
  h.Sub<&TMartialState::OnApprenticeRequest>(185, 16);
  h.Sub<&TMartialState::OnApprenticeInfo>(185, 17);
  h.Sub<&TMartialState::OnApprenticeExpelled>(185, 18);
  h.Sub<&TMartialState::OnExpelledByMaster>(185, 19);
  h.Sub<&TMartialState::OnWarningSent>(185, 20);
  h.Sub<&TMartialState::OnWarningReceived>(185, 21);
  h.Sub<&TMartialState::OnWarningCancelled>(185, 22);
  h.Sub<&TMartialState::OnWarningCancelReceived>(185, 23);
  h.Sub<&TMartialState::OnLearnRestriction>(185, 24);
  h.Sub<&TMartialState::OnMasterName>(185, 25);
  h.Sub<&TMartialState::OnApprenticeList>(185, 26);
  h.Sub<&TMartialState::OnRestrictedArts>(185, 27);
  h.Sub<&TMartialState::OnApprenticeValues>(185, 28);
  h.Sub<&TMartialState::OnStudyWugon2>(185, 30);
  h.Sub<&TMartialState::OnAntidoteStatus>(185, 45);
  h.Sub<&TMartialState::OnDialogueList>(185, 46);
  h.Sub<&TMartialState::OnTraineeExpelled>(185, 47);
  // The member pointers are the keys shared with OpenSessionWindow, SessionSlot and
  // ForgetSessionSlot, so a window is opened, found and forgotten through the slot registered
  // here.
  m.Window(&TMartialState::wb_WuGonTrain);
  m.Window(&TMartialState::wb_WuGonTrainInfo);
  m.Window(&TMartialState::wb_LearnRestriction);
  m.Window(&TMartialState::wb_RecordWugon);
  m.Window(&TMartialState::wb_ThreeTurnRoleWugon);
  m.Window(&TMartialState::wb_DelSKillForm);
  m.Window(&TMartialState::wb_PickSkillPtForm);
  m.Window(&TMartialState::wb_QorExchangePoint);
  m.Window(&TMartialState::wb_QorDrillWugon);
  m.Window(&TMartialState::wb_PracticeSkillForm);
  m.Window(&TMartialState::wb_UseForce);
  m.Window(&TMartialState::wb_DrillWugon);
  m.Window(&TMartialState::wb_KFDemo);
  m.Window(&TMartialState::wb_StudyWugon);
  m.Window(&TMartialState::wb_SCTransmigration);
  m.WindowOpenedWith(&TMartialState::wb_MainWugon);
  m.Window(&TMartialState::wb_LightForm);
  m.Window(&TMartialState::wb_QorOkCancelForm);
  m.State<TMartialState>();
  // A pill takes two events: this one only turns the item into a kind and hands it back, the next
  // one opens the window from a kind.
  m.On<TAllotmentPillAsked>([](TAllotmentPillAsked& e) { e.Kind = Tqor_DrillWugon::KindOfItem(e.Item); });
  m.On<TAllotmentPillUsed>([](TAllotmentPillUsed& e) { Tqor_DrillWugon::Open(e.Kind); });
  // The same shared confirmation form serves the unique-point window, which passes 0 and a skill
  // number instead of 1 and 0.
  m.On<TCompanionSwitchesAsked>([](TCompanionSwitchesAsked&) { Tqor_OkCancelForm::OpenShared(1, 0); });
  m.On<TPracticeWindowUpAsked>([](TPracticeWindowUpAsked& e) { e.Up = SessionSlot(&TMartialState::wb_DrillWugon) != nullptr; });
  // The timed practice presses the row the player last pressed, until the practice is done.
  m.On<TGardenPracticePress>([](TGardenPracticePress& e) {
    // The press is replayed at the stored click position through the normal MouseDown, so it runs
    // the same path as a click by the player. Without a window, or once FFinished is set, the
    // lambda returns early and e.Pressed keeps the value the sender gave it.
    TOzm_DrillWugon* drill = SessionSlot(&TMartialState::wb_DrillWugon);
    if (!drill || drill->FFinished) return;
    drill->MouseDown(TShiftState{}, drill->FLastClickX, drill->FLastClickY);
    e.Pressed = true;
  });
  m.On<TBusyActivitiesCancelled>([](TBusyActivitiesCancelled&) {
    if (TOzm_DrillWugon* drill = SessionSlot(&TMartialState::wb_DrillWugon)) drill->Close();
  });
  // Only marks the practice as finished and leaves the window open; from then on
  // TGardenPracticePress returns before pressing.
  m.On<TGardenPracticeDone>([](TGardenPracticeDone&) {
    if (SessionSlot(&TMartialState::wb_DrillWugon)) SessionSlot(&TMartialState::wb_DrillWugon)->FFinished = 1;
  });
  m.On<TNpcStudyAsked>([](TNpcStudyAsked& e) { TOzm_StudyWugon::OpenFromNpc(e.NpcCode); });
  m.On<TStudyWindowUpAsked>([](TStudyWindowUpAsked& e) { e.Up = SessionSlot(&TMartialState::wb_StudyWugon) != nullptr; });
  m.On<TAutoPracticeAsked>([](TAutoPracticeAsked&) { TQor_ThreeTurnRoleWugon::Open(); });
  m.On<TInnerForceAsked>([](TInnerForceAsked&) { TOzm_UseForce::OpenWindow(); });
  m.On<TSelfMadeKindsCloseAsked>([](TSelfMadeKindsCloseAsked&) {
    if (SessionSlot(&TMartialState::wb_MainWugon)) SessionSlot(&TMartialState::wb_MainWugon)->Close();
  });
  // Open creates and fills the chooser but does not show it, hence the separate ShowModal. The
  // slot is tested again because Open makes nothing for a kind without recipes, such as 5. If a
  // chooser already exists, Open leaves it as it is and ShowModal brings that one up with its
  // earlier kind.
  m.On<TCraftPracticeAsked>([](TCraftPracticeAsked& e) {
    TB_PracticeSKillForm::Open(e.Kind);
    if (SessionSlot(&TMartialState::wb_PracticeSkillForm)) SessionSlot(&TMartialState::wb_PracticeSkillForm)->ShowModal();
  });
  m.On<TPracticeWindowAsked>([](TPracticeWindowAsked& e) { TOzm_DrillWugon::Open(e.Item); });
  m.On<TUniquePointsAsked>([](TUniquePointsAsked&) { Tqor_ExchangePoint::OpenFromEffect(); });
  m.On<TForgetSkillAsked>([](TForgetSkillAsked&) { TSC_DelSKillForm::OpenFromEffect(); });
}
