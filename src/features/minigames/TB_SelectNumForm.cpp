/*
 * Lets the player enter lottery numbers, lists the picks a pack of them makes and sends the
 * purchase. A click on a number cell stores its id and opens the pop-up, whose answer comes back
 * through SetCellNumber into one of two number lists. What those lists and their cells mean
 * depends on the mode, and SetMode resets them all together. Small packs are listed at once;
 * larger ones are built by a composer whose queue is emptied a little on each Draw. Both windows
 * find each other through session slots, which are tested for null before use.
 */
#include "features/minigames/TB_SelectNumForm.h"

#include <algorithm>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "features/minigames/Lotteries.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/MallRequests.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_Image.h"
#include "ui/kits/TB_Label.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/minigames/MinigamesState.h"

using namespace number_lottery;

namespace {

constexpr uint16_t kLotteryLabelColour = 2113;
constexpr int32_t kCellWidth = 25, kCellHeight = 24;
// Cell ids carry their row: 0 to 48 is the first row, 50 to 98 the second, and 100 upwards the
// preferred numbers. RowOf turns an id back into a row and an index.
constexpr int32_t kSecondRowIds = 50, kPreferredIds = 100;
// The kind buttons left to right and the mode each one sets.
constexpr uint8_t kKindButtonModes[5] = {TB_SelectNumForm::kSmartPack, TB_SelectNumForm::kLinkedPack,
                                         TB_SelectNumForm::kGroupPack, TB_SelectNumForm::kComputerPick,
                                         TB_SelectNumForm::kOwnPick};
constexpr const char* kKindTexts[5] = {"聪明包牌", "连碰包牌", "组合包牌", "电脑选号", "自选号码"};

void LotteryNotice(const char* Text) { AddNotice(Text, 0); }

// The strip has one cell per number with the blank at 0, so number 3 is cut from 75 to 100.
TRect NumberSource(uint8_t Number) { return TRect{kCellWidth * Number, 0, kCellWidth * Number + kCellWidth, kCellHeight}; }

template <class L>
L* LotteryLabel(Twb_GrBasic* Parent, const std::string& Text, int32_t X, int32_t Y, int32_t W) {
  auto* l = new L(Parent);
  l->SetAutoSize(0);
  l->SetBounds(X, Y, W, 20);
  l->SetFontColor(kLotteryLabelColour);
  l->SetBackColor(0);
  l->SetCaption(Text);
  l->Visible = true;
  return l;
}

bool Enough(uint64_t Picks) { return uint64_t{OwnMoney()} >= PicksCost(Picks); }

bool AllDigits(const std::string& Text) {
  return !Text.empty() && std::all_of(Text.begin(), Text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

// The traditional-character pictures carry no "s".
Twb_Button* LotteryButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(X, Y, 86, 30);
  SetButtonPicture(*b, IsSimplifiedChinese(false) ? std::string(Key) + "s" : std::string(Key));
  b->Visible = true;
  return b;
}

// ---- The pick list ----

void TNumberPickList::AddPick(const TPick& Pick) {
  Picks.push_back(Pick);
  // Count must follow Picks before UpdateThumb, which has to see the new length.
  Count = static_cast<int64_t>(Picks.size());
  UpdateThumb();
}

void TNumberPickList::ClearPicks() {
  Picks.clear();
  // Marks are kept by row index, so leaving them would mark rows of the next list that nobody
  // chose.
  Marks.clear();
  Clear();
}

// Marks grows only as far as the highest row ever toggled; a row past its end counts as unmarked.
bool TNumberPickList::Marked(int64_t Index) const {
  return Index >= 0 && static_cast<uint64_t>(Index) < Marks.size() && Marks[static_cast<size_t>(Index)];
}

// Toggles the row's mark, and does so only in selection mode 1. Rows that hold no pick are
// ignored, so Marks never outgrows the list.
void TNumberPickList::SelectRow(int64_t Index) {
  if (Index < 0 || static_cast<uint64_t>(Index) >= Picks.size() || SelectionMode != 1) return;
  if (static_cast<uint64_t>(Index) >= Marks.size()) Marks.resize(static_cast<size_t>(Index) + 1);
  Marks[static_cast<size_t>(Index)] = !Marks[static_cast<size_t>(Index)];
}

void TNumberPickList::ReservePicks(uint64_t Rows) { Picks.reserve(static_cast<size_t>(Rows)); }

bool TNumberPickList::RowAt(int64_t index, TB_ListItem& item) const {
  if (index < 0 || static_cast<uint64_t>(index) >= Picks.size()) return false;
  item = TB_ListItem{PickText(Picks[static_cast<size_t>(index)]), static_cast<uint8_t>(Marked(index)), 0};
  return true;
}

// ---- The number pop-up ----

TB_SelectNumPop::TB_SelectNumPop() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(0, 0, 238, 210);
  Picture = p.PictureNo("add005");
  // Seven cells to a line: index 8 sits at 20 + 27 = 47, 12 + 27 = 39 and shows number 9. The last
  // cell, index 49, shows the blank and stands for taking a number out.
  for (int32_t i = 0; i < 50; ++i) {
    auto* c = new TB_Image(this);
    c->Picture = p.PictureNo("lote_k1");
    c->SetBounds(20 + 27 * (i % 7), 12 + 27 * (i / 7), 25, 25);
    c->SourceRect = NumberSource(i < 49 ? static_cast<uint8_t>(i + 1) : 0);
    c->Tag = i;
    c->Visible = true;
    c->OnDown = [this](int32_t id) { NumberClick(id); };
    FCells[static_cast<size_t>(i)] = c;
  }
  FCloseButton = new Twb_Button(this);
  FCloseButton->SetBounds(215, 8, 16, 16);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->SetCursor(9);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Hide(); };
}

