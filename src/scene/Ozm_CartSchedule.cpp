/*
 * Fills and draws a timetable window from fixed arrival tables and the game's double-hour. Open
 * stores the station and builds the drop-down list; a press there reaches ChooseEntry, which turns
 * the entry's position into a call of ShowDeparture or ShowRoute. Both write stop names and times
 * into two parallel lists and end in SetRows, which resets the scrolling, and Paint draws from
 * that state. The order of the list entries is therefore part of the logic and must change
 * together with the decoding. The drop-down is a separate form owned by the window, so closing has
 * to deal with both.
 */
#include "scene/Ozm_CartSchedule.h"

#include <algorithm>
#include <array>

#include "engine/pictures/Rgb565.h"
#include "engine/util/Ranges.h"
#include "scene/Ozm_CartData.h"
#include "scene/Ozm_CartTicket.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "world/SceneState.h"
#include "world/session/GameSession.h"
#include "scene/CartWindowsState.h"

namespace {

constexpr uint16_t kScheduleRowText = 0x001F, kScheduleRowHover = 0x07E0;
// Ten rows of 18 pixels starting 10 below the top put the last one at 172 to 188, inside the
// list's height of 200.
constexpr int32_t kPageEntries = 10;
constexpr int32_t kThumbMin = 158;

constexpr std::array<const char*, 12> kDoubleHours{"子", "丑", "寅", "卯", "辰", "巳",
                                                   "午", "未", "申", "酉", "戌", "亥"};
constexpr const char* kCarriageNote = "(每日的丑时到酉时，每隔一个时辰发一班车)";
constexpr const char* kCaveNote = "(每日的丑时到戌时，每隔一个时辰发一班车)";
constexpr const char* kFerryNote = "(每日的丑时到戌时，每隔半个时辰发一艘船)";

// One run of a line, indexed by stop number less one. Lines with 10 stops leave the last two
// elements at zero, and Stops keeps them from being read.
struct TCartRun {
  std::array<int8_t, 12> Offsets;
  std::array<int8_t, 12> Quarters;
  int32_t Stops;
};
constexpr std::array<TCartRun, 4> kRuns{{
    {{0, 0, 0, 0, 0, 1, 1, 1, 2, 2}, {0, 1, 2, 5, 6, 0, 2, 5, 0, 1}, 10},
    {{0, 0, 0, 0, 1, 1, 1, 1, 2, 2}, {0, 1, 4, 7, 1, 3, 4, 6, 0, 2}, 10},
    {{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, {2, 3, 4, 5, 7, 0, 1, 2, 3, 4, 5, 7}, 12},
    {{0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, {2, 3, 4, 5, 7, 0, 1, 2, 4, 5, 6, 7}, 12},
}};

// Folds the hour into 0 to 11; without a scene state it is 0, which the route views replace by 1.
int32_t GameDoubleHour() { return wb_SceneState ? wb_SceneState->FHour % 12 : 0; }

std::string StopText(int32_t Route, int32_t Stop) { return std::to_string(Stop) + "." + CartStationName(Route, Stop); }

bool OneOf(int32_t v, std::initializer_list<int32_t> set) { return std::find(set.begin(), set.end(), v) != set.end(); }

}  // namespace

std::string CartDoubleHourName(int32_t Hour) {
  return Hour >= 0 && Hour < 12 ? kDoubleHours[static_cast<size_t>(Hour)] : std::string();
}

std::string CartCarriageTime(int32_t Hour, int32_t Quarter) {
  return "约 " + CartDoubleHourName(Hour) + "时" + " " + std::to_string(Quarter) + " " + "刻";
}

std::string CartFerryTime(int32_t Hour, const std::string& Quarters) {
  return "约 " + CartDoubleHourName(Hour) + "时" + Quarters + "刻";
}

bool CartRunArrival(int32_t Line, int32_t Stop, int32_t& HourOffset, int32_t& Quarter) {
  if (Line < 1 || Line > 4) return false;
  const TCartRun& run = kRuns[static_cast<size_t>(Line - 1)];
  if (Stop < 1 || Stop > run.Stops) return false;
  HourOffset = run.Offsets[static_cast<size_t>(Stop - 1)];
  Quarter = run.Quarters[static_cast<size_t>(Stop - 1)];
  return true;
}

// ---- The list ----

TOzm_CartSchedulePop::TOzm_CartSchedulePop(TOzm_CartSchedule* Owner) : FOwner(Owner) {
  // The bounds come first because the page buttons are placed from Width and Height.
  SetBounds(90, 50, 140, 200);
  Picture = WidgetPaint().PictureNo("wix001");
  FPageUp = MakeCartButton(this, "scr001", Width - 17, 0, 17, 20);
  FPageUp->OnPress = [this](TShiftState, int) { PreviousPage(); };
  FPageDown = MakeCartButton(this, "scr002", Width - 17, Height - 20, 17, 20);
  FPageDown->OnPress = [this](TShiftState, int) { NextPage(); };
}

void TOzm_CartSchedulePop::NextPage() {
  // The last page is (entries - 1) / 10: 20 entries give 1, so there are pages 0 and 1. An empty
  // list gives 0 and stays put.
  if ((static_cast<int32_t>(FEntries.size()) - 1) / kPageEntries > FPage) ++FPage;
}

void TOzm_CartSchedulePop::PreviousPage() {
  // FPage is unsigned and would wrap from 0 to 255 without this test.
  if (FPage > 0) --FPage;
}

int32_t TOzm_CartSchedulePop::PageCount() const {
  // A list of 2 entries shows 2 rows on page 0; a full page is cut to 10. The lower bound keeps a
  // page beyond the end from giving a negative count.
  return std::clamp(static_cast<int32_t>(FEntries.size()) - FPage * kPageEntries, 0, kPageEntries);
}

void TOzm_CartSchedulePop::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, 140, 200}, true);
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  for (int32_t j = 0; j < PageCount(); ++j) {
    const int32_t y = Top + 10 + 18 * j;
    // The same rectangle as in MouseDown; change both together or the highlighted row will not be
    // the one pressed.
    const bool hover = InsideRect(mx, my, Left + 5, y, Left + 100, y + 16);
    p.DrawText(0, Left + 5, y, 1, FEntries[static_cast<size_t>(FPage * kPageEntries + j)], 15, 128,
               hover ? rgb565::kRed : 0, hover ? kScheduleRowHover : kScheduleRowText, 0);
  }
}

