#pragma once
// The treasure map reader: one sentence naming the sea zone and the spot of a
// treasure. When the own character stands on that map within 200 pixels of the spot
// (each way) the sentence ends with a question and the confirm button digs, or
// worships while the worship event runs. Opened by the map item from the bag (mode 1:
// digging uses the remembered bag entry) and by the server (mode 0: digging sends the
// remembered item). Modal, one at a time; nearness is judged once, when it opens.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;

class TOzm_Treasure : public Twb_Form {
 public:
  static constexpr int32_t kNear = 200;
  static constexpr uint16_t kFirstSeaMap = 9800;

  TOzm_Treasure();

  // Reads the 6 bytes (map number, x, y: 16 bits each, low byte first), builds the
  // sentence and becomes the focused modal window. False, and nothing changed, for
  // data shorter than 6 bytes or a map number below the first sea map.
  bool Start(const std::string& Data, uint8_t Mode);
  // The data names a sea zone; logs why not.
  static bool ValidData(const std::string& Data);
  void Confirm();
  void Cancel();
  // Leaves the stack and is freed; clears its slot.
  void Close();

  void Paint() override;

  Twb_Button* FConfirmButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  uint16_t FZone = 0;
  uint16_t FX = 0, FY = 0;
  std::string FText;
  uint8_t FReady = 0;
  uint8_t FMode = 0;
  bool FClosed = false;
};

// Opens a reader with the map data unless one is open; the data refused by Start
// opens nothing (logged). True when a reader was opened.
bool OpenTreasureMap(const std::string& Data, uint8_t Mode);