TB_SelectNumPop* TB_SelectNumPop::EnsureOpen() {
  if (!wb_GameSession) return nullptr;
  return &wb_GameSession->Open(&TMinigamesState::wb_SelectNumPop);
}

void TB_SelectNumPop::Show() {
  if (!wb_MenuHandler) return SetVisible(true);
  // A hide asked for earlier may still be pending, and it would take the window down again after
  // this show.
  wb_MenuHandler->CancelHide(this);
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TB_SelectNumPop::Hide() {
  if (!wb_MenuHandler) return SetVisible(false);
  // Only the owner gives up the modal hold, so closing the pop-up cannot release one that another
  // window has taken.
  if (wb_MenuHandler->ModalOwner == this) {
    wb_MenuHandler->SetModal(0, this);
    // The purchase window under it holds the screen again.
    if (SessionSlot(&TMinigamesState::wb_SelectNumForm) && SessionSlot(&TMinigamesState::wb_SelectNumForm)->Visible) wb_MenuHandler->SetModal(1, SessionSlot(&TMinigamesState::wb_SelectNumForm));
  }
  wb_MenuHandler->HideLater(this);
}

void TB_SelectNumPop::NumberClick(int32_t Id) {
  if (Id < 0 || Id > 49) return;
  // Cell index 6 means number 7, while index 49 passes 0, which empties the edited cell. The
  // pop-up closes even when the number is refused.
  if (SessionSlot(&TMinigamesState::wb_SelectNumForm)) SessionSlot(&TMinigamesState::wb_SelectNumForm)->SetCellNumber(SessionSlot(&TMinigamesState::wb_SelectNumForm)->FEditCell, Id < 49 ? static_cast<uint8_t>(Id + 1) : 0);
  Hide();
}

void TB_SelectNumPop::Paint() {
  const TPoint o = ScreenOrigin();
  WidgetPaint().DrawPicture(Picture, o.X, o.Y, true);
}

// ---- The purchase window ----

TB_SelectNumForm::TB_SelectNumForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(115, 75, 570, 449);
  Picture = p.PictureNo("lote06");
  FCloseButton = new Twb_Button(this);
  FCloseButton->SetBounds(545, 9, 16, 16);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->SetCursor(9);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { CloseClick(); };
  for (size_t i = 0; i < FKindButtons.size(); ++i) {
    auto* b = new TB_Image(this);
    b->Picture = p.PictureNo("lote01");
    b->SetBounds(24 + 109 * static_cast<int32_t>(i), 25, 86, 30);
    b->SetLabel(kKindTexts[i]);
    b->Visible = true;
    // A copy for the lambda, which runs long after the loop has ended. The computer pick has a
    // handler of its own because it must ask for a count first.
    const uint8_t mode = kKindButtonModes[i];
    b->OnDown = [this, mode](int32_t) {
      if (mode == kComputerPick) ComputerPickClick();
      else KindClick(mode);
    };
    FKindButtons[i] = b;
  }
  FSelectAll = LotteryLabel<TB_Label>(this, "全部", 20, 300, 80);
  FSelectAll->OnClick = [this](int32_t) { SelectAllClick(); };
  LotteryLabel<Twb_Label>(this, "总组数", 15, 405, 100);
  FGroupsValue = LotteryLabel<Twb_Label>(this, "0", 70, 405, 100);
  LotteryLabel<Twb_Label>(this, "总金额", 200, 405, 100);
  FMoneyValue = LotteryLabel<Twb_Label>(this, "0", 255, 405, 100);
  FPreferredLabel = LotteryLabel<Twb_Label>(this, "优先使用号码", 20, 75, 120);
  FExcludedLabel = LotteryLabel<Twb_Label>(this, "不使用号码", 20, 135, 100);
  FGroup1Label = LotteryLabel<Twb_Label>(this, "第一组号码", 20, 110, 120);
  FGroup2Label = LotteryLabel<Twb_Label>(this, "第二组号码", 20, 160, 100);
  FGroup1CountLabel = LotteryLabel<Twb_Label>(this, "第一组使用数", 15, 75, 100);
  FGroup1Count = new TB_ComboBox(this);
  FGroup1Count->SetPosition(120, 70);
  // The first group gives at most five of the six numbers, so the second group always supplies at
  // least one.
  for (const char* k : {"1", "2", "3", "4", "5"}) FGroup1Count->AddItem(k);
  FGroup1Count->SetText("1");
  FList = new TNumberPickList(this);
  FList->SetPosition(280, 75);
  FComposeButton = LotteryButton(this, "lote15", 28, 354);
  FComposeButton->OnPress = [this](TShiftState, int) { ComposeClick(); };
  // Stop lies exactly on top of the compose button, so code that shows one must hide the other.
  FStopButton = LotteryButton(this, "lote14", 28, 354);
  FStopButton->OnPress = [this](TShiftState, int) { StopClick(); };
  FClearButton = LotteryButton(this, "lote13", 177, 354);
  FClearButton->OnPress = [this](TShiftState, int) { ClearClick(); };
  FBuyButton = LotteryButton(this, "lote16", 436, 400);
  FBuyButton->OnPress = [this](TShiftState, int) { BuyClick(); };
  // Cells are made without a position and are not shown here; SetMode and PlaceSecondRow do both.
  // The Tag is the id that OnDown hands to NumberCellClick.
  const auto row = [&](auto& cells, int32_t firstId) {
    for (size_t i = 0; i < cells.size(); ++i) {
      auto* c = new TB_Image(this);
      c->Picture = p.PictureNo("lote_k1");
      c->SetBounds(0, 0, kCellWidth, kCellHeight);
      c->SourceRect = NumberSource(0);
      c->Tag = firstId + static_cast<int32_t>(i);
      c->OnDown = [this](int32_t id) { NumberCellClick(id); };
      cells[i] = c;
    }
  };
  row(FFirstRow, 0);
  row(FSecondRow, kSecondRowIds);
  row(FPreferredRow, kPreferredIds);
  // Last, because it touches every button, label and cell made above.
  SetMode(kOwnPick);
}

