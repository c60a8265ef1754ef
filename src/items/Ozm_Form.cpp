/*
 * Runs the shared choice dialog, from resetting and laying out a list to drawing it and passing
 * picks on. SetBounds comes first, since it wipes the previous list; the caller then sets titles,
 * handlers and rows, and ShowList lays them out, takes the modal input and locks the bounds until
 * CloseList. Drawing and clicks go through the same row rectangles, so what is highlighted is what
 * gets picked. Rows are counted from 1 and offset by the scroll position. Data behind the rows
 * sits in side arrays whose meaning the list's builder decides.
 */
#include "items/Ozm_Form.h"

#include <algorithm>
#include <utility>

#include "engine/pictures/Rgb565.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/ServerList.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "items/ListPopKit.h"
#include "items/ValentNotePop.h"
#include "net/PayloadReader.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/FeatureHelpers.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/WidgetPaint.h"

namespace {
// Every text of the dialog wraps at this width.
constexpr int kWrap = 450;
constexpr int kTextSpacing = 18;
constexpr int32_t kCharWidth = 8, kHitHeight = 16;
constexpr uint16_t kHoverText = 0x07E0, kHoverBack = 0xF800, kTabBack = 0x07E0;
constexpr const char* kZoneNote = "※(红,蓝)两区效用互斥,同区域只能择一";
constexpr uint16_t kZoneNoteBack = 0xAAA0;

// The layout values are bytes: an offset or a height outside them is clamped and
// logged instead of wrapping round.
int32_t Byte(int32_t v, const char* what) {
  if (v >= 0 && v <= 255) return v;
  WriteLog(std::string("choice dialog: ") + what + " " + std::to_string(v) + " outside 0 .. 255, clamped");
  return std::clamp(v, 0, 255);
}
constexpr std::array<const char*, 4> kTabLabels{"武器", "防具", "其他", "原料"};

// Types 0 to 9 fall under tab 1, 10 to 17 under tab 2. A type that matches no case appears under
// no tab, and a tab outside 1 to 4 matches nothing.
bool InTab(int32_t tab, uint8_t type) {
  switch (tab) {
    case 1: return type < 10;
    case 2: return type >= 10 && type <= 17;
    case 3: return IsOtherType(type) || type == 44 || type == 46 || type == 47;
    case 4: return type == 34 || type == 45;
    default: return false;
  }
}

}  // namespace

// Its close button does not hide it: the dialog closes itself.
TOzm_Form::TOzm_Form() {
  ClosesItself = true;
  OKButton = new Twb_Button(this);
  OKButton->SetBounds(0, 0, 48, 20);
  SetButtonPicture(*OKButton, "yes001");
  CancelButton = new Twb_Button(this);
  CancelButton->SetBounds(0, 0, 48, 20);
  SetButtonPicture(*CancelButton, "yes002");
  // Created without this dialog as its parent, unlike the buttons, so the destructor has to take
  // it out of the menu handler and delete it.
  FNotePop = new TValentNotePop();
  CloseButton = new Twb_CloseButton(this);
  SetButtonPicture(*CloseButton, "cls002");
  CloseButton->OnPress = [this](TShiftState, int) { CloseList(); };
  ScrollBar = new Twb_ScrollBar(this);
  ScrollBar->SetLook({.Up = "cwugon22", .Down = "cwugon23", .Thumb = "cwugon24", .ArrowWidth = 15, .ArrowHeight = 20,
                      .TrackWidth = 15, .ThumbWidth = 15, .ThumbHeight = 20});
  OKButton->SetVisible(false);
  CancelButton->SetVisible(false);
  // Comes last because SetBounds places the close button and the scroll bar and fills in the
  // defaults of an empty list.
  SetBounds(0, 0, 300, 300);
}

TOzm_Form::~TOzm_Form() {
  if (wb_MenuHandler) wb_MenuHandler->RemoveForm(FNotePop);
  delete FNotePop;
}

