#pragma once
// Lookups and feedback that the handlers of characters, parties and chat share: the
// known player and the character on the map of an id (null when none), the one-line
// notice, the ride map's figure, and the bound of a map position the server sends.
#include <cstdint>
#include <string>

#include "engine/util/EngineLog.h"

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

// Map positions are pixels of at most 0xFFFF, the u16 every other message carries them
// in. The few messages that send them as u32 are held to the same bound once, where
// they enter, so that no later sum with a view origin or a drawing offset can
// overflow: false, with one error-log line naming the message, for a position no map
// has (the message then places nothing).
inline constexpr uint32_t kLargestMapPixel = 0xFFFF;
inline bool OnSomeMap(uint32_t X, uint32_t Y, const char* Message) {
  if (X <= kLargestMapPixel && Y <= kLargestMapPixel) return true;
  EngineLogError(std::string(Message) + ": position (" + std::to_string(X) + ", " + std::to_string(Y) +
                ") lies on no map; refused");
  return false;
}

}  // namespace handlers
