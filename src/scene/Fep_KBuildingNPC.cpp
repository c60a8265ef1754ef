/*
 * Keeps the tables of placed modules and turns layout records, built-in defaults and editor
 * actions into entries of them. Placing makes a round trip: PlaceModel makes the model current in
 * the view, the view supplies its size and layer to AddStoredModule, and the returned index ties
 * the drawn pictures to their record. A stored module goes into the current slot and into slot 0
 * under one index. Redraw runs the other way, showing records without adding any. CurrentSlot is
 * worked out afresh on each call, so a change of map or battle redirects later calls.
 */
#include "scene/Fep_KBuildingNPC.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "scene/Fep_KDraw.h"
#include "world/BeastRecords.h"
#include "world/FightState.h"
#include "world/SceneState.h"

namespace {

// The building models a player can click.
constexpr int16_t kClickable[] = {3, 33, 34, 35, 72, 73, 74, 80, 93, 94, 95, 96, 97, 160, 161, 162};

// Both ends of the range are included. With Counting set, Item belongs to Low and rises by one per
// model: 95 in the row 93 to 97 gives 44003 + 2 = 44005.
struct TItemRow {
  uint8_t Low, High;
  uint16_t Item;
  bool Counting;  // the item counts up with the model
};
constexpr TItemRow kItems[] = {
    {1, 1, 45001, false},     {2, 2, 45002, false},     {3, 3, 45004, false},     {4, 5, 45005, false},
    {29, 30, 45005, false},   {46, 49, 45005, false},   {6, 8, 45012, false},     {38, 39, 45012, false},
    {50, 58, 45012, false},   {91, 91, 45012, false},   {12, 12, 45006, false},   {31, 32, 45006, false},
    {13, 13, 45007, false},   {14, 25, 45008, false},   {26, 28, 45009, false},   {33, 34, 45003, false},
    {35, 35, 45004, false},   {36, 37, 45015, false},   {65, 65, 45015, false},   {67, 67, 45015, false},
    {92, 92, 45015, false},   {40, 41, 45016, false},   {66, 66, 45016, false},   {68, 71, 45016, false},
    {42, 43, 45010, false},   {44, 45, 45011, false},   {59, 62, 45013, false},   {63, 64, 45014, false},
    {72, 72, 45017, false},   {80, 80, 45017, false},   {73, 74, 45018, false},   {75, 76, 45019, false},
    {77, 78, 45020, false},   {79, 79, 46001, false},   {85, 85, 46002, false},   {87, 87, 46003, false},
    {93, 97, 44003, true},    {98, 98, 45028, false},   {155, 155, 45028, false}, {99, 99, 45029, false},
    {156, 156, 45029, false}, {100, 100, 45025, false}, {101, 101, 45026, false}, {102, 102, 45027, false},
    {103, 103, 45023, false}, {104, 104, 45024, false}, {160, 162, 41391, true},
};

// The banner line of the grounds, by slot: column, first and last row.
struct TBannerRow {
  int32_t Slot, Column, First, Last;
};
constexpr TBannerRow kBanners[] = {{12, 148, 87, 122}, {14, 152, 96, 116}, {16, 150, 92, 122}, {18, 151, 93, 113},
                                   {20, 146, 96, 116}, {22, 146, 96, 116}, {24, 150, 92, 122}, {26, 151, 93, 113}};

struct TPlaced {
  uint8_t Model, Column, Row;
};
constexpr TPlaced k9606[] = {{126, 81, 100}, {93, 83, 102}, {122, 110, 123}, {123, 89, 120}, {124, 78, 106},
                             {125, 77, 98}};
constexpr TPlaced k9607[] = {{127, 82, 101}, {153, 83, 104}, {94, 83, 101},  {128, 146, 121},
                             {129, 128, 122}, {130, 107, 121}, {131, 86, 121}};
constexpr TPlaced k9608[] = {{95, 88, 106}, {133, 117, 125}, {134, 104, 128}, {135, 95, 128}, {136, 84, 123}};
constexpr TPlaced k9609[] = {{97, 83, 101},  {137, 143, 118}, {138, 130, 117}, {139, 111, 117},
                             {140, 92, 117}, {141, 86, 107},  {142, 86, 97}};
constexpr TPlaced k9610[] = {{96, 83, 101},   {144, 150, 118}, {145, 140, 118}, {147, 129, 117}, {148, 99, 118},
                             {149, 92, 117},  {150, 76, 118},  {151, 88, 100},  {152, 114, 119}, {154, 84, 108}};

// The beast model each named ground's own altar carries.
constexpr int16_t kGroundBeasts[] = {93, 94, 95, 97, 96, 160, 161, 162};  // 9606..9613

}  // namespace

