/*
 * Turns the server's booking message into a window with a drop-down list of time slots, and the
 * player's pick into one slot code. Fill reads the message and shows the window, OpenList places
 * the list under one of the two date rows, and a click in the list only stores FChoice there.
 * TakeChoice then copies the pick into the window, on each paint and once more on OK. The list's
 * Top is shared state: it alone tells which date the list, its booked rows and the pick belong to.
 * Codes 1 to 5 are the first date's slots, 6 to 10 the second's.
 */
#include "features/orgs/AttackBooking.h"

#include <cstdio>
#include <memory>

#include "engine/pictures/Rgb565.h"
#include "features/orgs/Headquarters.h"
#include "features/orgs/HeadquartersLists.h"
#include "features/orgs/OrgWindowParts.h"
#include "net/requests/MsgSender.h"
#include "net/requests/OrgRequests.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/orgs/OrgsState.h"

namespace {

constexpr uint16_t kNearBlack = 0x0841;
constexpr int32_t kRowX = 4, kRowTop = 10, kRowPitch = 18, kRowRight = 96, kClickRight = 98;
// The first slot is offered as the afternoon's, not the night's.
constexpr std::string_view kFirstRowText = "14:00～15:30";

void BookText(int32_t X, int32_t Y, std::string_view S, int32_t Line, int32_t Wrap, uint16_t Colour,
          uint16_t Back = 0) {
  WidgetPaint().DrawText(0, X, Y, Back == 0 ? 1 : 0, S, Line, Wrap, Back, Colour, 0);
}

// Draws four strips one pixel thick that lie inside R, whose right and bottom edges are exclusive.
void BookOutline(const TRect& R, uint16_t Colour) {
  IWidgetPaint& p = WidgetPaint();
  p.FillRect({R.Left, R.Top, R.Right, R.Top + 1}, Colour);
  p.FillRect({R.Left, R.Bottom - 1, R.Right, R.Bottom}, Colour);
  p.FillRect({R.Left, R.Top, R.Left + 1, R.Bottom}, Colour);
  p.FillRect({R.Right - 1, R.Top, R.Right, R.Bottom}, Colour);
}

// Pads by bytes, not by characters: a 9-byte date gets three spaces, and one of 12 bytes or more
// gets none, so the slot text follows it directly.
std::string PaddedDate(const std::string& Date) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%-12s", Date.c_str());
  return buf;
}

}  // namespace

TAttackBookings ReadAttackBookings(std::string_view Payload) {
  TAttackBookings b;
  if (Payload.size() < 2) return b;
  // The day is little-endian: the bytes 34 12 (hex) give 0x1234.
  b.Day = static_cast<uint16_t>(static_cast<uint8_t>(Payload[0]) | static_cast<uint8_t>(Payload[1]) << 8);
  // A pair is read only when both of its bytes are there. A 5-byte message yields the day and one
  // pair, and its last byte is dropped.
  for (size_t i = 0; i < b.Slot.size() && 2 + 2 * i + 1 < Payload.size(); ++i) {
    b.Slot[i] = static_cast<uint8_t>(Payload[2 + 2 * i]);
    b.Headquarters[i] = static_cast<uint8_t>(Payload[3 + 2 * i]);
  }
  return b;
}

// The list starts at the first date's place, so the window's code that compares Top has a valid
// answer before the list was ever opened.
TOzm_OrgFightTimePop::TOzm_OrgFightTimePop(TOzm_SetOrgFightDay& Owner) : FOwner(Owner) {
  SetBounds(402, TOzm_SetOrgFightDay::kFirstDateTop, 105, 109);
  Picture = OrgPicture("org009", false);
  SetVisible(false);
}

// Rows touch without overlapping, as the lower edge is exclusive: with Top at 280, row 0 covers y
// 290 to 307 and y 308 is already row 1.
int32_t TOzm_OrgFightTimePop::RowAt(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t top = Top + kRowTop + kRowPitch * i;
    if (X >= Left + kRowX && X <= Left + kClickRight && Y >= top && Y < top + kRowPitch) return i;
  }
  return -1;
}

void TOzm_OrgFightTimePop::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  DrawOrgPicture(Picture, Left, Top);
  const int32_t mx = Handler.MouseX, my = Handler.MouseY;
  int32_t hoveredBooked = -1;
  for (int32_t i = 0; i < 5; ++i) {
    const int32_t top = Top + kRowTop + kRowPitch * i;
    const bool booked = FOwner.IsSlotBooked(i);
    // The highlight is narrower than the click area in RowAt: it ends at x offset 96 instead of 98
    // and leaves out the last pixel line of each 18-pixel row.
    const bool under = mx >= Left + kRowX && mx <= Left + kRowRight && my >= top && my <= top + 16;
    const std::string& item = FItems[static_cast<size_t>(i)];
    if (under && !booked) {
      BookOutline({Left + kRowX - 1, top - 1, Left + kRowRight + 1, top + 16}, rgb565::kRed);
      BookText(Left + kRowX, top, item, 15, 96, rgb565::kGreen);
    } else {
      BookText(Left + kRowX, top, item, 15, 96, booked ? rgb565::kRed : kNearBlack);
    }
    if (under && booked && hoveredBooked < 0) hoveredBooked = i;
  }
  // Drawn after the loop, so that the rows below the mouse don't paint over the hint.
  if (hoveredBooked >= 0) BookText(mx + 15, my, FOwner.BookedBy(hoveredBooked), 15, 96, rgb565::kWhite, rgb565::kBlue);
  const TRect r = GetBoundsRect();
  if (mx >= r.Left && mx < r.Right && my >= r.Top && my < r.Bottom) Handler.Hover = this;
}

