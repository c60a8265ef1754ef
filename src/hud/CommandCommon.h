#pragma once
// What the command groups share: their notices and who the own figure is.
#include <string>

#include "hud/NoteForm.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace command_common {

inline void CommandNotice(const std::string& text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(text, 0);
}
inline Twb_Man* OwnFigure() { return wb_ManManager ? wb_ManManager->FOwnMan : nullptr; }
// The ids 71..400 are kept for the game's own characters, which most commands refuse
// silently.
inline bool ReservedCommandId() {
  const Twb_Man* own = OwnFigure();
  return own && own->FId >= 71 && own->FId <= 400;
}

}  // namespace command_common
