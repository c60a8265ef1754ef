/*
 * Fills parts of an open compose window from rows clicked in one of two modal lists. The friend
 * list copies the names when it opens, keeps the picks and the recipient text in the mail state,
 * and writes the whole text into the player's letter after each pick. The saved-mail list holds no
 * mails itself: it remembers a kind, finds the compose window of that kind anew on each use and
 * reads titles and bodies there. Both lists test hover and clicks through RowRect, so the row
 * spacing there must match the text positions in Draw.
 */
#include "features/trade/Twix_MailPickers.h"

#include "features/trade/Fep_EditMailForm.h"
#include "features/trade/MailState.h"
#include "features/trade/MailWindows.h"
#include "ui/Button.h"
#include "ui/Fep_Editor.h"
#include "ui/Fep_Memo.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "world/RoleSettings.h"
#include "world/session/GameSession.h"
#include "features/trade/TradeState.h"

namespace {

constexpr int32_t kMailPickerLeft = 290, kMailPickerTop = 85, kMailPickerWidth = 260, kMailPickerHeight = 350;
constexpr int32_t kSavedThumbTop = 45, kSavedThumbBottom = 306;

Twb_ScrollButton* PickerThumb(Twb_Form* Form, int32_t X, int32_t Y, int32_t Min, int32_t Max) {
  return AddScrollThumb(Form, WidgetPaint().PictureNo("scr005"), X, Y, 10, 10, 1, Min, Max);
}

// The right and bottom edges lie outside, so a rectangle whose right edge is not beyond its left
// one is never hit.
bool PickerRowHit(const TRect& R, int X, int Y) { return X >= R.Left && X < R.Right && Y >= R.Top && Y < R.Bottom; }

bool PickerMouseIn(const Twb_MenuHandler& H, const TRect& R) { return PickerRowHit(R, H.MouseX, H.MouseY); }

}  // namespace

// ---- The friend list ----

Twix_FriListForm::Twix_FriListForm() {
  SetBounds(kMailPickerLeft, kMailPickerTop, kMailPickerWidth, kMailPickerHeight);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = WidgetPaint().PictureNo("add010");
  FTrack = WidgetPaint().PictureNo("scr004");
  FRowUp = mail::AddButton(this, "scr007", 230, 60, 12, 12, [this] { ScrollUpClick(); });
  FRowDown = mail::AddButton(this, "scr008", 230, Height - 32, 12, 12, [this] { ScrollDownClick(); });
  // The upper limit Height - 50 has to equal kThumbBottom: 350 - 50 = 300. ThumbMoved and
  // UpdateThumb scale with that constant, so a new window height needs both changed.
  FThumb = PickerThumb(this, 231, kThumbTop, kThumbTop, Height - 50);
  FThumb->OnMove = [this] { ThumbMoved(); };
  // Dragging changes only the offset; on release the thumb snaps to the place of the row it
  // reached.
  FThumb->OnRelease = [this](TShiftState, int) { UpdateThumb(); };
  FCloseButton = mail::AddButton(this, "cls002", 223, 5, 16, 16, [this] { CloseClick(); });
}