TB_SelectNumForm::~TB_SelectNumForm() {
  // The composer must have ended before the members it works with are destroyed. Emptying the slot
  // afterwards keeps the pop-up and the count question from reaching a freed window.
  StopComposer();
  ForgetSessionSlot(&TMinigamesState::wb_SelectNumForm, this);
}

TB_SelectNumForm* TB_SelectNumForm::EnsureOpen() {
  if (!wb_GameSession) return nullptr;
  TB_SelectNumForm& w = wb_GameSession->Open(&TMinigamesState::wb_SelectNumForm);
  TB_SelectNumPop::EnsureOpen();
  return &w;
}

void TB_SelectNumForm::OpenFromEffect() {
  TB_SelectNumForm* w = EnsureOpen();
  if (!w) {
    // Nothing will end the effect: let it go.
    if (wb_SceneCtrl) wb_SceneCtrl->PopEffect();
    return;
  }
  w->Open();
  // Remembers that an effect is waiting on this window; Hide reads the flag to end it, then clears
  // it.
  w->FHoldsEffect = true;
}

void TB_SelectNumForm::Open() {
  if (wb_MenuHandler) {
    wb_MenuHandler->CancelHide(this);
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  } else {
    SetVisible(true);
  }
  SetMode(kOwnPick);
}

void TB_SelectNumForm::Hide() {
  // The effect goes only when it opened the window and the window is still up: the
  // server's answers make the window hidden, and a second hide has nothing to end.
  if (FHoldsEffect && Visible && wb_SceneCtrl) wb_SceneCtrl->PopEffect();
  FHoldsEffect = false;
  // The pop-up goes first: its own Hide gives the modal hold back to this window while it is
  // visible. Done after the release below, that would leave a closing window modal.
  if (SessionSlot(&TMinigamesState::wb_SelectNumPop) && SessionSlot(&TMinigamesState::wb_SelectNumPop)->Visible) SessionSlot(&TMinigamesState::wb_SelectNumPop)->Hide();
  if (!wb_MenuHandler) return SetVisible(false);
  if (wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, this);
  wb_MenuHandler->HideLater(this);
}

