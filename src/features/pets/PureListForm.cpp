/*
 * Lists jailed players with their release times and, in rescue mode, sends a rescue request for
 * the one picked. StartFromWarden sets the mode and sends the jail's map number; Open takes a list
 * of inmates, prepares its texts and shows the window. FHoverRow counts visible rows while
 * FSelected counts list entries, and FTopIndex converts between the two. A rescue waits for a
 * confirmation, during which the list may be replaced.
 */
#include "features/pets/PureListForm.h"

#include <algorithm>
#include <stdexcept>

#include "features/pets/MercenaryRules.h"
#include "net/requests/HomeRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ModalShow.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

namespace {
constexpr uint16_t kPrisonYellow = 0xFFE0, kPrisonWhite = 0xFFFF, kPrisonRed = 0xF800, kPrisonGreen = 0x07E0,
                   kPrisonCyan = 0x07FF;
// Shared by RowAt and Paint, so that the mouse meets the rows where they are drawn.
constexpr int32_t kPrisonRowTop = 80, kPrisonRowStep = 21;
}  // namespace

Tcs_PureListForm::Tcs_PureListForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(290, 85, 260, 300);
  Picture = p.PictureNo("add011");
  ClosesItself = true;
  FCloseButton = AddCloseButton(this, 253, 5);
  FCloseButton->OnPress = [this](TShiftState, int) { CloseList(); };
  const auto button = [&](const char* Key, int32_t Y, void (Tcs_PureListForm::*Click)()) {
    auto* b = new Twb_Button(this);
    b->SetBounds(260, Y, 12, 12);
    SetButtonPicture(*b, Key);
    b->OnPress = [this, Click](TShiftState, int) { (this->*Click)(); };
    return b;
  };
  FUp = button("scr007", 60, &Tcs_PureListForm::RowsUp);
  // Height is read here, so SetBounds has to come first.
  FDown = button("scr008", Height - 32, &Tcs_PureListForm::RowsDown);
  FThumb = new Twb_ScrollButton(this);
  FThumb->Orientation = 1;
  FThumb->SetBounds(261, kThumbMin, 10, 10);
  FThumb->Picture = p.PictureNo("scr005");
  FThumb->SetMinPos(kThumbMin);
  FThumb->SetMaxPos(kThumbMax);
  FThumb->OnMove = [this] {
    // A list that fits needs no scrolling and would make the factor zero or negative. With 4
    // entries more than fit, a thumb halfway along its travel gives a top index of 2.
    if (FItemCount > kVisibleRows)
      FTopIndex = (FThumb->Pos() - kThumbMin) * (FItemCount - kVisibleRows) / (kThumbMax - kThumbMin);
  };
  SetVisible(false);
}

Tcs_PureListForm::~Tcs_PureListForm() {
  ForgetSessionWindow(this, &TPetsState::wb_PrisonListForm);
}

Tcs_PureListForm& Tcs_PureListForm::Ensure() {
  // A reference cannot be null, so the lack of a session is reported by throwing.
  if (!wb_GameSession) throw std::logic_error("Tcs_PureListForm outside the world");
  return wb_GameSession->Open(&TPetsState::wb_PrisonListForm);
}

void Tcs_PureListForm::StartFromWarden(int32_t Effect, bool HasWarden, int32_t WardenSect) {
  // Any other effect leaves the mode of the previous visit. The mode is set even when no warden is
  // given and no request follows.
  if (Effect == 32) FListMode = kRescue;
  else if (Effect == 34) FListMode = kView;
  if (!HasWarden) return;
  // A sect without a jail (-1) or no sect town (0) would ask for a map that is none.
  const int32_t jail = mercenary_rules::JailMapOfSect(WardenSect);
  if (jail <= 0) return;
  // Kept beyond this request, because the rescue sent from RowClicked names the same jail.
  FJailMap = jail;
  GameContext().Send(SendRescue, FJailMap);
}

// FNames and FReleaseTexts run parallel to FPrisoners, and Paint uses one index for all of them,
// so they must be rebuilt together. The release texts are made once here and do not change while
// the window stands.
void Tcs_PureListForm::Open(std::vector<Tcs_Prisoner> Prisoners) {
  FPrisoners = std::move(Prisoners);
  FNames.clear();
  FReleaseTexts.clear();
  for (const Tcs_Prisoner& p : FPrisoners) {
    FNames.push_back(p.Name);
    FReleaseTexts.push_back(mercenary_rules::ReleaseTimeText(p.Release));
  }
  FItemCount = static_cast<int32_t>(FPrisoners.size());
  FRowCount = std::min(kVisibleRows, FItemCount);
  // A refreshed list keeps its scroll position as far as it can: with 2 entries more than fit, an
  // old top index of 5 becomes 2. The inner max keeps the upper bound from falling below 0, which
  // std::clamp does not allow.
  FTopIndex = std::clamp(FTopIndex, 0, std::max(0, FItemCount - kVisibleRows));
  PlaceThumb();
  ShowAsModalFocus(*this);
}

void Tcs_PureListForm::CloseList() {
  if (!wb_MenuHandler) {
    SetVisible(false);
    return;
  }
  wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->HideLater(this);
}

// The reverse of the thumb's OnMove; the first branch also keeps the divisor above zero.
void Tcs_PureListForm::PlaceThumb() {
  if (FItemCount <= kVisibleRows) FThumb->SetPos(kThumbMin);
  else FThumb->SetPos(kThumbMin + FTopIndex * (kThumbMax - kThumbMin) / (FItemCount - kVisibleRows));
}

