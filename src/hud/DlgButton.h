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
  // The names: the table-server list, or the normal list (with the broadcast
  // channel while the game-master view is on).
  Twb_DlgButton(Twb_GrBasic* parent, bool tableList, bool gameMaster);

  // The index and the caption of its name (empty past the names).
  void SetIndex(int32_t index);
  void MouseDown(TShiftState shift, int x, int y) override;

  std::vector<std::string> FNames;
  int32_t FIndex = 0;
  bool FTableList = false;
  // Run after a click stepped the channel (the panel focuses its chat editor).
  std::function<void(int32_t)> OnStep;
};
