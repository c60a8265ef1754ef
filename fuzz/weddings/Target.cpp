// The wedding messages of 174 (the booking grid 1 and 16, its result 2, the card
// results 4, the proposal 5, the earlier gifts 9, the card 10) with any payload, in the
// game stage with the world entered, while the windows they open are clicked, answered
// and drawn between them. Whatever they say, the grid keeps its 32 cells and names of
// at most 16 bytes, the gift window's slots hold only items of its tabs, the results
// keep a result a name and a first row inside the list, and nothing escapes a handler.
//
// Input: steps: a byte choosing the step, then its bytes. Step 0 is a 174 message
// (its sub-code, then a part as payload); 1 clicks the booking grid at a cell and
// presses its OK; 2 places or takes back a gift and presses OK or cancel; 3 answers
// the proposal or lets five minutes pass; 4 scrolls the results and clicks the card;
// 5 answers the shared confirmation.
#include <string>
#include <utility>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "engine/util/FrameClock.h"
#include "features/weddings/Invitations.h"
#include "features/weddings/Ozm_AskMarry.h"
#include "features/weddings/Ozm_BookWedding.h"
#include "features/weddings/Ozm_WedGift.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "features/weddings/WeddingsState.h"
#include "world/session/GameSession.h"

namespace {

constexpr uint8_t kNoMessage = 174;
constexpr uint8_t kSubCodes[] = {1, 2, 4, 5, 9, 10, 16};

void RunAction(uint8_t step, fuzz::TInput& in) {
  const uint8_t arg = in.Byte();
  switch (step) {
    case 1:
      if (TOzm_BookWedding* w = SessionSlot(&TWeddingsState::wb_BookWedding)) {
        const int cell = arg % 32;
        w->MouseDown(0, w->Left + 104 + 72 * (cell / 4) + 5, w->Top + 124 + 42 * (cell % 4) + 5);
        if (arg & 0x80) w->OkClick();
      }
      break;
    case 2:
      if (TOzm_WedGift* w = SessionSlot(&TWeddingsState::wb_WedGift)) {
        if (arg & 0x40)
          w->TakeBack(arg % 3);
        else
          w->PlaceGift(arg % 3, 1 + (arg >> 2) % 4, static_cast<size_t>(in.Byte()));
        if (arg & 0x80) (arg & 0x20) ? w->OkClick() : w->CancelClick();
      }
      break;
    case 3:
      if (TOzm_AskMarry* w = SessionSlot(&TWeddingsState::wb_AskMarry)) {
        if (arg % 3 == 0) w->Accept();
        else if (arg % 3 == 1) w->Refuse();
        else wb_NowTime += TOzm_AskMarry::kAnswerTime + 1;
      }
      break;
    case 4:
      if (TOzm_RcvInvit* w = SessionSlot(&TWeddingsState::wb_RcvInvit)) w->ScrollBy((arg & 1) ? 1 : -1);
      if (arg & 2)
        if (TOzm_ReadInvit* c = SessionSlot(&TWeddingsState::wb_ReadInvit)) c->Close();
      break;
    default:
      if (wb_OKCancelForm && wb_OKCancelForm->Visible) (arg & 1) ? wb_OKCancelForm->OK() : wb_OKCancelForm->Cancel();
      break;
  }
}

bool Holds(std::string& why) {
  if (const TOzm_BookWedding* w = SessionSlot(&TWeddingsState::wb_BookWedding))
    for (const weddings::TBookingCell& c : w->FCells)
      if (c.Name.size() > weddings::kNameBytes || c.Line1.size() > c.Name.size()) why = "a grid name past its bounds";
  if (const TOzm_WedGift* w = SessionSlot(&TWeddingsState::wb_WedGift))
    for (const TWedGiftSlot& s : w->FSlots)
      if (s.Item != 0 && (s.Tab < 1 || s.Tab > TOzm_WedGift::kTabs)) why = "a gift slot without its tab";
  if (const TOzm_RcvInvit* w = SessionSlot(&TWeddingsState::wb_RcvInvit)) {
    if (w->FNames.size() != w->FResults.size()) why = "a name without its result";
    if (w->FFirstRow < 0 || (w->FFirstRow > 0 && w->FFirstRow + TOzm_RcvInvit::kRows > static_cast<int32_t>(w->FNames.size())))
      why = "the results' first row outside the list";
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
        const uint8_t step = i.Byte() % 6;
        if (step == 0) {
          const uint8_t sub = kSubCodes[i.Byte() % std::size(kSubCodes)];
          return {174, std::string(1, static_cast<char>(sub)) + i.Part()};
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