// The model number is the index into FObjects, so a model added to kClickable must stay below
// kModels (163). Models not listed keep a null pointer, which ModuleObject hands out.
TFep_KBuildingNPC::TFep_KBuildingNPC(TFep_KDraw& View) : FView(View) {
  for (int16_t model : kClickable) FObjects[static_cast<size_t>(model)] = std::make_unique<TFep_NPCModule>(model);
}

TFep_KBuildingNPC::~TFep_KBuildingNPC() = default;

// ---- Slots ----

int32_t TFep_KBuildingNPC::SlotOfMap(int32_t Map) {
  // Grounds and halls interleave: 9606 gives 12, 9706 gives 13, 9614 gives -1. The result 0 stands
  // both for map 9600 and for a map outside the two ranges.
  const int32_t hundreds = Map / 100, n = Map % 100;
  if (hundreds != 96 && hundreds != 97) return 0;
  if (n > 13) return -1;
  return n * 2 + (hundreds == 97 ? 1 : 0);
}

// BattleMap is written only when the answer is true, so a caller's starting value survives a false
// result.
bool TFep_KBuildingNPC::SiegeBattle(int32_t* BattleMap) {
  const TFightState* fight = wb_FightState;
  if (!fight) return false;
  const uint8_t kind = fight->FBattleKind;
  if (!(kind == 11 || kind == 13 || kind == 15 || (kind == 12 && Within(fight->FMapId, 9601, 9603)))) return false;
  if (BattleMap) *BattleMap = fight->FMapId;
  return true;
}

int32_t TFep_KBuildingNPC::CharacterMap() { return wb_SceneState ? wb_SceneState->FMapNo : 0; }

int32_t TFep_KBuildingNPC::CurrentSlot() {
  int32_t battleMap = 0;
  // A battle looks at the last two digits alone and so lands in an even slot: 9603 gives 6.
  if (SiegeBattle(&battleMap)) return battleMap % 100 <= 13 ? battleMap % 100 * 2 : -1;
  return SlotOfMap(CharacterMap());
}

// ---- Tables ----

uint16_t TFep_KBuildingNPC::ItemOfModel(int32_t Model) {
  for (const TItemRow& row : kItems)
    if (Within(Model, row.Low, row.High)) return static_cast<uint16_t>(row.Item + (row.Counting ? Model - row.Low : 0));
  return 0;
}

int32_t TFep_KBuildingNPC::HeightOfModel(int32_t Model) {
  switch (Model) {
    case 1: case 2: return 6;
    case 12: return 9;
    case 13: return 12;
    case 36: case 37: case 42: case 43: return 5;
    case 75: case 76: return 11;
    case 77: case 78: return 15;
    case 93: case 95: case 97: case 161: case 162: return 7;
    case 94: case 96: case 160: return 8;
    default: return Within(Model, 79, 86) ? 1 : 0;
  }
}

bool TFep_KBuildingNPC::IsAltar(int32_t Model) { return Within(Model, 93, 97) || Within(Model, 160, 162); }

int32_t TFep_KBuildingNPC::StateForPoints(uint16_t Item, int32_t Points) {
  // 12 points give state 4, 13 give state 3, and 26 leave the state alone. Zero also gives -1, so
  // the ruined states 1 and 2 do not come from here.
  if (Within(Item, 45023, 45028)) return Within(Points, 1, 12) ? 4 : Within(Points, 13, 25) ? 3 : -1;
  if (Item == 45029) return Within(Points, 1, 15) ? 3 : -1;
  return -1;
}

TFep_NPCModule* TFep_KBuildingNPC::ModuleObject(int32_t Model) const {
  return Model >= 0 && Model < kModels ? FObjects[static_cast<size_t>(Model)].get() : nullptr;
}

const TFep_Module* TFep_KBuildingNPC::CurrentModule(int32_t Index) const {
  const int32_t slot = CurrentSlot();
  if (slot < 0 || Index < 0 || Index >= kModules) return nullptr;
  // A free entry within range still yields a pointer, with Model 0; null means no slot or a bad
  // index. It points into the live table, so a later clearing or placing shows through it.
  return &Slot(slot)[static_cast<size_t>(Index)];
}

