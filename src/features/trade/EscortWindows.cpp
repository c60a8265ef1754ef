/*
 * Builds and runs the windows for consigning items, collecting them and choosing paid jobs. The
 * windows keep only display state such as tab, scroll position and marks; the items and rewards
 * behind the rows belong to the controllers, which are looked up through the session at each use
 * because they can be freed or replaced. A click travels from slot or list box to its form, which
 * checks the index and then calls the controller or sends the request. Rows are matched to
 * controller data by position alone, so both must keep the same order. Handlers that end a flow do
 * so as their last step, since the window may go with it.
 */
#include "features/trade/EscortWindows.h"

#include <algorithm>

#include "engine/pictures/Rgb565.h"
#include "engine/util/FrameClock.h"
#include "features/trade/EscortHandle.h"
#include "hud/NoteForm.h"
#include "items/ItemTransfer.h"
#include "net/requests/BankRequests.h"
#include "text/ChineseType.h"
#include "ui/kits/BagStrip.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/UiGame.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/EscortState.h"

namespace {

constexpr uint16_t kEscortBoxColour = 0x31E0;
const char* const kEscortListHint = "多选->加按Shift或Ctrl，按右键取消";

// With simplified Chinese "frm004" becomes "frm004s". The consignment frame and its section tabs
// use this; the other windows take their keys unchanged.
std::string EscortKey(const std::string& Key) { return IsSimplifiedChinese(false) ? Key + "s" : Key; }

Twb_Button* EscortButton(Twb_GrBasic* Parent, int32_t X, int32_t Y, int32_t W, int32_t H, const std::string& Key,
                         std::function<void()> Press) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Key);
  // The callback is moved into the button's own closure, so it lives as long as the button does,
  // not just for this call.
  b->OnPress = [Press = std::move(Press)](TShiftState, int) { Press(); };
  return b;
}

Twb_CloseButton* EscortCloseButton(Twb_GrBasic* Parent, int32_t X, int32_t Y, int32_t W, int32_t H,
                                   std::function<void()> Press) {
  auto* b = new Twb_CloseButton(Parent);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, "cls002");
  b->OnPress = [Press = std::move(Press)](TShiftState, int) { Press(); };
  return b;
}

void CloseEscortAgency() {
  // The controller is looked up at the press, not captured when the button is made, so a replaced
  // one is never reached through an old pointer. Without a controller the press does nothing.
  if (TSC_BodyGaurdHandle* agency = SessionSlot(&TEscortState::wb_BodyGaurdHandle)) agency->Close();
}

// The job windows' common frame: 411 x 368 at (250, 100) on "get003".
void PlaceEscortJobWindow(Twb_Form& Form) {
  Form.SetBounds(250, 100, 411, 368);
  Form.Picture = WidgetPaint().PictureNo("get003");
}

}  // namespace

void ShowEscortWindow(Twb_Form& Form, bool Modal) {
  Form.SetVisible(true);
  // Without a menu handler the form is still marked visible, but it gets neither registration,
  // focus nor modality.
  if (!wb_MenuHandler) return;
  wb_MenuHandler->AddForm(&Form);
  wb_MenuHandler->ShowForm(&Form, true);
  wb_MenuHandler->SetFocus(&Form);
  if (Modal) wb_MenuHandler->SetModal(1, &Form);
}

// ---- The consignment window's slots ----

TSC_BodyGaurdItemImage::TSC_BodyGaurdItemImage(TSC_BodyGaurdItemForm* Owner, int32_t Column, int32_t Row)
    : Twb_ItemCell(Owner), FColumn(Column), FRow(Row), FOwner(Owner) {}

void TSC_BodyGaurdItemImage::Paint() {
  // Set before the checks, so a slot with no index, no role or no available entry stays empty, and
  // Clicked then ignores it.
  Empty = 1;
  const int32_t index = FOwner->BagIndexOf(*this);
  if (index < 0 || !GameContext().Role() || !IsBagEntryAvailable(*GameContext().Role(), FOwner->FTab, index)) return;
  const TRoleBagEntry& e = GameContext().Role()->Bag(FOwner->FTab).Entries[static_cast<size_t>(index)];
  PaintItem(e.Item, e.Value, e.Wear);
}

