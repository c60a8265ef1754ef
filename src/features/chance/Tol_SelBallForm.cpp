/*
 * Lists the zodiac phrases and sends the one picked. Draw finds the row under the mouse and keeps
 * it in FHovered; MouseDown copies that into FSelected, so a click goes by the last drawn frame.
 * The buttons lead to RequestClose, and the base class's Draw later calls OnClose, which runs
 * Close.
 */
#include "features/chance/Tol_SelBallForm.h"

#include <string>

#include "engine/pictures/Rgb565.h"
#include "features/chance/ChanceRules.h"
#include "features/orgs/OrgWindowParts.h"
#include "net/requests/OtherRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/Tol_Scroll.h"
#include "world/session/GameSession.h"
#include "features/chance/ChanceState.h"

namespace {
// Eight rows of 30 from 85 end at 325, clear of the buttons at 350.
constexpr int32_t kPickRowLeft = 70, kPickRowRight = 214, kPickRowTop = 85, kPickRowStep = 30;
}  // namespace

TTol_SelBallForm::TTol_SelBallForm() {
  SetBounds(280, 50, 300, 400);
  SetBorderWidth(0);
  Picture = WidgetPaint().PictureNo("ash004");
  FTitle = new Twb_Label(this);
  FTitle->SetFontSize(2);
  FTitle->SetCaption("请选生肖");
  FTitle->SetPosition(102, 37);
  FTitle->SetFontColor(rgb565::kCyan);
  FTitle->SetBackColor(0);
  FTitle->SetVisible(true);
  FScroll = std::make_unique<TTol_Scroll2>(this, 1);
  FScroll->SetSkin(260, 70, 10, 265);
  FCloseButton = OrgButton<Twb_CloseButton>(this, "cls002", false, 276, 6, 16, 16, [this] { RequestClose(); });
  FOKButton = OrgButton<Twb_Button>(this, "org007", false, 97, 350, 48, 20, [this] { Confirm(); });
  FCancelButton = OrgButton<Twb_Button>(this, "org008", false, 155, 350, 48, 20, [this] { RequestClose(); });
  OnClose = [this] { Close(); };
}

TTol_SelBallForm::~TTol_SelBallForm() {
  ForgetSessionSlot(&TChanceState::wb_TolSelBallForm, this);
}

void TTol_SelBallForm::Open() {
  // The largest offset is 12 - 8 = 4, from which the eight rows 4..11 end on the last sign.
  FScroll->SetMax(chance::kZodiacSigns - kRows);
  FScroll->SetPageSize(kRows);
  ShowOrgWindowModal(this);
}

void TTol_SelBallForm::Confirm() {
  // FSelected counts from 0 and signs from 1, so row 11 goes out as 12. The character list keeps a
  // last byte of 0, where a plain C string would end before it.
  SendRaw(std::string{'\x31', '\xC0', '\x01', static_cast<char>(FSelected + 1)});
  RequestClose();
}

void TTol_SelBallForm::Close() {
  ReleaseOrgModal(this);
  DismissSessionWindow(this, &TChanceState::wb_TolSelBallForm);
}

TRect TTol_SelBallForm::RowRect(int32_t Row) const {
  const int32_t top = Top + kPickRowTop + kPickRowStep * Row;
  return TRect{Left + kPickRowLeft, top, Left + kPickRowRight, top + kPickRowStep};
}

void TTol_SelBallForm::MouseDown(TShiftState shift, int x, int y) {
  TTol_CloseForm::MouseDown(shift, x, y);
  // A press off the rows, such as on OK, finds FHovered at -1 and leaves the choice standing.
  if (FHovered >= 0) FSelected = FHovered;
}

void TTol_SelBallForm::Paint() {
  WidgetPaint().DrawPicture(Picture, Left, Top, true);
  FScroll->Paint();
}

void TTol_SelBallForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  // Reset each frame, or a row the mouse has left would still take the next click.
  FHovered = -1;
  IWidgetPaint& p = WidgetPaint();
  for (int32_t i = FScroll->FirstShown; i <= FScroll->LastShown && i < chance::kZodiacSigns; ++i) {
    const TRect r = RowRect(i - FScroll->FirstShown);
    const bool under = handler.MouseX >= r.Left && handler.MouseX < r.Right && handler.MouseY >= r.Top &&
                       handler.MouseY < r.Bottom;
    if (under) FHovered = i;
    // The row under the mouse wins over the chosen one, whose red text shows only while the mouse
    // is elsewhere.
    const uint16_t colour = under ? rgb565::kBlue : i == FSelected ? rgb565::kRed : rgb565::kBlue;
    p.DrawText(2, r.Left, r.Top, under ? 0 : 1, chance::ZodiacPhrase(i + 1), kPickRowStep, r.Right - r.Left,
               under ? rgb565::kRed : 0, colour, 0);
  }
  // Kept last because it draws the buttons over the list and may run OnClose, which dismisses this
  // window.
  TTol_CloseForm::Draw(handler);
}

void OpenZodiacPick() {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TChanceState::wb_TolSelBallForm).Open();
}
