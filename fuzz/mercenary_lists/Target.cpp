// The mercenary list (183/3 opens, 183/7 closes) and the prison list (175/1, and the
// rescue result 175/2 that asks for it again) with any payload, in the game stage with
// the world entered, while the mercenary window is paged and confirmed, the prison list
// scrolled and clicked, and the shared confirmation answered between them. Whatever
// they say, the mercenary window keeps at most four records with a shown page's index
// inside them, and the prison list keeps its rows, names and release texts in step with its
// inmates and its top row inside the list; nothing escapes a handler.
//
// Input: steps: a byte choosing the step, then its bytes. Step 0 is a 183 message (3 or
// 7, then a part as payload); 1 a 175 message (1 or 2, then a part); 2 presses the
// mercenary window's previous, next or confirm; 3 scrolls the prison list or clicks a
// row; 4 answers the shared confirmation.
#include <string>
#include <utility>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "features/pets/PureListForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "features/pets/PetsState.h"
#include "world/session/GameSession.h"

namespace {

constexpr uint8_t kNoMessage = 255;

void RunAction(uint8_t step, fuzz::TInput& in) {
  const uint8_t arg = in.Byte();
  switch (step) {
    case 2:
      if (Tcs_MercenaryForm* w = SessionSlot(&TPetsState::wb_MercenaryForm); w && w->Visible) {
        if (arg % 3 == 0) w->PreviousClick();
        else if (arg % 3 == 1) w->NextClick();
        else w->ConfirmClick();
      }
      break;
    case 3:
      if (Tcs_PureListForm* l = SessionSlot(&TPetsState::wb_PrisonListForm); l && l->Visible) {
        if (arg & 0x80) l->RowClicked(arg % 12);
        else if (arg & 1) l->RowsDown();
        else l->RowsUp();
      }
      break;
    default:
      if (wb_OKCancelForm && wb_OKCancelForm->Visible) (arg & 1) ? wb_OKCancelForm->OK() : wb_OKCancelForm->Cancel();
      break;
  }
}

bool Holds(std::string& why) {
  if (const Tcs_MercenaryForm* w = SessionSlot(&TPetsState::wb_MercenaryForm); w && w->Visible) {
    if (w->FRecords.size() > 4 && w->FMode != Tcs_MercenaryForm::kHire) why = "more mercenaries than slots";
    if (w->FMode <= Tcs_MercenaryForm::kDismiss && !w->FRecords.empty() &&
        (w->FIndex < 0 || static_cast<size_t>(w->FIndex) >= w->FRecords.size()))
      why = "the page index outside the records";
  }
  if (const Tcs_PureListForm* l = SessionSlot(&TPetsState::wb_PrisonListForm)) {
    const int32_t n = static_cast<int32_t>(l->FPrisoners.size());
    if (l->FItemCount != n || static_cast<int32_t>(l->FNames.size()) != n ||
        static_cast<int32_t>(l->FReleaseTexts.size()) != n)
      why = "the rows out of step with the inmates";
    if (l->FRowCount > Tcs_PureListForm::kVisibleRows || l->FRowCount > n) why = "more rows than inmates";
    if (l->FTopIndex < 0 || (l->FTopIndex > 0 && l->FTopIndex > n - Tcs_PureListForm::kVisibleRows))
      why = "the top row outside the list";
    for (const Tcs_Prisoner& p : l->FPrisoners)
      if (p.Name.size() > 16) why = "an inmate's name past 16 bytes";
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
  fuzz::RunWorldMessages(
      in, 24,
      [](fuzz::TInput& i) -> std::pair<uint8_t, std::string> {
        const uint8_t step = i.Byte() % 5;
        if (step == 0) {
          const char sub = (i.Byte() & 1) ? 7 : 3;
          return {183, std::string(1, sub) + i.Part()};
        }
        if (step == 1) {
          const char sub = (i.Byte() & 1) ? 2 : 1;
          return {175, std::string(1, sub) + i.Part()};
        }
        RunAction(step, i);
        return {kNoMessage, std::string()};
      },
      [] {
        if (wb_MenuHandler) wb_MenuHandler->DrawAll();
      },
      Holds);
  return 0;
}
