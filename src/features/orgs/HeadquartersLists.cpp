/*
 * Reads three server messages about the headquarters and shows each in its own window: the bids,
 * the attack times and the peak ranking. An Open function gets the window from the game session
 * and calls its Fill, which parses the payload through a Read function, keeps the result and shows
 * the window. Painting works from that kept result but looks up organisation names afresh each
 * time. The windows share the frame and close button of THeadquartersListForm, whose Paint must
 * run first because it draws the background. Only the bidding list scrolls.
 */
#include "features/orgs/HeadquartersLists.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/pictures/Rgb565.h"
#include "engine/util/FileLog.h"
#include "features/orgs/Headquarters.h"
#include "features/orgs/OrgWindowParts.h"
#include "ui/Button.h"
#include "ui/ScrollThumb.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/OrgManager.h"
#include "world/session/GameSession.h"
#include "features/orgs/OrgsState.h"

namespace {

constexpr int32_t kListLeft = 105, kListTop = 65, kListWidth = 599, kListHeight = 422;
constexpr int32_t kRowLine = 20, kRowWrap = 300;
// 30 December 1899 is 25,569 days before 1 January 1970.
constexpr int64_t kEpochShift = 25569;

void ListText(int32_t X, int32_t Y, std::string_view S, uint16_t Colour) {
  WidgetPaint().DrawText(0, X, Y, 1, S, kRowLine, kRowWrap, 0, Colour, 0);
}

// Days since 1 January 1970 as a civil date.
void CivilDate(int64_t Days, int64_t& Y, unsigned& M, unsigned& D) {
  // Moves the origin to 1 March of year 0. Years then start in March and the leap day falls at
  // their end, so it does not disturb the month arithmetic.
  Days += 719468;
  // An era is 400 years, or 146,097 days. Division truncates towards zero, so negative days are
  // shifted first to round down.
  const int64_t era = (Days >= 0 ? Days : Days - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(Days - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Counts months from March as 0. For 1 January 1970, doy is 306 and mp is 10, which gives day 1
  // and month 10 - 9 = 1; the year goes up by one because January belongs to the March year
  // before.
  const unsigned mp = (5 * doy + 2) / 153;
  D = doy - (153 * mp + 2) / 5 + 1;
  M = mp < 10 ? mp + 3 : mp - 9;
  Y = static_cast<int64_t>(yoe) + era * 400 + (M <= 2 ? 1 : 0);
}

std::string DateOf(int64_t Days) {
  int64_t y = 0;
  unsigned m = 0, d = 0;
  CivilDate(Days - kEpochShift, y, m, d);
  // Keeps the year to four digits; callers take the empty string as no date.
  if (y < 1 || y > 9999) return std::string();
  char buf[32];
  std::snprintf(buf, sizeof buf, "%04d/%02u/%02u", static_cast<int>(y), m, d);
  return buf;
}

// Reads four bytes, lowest first, whatever the byte order of the machine. The caller must make
// sure that At + 4 lies within P.
uint32_t ListU32At(std::string_view P, size_t At) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(P[At + i])) << (8 * i);
  return v;
}

}  // namespace

// Day 0 is not treated as empty here, unlike in ScheduleTimeText: it gives 1899/12/30.
std::string DayText(uint16_t Days) { return DateOf(Days); }

