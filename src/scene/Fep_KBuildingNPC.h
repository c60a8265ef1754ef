#pragma once
// The placed objects ("modules") of every organisation headquarters the client has
// been told about: one table of 1,500 modules per headquarters map (28 slots: the
// grounds 96xx in the even slots, the halls 97xx in the odd ones), the table the
// layout editor works on with its undo copy, and one clickable object per building
// model. Slot 0 doubles as the battle's copy: every stored module is written there
// too, and the battle reads and marks it.
//
// Owned by the headquarters view (TFep_KDraw), which draws what is placed here.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Object.h"

class TFep_KDraw;

// A placed object. The footprint covers columns Column - Width + 1 .. Column and rows
// Row - Depth + 1 .. Row: the anchor is its last cell both ways.
struct TFep_Module {
  uint16_t Item = 0;
  int16_t Model = 0;  // 0 = free entry
  uint16_t Column = 0;
  uint16_t Row = 0;
  uint8_t Layer = 0;
  uint8_t State = 0;  // 0 intact; 1, 2 ruined; 3 damaged; 4 badly damaged
  int32_t Width = 0;
  int32_t Depth = 0;
  int32_t Height = 0;  // extra screen height in rows of 32 pixels
};

// A building a player can click: the mouse pick and the hover label know it by its
// class and its model.
class TFep_NPCModule : public TObject {
 public:
  explicit TFep_NPCModule(int16_t Model) : FModel(Model) {}
  int16_t FModel = 0;
};

class TFep_KBuildingNPC {
 public:
  static constexpr int32_t kSlots = 28;
  static constexpr int32_t kModules = 1500;
  static constexpr int32_t kEditLimit = 1400;
  static constexpr int32_t kModels = 163;
  using TTable = std::array<TFep_Module, kModules>;

  explicit TFep_KBuildingNPC(TFep_KDraw& View);
  ~TFep_KBuildingNPC();
  TFep_KBuildingNPC(const TFep_KBuildingNPC&) = delete;
  TFep_KBuildingNPC& operator=(const TFep_KBuildingNPC&) = delete;

  // ---- Slots ----
  // The slot of a map: (map mod 100) x 2 for 96xx, + 1 for 97xx, 0 for other maps; -1
  // for a 96xx or 97xx map whose last two digits exceed 13 (it has none).
  static int32_t SlotOfMap(int32_t Map);
  // Whether a siege battle decides the slot (kinds 11, 13, 15; 12 on 9601..9603), and
  // its battle map.
  static bool SiegeBattle(int32_t* BattleMap = nullptr);
  // The slot of the siege battle's map, else of the character's map.
  static int32_t CurrentSlot();
  // The character's map (the scene controller's).
  static int32_t CharacterMap();

  // ---- Tables ----
  static uint16_t ItemOfModel(int32_t Model);
  static int32_t HeightOfModel(int32_t Model);
  static bool IsAltar(int32_t Model);
  // The state a building of Item gets at Points hit points left; -1 leaves it.
  static int32_t StateForPoints(uint16_t Item, int32_t Points);

  // Adds to the current slot and to slot 0 at the same index; -1 when the slot is full
  // (or the map has none): index 0 is a module like any other, so it cannot say so.
  int32_t AddStoredModule(int16_t Model, int32_t Column, int32_t Row, int32_t Depth, int32_t Width, int32_t Layer);
  // Adds to the editing table; -1 with the notice when its first 1,400 entries are used.
  int32_t AddEditModule(int16_t Model, int32_t Column, int32_t Row, int32_t Depth, int32_t Width, int32_t Layer);
  void RemoveEditModule(int32_t Index);
  // Makes the model current in the view when it is not, then places it and draws it.
  void PlaceModel(uint8_t Model, uint8_t Column, uint8_t Row);
  void PlaceEditModel(uint8_t Model, uint8_t Column, uint8_t Row);
  void ClearLayout();
  void BuildDefaultLayout();
  void ShowZoneLayout();
  void ShowEditLayout();
  void CopyZoneToEdit();
  void LoadZoneLayout(int32_t Slot);
  void SetModuleState(int32_t Index, uint8_t State);
  int16_t ModelAt(int32_t Index) const;
  void SaveUndo();
  void SwapUndo();
  // The layout message (180/8): records of model, column and row after the sub-code.
  void ReceiveLayout(const std::vector<uint8_t>& Records);
  // A siege's layout file: records of model, column, row and a spare byte; only whole
  // records are read. The siege slot is emptied first.
  void PlaceSiegeRecords(const std::vector<uint8_t>& Records);

  // The clickable object of a model (null for the others).
  TFep_NPCModule* ModuleObject(int32_t Model) const;
  TTable& Slot(int32_t Index) { return FSlots[static_cast<size_t>(Index)]; }
  const TTable& Slot(int32_t Index) const { return FSlots[static_cast<size_t>(Index)]; }
  // The module record behind module index Index of the current slot (null for none).
  const TFep_Module* CurrentModule(int32_t Index) const;

  // ---- State ----
  // Drawing scratch: the model of the module being drawn, the screen place of the last
  // beast figure drawn.
  int16_t FDrawnModel = 0;
  int32_t FBeastX = 0;
  int32_t FBeastY = 0;
  std::array<int32_t, kSlots> FCounts{};
  int32_t FEditCount = 0;
  int32_t FUndoCount = 0;
  TTable FEdit{};
  TTable FUndo{};

 private:
  // Empties the view and redraws it from Table, counting into Count (and slot 0's).
  void Redraw(const TTable& Table, int32_t& Count, bool AlsoSlotZero);
  // Whether the redraw of a slot places the defaults: no entry, or no altar at the last
  // counted place; on the named grounds 9606..9613 (whose defaults do not end with
  // their altar) only while the map's own beast is missing, so they stand once.
  bool NeedsDefaults(int32_t SlotIndex) const;

  TFep_KDraw& FView;
  std::vector<TTable> FSlots = std::vector<TTable>(kSlots);
  std::array<std::unique_ptr<TFep_NPCModule>, kModels> FObjects;
};
