/*
 * Runs the window of a game hall: pages of tables, the people in it, and joining, opening, leaving
 * and starting a table. Server messages fill FTables, the data by table number, and FRows, the
 * display copy of the current page; both must change together. Clicks mostly send a request and
 * set flags, and the later server message completes the change. FSelected is the table being
 * looked at, FGameTable the one whose start is accepted, and FFree turns false while the player is
 * bound to a table or waits for an answer. Begin must run first, since FType decides how records
 * are read.
 */
#include "features/minigames/Ozm_Casino.h"

#include <algorithm>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/martial/DrillWugon.h"
#include "features/minigames/GameHallState.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "hud/ControlForm.h"
#include "net/PayloadReader.h"
#include "net/requests/CasinoRequests.h"
#include "net/requests/GameHallRequests.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"
#include "text/ChineseType.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"
#include "features/minigames/MinigamesState.h"

namespace {

using namespace casino;

constexpr int kCasinoColumnStep = 117;
constexpr int kCasinoTopRowY = 53, kCasinoBottomRowY = 189, kCasinoTableW = 102, kCasinoTableH = 106;
constexpr uint16_t kCasinoRed = 0xF800, kCasinoHighlight = 0xFFE0, kCasinoText = 0xFFFF;
constexpr int kCasinoFigureSize = 26;

// Positions are relative to the window. The right and bottom edges are outside: a button at 495
// with width 21 takes x from 495 to 515.
struct TCasinoButton {
  int X, Y, W, H;
  bool Hit(int x, int y) const { return x >= X && x < X + W && y >= Y && y < Y + H; }
};
constexpr TCasinoButton kCasinoPrev{495, 109, 21, 31}, kCasinoNext{495, 186, 21, 31}, kCasinoJoin{54, 428, 48, 20},
    kCasinoLeave{122, 428, 48, 20}, kCasinoStart{190, 428, 48, 20}, kCasinoClose{479, 20, 20, 20},
    kCasinoPeopleUp{475, 317, 16, 16}, kCasinoPeopleDown{475, 434, 16, 16};

// Seat figure positions of column 0 on the top row (seats 1..4).
constexpr int kCasinoSeatX[4] = {50, 111, 92, 67};
// Paint adds 117 per column and 136 for the bottom row, the distance between the two table rows
// (189 - 53). Seat 2 in the third column of the bottom row lands at (111 + 234, 98 + 136) = (345,
// 234).
constexpr int kCasinoSeatY[4] = {79, 98, 65, 112};

// Gives 0 when there is no role. An empty seat is 0 as well, so a comparison with a seat must also
// rule out 0, or a player without a role would seem to own an empty table.
int32_t CasinoOwnId() { return GameContext().Role() ? static_cast<int32_t>(GameContext().Role()->FId) : 0; }

uint8_t CasinoFigureOf(int32_t Id) {
  const Twb_Player* p = KnownPlayer(Id);
  return p ? p->FFigure : 0;
}

// The random part on top of 3000 ms keeps the figures of a page from blinking in step.
uint16_t CasinoBlinkDelay(int Spread) { return static_cast<uint16_t>(3000 + Random(Spread)); }

// Sub is the number of the server message that named the table, so the log shows which handler
// refused it.
void CasinoLogDrop(int Sub, int Table) {
  if (wb_Log)
    wb_Log->WriteLine("game hall: 184/" + std::to_string(Sub) + " names table " + std::to_string(Table) +
                      ", outside 1..96; dropped");
}

}  // namespace

TOzm_Casino::TOzm_Casino() {
  SetBounds(kLeft, kTop, kWidth, kHeight);
  Picture = WidgetPaint().PictureNo("amuse01");
}

TOzm_Casino::~TOzm_Casino() {
  ForgetSessionWindow(this, &TMinigamesState::wb_Casino);
}

// Only sets up the window and its counters; the tables appear when LoadPage gets their records.
// Without a menu handler the window is just made visible, with no focus.
void TOzm_Casino::Begin(uint8_t Type) {
  FType = Type;
  FTableCount = TableCountOf(Type);
  FPage = 1;
  ResetPeopleScroll();
  if (wb_MenuHandler) {
    wb_MenuHandler->AddForm(this);
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(this);
  } else {
    SetVisible(true);
  }
}

bool TOzm_Casino::OwnsSelected() const {
  // FSelected counts from 1 and 0 means no table, so it must be tested before it is used as an
  // index. Seat 0 is the owner's.
  return FSelected != 0 && FTables[FSelected - 1].Ids[0] != 0 && FTables[FSelected - 1].Ids[0] == CasinoOwnId();
}

// ---- The server's messages ----