void TOzm_OrgFightTimePop::MouseDown(TShiftState, int X, int Y) {
  const int32_t row = RowAt(X, Y);
  // A slot another headquarters holds cannot be taken.
  if (row < 0 || FOwner.IsSlotBooked(row)) return;
  // FChoice counts from 1, so row 0 becomes 1. A click beside the rows or on a booked one returns
  // earlier and leaves the list open.
  FChoice = row + 1;
  SetVisible(false);
  if (wb_MenuHandler && wb_MenuHandler->Popup == this) wb_MenuHandler->SetPopup(nullptr);
}

TOzm_SetOrgFightDay::TOzm_SetOrgFightDay() {
  // Tall enough for the buttons and the list under the two choice rows.
  SetBounds(290, 110, 238, 280);
  Picture = OrgPicture("add007", false);
  FOK = OrgButton<Twb_Button>(this, "yes001", false, 60, 250, 48, 20, [this] { OnOK(); });
  FCancel = OrgButton<Twb_Button>(this, "yes002", false, 145, 250, 48, 20, [this] { Close(); });
  FDrop1 = OrgButton<Twb_Button>(this, "ivt005", false, 216, 151, 17, 20, [this] { OpenList(false); });
  FDrop2 = OrgButton<Twb_Button>(this, "ivt005", false, 216, 201, 17, 20, [this] { OpenList(true); });
  ClosesItself = true;
  // The list is no child of this window but a form of its own in the menu handler, so Close and
  // the destructor have to remove it themselves.
  FPop = new TOzm_OrgFightTimePop(*this);
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FPop);
}

TOzm_SetOrgFightDay::~TOzm_SetOrgFightDay() {
  // The handler must drop its pointer to the list before the list is deleted.
  if (wb_MenuHandler) wb_MenuHandler->Forget(FPop);
  delete FPop;
  ForgetSessionSlot(&TOrgsState::wb_SetOrgFightDay, this);
}

void TOzm_SetOrgFightDay::Fill(std::string_view Payload) {
  FBookings = ReadAttackBookings(Payload);
  FDate1 = DayText(FBookings.Day);
  FDate2.clear();
  FOwnBooking.clear();
  // The dates must be set by now, as BookingText reads them. Zero is ruled out because unused
  // pairs carry headquarters 0 and would otherwise match. If several pairs match, the last one is
  // shown.
  const int32_t here = CurrentHeadquarters();
  for (size_t i = 0; i < FBookings.Slot.size(); ++i)
    if (here != 0 && FBookings.Headquarters[i] == here && IsOwnHeadquarters())
      FOwnBooking = BookingText(FBookings.Slot[i]);
  ShowOrgWindowModal(this);
  // The message names one date only: the second row stays hidden.
  if (FDate2.empty()) FDrop2->SetVisible(false);
}

// Code 7, for example, gives the second date with the slot text at index 1.
std::string TOzm_SetOrgFightDay::BookingText(int32_t Code) const {
  if (Code >= 1 && Code <= 5) return PaddedDate(FDate1) + std::string(AttackSlotTexts[static_cast<size_t>(Code - 1)]);
  if (Code >= 6 && Code <= 10) return PaddedDate(FDate2) + std::string(AttackSlotTexts[static_cast<size_t>(Code - 6)]);
  return std::string();
}

// Row 2 is code 3 while the list stands at the first date and code 8 at the second.
int32_t TOzm_SetOrgFightDay::RowCode(int32_t Row) const {
  return FPop && FPop->Top == kFirstDateTop ? Row + 1 : Row + 6;
}

// Unused pairs hold slot 0, which no row's code equals, so they never block a row.
bool TOzm_SetOrgFightDay::IsSlotBooked(int32_t Row) const {
  const int32_t code = RowCode(Row);
  for (uint8_t s : FBookings.Slot)
    if (s == code) return true;
  return false;
}

std::string TOzm_SetOrgFightDay::BookedBy(int32_t Row) const {
  const int32_t code = RowCode(Row);
  std::string by;
  for (size_t i = 0; i < FBookings.Slot.size(); ++i)
    if (FBookings.Slot[i] == code) by = HeadquartersName(FBookings.Headquarters[i]) + "已预定";
  return by;
}

