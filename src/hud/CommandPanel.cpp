// The command panel as a window: six tabs of command icons in an 8 x 4 grid, a scroll
// bar for the tab with more rows, the close button; the click that runs a command a
// few frames later and the right-button drag to the short-cut bar.
#include <algorithm>
#include <string>

#include "engine/util/FrameClock.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/TagButton.h"
#include "hud/TagPages.h"
#include "text/ChineseType.h"
#include "ui/CloseButton.h"
#include "ui/Image.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/WidgetPaint.h"
#include "world/SceneState.h"
#include "world/WorldState.h"

namespace {
// Indexed by tab, with entry 0 standing for no tab. A command code is the base plus the place, so
// tab 5, place 3 gives 5003. The bases are not evenly spaced: tab 6 starts at 8000.
constexpr int32_t kBases[] = {0, 1000, 2000, 3000, 4000, 5000, 8000};
// Entry 0 is null and must not be read; the constructor starts at tab 1. Simplified Chinese adds
// an "s", which turns "tab006" into "tab006s".
constexpr const char* kTabPictures[] = {nullptr, "tab006", "tab005", "tab007", "tab008", "tab021", "tab009"};
// The pressed frame shows for this many draws.
constexpr int kPressedDraws = 3;
// Counted down once in each draw of the visible panel, so the command runs in the sixth draw after
// the click.
constexpr int kCountdownFrames = 6;
constexpr uint16_t kHintBox = 0xFFE0, kHintText = 2113;
constexpr int kHintHeight = 19;

// Tabs count from 1. The functions here test this before they index the per-tab arrays with a tab
// number.
bool ValidTab(int32_t tab) { return tab >= 1 && tab <= Twb_CommandForm::kTabs; }

// The last place of a tab; tab 1's thirteenth is the game master's. Tab 6 holds the
// sect's and the master-and-apprentice commands after its own 25.
int32_t LastPosition(int32_t tab) {
  // These are last places, not counts: the 11 of tab 1 means twelve commands, 0 to 11. With the
  // game master's view on, place 12 is valid too.
  constexpr int32_t kLast[] = {-1, 11, 30, 11, 25, 28, 29};
  if (!ValidTab(tab)) return -1;
  return tab == 1 && SessionValue(&TWorldState::wb_GMView) != 0 ? 12 : kLast[tab];
}
}  // namespace

// ---- The command button ----

Twb_CommandButton::Twb_CommandButton(Twb_CommandForm* owner, int32_t column, int32_t row)
    : Twb_Button(owner), FColumn(column), FRow(row), FOwner(owner) {
  // The last row sits a pixel lower than the step of 40 puts it.
  SetBounds(85 + 40 * column, row == 3 ? 298 : 177 + 40 * row, 36, 36);
  Enabled = true;
  Visible = true;
  ShowHint = true;
}

// Turns the button's fixed cell into a place in the whole tab. With eight columns, a tab scrolled
// down by one row and the button in row 2, column 3, it gives (1 + 2) * 8 + 3 = 27. An invalid tab
// borrows the scroll row of tab 1 to keep the index in range.
int32_t Twb_CommandButton::Position() const {
  const int32_t tab = FOwner->FTab;
  return (FOwner->FScrollRow[static_cast<size_t>(ValidTab(tab) ? tab : 1)] + FRow) * Twb_CommandForm::kColumns +
         FColumn;
}

void Twb_CommandButton::Paint() {
  if (FPicture == -1) return;
  const TPoint o = ParentOrigin();
  // The picture holds two frames side by side. FPressed is 0 or 1 and shifts the source by one
  // width, so the pressed frame spans x 36 to 72.
  const TRect src{FPressed * Width, 0, FPressed * Width + Width, Height};
  WidgetPaint().DrawPictureRect(FPicture, o.X + Left, o.Y + Top, src, true);
  // Counts draws, not time. The third pressed draw still shows the frame and then resets both
  // fields.
  if (FPressed && ++FPressedDraws >= kPressedDraws) {
    FPressed = 0;
    FPressedDraws = 0;
  }
}

void Twb_CommandButton::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Code and picture are worked out anew in each draw, so scrolling or changing the tab needs no
  // update of the buttons. The drag and the drop use the values of the last draw.
  FCode = Twb_CommandForm::CommandCodeAt(FOwner->FTab, Position());
  FPicture = Twb_CommandForm::PictureAt(FOwner->FTab, Position());
  // An empty place is neither drawn nor hovered, so it cannot be clicked.
  if (FPicture == -1) return;
  Paint();
  HoverIfInside(handler);
}

void Twb_CommandButton::DrawHint() {
  const std::string text = Twb_CommandForm::HintAt(FOwner->FTab, Position());
  if (!text.empty()) Twb_CommandForm::DrawCommandHint(ScreenOrigin(), text);
}