void TB_SelectNumForm::CloseClick() {
  // Hide alone does not end a running composer, so closing by the button stops it here.
  StopComposer();
  Hide();
}

void TB_SelectNumForm::ShowCell(TB_Image* Cell, uint8_t Number) { Cell->SourceRect = NumberSource(Number); }

// Puts the window into one mode from a clean start: the composer stops, the entered numbers go,
// every cell is blanked and hidden, and then only what the mode needs is placed and shown. The
// pick list is left as it is, so callers that want it empty clear it themselves.
void TB_SelectNumForm::SetMode(uint8_t Mode) {
  StopComposer();
  FMode = Mode;
  FFirstNumbers.clear();
  FSecondNumbers.clear();
  for (size_t i = 0; i < FKindButtons.size(); ++i)
    FKindButtons[i]->SourceRect = kKindButtonModes[i] == Mode ? TRect{86, 0, 172, 30} : TRect{0, 0, 86, 30};
  FComposeButton->SetVisible(false);
  FStopButton->SetVisible(false);
  FClearButton->SetVisible(Mode != kComputerPick);
  FBuyButton->SetVisible(Mode != kComputerPick);
  SetTotals(0);
  for (auto* cells : {FFirstRow.data(), FSecondRow.data()})
    for (size_t i = 0; i < 49; ++i) {
      ShowCell(cells[i], 0);
      cells[i]->SetVisible(false);
    }
  for (TB_Image* c : FPreferredRow) {
    ShowCell(c, 0);
    c->SetVisible(false);
  }
  const auto place = [](TB_Image* c, int32_t x, int32_t y) {
    c->Left = x;
    c->Top = y;
  };
  for (size_t i = 0; i < 49; ++i) {
    const int32_t col = static_cast<int32_t>(i % 7), line = static_cast<int32_t>(i / 7);
    switch (Mode) {
      case kOwnPick: place(FFirstRow[i], 28 + 35 * static_cast<int32_t>(i), 80); break;
      case kLinkedPack: place(FFirstRow[i], 28 + 35 * col, 80 + 34 * line); break;
      case kSmartPack: place(FFirstRow[i], 28 + 35 * col, 160 + 34 * line); break;
      case kGroupPack: place(FFirstRow[i], 28 + 35 * col, 130 + 27 * line); break;
      default: break;
    }
  }
  for (size_t i = 0; i < FPreferredRow.size(); ++i) place(FPreferredRow[i], 28 + 35 * static_cast<int32_t>(i), 100);
  FSelectAll->SetVisible(Mode == kLinkedPack);
  FPreferredLabel->SetVisible(Mode == kSmartPack);
  FExcludedLabel->SetVisible(Mode == kSmartPack);
  for (Twb_Label* l : {FGroup1Label, FGroup2Label, FGroup1CountLabel}) l->SetVisible(Mode == kGroupPack);
  FGroup1Count->SetShown(Mode == kGroupPack);
  switch (Mode) {
    case kOwnPick:
      // Own picks are held by position, with 0 for a cell not yet filled, so all six entries exist
      // from the start. Pack lists begin empty and grow with each number.
      FFirstNumbers.assign(6, 0);
      for (size_t i = 0; i < 6; ++i) FFirstRow[i]->SetVisible(true);
      break;
    case kLinkedPack:
      FFirstRow[0]->SetVisible(true);
      break;
    case kSmartPack:
      // One blank cell in each row is the placeholder that takes the first number; SetInRow shows
      // the next one.
      FFirstRow[0]->SetVisible(true);
      FPreferredRow[0]->SetVisible(true);
      break;
    case kGroupPack:
      FGroup2Label->SetTop(160);
      FFirstRow[0]->SetVisible(true);
      // Shown before PlaceSecondRow, which stops at the first hidden cell and would otherwise
      // leave this one unplaced.
      FSecondRow[0]->SetVisible(true);
      PlaceSecondRow();
      break;
    default: break;
  }
  // Here, in ComposeClick and in BuyClick a mode from kLinkedPack upwards is treated as a pack, so
  // the order of the mode constants matters.
  if (Mode >= kLinkedPack) FComposeButton->SetVisible(true);
}

void TB_SelectNumForm::KindClick(uint8_t Mode) {
  FList->ClearPicks();
  SetMode(Mode);
}

void TB_SelectNumForm::ComputerPickClick() {
  // Returns before anything is cleared, so a refused click leaves the current mode and its numbers
  // in place.
  if (SalesClosed()) return LotteryNotice("目前尚不能购买");
  FList->ClearPicks();
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumber("请输入要购买的张数(一张2000元),每一期上限为1000组", 0,
                                [](bool ok, int32_t count) {
                                  // The answer arrives later, when the window may be gone, so it
                                  // is looked up again instead of being captured.
                                  if (SessionSlot(&TMinigamesState::wb_SelectNumForm)) SessionSlot(&TMinigamesState::wb_SelectNumForm)->OnComputerPickCount(ok, count);
                                });
  SetMode(kComputerPick);
}

