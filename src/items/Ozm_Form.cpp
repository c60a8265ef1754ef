#include "items/Ozm_Form.h"

#include <algorithm>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/ServerList.h"
#include "items/ListPopKit.h"
#include "net/PayloadReader.h"
#include "text/LocaleText.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/FeatureHelpers.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/WidgetPaint.h"

namespace {
// Every text of the dialog is one line.
constexpr int kNoWrap = 800;
constexpr std::array<const char*, 4> kTabLabels{"武器", "防具", "其他", "原料"};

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
  IWidgetPaint& p = WidgetPaint();
  OKButton = new Twb_Button(this);
  OKButton->SetBounds(0, 0, 48, 20);
  OKButton->Picture = p.PictureNo("yes001");
  CancelButton = new Twb_Button(this);
  CancelButton->SetBounds(0, 0, 48, 20);
  CancelButton->Picture = p.PictureNo("yes002");
  CloseButton = new Twb_CloseButton(this);
  CloseButton->Picture = p.PictureNo("cls002");
  CloseButton->OnPress = [this](TShiftState, int) { CloseList(); };
  ScrollBar = new Twb_ScrollBar(this);
  ScrollBar->SetLook({.Up = "cwugon22", .Down = "cwugon23", .Thumb = "cwugon24", .ArrowWidth = 15, .ArrowHeight = 20,
                      .TrackWidth = 15, .ThumbWidth = 15, .ThumbHeight = 20});
  OKButton->SetVisible(false);
  CancelButton->SetVisible(false);
  SetBounds(0, 0, 300, 300);
}

void TOzm_Form::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  if (FShown) return;
  Twb_Form::SetBounds(left, top, width, height);
  if (CloseButton) CloseButton->SetBounds(width - 23, 8, 16, 16);
  if (ScrollBar) {
    ScrollBar->SetBounds(width - 23, 70, 15, std::max(height - 87, 0));
    ScrollBar->TrackLength = std::max(ScrollBar->Height - 56, 0);
    ScrollBar->SetParams(0, 0, 0);
  }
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
  FShown = true;
  FTabKind = 0;
  FMode = mode;
  Picture = WidgetPaint().PictureNo(FPicKey);
  const auto rows = static_cast<int32_t>(FRows.size());
  if (mode == 1) {
    FLineHeight = rows > 0 ? std::max((Height - 110) / rows, 1) : 20;
  } else {
    FLineHeight = kScrollLine;
    ScrollBar->SetParams(0, std::max(rows - VisibleRows(), 0), 0);
  }
  SetVisible(true);
  if (wb_MenuHandler) {
    wb_MenuHandler->AddForm(this);
    wb_MenuHandler->SetFocus(this);  // brings it to the front
    wb_MenuHandler->SetModal(1, this);
  }
  // Showing the dialog showed its whole subtree.
  OKButton->SetVisible(false);
  CancelButton->SetVisible(false);
  ScrollBar->SetVisible(mode != 1);
}

void TOzm_Form::SetLineHeight(int32_t height) { FLineHeight = std::max(height, 1); }
void TOzm_Form::SetTextTop(int32_t top) { FTextTop = top; }

void TOzm_Form::OffsetScrollBar(int32_t dx, int32_t dy) {
  FScrollUpAt.X += dx;
  FScrollUpAt.Y += dy;
  FScrollDownAt.X += dx;
  FTextTop += dy;
}

namespace {
void SkinPart(TPoint& at, int32_t x, int32_t y, int32_t& picture, const std::string& key, int32_t& w, int32_t& h,
              int32_t width, int32_t height) {
  if (x != 0) at.X = x;
  if (y != 0) at.Y = y;
  if (!key.empty()) picture = WidgetPaint().PictureNo(key);
  if (width != 0) w = width;
  if (height != 0) h = height;
}
}  // namespace

void TOzm_Form::SetScrollUpButton(int32_t x, int32_t y, const std::string& key, int32_t width, int32_t height) {
  SkinPart(FScrollUpAt, x, y, ScrollBar->UpPicture, key, ScrollBar->ArrowWidth, ScrollBar->ArrowHeight, width, height);
}
void TOzm_Form::SetScrollDownButton(int32_t x, int32_t y, const std::string& key, int32_t width, int32_t height) {
  SkinPart(FScrollDownAt, x, y, ScrollBar->DownPicture, key, ScrollBar->ArrowWidth, ScrollBar->ArrowHeight, width,
           height);
}
void TOzm_Form::SetScrollThumb(int32_t x, int32_t y, const std::string& key, int32_t width, int32_t height) {
  SkinPart(FScrollThumbAt, x, y, ScrollBar->ThumbPicture, key, ScrollBar->ThumbWidth, ScrollBar->ThumbHeight, width,
           height);
}

void TOzm_Form::CloseList() {
  FRowDisabled.fill(false);
  FUseRowDisabled = false;
  FShown = false;
  FHoverRow = 0;
  if (wb_MenuHandler) {
    if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
    wb_MenuHandler->ShowForm(this, false);
  }
  SetVisible(false);
}