void TOzm_Casino::LoadPage(TPayloadReader& R) {
  while (!R.AtEnd()) {
    TTableRecord rec;
    // A record that cannot be read ends the loop, as the start of the next one is then unknown;
    // the tables read so far are kept.
    if (!ReadTableRecord(R, FType, TRecordForm::Page, rec)) break;
    if (!ValidTable(rec.Table)) {
      CasinoLogDrop(32, rec.Table);
      // The bad record has been read completely, so the reader already stands at the next one.
      continue;
    }
    TTable& t = Table(rec.Table);
    t.State = rec.State;
    t.MoveTime = rec.MoveTime;
    t.Description = DescriptionOf(FType, rec);
    t.Seats = SeatsOf(FType);
    // Cleared first, because a record with fewer seats than before would otherwise leave old
    // players in the last ones.
    t.Ids.fill(0);
    for (size_t i = 0; i < rec.Seats.size() && i < t.Ids.size(); ++i) t.Ids[i] = rec.Seats[i];
    t.Owner = KnownPlayerName(t.Ids[0]);
    // Halls of type 3 take no coin from the record. FCoin is one value for the whole hall, so the
    // last record read decides it.
    if (FType != 3) {
      t.Coin = rec.Coin;
      FCoin = rec.Coin;
    }
  }
  // Rows are rebuilt for the whole page, also for tables the message did not name, after all
  // records are in.
  for (int i = 0; i < kPageRows; ++i) FillRow(FirstOnPage() + i);
}

// Builds the display row from the table's data, looking up names and figures once here so that
// Paint need not do it in each frame. Table numbers outside the hall are skipped.
void TOzm_Casino::FillRow(int T) {
  if (!ValidTable(T)) return;
  const TTable& t = Table(T);
  TRow& row = RowOf(T);
  // Starting from a blank row lets the loop skip empty seats without leaving an old name or figure
  // behind.
  row = TRow{};
  row.State = t.State;
  row.Seats = t.Seats;
  for (int s = 0; s < kMaxSeats; ++s) {
    const int32_t id = t.Ids[static_cast<size_t>(s)];
    if (id == 0) continue;
    row.Ids[static_cast<size_t>(s)] = id;
    row.Names[static_cast<size_t>(s)] = KnownPlayerName(id);
    row.Figures[static_cast<size_t>(s)] = CasinoFigureOf(id);
    row.Blinks[static_cast<size_t>(s)] = TBlink{0, wb_NowTime, CasinoBlinkDelay(3000)};
  }
}

void TOzm_Casino::ClearRow(int T) { RowOf(T) = TRow{}; }

void TOzm_Casino::UpdateTable(uint8_t Type, TPayloadReader& R) {
  // A message for another type of hall is ignored before reading, since the record's layout
  // depends on the type.
  if (Type != FType) return;
  TTableRecord rec;
  if (!ReadTableRecord(R, FType, TRecordForm::Opening, rec)) return;
  if (!ValidTable(rec.Table)) return CasinoLogDrop(35, rec.Table);
  TTable& t = Table(rec.Table);
  t.State = rec.State;
  t.MoveTime = rec.MoveTime;
  t.Description = DescriptionOf(FType, rec);
  if (FType != 3) t.Coin = rec.Coin;
  t.Seats = SeatsOf(FType);
  // Only the owner's seat is taken from an opening record; the ids of the other seats stay as they
  // are.
  t.Ids[0] = rec.Seats.empty() ? 0 : rec.Seats[0];
  t.Owner = KnownPlayerName(t.Ids[0]);
  if (OnPage(rec.Table)) {
    TRow& row = RowOf(rec.Table);
    row.State = t.State;
    row.Seats = t.Seats;
    row.Ids[0] = t.Ids[0];
    row.Names[0] = t.Owner;
    row.Figures[0] = CasinoFigureOf(t.Ids[0]);
    row.Blinks[0] = TBlink{0, wb_NowTime, CasinoBlinkDelay(3000)};
  }
  // The player's own table has been opened: it becomes both the selected table and the one
  // StartTableGame will accept. The guest names are emptied because they may belong to the table
  // looked at before.
  if (t.Ids[0] != 0 && t.Ids[0] == CasinoOwnId()) {
    FSelected = FGameTable = rec.Table;
    FSeatNames = {};
  }
}