void TB_SelectNumForm::OnComputerPickCount(bool Ok, int32_t Count) {
  if (!Ok || Count < 1) return;
  // The count travels in 16 bits: a larger one would buy another number of picks.
  if (Count > 0xFFFF) return WriteErrorLog("lottery: " + std::to_string(Count) + " computer picks do not fit the request");
  // The cast to unsigned is sound only after the test above has turned away zero and negative
  // counts.
  if (!Enough(static_cast<uint64_t>(Count))) return LotteryNotice("钱不够");
  GameContext().Send(SendLotteryCode16, Count);
}

void TB_SelectNumForm::ClearClick() {
  StopComposer();
  SetMode(FMode);
}

void TB_SelectNumForm::SelectAllClick() {
  // The label belongs to the linked pack alone. The list and the cells are filled together here,
  // and as all 49 cells hold a number no placeholder remains.
  if (FMode != kLinkedPack) return;
  FFirstNumbers.clear();
  for (uint8_t n = 1; n <= kHighestNumber; ++n) FFirstNumbers.push_back(n);
  for (size_t i = 0; i < 49; ++i) {
    ShowCell(FFirstRow[i], static_cast<uint8_t>(i + 1));
    FFirstRow[i]->SetVisible(true);
  }
}

void TB_SelectNumForm::NumberCellClick(int32_t Id) {
  // Kept for the pop-up, which passes it back to SetCellNumber along with the chosen number.
  FEditCell = Id;
  TB_SelectNumPop* pop = SessionSlot(&TMinigamesState::wb_SelectNumPop) ? SessionSlot(&TMinigamesState::wb_SelectNumPop) : TB_SelectNumPop::EnsureOpen();
  if (!pop) return;
  pop->Left = Left + 200;
  pop->Top = Top + 50;
  pop->Show();
}

// Gives the list, the cells and the limit that a cell id stands for in the current mode, and sets
// Index to the place in that row. In a smart pack the preferred cells edit the first list and the
// first row edits the second, so id 102 is index 2 of FFirstNumbers. An id that does not fit the
// mode returns a null List and leaves Index alone.
TB_SelectNumForm::TEditRow TB_SelectNumForm::RowOf(int32_t Cell, size_t& Index) {
  const auto at = [&](int32_t first) { Index = static_cast<size_t>(Cell - first); };
  switch (FMode) {
    case kLinkedPack:
      if (Cell >= 0 && Cell <= 48) return at(0), TEditRow{&FFirstNumbers, FFirstRow.data(), 49};
      break;
    case kSmartPack:
      if (Cell >= kPreferredIds && Cell < kPreferredIds + 5) return at(kPreferredIds), TEditRow{&FFirstNumbers, FPreferredRow.data(), 5};
      if (Cell >= 0 && Cell <= 48) return at(0), TEditRow{&FSecondNumbers, FFirstRow.data(), 49};
      break;
    case kGroupPack:
      if (Cell >= 0 && Cell <= 48) return at(0), TEditRow{&FFirstNumbers, FFirstRow.data(), 21};
      if (Cell >= kSecondRowIds && Cell <= kSecondRowIds + 48) return at(kSecondRowIds), TEditRow{&FSecondNumbers, FSecondRow.data(), 21};
      break;
    default: break;
  }
  return TEditRow{nullptr, nullptr, 0};
}

// Replaces the number at Index or appends one, and returns false with nothing changed when it
// cannot. With 5 and 9 in the list, index 2 appends and uncovers cell 3, while index 3 is refused.
// The caller needs the result before it takes the number out of the other list.
bool TB_SelectNumForm::SetInRow(const TEditRow& Row, size_t Index, uint8_t Number) {
  TNumbers& list = *Row.List;
  const size_t n = list.size();
  // Only the filled cells and the placeholder after them take a number.
  if (Index > n || Index >= Row.Max) return false;
  for (size_t i = 0; i < n; ++i)
    if (i != Index && list[i] == Number) {
      LotteryNotice("这个数字你已经选了");
      return false;
    }
  // Appending only makes room at the end; the assignment after it serves both a new and a replaced
  // number.
  if (Index == n) list.push_back(Number);
  list[Index] = Number;
  ShowCell(Row.Cells[Index], Number);
  if (Index + 1 < Row.Max) Row.Cells[Index + 1]->SetVisible(true);
  return true;
}

