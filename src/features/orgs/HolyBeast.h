#pragma once
// The holy beast of a land headquarters: the beast window (its headquarters, name,
// level, experience bar and the animated beast, with a feeding button), the feeding
// window that lists the items the beast eats and asks how many to feed, and the
// leader's window for the feeding amount per unit. The beast records come from the
// server (level and series 169/51, experience 169/50).
#include <cstdint>

#include "features/orgs/WorkshopRules.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;
class TOzm_Grid;

class Tqor_NewHoly : public Twb_Form {
 public:
  // Copies the record of the headquarters the player stands at.
  Tqor_NewHoly();
  ~Tqor_NewHoly() override;

  void Open();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  uint16_t FrameDelay = 100;
  uint32_t LastFrameTime = 0;
  uint8_t FrameIndex = 0;
  // The copy of the beast's record (not refreshed while the window is open).
  uint8_t Series = 0;
  uint8_t Level = 0;
  int32_t Experience = 0;
  int32_t Sprite = 0;
  uint8_t HqNumber = 0;
  Twb_CloseButton* FCloseButton = nullptr;
  int32_t FFramePicture = -1;  // "gstove1"
  int32_t FBarPicture = -1;    // "gstove2"
  int32_t FButtonPicture = -1; // "lote01"

 private:
  bool FClosed = false;
};

class Tqor_HolyGrowItem : public Twb_Form {
 public:
  Tqor_HolyGrowItem();
  ~Tqor_HolyGrowItem() override;

  // The bag's feeding items for the beast of the headquarters the player stands at.
  void FillFeedingItems();
  // A right click on an item: asks how many to feed.
  void AskAmount(uint16_t Item, uint16_t Value);
  void OnAmount(bool Ok, int32_t Amount);
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  bool AskingAmount = false;
  int32_t MaxAmount = -1;
  uint16_t ChosenItem = 0;
  Twb_Button* FCloseButton = nullptr;
  TOzm_Grid* FGrid = nullptr;

 private:
  bool FClosed = false;
};

class TInputEditForm : public Twb_Form {
 public:
  TInputEditForm();
  ~TInputEditForm() override;

  void Open();
  void Confirm();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;

  Twb_Editor* FEditor = nullptr;
  Twb_Button* FConfirmButton = nullptr;
  Twb_Button* FCancelButton = nullptr;

 private:
  bool FClosed = false;
};

// The workshop menu's beast entry: the window when none is open.
void OpenHolyBeastWindow();
// A battle begins: an open beast window goes.
void CloseHolyBeastWindow();
// The command panel's feeding amount for headquarters 1..8 that the leader's
// organisation holds: the window, unless one is open or the beast is not upgraded.
void OpenFeedUnitWindow(int32_t Headquarters);