void TSC_BodyGaurdItemImage::Clicked(uint8_t ClickMode) {
  if (Empty) return;
  // ConsignItem takes no click mode, so the controller must hold it before SlotClicked leads
  // there.
  if (TSC_BodyGaurdHandle* agency = SessionSlot(&TEscortState::wb_BodyGaurdHandle)) agency->FClickMode = ClickMode;
  FHoverTimer.Hover = false;
  FOwner->SlotClicked(*this);
}

void TSC_BodyGaurdItemImage::MouseDown(TShiftState, int, int) { Clicked(TSC_BodyGaurdHandle::kOneEntry); }

void TSC_BodyGaurdItemImage::RightMouseDown(TShiftState, int, int) { Clicked(TSC_BodyGaurdHandle::kQuantity); }

// ---- The consignment window ----

TSC_BodyGaurdItemForm::TSC_BodyGaurdItemForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 30, 523, 458);
  Picture = p.PictureNo(EscortKey("frm004"));
  FCloseButton = EscortCloseButton(this, 432, 70, 16, 16, CloseEscortAgency);
  // SelectTab uses both FTabs and FScroll, so this callback must not run until the constructor has
  // set them.
  FTabs = MakeBagSectionTabs(this, 26, 139, EscortKey, [this](int32_t t) { SelectTab(t); });
  FScroll = MakeBagStripOzmScrollBar(this, 280, 159);
  for (int c = 0; c < kBagColumns; ++c)
    for (int r = 0; r < kBagRows; ++r) {
      auto* s = new TSC_BodyGaurdItemImage(this, c, r);
      s->SetBounds(79 + 40 * c, 162 + 40 * r, 36, 36);
      // Slots are stored column by column, while BagIndexOf counts the bag row by row. Each slot
      // therefore carries its own column and row, and its place in FSlots is not a bag index.
      FSlots[static_cast<size_t>(c * kBagRows + r)] = s;
    }
}

TSC_BodyGaurdItemForm::~TSC_BodyGaurdItemForm() {
  // Takes the window out of the session's slot, so that later lookups do not reach a destroyed
  // form.
  ForgetSessionWindow(this, &TEscortState::wb_BodyGaurdItemForm);
}

int32_t TSC_BodyGaurdItemForm::BagIndexOf(const TSC_BodyGaurdItemImage& Slot) const {
  // The tab's first visible row shifts the grid: with first row 2, the slot in row 1 and column 3
  // shows entry 3 * kBagColumns + 3. Positions past the section's end give -1.
  const int32_t index = (FTabRow[static_cast<size_t>(FTab)] + Slot.FRow) * kBagColumns + Slot.FColumn;
  return index >= 0 && index < TRoleBagSection::kEntries ? index : -1;
}

void TSC_BodyGaurdItemForm::SlotClicked(TSC_BodyGaurdItemImage& Slot) {
  const int32_t index = BagIndexOf(Slot);
  TSC_BodyGaurdHandle* agency = SessionSlot(&TEscortState::wb_BodyGaurdHandle);
  if (index < 0 || !GameContext().Role() || !agency) return;
  const TRoleBagEntry& e = GameContext().Role()->Bag(FTab).Entries[static_cast<size_t>(index)];
  // The pouch in section 3 cannot be consigned while it still holds items; the player gets a
  // notice and the controller is not called.
  if (FTab == 3 && e.Item == 40943 && GameContext().Role()->PouchHasItems())
    return note_form::Notice("请先卸下霹雳腰包上的东西");
  // ConsignItem expects the tag before the value, the reverse of TEscortEntry's order. Swapped
  // arguments would still compile, and the value would be cut to one byte.
  agency->ConsignItem(FTab, e.Item, e.Wear, e.Value);
}

void TSC_BodyGaurdItemForm::UpdateScrollRange() {
  // Indexed by section number, so element 0 stays unused. Without a role every section counts as
  // empty.
  std::array<int32_t, 5> used{};
  for (int32_t s = 1; s <= 4; ++s) used[static_cast<size_t>(s)] = GameContext().Role() ? GameContext().Role()->Bag(s).Count : 0;
  FitBagStripRows(*FScroll, used, kBagColumns, FTab, FTabRow, FTabMax);
}

