#pragma once
// What the server answers to the game master's requests: the list of locked or jailed
// players, the attribute view (the players on the own map, a player's combat
// experience or attribute dump; a click on a row offers the special-function chooser
// for the figure at that place on the map) and the chooser itself.
#include <cstdint>
#include <string>
#include <vector>

#include "features/gm/GMListForm.h"
#include "ui/Form.h"

class TPayloadReader;

// A row of the lock list: id, four blanks, the reason, three blanks, the time. A
// reason the table does not know shows its number.
std::string LockedPlayerLine(uint32_t Id, uint8_t Reason, uint16_t Time);

// The readers of the answers (a record cut short: TPayloadError, nothing shown).
// 156: 7-byte entries (u32 id, u8 reason code, u16 time).
std::vector<std::string> ReadLockedPlayers(TPayloadReader& R);
// 154/4 after its sub-code: the server's reason texts (u8 count, at most 41, each a
// u8-counted text), then 9-byte entries (u32 id, u8 reason index, 4 bytes of time
// whose low 16 bits show). A reason outside the sent texts shows its number.
std::vector<std::string> ReadLockReasonList(TPayloadReader& R);
// 140/5 after its sub-code: up to six (u16 count, u8 value) pairs; the six rows, an
// empty one and the sum. A count past 255 or a seventh pair: TPayloadError.
std::vector<std::string> ReadCombatExperience(TPayloadReader& R);

// The lock list filled (made and stacked when absent) and shown.
void ShowLockList(std::vector<std::string> Rows);
// The attribute view filled and shown.
void ShowAttributeRows(std::vector<std::string> Rows);
// The attribute dump arrived: the command window hides.
void HideGMWindow();

class TSC_LockForm : public TSC_GMListForm {
 public:
  TSC_LockForm();
  ~TSC_LockForm() override;

 protected:
  // A click only selects the row.
  void RunRow(int32_t) override {}
  void PaintHeading() override;
};

class TSC_ShowAtrForm : public TSC_GMListForm {
 public:
  TSC_ShowAtrForm();
  ~TSC_ShowAtrForm() override;
  // The figure at place Row among those on the own map becomes the chooser's player;
  // then the chooser shows. Without the command window nothing happens.
  void OpenChooser(int32_t Row);

 protected:
  void RunRow(int32_t Row) override { OpenChooser(Row); }
};

class TQOR_SelForm : public Twb_Form {
 public:
  TQOR_SelForm();
  ~TQOR_SelForm() override;
  void ShowChooser();
  // Option 0 jumps to the player, option 1 watches him; any click closes the chooser,
  // the attribute view and the command window.
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // The option (0, 1) whose rectangle holds the screen point; -1 none.
  int32_t OptionAt(int X, int Y) const;
  void Close();

 private:
  int32_t FMouseX = -1, FMouseY = -1;
};