void TOzm_CartSchedulePop::MouseDown(TShiftState, int x, int y) {
  for (int32_t j = 0; j < PageCount(); ++j) {
    const int32_t top = Top + 10 + 18 * j;
    if (!InsideRect(x, y, Left + 5, top, Left + 100, top + 16)) continue;
    // Hands over the position in the whole list and the row on the page: row 8 of page 1 is entry
    // 18.
    FOwner->ChooseEntry(FPage * kPageEntries + j, j);
    return;
  }
}

// ---- The window ----

TOzm_CartSchedule::TOzm_CartSchedule() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(290, 85, 260, 350);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = p.PictureNo("add010");
  FTrackPicture = p.PictureNo("scr004");
  FBoxPicture = p.PictureNo("yes003");
  FDropButton = MakeCartButton(this, "ivt005", 200, 46, 17, 20);
  FDropButton->OnPress = [this](TShiftState, int) { ShowList(); };
  FCloseButton = new Twb_CloseButton(this);
  SetButtonPicture(*FCloseButton, "cls002");
  FCloseButton->SetBounds(223, 5, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FUpButton = MakeCartButton(this, "scr007", 230, 140, 12, 12);
  FUpButton->OnPress = [this](TShiftState, int) { ScrollUp(); };
  FDownButton = MakeCartButton(this, "scr008", 230, Height - 32, 12, 12);
  FDownButton->OnPress = [this](TShiftState, int) { ScrollDown(); };
  FThumb = new Twb_ScrollButton(this);
  FThumb->Picture = p.PictureNo("scr005");
  FThumb->SetBounds(231, kThumbMin, 10, 10);
  FThumb->Orientation = 1;
  FThumb->SetMinPos(kThumbMin);
  // With a height of 350 the thumb travels from 158 to 300.
  FThumb->SetMaxPos(Height - 50);
  // Dragging changes the first row at once, while the thumb is put on the exact place for that row
  // when it is released.
  FThumb->OnMove = [this] { ThumbMoved(); };
  FThumb->OnRelease = [this](TShiftState, int) { UpdateThumb(); };
  FList = new TOzm_CartSchedulePop(this);
  if (wb_MenuHandler) wb_MenuHandler->AddForm(FList);
}

TOzm_CartSchedule::~TOzm_CartSchedule() {
  // Close sets FList to null, so this frees the list just when the window goes without having been
  // closed.
  delete FList;
  ForgetSessionSlot(&TCartWindowsState::wb_CartSchedule, this);
}