void TOzm_Form::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  // While a list is open the call does nothing, so neither its bounds nor its rows and handlers
  // can be wiped under the player. CloseList has to run before the dialog is set up anew.
  if (FShown) return;
  Twb_Form::SetBounds(left, top, width, height);
  if (CloseButton) CloseButton->SetBounds(width - 23, 8, 16, 16);
  if (ScrollBar) {
    ScrollBar->SetBounds(width - 23, 70, 15, std::max(height - 87, 0));
    ScrollBar->TrackLength = std::max(ScrollBar->Height - 56, 0);
    ScrollBar->SetParams(0, 0, 0);
  }
  FUpTop = 70;
  FDownTop = height - 27;
  FScrollUpAt = {4, 4};
  FScrollDownAt = {4, 0};
  FScrollThumbAt = {0, 28};
  FTitle.clear();
  FSubTitle.clear();
  FFootTitle.clear();
  FBigTitle = false;
  FTitleColor = kBlue;
  FRowColor = kBlue;
  FTitleTop = 30;
  FSubTitleTop = 65;
  FFootTop = 65;
  FRowLeft = 0;
  FTextTop = 0;
  FHoverHighlight = true;
  FOnChoose = nullptr;
  FOnRightChoose = nullptr;
  FOnHover = nullptr;
  FCloseOnChoose = true;
  FCloseOnRightChoose = true;
  FContext = 0;
  FHoverIndex = -1;
  FRows.clear();
  FRowValues.clear();
  FRowValues2.clear();
  FRowValues3.clear();
  FRowTexts.clear();
  FHoverRow = 0;
}

void TOzm_Form::AddOption(const std::string& text) {
  FRows.push_back(TRow{text, static_cast<int32_t>(text.size())});
}

void TOzm_Form::ShowList(uint8_t mode) {
  if (FShown) return;
  SetVisible(true);
  FShown = true;
  FMode = mode;
  // Cleared on opening, so a list with tabs or zones has to set its kind after this call. Modes
  // other than 1 and 2 stop below, without layout or modal input.
  FTabKind = 0;
  if (mode != 1 && mode != 2) return;
  if (!FPicKey.empty()) Picture = WidgetPaint().PictureNo(FPicKey);
  LayoutOptions();
  if (mode == 2) {
    const auto rows = static_cast<int32_t>(FRows.size());
    FShownRows = std::min(rows, FPageRows);
    // The position is the number of rows scrolled past: 30 rows on pages of 12 give a range of 0
    // to 18, starting at 0.
    ScrollBar->SetParams(0, std::max(rows - FPageRows, 0), 0);
  }
  if (wb_MenuHandler) {
    wb_MenuHandler->AddForm(this);
    wb_MenuHandler->SetFocus(this);  // brings it to the front
    wb_MenuHandler->SetModal(1, this);
  }
  OKButton->SetVisible(false);
  CancelButton->SetVisible(false);
  ScrollBar->SetVisible(mode == 2);
}

void TOzm_Form::LayoutOptions() {
  // A 20 byte row in a dialog 300 wide starts at (300 - 160) / 2 = 70. A text wider than the
  // dialog gives a negative offset, which Byte turns into 0.
  for (TRow& r : FRows) r.X = Byte((Width - kCharWidth * r.Length) / 2, "centring offset");
  const int32_t w = FBigTitle ? 12 : kCharWidth;
  FTitleX = Byte((Width - w * static_cast<int32_t>(FTitle.size())) / 2, "title offset");
  if (FMode == 1) {
    FTextTop = kMode1TextTop;
    const auto rows = static_cast<int32_t>(FRows.size());
    // The rows share the height left after 110 pixels: five rows in 340 get 46 each. An empty list
    // would divide by zero, hence the test.
    FLineHeight = rows > 0 ? Byte((Height - 110) / rows, "line height") : 0;
  } else {
    // Added to: a list shown again without new bounds starts lower.
    FTextTop += kMode2TextStep;
    SetLineHeight(kScrollLine);
  }
}