// Changes one seat in the table, in its row if that is on the page, and in the names shown for the
// selected table, so the three stay equal. An Id of 0 empties the seat. It checks neither T nor
// Seat; the callers do.
void TOzm_Casino::SetSeat(int T, int Seat, int32_t Id) {
  Table(T).Ids[static_cast<size_t>(Seat)] = Id;
  const std::string name = Id ? KnownPlayerName(Id) : std::string();
  if (OnPage(T)) {
    TRow& row = RowOf(T);
    row.Ids[static_cast<size_t>(Seat)] = Id;
    row.Names[static_cast<size_t>(Seat)] = name;
    row.Figures[static_cast<size_t>(Seat)] = Id ? CasinoFigureOf(Id) : 0;
    row.Blinks[static_cast<size_t>(Seat)] = Id ? TBlink{0, wb_NowTime, CasinoBlinkDelay(3000)} : TBlink{};
  }
  // FSeatNames leaves out the owner, so seat 1 is at index 0.
  if (T == FSelected && Seat >= 1) FSeatNames[static_cast<size_t>(Seat - 1)] = name;
}

void TOzm_Casino::SeatPlayer(uint8_t T, int32_t Id) {
  if (!ValidTable(T)) return CasinoLogDrop(37, T);
  TTable& t = Table(T);
  const int seats = std::min<int>(t.Seats, kMaxSeats);
  const bool onPage = OnPage(T);
  // A table that is neither on the page nor selected is not shown, so its seats are not followed.
  if (!onPage && T != FSelected) return;
  // A player already seated is left alone, so a repeated message cannot fill a second seat.
  for (int s = 1; s < seats; ++s)
    if (t.Ids[static_cast<size_t>(s)] == Id) return;
  // Guests take the first free seat from 1 on, as seat 0 is the owner's. With no seat free nobody
  // is added.
  for (int s = 1; s < seats; ++s) {
    if (t.Ids[static_cast<size_t>(s)] != 0) continue;
    SetSeat(T, s, Id);
    break;
  }
  if (onPage && Id == CasinoOwnId()) {
    // With joining off and the table selected, the Leave button means getting up from this table.
    FJoinPossible = false;
    FSelected = T;
  }
  if (t.Ids[0] == CasinoOwnId() && t.Ids[0] != 0) {
    // A table with one seat has no guests to wait for and would pass the loop as full, so more
    // than one seat is required.
    bool full = seats > 1;
    for (int s = 1; s < seats; ++s) full = full && t.Ids[static_cast<size_t>(s)] != 0;
    if (full) FStartReady = true;
  }
}

void TOzm_Casino::UnseatPlayer(uint8_t T, int32_t Id) {
  if (!ValidTable(T)) return CasinoLogDrop(38, T);
  if (!OnPage(T) && T != FSelected) return;
  TTable& t = Table(T);
  const int seats = std::min<int>(t.Seats, kMaxSeats);
  for (int s = 1; s < seats; ++s)
    if (t.Ids[static_cast<size_t>(s)] == Id && Id != 0) SetSeat(T, s, 0);
  // One guest less means the table is no longer full, so its owner cannot start until SeatPlayer
  // finds it full again.
  if (t.Ids[0] != 0 && t.Ids[0] == CasinoOwnId()) FStartReady = false;
  // When the player is the one who left, the selection is dropped and tables can be clicked again.
  if (Id == CasinoOwnId()) {
    FSelected = 0;
    FFree = true;
  }
}

void TOzm_Casino::ClearTable(int T) {
  Table(T) = TTable{};
  if (OnPage(T)) ClearRow(T);
}

// Ends a table for everybody who sees it. The owner's name and id are needed for the people list
// and the ownership test, so both are used before ClearTable wipes them.
void TOzm_Casino::CloseTable(uint8_t T) {
  if (!ValidTable(T)) return CasinoLogDrop(40, T);
  if (!OnPage(T) && T != FSelected) return;
  TTable& t = Table(T);
  if (!t.Owner.empty())
    FPeople.erase(std::remove_if(FPeople.begin(), FPeople.end(), [&](const TPerson& p) { return p.Name == t.Owner; }),
                  FPeople.end());
  const bool owned = t.Ids[0] != 0 && t.Ids[0] == CasinoOwnId();
  // An owner loses the kept settings, so the next click on an empty table opens the menu instead
  // of the short question. Anyone else who had this table selected asks for the page again.
  if (owned)
    FSettingsKept = false;
  else if (T == FSelected) GameContext().Send(SendHallPage, FType, FPage);
  ClearTable(T);
  if (T == FSelected) {
    FSeatNames = {};
    FSelected = 0;
    FJoinPossible = false;
    FStartReady = false;
    FFree = true;
  }
}