void TOzm_CartSchedule::Open(int32_t Station) {
  // Must be stored first, since FerryPort and the views read it.
  FStationId = static_cast<uint8_t>(Station);
  FList->FEntries.clear();
  FList->FPage = 0;
  if (FerryPort()) {
    // Port 14 is the first stop in both ferry views, the other ports the second. ShowRoute leaves
    // this value alone for ferries.
    FHighlight = Station == 14 ? 1 : 2;
    ShowRoute(1);
    FList->FEntries = {CartRouteName(5), CartRouteName(6)};
  } else {
    // Until a view is chosen; the view replaces it with the station's stop number.
    FHighlight = static_cast<uint8_t>(Station);
    for (int32_t route : {1, 2})
      for (int32_t h = 1; h <= 9; ++h)
        FList->FEntries.push_back(CartRouteName(route) + "(" + CartDoubleHourName(h) + ")");
    FList->FEntries.push_back(CartRouteName(4));
    FList->FEntries.push_back(CartRouteName(3));
  }
  ResetScroll();
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
}

// At a port rows 0 and 1 become views 1 and 2. Elsewhere entries below 18 are single departures,
// and 18 and 19 become views 3 and 4.
void TOzm_CartSchedule::ChooseEntry(int32_t Entry, int32_t Row) {
  if (Entry < 2 && FerryPort()) ShowRoute(Row + 1);
  else if (Entry < 18) ShowDeparture(Entry);
  else ShowRoute(Entry - 15);
}

void TOzm_CartSchedule::ShowDeparture(int32_t Entry) {
  if (Entry < 0 || Entry > 17) return;
  const bool first = Entry <= 8;
  const int32_t line = first ? 1 : 2;
  const int32_t hour = first ? Entry + 1 : Entry - 8;
  FTitle = std::string(first ? "京华上行" : "京衡下行") + "(" + CartDoubleHourName(hour) + ")";
  FNote = kCarriageNote;
  // A station the line does not serve has position 0, which Paint takes as no highlight.
  FHighlight = static_cast<uint8_t>(CartStationPosition(line, FStationId));
  FStops.clear();
  FTimes.clear();
  for (int32_t stop = 1; stop <= CartRouteStops(line); ++stop) {
    int32_t offset = 0, quarter = 0;
    CartRunArrival(line, stop, offset, quarter);
    FStops.push_back(StopText(line, stop));
    FTimes.push_back(CartCarriageTime((hour + offset) % 12, quarter));
  }
  FArrivalHeader = static_cast<uint8_t>(line);
  SetRows();
}

void TOzm_CartSchedule::ShowRoute(int32_t View) {
  FArrivalHeader = static_cast<uint8_t>(View);
  // Ports count their views from 1, so 1 and 2 become 5 and 6, which are also the route numbers.
  if (FerryPort()) View += 4;
  FStops.clear();
  FTimes.clear();
  const int32_t h = GameDoubleHour();
  if (View == 3 || View == 4) {
    // View 3 is line 4, view 4 line 3.
    const int32_t route = View == 3 ? 4 : 3;
    FTitle = CartRouteName(route);
    FNote = kCaveNote;
    const bool later = View == 3 ? OneOf(FStationId, {3, 6, 7, 8, 11}) : OneOf(FStationId, {1, 9, 10, 13});
    int32_t base = later ? std::max(h - 1, 0) : h;
    // Runs start in 1 to 10; anything else shows the first run of the day. With offsets up to 1
    // the sum stays within 11, so no wrap is needed.
    if (base < 1 || base > 10) base = 1;
    for (int32_t stop = 1; stop <= CartRouteStops(route); ++stop) {
      int32_t offset = 0, quarter = 0;
      CartRunArrival(route, stop, offset, quarter);
      FStops.push_back(StopText(route, stop));
      FTimes.push_back(CartCarriageTime(base + offset, quarter));
    }
    FHighlight = static_cast<uint8_t>(CartStationPosition(route, FStationId));
  } else if (View == 5 || View == 6) {
    FTitle = CartRouteName(View);
    FNote = kFerryNote;
    // Double-hours 0 and 11 have no sailing, so the times of double-hour 1 are shown.
    const int32_t base = h == 0 || h == 11 ? 1 : h;
    std::string first = "0,4", second;
    if (FStationId == 14) second = View == 5 ? "3,6" : "3,7";
    else second = FStationId == 15 ? "3,7" : "3,6";
    // In double-hour 10 just one sailing is listed for each stop.
    if (h == 10) first = "0", second = "3";
    // The blank third entry is added to both lists, so they keep equal length.
    FStops = {StopText(View, 1), StopText(View, 2), std::string()};
    FTimes = {CartFerryTime(base, first), CartFerryTime(base, second), std::string()};
  } else {
    FTitle.clear();
    FNote.clear();
  }
  SetRows();
}

