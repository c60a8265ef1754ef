#pragma once
// The scripted objects of the current map: event areas, encounter areas, NPCs and
// hunters, each kept whole in the slot its record names. The event pack owns the one
// table of the game stage (wb_ObjArray points at it while the world lives).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// A test of the own character's attributes that a hunter needs before it closes in;
// code 0 tests nothing.
struct TFep_Requirement {
  uint8_t Code = 0;
  uint8_t Comparison = 0;
  int32_t Value = 0;
};

// One map object as its record gives it.
struct TFep_Object {
  static constexpr uint8_t kEventArea = 0, kEncounterArea = 1, kNpc = 2, kHunter = 3;

  int32_t X = 0, Y = 0;  // anchor cell; X -1 is never hit
  uint8_t AttrA = 1;
  int32_t Number = -1;  // the NPC number; -1 marks a free slot
  std::string Name;     // at most 19 bytes
  int32_t Slot = -1;
  int32_t Extra = -1;
  uint8_t Type = kEventArea;
  int32_t Width = 0, Height = 0;  // pixels
  uint8_t AttrB = 0;
  int32_t X2 = 0, Y2 = 0;
  std::array<uint8_t, 5> BlockA{255, 255, 255, 255, 255}, BlockB{255, 255, 255, 255, 255};
  std::vector<int32_t> Events;
  uint8_t Flag = 0;
  uint8_t Rate = 0;  // encounter areas: the percentage of the encounter roll
  int32_t ExtraValue = -1;
  TFep_Requirement RequirementA, RequirementB;  // hunters only

  bool Used() const { return Number != -1; }
  void Assign(const TFep_Object& Source) { *this = Source; }
  // Whether the map pixel (PX, PY) lies in the object with cells of CellSize pixels:
  // an event area spans width x height from its anchor, the other types lie within
  // half of them around it and are never hit while the own character is Hidden.
  bool Contains(int32_t PX, int32_t PY, int32_t CellSize, bool Hidden) const;
};

class TFep_objArray {
 public:
  static constexpr int32_t kSlots = 3200;
  TFep_objArray() : FSlots(kSlots) {}

  // Frees every slot and sets the count to 0.
  void ClearAll();
  // The lowest free slot, or -1.
  int32_t FindFreeSlot() const;
  // The object of a used slot, or null.
  const TFep_Object* Used(int32_t Slot) const;
  TFep_Object& Slot(int32_t Index) { return FSlots[static_cast<size_t>(Index)]; }
  const TFep_Object& Slot(int32_t Index) const { return FSlots[static_cast<size_t>(Index)]; }

  int32_t FCount = 0;  // records read from the map's entry
  TFep_Object FSpare;  // filled by the server before it is copied into a free slot

 private:
  std::vector<TFep_Object> FSlots;
};

// Present from the world's creation to its release.
inline TFep_objArray* wb_ObjArray = nullptr;
