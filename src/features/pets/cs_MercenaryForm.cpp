/*
 * Runs one window whose FMode selects the page and whose FIndex selects the record or house style
 * on it, plus a separate list for choosing an action mode. The openers fill FRecords or the plot
 * fields first; OpenMode then sets the index range and buttons and makes the window modal. Paint
 * repeats SetButtons and Refresh, so the picture follows the index, the records and the own role.
 * Confirmed actions change no mercenary data here: they send a request and close the window. Both
 * windows take their modal state from wb_MenuHandler, and the list hands it back to the window
 * when it closes.
 */
#include "features/pets/cs_MercenaryForm.h"

#include <algorithm>
#include <stdexcept>

#include "engine/util/BackBuffer.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/pets/MercenaryRules.h"
#include "hud/NoteForm.h"
#include "net/requests/PetsRequests.h"
#include "net/requests/ServiceRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ModalShow.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/FightState.h"
#include "world/MainRole.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

namespace {

using namespace mercenary_rules;

constexpr uint16_t kMercLabel = 0xFFE0, kMercValue = 0xFFFF, kMercRed = 0xF800, kMercGreen = 0x07E0;
constexpr uint16_t kMercListBlue = 0x001F, kMercListTitle = 0x0841;
// Page 0's two actions, drawn as texts (window coordinates, right and bottom inclusive).
constexpr TRect kMercDismissArea{140, 350, 204, 370}, kMercModeArea{340, 350, 436, 370};
// Each page's title, one character to a 100-pixel cell.
const char* const kMercTitles[][4] = {{"佣", "兵", "属", "性"},
                                      {"雇", "用", "佣", "兵"},
                                      {"领", "取", "佣", "兵"},
                                      {"购", "买", "房", "屋"}};

bool MercInside(const TRect& r, int X, int Y) { return X >= r.Left && X <= r.Right && Y >= r.Top && Y <= r.Bottom; }

void MercText(int X, int Y, const std::string& Text, uint16_t Colour, int Width = 300) {
  WidgetPaint().DrawText(0, X, Y, 1, Text, 20, Width, 0, Colour, 0);
}

// Numbers start at 1. Qi and MaxQi both take the entry's Qi, so an offer shows as full, and the
// action mode stays 0.
Tcs_Mercenary FromCatalogue(int Number) {
  const TCatalogueEntry& e = CatalogueEntry(Number);
  Tcs_Mercenary m;
  m.Kind = e.Kind;
  m.Name = e.Name;
  m.Level = e.Level;
  m.Exp = e.Exp;
  m.Qi = m.MaxQi = e.Qi;
  m.Price = e.Price;
  return m;
}

// Adapts a handler without arguments to OnPress. The handlers passed in this file capture the
// window, so a button must not be pressed after its window is gone.
Twb_Button* MercButton(Twb_Form* Parent, const char* Key, int X, int Y, int W, int H, std::function<void()> Click) {
  auto* b = new Twb_Button(Parent);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Key);
  b->OnPress = [Click = std::move(Click)](TShiftState, int) { Click(); };
  return b;
}

}  // namespace

// ---- The mercenary window ----

Tcs_MercenaryForm::Tcs_MercenaryForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(120, 50, 599, 422);
  Picture = p.PictureNo("alf001");
  ClosesItself = true;
  FCloseButton = AddCloseButton(this, 552, 30);
  FCloseButton->OnPress = [this](TShiftState, int) { CloseWindow(); };
  FConfirm = MercButton(this, "saf001", 165, 350, 56, 30, [this] { ConfirmClick(); });
  FCancel = MercButton(this, "saf002", 365, 350, 56, 30, [this] { CloseWindow(); });
  FPrevious = MercButton(this, "map011", 30, 310, 25, 25, [this] { PreviousClick(); });
  FNext = MercButton(this, "map012", 545, 310, 25, 25, [this] { NextClick(); });
  // The list is created without a parent, which is why the destructor deletes it.
  FModeList = new Tcs_ListForm();
  SetVisible(true);
}

