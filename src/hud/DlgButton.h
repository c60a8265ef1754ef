#pragma once
// The chat channel button of the control panel: it keeps the channel names of the
// connection mode in force when it was made and the current channel, and shows that
// channel's name. A click steps to the next channel.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Button.h"

class Twb_DlgButton : public Twb_Button {
 public:
  // The names: the table-server list (also in guest mode), or the normal list (with the broadcast
  // channel while the game-master view is on).
  Twb_DlgButton(Twb_GrBasic* parent, bool tableList, bool gameMaster);

  // The index and the caption of its name (empty past the names).
  void SetIndex(int32_t index);
  void MouseDown(TShiftState shift, int x, int y) override;
  // A text button without a picture: it takes the mouse over its whole bounds.
  void Draw(Twb_MenuHandler& handler) override;
  // The channel after INDEX: past 7 (past 8 for a game master) back to 0; with three
  // entries past 2; under the edition flags past 6.
  static int32_t NextIndex(int32_t index, bool gameMaster, bool threeEntries, bool editionLimit);
  // The client plays as a guest on another server (and not in the cross-server mode):
  // the button then has three channels.
  static bool GuestMode();

  std::vector<std::string> FNames;
  int32_t FIndex = 0;
  bool FTableList = false;
  // Run after a click stepped the channel (the panel focuses its chat editor).
  std::function<void(int32_t)> OnStep;
};