std::string ScheduleTimeText(double Days) {
  // Year 9999 ends 2,958,466 days after the count's start.
  if (!std::isfinite(Days) || Days == 0 || Days < -693593 || Days >= 2958466) return std::string();
  // The whole part is the day and the fraction the time: 25569.75 gives "1970/01/01 , 18:00:00".
  // Rounding down keeps the fraction from going negative for counts below 0.
  const double whole = std::floor(Days);
  const std::string date = DateOf(static_cast<int64_t>(whole));
  if (date.empty()) return date;
  int64_t seconds = std::llround((Days - whole) * 86400.0);
  // A fraction just under 1 can round up to 86400, which would print as 24:00:00 on the old date.
  if (seconds >= 86400) seconds = 86399;
  char buf[40];
  std::snprintf(buf, sizeof buf, "%s , %02d:%02d:%02d", date.c_str(), static_cast<int>(seconds / 3600),
                static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
  return buf;
}

std::array<std::string, 8> ReadAttackSchedule(std::string_view Payload) {
  std::array<std::string, 8> times{};
  // One byte that is skipped, then an eight-byte double. Entry i belongs to headquarters i + 1. A
  // payload of 20 bytes fills two entries; the two bytes left over are ignored and the other times
  // stay empty.
  constexpr size_t kRecord = 9;
  for (size_t i = 0; i < times.size() && (i + 1) * kRecord <= Payload.size(); ++i) {
    double value = 0;
    // Copied because the double starts at an odd offset in some records and cannot be read through
    // a cast pointer. The bytes are taken in the machine's own order.
    std::memcpy(&value, Payload.data() + i * kRecord + 1, sizeof value);
    times[i] = ScheduleTimeText(value);
  }
  return times;
}

TPeakRanking ReadPeakRanking(std::string_view Payload) {
  TPeakRanking r;
  size_t at = 0;
  for (size_t n = 0; n < TPeakRanking::kRanks && at + 8 <= Payload.size(); ++n, at += 8) {
    const uint32_t id = ListU32At(Payload, at), score = ListU32At(Payload, at + 4);
    // Stops before storing the entry, so the ranks already read stay and the later ones keep their
    // initial values.
    if (id >= 0x80000000u || score >= 0x80000000u) {
      r.Malformed = true;
      break;
    }
    r.Entries[n] = {id, score};
  }
  return r;
}

TBids ReadBids(std::string_view Payload) {
  TBids b;
  size_t at = 0;
  while (at < Payload.size()) {
    const size_t n = static_cast<uint8_t>(Payload[at]);
    // Checked before the name or the price is touched. A four-byte name needs 1 + 4 + 8 = 13
    // bytes; with fewer left, the bid is dropped and Cut is set.
    if (at + 1 + n + 8 > Payload.size()) {
      b.Cut = true;
      break;
    }
    TBids::TBid bid;
    bid.Name = std::string(Payload.substr(at + 1, n));
    uint64_t price = 0;
    for (size_t i = 0; i < 8; ++i) price |= static_cast<uint64_t>(static_cast<uint8_t>(Payload[at + 1 + n + i])) << (8 * i);
    bid.Price = static_cast<int64_t>(price);
    b.Rows.push_back(std::move(bid));
    at += 1 + n + 8;
  }
  return b;
}

THeadquartersListForm::THeadquartersListForm() {
  SetBounds(kListLeft, kListTop, kListWidth, kListHeight);
  Picture = OrgPicture("alf001", false);
  FClose = OrgButton<Twb_CloseButton>(this, "cls002", false, 555, 27, 16, 16, [this] { CloseClicked(); });
  ClosesItself = true;
}

void THeadquartersListForm::Paint() {
  // Derived windows call this before their own text, which the frame picture would otherwise
  // cover.
  DrawOrgPicture(Picture, Left, Top);
  // The lists do not scroll: the thumb only marks the track.
  DrawOrgPicture(OrgPicture("scr005", false), Left + 520, Top + 100);
}

void THeadquartersListForm::CloseClicked() {
  ReleaseOrgModal(this);
  DismissSessionWindow(this);
}

namespace {
// Offsets from the window's corner. Rows 16 high at a pitch of 20 leave gaps of four pixels that
// belong to no row.
constexpr int32_t kBidLeft = 80, kBidRight = 504, kBidTop = 110, kBidPitch = 20, kBidHeight = 16;
constexpr int32_t kPriceEnd = 488, kByteWidth = 8;
}  // namespace

TOzm_OrgCompetePrice::TOzm_OrgCompetePrice() {
  FUp = OrgButton<Twb_Button>(this, "scr007", false, 519, 87, 12, 12, [this] { ScrollUp(); });
  FDown = OrgButton<Twb_Button>(this, "scr008", false, 519, 316, 12, 12, [this] { ScrollDown(); });
  FThumb = AddScrollThumb(this, OrgPicture("scr005", false), 520, kThumbMin, 10, 10, 1, kThumbMin, kThumbMax);
  FThumb->OnMove = [this] { OnThumbMove(); };
  // While dragged, the thumb may stand between two rows; on release it moves to the exact place of
  // the top row.
  FThumb->OnRelease = [this](TShiftState, int) { PlaceThumb(); };
}

void TOzm_OrgCompetePrice::Fill(int32_t Headquarters, std::string_view Payload) {
  FTitle = "「" + HeadquartersName(Headquarters) + "」" + "竞标情况";
  const TBids bids = ReadBids(Payload);
  if (bids.Cut) WriteErrorLog("bidding list: the message ends inside a bid; the bids before it stay");
  FNames.clear();
  FPrices.clear();
  for (size_t i = 0; i < bids.Rows.size(); ++i) {
    FNames.push_back(std::to_string(i + 1) + "．" + bids.Rows[i].Name);
    FPrices.push_back(std::to_string(bids.Rows[i].Price));
  }
  // The counts and the top row must be set before PlaceThumb, which works out the position from
  // them.
  FRowCount = static_cast<int32_t>(FNames.size());
  FShownCount = FRowCount < kRowsShown ? FRowCount : kRowsShown;
  FTopRow = 0;
  FSelected = -1;
  PlaceThumb();
  ShowOrgWindowModal(this);
}

void TOzm_OrgCompetePrice::ScrollUp() {
  if (FTopRow <= 0) return;
  --FTopRow;
  PlaceThumb();
}

void TOzm_OrgCompetePrice::ScrollDown() {
  // The last top row is FRowCount - kRowsShown. With fewer rows than that the difference is
  // negative, and the list does not move.
  if (FTopRow >= FRowCount - kRowsShown) return;
  ++FTopRow;
  PlaceThumb();
}

void TOzm_OrgCompetePrice::PlaceThumb() {
  const int32_t travel = kThumbMax - kThumbMin;
  // With five rows more than fit and FTopRow at 2, the thumb stands two fifths of the way down.
  // The first case also avoids dividing by zero when the rows just fit.
  FThumb->SetPos(FRowCount <= kRowsShown ? kThumbMin : kThumbMin + travel * FTopRow / (FRowCount - kRowsShown));
}

void TOzm_OrgCompetePrice::OnThumbMove() {
  if (FRowCount <= kRowsShown) return;
  const int32_t pos = FThumb->Pos() < kThumbMin ? kThumbMin : FThumb->Pos() > kThumbMax ? kThumbMax : FThumb->Pos();
  // The reverse of PlaceThumb, rounded down: with five rows more than fit, halfway gives row 2.
  // The last row is reached only at kThumbMax, and the clamp above keeps the result in range.
  FTopRow = (FRowCount - kRowsShown) * (pos - kThumbMin) / (kThumbMax - kThumbMin);
}

// Returns the row as it stands in the window, or -1 in the gaps and outside; callers add FTopRow
// to get the bid.
int32_t TOzm_OrgCompetePrice::RowAt(int32_t X, int32_t Y) const {
  for (int32_t i = 0; i < FShownCount; ++i) {
    const int32_t top = Top + kBidTop + kBidPitch * i;
    if (X >= Left + kBidLeft && X < Left + kBidRight && Y >= top && Y < top + kBidHeight) return i;
  }
  return -1;
}

void TOzm_OrgCompetePrice::MouseDown(TShiftState, int X, int Y) {
  const int32_t row = RowAt(X, Y);
  if (row >= 0) {
    // Stored as the bid's own index, so the highlight moves with the bid when the list scrolls.
    FSelected = FTopRow + row;
    return;
  }
  // A press in the thumb's track scrolls a row towards it.
  const int32_t trackX = Left + FThumb->Left;
  if (X >= trackX && X < trackX + FThumb->Width && Y >= Top + kThumbMin && Y <= Top + kThumbMax) {
    // Compares with the thumb's top edge: a press above it goes up a row, any other press in the
    // track goes down.
    if (Y < Top + FThumb->Top) ScrollUp();
    else ScrollDown();
  }
}

void TOzm_OrgCompetePrice::Paint() {
  THeadquartersListForm::Paint();
  WidgetPaint().DrawText(1, Left + 180, Top + 41, 1, FTitle, kRowLine, kRowWrap, 0, rgb565::kYellow, 0);
  ListText(Left + 80, Top + 90, "---------组织名称---------", rgb565::kYellow);
  ListText(Left + 312, Top + 90, "---------竞标价---------", rgb565::kYellow);
}

// Draws the frame, then the rows, then the children, so the buttons and the thumb lie on top.
void TOzm_OrgCompetePrice::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  Paint();
  const int32_t hovered = RowAt(Handler.MouseX, Handler.MouseY);
  IWidgetPaint& p = WidgetPaint();
  for (int32_t i = 0; i < FShownCount; ++i) {
    const size_t row = static_cast<size_t>(FTopRow + i);
    if (row >= FNames.size()) break;
    const int32_t y = Top + kBidTop + kBidPitch * i;
    const bool lit = i == hovered || static_cast<int32_t>(row) == FSelected;
    if (i == hovered) {
      // The red frame is made of four rectangles one pixel thick.
      const TRect r{Left + kBidLeft - 1, y - 1, Left + kBidRight, y + kBidHeight};
      p.FillRect({r.Left, r.Top, r.Right, r.Top + 1}, rgb565::kRed);
      p.FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom}, rgb565::kRed);
      p.FillRect({r.Left, r.Top, r.Left + 1, r.Bottom}, rgb565::kRed);
      p.FillRect({r.Right - 1, r.Top, r.Right, r.Bottom}, rgb565::kRed);
    }
    const uint16_t colour = lit ? rgb565::kYellow : rgb565::kWhite;
    p.DrawText(0, Left + kBidLeft, y, 1, FNames[row], kRowLine, 192, 0, colour, 0);
    const std::string& price = FPrices[row];
    // Aligns the prices on the right: 1234567 has seven digits, so it starts at 488 - 56 = 432.
    // Counting bytes works because a price is plain digits.
    p.DrawText(0, Left + kPriceEnd - kByteWidth * static_cast<int32_t>(price.size()), y, 1, price, kRowLine, 192, 0,
               colour, 0);
  }
  // Claims the hover before the children are drawn, so a child that claims it while drawing
  // replaces the window.
  const TRect r = GetBoundsRect();
  if (Handler.MouseX >= r.Left && Handler.MouseX < r.Right && Handler.MouseY >= r.Top && Handler.MouseY < r.Bottom)
    Handler.Hover = this;
  DrawChildren(Handler);
}

