#pragma once
// The state the scene keeps of the map's event system: the flags the effect executor
// and the frame set and clear. Starting events, their texts and the trigger probe are
// the event system's own and log "not built" until it lands.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "scene/Fep_Effect.h"

class TObject;

// One NPC object of the current map as the NPC table takes it: the object's slot (its
// event key), the NPC code, the name, the anchor and second cell, two attribute bytes
// (facing, movement), the NPC flag, the two time-window blocks and the first of the
// dialogue text ids (the NPC's overhead lines).
struct TFep_NpcRecord {
  uint16_t Slot = 0;
  uint16_t Code = 0;
  std::string Name;  // at most 20 bytes
  int32_t X = 0, Y = 0;
  uint8_t AttrA = 0, Flag = 0, AttrB = 0;
  int32_t X2 = 0, Y2 = 0;
  std::array<uint8_t, 5> BlockA{}, BlockB{};
  std::array<int32_t, 10> TextIds{};
};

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

  // Whether the event started.
  bool StartEvent(int32_t event, TObject* npc);
  std::string GetText(int32_t textNo) const;

  // The NPC table reads at most this many NPC objects of a map.
  static constexpr size_t kNpcRecordLimit = 801;
  static constexpr int32_t kObjectSlots = 3200;
  // Loads the map's objects from "pic\NpcMrg3.mrg" (else "pic\NpcMrg2.mrg") by the
  // map number (four digits at least) and keeps its NPC objects in slot order as the
  // NPC records. A map in neither archive has none; a record that does not fit its
  // entry ends the reading with a log line, the records before it kept.
  void LoadMapObjects(int32_t Map);
  // Reads the unpacked entry of a map: a 30-byte header whose last three characters
  // say "map" for 48-pixel cells, a u32 count and the object records.
  void ReadMapObjects(std::string_view Data);

  std::vector<TFep_NpcRecord> FNpcRecords;
  // The hunter objects in slot order, as many as the hunter table reads of a map; the
  // record's facing is attribute A.
  static constexpr size_t kHunterRecordLimit = 501;
  std::vector<TFep_NpcRecord> FHunterRecords;
  // Whether the conditions of the map object with this key hold. The conditions are
  // the event system's; until it reads them every object's hold.
  bool ConditionsMet(int32_t Key) const;
  // Runs the event of the map object with this key for Object; whether one happened.
  bool Happen(TObject* Object, int32_t Key);
  bool FElementScene = false;  // 20-pixel object cells, else 48
};

// Made with the world.
inline TFep_EventPack* wb_EventPack = nullptr;
