/*
 * Sells four headquarters materials in one window. The plus and minus buttons change a quantity
 * through Step, which refreshes the stored total at once; Confirm and Paint both rely on that
 * total and do not add it up themselves. Confirm checks the money, packs the order with
 * RequestData, sends it and closes. The material table, the quantities and the button pairs share
 * one row index from 0 to 3, so their order has to stay the same.
 */
#include "features/trade/Fep_ZoneStoreResForm.h"

#include <stdexcept>

#include "engine/util/WireBytes.h"
#include "hud/NoteForm.h"
#include "net/requests/OrgRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

namespace {

// Code is independent of the row position: row 0 goes out as 2 and row 3 as 1, so a row index must
// not be sent in its place.
struct TMaterialRow {
  const char* Text;
  uint8_t Price;
  uint8_t Code;
};
// In row order; the code byte is what the request names the material by.
constexpr TMaterialRow kRows[4] = {{"石头", 1, 2}, {"炭火", 1, 4}, {"钢铁", 1, 3}, {"木材", 1, 1}};

}  // namespace

TFep_ZoneStoreResForm::TFep_ZoneStoreResForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = p.PictureNo("add010");
  const auto button = [&](int32_t x, int32_t y, int32_t w, int32_t h, const char* pic, std::function<void()> act) {
    auto* b = new Twb_Button(this);
    b->SetBounds(x, y, w, h);
    SetButtonPicture(*b, pic);
    b->OnPress = [act = std::move(act)](TShiftState, int) { act(); };
    return b;
  };
  FCloseButton = button(223, 5, 16, 16, "cls002", [this] { Close(); });
  FBuyButton = button(95, 280, 56, 30, "Buy002", [this] { Confirm(); });
  // Each handler copies i, so a button keeps its own row after the loop ends.
  for (int i = 0; i < 4; ++i) {
    FPlus[static_cast<size_t>(i)] = button(120, 33 + 20 * i, 12, 12, "scr007", [this, i] { Step(i, true); });
    FMinus[static_cast<size_t>(i)] = button(200, 33 + 20 * i, 12, 12, "scr008", [this, i] { Step(i, false); });
  }
}

TFep_ZoneStoreResForm::~TFep_ZoneStoreResForm() {
  ForgetSessionWindow(this, &TTradeState::wb_ZoneStoreResForm);
}

void TFep_ZoneStoreResForm::OpenFromEffect() {
  if (!wb_GameSession) throw std::logic_error("the resource store outside the world");
  TFep_ZoneStoreResForm& f = wb_GameSession->Open(&TTradeState::wb_ZoneStoreResForm);
  f.SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->AddForm(&f);
  wb_MenuHandler->SetFocus(&f);
  wb_MenuHandler->SetModal(1, &f);
}

// The sum is made in 64 bits and then clamped: minus at 0 gives -10,000 and returns to 0. The
// upper limit leaves room for one more step within int32_t.
void TFep_ZoneStoreResForm::Step(int Row, bool Up) {
  if (Row < 0 || Row > 3) return;
  int32_t& q = FQuantities[static_cast<size_t>(Row)];
  const int64_t next = static_cast<int64_t>(q) + (Up ? kStep : -kStep);
  q = static_cast<int32_t>(std::clamp<int64_t>(next, 0, INT32_MAX - kStep));
  ComputeTotal();
}

// The sum needs 64 bits, because four quantities near the limit come to about 8.6 billion.
void TFep_ZoneStoreResForm::ComputeTotal() {
  FTotal = 0;
  for (size_t i = 0; i < 4; ++i) FTotal += static_cast<int64_t>(kRows[i].Price) * FQuantities[i];
}

// Each chosen material takes five bytes. 20,000 of row 0 and 10,000 of row 3 give code 2 with
// 20,000, then code 1 with 10,000.
std::string TFep_ZoneStoreResForm::RequestData() const {
  std::string data;
  for (size_t i = 0; i < 4; ++i)
    if (FQuantities[i] != 0)
      data += std::string(1, static_cast<char>(kRows[i].Code)) + IntToBytes(static_cast<uint32_t>(FQuantities[i]));
  return data;
}

// Money equal to the total is enough, and a missing role counts as 0 money. The role's money is
// not reduced here.
void TFep_ZoneStoreResForm::Confirm() {
  const uint32_t money = GameContext().Role() ? GameContext().Role()->FMoney : 0;
  if (static_cast<int64_t>(money) < FTotal) return note_form::Notice("金钱不足");
  if (Twb_MsgSender* rq = GameContext().Requests()) SendHQRequest(*rq, 15, 0, RequestData(), false);
  Close();
}

// After the dismissal only a global is used, no member of this window.
void TFep_ZoneStoreResForm::Close() {
  DismissSessionWindow(this, &TTradeState::wb_ZoneStoreResForm);
  if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
}

void TFep_ZoneStoreResForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const TPoint o = GetClientOrigin();
  const auto text = [&](int32_t x, int32_t y, const std::string& t, uint16_t colour) {
    p.DrawText(0, o.X + x, o.Y + y, 1, t, 16, 0, 0, colour, 0);
  };
  text(20, 15, "材料   价格      数量", 0x07FF);
  // The rows keep the 20-pixel pitch of the buttons, so each quantity stands between its plus and
  // minus.
  for (int i = 0; i < 4; ++i) {
    text(20, 40 + 20 * i, kRows[i].Text, 0xFFE0);
    text(85, 40 + 20 * i, std::to_string(kRows[i].Price), 0xFFFF);
    text(140, 40 + 20 * i, std::to_string(FQuantities[static_cast<size_t>(i)]), 0xFFFF);
  }
  text(20, 130, "总价:  " + std::to_string(FTotal), 0x07FF);
  text(20, 160, "身上金钱:  " + std::to_string(GameContext().Role() ? GameContext().Role()->FMoney : 0), 0x07FF);
}