void TOzm_ViewOrgFightDay::Fill(std::string_view Payload) {
  FTimes = ReadAttackSchedule(Payload);
  ShowOrgWindowModal(this);
}

void TOzm_ViewOrgFightDay::Paint() {
  THeadquartersListForm::Paint();
  const int32_t x0 = Left + 80, x1 = Left + 145, x2 = Left + 300;
  ListText(x0, Top + 90, "总  坛", rgb565::kYellow);
  ListText(x1, Top + 90, "组      织", rgb565::kYellow);
  ListText(x2, Top + 90, "开放攻坛时间", rgb565::kYellow);
  ListText(x0, Top + 102, "------", rgb565::kYellow);
  ListText(x1, Top + 102, "----------", rgb565::kYellow);
  ListText(x2, Top + 102, "------------", rgb565::kYellow);
  int32_t row = 0;
  for (int32_t j = 1; j <= 8; ++j) {
    const std::string& time = FTimes[static_cast<size_t>(j - 1)];
    // A headquarters without a time takes no line, as row only grows for drawn ones: if only 2 and
    // 5 have times, they stand at 127 and 152.
    if (time.empty()) continue;
    const int32_t y = Top + 127 + 25 * row++;
    const uint16_t holderId = HeadquartersHolder(j);
    const Twb_Organization* holder = holderId && SessionSlot(&TWorldState::wb_OrgManager) ? SessionSlot(&TWorldState::wb_OrgManager)->Find(holderId) : nullptr;
    ListText(x0, y, HeadquartersName(j), rgb565::kWhite);
    ListText(x1, y, holder ? holder->Name : std::string("无"), rgb565::kWhite);
    ListText(x2, y, time, rgb565::kWhite);
  }
}