// Closes the gap so that the filled cells stay in front. Removing index 0 from 5, 9, 12 redraws
// cells 0 and 1 as 9 and 12, hides the old placeholder in cell 3 and blanks cell 2 as the new one.
// A full row had no placeholder, so there is none to hide.
void TB_SelectNumForm::RemoveFromRow(const TEditRow& Row, size_t Index) {
  TNumbers& list = *Row.List;
  const size_t n = list.size();
  if (Index >= n) return;
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(Index));
  for (size_t i = Index; i + 1 < n; ++i) ShowCell(Row.Cells[i], list[i]);
  if (n < Row.Max) Row.Cells[n]->SetVisible(false);
  ShowCell(Row.Cells[n - 1], 0);
}

void TB_SelectNumForm::PlaceSecondRow() {
  // The second group hangs below the first group's placeholder. With seven numbers that is cell 7
  // at 157, which puts the label at 187 and the cells from 212. With all 21 entered there is no
  // placeholder and the label stays where it was.
  if (FFirstNumbers.size() <= 20) FGroup2Label->SetTop(FFirstRow[FFirstNumbers.size()]->Top + 30);
  const int32_t top = FGroup2Label->Top;
  for (size_t i = 0; i < FSecondRow.size() && FSecondRow[i]->Visible; ++i) {
    FSecondRow[i]->Left = 28 + 35 * static_cast<int32_t>(i % 7);
    FSecondRow[i]->Top = top + 25 + 27 * static_cast<int32_t>(i / 7);
  }
}

// Takes a number into the edited cell, or empties the cell when Number is 0. An own pick just
// overwrites its position, and several cells may be 0 at once; a pack row closes up instead.
// Numbers above kHighestNumber and ids outside the mode's rows are ignored.
void TB_SelectNumForm::SetCellNumber(int32_t Cell, uint8_t Number) {
  if (Number > kHighestNumber) return;
  if (FMode == kOwnPick) {
    if (Cell < 0 || Cell > 5) return;
    for (size_t i = 0; i < 6; ++i)
      if (static_cast<int32_t>(i) != Cell && Number > 0 && FFirstNumbers[i] == Number)
        return LotteryNotice("这个数字你已经选了");
    FFirstNumbers[static_cast<size_t>(Cell)] = Number;
    ShowCell(FFirstRow[static_cast<size_t>(Cell)], Number);
    return;
  }
  size_t index = 0;
  const TEditRow row = RowOf(Cell, index);
  if (!row.List) return;
  if (Number == 0) {
    RemoveFromRow(row, index);
  } else if (SetInRow(row, index, Number) && FMode != kLinkedPack) {
    // A number lives in one list of the two.
    size_t otherIndex = 0;
    const bool first = row.List == &FFirstNumbers;
    // The first id of the opposite row. If 7 is entered as a preferred number at id 101, the base
    // is 0, which leads to the excluded numbers, and 7 is removed from them if it was there.
    const int32_t otherBase = FMode == kSmartPack ? (first ? 0 : kPreferredIds) : (first ? kSecondRowIds : 0);
    const TEditRow other = RowOf(otherBase, otherIndex);
    const auto at = std::find(other.List->begin(), other.List->end(), Number);
    if (at != other.List->end()) RemoveFromRow(other, static_cast<size_t>(at - other.List->begin()));
  }
  // Either group may have grown or shrunk, and a second-row cell that was just uncovered has no
  // position until now.
  if (FMode == kGroupPack) PlaceSecondRow();
}

// ---- Packs ----

void TB_SelectNumForm::SetTotals(uint64_t Rows) {
  FGroupsValue->SetCaption(std::to_string(Rows));
  FMoneyValue->SetCaption(std::to_string(PicksCost(Rows)));
}

void TB_SelectNumForm::AddPick(const TPick& Pick) {
  FList->AddPick(Pick);
  // Counts what is really listed, replacing the total that was worked out in advance.
  SetTotals(FList->Picks.size());
}

