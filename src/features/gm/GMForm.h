#pragma once
// The game master's command window: 22 commands, whose rows depend on the own player
// id and on whether the machine sits on the in-house net. A row asks for the player id
// and the command's other values through the shared input dialogs and sends one
// game-master request. F9 opens it; the frame loop reads its repeat command (every
// FRepeatMinutes minutes, 0 off, it sends command 15 with FRepeatValue).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/gm/GMListForm.h"

class Twb_TextInputForm;

// The address of the house's own machines: there every row of the window works.
inline constexpr const char* kGMInHouseAddress = "172.31.9.44";

// What a click on a row does before any dialog.
enum class TGMRowAccess { Go, Refused, Nothing };

// The labels of rows 1..22 for the own id (no list for an id outside the game masters'
// ranges); on the in-house net list X follows the id's list.
std::vector<std::string> GMCommandList(int32_t OwnId, bool InHouse);
// The permission of row Row (1-based) for the own id; on the in-house net every row goes.
TGMRowAccess GMRowAccess(int32_t OwnId, bool InHouse, int32_t Row);
// The command number of row Row (1-based): row 6 is 22, rows 7..22 are row - 1.
uint8_t GMCommandOfRow(int32_t Row);

// Where a new window reads the machine's IPv4 address (the platform's probe; tests
// give their own, none puts the probe back).
void SetGMAddressProbe(std::function<std::string()> Probe);

class TSC_GMForm : public TSC_GMListForm {
 public:
  static constexpr int32_t kRows = 22;
  TSC_GMForm();
  ~TSC_GMForm() override;

  // F9: the window of the session (made and stacked when absent), list shown modal.
  static void OpenFromKey();
  // Row index (0-based) of the list: the permission check, then the command.
  void RunCommand(int32_t Row);
  // Own id 300..400: the figures standing on the own map, in the attribute view.
  void ListPlayersOnMap();
  // Watching the battle of player Id: the fight prepared as a watch and requested.
  static void Watch(int32_t Id);
  // Row 20: the name labels at the feet; for ids 300..400 also the element scene's
  // upper layers and the hidden NPCs of kind 41.
  static void ToggleDisplay(int32_t OwnId);
  // Hidden, off the stack and freed with the next frame; the next F9 makes a new one.
  void Dismiss();

  uint8_t FCommand = 0;
  std::string FLocalAddress;
  // The name typed for rows 9 and 15: it follows those commands (8 and 14) only.
  std::string FGMText;
  int32_t FItemPlayerId = 0;
  // Row 16: the watched player and, in monitor mode, the minutes between repeats.
  uint32_t FRepeatValue = 0;
  int32_t FRepeatMinutes = 0;
  uint8_t FMonitorFlag = 0;
  // Row 3's player (the repeat-jump key sends to him) and the chooser's player.
  int32_t FJumpTarget = 0;
  int32_t FChooserTarget = 0;

 protected:
  void RunRow(int32_t Row) override { RunCommand(Row); }
  void PaintHeading() override;

 private:
  bool InHouse() const { return FLocalAddress == kGMInHouseAddress; }
  // The plain command with the remembered text where it belongs; kept for the repeat key.
  void SendCommand(int64_t Id, uint8_t Kind);
  void AskId(const std::string& Prompt, std::function<void(int32_t)> Then);
  void RunItemRequest();
  void RunMonitor();
};