void TOzm_Casino::AddPeople(const std::vector<int32_t>& Ids) {
  for (int32_t id : Ids) {
    // The list leaves out the player, ids without a known name, and names already in it. It is
    // keyed by name, so two ids with one name would give one entry.
    if (id == CasinoOwnId()) continue;
    const std::string name = KnownPlayerName(id);
    if (name.empty()) continue;
    const bool listed = std::any_of(FPeople.begin(), FPeople.end(), [&](const TPerson& p) { return p.Name == name; });
    if (!listed) FPeople.push_back({name, 0});
  }
  ResetPeopleScroll();
}

void TOzm_Casino::RemovePerson(int32_t Id) {
  const std::string name = KnownPlayerName(Id);
  // An id whose name is not known gives an empty name, which AddPeople never lists, so nothing is
  // removed then.
  FPeople.erase(std::remove_if(FPeople.begin(), FPeople.end(), [&](const TPerson& p) { return p.Name == name; }),
                FPeople.end());
  ResetPeopleScroll();
}

void TOzm_Casino::ResetPeopleScroll() {
  FPeopleTop = 0;
  FPeopleShown = std::min<int>(static_cast<int>(FPeople.size()), kPeopleRows);
  // The selection is an index, so it must be dropped when the list has become too short for it.
  if (FPeopleSelected >= static_cast<int>(FPeople.size())) FPeopleSelected = -1;
}

void TOzm_Casino::StartTableGame(uint8_t T) {
  if (!ValidTable(T)) return CasinoLogDrop(39, T);
  // A hall of no known game has no game to start.
  const uint32_t game = SmallGameOf(FType);
  // Only the table the player opened or joined starts a game here; FGameTable is 0 after leaving,
  // which no valid table number matches.
  if (T != FGameTable || game == 0) return;
  const TTable& t = Table(T);
  if (Twb_SceneCtrl* scene = wb_SceneCtrl) {
    // Cut to the number of seats this table uses; an empty seat stays in the list as 0, so
    // positions still match seat numbers.
    std::vector<int32_t> seats(t.Ids.begin(), t.Ids.begin() + std::min<int>(t.Seats, kMaxSeats));
    scene->FTableNo = T;
    scene->FTableValues = seats;
    scene->FTablePlayers = seats;
    scene->FTableMoveMinutes = t.MoveTime;
    scene->FTableValue3 = t.Coin;
    scene->StartSmallGame(game);
  }
  if (TOzm_DrillWugon* drill = SessionSlot(&TMartialState::wb_DrillWugon)) drill->SetVisible(false);
  // Dismiss and not Close: Close would tell the server to close the owner's table just as its game
  // begins.
  Dismiss();
}

// ---- The player's actions ----

void TOzm_Casino::JoinClick() {
  if (!FJoinPossible || FSelected == 0) return;
  const TTable& t = Table(FSelected);
  // Copied for the callback below, because the selection may have changed by the time the password
  // is entered.
  const uint8_t table = FSelected;
  if (t.State == kSettingUp) return AddNotice("开桌设定中...");
  if (t.State == kPrivate) {
    if (!wb_TextInputForm) return;
    wb_TextInputForm->AskText("请输入该桌通行密码", [table](bool ok, const std::string& text) {
      // The hall is looked up again instead of capturing this, since the window may be gone when
      // the answer comes.
      TOzm_Casino* hall = SessionSlot(&TMinigamesState::wb_Casino);
      if (!ok || !hall) return;
      if (Twb_MsgSender* rq = GameContext().Requests())
        SendHallJoinPrivate(*rq, hall->FType, table, PasswordField(text));
      hall->FFree = false;
      hall->FGameTable = table;
    });
    return;
  }
  // Only public tables are left to join directly; a click on a table in any other state does
  // nothing.
  if (t.State != kPublic) return;
  GameContext().Send(SendHallJoin, FType, table);
  // From here table clicks are ignored and Leave does not close the hall. FGameTable must be set
  // now so that the start message is accepted later.
  FFree = false;
  FGameTable = table;
}

void TOzm_Casino::LeaveClick() {
  // At a table of the player's, Leave gets up (or, for the owner, closes the table);
  // anywhere else it leaves the hall, as the close button does.
  if (FSelected != 0 && !FJoinPossible) {
    TTable& t = Table(FSelected);
    const int32_t own = CasinoOwnId();
    // The owner's table stays selected until the server's closing message reaches CloseTable, but
    // its game can no longer start here.
    if (OwnsSelected()) {
      GameContext().Send(SendHallCloseTable, FType, FSelected);
      FGameTable = 0;
      return;
    }
    const int seats = std::min<int>(t.Seats, kMaxSeats);
    for (int s = 1; s < seats; ++s) {
      if (t.Ids[static_cast<size_t>(s)] != own || own == 0) continue;
      GameContext().Send(SendHallLeave, FType, FSelected);
      // The seat must be emptied while the table is still selected, because SetSeat clears the
      // shown name only for FSelected. A guest's leaving is applied at once, without waiting for
      // the server.
      SetSeat(FSelected, s, 0);
      FSelected = 0;
      FGameTable = 0;
      FFree = true;
      return;
    }
  }
  // A join asked for and not yet answered keeps the player in the hall.
  if (FFree) Close();
}