void TOzm_Form::SetLineHeight(int32_t height) {
  FLineHeight = Byte(height, "line height");
  if (FMode != 2) return;
  if (FLineHeight == 0) {
    WriteLog("choice dialog: a list line height of 0 taken as 1");
    FLineHeight = 1;
  }
  // Whole lines between the two limits, less the up arrow and 4 pixels. Fresh bounds of height 340
  // give 313 - 70 - 20 - 4 = 219, so lines of 20 would make pages of 10. ShowList needs this
  // result before it sets the scroll range.
  FPageRows = std::max((FDownTop - FUpTop - ScrollBar->ArrowHeight - 4) / FLineHeight, 0);
}

void TOzm_Form::SetTextTop(int32_t top) {
  if (FMode == 1) FTextTop = top;
}

void TOzm_Form::OffsetScrollBar(int32_t dx, int32_t dy) {
  // Refuses a shift that would bring the up arrow to x 0 or beyond. The lower limit stays where it
  // is, so a negative dy makes the list area taller.
  if (ScrollBar->Left + FScrollUpAt.X + dx <= 0) return;
  FScrollUpAt.X += dx;
  FScrollUpAt.Y += dy;
  FScrollDownAt.X += dx;
  FUpTop += dy;
  FTextTop += dy;
}

namespace {
void SkinPart(TPoint& at, int32_t x, int32_t y, int32_t& picture, const std::string& key, int32_t& w, int32_t& h,
              int32_t width, int32_t height) {
  // Zero or an empty key means "leave as it is", so callers can change one value alone but cannot
  // set an offset to 0.
  if (x != 0) at.X = x;
  if (y != 0) at.Y = y;
  if (!key.empty()) picture = WidgetPaint().PictureNo(key);
  if (width != 0) w = width;
  if (height != 0) h = height;
}
}  // namespace

void TOzm_Form::SetScrollUpButton(int32_t x, int32_t y, const std::string& key, int32_t width, int32_t height) {
  if (y != 0) FUpTop = ScrollBar->Top + y;
  SkinPart(FScrollUpAt, x, y, ScrollBar->UpPicture, key, ScrollBar->ArrowWidth, ScrollBar->ArrowHeight, width, height);
}
void TOzm_Form::SetScrollDownButton(int32_t x, int32_t y, const std::string& key, int32_t width, int32_t height) {
  if (y != 0) FDownTop = ScrollBar->Top + y;
  SkinPart(FScrollDownAt, x, y, ScrollBar->DownPicture, key, ScrollBar->ArrowWidth, ScrollBar->ArrowHeight, width,
           height);
}
void TOzm_Form::SetScrollThumb(int32_t x, int32_t y, const std::string& key, int32_t width, int32_t height) {
  SkinPart(FScrollThumbAt, x, y, ScrollBar->ThumbPicture, key, ScrollBar->ThumbWidth, ScrollBar->ThumbHeight, width,
           height);
}

void TOzm_Form::RemoveRow(int32_t row) {
  if (row < 1 || static_cast<size_t>(row) > FRows.size()) return;
  const auto i = static_cast<size_t>(row - 1);
  const auto at = [i](auto& v) {
    // A side array may be shorter than the rows, or empty, when the list did not fill it.
    if (i < v.size()) v.erase(v.begin() + static_cast<std::ptrdiff_t>(i));
  };
  at(FRows);
  at(FRowValues);
  at(FRowTexts);
  const auto rows = static_cast<int32_t>(FRows.size());
  FShownRows = std::min(rows, FPageRows);
  if (FHoverRow > rows) FHoverRow = 0;
  if (ScrollBar) {
    // Scrolls back by one so that the page stays filled after a removal near the end; at the top
    // it stays at 0.
    const int32_t top = ScrollBar->Position > 0 ? ScrollBar->Position - 1 : 0;
    ScrollBar->SetParams(0, std::max(rows - FPageRows, 0), top);
  }
}