void TOzm_IntegrationRankOrg::Fill(std::string_view Payload) {
  FRanking = ReadPeakRanking(Payload);
  if (FRanking.Malformed) {
    WriteErrorLog("peak ranking: an id or score of 2^31 or more; the ranks before it stay");
    // A malformed message still opens the window with the ranks read so far, but through the menu
    // handler and not through ShowOrgWindowModal.
    SetVisible(true);
    if (wb_MenuHandler) wb_MenuHandler->ShowForm(this, true);
    return;
  }
  ShowOrgWindowModal(this);
}

void TOzm_IntegrationRankOrg::Paint() {
  THeadquartersListForm::Paint();
  const int32_t x0 = Left + 80, x1 = Left + 145, x2 = Left + 300;
  ListText(Left + 260, Top + 50, "总坛巅峰榜", rgb565::kYellow);
  ListText(x0, Top + 95, "名次", rgb565::kYellow);
  ListText(x1, Top + 95, "组      织", rgb565::kYellow);
  ListText(x2, Top + 95, "积分统计", rgb565::kYellow);
  ListText(x0, Top + 107, "------", rgb565::kYellow);
  ListText(x1, Top + 107, "----------", rgb565::kYellow);
  ListText(x2, Top + 107, "------------", rgb565::kYellow);
  for (size_t n = 0; n < TPeakRanking::kRanks; ++n) {
    const TPeakRanking::TEntry& e = FRanking.Entries[n];
    if (e.OrgId == 0) continue;
    // The position follows the rank, so an empty rank leaves a gap. Rank 10 stands at 132 + 270 =
    // 402; rank 11 would be at 432, beyond the height of 422, and ends the loop.
    const int32_t y = Top + 132 + 30 * static_cast<int32_t>(n);
    // Ranks past the window's foot are not drawn.
    if (y >= Top + kListHeight) break;
    // The message carries 32-bit ids but Find takes 16 bits. Without the range test, id 65537
    // would be cut to 1 and show another organisation's name.
    const Twb_Organization* org =
        SessionSlot(&TWorldState::wb_OrgManager) && e.OrgId <= 0xFFFF ? SessionSlot(&TWorldState::wb_OrgManager)->Find(static_cast<uint16_t>(e.OrgId)) : nullptr;
    ListText(x0, y, std::to_string(n + 1), rgb565::kWhite);
    ListText(x1, y, org ? org->Name : std::string("无"), rgb565::kWhite);
    ListText(x2, y, org ? std::to_string(e.Score) : std::string("无"), rgb565::kWhite);
  }
}

void OpenBiddingList(int32_t Headquarters, const std::string& Payload) {
  // While the window is open a further message is dropped, and the list on screen stays as it is.
  if (SessionSlot(&TOrgsState::wb_OrgCompetePrice) || !wb_GameSession) return;
  wb_GameSession->Open(&TOrgsState::wb_OrgCompetePrice).Fill(Headquarters, Payload);
}

void OpenAttackSchedule(const std::string& Payload) {
  if (SessionSlot(&TOrgsState::wb_ViewOrgFightDay) || !wb_GameSession) return;
  wb_GameSession->Open(&TOrgsState::wb_ViewOrgFightDay).Fill(Payload);
}

void OpenPeakRanking(const std::string& Payload) {
  // Has no test for an open window, unlike the two above, so each message goes on to Open and
  // Fill.
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TOrgsState::wb_IntegrationRankOrg).Fill(Payload);
}