void Twix_FriListForm::FillList() {
  FNames = RoleFriendNames();
  FRowCount = static_cast<int32_t>(FNames.size());
  FVisibleRows = FRowCount < kPageRows ? FRowCount : kPageRows;
  FOffset = 0;
  FLastRow = -1;
  // Picks go by index into FNames, so both are set up together, or a mark would belong to another
  // friend.
  if (TMailState* state = MailState()) state->FFriendPicked.assign(FNames.size(), false);
  mail::ShowFocused(*this, nullptr);
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

void Twix_FriListForm::CloseClick() {
  DismissSessionWindow(this);
  // A line that holds names is closed to typing; an empty one stays open for it. The window is
  // already dismissed here, so none of its own members may be read.
  if (TFep_EditMailForm* w = SessionSlot(&TTradeState::wb_EditMailForm)) w->FRecipient->Editable = w->FRecipient->Text.empty() ? 1 : 0;
}

void Twix_FriListForm::ScrollUpClick() {
  if (FOffset > 0) --FOffset;
  UpdateThumb();
}

void Twix_FriListForm::ScrollDownClick() {
  // With twelve names or fewer the right side is zero or negative, so the offset stays 0.
  if (FOffset < FRowCount - kPageRows) ++FOffset;
  UpdateThumb();
}

void Twix_FriListForm::ThumbMoved() {
  // Multiplies before dividing, as the whole-number fraction would otherwise drop to 0. With 20
  // names and the thumb at 200, 8 * 122 / 222 gives offset 4; on release UpdateThumb sets the
  // thumb to 78 + 222 * 4 / 8 = 189.
  if (FRowCount > kPageRows) FOffset = (FRowCount - kPageRows) * (FThumb->Pos() - kThumbTop) / (kThumbBottom - kThumbTop);
}

void Twix_FriListForm::UpdateThumb() {
  // Exactly twelve names would make the divisor below zero, so a list that fits takes the fixed
  // top position.
  FThumb->SetPos(FRowCount <= kPageRows ? kThumbTop
                                        : kThumbTop + (kThumbBottom - kThumbTop) * FOffset / (FRowCount - kPageRows));
}

TRect Twix_FriListForm::RowRect(int32_t I) const {
  const TPoint o = ScreenOrigin();
  // Rows are 16 pixels high at a pitch of 21: row 0 covers 80 to 95 and row 1 starts at 101. A
  // click in the gap picks nobody.
  return TRect{o.X + 10, o.Y + 80 + 21 * I, o.X + 224, o.Y + 96 + 21 * I};
}

void Twix_FriListForm::Paint() {
  const TPoint o = ScreenOrigin();
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, o.X, o.Y, true);
  p.DrawPictureRect(FTrack, o.X + 239, o.Y + 85, TRect{0, 0, 10, 40}, true);
  p.DrawPictureRect(FTrack, o.X + 239, o.Y + 125, TRect{0, 100, 10, 296}, true);
  p.DrawText(2, o.X + 76, o.Y + 15, 1, "线上好友", 20, 224, 0, 0x07FF, 0);
  p.DrawText(0, o.X + 64, o.Y + 50, 1, "姓名", 20, 32, 0, 0xFFE0, 0);
}

void Twix_FriListForm::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Paint();
  const TMailState* state = MailState();
  const TPoint o = ScreenOrigin();
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const auto index = static_cast<size_t>(FOffset + i);
    if (index >= FNames.size()) break;
    // Without a mail state, or with a shorter pick list, the row counts as not picked.
    const bool picked = state && index < state->FFriendPicked.size() && state->FFriendPicked[index];
    const uint16_t colour = picked || PickerMouseIn(Handler, RowRect(i)) ? 0xFFE0 : 0xFFFF;
    WidgetPaint().DrawText(0, o.X + 18, o.Y + 80 + 21 * i, 1, FNames[index], 20, 128, 0xF800, colour, 0);
  }
  HoverIfInside(Handler);
  DrawChildren(Handler);
}

void Twix_FriListForm::MouseDown(TShiftState, int X, int Y) {
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    if (!PickerRowHit(RowRect(i), X, Y)) continue;
    // From visible row to list index: at offset 3 a click on row 2 toggles name 5.
    const int32_t index = FOffset + i;
    TMailState* state = MailState();
    if (!state || index >= FRowCount) return;
    FLastRow = index;
    if (state->FFriendPicked.size() < FNames.size()) state->FFriendPicked.resize(FNames.size(), false);
    const auto at = static_cast<size_t>(index);
    state->FFriendPicked[at] = !state->FFriendPicked[at];
    // Picking A and then B gives "A,B,"; a second click on A hands the text to RemoveName.
    if (state->FFriendPicked[at])
      state->FRecipientList += FNames[at] + ",";
    else
      state->FRecipientList = mail::RemoveName(state->FRecipientList, FNames[at]);
    // The names are the client's own text already: no conversion on the way.
    if (TFep_EditMailForm* w = SessionSlot(&TTradeState::wb_EditMailForm)) w->FRecipient->SetText(state->FRecipientList);
    return;
  }
}

void OpenFriendPicker() {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TTradeState::wb_FriListForm).FillList();
}

// ---- The saved-mail list ----

Twix_MailListForm::Twix_MailListForm() {
  SetBounds(kMailPickerLeft, kMailPickerTop, kMailPickerWidth, kMailPickerHeight);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = WidgetPaint().PictureNo("add010");
  FTrack = WidgetPaint().PictureNo("scr004");
  // Ten saved mails fit the twelve rows: the list never scrolls, its arrows stay still.
  FRowUp = mail::AddButton(this, "scr007", 230, 32, 12, 12, [] {});
  FRowDown = mail::AddButton(this, "scr008", 230, 318, 12, 12, [] {});
  FThumb = PickerThumb(this, 231, 35, kSavedThumbTop, kSavedThumbBottom);
  FCloseButton = mail::AddButton(this, "cls002", 223, 5, 16, 16, [this] { CloseClick(); });
}