void TOzm_Casino::StartClick() {
  if (!FStartReady || !OwnsSelected()) return;
  GameContext().Send(SendHallStart, FType, FSelected);
  // Turned off at once so a second click sends nothing; SeatPlayer turns it on when it next finds
  // the table full.
  FStartReady = false;
}

// The page number changes first, because the loop clears the tables of the new page. They stay
// blank until the server's answer reaches LoadPage, so old data is never shown as current.
void TOzm_Casino::ChangePage(uint8_t Page) {
  FPage = Page;
  for (int i = 0; i < kPageRows; ++i) {
    Table(FirstOnPage() + i) = TTable{};
    FRows[static_cast<size_t>(i)] = TRow{};
  }
  GameContext().Send(SendHallPage, FType, FPage);
  FPeopleSelected = -1;
}

void TOzm_Casino::PrevPage() {
  if (FPage > 1) ChangePage(static_cast<uint8_t>(FPage - 1));
}

void TOzm_Casino::NextPage() {
  if (FPage < Pages()) ChangePage(static_cast<uint8_t>(FPage + 1));
}

void TOzm_Casino::OpenWithKeptSettings() {
  // The selection was set by ClickTable before its question; it may have been dropped while the
  // question was open, and then nothing is sent.
  if (FSelected == 0) return;
  // With privacy 1 the password field is still sent, at full length and filled with blanks.
  if (FPrivacy == 1) FPassword = std::string(kPasswordBytes, ' ');
  GameContext().Send(SendHallOpenTable, FType, FSelected, FPassword, FMoveTime, FNote);
  FFree = false;
}

void TOzm_Casino::Close() {
  if (FGone) return;
  if (Twb_MsgSender* rq = GameContext().Requests()) {
    // An owner closes the table; otherwise page 0 is requested, a number PrevPage and NextPage
    // never reach.
    if (OwnsSelected()) SendHallCloseTable(*rq, FType, FSelected);
    else SendHallPage(*rq, FType, 0);
  }
  CasinoCursorHandBack();
  Dismiss();
}

void TOzm_Casino::Dismiss() {
  if (FGone) return;
  // Set before the window is given up, so another Close or Dismiss on the way returns at once and
  // no message goes out twice.
  FGone = true;
  FPeople.clear();
  DismissSessionWindow(this, &TMinigamesState::wb_Casino);
}

// ---- Clicks ----

int TOzm_Casino::TableAt(int x, int y) const {
  // Tables are numbered left to right, top row first. The point (200, 200) misses column 0 (44 to
  // 146), falls in column 1 (161 to 263) and in the bottom row (189 to 295), giving the first
  // table of the page plus 5. Gaps between tables give 0.
  for (int c = 0; c < 4; ++c) {
    const int left = 44 + kCasinoColumnStep * c;
    if (x < left || x > left + kCasinoTableW) continue;
    if (y >= kCasinoTopRowY && y <= kCasinoTopRowY + kCasinoTableH) return FirstOnPage() + c;
    if (y >= kCasinoBottomRowY && y <= kCasinoBottomRowY + kCasinoTableH) return FirstOnPage() + 4 + c;
  }
  return 0;
}

bool TOzm_Casino::ClickName(int x, int y) {
  if (FSelected == 0 || !wb_ControlForm) return false;
  const TTable& t = Table(FSelected);
  // The owner's name begins at 90, right of its label, while guest names begin at 42. These areas
  // must match the ones Paint highlights.
  if (x >= 90 && x <= 218 && y >= 349 && y < 365 && t.Ids[0] != 0) {
    wb_ControlForm->SetTalkTarget(t.Ids[0]);
    return true;
  }
  for (int s = 1; s < std::min<int>(t.Seats, kMaxSeats); ++s) {
    // Seat 1 is at 369 and each further seat 20 lower, so seat 2 is hit from 389 to 404.
    const int top = 369 + 20 * (s - 1);
    if (x >= 42 && x <= 170 && y >= top && y < top + 16 && t.Ids[static_cast<size_t>(s)] != 0) {
      wb_ControlForm->SetTalkTarget(t.Ids[static_cast<size_t>(s)]);
      return true;
    }
  }
  return false;
}

