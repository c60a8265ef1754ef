#pragma once
// The background-music chooser of the command panel: six pieces and the map's own
// music. A row plays at once as a preview; OK asks and keeps the piece for the rest
// of the run; Cancel goes back to the kept piece, or to the map's music.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;

class TB_SetBackMusicForm : public Twb_Form {
 public:
  static constexpr int kRows = 7;
  static constexpr int kDefaultRow = 6;  // the map's own music

  TB_SetBackMusicForm();
  ~TB_SetBackMusicForm() override;

  // Focus and modal.
  void ShowModal();
  // The row at the point (screen coordinates), or -1.
  int32_t RowAt(int x, int y) const;
  // Selects the row and plays its music at once.
  void PickRow(int32_t Row);
  void OkClicked();
  // Back to the kept music, or to the map's, and closes for good.
  void CancelAction();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  int32_t FSelected = -1;
  std::string FPrompt;
  Twb_Button* FCloseButton = nullptr;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;

 private:
  void Answered(bool Confirmed, int32_t Row);
};

// The music the player kept with OK; it outlives the window for the whole run.
struct TKeptMusic {
  uint8_t Flag = 0;
  std::string Name;  // at most 20 characters
};
TKeptMusic& KeptMusic();

// The row labels and their music names (row 6: none, the map's own).
const std::array<const char*, TB_SetBackMusicForm::kRows>& MusicRowLabels();
const std::array<const char*, TB_SetBackMusicForm::kRows>& MusicRowNames();

// Opens the chooser (made when missing) as the modal window; nothing outside the world.
void OpenBackMusicForm();