void TOzm_SetOrgFightDay::OpenList(bool SecondDate) {
  for (size_t i = 0; i < FPop->FItems.size(); ++i) FPop->FItems[i] = std::string(AttackSlotTexts[i]);
  FPop->FItems[0] = std::string(kFirstRowText);
  // The old pick is wiped before the list moves. Otherwise TakeChoice would read it against the
  // new Top and book the same row for the other date.
  FChoice1.clear();
  FChoice2.clear();
  FPop->FChoice = -1;
  FPop->PopupAt(402, SecondDate ? kSecondDateTop : kFirstDateTop);
}

// Safe to repeat each frame: with no pick FChoice is -1 and nothing changes, and the same pick
// gives the same text again.
void TOzm_SetOrgFightDay::TakeChoice() {
  const int32_t c = FPop->FChoice;
  if (c < 1 || c > 5) return;
  if (FPop->Top == kFirstDateTop) {
    FChoice1 = FPop->FItems[static_cast<size_t>(c - 1)];
    FChoice2.clear();
  } else {
    FChoice2 = FPop->FItems[static_cast<size_t>(c - 1)];
  }
}

void TOzm_SetOrgFightDay::OnOK() {
  // Catches a pick made after the last paint.
  TakeChoice();
  // Gives the same numbering as RowCode: the third row is FChoice 3, so code 3 for the first date
  // and 3 + 5 = 8 for the second. With no pick the code is 0, nothing is sent and the window just
  // closes.
  const int32_t code = !FChoice1.empty() ? FPop->FChoice : !FChoice2.empty() ? FPop->FChoice + 5 : 0;
  if (code != 0) GameContext().Send(SendTypedRequest, 10, 0, code, std::string());
  Close();
}

void TOzm_SetOrgFightDay::Close() {
  if (wb_MenuHandler) {
    wb_MenuHandler->RemoveForm(FPop);
    FPop->SetVisible(false);
  }
  ReleaseOrgModal(this);
  DismissSessionWindow(this);
  ForgetSessionSlot(&TOrgsState::wb_SetOrgFightDay, this);
}

void TOzm_SetOrgFightDay::Paint() {
  DrawOrgPicture(Picture, Left, Top);
  const int32_t frame = OrgPicture("yes003", false);
  IWidgetPaint& p = WidgetPaint();
  for (int32_t y : {145, 195}) {
    // The second row's frame appears only with a second date, in step with the hidden FDrop2
    // button.
    if (y == 195 && FDate2.empty()) break;
    p.DrawPictureRect(frame, Left + 105, Top + y, {0, 0, 106, 32}, true);
    // The right end of the field is cut from x 130 of the same picture and joins the first piece
    // at 105 + 106 = 211.
    p.DrawPictureRect(frame, Left + 211, Top + y, {130, 0, 158, 32}, true);
  }
  BookText(Left + 103, Top + 15, HeadquartersName(CurrentHeadquarters()), 18, 200, rgb565::kBlue);
  BookText(Left + 47, Top + 35, "预定下次开放攻坛时间", 18, 200, rgb565::kBlue);
  BookText(Left + 15, Top + 105, "修改时间：", 18, 200, rgb565::kBlue);
  BookText(Left + 15, Top + 65, "预定时间：", 18, 200, rgb565::kRed);
  BookText(Left + 100, Top + 65, FOwnBooking, 18, 96, kNearBlack);
  BookText(Left + 15, Top + 153, FDate1, 18, 200, rgb565::kBlue);
  BookText(Left + 15, Top + 203, FDate2, 18, 200, rgb565::kBlue);
  // Must run before the choice is read below, so that a slot just clicked shows in this frame.
  TakeChoice();
  const bool first = FPop->Top == kFirstDateTop;
  const std::string& choice = first ? FChoice1 : FChoice2;
  BookText(Left + 115, Top + (first ? 153 : 203), choice, 18, 200, rgb565::kWhite);
  if (!choice.empty()) BookText(Left + 100, Top + 105, PaddedDate(first ? FDate1 : FDate2) + choice, 18, 200, kNearBlack);
}

void TOzm_SetOrgFightDay::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Paint();
  const TRect r = GetBoundsRect();
  // Hover is claimed before the children are drawn, so a child that claims it while drawing takes
  // precedence.
  if (Handler.MouseX >= r.Left && Handler.MouseX < r.Right && Handler.MouseY >= r.Top && Handler.MouseY < r.Bottom)
    Handler.Hover = this;
  DrawChildren(Handler);
}

// While a window is open a further message is dropped, and the bookings shown stay as they were.
void OpenAttackBooking(const std::string& Payload) {
  if (SessionSlot(&TOrgsState::wb_SetOrgFightDay) || !wb_GameSession) return;
  wb_GameSession->Open(&TOrgsState::wb_SetOrgFightDay).Fill(Payload);
}