// Ensure tests the session slot to decide whether a window exists, so the slot must not keep
// pointing at a destroyed one.
Tcs_MercenaryForm::~Tcs_MercenaryForm() {
  delete FModeList;
  ForgetSessionSlot(&TPetsState::wb_MercenaryForm, this);
}

Tcs_MercenaryForm& Tcs_MercenaryForm::Ensure() {
  if (!wb_GameSession) throw std::logic_error("Tcs_MercenaryForm outside the world");
  if (!SessionSlot(&TPetsState::wb_MercenaryForm)) {
    // The session puts it on the stack; its mode list stands there beside it.
    Tcs_MercenaryForm& w = wb_GameSession->Open(&TPetsState::wb_MercenaryForm);
    // The constructor leaves the window visible; it is hidden here until OpenMode shows it with a
    // page prepared.
    w.SetVisible(false);
    if (wb_MenuHandler) wb_MenuHandler->AddForm(w.FModeList);
  }
  return *SessionSlot(&TPetsState::wb_MercenaryForm);
}

void Tcs_MercenaryForm::SetButtons() {
  const bool buttons = FMode != kOwn;
  for (Twb_Button* b : {FConfirm, FCancel, FPrevious, FNext}) b->SetVisible(buttons);
  // The arrows stop at the ends of the range. With a single record both ends are 0, so both arrows
  // are disabled.
  FPrevious->SetEnabled(FIndex != FFirst);
  FNext->SetEnabled(FIndex != FLast);
}

// The house page keeps FIndex, which OpenHousePurchase must have set beforehand; the other pages
// start at record 0.
void Tcs_MercenaryForm::OpenMode(uint8_t Mode) {
  FMode = Mode;
  if (Mode == kHouseType) {
    FFirst = kFirstStyle;
    FLast = kLastStyle;
    ShowStyle();
  } else {
    FFirst = 0;
    // Ten records give the range 0 to 9. The empty case is tested because size() - 1 would wrap
    // around, and FLast, being a byte, can address at most 256 records.
    FLast = static_cast<uint8_t>(FRecords.empty() ? 0 : FRecords.size() - 1);
    FIndex = 0;
  }
  SetButtons();
  Refresh();
  FFrameNo = 0;
  FFrameTime = wb_NowTime;
  ShowAsModalFocus(*this);
}

void Tcs_MercenaryForm::OpenHire() {
  FRecords.clear();
  for (int n = 1; n <= kCatalogueSize; ++n) FRecords.push_back(FromCatalogue(n));
  OpenMode(kHire);
}

void Tcs_MercenaryForm::OpenHousePurchase(int32_t TableIndex, int32_t PlotNo, int FallbackStyle) {
  FPlotIndex = TableIndex;
  FPlotNo = PlotNo;
  // The group is kept for later steps: the arrows hold the style inside it, and ConfirmHouse
  // refuses a purchase while it is 0.
  FPlotGroup = PlotGroupOfIndex(TableIndex);
  if (FPlotGroup == 0) FPlotGroup = GroupOfStyle(FallbackStyle);
  if (FPlotGroup != 0) FIndex = StylesOfGroup(FPlotGroup).First;
  else if (FIndex < kFirstStyle || FIndex > kLastStyle) FIndex = kFirstStyle;
  OpenMode(kHouseType);
}

void Tcs_MercenaryForm::ShowStyle() {
  FStyleKind = static_cast<uint8_t>(FIndex);
  const TRect r = StylePicture(FIndex);
  FHouseCell = TPoint{r.Left, r.Top};
}