int16_t TFep_KBuildingNPC::ModelAt(int32_t Index) const {
  const TFep_Module* m = CurrentModule(Index);
  return m ? m->Model : 0;
}

// ---- Adding ----

namespace {

void Fill(TFep_Module& M, int16_t Model, int32_t Column, int32_t Row, int32_t Depth, int32_t Width, int32_t Layer) {
  // The whole record is reset first, so State and the other fields of a former module do not carry
  // over. Height stays 0 here; AddStoredModule sets it afterwards, while edit entries keep 0.
  M = TFep_Module{};
  M.Item = TFep_KBuildingNPC::ItemOfModel(Model);
  M.Model = Model;
  M.Column = static_cast<uint16_t>(Column);
  M.Row = static_cast<uint16_t>(Row);
  M.Layer = static_cast<uint8_t>(Layer);
  M.Width = Width;
  M.Depth = Depth;
}

}  // namespace

int32_t TFep_KBuildingNPC::AddStoredModule(int16_t Model, int32_t Column, int32_t Row, int32_t Depth, int32_t Width,
                                           int32_t Layer) {
  const int32_t slot = CurrentSlot();
  if (slot < 0) return -1;
  TTable& table = Slot(slot);
  const auto free = std::find_if(table.begin(), table.end(), [](const TFep_Module& m) { return m.Model == 0; });
  if (free == table.end()) return -1;
  const auto index = static_cast<size_t>(free - table.begin());
  Fill(*free, Model, Column, Row, Depth, Width, Layer);
  free->Height = HeightOfModel(Model);
  ++FCounts[static_cast<size_t>(slot)];
  TFep_Module& copy = Slot(0)[index];
  // Slot 0's entry is overwritten without asking whether it is free, so the two tables match only
  // if they are emptied together, as ClearLayout does.
  copy = *free;
  ++FCounts[0];
  // The altars stand on fixed footprints; the battle's copy of 94 covers one cell.
  if (Model == 93 || Model == 95 || Model == 97 || Model == 161 || Model == 162) {
    // This replaces the size passed in, in both tables, after the copy was made. With the anchor
    // at column 83, row 102, the altar covers columns 81 to 83 and rows 101 to 102.
    free->Width = copy.Width = 3;
    free->Depth = copy.Depth = 2;
  } else if (Model == 96 || Model == 160) {
    free->Width = copy.Width = 2;
    free->Depth = copy.Depth = 2;
  } else if (Model == 94) {
    copy.Width = copy.Depth = 1;
  }
  return static_cast<int32_t>(index);
}

int32_t TFep_KBuildingNPC::AddEditModule(int16_t Model, int32_t Column, int32_t Row, int32_t Depth, int32_t Width,
                                         int32_t Layer) {
  const auto end = FEdit.begin() + kEditLimit;
  // The lowest free entry is used, so a hole left by RemoveEditModule is filled first, and the
  // index order need not be the order of placing.
  const auto free = std::find_if(FEdit.begin(), end, [](const TFep_Module& m) { return m.Model == 0; });
  if (free == end) {
    AddNotice("布置物不能超过1400个物品");
    return -1;
  }
  Fill(*free, Model, Column, Row, Depth, Width, Layer);
  ++FEditCount;
  return static_cast<int32_t>(free - FEdit.begin());
}

void TFep_KBuildingNPC::RemoveEditModule(int32_t Index) {
  if (Index < 0 || Index >= kModules) return;
  TFep_Module& m = FEdit[static_cast<size_t>(Index)];
  // The stock return needs the model number, so it must come before the record is cleared. An
  // entry already free returns nothing, which keeps a repeated removal from adding stock twice.
  if (m.Model != 0) FView.ReturnToStock(FView.CatalogueBaseOf(m.Model));
  m = TFep_Module{};
}

void TFep_KBuildingNPC::PlaceModel(uint8_t Model, uint8_t Column, uint8_t Row) {
  // The view takes size, parts and layer from FModel, so the right model has to be current before
  // placing. A failed placing is dropped here without a report.
  if (FView.FModel.Id != Model) FView.SelectModel(Model);
  FView.PlaceStoredModel(Column, Row);
}

