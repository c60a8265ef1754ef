#pragma once
// Lookups and feedback that the handlers of characters, parties and chat share: the
// known player and the character on the map of an id (null when none), the one-line
// notice, and the ride map's figure.
#include <cstdint>
#include <string>

#include "hud/NoteForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

namespace handlers {

inline Twb_Player* KnownPlayer(int32_t id) {
  return wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(id)) : nullptr;
}

inline Twb_Man* ManOnMap(int32_t id) {
  return wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)) : nullptr;
}

inline void Notice(const std::string& text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(text, 0);
}

// Characters on this map ride the alternate figure.
inline void MarkRiderOnRideMap(Twb_Man& man, uint16_t map) {
  constexpr uint16_t kRideMap = 3345;
  constexpr uint16_t kRideFigure = 10102;
  if (map != kRideMap) return;
  man.FAltFigure = 1;
  man.FAltFigureCode = kRideFigure;
}

}  // namespace handlers
