// The guardian records (169/186) and the skills-deleted message (122) with any
// payload, in the game stage with the world entered, while the guardian window, its
// point window and the forget-skills window are opened, clicked and drawn between
// them. Whatever they say, the point window never hands out points it does not have
// nor lifts an effect past its ceiling, the forget window's list agrees with itself,
// the own arts keep no gap, and nothing escapes a handler.
//
// Input: steps: a byte choosing the step, then its bytes. Steps 0 and 1 are the
// messages with a part as payload; 2 picks the guardian slot (1, 2, 253) and opens
// the guardian window; 3 opens the point window and presses plus or minus of an
// effect; 4 runs the forget-skills event effect and ticks a row.
#include <string>
#include <utility>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "features/guardians/Qor_God_Angel.h"
#include "features/martial/SC_DelSKillForm.h"
#include "items/ListPopAsks.h"
#include "ui/MenuHandler.h"
#include "world/Role.h"
#include "features/guardians/GuardiansState.h"
#include "features/martial/MartialState.h"
#include "world/session/GameSession.h"

namespace {

// What a press of the point window did wrong, empty while nothing.
std::string PointFault;

// A step that is no message leaves the stage this one to dispatch: a sub-coded
// message without its sub-code, which the dispatch drops.
constexpr uint8_t kNoMessage = 169;

void RunAction(uint8_t step, fuzz::TInput& in) {
  const uint8_t arg = in.Byte();
  switch (step) {
    case 2: {
      static constexpr int kSlots[] = {1, 2, 253};
      list_pop::SelectGuardianSlot(kSlots[arg % 3]);
      TQor_God_Angel::Open();
      break;
    }
    case 3: {
      TQor_God_Angel_Point* w = TQor_God_Angel_Point::Open();
      const size_t effect = arg % 7;  // 0 is no effect
      const int32_t before = effect >= 1 ? w->FPending[effect - 1] : 0;
      if (arg & 0x80) {
        w->MinusPoint(effect);
      } else {
        w->PlusPoint(effect);
        // A point given must leave the effect at its ceiling at most, by the record
        // as it stands now (a later record may say more).
        int slot = 0;
        TUiGuardianSlot g;
        if (effect >= 1 && w->FPending[effect - 1] > before && guardian::CurrentGuardian(slot, g) &&
            g.Points[effect - 1] + w->FPending[effect - 1] > guardian::kPointCeiling)
          PointFault = "an effect past its ceiling";
      }
      if (arg & 0x40) w->OkClick();
      break;
    }
    default: {
      TSC_DelSKillForm* w = TSC_DelSKillForm::OpenFromEffect();
      if (arg & 1) w->ShowArts();
      w->FListBox->MouseDown(0, w->Left + w->FListBox->Left + 40, w->Top + w->FListBox->Top + 12 + 15 * (arg % 13));
      if (SessionSlot(&TMartialState::wb_PickSkillPtForm)) SessionSlot(&TMartialState::wb_PickSkillPtForm)->Close();
      break;
    }
  }
}

bool Holds(std::string& why) {
  if (!PointFault.empty()) why = PointFault;
  if (const TQor_God_Angel_Point* w = SessionSlot(&TGuardiansState::wb_God_Angel_Point)) {
    if (w->FFreePoints < 0) why = "free points below 0";
    for (size_t i = 0; i < guardian::kEffects; ++i)
      if (w->FPending[i] < 0) why = "pending points below 0";
  }
  if (const TSC_DelSKillForm* w = SessionSlot(&TMartialState::wb_DelSKillForm)) {
    const TSC_DelSkillListBox& box = *w->FListBox;
    if (box.FCount != static_cast<int32_t>(box.FRows.size()) || box.FCount > TSC_DelSkillListBox::kRowLimit)
      why = "the forget list disagrees with its rows";
  }
  if (const Twb_Role* role = wb_Role1) {
    bool gap = false;
    for (const TRoleArtRecord& a : role->FArts) {
      if (a.ArtNo != 0 && gap) why = "a gap in the own arts";
      gap = gap || a.ArtNo == 0;
    }
  }
  return why.empty();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 20000) return 0;
  fuzz::TInput in(data, size);
  PointFault.clear();
  fuzz::RunWorldMessages(
      in, 20,
      [](fuzz::TInput& i) -> std::pair<uint8_t, std::string> {
        const uint8_t step = i.Byte() % 5;
        if (step == 0) return {169, std::string(1, static_cast<char>(186)) + i.Part()};
        if (step == 1) return {122, i.Part()};
        RunAction(step, i);
        return {kNoMessage, std::string()};
      },
      [] {
        if (wb_MenuHandler) wb_MenuHandler->DrawAll();
      },
      Holds);
  return 0;
}