void TFep_KBuildingNPC::PlaceEditModel(uint8_t Model, uint8_t Column, uint8_t Row) {
  if (FView.FModel.Id != Model) FView.SelectModel(Model);
  FView.PlaceEditModel(Column, Row);
}

// ---- Layouts ----

void TFep_KBuildingNPC::ClearLayout() {
  FView.ClearView();
  // The counts of all slots go to zero, though just slot 0 and the current slot are emptied.
  FCounts.fill(0);
  const int32_t slot = CurrentSlot();
  for (TFep_Module& m : Slot(0)) m.Model = 0;
  if (slot > 0)
    for (TFep_Module& m : Slot(slot)) m.Model = 0;
}

void TFep_KBuildingNPC::Redraw(const TTable& Table, int32_t& Count, bool AlsoSlotZero) {
  FView.ClearView();
  for (size_t i = 0; i < Table.size(); ++i) {
    const TFep_Module& m = Table[i];
    if (m.Model == 0) continue;
    // ShowModule draws whichever model is current, so the selection comes first. The table index
    // goes along so that a picture can be traced back to its record.
    FView.SelectModel(static_cast<uint16_t>(m.Model));
    FView.ShowModule(m.Column, m.Row, static_cast<int32_t>(i));
    ++Count;
    if (AlsoSlotZero) ++FCounts[0];
  }
}

bool TFep_KBuildingNPC::NeedsDefaults(int32_t SlotIndex) const {
  const TTable& table = Slot(SlotIndex);
  const int32_t map = CharacterMap();
  if (!SiegeBattle() && Within(map, 9606, 9613)) {
    // Map 9612 gives index 6 and so beast 161. These beasts must agree with what
    // BuildDefaultLayout places for the map, or the defaults would be added again at each redraw.
    const int16_t beast = kGroundBeasts[map - 9606];
    return std::none_of(table.begin(), table.end(), [beast](const TFep_Module& m) { return m.Model == beast; });
  }
  const int32_t count = FCounts[static_cast<size_t>(SlotIndex)];
  if (count <= 0) return true;
  // On 9601 to 9605 the defaults put the altar last, so an altar at the last counted place tells
  // that they already stand. The cap at kModules keeps the index inside the table.
  return !IsAltar(table[static_cast<size_t>(std::min(count, kModules) - 1)].Model);
}

void TFep_KBuildingNPC::ShowZoneLayout() {
  const int32_t slot = CurrentSlot();
  FCounts.fill(0);
  if (slot < 0) {
    FView.ClearView();
  } else {
    Redraw(Slot(slot), FCounts[static_cast<size_t>(slot)], true);
    // NeedsDefaults reads the count that Redraw has just made, so it cannot be asked earlier.
    if (NeedsDefaults(slot)) BuildDefaultLayout();
  }
  FView.RebuildWalkMask();
}

void TFep_KBuildingNPC::ShowEditLayout() {
  FEditCount = 0;
  Redraw(FEdit, FEditCount, false);
  FView.RebuildEditWalkMask();
}

void TFep_KBuildingNPC::CopyZoneToEdit() {
  FEditCount = 0;
  FEdit.fill(TFep_Module{});
  const int32_t slot = CurrentSlot();
  if (slot >= 0) {
    // PlaceEditModel also adds pictures to the view; ShowEditLayout below empties the view and
    // draws the finished table once. Beyond 1,400 modules the rest are left out, with a notice for
    // each. States are not carried over.
    for (const TFep_Module& m : Slot(slot))
      if (m.Model != 0)
        PlaceEditModel(static_cast<uint8_t>(m.Model), static_cast<uint8_t>(m.Column), static_cast<uint8_t>(m.Row));
  }
  ShowEditLayout();
}

void TFep_KBuildingNPC::LoadZoneLayout(int32_t SlotIndex) {
  if (SlotIndex < 0 || SlotIndex >= kSlots) return;
  if (SlotIndex == 0) return;
  Slot(0) = Slot(SlotIndex);
  FCounts[0] = FCounts[static_cast<size_t>(SlotIndex)];
}

void TFep_KBuildingNPC::SetModuleState(int32_t Index, uint8_t State) {
  if (Index < 0 || Index >= kModules) return;
  // Both copies are marked because they have different readers: WallJoins looks at slot 0,
  // DrawZoneObject at the slot of the siege or map.
  Slot(0)[static_cast<size_t>(Index)].State = State;
  if (const int32_t slot = CurrentSlot(); slot >= 0) Slot(slot)[static_cast<size_t>(Index)].State = State;
}

