#pragma once
// What the world's NPCs and hunters need of the current map's event system: their
// records in the map's object table, the texts of their lines, whether their
// conditions hold, and starting their events. The scene's event system
// (scene/Fep_EventPack.h) is these map events, and setting its global points
// wb_MapEvents at it as well. Null while there is none.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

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

class TMapEvents {
 public:
  // Freed while the world still sees it: the world no longer does.
  virtual ~TMapEvents();
  // Queues the effects of event Event for Source (the object whose event it is); false
  // for an event the map does not have.
  virtual bool StartEvent(int32_t event, TObject* npc) = 0;
  // The text of an id; empty for an id the tables do not have.
  virtual std::string GetText(int32_t textNo) const = 0;
  // Whether the hunter of the map object with this key may close in on the player.
  virtual bool HunterMayApproach(int32_t Key) const = 0;
  // Runs the events of the map object with this key for Object, up to the first that
  // runs; whether one ran.
  virtual bool Happen(TObject* Object, int32_t Key) = 0;

  // The NPC objects and the hunter objects of the map, in slot order (a hunter
  // record's facing is attribute A).
  std::vector<TFep_NpcRecord> FNpcRecords;
  std::vector<TFep_NpcRecord> FHunterRecords;
};

inline TMapEvents* wb_MapEvents = nullptr;
inline TMapEvents::~TMapEvents() {
  if (wb_MapEvents == this) wb_MapEvents = nullptr;
}