void Twb_CommandButton::MouseDown(TShiftState, int, int) {
  FPressed = 1;
  // Restarting the count gives a second quick press its full three draws.
  FPressedDraws = 0;
  FOwner->ButtonClick(FColumn, FRow);
}

// Starts the drag to the short-cut bar; an empty place has no picture and cannot be dragged. The
// icon is copied to the shared picture for the time of the drag.
void Twb_CommandButton::RightMouseDown(TShiftState, int, int) {
  if (!Enabled || FPicture == -1) return;
  FDragging = 1;
  BeginWidgetDrag(this);
  WidgetPaint().CopyPictureIconToShared(FPicture);
}

void Twb_CommandButton::RightMouseUp(TShiftState, int, int) {
  // A release without a drag begun on this button must not end a drag or place a command.
  if (!FDragging) return;
  FDragging = 0;
  TObject* target = EndWidgetDrag(this);
  FOwner->ButtonDrop(this, target);
}

// ---- The panel ----

Twb_CommandForm::Twb_CommandForm() {
  IWidgetPaint& paint = WidgetPaint();
  SetBounds(150, 30, 523, 458);
  Picture = paint.PictureNo("frm001");
  FScrollMax[2] = 1;
  const bool simplified = IsSimplifiedChinese(false);
  for (int t = 1; t <= kTabs; ++t) {
    auto* tab = new Twb_TabButton(this);
    // The tabs are 56 wide but only 50 apart, so neighbours overlap by 6 pixels. That is why Draw
    // paints the current tab after the others.
    tab->SetBounds(33 + 50 * t, 153, 56, 20);
    tab->Tag = t;
    tab->Enabled = true;
    tab->Visible = true;
    SetButtonPicture(*tab, std::string(kTabPictures[t]) + (simplified ? "s" : ""));
    tab->OnPress = [this, t](TShiftState, int) {
      // FTab must change before TabClick runs, since TabClick takes the selected button, the
      // scroll limit and the scroll row from it.
      FTab = t;
      TabClick();
    };
    FTabButtons[static_cast<size_t>(t)] = tab;
  }
  FTabButtons[1]->SetSelected(1);
  for (int c = 0; c < kColumns; ++c)
    for (int r = 0; r < kRows; ++r) FButtons[static_cast<size_t>(c)][static_cast<size_t>(r)] = new Twb_CommandButton(this, c, r);
  FScrollBar = new Twb_ScrollBar(this);
  FScrollBar->SetLook({.Up = "scr001", .Down = "scr002", .Thumb = "scr003", .ArrowWidth = 26, .ArrowHeight = 20,
                       .TrackWidth = 26, .ThumbWidth = 26, .ThumbHeight = 20});
  FScrollBar->SetBounds(406, 173, 26, 166);
  // The part between the two arrows: 166 less twice the arrow height of 20 leaves 126 pixels.
  FScrollBar->TrackLength = 166 - 2 * 20;
  FScrollBar->Visible = true;
  FScrollBar->SetParams(0, FScrollMax[1], 0);
  FScrollBar->OnChange = [this] { ScrollChanged(); };
  FCloseButton = AddCloseButton(this, 432, 70);
  FCloseButton->Enabled = true;
  FCloseButton->Visible = true;
  FLastHelpTime = wb_NowTime;
  // Starting at the current time means that the waits for the organisation requests also run right
  // after the panel is made, five seconds for the rules.
  FLastOrgTime = wb_NowTime;
}

int32_t Twb_CommandForm::TabBase(int32_t Tab) { return ValidTab(Tab) ? kBases[Tab] : 0; }

// Gives -1 for places past the end of the tab and for invalid tabs, whose last place is -1. The
// button takes this value as empty.
int32_t Twb_CommandForm::PictureAt(int32_t Tab, int32_t Position) {
  return Position >= 0 && Position <= LastPosition(Tab) ? GetCommandPicture(Tab, Position) : -1;
}

std::string Twb_CommandForm::HintAt(int32_t Tab, int32_t Position) {
  return ValidTab(Tab) ? GetCommandName(Tab, Position) : std::string();
}

// Place 12 of tab 1 gives 1012 with the game master's view on and -1 without it.
int32_t Twb_CommandForm::CommandCodeAt(int32_t Tab, int32_t Position) {
  return Position >= 0 && Position <= LastPosition(Tab) ? TabBase(Tab) + Position : -1;
}

void Twb_CommandForm::DrawCommandHint(TPoint At, const std::string& Text) {
  // Allows 8 pixels for each byte of the text plus a margin of 2 on either side: 5 bytes make a
  // box 44 wide.
  const int width = 8 * static_cast<int>(Text.size()) + 4;
  WidgetPaint().FillRect(TRect{At.X, At.Y, At.X + width, At.Y + kHintHeight}, kHintBox);
  WidgetPaint().DrawText(0, At.X + 2, At.Y + 2, 1, Text, 16, width, kHintBox, kHintText, 0);
}

// Does not run the command, only notes it. The code is fixed at the click, so scrolling during the
// countdown does not change it, while another click replaces it and starts the countdown again.
void Twb_CommandForm::ButtonClick(int32_t Column, int32_t Row) {
  if (!ValidTab(FTab)) return;
  FCountdown = kCountdownFrames;
  FPendingCode = TabBase(FTab) + (FScrollRow[static_cast<size_t>(FTab)] + Row) * kColumns + Column;
}

// A drop counts as aimed at a slot only if the target is the very button the control form holds
// under that tag. Any other target, null included, leaves it to AddCommandTag to place the
// command.
void Twb_CommandForm::ButtonDrop(Twb_CommandButton* Button, TObject* Target) {
  if (!Button || Button->FCode < 0) return;
  const int32_t code = Button->FCode;
  if (auto* slot = dynamic_cast<Twb_TagButton*>(Target);
      slot && wb_ControlForm && slot->Tag >= 0 && slot->Tag < kTagsPerPage &&
      wb_ControlForm->FTagButtons[static_cast<size_t>(slot->Tag)] == slot) {
    slot->SetCommand(code);
    // The button on the screen is set first, then the stored code behind it, so that the two
    // agree. Without stored codes only the button changes.
    if (TTagCodes* codes = StoredTagCodes()) {
      const uint16_t* page = StoredTagPage();
      // Pages count from 1 and are clamped before they become an index: a stored 0 is taken as
      // page 1 and writes to entry 0.
      const int shown = page ? std::clamp<int>(*page, 1, kTagPages) : 1;
      (*codes)[static_cast<size_t>(shown - 1)][static_cast<size_t>(slot->Tag)] = static_cast<int16_t>(code);
    }
    return;
  }
  if (wb_ControlForm) wb_ControlForm->AddCommandTag(code);
}

void Twb_CommandForm::TabClick() {
  for (int t = 1; t <= kTabs; ++t)
    if (Twb_TabButton* tab = FTabButtons[static_cast<size_t>(t)]) tab->SetSelected(t == FTab ? 1 : 0);
  if (!ValidTab(FTab) || !FScrollBar) return;
  // Each tab keeps its own scroll row, and coming back to a tab restores it. The thumb is
  // recomputed afterwards from the new limits.
  FScrollBar->SetParams(0, FScrollMax[static_cast<size_t>(FTab)], FScrollRow[static_cast<size_t>(FTab)]);
  FScrollBar->RecomputeThumb();
}

void Twb_CommandForm::ScrollChanged() {
  // Written to the current tab only; the buttons pick the new row up at their next draw through
  // Position.
  if (ValidTab(FTab) && FScrollBar) FScrollRow[static_cast<size_t>(FTab)] = FScrollBar->Position;
}

void Twb_CommandForm::Paint() {
  const TPoint o = ParentOrigin();
  if (Picture >= 0) WidgetPaint().DrawPicture(Picture, o.X + Left, o.Y + Top, true);
}

void Twb_CommandForm::Draw(Twb_MenuHandler& handler) {
  // A hidden panel keeps its countdown until it is shown again.
  if (!Visible) return;
  // When the count reaches zero the panel is hidden first and the command runs after it, in the
  // same draw. The return then leaves out the drawing of the panel that has just closed.
  if (FCountdown > 0 && --FCountdown == 0) {
    if (handler.OnStack(this))
      handler.ShowForm(this, false);
    else
      SetVisible(false);
    RunCommand(FPendingCode);
    return;
  }
  Twb_GrBasic::Draw(handler);
  // The current tab lies on the others.
  for (int t = kTabs; t >= 1; --t)
    if (t != FTab && FTabButtons[static_cast<size_t>(t)]) FTabButtons[static_cast<size_t>(t)]->Draw(handler);
  // Drawn last among the tabs so that its edges cover the overlap with its neighbours.
  if (ValidTab(FTab) && FTabButtons[static_cast<size_t>(FTab)]) FTabButtons[static_cast<size_t>(FTab)]->Draw(handler);
  for (size_t r = 0; r < kRows; ++r)
    for (size_t c = 0; c < kColumns; ++c)
      if (Twb_CommandButton* b = FButtons[c][r]) b->Draw(handler);
  if (FScrollBar) FScrollBar->Draw(handler);
  if (FCloseButton) FCloseButton->Draw(handler);
}
