#pragma once
// The state the scene keeps of the map's event system: the flags the effect executor
// and the frame set and clear. Starting events, their texts and the trigger probe are
// the event system's own and log "not built" until it lands.
#include <cstdint>
#include <string>

class TObject;

class TFep_EventPack {
 public:
  uint8_t FTalkShown = 0;
  uint8_t FWaitingResult = 0;
  uint8_t FBusy = 0;
  uint32_t FBusyTime = 0;
  uint8_t FNpcFight = 0;  // the event NPC's fight value goes with a fight request

  void StartEvent(int32_t event, TObject* npc);
  std::string GetText(int32_t textNo) const;
};

// Made with the world.
inline TFep_EventPack* wb_EventPack = nullptr;
