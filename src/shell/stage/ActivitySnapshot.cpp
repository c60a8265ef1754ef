// What the player is in the middle of when the connection breaks: with the automatic
// reconnection on, an activity under way makes the automatic exit end the game
// without its box. The kind, the extras and the owl's last order go into the resume
// record after the switch byte; the record lives as long as this process, which the
// exit ends, so nothing reads them back (docs/limits.md).
#include "features/martial/DrillWugon.h"
#include "features/martial/MartialState.h"
#include "shell/stage/StageCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

// The activity kinds; 2 to 5 are work at a target.
constexpr uint8_t kDrill = 1, kAdvancedWork = 6, kAlchemy = 7, kAdvancedPractice = 8;
// The extras.
constexpr uint8_t kOwlOut = 8, kBookBoy = 16;
constexpr size_t kResumeFlags = TStageContext::kResumeKind + 1, kResumeOwl = kResumeFlags + 1;
// The role's work byte while it works at a target; the figure's work state of the
// advanced skills' practice.
constexpr uint8_t kWorking = 5;
constexpr int32_t kPracticeState = 2;

// Work at a target by the own figure's work state (5, 3, 4, 6 give kinds 2 to 5);
// 0 for a state no work is taken up from.
uint8_t WorkKindOf(int32_t State) {
  switch (State) {
    case 5: return 2;
    case 3: return 3;
    case 4: return 4;
    case 6: return 5;
    default: return 0;
  }
}

}  // namespace

bool Twb_StageCtrl::RecordActivityForRestore() {
  if (FResumeRecorder) return FResumeRecorder(*this);
  const Twb_Role* role = wb_Role1;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const Twix_HighLevelSkill* skill = SessionSlot(&TWorldState::wb_HighLevelSkill);
  TOzm_DrillWugon* drill = SessionSlot(&TMartialState::wb_DrillWugon);
  const int32_t state = own ? own->FWorkState : 0;
  const bool bookBoy = role && role->FBookBoy != 0;
  uint8_t& kind = FResume[kResumeKind];
  uint8_t& flags = FResume[kResumeFlags];
  bool found = true;
  if (drill && drill->FPractising && !drill->FFinished) {
    kind = kDrill;
  } else if (role && role->FWorkBusy == kWorking) {
    if (const uint8_t work = WorkKindOf(state)) kind = work;
    else found = false;
  } else if (skill && skill->FRunning != 0) {
    kind = state == kPracticeState ? kAdvancedPractice : kAdvancedWork;
    if (bookBoy) flags |= kBookBoy;
  } else if (skill && skill->FRefineCount != 0) {
    kind = kAlchemy;
  } else {
    found = false;
  }
  // A drill the book boy keeps going is taken up whatever else was found.
  if (drill && bookBoy && !drill->FFinished) {
    kind = kDrill;
    drill->FPractising = true;
    flags |= kBookBoy;
    found = true;
  }
  if (own && own->FOwlAtHome == 0) {
    flags |= kOwlOut;
    FResume[kResumeOwl] = skill ? skill->FOwlOrder : 0;
    found = true;
  }
  return found;
}