void TOzm_Casino::ClickTable(int T) {
  // Selected before anything is asked, because OpenWithKeptSettings opens whatever table FSelected
  // holds.
  FSelected = static_cast<uint8_t>(T);
  FJoinPossible = false;
  const TTable& t = Table(T);
  if (t.State == kEmpty) {
    if (FSettingsKept) {
      AskConfirm(0, "确定要开第" + std::to_string(T) + "桌？", [](bool ok, int32_t) {
        if (ok && SessionSlot(&TMinigamesState::wb_Casino)) SessionSlot(&TMinigamesState::wb_Casino)->OpenWithKeptSettings();
      });
      return;
    }
    TOzm_CasinoMenu::OpenMode(2);
    return;
  }
  const TRow& row = RowOf(T);
  for (int s = 1; s < kMaxSeats; ++s) FSeatNames[static_cast<size_t>(s - 1)] = row.Names[static_cast<size_t>(s)];
  const int seats = std::min<int>(t.Seats, kMaxSeats);
  // One free seat is enough to offer joining. The table's state is not looked at here; JoinClick
  // handles private tables and those still being set up.
  for (int s = 0; s < seats; ++s)
    if (t.Ids[static_cast<size_t>(s)] == 0) FJoinPossible = true;
}

void TOzm_Casino::MouseDown(TShiftState, int X, int Y) {
  // Mouse positions arrive in screen coordinates, while the button and list areas are relative to
  // the window.
  const int x = X - Left, y = Y - Top;
  if (kCasinoClose.Hit(x, y)) return Close();
  if (kCasinoPrev.Hit(x, y)) return PrevPage();
  if (kCasinoNext.Hit(x, y)) return NextPage();
  if (kCasinoJoin.Hit(x, y)) return JoinClick();
  if (kCasinoLeave.Hit(x, y)) return LeaveClick();
  if (kCasinoStart.Hit(x, y)) return StartClick();
  if (kCasinoPeopleUp.Hit(x, y)) {
    FPeopleTop = std::max(FPeopleTop - 1, 0);
    return;
  }
  if (kCasinoPeopleDown.Hit(x, y)) {
    // The last useful top is the list's length minus the visible rows; the outer max keeps it at 0
    // when the list is shorter than that.
    FPeopleTop = std::max(std::min<int>(FPeopleTop + 1, static_cast<int>(FPeople.size()) - kPeopleRows), 0);
    return;
  }
  if (ClickName(x, y)) return;
  for (int r = 0; r < kPeopleRows; ++r) {
    const int top = 335 + 20 * r, i = FPeopleTop + r;
    if (x < 276 || x > 496 || y < top || y >= top + 16 || i >= static_cast<int>(FPeople.size())) continue;
    FPeopleSelected = i;
    // The list holds names only, so the player is found by name to get an id. If that fails, the
    // row is still selected but the talk target stays.
    if (wb_PlayerManager && wb_ControlForm)
      if (const Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfName(FPeople[static_cast<size_t>(i)].Name)))
        wb_ControlForm->SetTalkTarget(p->FId);
    return;
  }
  // Tables react last and only to a free player; otherwise a click would move FSelected away from
  // the table the player sits at.
  if (!FFree) return;
  if (const int t = TableAt(x, y)) ClickTable(t);
}

// ---- Drawing ----

void TOzm_Casino::Animate(uint32_t Now) {
  // Both buttons share one blink flag, which changes only while at least one of them has something
  // to offer.
  if ((FStartReady || FJoinPossible) && Now - FBlinkTime > kButtonBlinkMs) {
    FBlinkOn = !FBlinkOn;
    FBlinkTime = Now;
  }
  for (TRow& row : FRows)
    for (TBlink& b : row.Blinks) {
      // A figure shows frame 0 for its delay and frame 1 for at least 81 ms. With Time 1000 and
      // Delay 4000 it changes at the first paint after 5000. The delay drawn here counts from the
      // return to frame 0, when Time is set again.
      if (b.Frame == 0 && Now - b.Time > b.Delay) {
        b.Frame = 1;
        b.Time = Now;
        b.Delay = CasinoBlinkDelay(5000);
      } else if (b.Frame == 1 && Now - b.Time >= 81) {
        b.Frame = 0;
        b.Time = Now;
      }
    }
}