void TSC_BodyGaurdItemForm::SelectTab(int Tab) {
  if (Tab < 1 || Tab > 4) return;
  FTab = Tab;
  Tag = Tab;
  // Sections count from 1, the tab buttons from 0. FTab must be set before UpdateScrollRange,
  // which fits the bar to the current section.
  for (int t = 1; t <= 4; ++t) FTabs[static_cast<size_t>(t - 1)]->SetSelected(t == Tab ? 1 : 0);
  UpdateScrollRange();
}

void TSC_BodyGaurdItemForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 78, Top + 335, 1, "按右键可输入数量", 15, 180, 0, rgb565::kYellow, 0);
}

void TSC_BodyGaurdItemForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // The scroll position is taken over before the form draws, because the slots work out their bag
  // entries from FTabRow. The clamp holds it in range: position 7 with a maximum of 4 gives 4.
  FTabRow[static_cast<size_t>(FTab)] = std::clamp(FScroll->FirstRow, 0, FTabMax[static_cast<size_t>(FTab)]);
  Twb_Form::Draw(handler);
}

// ---- The list boxes ----

TSC_BodyGaurdListBox::TSC_BodyGaurdListBox(Twb_GrBasic* Parent) : Twb_GrBasic(Parent) {
  Visible = true;
  Enabled = true;
}

void TSC_BodyGaurdListBox::AddItem(const std::string& Text) {
  FRows.push_back(Text);
  // The marks follow the rows; new rows come unmarked.
  const std::vector<int32_t> marked = FSelection.MarkedRows();
  const int32_t anchor = FSelection.Anchor();
  FSelection.Reset(FRows.size());
  // Reset dropped marks and anchor, so they are replayed as Ctrl presses: the first finds no
  // anchor and marks its row alone, the rest add to it. Marks 1 and 4 with anchor 1 are pressed as
  // 1, 4, 1, which leaves the anchor on 1 again.
  for (const int32_t r : marked) FSelection.Press(r, false, true);
  if (anchor >= 0 && !marked.empty()) FSelection.Press(anchor, false, true);
}

void TSC_BodyGaurdListBox::Clear() {
  FRows.clear();
  FFirstRow = 0;
  FSelection.Reset(0);
}

int32_t TSC_BodyGaurdListBox::RowAt(int X, int Y) const {
  const TPoint o = ScreenOrigin();
  for (int32_t i = 0; i < kShownRows; ++i) {
    const int32_t row = FFirstRow + i;
    if (row < 0 || row >= RowCount()) break;
    // The offsets 10 and 20 and the line height must match those in Draw, or clicks would miss the
    // text. Only the text itself counts as a hit: its width is bytes times FCharWidth, so a
    // multi-byte Chinese character counts once for each byte.
    const int32_t top = o.Y + i * FLineHeight + 10;
    const int32_t width = static_cast<int32_t>(FRows[static_cast<size_t>(row)].size()) * FCharWidth;
    if (Y >= top && Y < top + FLineHeight && X >= o.X + 20 && X < o.X + 20 + width) return row;
  }
  return -1;
}

void TSC_BodyGaurdListBox::MouseDown(TShiftState Shift, int X, int Y) {
  const int32_t row = RowAt(X, Y);
  if (row < 0) return;
  FSelection.Press(row, (Shift & ssShift) != 0, (Shift & ssCtrl) != 0);
  // After a press the anchor is the pressed row. The callback may take away the window that holds
  // this list, so nothing may follow it.
  if (OnSelect) OnSelect(FSelection.Anchor());
}

void TSC_BodyGaurdListBox::RightMouseDown(TShiftState, int X, int Y) {
  const int32_t row = RowAt(X, Y);
  if (row >= 0) FSelection.Unmark(row);
}

void TSC_PostOfficeListBox::MouseDown(TShiftState, int X, int Y) {
  const int32_t row = RowAt(X, Y);
  if (row < 0) return;
  // Pressed as if Ctrl were held, whatever the keys, so earlier marks stay when another row is
  // chosen.
  FSelection.Press(row, false, true);
  if (OnSelect) OnSelect(row);
}

