#pragma once
// The windows of the cross-server contest: the lobby, the camp selection and the
// ranking. Each lives in its global while it exists and reads the battles and the
// ranking rows the activity messages keep (CrossBattle.h).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "features/contests/CrossBattle.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_Editor;
class Twb_ScrollButton;

// The lobby: the open battles with their creator's server and name, the game name and
// the head count; a battle is joined or a new one created under a name.
class TQor_WCGForm : public Twb_Form {
 public:
  static constexpr int32_t kShownRows = 14;
  static constexpr int32_t kThumbTop = 42, kThumbBottom = 345;

  TQor_WCGForm();
  ~TQor_WCGForm() override;

  struct TRow {
    std::string Player, Server, Game;
    int32_t Count = 0, Limit = 0;
    uint32_t Id = 0;
  };
  std::vector<TRow> FRows;
  int32_t FTop = 0;       // the first row shown
  int32_t FShown = 0;     // rows shown, at most 14
  int32_t FSelected = -1; // the selected row
  Twb_Button* FJoinButton = nullptr;
  Twb_Button* FCreateButton = nullptr;
  Twb_Button* FCloseButton = nullptr;
  Twb_Button* FUpButton = nullptr;
  Twb_Button* FDownButton = nullptr;
  Twb_ScrollButton* FThumb = nullptr;

  // Refreshes the lobby and gives it the focus, which shows it.
  void Open();
  // Rebuilds the rows from the open battles; the scroll position stays within them.
  void Refresh();
  void Join();
  void AskName();
  void NameEntered(bool Ok, const std::string& Name);
  void NameConfirmed(bool Ok, const std::string& Name);
  // Off the window stack and freed at the next frame.
  void Close();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  // The shown row (0..13) under the screen point; -1 when none.
  int32_t RowAt(int32_t X, int32_t Y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  void PlaceThumb();
  void Recount();
};

// The room of the own battle: sixteen member slots in two camps, a confirm box per
// slot, the map size and the state mode; the creator also shuts slots, removes
// members, sets the mode, starts and closes the battle.
class TQor_WCGSelParty : public Twb_Form {
 public:
  TQor_WCGSelParty();
  ~TQor_WCGSelParty() override;

  struct TSlot {
    std::string Name;
    int32_t Wins = 0, Losses = 0, Rank = 0;
    std::string Tag;
    uint8_t Closed = 0;
  };
  int32_t FBattleNo = 0;  // 1..500
  uint8_t FCreator = 0;
  uint8_t FMode = 0;
  std::array<TSlot, TCrossBattleRecord::kSlots> FSlots{};
  Twb_Button* FCloseButton = nullptr;
  Twb_Button* FStartButton = nullptr;
  Twb_Button* FMapSizeButton = nullptr;

  // Takes the own battle number, decides the creator flag (its buttons moved) and
  // takes the focus.
  void Attach();
  // Fills the slots of the members on the map and the mode from the own battle.
  void LoadMembers();
  // One slot's entry from a member on the map (or emptied when none).
  void FillSlot(int32_t Slot, uint32_t Id);
  void Leave();
  void Start();
  void NextMapSize();
  // Off the window stack and freed at the next frame.
  void Close();
  // The slot (1..16) whose camp marker or confirm box is under the screen point; 0
  // when none.
  int32_t MarkerAt(int32_t X, int32_t Y) const;
  int32_t ConfirmBoxAt(int32_t X, int32_t Y) const;
  // The slot (1..16) whose bar is under the point; 0 when none.
  int32_t BarAt(int32_t X, int32_t Y) const;
  bool StateLabelAt(int32_t X, int32_t Y) const;
  // The details a named slot shows under the mouse.
  std::string HoverText(int32_t Slot) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  const TCrossBattleRecord* Record() const;
  int32_t OwnSlot() const;
  void DrawHover(const Twb_MenuHandler& handler);
};

// The ranking: the board (mode 0), the lookup of one player on a chosen server (mode
// 1) and a page of personal records the server sends (mode 2).
class TQor_WCGHistoryForm : public Twb_Form {
 public:
  static constexpr int32_t kThumbTop = 84;

  TQor_WCGHistoryForm();
  ~TQor_WCGHistoryForm() override;

  struct TRow {
    std::string Text, Tag, Name;
    int32_t Wins = 0, Losses = 0, Rank = 0;
  };
  std::vector<TRow> FRows;           // modes 0 and 2: the rows; mode 1: the searched records
  std::vector<std::string> FServers; // mode 1: the rows
  int32_t FMode = 0;
  int32_t FMaxRows = 14;
  int32_t FTop = 0;
  int32_t FShown = 0;
  int32_t FSelected = -1;  // the chosen server row
  int32_t FResult = -2;    // -2 nothing shown, -1 not found, else a row of FRows
  Twb_Button* FUpButton = nullptr;
  Twb_Button* FDownButton = nullptr;
  Twb_Button* FLookupButton = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
  Twb_Editor* FEditor = nullptr;

  // Mode 0 with at most Limit numbered rows of the ranking table, or mode 1 (the
  // lookup over every used row).
  void Fill(int32_t Mode, int32_t Limit);
  // Mode 2 from the records of a message.
  void FillFromMessage(const std::vector<TCrossRankRecord>& Records);
  void LoadServerList();
  void Lookup();
  // Off the window stack and freed at the next frame.
  void Close();
  void ScrollUp();
  void ScrollDown();
  void ThumbMoved();
  // The shown server row under the screen point (mode 1); -1 when none.
  int32_t ServerRowAt(int32_t X, int32_t Y) const;
  int32_t RowCount() const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  int32_t ThumbBottom() const { return FMode == 1 ? 204 : 320; }
  void Shown();
  void PlaceThumb();
  void SetLookupShown(bool Shown);
};

// The camp and ranking windows, made (and put on the window stack) when there is none.
TQor_WCGSelParty& CampWindow();
TQor_WCGHistoryForm& RankingWindow();
// A fight starts over the cross-server connection: the camp window and the lobby go.
void CloseCrossBattleWindowsForFight();
