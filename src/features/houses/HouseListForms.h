#pragma once
// The two scrolling lists of a house: the authorised names of the house or of one of
// its pieces of storage furniture (with whether the house's organisation is
// authorised), and the game table's chooser of 30 small games. Twelve rows show at a
// time; the buttons and the thumb scroll one row at a time.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_ScrollButton;

class THouseListForm : public Twb_Form {
 public:
  static constexpr int32_t kShownRows = 12;
  static constexpr int32_t kThumbTop = 78, kThumbBottom = 300;

  // The rows shown from the first row; focus and modal.
  void Open();
  void Close();
  void ScrollUp();
  void ScrollDown();
  // The thumb's top for the first row.
  int32_t ThumbY() const;
  // The thumb dragged: the first row follows its place.
  void ThumbMoved();
  // The thumb put where the first row places it.
  void PlaceThumb();
  int32_t Count() const { return static_cast<int32_t>(FEntries.size()); }

  std::vector<std::string> FEntries;
  int32_t FFirstRow = 0;
  int32_t FShownRows = 0;
  Twb_ScrollButton* FThumb = nullptr;

 protected:
  // The track, the buttons and the close button (its picture and place).
  void AddControls(const std::string& CloseKey, int32_t CloseX, int32_t CloseY, int32_t CloseW, int32_t CloseH);
  void PaintTrack();
  virtual void Forget() = 0;
};

class Twix_PermitFriListForm : public THouseListForm {
 public:
  Twix_PermitFriListForm();
  ~Twix_PermitFriListForm() override;
  void Paint() override;
  // The organisation line of the header.
  std::string OrgLine() const;
  bool FOrgPermitted = false;

 protected:
  void Forget() override;
};

class Twix_Game_BoardForm : public THouseListForm {
 public:
  Twix_Game_BoardForm();
  ~Twix_Game_BoardForm() override;
  // Fills the 30 games, then as THouseListForm::Open.
  void OpenGames();
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  // The shown row whose name band holds the window point; -1 for none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  // A row picked: its game starts and the chooser closes.
  void PickRow(int32_t Row);
  int32_t FMouseRow = -1;

 protected:
  void Forget() override;
};

// A list of authorised names: the window made when there is none, the names
// appended, the organisation flag set when it is 1, and opened when Show.
void ShowPermitList(const std::vector<std::string>& Names, uint8_t OrgFlag, bool Show);
// The game table's chooser opened (the game-table flag set).
void OpenGameBoard();