void Tcs_MercenaryForm::CloseWindow() {
  SetVisible(false);
  // The modal state is ended only when this window owns it, so closing does not take it from
  // another window.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

// Page 0 prefers the live values of the role. Without a mercenary out it falls back to the record
// at FIndex like the other pages, and to blank values when there is none. The size check also
// matters on the house page, where FIndex is a style number and FRecords may hold anything left by
// an earlier page.
void Tcs_MercenaryForm::Refresh() {
  if (FMode == kOwn) {
    if (const Twb_Role* r = GameContext().Role(); r && r->FMercenaryOut != 0) {
      FShown.Kind = r->GetMercenaryKind();
      FShown.Name = r->GetMercenaryName().substr(0, 10);
      FShown.Level = r->GetMercenaryLevel();
      FShown.Exp = r->GetMercenaryExp();
      FShown.Qi = r->GetMercenaryQi();
      FShown.MaxQi = r->GetMercenaryMaxQi();
      FShown.Attribute = r->GetMercenaryMode();
      return;
    }
  }
  if (FIndex >= 0 && static_cast<size_t>(FIndex) < FRecords.size()) FShown = FRecords[static_cast<size_t>(FIndex)];
  else FShown = Tcs_Mercenary{};
}

// On the house page the step is made in the full style range and then clamped to the plot's group:
// in a group of styles 5 to 8, stepping back from 5 gives 4 and returns to 5. SetButtons ran
// before the clamp, but the next Paint sets the states again from the final index. StylesOfGroup
// is called for group 0 too, with its result unused.
void Tcs_MercenaryForm::PreviousClick() {
  if (FIndex > FFirst) --FIndex;
  SetButtons();
  if (FMode == kHouseType) {
    const TStyleRange range = StylesOfGroup(FPlotGroup);
    if (FPlotGroup != 0) FIndex = std::clamp(FIndex, range.First, range.Last);
    ShowStyle();
  }
  Refresh();
}

void Tcs_MercenaryForm::NextClick() {
  // The same order as in PreviousClick: step, button states, then the clamp to the group.
  if (FIndex < FLast) ++FIndex;
  SetButtons();
  if (FMode == kHouseType) {
    const TStyleRange range = StylesOfGroup(FPlotGroup);
    if (FPlotGroup != 0) FIndex = std::clamp(FIndex, range.First, range.Last);
    ShowStyle();
  }
  Refresh();
}

void Tcs_MercenaryForm::ConfirmClick() {
  switch (FMode) {
    case kHire: return ConfirmHire();
    case kCollect: return ConfirmCollect();
    case kHouseType: return ConfirmHouse();
    default: return;
  }
}

void Tcs_MercenaryForm::ConfirmHire() {
  Refresh();
  // The answers arrive in callbacks while Paint keeps rewriting FShown, so the offer is copied and
  // captured by value. The name question then hires exactly the offer whose price was confirmed.
  const Tcs_Mercenary shown = FShown;
  AskConfirm(0, "是否花费" + std::to_string(shown.Price) + "雇用佣兵", [this, shown](bool Ok, int32_t) {
    if (!Ok) return;
    if (!wb_TextInputForm) return CloseWindow();
    wb_TextInputForm->AskText("请输入佣兵姓名后按下确定(以后不能修改)", [this, shown](bool Named, const std::string& Name) {
      // The catalogue number is found from the kind, not from FIndex, and 0 means no match.
      // Cancelling the name sends nothing but still closes the window, whereas refusing the price
      // leaves it open.
      const int number = CatalogueNumberOfKind(shown.Kind);
      if (Named && number != 0) GameContext().Send(SendPetRequest1, number, Name);
      CloseWindow();
    });
  });
}

void Tcs_MercenaryForm::ConfirmCollect() {
  if (FIndex < 0 || static_cast<size_t>(FIndex) >= FRecords.size()) return;
  // The index is fixed when the question is asked. Records count from 0 and the request from 1, so
  // the first record is sent as 1.
  const int32_t index = FIndex;
  AskConfirm(0, "是否领取佣兵-" + FRecords[static_cast<size_t>(index)].Name + "?", [this, index](bool Ok, int32_t) {
    if (!Ok) return;
    GameContext().Send(SendPetRequest4, index + 1);
    CloseWindow();
  });
}

void Tcs_MercenaryForm::ConfirmHouse() {
  // The test for group 0 stands on its own, because a style without a group would otherwise match
  // a plot without one.
  if (GroupOfStyle(FIndex) != FPlotGroup || FPlotGroup == 0) {
    note_form::Notice("此房屋款式不能在此空地建造 请注意家的种类及家的方向", 0);
    return;
  }
  const THouseStyle& style = HouseStyle(FIndex);
  // Both sides are widened to 64 bits so that their types cannot distort the comparison. Money
  // equal to the down payment is enough.
  if (static_cast<int64_t>(style.DownPayment) > static_cast<int64_t>(OwnMoney())) {
    note_form::Notice("你的金钱不足, 购买失败", 0);
    return;
  }
  // The request has one byte for the plot: a larger number would name another plot.
  if (FPlotNo < 0 || FPlotNo > 255) {
    WriteLog("house purchase refused: plot number " + std::to_string(FPlotNo) + " does not fit its byte");
    return;
  }
  CloseWindow();
  const Twb_Man* own = OwnMan();
  const uint16_t map = own ? static_cast<uint16_t>(own->GetMapNo()) : 0;
  // Four raw bytes: the map number low byte first, the plot, the style. Map 300, plot 12 and style
  // 7 give 2C 01 0C 07. Appending char by char keeps zero bytes, which a C string would cut off.
  // Without an own figure the map is 0.
  std::string data;
  data += static_cast<char>(map & 0xFF);
  data += static_cast<char>(map >> 8);
  data += static_cast<char>(FPlotNo);
  data += static_cast<char>(FIndex);
  GameContext().Send(SendServiceCode02, data);
}

void Tcs_MercenaryForm::MouseDown(TShiftState, int X, int Y) {
  if (FMode != kOwn) return;
  const int x = X - Left, y = Y - Top;
  if (MercInside(kMercDismissArea, x, y)) {
    const Twb_Role* r = GameContext().Role();
    if (!r || r->FMercenaryOut == 0) return;
    // The slot is captured together with the question, so a yes applies to the mercenary that was
    // named even if the role changes meanwhile.
    const int slot = r->FMercenaryOut;
    AskConfirm(0, "是否解雇佣兵-" + r->GetMercenaryName().substr(0, 10) + "?", [this, slot](bool Ok, int32_t) {
      if (!Ok) return;
      GameContext().Send(SendPetRequest5, slot);
      CloseWindow();
    });
  } else if (MercInside(kMercModeArea, x, y)) {
    FModeList->OpenMode(0);
  }
}

// Kept relative to the window, as the two text areas are, for the hover colours in Paint.
void Tcs_MercenaryForm::MouseMove(TShiftState, int X, int Y) { FPointer = TPoint{X - Left, Y - Top}; }

void Tcs_MercenaryForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  SetButtons();
  Refresh();
  p.DrawPicture(Picture, Left, Top, true);
  // Pages 0 to 2 use the title row of their own number and the house page uses row 3. Page 3 must
  // get no title, or it would show the one for houses.
  const int title = FMode == kHouseType ? 3 : FMode <= kCollect ? FMode : -1;
  if (title >= 0)
    for (int i = 0; i < 4; ++i)
      p.DrawText(2, Left + 136 + 100 * i, Top + 20, 1, kMercTitles[title][i], 24, 24, 0, kMercLabel, 0);
  const auto label = [&](int X, int Y, const std::string& Text) { MercText(Left + X, Top + Y, Text, kMercLabel); };
  const auto value = [&](int X, int Y, const std::string& Text) { MercText(Left + X, Top + Y, Text, kMercValue); };
  const auto pieces = [&](int X, int Y, const std::string& Text, size_t Bytes) {
    for (const std::string& piece : WrapBytes(Text, Bytes)) {
      value(X, Y, piece);
      Y += 20;
    }
  };
  // Aligns the counter to end at 515, reckoning 8 pixels a byte: "7/20" starts at 483 and "12/20"
  // at 475.
  const auto indicator = [&](const std::string& Text) {
    value(515 - 8 * static_cast<int>(Text.size()), 90, Text);
  };
  if (FMode == kHouseType) {
    const THouseStyle& s = HouseStyle(FIndex);
    label(80, 100, "房屋种类");
    value(160, 100, s.Name);
    label(80, 140, "楼层");
    value(120, 140, std::to_string(s.Floors));
    label(80, 180, "房屋税金");
    value(160, 180, std::to_string(s.Tax) + " 两");
    label(80, 260, "房屋头款");
    value(160, 260, std::to_string(s.DownPayment) + " " + " 两");
    label(80, 300, "房屋总价");
    value(160, 300, std::to_string(s.TotalPrice) + " " + " 两");
    label(260, 100, "说明");
    pieces(260, 120, s.Description, 20);
    indicator(std::to_string(FIndex) + "/20");
    const TRect r = StylePicture(FIndex);
    p.DrawPictureRect(p.PictureNo("home07"), 450, 260, r, true);
    return;
  }
  label(80, 100, "姓名");
  value(120, 100, FShown.Name);
  label(80, 130, "等级");
  value(120, 130, std::to_string(static_cast<uint8_t>(FShown.Level)));
  label(80, 160, "经验值");
  value(140, 160, std::to_string(FShown.Exp));
  label(80, 190, "气/气Max");
  value(100, 210, std::to_string(FShown.Qi) + "/" + std::to_string(FShown.MaxQi));
  if (FMode == kOwn) {
    label(80, 240, "行动模式");
    pieces(100, 260, ModeText(FShown.Attribute), 30);
    const bool overDismiss = MercInside(kMercDismissArea, FPointer.X, FPointer.Y);
    const bool overMode = MercInside(kMercModeArea, FPointer.X, FPointer.Y);
    MercText(Left + kMercDismissArea.Left, Top + kMercDismissArea.Top, "解雇佣兵", overDismiss ? kMercRed : kMercGreen);
    MercText(Left + kMercModeArea.Left, Top + kMercModeArea.Top, "更改行动模式", overMode ? kMercRed : kMercGreen);
  }
  if (FMode == kHire) {
    label(80, 300, "价钱");
    value(120, 300, std::to_string(FShown.Price) + " " + "两");
    // The counter shows positions from 1, so index 0 of the range 0 to 9 reads "1/10".
    indicator(std::to_string(FIndex + 1) + "/" + std::to_string(FLast + 1));
  }
  label(220, 100, "说明");
  pieces(260, 120, KindDescription(FShown.Kind), 20);
  if (FMode != kHire && FMode != kCollect) return;
  // Frames run from 0 to 6 and start over. A paint advances by one frame at most, so a long pause
  // slows the animation instead of skipping frames.
  if (TimePassed(FFrameTime, 150)) {
    FFrameNo = FFrameNo >= 6 ? 0 : FFrameNo + 1;
    FFrameTime = wb_NowTime;
  }
  const int32_t sprite = KindSprite(FShown.Kind);
  TDirectDrawSurface* back = GameBackBuffer();
  // A kind without a sprite, or a missing role or back buffer, leaves the page complete except for
  // the figure.
  if (sprite == 0 || !wb_MainRole || !back) return;
  wb_MainRole->DrawNpcSpriteInWindow(550, KindBaseY(FShown.Kind), nullptr, static_cast<uint32_t>(sprite), 3, 4,
                                     static_cast<int>(FFrameNo), *back, TRect{}, 0);
}

