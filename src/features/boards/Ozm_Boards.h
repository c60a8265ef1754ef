#pragma once
// The top-ten boards: the chooser of a family of rankings (opened by a map object's
// effect) and the board the server answers a ranking request with (message 57).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/boards/BoardRules.h"
#include "ui/Form.h"

class Twb_Button;
class TOzm_Label;

class TOzm_billboard : public Twb_Form {
 public:
  static constexpr int kShownRows = 17;
  TOzm_billboard();
  ~TOzm_billboard() override;

  // Fills the list of family Type (1, 2 or 3), then focus and modal.
  void Open(int Type);
  void Close();
  // The entry whose name's area holds the point (screen coordinates), or -1.
  int32_t EntryAt(int x, int y) const;
  // The name's area of entry I: left, top, right, bottom.
  TRect EntryRect(int32_t I) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  int FType = 0;
  std::vector<boards::TChooserEntry> FEntries;
  int32_t FShownRows = 0;
  int32_t FSelected = -1;
  Twb_Button* FCloseButton = nullptr;
};

class TOzm_TenBoard : public Twb_Form {
 public:
  explicit TOzm_TenBoard(std::string Title = std::string());
  ~TOzm_TenBoard() override;

  // Stores the places and shows the board as the modal focus.
  void Open(const std::array<boards::TBoardPlace, 10>& Places);
  void Close();

  void Paint() override;

  std::string FTitle;
  std::array<boards::TBoardPlace, 10> FPlaces{};
  std::array<TOzm_Label*, 10> FLabels{};
  Twb_Button* FCloseButton = nullptr;
};

// The chooser of family Type, unless a chooser or a board is open already.
void OpenBoardChooser(int Type);
