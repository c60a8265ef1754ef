// What the player is in the middle of when the connection breaks: the activity kind
// and extras the snapshot writes after the resume record's switch byte, and the
// automatic exit it decides (no box while something is under way).
#include <gtest/gtest.h>

#include <functional>

#include "features/martial/DrillWugon.h"
#include "features/martial/MartialState.h"
#include "world/GameSet.h"
#include "shell/stage/StageCtrl.h"
#include "ui/MenuHandler.h"
#include "ui/MessageForm.h"
#include "world/Wix_HighLevelSkill.h"
#include "WorldStageFixture.h"

namespace {

using namespace worldstage;

// Puts the player into an activity by writing the global state directly, lets the full controller
// record it, and reads the result from three neighbouring bytes of the resume record: kind, flags
// and owl order. The recording answers whether something was under way, and on a broken connection
// being at work or idle decides between a silent exit and the message box. Drills are real
// windows, so they are opened and closed through the menu handler.
class ActivitySnapshot : public WorldStage {
 public:
  void SetUp() override {
    WorldStage::SetUp();
    ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  }
  void TearDown() override {
    CloseDrill();
    WorldStage::TearDown();
  }
  void OpenDrill(bool Practising) {
    SessionState<TMartialState>()->wb_DrillWugon = new TOzm_DrillWugon();
    wb_MenuHandler->AddForm(Drill());
    Drill()->FPractising = Practising;
  }
  void CloseDrill() {
    // The queues run right after Close() so that the window is really gone before the next case
    // starts or the teardown goes on.
    if (Drill()) Drill()->Close();
    wb_MenuHandler->ProcessQueues();
  }
  static TOzm_DrillWugon* Drill() { return SessionSlot(&TMartialState::wb_DrillWugon); }
  uint8_t Kind() const { return FCtrl->FResume[TStageContext::kResumeKind]; }
  uint8_t Flags() const { return FCtrl->FResume[TStageContext::kResumeKind + 1]; }
  uint8_t Owl() const { return FCtrl->FResume[TStageContext::kResumeKind + 2]; }
};

TEST_F(ActivitySnapshot, TheActivityUnderWayGivesItsKindAndExtras) {
  struct TCase {
    const char* Name;
    std::function<void(ActivitySnapshot&)> Start;
    bool Found;
    uint8_t Kind, Flags;
  };
  // State is captured by value, because the inner function runs after work has returned.
  const auto work = [](int32_t State) {
    return [State](ActivitySnapshot& t) {
      wb_Role1->FWorkBusy = 5;
      t.Own()->FWorkState = State;
    };
  };
  const TCase cases[] = {
      {"nothing", [](ActivitySnapshot&) {}, false, 0, 0},
      {"work in state 5", work(5), true, 2, 0},
      {"work in state 3", work(3), true, 3, 0},
      {"work in state 4", work(4), true, 4, 0},
      {"work in state 6", work(6), true, 5, 0},
      {"work in a state no work resumes", work(1), false, 0, 0},
      {"advanced work", [](ActivitySnapshot&) { SessionSlot(&TWorldState::wb_HighLevelSkill)->FRunning = 1; }, true, 6, 0},
      {"advanced practice with the book boy",
       [](ActivitySnapshot& t) {
         // Running advanced work alone gives kind 6; together with work state 2 and the book boy
         // it is 8, with 16 in the flags.
         SessionSlot(&TWorldState::wb_HighLevelSkill)->FRunning = 1;
         t.Own()->FWorkState = 2;
         wb_Role1->FBookBoy = 1;
       },
       true, 8, 16},
      {"alchemy", [](ActivitySnapshot&) { SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount = 3; }, true, 7, 0},
      {"a drill", [](ActivitySnapshot& t) { t.OpenDrill(true); }, true, 1, 0},
      {"a drill at rest", [](ActivitySnapshot& t) { t.OpenDrill(false); }, false, 0, 0},
      // The book boy keeps the drill going even over the work found first.
      {"a drill at rest with the book boy, at work",
       [&work](ActivitySnapshot& t) {
         // Work in state 5 alone would give kind 2; here the drill must win with 1.
         work(5)(t);
         t.OpenDrill(false);
         wb_Role1->FBookBoy = 1;
       },
       true, 1, 16},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // A case that finds nothing must read 0, so what the previous case wrote has to go first.
    FCtrl->FResume[TStageContext::kResumeKind] = 0;
    FCtrl->FResume[TStageContext::kResumeKind + 1] = 0;
    wb_Role1->FWorkBusy = 0;
    wb_Role1->FBookBoy = 0;
    Own()->FWorkState = 0;
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FRunning = 0;
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FRefineCount = 0;
    c.Start(*this);
    EXPECT_EQ(Full().RecordActivityForRestore(), c.Found);
    EXPECT_EQ(Kind(), c.Kind);
    EXPECT_EQ(Flags(), c.Flags);
    if (c.Kind == 1) {
      // The case at rest with the book boy opened the drill with FPractising false, so the
      // recording has to switch the practice on.
      EXPECT_TRUE(Drill()->FPractising);
    }
    CloseDrill();
  }
}

TEST_F(ActivitySnapshot, AnOwlOutIsAnActivityWithItsLastOrder) {
  Own()->FOwlAtHome = 0;
  SessionSlot(&TWorldState::wb_HighLevelSkill)->FOwlOrder = 2;
  EXPECT_TRUE(Full().RecordActivityForRestore());
  // Kind 0 together with a true answer: the owl is told by flag 8 alone, and its order by the
  // third byte.
  EXPECT_EQ(Kind(), 0);
  EXPECT_EQ(Flags(), 8);
  EXPECT_EQ(Owl(), 2);
}

// With the automatic reconnection on, a broken connection ends the game without its
// box while the player is at work, and with it otherwise.
TEST_F(ActivitySnapshot, TheAutomaticExitGoesSilentlyOnlyWhileSomethingIsUnderWay) {
  Twb_GameSet settings;
  Twb_GameSet* const before = wb_GameSet;
  wb_GameSet = &settings;
  FCtrl->SetResumeText(TStageContext::kResumePassword, 16, "\x7F\x7E");
  for (const bool working : {false, true}) {
    SCOPED_TRACE(working ? "at work" : "idle");
    // The first pass, at work, sets this flag; the idle pass needs it false again.
    FCtrl->FAutoExitStarted = false;
    wb_Role1->FWorkBusy = working ? 5 : 0;
    Own()->FWorkState = working ? 5 : 0;
    Full().OnDisconnected();
    wb_MenuHandler->ProcessQueues();
    EXPECT_EQ(FCtrl->FAutoExitStarted, working);
    EXPECT_EQ(wb_MessageForm->Visible, !working);
    if (wb_MessageForm->Visible) wb_MessageForm->SetVisible(false);
    wb_MenuHandler->ProcessQueues();
  }
  wb_GameSet = before;
}

}  // namespace
