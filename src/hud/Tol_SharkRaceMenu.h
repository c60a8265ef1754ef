#pragma once
// The shark race lobby and the window of one race table. The lobby lists five tables
// (owner, stake, head count); a free row opens a table after three questions (player
// limit, stake currency, stake), a listed one is joined. The table window lists the
// seats; the others mark themselves ready, the owner starts the race once every seat
// up to the limit is ready and may kick a seated player. The server drives both with
// sub-codes of message 172. While either is shown the short-cut bar's clicks and drops
// are ignored.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/WidgetPaint.h"
#include "hud/HudState.h"

// A table as the lobby lists it (14 bytes on the wire).
struct TSharkTable {
  static constexpr size_t kSize = 14;
  uint16_t Number = 0;  // the lobby row, 1..5
  uint8_t Racing = 0;
  int32_t Owner = 0;  // 0: no table
  uint8_t Players = 0;
  uint8_t Limit = 0;
  uint8_t Kind = 0;  // stake currency: 0 none, 1 money, 2 amusement coins
  int32_t Stake = 0;
  // The record at At of Data; false when it does not fit.
  static bool Read(const std::string& Data, size_t At, TSharkTable& Out);
};

// A seat of a table (26 bytes): its player, a text, the record and the ready mark.
struct TSharkSeat {
  int32_t Id = 0;  // 0: empty
  std::string Text;
  uint16_t Wins = 0, Losses = 0;
  uint8_t Ready = 0;
};

// A table with its five seats (144 bytes on the wire; seat 1 is the owner's).
struct TSharkTableRecord {
  static constexpr size_t kSize = 144, kSeatSize = 26;
  TSharkTable Table;
  std::array<TSharkSeat, 5> Seats{};
  // The record at the start of Data; false when it does not fit. A seat text is cut
  // to its 16-byte field whatever its length byte says.
  static bool Read(const std::string& Data, TSharkTableRecord& Out);
};

// A text of the lobby's or the table's grid at its place (against the window) and the
// shift that centres it.
struct TSharkCell {
  std::string Text;
  int32_t X = 0, Y = 0, Offset = 0;
};

class TTol_SharkRaceMenu : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 150, kTop = 35, kRows = 5;
  static constexpr uint32_t kBlinkMs = 250;
  static constexpr int32_t kMoneyStakeMax = 6'000'000, kCoinStakeMax = 6'000;

  TTol_SharkRaceMenu();
  ~TTol_SharkRaceMenu() override;

  // Shows the lobby as the focus (not modal) with the tables of Data (u16 count, then
  // the records); an empty Data shows the empty grid.
  void ShowList(const std::string& Data);
  // Header texts and the rows' defaults; the closed-by-server flag cleared.
  void ResetGrid();
  // One table's change (sub-code 25).
  void UpdateRoom(const TSharkTable& Table);
  // Leaves an open table, ends a running open-table dialogue, hides the lobby and,
  // unless the server closed it, tells the server.
  void Close();
  // The lobby's sub-codes of message 172 (Data after the sub-code byte).
  void OnServerMessage(uint8_t SubCode, const std::string& Data);
  // The race starts: the lobby and its table go without a word to the server.
  void CloseForRace();
  // The join button.
  void Join();
  // The slot of the listed table of that number with an owner; -1 when none.
  int32_t FindRoom(uint16_t Number) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  std::array<TSharkTable, kRows> FTables{};
  int32_t FCount = 0;
  std::array<std::array<TSharkCell, 4>, kRows + 1> FGrid{};  // row 0 the headers
  int32_t FHoverRow = 0, FSelectedRow = 0;
  bool FArmed = false;
  int32_t FChosenSlot = -1;  // -1: open a new table at the selected row
  // The new table while its questions run.
  uint16_t FNewNumber = 0;
  uint8_t FNewLimit = 0, FNewKind = 0;
  int32_t FNewStake = 0;
  bool FBlinkOn = false;
  uint32_t FBlinkTime = 0;
  bool FClosedByServer = false;
  Twb_Button* FCloseButton = nullptr;
  Twb_Button* FJoinButton = nullptr;
  Twb_Button* FLeaveButton = nullptr;
  int32_t FJoinPicture = -1, FJoinBlinkPicture = -1;

 private:
  void SelectRow();
  void AskLimit();
  void AskKind();
  void AskStake();
  void SetRow(int32_t Row, const TSharkTable& Table, bool Listed);
  // Bumped when a dialogue ends from outside: its answers then fall on the floor.
  uint32_t FDialogue = 0;
  bool FAsking = false;
};

class TTol_SmallMenu : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 250, kTop = 35;

  TTol_SmallMenu();
  ~TTol_SmallMenu() override;

  // Shows the table (sub-code 29) and hands its stake to the race.
  void Open(const TSharkTableRecord& Record);
  void ResetRows();
  // Hides the window, shows the lobby again and, unless the server closed the table,
  // tells the server (the owner dissolves the table, another player leaves it).
  void Leave();
  // The action button: ready / not ready, or the owner's start.
  void Action();
  // Every seat from 1 to the player limit is ready.
  bool CheckAllReady() const;
  // The name of a seated player (the race's entrants), empty when none is known.
  std::string EntrantName(int32_t Id) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;

  TSharkTableRecord FRecord;
  std::array<std::string, 5> FNames{};  // the seated players the directory knows
  bool FOwner = false, FAllReady = false, FNotReady = false;
  int32_t FRowsShown = 0;
  int32_t FHoverRow = -1;
  int32_t FKickSeat = 0;
  bool FBlinkOn = false;
  uint32_t FBlinkTime = 0;
  bool FClosedByServer = false;
  std::array<std::array<TSharkCell, 3>, 5> FRows{};
  std::array<int32_t, 4> FActionPictures{-1, -1, -1, -1};  // A, B (owner), C, D (others)
  Twb_Button* FActionButton = nullptr;
  Twb_Button* FLeaveButton = nullptr;
  Twb_Button* FCloseButton = nullptr;
};

// One of the two is there and visible.
inline bool SharkRaceMenuShown() {
  return (SessionSlot(&THudState::wb_SharkRaceMenu) && SessionSlot(&THudState::wb_SharkRaceMenu)->Visible) || (SessionSlot(&THudState::wb_SmallMenu) && SessionSlot(&THudState::wb_SmallMenu)->Visible);
}

// A button of class T of the shark windows on Parent at (X, Y), W x H, showing the
// picture of Key.
template <class T = Twb_Button>
T* SharkButton(Twb_GrBasic* Parent, const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H) {
  auto* b = new T(Parent);
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Key);
  b->Visible = true;
  b->Enabled = true;
  return b;
}

// "一".."十" for 1..10, empty otherwise.
std::string SharkTableNumeral(int32_t N);
