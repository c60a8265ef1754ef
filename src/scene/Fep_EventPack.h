#pragma once
// The state the scene keeps of the map's event system: the flags the effect executor
// and the frame set and clear. Starting events, their texts and the trigger probe are
// the event system's own and log "not built" until it lands.
#include <cstdint>
#include <string>

#include "scene/Fep_Effect.h"

class TObject;

class TFep_EventPack {
 public:
  uint8_t FTalkShown = 0;
  uint8_t FWaitingResult = 0;
  uint8_t FBusy = 0;
  uint32_t FBusyTime = 0;
  uint8_t FNpcFight = 0;  // the event NPC's fight value goes with a fight request
  // The composite talk: a spare effect whose text a composite start sets and whose
  // replies the composite replies of several events collect.
  TFep_Effect FComposite;

  void StartEvent(int32_t event, TObject* npc);
  std::string GetText(int32_t textNo) const;
};

// Made with the world.
inline TFep_EventPack* wb_EventPack = nullptr;