void Tcs_PureListForm::RowsUp() {
  if (FTopIndex > 0) --FTopIndex;
  PlaceThumb();
}

void Tcs_PureListForm::RowsDown() {
  // For a list that fits, the limit is 0 or less, so the top index stays at 0.
  if (FTopIndex < FItemCount - kVisibleRows) ++FTopIndex;
  PlaceThumb();
}

// Turns a screen point into a visible row, not a list entry. Row 1 covers y 101 to 116 within the
// window; the 5 pixels below it, and rows past FRowCount, give -1.
int32_t Tcs_PureListForm::RowAt(int X, int Y) const {
  const int x = X - Left, y = Y - Top;
  if (x < 10 || x > 224) return -1;
  for (int32_t r = 0; r < FRowCount; ++r) {
    const int top = kPrisonRowTop + kPrisonRowStep * r;
    if (y >= top && y < top + 16) return r;
  }
  return -1;
}

void Tcs_PureListForm::RowClicked(int32_t Row) {
  // With a top index of 3, visible row 2 is entry 5. The -1 from RowAt is turned away on the next
  // line.
  const int32_t index = FTopIndex + Row;
  if (Row < 0 || index >= FItemCount) return;
  // The selection is kept in every mode, but only rescue mode goes on to the question.
  FSelected = index;
  if (FListMode != kRescue) return;
  // A copy, because Open may replace FPrisoners while the question is up and a reference would
  // then dangle.
  const Tcs_Prisoner chosen = FPrisoners[static_cast<size_t>(index)];
  AskConfirm(0, "是否花费十万银两救出" + chosen.Name, [this, chosen, index](bool Ok, int32_t) {
    // The list may have changed under the question: only the inmate still asked for goes.
    if (!Ok || FSelected != index || index >= FItemCount || FPrisoners[static_cast<size_t>(index)].Id != chosen.Id)
      return;
    GameContext().Send(SendPrisonCode02, FJailMap, static_cast<uint32_t>(chosen.Id));
    // Remembered only once the request has gone out, not when the player declines.
    FRescuedName = chosen.Name;
  });
}

// The base form is not called, so a press outside the rows does nothing here.
void Tcs_PureListForm::MouseDown(TShiftState, int X, int Y) { RowClicked(RowAt(X, Y)); }

void Tcs_PureListForm::MouseMove(TShiftState, int X, int Y) { FHoverRow = RowAt(X, Y); }

void Tcs_PureListForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  const int scroll = p.PictureNo("scr004");
  // The track is pasted from two pieces of one picture: the first covers Top + 85 to Top + 185,
  // the second Top + 125 to Top + 275, overlapping by 60 pixels.
  p.DrawPictureRect(scroll, Left + 270 - 8, Top + 85, TRect{0, 0, 10, 100}, true);
  p.DrawPictureRect(scroll, Left + 270 - 8, Top + 125, TRect{0, 150, 10, 300}, true);
  // Centred at 10 pixels a byte: an 8-byte title in a width of 260 starts at Left + 90.
  p.DrawText(2, Left + (Width - 10 * static_cast<int>(FTitle.size())) / 2, Top + 15, 1, FTitle, 24, Width, 0,
             kPrisonCyan, 0);
  if (FListMode == kRescue)
    p.DrawText(0, Left + 38, Top + 43, 1, "救人请点选下列狱中玩家姓名", 20, 220, 0, kPrisonGreen, 0);
  p.DrawText(0, Left + 42, Top + 63, 1, "玩家姓名", 20, 100, 0, kPrisonYellow, 0);
  p.DrawText(0, Left + 177, Top + 63, 1, "出狱时间", 20, 100, 0, kPrisonYellow, 0);
  // Without a role the id is 0; it serves only to mark the player's own row in view mode.
  const int32_t ownId = GameContext().Role() ? static_cast<int32_t>(GameContext().Role()->FId) : 0;
  const auto row = [&](int32_t r, uint16_t Colour, bool Shade) {
    const size_t i = static_cast<size_t>(FTopIndex + r);
    const int y = Top + kPrisonRowTop + kPrisonRowStep * r;
    if (Shade) p.FillRect(TRect{Left + 10, y, Left + 10 + 144 + 136, y + 16}, kPrisonRed);
    p.DrawText(0, Left + 10, y, 1, FNames[i], 20, Shade ? 144 : 128, 0, Colour, 0);
    p.DrawText(0, Left + 146, y, 1, FReleaseTexts[i], 20, Shade ? 144 : 128, 0, Colour, 0);
  };
  // The second test keeps the index inside the three parallel lists.
  for (int32_t r = 0; r < FRowCount && FTopIndex + r < FItemCount; ++r) {
    const bool own = FListMode == kView && FPrisoners[static_cast<size_t>(FTopIndex + r)].Id == ownId;
    // Hover comes before the own-row mark, so the player's own row turns from white to yellow
    // under the mouse and keeps its red bar.
    if (r == FHoverRow) row(r, kPrisonYellow, true);
    else if (own) row(r, kPrisonWhite, true);
    else row(r, kPrisonWhite, false);
  }
  // Entry 7 with top index 3 is row 4. The selected row is drawn again in yellow over its first
  // drawing, without a new bar, and is left out when scrolled out of view.
  const int32_t selectedRow = FSelected - FTopIndex;
  if (FSelected >= 0 && FSelected < FItemCount && selectedRow >= 0 && selectedRow < FRowCount)
    row(selectedRow, kPrisonYellow, false);
}