void TOzm_Casino::DrawTablePanel(int T, int c, bool bottom) {
  IWidgetPaint& p = WidgetPaint();
  const TTable& t = Table(T);
  // The panel starts 203 pixels left of its table (44 + 159), so for the first column it reaches
  // outside the window. The 136 between 30 and 166 is the distance of the table rows.
  const int ox = Left + kCasinoColumnStep * c - 159, oy = Top + (bottom ? 166 : 30);
  p.DrawPicture(p.PictureNo("add013"), ox, oy, true);
  p.DrawText(0, ox + 10, oy + 10, 1, "桌号:" + std::to_string(T), 16, 0, 0, kCasinoText, 0);
  const char* label = t.State == kPublic ? "公开桌" : t.State == kPrivate ? "私人桌" : t.State == kSettingUp ? "欠脚中" : "";
  p.DrawText(0, ox + 106, oy + 10, 1, label, 16, 0, 0, kCasinoText, 0);
  p.DrawText(0, ox + 10, oy + 30, 1, "桌长:" + t.Owner, 16, 0, 0, kCasinoText, 0);
  // Guest names come from the row, so T must be a table of the current page.
  const TRow& row = RowOf(T);
  for (int s = 1; s < kMaxSeats; ++s)
    p.DrawText(0, ox + 10, oy + 30 + 20 * s, 1, "玩家：" + row.Names[static_cast<size_t>(s)], 16, 0, 0, kCasinoText, 0);
  const std::string time = MoveTimeText(FType, t.MoveTime);
  if (t.MoveTime != 0) {
    const std::string coin = CoinName(FCoin);
    p.DrawText(0, ox + 14, oy + 130, 1, "---", 16, 0, 0, kCasinoText, 0);
    p.DrawText(0, ox + 38, oy + 130, 1, coin.empty() ? "台桌讯息" : "台桌讯息(" + coin + ")", 16, 0, 0, kCasinoText, 0);
    p.DrawText(0, ox + 166, oy + 130, 1, "---", 16, 0, 0, kCasinoText, 0);
  } else {
    p.DrawText(0, ox + 14, oy + 130, 1, "-------", 16, 0, 0, kCasinoText, 0);
    p.DrawText(0, ox + 38, oy + 130, 1, "台桌讯息", 16, 0, 0, kCasinoText, 0);
    p.DrawText(0, ox + 166, oy + 130, 1, "-------", 16, 0, 0, kCasinoText, 0);
  }
  p.DrawText(0, ox + 10, oy + 110, 1, time, 16, 0, 0, kCasinoText, 0);
  p.DrawText(0, ox + 10, oy + 150, 1, t.Description, 16, 176, 0, kCasinoText, 0);
}