void TOzm_Form::LendModal() {
  // Releases the modal input only while this dialog owns it, so another window's hold is left
  // alone.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

void TOzm_Form::TakeModalBack() {
  if (wb_MenuHandler && FShown) wb_MenuHandler->SetModal(1, this);
}

void TOzm_Form::CloseList() {
  // Clears what belongs to the closing list alone. Rows, values and handlers stay until the next
  // SetBounds, so a handler that runs after closing can still read them.
  FRowDisabled.fill(false);
  FUseRowDisabled = false;
  FItemTips = false;
  FShown = false;
  FHoverRow = 0;
  if (wb_MenuHandler) {
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
    wb_MenuHandler->ShowForm(this, false);
  }
  SetVisible(false);
}

void TOzm_Form::CloseModal() { CloseList(); }

void TOzm_Form::FillExchangeTab(int32_t tab) {
  FTabIndex = tab;
  FRows.clear();
  FRowValues.clear();
  FRowValues2.clear();
  FRowValues3.clear();
  FRowTexts.clear();
  // Trailing bytes of less than a record are no record.
  TPayloadReader r(FSource, 0);
  // A record is 2 + 1 + 2 + 2 = 7 bytes. FSource is kept whole and read again for each tab, and
  // the record is read to its end before the tab test can skip it.
  while (r.Has(7)) {
    const uint16_t item = r.U16("item");
    const uint8_t units = r.U8("unit count");
    const uint16_t points = r.U16("points");
    const uint16_t stock = r.U16("stock");
    const ItemRecord& record = GetItemRecord(item);
    if (!InTab(tab, record.Kind)) continue;
    const std::string name = record.NameText();
    // Numbers the rows shown, so each tab starts again at 1.
    const std::string n = std::to_string(FRows.size() + 1);
    AddOption(listpop::Pad("%-20s", n + "." + name) + listpop::Pad("%8s", std::to_string(points) + "点") + "/" +
              std::to_string(units) + "个" + listpop::Pad(units < 2 ? "%13s" : "%12s", std::to_string(stock)));
    FRowTexts.push_back(name);
    FRowValues.push_back(item);
    // A placeholder that keeps the side arrays equally long.
    FRowValues2.push_back(0);
    FRowValues3.push_back(record.FullValue);
  }
  if (FShown && FMode == 2) {
    const auto rows = static_cast<int32_t>(FRows.size());
    FShownRows = std::min(rows, FPageRows);
    ScrollBar->SetParams(0, std::max(rows - FPageRows, 0), 0);
  }
}

bool TOzm_Form::LoadServerList() {
  FServers.clear();
  const std::string file = ServerListFileName();
  const std::vector<std::string> lines = ReadServerList(file);
  if (lines.empty()) WriteErrorLog("server list " + file + " is missing, unreadable or empty: no server to move to");
  for (const std::string& line : lines) {
    if (FServers.size() >= kServerLimit) break;
    const size_t star = line.find('*');
    // "A*B*C" gives the display name "A" and the server name "B"; what follows the second star is
    // ignored. A line without a star is all display name and leaves the server name empty.
    TServerEntry e;
    e.DisplayName = line.substr(0, star);
    if (star != std::string::npos) {
      const size_t end = line.find('*', star + 1);
      e.ServerName = line.substr(star + 1, end == std::string::npos ? std::string::npos : end - star - 1);
    }
    FServers.push_back(std::move(e));
  }
  return !FServers.empty();
}

int32_t TOzm_Form::FirstRow() const { return FMode == 2 && ScrollBar ? ScrollBar->Position : 0; }

// The last visible row, itself included: position 3 with 10 rows shown gives rows 4 to 13.
int32_t TOzm_Form::LastRow() const {
  const auto rows = static_cast<int32_t>(FRows.size());
  return FMode == 2 ? std::min(rows, FirstRow() + FShownRows) : rows;
}

TPoint TOzm_Form::RowPoint(int32_t row) const {
  const TRow& r = FRows[static_cast<size_t>(row - 1)];
  const int32_t x = FRowLeft != 0 ? FRowLeft : r.X;
  return {x, FTextTop + (row - 1 - FirstRow()) * FLineHeight};
}

TRect TOzm_Form::RowRect(int32_t row) const {
  // Rows off the page get an empty rectangle, and row numbers that would index outside FRows stop
  // here too.
  if (row <= FirstRow() || row > LastRow()) return TRect{};
  const TPoint at = RowPoint(row);
  const int32_t x = Left + at.X, y = Top + at.Y;
  return TRect{x, y, x + kCharWidth * FRows[static_cast<size_t>(row - 1)].Length, y + kHitHeight};
}

int32_t TOzm_Form::RowAt(int32_t x, int32_t y) const {
  if (!FShown) return 0;
  for (int32_t row = FirstRow() + 1; row <= LastRow(); ++row)
    if (RowRect(row).Contains(x, y)) return row;
  return 0;
}

void TOzm_Form::NoteTip(int32_t index, uint32_t now) {
  // A repeated call for the same waiting item must not restart the clock, or the delay would not
  // run out while the pointer rests on it.
  if (index < 0 || index >= kTipItems || (FTipPending && index == FTipIndex)) return;
  FTipIndex = index;
  FTipTime = now;
  FTipPending = true;
}

// Screen coordinates that do not follow the dialog's Left and Top: tab 1 spans x 418 to 450.
TRect TOzm_Form::TabRect(int32_t i) { return TRect{358 + 60 * i, 147, 358 + 60 * i + 32, 163}; }

void TOzm_Form::Choose(int32_t row, bool right) {
  FPicked = -1;
  if (row <= 0) return;
  if (!right && FMode == 1 && FUseRowDisabled && row <= 10 && FRowDisabled[static_cast<size_t>(row - 1)]) return;
  FPicked = row;
  // Copied because the handler may set up a new list, and SetBounds then clears the member while
  // it is still running. Closing comes before the call for the same reason: SetBounds does nothing
  // while a list is shown.
  TRowHandler handler = right ? FOnRightChoose : FOnChoose;
  if (!handler) return;
  if (right ? FCloseOnRightChoose : FCloseOnChoose) CloseList();
  handler(row);
}

void TOzm_Form::MouseDown(TShiftState, int x, int y) {
  FPicked = -1;
  if (FTabKind == 2) {
    for (int32_t i = 1; i <= 4; ++i) {
      if (TabRect(i).Contains(x, y)) {
        // The refill comes before the row test below, which therefore sees the new tab's rows.
        FillExchangeTab(i);
        break;
      }
    }
  }
  Choose(RowAt(x, y), false);
}

void TOzm_Form::RightMouseDown(TShiftState, int x, int y) { Choose(RowAt(x, y), true); }

void TOzm_Form::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  if (!FTitle.empty())
    p.DrawText(FBigTitle ? 2 : 0, Left + FTitleX, Top + FTitleTop, 1, FTitle, kTextSpacing, kWrap, 0, FTitleColor, 0);
  if (!FSubTitle.empty())
    p.DrawText(0, Left + FSubTitleLeft, Top + FSubTitleTop, 1, FSubTitle, kTextSpacing, kWrap, 0, FSubTitleColor, 0);
  if (!FFootTitle.empty())
    p.DrawText(0, Left + FFootLeft, Top + FFootTop, 1, FFootTitle, kTextSpacing, kWrap, 0, FFootColor, 0);
}

