#pragma once
// The new-ship window: the shipyard's "造 新 船". It lists the six buildable ship
// classes, shows for the class under the mouse its picture, what it costs (money,
// wood, iron, fishing and craftsman levels) and what it gives (durability,
// passengers), checks the player's means when a class is clicked, asks for the
// ship's name and sends the order (9C 01 class, name). The construction starts when
// the server takes it (186/1).
//
// Modal from its fill until it closes; one at a time in wb_DoNewBoat.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_CloseButton;

class TOzm_DoNewBoat : public Twb_Form {
 public:
  static constexpr int32_t kRowPitch = 26, kFirstRow = 90;

  TOzm_DoNewBoat();
  ~TOzm_DoNewBoat() override;

  // The class names, each centred in a 200-pixel column; then the focus and the modal
  // state.
  void Fill();
  // The player's means for the class, at the first shortfall a notice and false.
  static bool CheckRequirements(int32_t Class);
  void OnShipName(bool Ok, const std::string& Text);
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // The class (1..6) of the row at a screen point; 0 for none.
  int32_t ClassAt(int32_t X, int32_t Y) const;

  int32_t FChosen = -1;
  int32_t FPreviewed = -1;
  Twb_CloseButton* FCloseButton = nullptr;
  std::vector<std::string> FNames;
  std::vector<int32_t> FOffsets;
  int32_t FStrip = -1;

 private:
  void TakeModal();
};

// The shipyard's "造 新 船": the window is made (unless open) and filled.
void OpenNewShipWindow();