void TOzm_Casino::Paint() {
  // Blinking is advanced first so this frame already draws the new state.
  Animate(wb_NowTime);
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, false);
  const int track = p.PictureNo("cwugon21");
  // The scroll track is joined from the two ends of one picture: 40 pixels from its top, then 58
  // from its bottom, starting at 342 + 40 = 382.
  p.DrawPictureRect(track, Left + 483, Top + 342, TRect{0, 0, 21, 40}, true);
  p.DrawPictureRect(track, Left + 483, Top + 382, TRect{0, 142, 21, 200}, true);
  const int table = p.PictureNo(TablePicture(FType));
  for (int i = 0; i < kPageRows; ++i) {
    const int c = i % 4, ty = i < 4 ? kCasinoTopRowY : kCasinoBottomRowY;
    p.DrawPicture(table, Left + 44 + kCasinoColumnStep * c, Top + ty, true);
    const TRow& row = FRows[static_cast<size_t>(i)];
    for (int s = 0; s < kMaxSeats; ++s) {
      const std::string key = row.Ids[static_cast<size_t>(s)] ? FigurePicture(row.Figures[static_cast<size_t>(s)]) : "";
      if (key.empty()) continue;
      // The blink frames lie side by side, so frame 1 is cut from 26 to 52.
      const int f = row.Blinks[static_cast<size_t>(s)].Frame * kCasinoFigureSize;
      p.DrawPictureRect(p.PictureNo(key), Left + kCasinoSeatX[s] + kCasinoColumnStep * c,
                        Top + kCasinoSeatY[s] + (i < 4 ? 0 : 136), TRect{f, 0, f + kCasinoFigureSize, kCasinoFigureSize}, true);
    }
  }
  p.DrawText(2, Left + 240, Top + 20, 1, GameName(FType), 20, 0, 0, kCasinoText, 0);
  p.DrawText(0, Left + 492, Top + 164, 1, std::to_string(FPage) + "/" + std::to_string(Pages()), 16, 0, 0, kCasinoText, 0);
  // Without a menu handler the mouse counts as (-1, -1), which lies in none of the areas below, so
  // nothing is highlighted.
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX - Left : -1;
  const int32_t my = wb_MenuHandler ? wb_MenuHandler->MouseY - Top : -1;
  if (FSelected != 0 && Table(FSelected).State != kEmpty) {
    const TTable& t = Table(FSelected);
    if (!t.Owner.empty()) {
      p.DrawText(0, Left + 42, Top + 327, 1, "桌号:" + std::to_string(FSelected), 16, 0, 0, kCasinoText, 0);
      p.DrawText(0, Left + 42, Top + 349, 1, "桌长:", 16, 0, 0, kCasinoText, 0);
      const bool hot = mx >= 90 && mx <= 218 && my >= 349 && my < 365;
      p.DrawText(0, Left + 90, Top + 349, 1, t.Owner, 16, 0, 0, hot ? kCasinoHighlight : kCasinoText, 0);
    }
    for (int s = 0; s < 3; ++s) {
      const std::string& name = FSeatNames[static_cast<size_t>(s)];
      if (name.empty()) continue;
      const int top = 369 + 20 * s;
      const bool hot = mx >= 42 && mx <= 170 && my >= top && my < top + 16;
      p.DrawText(0, Left + 42, Top + top, 1, name, 16, 0, 0, hot ? kCasinoHighlight : kCasinoText, 0);
      p.DrawText(0, Left + 218, Top + top, 1, "准备中", 16, 0, 0, kCasinoRed, 0);
    }
  }
  for (int r = 0; r < kPeopleRows; ++r) {
    const int i = FPeopleTop + r;
    if (i >= static_cast<int>(FPeople.size())) break;
    const int top = 335 + 20 * r;
    const bool hot = i == FPeopleSelected || (mx >= 276 && mx <= 496 && my >= top && my < top + 16);
    const TPerson& person = FPeople[static_cast<size_t>(i)];
    p.DrawText(0, Left + 276, Top + top, 1, person.Name, 16, 0, 0, hot ? kCasinoHighlight : kCasinoText, 0);
    p.DrawText(0, Left + 420, Top + top, 1, person.Table ? "第" + std::to_string(person.Table) + "桌" : "未加入", 16, 0,
               0, hot ? kCasinoHighlight : kCasinoText, 0);
  }
  p.DrawPicture(p.PictureNo("cls002"), Left + kCasinoClose.X, Top + kCasinoClose.Y, true);
  p.DrawPicture(p.PictureNo("cwugon8"), Left + kCasinoPrev.X, Top + kCasinoPrev.Y, true);
  p.DrawPicture(p.PictureNo("cwugon9"), Left + kCasinoNext.X, Top + kCasinoNext.Y, true);
  p.DrawPicture(p.PictureNo(FJoinPossible && FBlinkOn ? "amuse05" : "amuse04"), Left + kCasinoJoin.X, Top + kCasinoJoin.Y, true);
  p.DrawPicture(p.PictureNo("amuse06"), Left + kCasinoLeave.X, Top + kCasinoLeave.Y, true);
  const std::string start = StartPicture(IsSimplifiedChinese(false), FStartReady && FBlinkOn);
  p.DrawPicture(p.PictureNo(start), Left + kCasinoStart.X, Top + kCasinoStart.Y, true);
  p.DrawPicture(p.PictureNo("cwugon22"), Left + kCasinoPeopleUp.X, Top + kCasinoPeopleUp.Y, true);
  p.DrawPicture(p.PictureNo("cwugon23"), Left + kCasinoPeopleDown.X, Top + kCasinoPeopleDown.Y, true);
  // At least 1, as it is the divisor below. With ten names more than rows and a top of 5, the
  // slider stands at 335 + 83 * 5 / 10 = 376.
  const int span = std::max<int>(static_cast<int>(FPeople.size()) - kPeopleRows, 1);
  p.DrawPicture(p.PictureNo("cwugon24"), Left + 476, Top + 335 + (418 - 335) * FPeopleTop / span, true);
  for (int i = 0; i < kPageRows; ++i) {
    const int T = FirstOnPage() + i, c = i % 4;
    const int ty = i < 4 ? 50 : 186;
    // Marks the selected table while the player is bound to it or waiting for an answer.
    if (!FFree && T == FSelected) p.DrawPicture(p.PictureNo("amuse23"), Left + 42 + kCasinoColumnStep * c, Top + ty, true);
  }
  // The hover panel is drawn last so it covers the tables, and not at all while the casino menu is
  // open.
  const int under = SessionSlot(&TMinigamesState::wb_CasinoMenu) ? 0 : TableAt(mx, my);
  if (under != 0) {
    const int i = under - FirstOnPage(), c = i % 4;
    p.DrawPicture(p.PictureNo("amuse11"), Left + 42 + kCasinoColumnStep * c, Top + (i < 4 ? 50 : 186), true);
    DrawTablePanel(under, c, i >= 4);
  }
}