void TOzm_Form::DrawTabs() {
  IWidgetPaint& p = WidgetPaint();
  for (int32_t i = 1; i <= 4; ++i) {
    const TRect r = TabRect(i);
    const bool on = i == FTabIndex;
    p.DrawText(0, r.Left, r.Top, 0, kTabLabels[static_cast<size_t>(i - 1)], kTextSpacing, kWrap,
               on ? kHoverBack : kTabBack, on ? rgb565::kWhite : kBlue, 0);
  }
}

void TOzm_Form::DrawTip(int32_t hovered) {
  if (hovered < 0) {
    FTipIndex = -1;
    FTipPending = false;
    if (wb_MenuHandler) wb_MenuHandler->SetPopup(nullptr);
  }
  // Waits until the delay since NoteTip has passed; clearing the flag next shows the tip once for
  // each note.
  if (!FTipPending || wb_NowTime - FTipTime <= kTipDelay) return;
  FTipPending = false;
  if (FTipIndex < 0 || FTipIndex >= kTipItems || !SessionSlot(&TItemsState::wb_ItemInfoForm)) return;
  const TTipItem& t = FTipItems[static_cast<size_t>(FTipIndex)];
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : 0, my = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
  SessionSlot(&TItemsState::wb_ItemInfoForm)->ShowItem(static_cast<uint16_t>(t.ItemNo), t.Value, t.Tag, mx, my, -1);
}