void TOzm_Form::CancelModal() { CloseList(); }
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
  while (r.Has(7)) {
    const uint16_t item = r.U16("item");
    const uint8_t units = r.U8("unit count");
    const uint16_t points = r.U16("points");
    const uint16_t stock = r.U16("stock");
    const ItemRecord& record = GetItemRecord(item);
    if (!InTab(tab, record.Kind)) continue;
    const std::string name = record.NameText();
    const std::string n = std::to_string(FRows.size() + 1);
    AddOption(listpop::Pad("%-20s", n + "." + name) + listpop::Pad("%8s", std::to_string(points) + "点") + "/" +
              std::to_string(units) + "个" + listpop::Pad(units < 2 ? "%13s" : "%12s", std::to_string(stock)));
    FRowTexts.push_back(name);
    FRowValues.push_back(item);
    FRowValues2.push_back(0);
    FRowValues3.push_back(record.FullValue);
  }
  if (FShown && FMode == 2) ScrollBar->SetParams(0, std::max(static_cast<int32_t>(FRows.size()) - VisibleRows(), 0), 0);
}

bool TOzm_Form::LoadServerList() {
  FServers.clear();
  for (const std::string& line : ReadServerList(ServerListFileName())) {
    if (FServers.size() >= kServerLimit) break;
    const size_t star = line.find('*');
    TServerEntry e;
    e.DisplayName = LocalText(line.substr(0, star));
    if (star != std::string::npos) {
      const size_t end = line.find('*', star + 1);
      e.ServerName = line.substr(star + 1, end == std::string::npos ? std::string::npos : end - star - 1);
    }
    FServers.push_back(std::move(e));
  }
  return !FServers.empty();
}

int32_t TOzm_Form::VisibleRows() const { return std::max((Height - 110) / kScrollLine, 1); }

int32_t TOzm_Form::FirstRow() const { return FMode == 2 && ScrollBar ? ScrollBar->Position : 0; }

TPoint TOzm_Form::RowPoint(int32_t row) const {
  const TRow& r = FRows[static_cast<size_t>(row - 1)];
  const int32_t x = FRowLeft != 0 ? FRowLeft : (Width - r.Length * 8) / 2;
  return {x, kListTop + FTextTop + (row - 1 - FirstRow()) * FLineHeight};
}

int32_t TOzm_Form::RowAt(int32_t x, int32_t y) const {
  if (!FShown || FLineHeight <= 0) return 0;
  const int32_t px = x - Left, py = y - Top - kListTop - FTextTop;
  if (py < 0 || px < 0 || px >= Width) return 0;
  const int32_t index = py / FLineHeight + FirstRow();
  if (FMode == 2 && py / FLineHeight >= VisibleRows()) return 0;
  if (index < 0 || index >= static_cast<int32_t>(FRows.size())) return 0;
  return index + 1;
}

TRect TOzm_Form::TabRect(int32_t i) { return TRect{358 + 60 * i, 147, 358 + 60 * i + 32, 163}; }

void TOzm_Form::Choose(int32_t row, bool right) {
  if (row <= 0) return;
  if (FUseRowDisabled && row <= 10 && FRowDisabled[static_cast<size_t>(row - 1)]) return;
  TRowHandler handler = right ? FOnRightChoose : FOnChoose;
  if (right ? FCloseOnRightChoose : FCloseOnChoose) CloseList();
  if (handler) handler(row);
}

void TOzm_Form::MouseDown(TShiftState, int x, int y) {
  if (FTabKind == 2) {
    for (int32_t i = 1; i <= 4; ++i) {
      if (TabRect(i).Contains(x, y)) {
        FillExchangeTab(i);
        return;
      }
    }
  }
  Choose(RowAt(x, y), false);
}

void TOzm_Form::RightMouseDown(TShiftState, int x, int y) { Choose(RowAt(x, y), true); }

void TOzm_Form::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  if (!FTitle.empty()) {
    const int32_t w = static_cast<int32_t>(FTitle.size()) * (FBigTitle ? 12 : 8);
    p.DrawText(FBigTitle ? 2 : 0, Left + (Width - w) / 2, Top + FTitleTop, 1, FTitle, 20, kNoWrap, 0, FTitleColor, 0);
  }
  if (!FSubTitle.empty())
    p.DrawText(0, Left + FSubTitleLeft, Top + FSubTitleTop, 1, FSubTitle, 20, kNoWrap, 0, FSubTitleColor, 0);
  if (!FFootTitle.empty())
    p.DrawText(0, Left + FFootLeft, Top + FFootTop, 1, FFootTitle, 20, kNoWrap, 0, FFootColor, 0);
  if (FTabKind == 2) {
    for (int32_t i = 1; i <= 4; ++i) {
      const TRect r = TabRect(i);
      p.DrawText(0, r.Left, r.Top, 1, kTabLabels[static_cast<size_t>(i - 1)], 16, kNoWrap, 0,
                 i == FTabIndex ? kHighlight : FRowColor, 0);
    }
  }
  const auto rows = static_cast<int32_t>(FRows.size());
  const int32_t last = FMode == 2 ? std::min(rows, FirstRow() + VisibleRows()) : rows;
  for (int32_t row = FirstRow() + 1; row <= last; ++row) {
    const TPoint at = RowPoint(row);
    const bool disabled = FUseRowDisabled && row <= 10 && FRowDisabled[static_cast<size_t>(row - 1)];
    const uint16_t color = disabled ? 0x8410 : (FHoverHighlight && row == FHoverRow ? kHighlight : FRowColor);
    p.DrawText(0, Left + at.X, Top + at.Y, 1, FRows[static_cast<size_t>(row - 1)].Text, FLineHeight, kNoWrap, 0, color, 0);
  }
}

void TOzm_Form::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  FHoverRow = RowAt(handler.MouseX, handler.MouseY);
  Twb_Form::Draw(handler);
  if (FHoverHighlight && FHoverRow > 0 && FOnHover) FOnHover(FHoverRow);
}
