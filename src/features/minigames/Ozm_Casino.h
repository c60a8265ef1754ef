#pragma once
// The game hall: the tables of one game type page by page, who sits where, opening a
// table with the settings the pop-ups collect, joining, leaving and, for the owner,
// starting the game once every seat is taken. The server decides everything; the hall
// sends its requests and mirrors the answers (server message 184, sub-codes 32 to 42).
// One hall at a time, lent to wb_Casino while it lives.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/minigames/CasinoRules.h"
#include "ui/Form.h"

class TPayloadReader;

class TOzm_Casino : public Twb_Form {
 public:
  struct TTable {
    uint8_t State = 0;
    uint8_t Seats = 0;
    std::string Owner;
    std::array<int32_t, casino::kMaxSeats> Ids{};
    uint8_t MoveTime = 0;
    uint8_t Coin = 0;
    std::string Description;
  };
  struct TBlink {
    uint8_t Frame = 0;
    uint32_t Time = 0;
    uint16_t Delay = 0;
  };
  struct TRow {
    uint8_t State = 0;
    uint8_t Seats = 0;
    std::array<std::string, casino::kMaxSeats> Names;
    std::array<int32_t, casino::kMaxSeats> Ids{};
    std::array<uint8_t, casino::kMaxSeats> Figures{};
    std::array<TBlink, casino::kMaxSeats> Blinks{};
  };
  struct TPerson {
    std::string Name;
    uint8_t Table = 0;
  };

  static constexpr int32_t kLeft = 263, kTop = 0, kWidth = 538, kHeight = 507;
  static constexpr uint32_t kButtonBlinkMs = 250;
  static constexpr int kPeopleRows = 6;

  TOzm_Casino();
  ~TOzm_Casino() override;

  // Made on the first page: takes the chosen type, puts itself on the stack, focused.
  void Begin(uint8_t Type);

  // ---- The server's messages ----
  void LoadPage(TPayloadReader& R);
  // 35 with result 1: the opened table's record (the hall's type only).
  void UpdateTable(uint8_t Type, TPayloadReader& R);
  void SeatPlayer(uint8_t Table, int32_t Id);
  void UnseatPlayer(uint8_t Table, int32_t Id);
  void CloseTable(uint8_t Table);
  void AddPeople(const std::vector<int32_t>& Ids);
  void RemovePerson(int32_t Id);
  // 39: the game of the awaited table starts and the hall goes.
  void StartTableGame(uint8_t Table);

  // ---- The player's actions ----
  void JoinClick();
  void LeaveClick();
  void StartClick();
  void PrevPage();
  void NextPage();
  // Sends the closing request, hands the cursor back and goes.
  void Close();
  // Goes without a request.
  void Dismiss();
  // The opening request with the kept settings (a public table's password blank).
  void OpenWithKeptSettings();

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

  // Blinks of the buttons and the seat figures, at the start of every draw.
  void Animate(uint32_t Now);

  bool OnPage(int Table) const { return Table >= FirstOnPage() && Table < FirstOnPage() + casino::kPageRows; }
  int FirstOnPage() const { return (FPage - 1) * casino::kPageRows + 1; }
  uint8_t Pages() const { return static_cast<uint8_t>(FTableCount / casino::kPageRows); }
  bool OwnsSelected() const;
  TTable& Table(int T) { return FTables[static_cast<size_t>(T - 1)]; }
  TRow& RowOf(int T) { return FRows[static_cast<size_t>((T - 1) % casino::kPageRows)]; }

  uint8_t FType = 0;
  uint8_t FTableCount = 16;
  uint8_t FPage = 1;
  uint8_t FSelected = 0;
  uint8_t FGameTable = 0;
  uint8_t FCoin = 0;
  // The settings the pop-ups collect.
  uint8_t FPrivacy = 1;
  std::string FPassword = std::string(casino::kPasswordBytes, ' ');
  uint8_t FMoveTime = 0;
  uint32_t FStake = 0;
  std::string FNote;
  std::array<std::string, 3> FSeatNames;  // seats 2..4 of the selected table
  std::vector<TPerson> FPeople;
  int FPeopleTop = 0, FPeopleShown = 0, FPeopleSelected = -1;
  bool FFree = true;
  bool FSettingsKept = false;
  bool FJoinPossible = false;
  bool FStartReady = false;
  // The buttons' shared blink.
  bool FBlinkOn = false;
  uint32_t FBlinkTime = 0;
  std::array<TTable, casino::kTables> FTables{};
  std::array<TRow, casino::kPageRows> FRows{};

 private:
  void FillRow(int T);
  void ClearRow(int T);
  void SetSeat(int T, int Seat, int32_t Id);
  void ClearTable(int T);
  void ChangePage(uint8_t Page);
  void ClickTable(int T);
  bool ClickName(int x, int y);
  void ResetPeopleScroll();
  int TableAt(int x, int y) const;
  void DrawTablePanel(int T, int c, bool bottom);
  bool FGone = false;
};

// The game type the game-type pop-up chose for the hall to take (0: none).
uint8_t& CasinoChosenType();
// The cursor the command panel set aside for the hall is handed back.
void CasinoCursorHandBack();