// ---- The action-mode list ----

Tcs_ListForm::Tcs_ListForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 150, 238, 150);
  Picture = p.PictureNo("add006");
  ClosesItself = true;
  FCloseButton = AddCloseButton(this, 212, 10);
  FCloseButton->OnPress = [this](TShiftState, int) { CloseList(); };
  SetVisible(false);
}

void Tcs_ListForm::OpenMode(uint8_t Kind) {
  FListKind = Kind;
  // The mode is read once per opening, so the mark does not follow a change while the list is
  // open. Without a role it is 0 and marks the first entry.
  FCurrentMode = GameContext().Role() ? GameContext().Role()->GetMercenaryMode() : 0;
  FTexts.clear();
  for (int m = 0; m < mercenary_rules::kModeCount; ++m) FTexts.push_back(mercenary_rules::ModeName(m));
  FHover = -1;
  ShowAsModalFocus(*this);
}

void Tcs_ListForm::CloseList() {
  if (!wb_MenuHandler) {
    SetVisible(false);
    return;
  }
  // The mercenary window under it takes the modal state back.
  Tcs_MercenaryForm* owner = SessionSlot(&TPetsState::wb_MercenaryForm);
  // The list can also be opened alone, as ShowOwnMercenary does in battle. The window is then
  // hidden and must not become modal, so the modal state simply ends.
  if (owner && owner->Visible) wb_MenuHandler->SetModal(1, owner);
  else wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->HideLater(this);
}

