#pragma once
// The NPC shop window. While it is open the player is busy: a party invitation fails.
// The shop's prices open it through the game session; closing it ends the shop
// visit and hands it to the window stack to free.
#include <cstdint>

#include "ui/Form.h"

class Twb_Button;

class TFep_Store_Form : public Twb_Form {
 public:
  TFep_Store_Form();
  ~TFep_Store_Form() override;

  // The scroll range for the goods of the current tab: five goods a row, three rows
  // on show.
  void UpdateRows(int32_t Goods);
  void Close();

  void Paint() override;

  int32_t FRows = 0;
  Twb_Button* FCloseButton = nullptr;
};

// The open window, or null.
inline TFep_Store_Form* wb_StoreForm = nullptr;

// Has the game session make the window when it is not open (on the window stack),
// shows it, focuses it and makes it modal; std::logic_error outside the world.
void OpenStoreForm();

// The martial-art study, NPC shop or crafting choice window is open: the player is
// busy and takes no trade.
bool BusyWindowOpen();