// Checks the entered numbers and fills Pack from them, or shows a notice and returns false.
// Composing and buying both come through here, so they accept the same entries and agree on the
// count, which is worked out without listing any pick.
bool TB_SelectNumForm::EnteredPack(TPack& Pack) {
  Pack = TPack{};
  Pack.Kind = FMode;
  switch (FMode) {
    case kLinkedPack:
      if (FFirstNumbers.size() < 6) return LotteryNotice("数字要六个以上"), false;
      Pack.First = FFirstNumbers;
      Pack.Count = LinkedCount(Pack.First.size());
      return true;
    case kSmartPack:
      if (FSecondNumbers.size() >= 37) return LotteryNotice("可用的数字不足六个"), false;
      if (FFirstNumbers.empty()) return LotteryNotice("至少要选一个优先使用的号码"), false;
      Pack.First = FFirstNumbers;
      // Second carries the numbers still available, not the excluded ones that were entered.
      Pack.Second = AvailableNumbers(FFirstNumbers, FSecondNumbers);
      Pack.Count = SmartCount(Pack.First.size(), Pack.Second.size());
      return true;
    case kGroupPack: {
      const std::string text = FGroup1Count->GetText();
      if (FGroup1Count->IndexOf(text) < 0) return LotteryNotice("請選擇選項"), false;
      if (FFirstNumbers.empty() || FSecondNumbers.empty()) return LotteryNotice("第一、二组号码至少各一个"), false;
      if (!AllDigits(text) || text.size() > 1 || text[0] < '1' || text[0] > '6') return LotteryNotice("請選擇選項"), false;
      size_t k = static_cast<size_t>(text[0] - '0');
      // The first group cannot give more numbers than it has: 4 chosen with only two entered
      // becomes 2, and the box is changed to show it. The second group must then hold at least
      // four.
      if (k > FFirstNumbers.size()) {
        k = FFirstNumbers.size();
        FGroup1Count->SetText(std::to_string(k));
      }
      if (FSecondNumbers.size() + k < 6) return LotteryNotice("可用的数字不足六个"), false;
      Pack.K = static_cast<uint8_t>(k);
      Pack.First = FFirstNumbers;
      Pack.Second = FSecondNumbers;
      Pack.Count = GroupCount(Pack.First.size(), Pack.K, Pack.Second.size());
      return true;
    }
    default: return false;
  }
}

void TB_SelectNumForm::ComposeClick() {
  TPack pack;
  if (FMode < kLinkedPack || !EnteredPack(pack)) return;
  FList->ClearPicks();
  switch (FMode) {
    case kLinkedPack: BuildLinkedPack(pack.First); break;
    // This one gets the excluded numbers, because it works out the available ones itself.
    case kSmartPack: BuildSmartPack(pack.First, FSecondNumbers); break;
    case kGroupPack: BuildGroupPack(pack.First, pack.K, pack.Second); break;
    default: break;
  }
}

void TB_SelectNumForm::BuildLinkedPack(TNumbers Numbers) {
  if (Numbers.size() < 6) return;
  // Numbers is a copy, so sorting it leaves the order of the player's cells alone.
  std::sort(Numbers.begin(), Numbers.end());
  if (Numbers.size() == 6) return AddPick(TPick{Numbers[0], Numbers[1], Numbers[2], Numbers[3], Numbers[4], Numbers[5]});
  const uint64_t count = LinkedCount(Numbers.size());
  SetTotals(count);
  // The total is already shown by now, so a long pack displays its full size before its first pick
  // arrives.
  if (ListedAtOnce(kLinkedPack, count)) {
    ForEachLinkedPick(Numbers, [this](const TPick& p) { return AddPick(p), true; });
    return;
  }
  StartComposer(TPack{kLinkedPack, 0, std::move(Numbers), {}, count});
}

void TB_SelectNumForm::BuildSmartPack(TNumbers Preferred, const TNumbers& Excluded) {
  if (Preferred.empty() || Preferred.size() > 5) return;
  TNumbers available = AvailableNumbers(Preferred, Excluded);
  std::sort(Preferred.begin(), Preferred.end());
  const uint64_t count = SmartCount(Preferred.size(), available.size());
  SetTotals(count);
  if (ListedAtOnce(kSmartPack, count)) {
    ForEachSmartPick(Preferred, available, [this](const TPick& p) { return AddPick(p), true; });
    return;
  }
  StartComposer(TPack{kSmartPack, 0, std::move(Preferred), std::move(available), count});
}

void TB_SelectNumForm::BuildGroupPack(const TNumbers& Group1, uint8_t K, const TNumbers& Group2) {
  // Each pick takes K numbers from the first group and 6 - K from the second, so both must be
  // large enough.
  if (K < 1 || K > 5 || K > Group1.size() || Group2.size() + K < 6) return;
  const uint64_t count = GroupCount(Group1.size(), K, Group2.size());
  SetTotals(count);
  if (ListedAtOnce(kGroupPack, count)) {
    ForEachGroupPick(Group1, K, Group2, [this](const TPick& p) { return AddPick(p), true; });
    return;
  }
  StartComposer(TPack{kGroupPack, K, Group1, Group2, count});
}

bool TB_SelectNumForm::ListedAtOnce(uint8_t Mode, uint64_t Count) {
  // A count equal to the limit is still listed at once for a smart pack, but goes to the composer
  // for the other two.
  return Mode == kSmartPack ? Count <= kListedAtOnce : Count < kListedAtOnce;
}

