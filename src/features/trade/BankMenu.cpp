/*
 * Draws a six-line menu and turns a click on a line into a bank service. Painting and clicking
 * share one geometry: Draw asks LineAt for the line under the mouse to colour it, and MouseDown
 * asks LineAt again for the line to run, so both must keep using the same constants and widths.
 * OpenPortableBank records in the shared bank state that the pouch is in use, and from which
 * place, before it opens the session's window. MouseDown passes the line number on to
 * RunBankService unchanged, so the order of kLineTexts is also the order of the services.
 */
#include "features/trade/BankMenu.h"

#include <cstring>

#include "features/trade/SC_BankHandle.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

namespace {
constexpr uint16_t kBankMenuTitle = 2016, kBankMenuHover = 0xF800, kBankMenuText = 0xFFFF;

// Ten pixels for each byte of the text, not for each character, so a character of several bytes
// widens the line by ten for each of them.
int32_t BankMenuLineWidth(int32_t Line) {
  return static_cast<int32_t>(std::strlen(Twix_VIBank::kLineTexts[static_cast<size_t>(Line)])) * 10;
}
}  // namespace

const std::array<const char*, Twix_VIBank::kLines> Twix_VIBank::kLineTexts = {
    "1. 我想把辛苦赚的钱存起来.", "2. 我想提领一些现金.", "3. 我想寄放物品到钱庄",
    "4. 我想领取寄放的物品",       "5. 我想汇钱给别人",     "6. 我想要离开"};

Twix_VIBank::Twix_VIBank() {
  SetBounds(92, 12, 599, 422);
  SetBorderWidth(8);
  Picture = WidgetPaint().PictureNo("alf001");
}

Twix_VIBank::~Twix_VIBank() {
  ForgetSessionWindow(this, &TTradeState::wb_VIBank);
}

void Twix_VIBank::Show() {
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// The modal state is released only while this window owns it, so a service that has already made
// another window modal keeps it when the menu closes.
void Twix_VIBank::Close() {
  if (!wb_MenuHandler) return SetVisible(false);
  if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->HideLater(this);
}

int32_t Twix_VIBank::LineAt(int32_t x, int32_t y) {
  for (int32_t i = 0; i < kLines; ++i) {
    const int32_t top = kLineY + kLinePitch * i;
    if (x >= kLineX && x <= 70 + BankMenuLineWidth(i) && y >= top && y <= top + kLineHeight) return i;
  }
  return -1;
}

void Twix_VIBank::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

void Twix_VIBank::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Twb_Form::Draw(Handler);
  IWidgetPaint& p = WidgetPaint();
  p.DrawText(2, Left + 221, Top + 50, 1, "便 利 钱 庄", 19, 154, 0, kBankMenuTitle, 0);
  const int32_t hovered = LineAt(Handler.MouseX - Left, Handler.MouseY - Top);
  for (int32_t i = 0; i < kLines; ++i)
    p.DrawText(0, Left + kLineX, Top + kLineY + kLinePitch * i, 1, kLineTexts[static_cast<size_t>(i)], 15,
               BankMenuLineWidth(i), 0, i == hovered ? kBankMenuHover : kBankMenuText, 0);
}

void Twix_VIBank::MouseDown(TShiftState, int x, int y) {
  const int32_t line = LineAt(x - Left, y - Top);
  if (line < 0) return;
  // Storing and taking items count against the requests of the last second.
  if ((line == 2 || line == 3) && !GameContext().MaySend()) return;
  if (line <= 4) RunBankService(line);
  Close();
}

void OpenPortableBank(int32_t Place) {
  BankState().Portable = true;
  BankState().PouchPlace = Place;
  if (wb_GameSession) wb_GameSession->Open(&TTradeState::wb_VIBank).Show();
}
