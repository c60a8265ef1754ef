/*
 * Works out where the login streak stands, shows sixteen days of gifts and asks the server for
 * today's. The functions in day_login take all their inputs as arguments, while the window feeds
 * them from the own role, the item table and the clock at each paint or click. Nothing here writes
 * the role's streak state: a claim that passes the check only sends a request, and the picture
 * changes once the role's word or the date does.
 */
#include "features/contests/DayLogin.h"

#include <algorithm>
#include <cmath>

#include "engine/tables/DayLoginItemTBManager.h"
#include "engine/tables/ItemTable.h"
#include "features/contests/PrizeForm.h"
#include "hud/NoteForm.h"
#include "net/requests/CardsRequests.h"
#include "net/requests/GuardedRequests.h"
#include "platform/Clock.h"
#include "platform/SysUtils.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/contests/ContestsState.h"

namespace day_login {

TLoginDay CurrentDay(uint16_t State, int64_t Date, int64_t Today, int32_t MaxDay) {
  uint8_t day = 0, claimed = 0;
  TDayLoginItemTBManager::SplitU16(State, day, claimed);
  const int64_t diff = Today - Date;
  if (diff == 0) return {day, claimed != 0};
  // Day 5 claimed yesterday gives day 6, open to claim; with a table of 30 days, day 30 gives day
  // 1 again.
  if (diff == 1 && claimed != 0) return {day + 1 > MaxDay ? 1 : day + 1, false};
  // A negative difference (stored date ahead of today) ends here too, as does yesterday's day left
  // unclaimed.
  return {1, false};
}

// Holds the sixteen rows to the table's end: with 30 days, day 3 starts the list at 3, while day
// 20 starts it at 15 and shows 15..30. The current day is therefore not always the top row.
int32_t FirstShownDay(int32_t Day, int32_t MaxDay) { return std::min(MaxDay - 15, Day); }

std::string RewardText(const DayLoginRecord& Row, const std::function<std::string(uint16_t)>& NameOf) {
  const std::array<std::pair<uint16_t, uint16_t>, 3> pairs = {
      {{Row.ItemNo1, Row.ItemCount1}, {Row.ItemNo2, Row.ItemCount2}, {Row.ItemNo3, Row.ItemCount3}}};
  std::string text;
  for (const auto& [item, count] : pairs) {
    if (item == 0 || count == 0) continue;
    if (!text.empty()) text += "+";
    // The name is a temporary that lives until the end of this statement, long enough for Format
    // to read its c_str.
    text += Format("%sX%d", NameOf(item).c_str(), count);
  }
  return text;
}

TClaim CheckClaim(uint16_t State, int64_t Date, int64_t Today, const TDayLoginItemTBManager& Table,
                  const std::function<int32_t(uint16_t)>& WeightOf, int32_t Load, int32_t MaxLoad, int32_t Held) {
  uint8_t day = 0, claimed = 0;
  TDayLoginItemTBManager::SplitU16(State, day, claimed);
  // Tested before the table is searched, so a repeated claim gets its own answer whatever the row
  // or the load says.
  if (Today == Date && claimed != 0) return TClaim::AlreadyClaimed;
  const DayLoginRecord* row = Table.Find(day);
  if (!row) return TClaim::Refused;
  // Widened to 64 bits before multiplying, since a 32-bit weight times a 16-bit count can pass the
  // 32-bit range.
  const int64_t weight = int64_t{WeightOf(row->ItemNo1)} * row->ItemCount1 +
                         int64_t{WeightOf(row->ItemNo2)} * row->ItemCount2 +
                         int64_t{WeightOf(row->ItemNo3)} * row->ItemCount3;
  const int64_t pieces = int64_t{row->ItemCount1} + row->ItemCount2 + row->ItemCount3;
  // Both limits are strict: 3 pieces with 296 held make 299 and pass, with 297 held they make 300
  // and are refused. A load that would exactly equal the maximum is refused as well.
  if (weight + Load < MaxLoad && pieces + Held < 300) return TClaim::Send;
  return TClaim::Refused;
}

// Now counts days with the time of day as the fraction; dropping the fraction makes the value
// change at midnight.
int64_t Today() { return static_cast<int64_t>(std::floor(Now())); }

}  // namespace day_login

namespace {

constexpr uint16_t kDayWhite = 0xFFFF, kDayYellow = 0xFFE0, kDayOrange = 0xFC00, kDayRed = 0xF800, kDayCyan = 0x07FF;
constexpr std::array<uint16_t, 3> kDayShownItems = {37435, 37473, 37474};

std::string DayItemName(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).NameText() : std::string(); }
// An item without a record weighs nothing in the claim's sum.
int32_t DayItemWeight(uint16_t Item) { return GetItemRecordIndex(Item) != 0 ? GetItemRecord(Item).Weight : 0; }

void DayText(int32_t X, int32_t Y, const std::string& Text, uint16_t Colour, int32_t Wrap, int Size = 0) {
  WidgetPaint().DrawText(Size, X, Y, 1, Text, 20, Wrap, 0, Colour, 0);
}

}  // namespace