void TOzm_Form::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  // Lines 2, 3 and 5 .. 7 of the two-zone list are coloured by their zone.
  const bool zones = FTabKind == 1 && FMode == 1 && FRowLeft != 0 && FHoverHighlight;
  int32_t tipHover = -1;
  // Found anew in each frame, so it is 0 when the pointer is on no row; FHoverIndex keeps the last
  // one.
  FHoverRow = 0;
  for (int32_t row = FirstRow() + 1; row <= LastRow(); ++row) {
    const TRect r = RowRect(row);
    const std::string& text = FRows[static_cast<size_t>(row - 1)].Text;
    const int32_t index = row - 1;
    if (FHoverHighlight && r.Contains(handler.MouseX, handler.MouseY)) {
      p.DrawText(0, r.Left, r.Top, 0, text, FLineHeight, kWrap, kHoverBack, kHoverText, 0);
      FHoverRow = row;
      // Runs while the frame is being drawn. FHoverIndex is updated after the call, so the handler
      // can still compare with the index before.
      if (FOnHover) FOnHover(index);
      FHoverIndex = index;
      if (FMode == 2 && FRowLeft == 0) tipHover = index;
      continue;
    }
    const bool disabled = FUseRowDisabled && row <= 10 && FRowDisabled[static_cast<size_t>(row - 1)];
    // Indexes count from 0 here, so 2 and 3 are the third and fourth rows.
    if (zones && (index == 2 || index == 3)) {
      p.DrawText(0, r.Left, r.Top, 0, text, FLineHeight, kWrap, kHoverBack, rgb565::kWhite, 0);
    } else if (zones && index >= 5 && index <= 7) {
      p.DrawText(0, r.Left, r.Top, 0, text, FLineHeight, kWrap, kBlue, rgb565::kWhite, 0);
    } else {
      p.DrawText(0, r.Left, r.Top, 1, text, FLineHeight, kWrap, 0, disabled ? 0x8410 : FRowColor, 0);
    }
  }
  if (zones)
    p.DrawText(0, Left, Top + FTextTop + 11 * FLineHeight + 5, 0, kZoneNote, kTextSpacing, kWrap, kZoneNoteBack, rgb565::kWhite,
               0);
  if (FTabKind == 2) DrawTabs();
  if (FItemTips) DrawTip(tipHover);
  TPoint at;
  if (MouseInside(handler, at)) handler.Hover = this;
  // Children are drawn after the rows and from the last to the first, so the first one ends up on
  // top.
  for (int i = Children.Count() - 1; i >= 0; --i)
    if (Twb_GrBasic* c = Children.Get(i)) c->Draw(handler);
}