void TFep_KBuildingNPC::SaveUndo() {
  FUndo = FEdit;
  FUndoCount = FEditCount;
}

void TFep_KBuildingNPC::SwapUndo() {
  std::swap(FEdit, FUndo);
  std::swap(FEditCount, FUndoCount);
  ShowEditLayout();
}

void TFep_KBuildingNPC::BuildDefaultLayout() {
  const int32_t slot = CurrentSlot();
  if (slot < 0) return;
  if (!SiegeBattle() && slot % 2 == 0) {
    // Used for even slots without a row in kBanners: eight models at column 90, rows 45 to 80 in
    // steps of 5.
    TBannerRow line{slot, 90, 45, 80};
    for (const TBannerRow& row : kBanners)
      if (row.Slot == slot) line = row;
    for (int32_t r = line.First; r <= line.Last; r += 5)
      PlaceModel(42, static_cast<uint8_t>(line.Column), static_cast<uint8_t>(r));
  }
  const int32_t map = CharacterMap();
  switch (map) {
    case 9601: PlaceModel(93, 32, 64); break;
    case 9602: PlaceModel(94, 32, 64); break;
    case 9603: PlaceModel(95, 32, 64); break;
    case 9604: PlaceModel(97, 32, 64); break;
    case 9605: PlaceModel(96, 32, 64); break;
    default: break;
  }
  const TPlaced* begin = nullptr;
  const TPlaced* end = nullptr;
  int16_t from = 0, to = 0;
  uint8_t column135 = 0;
  switch (map) {
    case 9606: begin = std::begin(k9606), end = std::end(k9606); break;
    case 9607: begin = std::begin(k9607), end = std::end(k9607); break;
    case 9608: begin = std::begin(k9608), end = std::end(k9608); break;
    // 9612 borrows the table of 9608 with altar 95 turned into 161; 9611 and 9613 do the same with
    // 96 to 160 and 97 to 162. The replacement has to match kGroundBeasts.
    case 9612: begin = std::begin(k9608), end = std::end(k9608), from = 95, to = 161, column135 = 161; break;
    case 9609: begin = std::begin(k9609), end = std::end(k9609); break;
    case 9613: begin = std::begin(k9609), end = std::end(k9609), from = 97, to = 162; break;
    case 9610: begin = std::begin(k9610), end = std::end(k9610); break;
    case 9611: begin = std::begin(k9610), end = std::end(k9610), from = 96, to = 160; break;
    default: break;
  }
  for (const TPlaced* p = begin; p != end; ++p) {
    const uint8_t model = from && p->Model == from ? static_cast<uint8_t>(to) : p->Model;
    // 9612 keeps its gate house 135 far to the east.
    const uint8_t column = column135 && p->Model == 135 ? column135 : p->Column;
    PlaceModel(model, column, p->Row);
  }
  FCounts[static_cast<size_t>(slot)] = FCounts[0];
}

// ---- Messages and files ----

void TFep_KBuildingNPC::ReceiveLayout(const std::vector<uint8_t>& Records) {
  if (CurrentSlot() < 0) {
    WriteErrorLog("headquarters layout for map " + std::to_string(CharacterMap()) + " dropped: the map has no slot");
    return;
  }
  ClearLayout();
  // A trailing piece shorter than a record is ignored, and a record with model 0 is skipped.
  for (size_t at = 0; at + 3 <= Records.size(); at += 3)
    if (Records[at] != 0) PlaceModel(Records[at], Records[at + 1], Records[at + 2]);
  BuildDefaultLayout();
  FView.RebuildWalkMask();
}

void TFep_KBuildingNPC::PlaceSiegeRecords(const std::vector<uint8_t>& Records) {
  if (CurrentSlot() < 0) return;
  ClearLayout();
  // At most 3,000 records are read, yet the slot holds 1,500 modules; placings past that fail and
  // draw nothing. The caller adds the defaults and rebuilds the walk mask.
  for (size_t at = 0; at + 4 <= Records.size() && at < 3000 * 4; at += 4)
    if (Records[at] != 0) PlaceModel(Records[at], Records[at + 1], Records[at + 2]);
}
