// Answers to other players' requests and the one-shot clicks that dialogs and items
// leave with the command panel.
#include <string>

#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "net/requests/MsgSender.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// The squared distance the ring question reaches.
constexpr int64_t kRingReach2 = 12099;

bool IsWeddingRing(uint16_t item) { return item == 23045 || item == 23046; }

std::string U32Le(int32_t v) {
  std::string s(4, '\0');
  for (size_t i = 0; i < 4; ++i) s[i] = static_cast<char>((static_cast<uint32_t>(v) >> (8 * i)) & 0xFF);
  return s;
}

}  // namespace

void Twb_CommandForm::DuelAnswered(bool ok, int32_t id) {
  if (wb_MsgSender) wb_MsgSender->SendConfirmTarget(ok ? 1 : 2, id);
}

void Twb_CommandForm::RingQuestionClick() {
  const auto* man = dynamic_cast<const Twb_Man*>(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const uint16_t ring = wb_Cursor ? wb_Cursor->ItemNo : 0;
  if (man && own && man != own) {
    const int64_t dx = man->GetX() - own->GetX(), dy = man->GetY() - own->GetY();
    if (dx * dx + dy * dy > kRingReach2) {
      if (wb_NoteForm) wb_NoteForm->AddMessage("距离太远", 0);
    } else if (IsWeddingRing(ring)) {
      if (wb_MsgSender)
        wb_MsgSender->SendRawMsg(std::string("\x9B\x33") + U32Le(man->FId) + static_cast<char>(ring & 0xFF) +
                                 static_cast<char>(ring >> 8));
      if (wb_NoteForm) wb_NoteForm->AddMessage("询问讯息已送出，请耐心等候", 0);
    }
  }
  if (wb_Cursor) wb_Cursor->Reset();
}