// Two columns of four rows, each row 17 pixels high at a step of 21, with gaps that hit nothing.
// Point (140, 65) lies in column 1 and in row 1 (61 to 77), which gives mode 5.
int Tcs_ListForm::ModeAt(int X, int Y) {
  const int column = X >= 30 && X <= 110 ? 0 : X >= 130 && X <= 210 ? 1 : -1;
  if (column < 0) return -1;
  for (int k = 0; k < 4; ++k)
    if (Y >= 40 + 21 * k && Y <= 56 + 21 * k) return column * 4 + k;
  return -1;
}

void Tcs_ListForm::MouseDown(TShiftState, int X, int Y) {
  const int m = ModeAt(X - Left, Y - Top);
  if (m < 0) return;
  // FCurrentMode is left alone; the next opening reads the mode from the role again.
  GameContext().Send(SendPetListAction, 1, 0, std::string(), m);
  CloseList();
}

void Tcs_ListForm::MouseMove(TShiftState, int X, int Y) { FHover = ModeAt(X - Left, Y - Top); }

void Tcs_ListForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, false);
  p.DrawText(0, Left + 46, Top + 15, 1, FTitle, 20, 224, 0, kMercListTitle, 0);
  for (size_t m = 0; m < FTexts.size(); ++m) {
    const int k = static_cast<int>(m) % 4;
    // These places mirror ModeAt: the bar drawn from y - 3 to y + 13 covers rows 40 to 56 plus the
    // step, and 80 pixels span a column. Change both together, or the highlight and the click area
    // drift apart.
    const int x = Left + (m < 4 ? 30 : 130), y = Top + 43 + 21 * k;
    if (static_cast<int>(m) == FHover) {
      p.FillRect(TRect{x, y - 3, x + 80, y + 13}, kMercRed);
      p.DrawText(0, x, y, 1, FTexts[m], 20, 80, 0, kMercLabel, 0);
    } else {
      // The mark of the current mode appears while the pointer is elsewhere; hovering takes
      // precedence.
      p.DrawText(0, x, y, 1, FTexts[m], 20, 80, 0, m == FCurrentMode ? kMercRed : kMercListBlue, 0);
    }
  }
}