void TSC_BodyGaurdListBox::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  p.FillRect(TRect{o.X, o.Y, o.X + Width, o.Y + Height}, kEscortBoxColour);
  const int32_t hovered = RowAt(handler.MouseX, handler.MouseY);
  // Job lists are of this class too and are drawn without a receive window, so the pointer may be
  // null. The hint and the item info need that window, its FHint and a list that is not plain.
  const TSC_BodyGaurdReciveObjForm* receive = SessionSlot(&TEscortState::wb_BodyGaurdReciveObjForm);
  const bool hint = !FPlain && receive && receive->FHint;
  // Counts the rows drawn and those the pointer is not on; equal counts after the loop mean that
  // no row is hovered.
  int32_t drawn = 0, away = 0;
  for (int32_t i = 0; i < kShownRows; ++i) {
    const int32_t row = FFirstRow + i;
    if (row < 0 || row >= RowCount()) break;
    const std::string& text = FRows[static_cast<size_t>(row)];
    const int32_t x = o.X + 20, y = o.Y + i * FLineHeight + 10;
    ++drawn;
    if (row == hovered) {
      p.DrawText(0, x, y, 0, text, FLineHeight, 0, rgb565::kRed, rgb565::kGreen, 0);
      if (hint) {
        p.DrawText(0, receive->Left + 40, receive->Top + 25, 1, kEscortListHint, FLineHeight, 0, 0, rgb565::kYellow, 0);
        const TSC_BodyGaurdHandle* agency = SessionSlot(&TEscortState::wb_BodyGaurdHandle);
        // The info is requested only when the pointer reaches another row, not on every frame. The
        // list row indexes FWaiting directly, and the size check covers a controller with fewer
        // items than the list has rows.
        if (row != FLastHovered && agency && static_cast<size_t>(row) < agency->FWaiting.size()) {
          const TSC_BodyGaurdSelfBoj& item = agency->FWaiting[static_cast<size_t>(row)];
          UiGame().ShowItemInfo(item.Item, item.Value, item.Tag, 150, 150, -1);
          FInfoShown = true;
        }
        FLastHovered = row;
      }
    } else {
      p.DrawText(0, x, y, 1, text, FLineHeight, 0, 0, rgb565::kWhite, 0);
      ++away;
    }
    // A marked row is drawn again in yellow over its first text, hovered or not.
    if (FSelection.Marked(row)) p.DrawText(0, x, y, 1, text, FLineHeight, 0, 0, rgb565::kYellow, 0);
  }
  // The footer is placed from the parent window's origin and lies below the list box. It counts
  // all rows, not just the visible page, and an empty list shows none.
  if (drawn > 0 && !FPlain && Parent) {
    const TPoint w = ParentOrigin();
    p.DrawText(0, w.X + 238, w.Y + 330, 1, escort_rules::ReceiveFooter(FRows.size()), FLineHeight, 0, 0,
               rgb565::kWhite, 0);
  }
  // Once the pointer has left the rows, the info is hidden only if this list had shown it.
  // Resetting FLastHovered lets the same row bring its info up again.
  if (drawn > 0 && away == drawn) {
    if (FInfoShown) UiGame().HideItemInfo();
    FInfoShown = false;
    FLastHovered = -1;
  }
  const TPoint m{handler.MouseX, handler.MouseY};
  // The whole box claims the pointer, including the blank space beside the text where RowAt finds
  // no row.
  if (m.X >= o.X && m.X < o.X + Width && m.Y >= o.Y && m.Y < o.Y + Height) handler.Hover = this;
}

// ---- The receive window ----

TSC_BodyGaurdReciveObjForm::TSC_BodyGaurdReciveObjForm() {
  SetBounds(250, 100, 411, 368);
  Picture = WidgetPaint().PictureNo("get001");
  FList = new TSC_BodyGaurdListBox(this);
  FList->SetBounds(40, 70, 318, 232);
  FPageUp = EscortButton(this, 357, 67, 18, 20, "Scr001", [this] { PageUp(); });
  FPageDown = EscortButton(this, 357, 284, 18, 20, "Scr002", [this] { PageDown(); });
  FCloseButton = EscortCloseButton(this, 378, 17, 16, 20, CloseEscortAgency);
  FReceive = EscortButton(this, 180, 315, 50, 20, "get002", [this] { ReceiveSelected(); });
}

TSC_BodyGaurdReciveObjForm::~TSC_BodyGaurdReciveObjForm() {
  ForgetSessionWindow(this, &TEscortState::wb_BodyGaurdReciveObjForm);
}

