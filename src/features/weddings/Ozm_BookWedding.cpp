/*
 * Shows a grid of eight days by four slots and lets the player reserve one cell, which is sent to
 * the server only on OK. OpenBooking fills the grid and looks for the player's own name in it;
 * MouseDown picks a cell and asks for confirmation; ConfirmBook and ConfirmCancel then change the
 * local grid alone. Three day and slot pairs carry the state: picked is the last cell clicked, new
 * is the booking OK may send, and held is the one already in the grid at opening. Cells are stored
 * as day * 4 + slot throughout.
 */
#include "features/weddings/Ozm_BookWedding.h"

#include "engine/util/FileLog.h"
#include "engine/pictures/Rgb565.h"
#include "features/weddings/WeddingWindow.h"
#include "features/weddings/WeddingsState.h"
#include "net/requests/HomeRequests.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/WidgetPaint.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"

using namespace weddings;

namespace {

// A cell is smaller than its step, which leaves gaps of 8 px across and 2 px down that belong to
// no cell. Day 2, slot 1 starts at Left + 248 (104 + 2 * 72), Top + 166 (124 + 42).
constexpr int32_t kCellsX = 104, kCellsY = 124, kCellStepX = 72, kCellStepY = 42, kCellW = 64, kCellH = 40;
constexpr uint16_t kBlueBack = 31, kHintBack = 0xA800;
constexpr const char* kFree = "   空   ";

}  // namespace

TOzm_BookWedding::TOzm_BookWedding() {
  SetBounds(30, 100, 739, 370);
  Picture = PictureOf("mag002", true);
  FOkButton = new Twb_Button(this);
  SetButtonPicture(*FOkButton, "Buy002");
  FOkButton->SetBounds(285, 303, 56, 30);
  FOkButton->OnPress = [this](TShiftState, int) { OkClick(); };
  FCancelButton = new Twb_Button(this);
  SetButtonPicture(*FCancelButton, "Buy003");
  FCancelButton->SetBounds(407, 303, 56, 30);
  FCancelButton->OnPress = [this](TShiftState, int) { Close(); };
}

TOzm_BookWedding::~TOzm_BookWedding() {
  ForgetSessionSlot(&TWeddingsState::wb_BookWedding, this);
}

void TOzm_BookWedding::OpenBooking(uint8_t Mode, const std::string& Payload) {
  std::string why;
  // A bad payload is only logged: the window still opens with whatever cells were read.
  if (!ReadBookingPayload(Payload, FBase, FCells, why)) WriteErrorLog("wedding booking grid: " + why);
  FLabels = DateLabels(FBase);
  FMode = Mode;
  FPickedDay = FPickedSlot = FNewDay = FNewSlot = FHeldDay = FHeldSlot = kNone;
  FHoldsBooking = false;
  const std::string own = OwnName();
  // Free cells have an empty name, so an empty own name must not be compared or it would match the
  // first free cell. The first match sets all three pairs and ends both loops through
  // FHoldsBooking.
  for (int day = 0; day < kDays && !FHoldsBooking; ++day)
    for (int slot = 0; slot < kSlots && !FHoldsBooking; ++slot)
      if (!own.empty() && Cell(day, slot).Name == own) {
        FHoldsBooking = true;
        FPickedDay = FHeldDay = FNewDay = static_cast<uint8_t>(day);
        FPickedSlot = FHeldSlot = FNewSlot = static_cast<uint8_t>(slot);
      }
  if (TWeddingsState* state = WeddingsState()) state->FBookingFlag = FHoldsBooking ? 1 : 0;
  ShowWindow(*this, true);
}

void TOzm_BookWedding::Close() {
  DismissSessionWindow(this, &TWeddingsState::wb_BookWedding);
}

void TOzm_BookWedding::Regain() {
  // Called after a confirmation is answered, to make this window modal again if it is still the
  // registered one and visible.
  if (SessionSlot(&TWeddingsState::wb_BookWedding) == this && Visible) ShowWindow(*this, true);
}

// Unlike FHoldsBooking, which is fixed at opening, this also finds a booking entered since then,
// so a second one in the same session of the window is turned down.
bool TOzm_BookWedding::OwnNameInGrid() const {
  const std::string own = OwnName();
  for (const TBookingCell& c : FCells)
    if (!c.Name.empty() && c.Name == own) return true;
  return false;
}

// The index is undone by / 4 and % 4 in the callers: day 3, slot 2 gives 14, and 14 gives back 3
// and 2.
int TOzm_BookWedding::CellAt(int x, int y) const {
  for (int day = 0; day < kDays; ++day)
    for (int slot = 0; slot < kSlots; ++slot)
      if (Inside(x, y, Left + kCellsX + kCellStepX * day, Top + kCellsY + kCellStepY * slot, kCellW, kCellH))
        return day * 4 + slot;
  return -1;
}

void TOzm_BookWedding::MouseDown(TShiftState, int x, int y) {
  if (FMode == 2) return;
  // The old pick is dropped before the hit test, so a click outside the cells leaves none. The
  // confirm methods read the pick later, when the answer comes.
  FPickedDay = FPickedSlot = kNone;
  const int at = CellAt(x, y);
  if (at < 0) return;
  const int day = at / 4, slot = at % 4;
  FPickedDay = static_cast<uint8_t>(day);
  FPickedSlot = static_cast<uint8_t>(slot);
  const TBookingCell& cell = FCells[static_cast<size_t>(at)];
  const int period = GamePeriod();
  if (!cell.Name.empty()) {
    // With no booking held at opening, a cell with the own name can only have been filled in this
    // window, and only such a cell may be taken back.
    if (FHoldsBooking || cell.Name != OwnName()) return;
    if (!CanTakeBack(day, slot, period)) return;
    AskConfirm(0, "确定要取消预约吗？", [](bool ok, int32_t) {
      // The callback captures nothing and looks the window up again, since it may have gone before
      // the answer came. Regain follows both yes and no.
      if (!SessionSlot(&TWeddingsState::wb_BookWedding)) return;
      if (ok) SessionSlot(&TWeddingsState::wb_BookWedding)->ConfirmCancel();
      SessionSlot(&TWeddingsState::wb_BookWedding)->Regain();
    });
    return;
  }
  if (!CanBook(day, slot, period)) return WeddingNotice("预约时间已过");
  if (OwnNameInGrid()) return WeddingNotice("这八天内不能重复预约");
  AskConfirm(0, "预约金2000两，确定要预约吗？", [](bool ok, int32_t) {
    if (!SessionSlot(&TWeddingsState::wb_BookWedding)) return;
    if (ok) SessionSlot(&TWeddingsState::wb_BookWedding)->ConfirmBook();
    SessionSlot(&TWeddingsState::wb_BookWedding)->Regain();
  });
}

void TOzm_BookWedding::ConfirmBook() {
  if (FPickedDay == kNone || FPickedSlot == kNone) return;
  TBookingCell& c = FCells[static_cast<size_t>(FPickedDay * 4 + FPickedSlot)];
  // Blanks and control bytes are trimmed at both ends. The cast to unsigned matters: where char is
  // signed, the bytes of Chinese characters would be negative and be trimmed as well.
  std::string own = OwnName();
  while (!own.empty() && static_cast<uint8_t>(own.back()) <= ' ') own.pop_back();
  while (!own.empty() && static_cast<uint8_t>(own.front()) <= ' ') own.erase(0, 1);
  c.Name = own.substr(0, kNameBytes);
  std::tie(c.Line1, c.Line2) = NameLines(c.Name);
  FNewDay = FPickedDay;
  FNewSlot = FPickedSlot;
}

void TOzm_BookWedding::ConfirmCancel() {
  if (FPickedDay == kNone || FPickedSlot == kNone) return;
  TBookingCell& c = FCells[static_cast<size_t>(FPickedDay * 4 + FPickedSlot)];
  c.Name.clear();
  c.Line1.clear();
  c.Line2.clear();
  // Resetting the new pair makes OK send nothing; the server was never told of this booking, so it
  // needs no message.
  FPickedDay = FPickedSlot = FNewDay = FNewSlot = kNone;
}

void TOzm_BookWedding::OkClick() {
  // Sends only a booking made here, outside view mode and with none held from before. The check on
  // FNewDay also keeps kNone (255) out of CellTime. The window closes whether or not anything was
  // sent.
  if (Twb_MsgSender* rq = GameContext().Requests(); FMode != 2 && FHeldDay == kNone && FNewDay != kNone && !FHoldsBooking && rq)
    SendWeddingBooking(*rq, CellTime(FBase, FNewDay, FNewSlot));
  Close();
}

void TOzm_BookWedding::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  for (int i = 0; i < kDays; ++i) {
    const auto& [month, day] = FLabels[static_cast<size_t>(i)];
    p.DrawText(0, Left + 102 + 72 * i, Top + 99, 1, month + "月" + day + "日", 20, 64, 0, rgb565::kYellow, 0);
  }
  for (int day = 0; day < kDays; ++day)
    for (int slot = 0; slot < kSlots; ++slot) {
      const TBookingCell& c = Cell(day, slot);
      const int32_t x = Left + kCellsX + kCellStepX * day, y = Top + kCellsY + kCellStepY * slot;
      if (c.Name.empty()) {
        p.DrawText(0, x, y, 1, kFree, 20, kCellW, 0, rgb565::kWhite, 0);
      } else {
        p.DrawText(0, x, y, 1, c.Line1, 20, kCellW, 0, rgb565::kYellow, 0);
        p.DrawText(0, x, y + 20, 1, c.Line2, 20, kCellW, 0, rgb565::kYellow, 0);
      }
    }
}

void TOzm_BookWedding::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Paint();
  IWidgetPaint& p = WidgetPaint();
  const int mx = handler.MouseX, my = handler.MouseY;
  const int at = CellAt(mx, my);
  if (at >= 0) {
    // The hovered cell is painted over the grid with a coloured background, in view mode too, and
    // shows the name unsplit on one line.
    const TBookingCell& c = FCells[static_cast<size_t>(at)];
    const int32_t x = Left + kCellsX + kCellStepX * (at / 4), y = Top + kCellsY + kCellStepY * (at % 4);
    if (c.Name.empty())
      p.DrawText(0, x, y, 0, kFree, 20, kCellW, kBlueBack, rgb565::kWhite, 0);
    else
      p.DrawText(0, x, y, 0, c.Name, 20, kCellW, kBlueBack, rgb565::kYellow, 0);
    if (!Blank(c.GiftLine)) {
      const std::string hint = "抽奖礼品：" + c.GiftLine;
      // The width is estimated at 8 px a byte. With Left 30, the mouse at 600 and a gift line of
      // 20 bytes the sum is 790, over 750, so the hint starts 64 px further left, at 536.
      const int32_t hx = mx + Left + 8 * static_cast<int32_t>(c.GiftLine.size()) > 750 ? mx - 64 : mx;
      p.DrawText(0, hx, my - 16, 0, hint, 20, 600, kHintBack, rgb565::kWhite, 0);
    }
  }
  // The strip left of the grid explains the slots; its 42 px bands follow the row step and begin 3
  // px above the cells.
  for (int slot = 0; slot < kSlots; ++slot)
    if (mx >= Left + 64 && mx <= Left + 98 && my >= Top + 121 + 42 * slot && my <= Top + 163 + 42 * slot)
      p.DrawText(0, mx, my - 16, 0, SlotPeriodsText(slot), 20, 80, kHintBack, rgb565::kYellow, 0);
  if (mx >= Left + 102 && mx <= Left + 674 && my >= Top + 89 && my <= Top + 118)
    p.DrawText(0, mx, my - 36, 0, "游戏时间1日等于真实时间2小时", 20, 120, kHintBack, rgb565::kYellow, 0);
  HoverIfInside(handler);
  DrawChildren(handler);
}