TDay_Login::TDay_Login() {
  SetBounds(kLeft, kTop, 500, 450);
  SetBorderWidth(8);
  ClosesItself = true;
  IWidgetPaint& p = WidgetPaint();
  // The pictures are looked up by name once here, and Paint reuses their numbers in every frame.
  FBack = p.PictureNo("cser_1");
  FPanel = p.PictureNo("cser_3");
  FUnderline = p.PictureNo("Life07");
  auto* close = AddCloseButton(this, 470, 0);
  close->Visible = true;
  close->OnPress = [this](TShiftState, int) { Close(); };
  for (size_t i = 0; i < FShown.size(); ++i) {
    auto* slot = new Twb_OrderImage(this);
    // The three item pictures stand 40 apart, at x = 200, 240 and 280.
    slot->SetBounds(200 + 40 * static_cast<int32_t>(i), 387, 36, 36);
    slot->SetItem(kDayShownItems[i]);
    slot->Visible = true;
    FShown[i] = slot;
  }
}

TDay_Login::~TDay_Login() {
  // Covers a window destroyed without Close, which gives up the slot itself.
  ForgetSessionWindow(this, &TContestsState::wb_DayLogin);
}

void TDay_Login::Open() {
  SetVisible(true);
  // Without a menu handler the window is marked visible but takes neither the focus nor the modal
  // state.
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TDay_Login::Close() {
  // The slot is given up before the form is dismissed, so a lookup made meanwhile does not find a
  // window on its way out.
  ForgetSessionSlot(&TContestsState::wb_DayLogin, this);
  DismissForm(this);
}

void TDay_Login::ClaimReward() {
  if (!GameContext().Role() || !wb_DayLoginItemTB) return;
  using day_login::TClaim;
  const TClaim c = day_login::CheckClaim(GameContext().Role()->FDailyLoginWord, GameContext().Role()->FDailyLoginValue, day_login::Today(),
                                         *wb_DayLoginItemTB, DayItemWeight, GameContext().Role()->GetLoad(),
                                         GameContext().Role()->GetMaxLoad(), GameContext().Role()->CountHeldItems(false));
  if (c == TClaim::AlreadyClaimed) return note_form::Notice("今日奖励已经领取!");
  if (c == TClaim::Refused) return note_form::Notice("领取失败，请确认空间负重。");
  // Reached only for TClaim::Send. The day is not marked as claimed here, so its row stays yellow
  // until the role's state changes.
  GameContext().Send(SendDailyLoginClaim);
}

void TDay_Login::PaintRows() {
  if (!GameContext().Role() || !wb_DayLoginItemTB) return;
  const TDayLoginItemTBManager& table = *wb_DayLoginItemTB;
  const day_login::TLoginDay now =
      day_login::CurrentDay(GameContext().Role()->FDailyLoginWord, GameContext().Role()->FDailyLoginValue, day_login::Today(), table.MaxDay());
  const int32_t first = day_login::FirstShownDay(now.Day, table.MaxDay());
  int32_t row = 0;
  // Days missing from the table are skipped, and row counts only the days drawn, so the list has
  // no gaps: the first line is at Top + 70, the second at Top + 89.
  for (int32_t day = first; day < first + 16; ++day) {
    const DayLoginRecord* r = table.Find(day);
    if (!r) continue;
    const int32_t y = Top + 70 + 19 * row++;
    uint16_t colour = kDayWhite;
    if (day == now.Day) {
      colour = now.Claimed ? kDayOrange : kDayYellow;
      // The bar goes down before the day's two texts, which would otherwise be covered by it.
      WidgetPaint().DrawText(0, Left + 70, y, 0, std::string(46, ' '), 20, 500, kDayRed, kDayWhite, 0);
    }
    DayText(Left + 70, y, Format("第 %.2d 天可得到：", day), colour, 500);
    DayText(Left + 230, y, day_login::RewardText(*r, DayItemName), colour, 200);
  }
}

void TDay_Login::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(FBack, Left, Top, true);
  p.DrawPicture(FPanel, Left + 24, Top + 40, true);
  DayText(Left + 170, Top + 15, "每日登入好礼", kDayCyan, 320, 2);
  DayText(Left + 70, Top + 50, "连续登入天数", kDayYellow, 500);
  DayText(Left + 230, Top + 50, "奖励内容", kDayYellow, 500);
  PaintRows();
  DayText(Left + 24, Top + 400, "奖励限当天领取", kDayOrange, 500);
  DayText(Left + 24, Top + 420, "登入以凌晨0点为基准", kDayOrange, 500);
  DayText(Left + 355, Top + 400, "领取奖励", kDayYellow, 500, 2);
  // The line runs from 355 to 455 at height 425, the lower edge of kClaimRect; label, line and
  // rectangle have to move together.
  p.DrawPictureRect(FUnderline, Left + 355, Top + 425, TRect{0, 0, 100, 2}, true);
}

void TDay_Login::MouseDown(TShiftState, int x, int y) {
  const int32_t rx = x - Left, ry = y - Top;
  // The edges belong to the label, so a click at 455, 425 still claims. The mouse position is
  // first made relative to the window, as kClaimRect is.
  if (rx >= kClaimRect.Left && rx <= kClaimRect.Right && ry >= kClaimRect.Top && ry <= kClaimRect.Bottom) ClaimReward();
}