void TSC_BodyGaurdReciveObjForm::PageUp() {
  // Steps are whole pages and never go below row 0. Marks belong to list rows, not screen lines,
  // so they survive paging.
  if (FList->FFirstRow - TSC_BodyGaurdListBox::kShownRows >= 0) FList->FFirstRow -= TSC_BodyGaurdListBox::kShownRows;
}

void TSC_BodyGaurdReciveObjForm::PageDown() {
  // Moves on only if the next page has at least one row: with exactly 2 * kShownRows rows the
  // second page is the last.
  if (FList->RowCount() > FList->FFirstRow + TSC_BodyGaurdListBox::kShownRows)
    FList->FFirstRow += TSC_BodyGaurdListBox::kShownRows;
}

void TSC_BodyGaurdReciveObjForm::ReceiveSelected() {
  // The string is a list of bytes, not text: marks on rows 0 and 3 send 1 and 4. With nothing
  // marked the window stays open.
  const std::string rows = FList->FSelection.ReceiveBytes();
  if (rows.empty()) return;
  GameContext().Send(SendEscortText, rows);
  SetVisible(false);
  CloseEscortAgency();
}

void TSC_BodyGaurdReciveObjForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

// ---- The job windows ----

TSC_BodyGaurdListCanSendForm::TSC_BodyGaurdListCanSendForm() {
  PlaceEscortJobWindow(*this);
  FCloseButton = EscortCloseButton(this, 378, 17, 16, 20, CloseEscortAgency);
  FList = new TSC_BodyGaurdListBox(this);
  FList->SetBounds(38, 44, 320, 280);
  // One left press on a row takes the job at once; there is no separate confirm button.
  FList->OnSelect = [this](int32_t row) { JobChosen(row); };
}

TSC_BodyGaurdListCanSendForm::~TSC_BodyGaurdListCanSendForm() {
  ForgetSessionWindow(this, &TEscortState::wb_BodyGaurdListCanSendForm);
}

void TSC_BodyGaurdListCanSendForm::JobChosen(int32_t Row) {
  TSC_BodyGaurdHandle* agency = SessionSlot(&TEscortState::wb_BodyGaurdHandle);
  if (!agency || Row < 0 || static_cast<size_t>(Row) >= agency->FRewards.size()) return;
  // Copied before Close, which may free the controller that owns FRewards. The request names the
  // job by kind and reward, not by row.
  const uint32_t reward = agency->FRewards[static_cast<size_t>(Row)];
  // A reward of 0 sends nothing and leaves the window open for another choice.
  if (reward == 0) return;
  if (Twb_MsgSender* rq = GameContext().Requests()) SendJobTake(*rq, agency->FJobKind, reward);
  agency->Close();
}

void TSC_BodyGaurdListCanSendForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

TSC_PostOfficeWorkForm::TSC_PostOfficeWorkForm() {
  PlaceEscortJobWindow(*this);
  FCloseButton = EscortCloseButton(this, 378, 17, 16, 20, [this] { CloseClick(); });
  FList = new TSC_PostOfficeListBox(this);
  FList->SetBounds(38, 44, 320, 280);
  FList->OnSelect = [this](int32_t row) { JobChosen(row); };
}

TSC_PostOfficeWorkForm::~TSC_PostOfficeWorkForm() {
  ForgetSessionWindow(this, &TEscortState::wb_PostOfficeWorkForm);
}

void TSC_PostOfficeWorkForm::JobChosen(int32_t Row) {
  const TSC_PostOfficeHandle* post = SessionSlot(&TEscortState::wb_PostOfficeHandle);
  if (!post || Row < 0 || static_cast<size_t>(Row) >= post->FRewards.size()) return;
  const uint32_t reward = post->FRewards[static_cast<size_t>(Row)];
  if (reward == 0) return;
  // The job kind is fixed at 1 here, whereas the agency sends the kind kept in its controller.
  // After CloseClick, post must not be used, because its controller has been freed.
  GameContext().Send(SendJobTake, 1, reward);
  CloseClick();
}

void TSC_PostOfficeWorkForm::CloseClick() {
  // The window is reached through the session's slot and closed before its controller is freed.
  // This form may be gone after the first step, so the second must not touch any member.
  if (TEscortState* state = SessionState<TEscortState>()) CloseEscortWindow(state->wb_PostOfficeWorkForm);
  FreePostOfficeHandle();
}

void TSC_PostOfficeWorkForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }
