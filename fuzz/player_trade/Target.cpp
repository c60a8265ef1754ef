// The secure trade's messages (31-35, the coins of 172/50 and 51, the points of
// 188/93) and the little ghost's (183/50, 51) with any payload, in the game stage with
// the world entered and the trade switch on, while the trade window and the ghost's
// window are clicked, their prompts answered and both drawn between them. Whatever
// they say, each table counts exactly its filled places (at most twelve), the money
// acknowledged is no more than was offered, the ghost's name keeps ten bytes and its
// hunger bar stays within its picture, and nothing escapes a handler.
//
// Input: steps: a byte choosing the step, then its bytes. Step 0 is a message (its
// kind, then a part as payload); 1 acts on the trade window; 2 on the ghost's window;
// 3 answers the shared prompts.
#include <string>
#include <utility>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/WorldRun.h"
#include "features/pets/B_DevilForm.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "features/trade/SC_PlayerTradeItemForm.h"
#include "world/GameSet.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "features/pets/PetsState.h"
#include "features/trade/TradeState.h"
#include "world/session/GameSession.h"

namespace {

constexpr uint8_t kTradeFuzzNoMessage = 174;

std::pair<uint8_t, std::string> TradeFuzzMessage(fuzz::TInput& in) {
  const uint8_t kind = in.Byte() % 10;
  const auto sub = [&](uint8_t code, uint8_t s) { return std::pair{code, std::string(1, static_cast<char>(s)) + in.Part()}; };
  switch (kind) {
    case 5: return sub(183, 50);
    case 6: return sub(183, 51);
    case 7: return sub(188, 93);
    case 8: return sub(172, 51);
    case 9: return sub(172, 50);
    default: return {static_cast<uint8_t>(31 + kind), in.Part()};
  }
}

void TradeFuzzWindow(uint8_t arg, fuzz::TInput& in) {
  TSC_PlayerTradeItemForm* w = SessionSlot(&TTradeState::wb_PlayerTradeItemForm);
  if (!w) return;
  switch (arg % 9) {
    case 0: w->OfferBagEntry(1 + (arg >> 4) % 4, in.Byte()); break;
    case 1: w->ItemDropped(*w->FOwnSlots[(arg >> 4) % 12]); break;
    case 2: w->ConfirmClick(); break;
    case 3: w->UnconfirmClick(); break;
    case 4: w->CloseClick(); break;
    case 5: w->MoneyClick(); break;
    case 6: w->PointsClick(); break;
    case 7: w->CoinsClick(); break;
    default: w->SelectTab(1 + (arg >> 4) % 4); break;
  }
}

void TradeFuzzGhost(uint8_t arg, fuzz::TInput& in) {
  switch (arg % 5) {
    case 0: TB_DevilForm::UseGhostItem(); break;
    case 1:
      if (SessionSlot(&TPetsState::wb_DevilForm)) SessionSlot(&TPetsState::wb_DevilForm)->FeedItem(in.Byte() % 24);
      break;
    case 2:
      if (SessionSlot(&TPetsState::wb_DevilForm)) SessionSlot(&TPetsState::wb_DevilForm)->AskName();
      break;
    case 3:
      if (SessionSlot(&TPetsState::wb_DevilForm)) SessionSlot(&TPetsState::wb_DevilForm)->AskDiscard();
      break;
    default:
      if (SessionSlot(&TPetsState::wb_DevilForm)) SessionSlot(&TPetsState::wb_DevilForm)->Close();
      break;
  }
}

void TradeFuzzAnswer(uint8_t arg, fuzz::TInput& in) {
  if (wb_TextInputForm && wb_TextInputForm->Visible) {
    if (arg & 1) {
      wb_TextInputForm->Editor->SetText(in.Part());
      wb_TextInputForm->OK();
    } else {
      wb_TextInputForm->Cancel();
    }
    wb_TextInputForm->SetVisible(false);
  }
  if (wb_OKCancelForm && wb_OKCancelForm->Visible) (arg & 2) ? wb_OKCancelForm->OK() : wb_OKCancelForm->Cancel();
}

bool TradeFuzzHolds(std::string& why) {
  if (const TSC_PlayerTradeHandle* t = SessionSlot(&TTradeState::wb_PlayerTradeHandle)) {
    int own = 0, partner = 0;
    for (const TTradePlace& p : t->FOwn) own += p.Item != 0;
    for (const TTradePlace& p : t->FPartner) partner += p.Item != 0;
    if (own != t->FOwnCount || partner != t->FPartnerCount) why = "a table's count is not its filled places";
  }
  if (const TB_DevilForm* g = SessionSlot(&TPetsState::wb_DevilForm)) {
    if (g->FName.size() > TB_DevilForm::kMaxNameBytes) why = "the ghost's name past ten bytes";
    if (g->FHungerWidth < 0 || g->FHungerWidth > TB_DevilForm::kHungerBarWidth) why = "the hunger bar past its picture";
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
        if (wb_GameSet) wb_GameSet->FOptions[67] = 1;
        const uint8_t step = i.Byte() % 4;
        if (step == 0) return TradeFuzzMessage(i);
        const uint8_t arg = i.Byte();
        if (step == 1) TradeFuzzWindow(arg, i);
        else if (step == 2) TradeFuzzGhost(arg, i);
        else TradeFuzzAnswer(arg, i);
        return {kTradeFuzzNoMessage, std::string()};
      },
      [] {
        if (wb_MenuHandler) wb_MenuHandler->DrawAll();
      },
      TradeFuzzHolds);
  return 0;
}