void TB_SelectNumForm::StartComposer(const TPack& Pack) {
  // Only one composer exists at a time; the old one must have ended before its place is taken.
  StopComposer();
  FComposer = std::make_unique<TB_AddComposeNums>();
  FComposer->FKind = Pack.Kind;
  FComposer->FFirstNumbers = Pack.First;
  FComposer->FSecondNumbers = Pack.Second;
  FComposer->FGroup1Count = Pack.K;
  FComposerDone = false;
  FList->ClearPicks();
  // The final size is known, so the list need not move its picks again and again as batches
  // arrive.
  FList->ReservePicks(Pack.Count);
  // The composer gets all its settings before it starts, since it may read them from then on.
  FComposer->Start();
  FComposeButton->SetVisible(false);
  FStopButton->SetVisible(true);
}

void TB_SelectNumForm::StopComposer() {
  if (!FComposer) return;
  FComposer->Terminate();
  // Waits until the composer has really ended; freeing it sooner would take the queue away while
  // it is still adding. The caller is held up for that long.
  FComposer->WaitFor();
  // Its queue goes with it: no pick of a stopped pack reaches the list.
  FComposer.reset();
}

void TB_SelectNumForm::StopClick() {
  // Picks that have already reached the list stay there, and the totals keep counting them.
  StopComposer();
  FComposeButton->SetVisible(true);
  FStopButton->SetVisible(false);
}

void TB_SelectNumForm::TakeComposedPicks() {
  if (!FComposer) return;
  // Read before taking: a composer that had ended has put all its picks.
  const bool finished = FComposer->Finished();
  size_t taken = 0;
  TB_AddComposeNums::TBatch batch;
  // The limit spreads a large pack over many frames. It is tested between batches, so the last
  // batch taken may go past it.
  while (taken < kFramePicks && FComposer->FQueue.Take(batch)) {
    for (const TPick& p : batch) FList->AddPick(p);
    taken += batch.size();
  }
  if (taken > 0) SetTotals(FList->Picks.size());
  // A finished composer can leave more in the queue than one frame takes, so the buttons change
  // only once it is empty. FComposerDone makes that happen once per run.
  if (finished && !FComposerDone && FComposer->FQueue.Count() == 0) {
    FComposerDone = true;
    FComposeButton->SetVisible(true);
    FStopButton->SetVisible(false);
  }
}

// ---- Buying ----

bool TB_SelectNumForm::SalesClosed() const { return Lotteries().Purchase && Lotteries().Purchase->Drawn; }

void TB_SelectNumForm::BuyClick() {
  if (SalesClosed()) return LotteryNotice("目前尚不能购买");
  if (FMode == kOwnPick) {
    for (uint8_t n : FFirstNumbers)
      if (n == 0) return LotteryNotice("请选择六个数字");
    if (!Enough(1)) return LotteryNotice("钱不够");
    TPick pick{};
    // In this mode SetMode has given the list six entries, and the loop above has shown that none
    // is 0.
    std::copy_n(FFirstNumbers.begin(), 6, pick.begin());
    if (Twb_MsgSender* rq = GameContext().Requests()) SendLotteryCode15(*rq, OwnPickData(pick));
    return;
  }
  // The pack is read afresh from the entered numbers, not from the list, so it can be bought
  // without composing it first or while the composer is still running.
  TPack pack;
  if (FMode < kLinkedPack || !EnteredPack(pack)) return;
  if (!Enough(pack.Count)) return LotteryNotice("钱不够");
  Twb_MsgSender* const rq = GameContext().Requests();
  if (!rq) return;
  switch (FMode) {
    case kLinkedPack: SendLotteryCode17(*rq, LinkedPackData(pack.First)); break;
    case kSmartPack: SendLotteryCode18(*rq, SmartPackData(pack.First, pack.Second)); break;
    // Only the numbers and K are sent, never the single picks, so the request does not grow with
    // the pick count.
    case kGroupPack: SendLotteryCode19(*rq, GroupPackData(pack.K, pack.First, pack.Second)); break;
    default: break;
  }
}

// ---- Drawing ----

void TB_SelectNumForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  p.DrawPicture(Picture, o.X, o.Y, true);
  // The same picture serves as the background of both values, the group total and the money total.
  const int behind = p.PictureNo("lote03");
  p.DrawPicture(behind, o.X + 68, o.Y + 404, true);
  p.DrawPicture(behind, o.X + 250, o.Y + 404, true);
}

void TB_SelectNumForm::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Taken before the form draws, so new picks appear in this very frame. While the window is
  // hidden nothing is taken and the batches wait in the queue.
  TakeComposedPicks();
  Twb_Form::Draw(handler);
}