// No pointer is kept, since the compose window can close while the list is up; callers must check
// for null.
TFep_EditMailForm* Twix_MailListForm::Bound() const { return SessionSlot(MailComposerSlot(FKind)); }

void Twix_MailListForm::Open(mail::TMailKind Kind) {
  FKind = Kind;
  const TFep_EditMailForm* w = Bound();
  FLastRow = w ? static_cast<int32_t>(w->FSavedTitles.size()) - 1 : -1;
  mail::ShowFocused(*this, nullptr);
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, this);
}

void Twix_MailListForm::CloseClick() {
  // Has to come before the dismissal, because Bound reads this window's FKind.
  if (TFep_EditMailForm* w = Bound()) w->FSavedListShown = false;
  DismissSessionWindow(this);
}

TRect Twix_MailListForm::RowRect(int32_t I) const {
  const TPoint o = ScreenOrigin();
  const TFep_EditMailForm* w = Bound();
  // The width follows the title's byte count at 10 pixels each: six bytes reach from 10 to 60. A
  // missing title counts as 0 and gives a rectangle that nothing hits.
  const auto length = w && static_cast<size_t>(I) < w->FSavedTitles.size()
                          ? static_cast<int32_t>(w->FSavedTitles[static_cast<size_t>(I)].size())
                          : 0;
  return TRect{o.X + 10, o.Y + 70 + 20 * I, o.X + 10 * length, o.Y + 88 + 20 * I};
}

void Twix_MailListForm::Paint() {
  const TPoint o = ScreenOrigin();
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, o.X, o.Y, true);
  p.DrawPicture(FTrack, o.X + 239, o.Y + 43, true);
  p.DrawText(2, o.X + 76, o.Y + 15, 1, "存档信件", 20, 224, 0, 0x07FF, 0);
}

void Twix_MailListForm::Draw(Twb_MenuHandler& Handler) {
  const TFep_EditMailForm* w = Bound();
  // The flag lives in the compose window and Open does not set it; until it is set there, the list
  // is not drawn and MouseDown ignores clicks.
  if (!Visible || !w || !w->FSavedListShown) return;
  Paint();
  const TPoint o = ScreenOrigin();
  const auto rows = static_cast<int32_t>(w->FSavedTitles.size());
  for (int32_t i = 0; i < rows && i < kShownRows; ++i) {
    const uint16_t colour = PickerMouseIn(Handler, RowRect(i)) ? 0xFFE0 : 0xFFFF;
    WidgetPaint().DrawText(0, o.X + 10, o.Y + 70 + 20 * i, 1, w->FSavedTitles[static_cast<size_t>(i)], 18, Width, 0,
                           colour, 0);
  }
  HoverIfInside(Handler);
  DrawChildren(Handler);
}

void Twix_MailListForm::MouseDown(TShiftState, int X, int Y) {
  TFep_EditMailForm* w = Bound();
  if (!w || !w->FSavedListShown) return;
  // Titles and bodies are two lists joined by index; the shorter one sets the limit, so no body is
  // read past the end.
  const auto rows = static_cast<int32_t>(std::min(w->FSavedTitles.size(), w->FSavedBodies.size()));
  for (int32_t i = 0; i < rows && i < kShownRows; ++i) {
    if (!PickerRowHit(RowRect(i), X, Y)) continue;
    // The text area ends every line with its own marker: the space saving added goes.
    std::string body = w->FSavedBodies[static_cast<size_t>(i)];
    if (!body.empty() && body.back() == ' ') body.pop_back();
    w->FMemo->SetText(body);
    // The new text may have another length, so the compose window's own thumb is set again. The
    // picker stays open for another choice.
    w->UpdateThumb();
    return;
  }
}

void OpenSavedMailPicker(TFep_EditMailForm& Form) {
  if (!wb_GameSession) return;
  // Only the kind is handed over, so the text lands in whichever compose window holds that kind's
  // slot.
  wb_GameSession->Open(&TTradeState::wb_MailListForm).Open(Form.FKind);
}