// ---- Openers ----

void ShowOwnMercenary() {
  if (!GameContext().Role()) return;
  const Twb_Role& r = *GameContext().Role();
  Tcs_MercenaryForm& form = Tcs_MercenaryForm::Ensure();
  Tcs_Mercenary m;
  m.Kind = r.GetMercenaryKind();
  m.Name = r.GetMercenaryName().substr(0, 10);
  m.Level = r.GetMercenaryLevel();
  m.Exp = r.GetMercenaryExp();
  m.Qi = r.GetMercenaryQi();
  m.MaxQi = r.GetMercenaryMaxQi();
  m.Attribute = r.GetMercenaryMode();
  // Replaces records left by other pages, so the range has one entry and Refresh can fall back to
  // this copy when the role reports no mercenary out.
  form.FRecords = {m};
  // In battle the window exists but is not shown here, which CloseList relies on when it checks
  // the owner's visibility.
  if (wb_FightState == nullptr) form.OpenMode(Tcs_MercenaryForm::kOwn);
  else form.FModeList->OpenMode(0);
}

// Leaves FRecords as they are; until they are replaced, Refresh shows the role's mercenary or,
// without one, record 0.
void OpenMercenaryList() { Tcs_MercenaryForm::Ensure().OpenMode(0); }

void OpenMercenaryMerchantPage(uint8_t Page) {
  Tcs_MercenaryForm& form = Tcs_MercenaryForm::Ensure();
  if (Page == Tcs_MercenaryForm::kHire) return form.OpenHire();
  // The page is remembered without loading records or showing anything, and a window still open
  // from before is hidden.
  form.FMode = Page;
  form.CloseWindow();
}