void TOzm_CartSchedule::SetRows() {
  // Paint bounds its index by this count for FTimes as well, so both lists must have the same
  // length.
  FRowCount = static_cast<int32_t>(FStops.size());
  ResetScroll();
}

void TOzm_CartSchedule::ShowList() {
  if (FList) FList->PopupAt(Left + 94, Top + 73);
}

void TOzm_CartSchedule::ResetScroll() {
  FFirstRow = 0;
  FVisibleRows = std::min(FRowCount, kVisibleRows);
  UpdateThumb();
}

void TOzm_CartSchedule::ScrollUp() {
  if (FFirstRow > 0) --FFirstRow;
  UpdateThumb();
}

void TOzm_CartSchedule::ScrollDown() {
  // 12 rows with 7 visible let the first row go up to 5. With 7 rows or fewer the limit is 0 or
  // less and nothing moves.
  if (FFirstRow < FRowCount - kVisibleRows) ++FFirstRow;
  UpdateThumb();
}

void TOzm_CartSchedule::ThumbMoved() {
  if (FRowCount > kVisibleRows) FFirstRow = FThumb->RowOfThumb(FRowCount - kVisibleRows, FFirstRow);
}

void TOzm_CartSchedule::UpdateThumb() { FThumb->PlaceForRow(FFirstRow, FRowCount - kVisibleRows); }

// A second call does nothing. The list is dismissed and its pointer cleared before the window
// goes, and emptying the slot lets OpenCartSchedule create a new window.
void TOzm_CartSchedule::Close() {
  if (FClosed) return;
  FClosed = true;
  DismissForm(FList);
  FList = nullptr;
  ForgetSessionSlot(&TCartWindowsState::wb_CartSchedule, this);
  DismissForm(this);
}

void TOzm_CartSchedule::Paint() {
  if (FClosed) return;
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  // The track is drawn in two pieces that meet at 205: 40 rows from the top of the picture, then
  // its rows 180 to 296.
  p.DrawPictureRect(FTrackPicture, Left + 239, Top + 165, TRect{0, 0, 10, 40}, true);
  p.DrawPictureRect(FTrackPicture, Left + 239, Top + 205, TRect{0, 180, 10, 296}, true);
  // The box is narrowed by joining two parts at 196: columns 0 to 106 and 124 to 158, leaving out
  // those between.
  p.DrawPictureRect(FBoxPicture, Left + 90, Top + 48, TRect{0, 0, 106, 32}, true);
  p.DrawPictureRect(FBoxPicture, Left + 196, Top + 48, TRect{124, 0, 158, 32}, true);
  p.DrawText(2, Left + 64, Top + 15, 1, FerryPort() ? "渡轮时刻表" : "马车时刻表", 20, 200, 0, rgb565::kYellow, 0);
  p.DrawText(0, Left + 20, Top + 56, 1, "查询路线", 20, 100, 0, rgb565::kYellow, 0);
  p.DrawText(0, Left + 15, Top + 85, 1, FNote, 20, 240, 0, rgb565::kWhite, 0);
  if (FArrivalHeader != 0) p.DrawText(0, Left + 145, Top + 130, 1, "到站时间", 20, 100, 0, rgb565::kYellow, 0);
  p.DrawText(0, Left + 101, Top + 56, 1, FTitle, 20, 150, 0, rgb565::kCyan, 0);
  for (int32_t i = 0; i < FVisibleRows; ++i) {
    const int32_t row = FFirstRow + i;
    if (row < 0 || row >= FRowCount) break;
    const int32_t y = Top + 160 + 25 * i;
    // FHighlight is a stop number from 1, while rows count from 0.
    const uint16_t colour = FHighlight != 0 && row + 1 == FHighlight ? rgb565::kRed : rgb565::kCyan;
    p.DrawText(0, Left + 15, y, 1, FStops[static_cast<size_t>(row)], 20, 300, 0, colour, 0);
    p.DrawText(0, Left + 135, y, 1, FTimes[static_cast<size_t>(row)], 20, 300, 0, colour, 0);
  }
}

void OpenCartSchedule(int32_t Station) {
  // The window lives on the window stack; without one there is nowhere to show it.
  if (SessionSlot(&TCartWindowsState::wb_CartSchedule) || !wb_MenuHandler) return;
  if (TOzm_CartSchedule* w = OpenSessionWindow(&TCartWindowsState::wb_CartSchedule)) w->Open(Station);
}
