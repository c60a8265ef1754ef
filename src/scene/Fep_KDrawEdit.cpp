// The headquarters layout editor on the view: the three building catalogues with the
// organisation's stock, choosing, turning, placing, removing and picking up objects
// on the editing table, the editor's cursor and mouse, the undo, and the layout sent
// to the server when the editor closes. The editor's window (features/orgs) shows the
// catalogue and passes its buttons on; it learns of stock changes through the
// session's TZoneStockChanged.
#include <algorithm>

#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "net/requests/OrgRequests.h"
#include "scene/Fep_KDraw.h"
#include "scene/KFep_CachePic.h"
#include "ui/Cursor.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"

namespace {

using TEntry = TFep_KDraw::TCatalogueEntry;

// Each row gives name, base model, number of variants and a starting stock of 0; the real stock
// comes later through SetStock. The variant count drives both StandsFor and RotateModel, so {"幡",
// 42, 2, 0} covers models 42 and 43.
constexpr TEntry kTableA[] = {
    {"石墙", 1, 1, 0},   {"木墙", 2, 1, 0},   {"木制箭塔", 12, 1, 0}, {"石制箭塔", 13, 1, 0},
    {"木制城门", 76, 1, 0}, {"石制城门", 78, 1, 0}, {"幡", 42, 2, 0},       {"武器架", 36, 2, 0},
    {"木箭坑", 79, 1, 0}, {"火龙阵", 85, 1, 0}, {"落石海", 87, 1, 0},
};
constexpr TEntry kTableB[] = {
    {"万岳字画", 4, 2, 0},    {"苍松字画", 29, 2, 0},  {"枫红字画", 31, 2, 0},   {"万花朝宗毯", 26, 1, 0},
    {"格子地毯", 27, 1, 0},   {"龙凤呈祥毯", 28, 1, 0}, {"虎皮地毯", 14, 4, 0},   {"棕熊皮地毯", 18, 4, 0},
    {"黑熊皮地毯", 22, 4, 0}, {"长形屏风", 38, 2, 0},  {"横形屏风", 40, 2, 0},   {"单人床", 33, 2, 0},
    {"双人床", 3, 2, 0},      {"矮几", 65, 1, 0},      {"茶几", 91, 1, 0},       {"长桌", 68, 2, 0},
    {"大理石长桌", 70, 2, 0}, {"圆桌", 66, 1, 0},      {"方桌", 91, 1, 0},       {"竹制方桌", 67, 1, 0},
    {"圆椅", 50, 1, 0},       {"方椅", 51, 4, 0},      {"石制长椅", 59, 2, 0},   {"木制长椅", 61, 2, 0},
    {"太师椅", 55, 4, 0},     {"龙椅", 63, 2, 0},      {"无锁柜子", 73, 2, 0},   {"有锁柜子", 72, 2, 0},
    {"幡", 42, 2, 0},         {"旗帜", 44, 2, 0},      {"落地花瓶", 92, 1, 0},   {"落地烛", 8, 1, 0},
    {"威风八面", 46, 2, 0},   {"气震山河", 48, 2, 0},
};
constexpr TEntry kTableC[] = {
    {"石墙", 98, 2, 0},   {"木柱", 99, 2, 0},   {"箭塔", 100, 1, 0}, {"火箭塔", 101, 1, 0}, {"冰箭塔", 102, 1, 0},
    {"毒气柱", 103, 1, 0}, {"喷火柱", 104, 1, 0}, {"石门", 78, 1, 0},  {"石柱", 1, 1, 0},
};

// Size must be the real row count of the table, since InitCatalogues copies that many rows and
// CatalogueRows reports it as the number of listed entries. A value other than A or B falls
// through to table C.
const TEntry* TableOf(TFep_KDraw::TCatalogue Which, size_t& Size) {
  switch (Which) {
    case TFep_KDraw::kCatalogueA: Size = std::size(kTableA); return kTableA;
    case TFep_KDraw::kCatalogueB: Size = std::size(kTableB); return kTableB;
    default: Size = std::size(kTableC); return kTableC;
  }
}

// The most of one kind of defensive object a layout may hold: the models counted, and
// the name its refusal gives.
struct TLimit {
  int16_t Base;
  // A second model shares the first one's allowance: with 98 and 155 both counted against 50,
  // thirty of one and twenty of the other already fill it.
  int16_t Model, Variant;  // the models counted (Variant 0: none)
  int32_t Most;
  const char* Name;
};
constexpr TLimit kLimits[] = {
    {1, 1, 0, 50, "石柱"},      {77, 77, 0, 50, "石门"},    {78, 78, 0, 50, "石门"},    {100, 100, 0, 30, "箭塔"},
    {101, 101, 0, 20, "火箭塔"}, {102, 102, 0, 20, "冰箭塔"}, {103, 103, 0, 15, "毒气柱"}, {104, 104, 0, 15, "喷火柱"},
    {99, 99, 156, 80, "木柱"},  {98, 98, 155, 50, "石墙"},
};

void SetSceneKind(uint8_t Kind) {
  if (wb_SceneState) wb_SceneState->FSceneKind = Kind;
}

}  // namespace

// ---- Catalogues ----

void TFep_KDraw::InitCatalogues() {
  for (uint8_t t = 0; t < 3; ++t) {
    size_t size = 0;
    const TEntry* table = TableOf(static_cast<TCatalogue>(t), size);
    FCatalogues[t].assign(table, table + size);
    // Catalogue B is widened from its 34 listed rows to 42. The added rows have Base 0, which is
    // why the lookups below treat base 0 as no entry.
    FCatalogues[t].resize(static_cast<size_t>(kCatalogueSizes[t]));
    // The undo stock gets the same length as its catalogue, because SaveUndo and SwapUndo walk
    // both with one index.
    FUndoStock[t].assign(FCatalogues[t].size(), 0);
  }
}

TFep_KDraw::TCatalogue TFep_KDraw::CatalogueOfMap(int32_t Map) {
  // A siege is tested first, so it builds from A whatever the map number is. Otherwise 9605 gives
  // A, 9606 gives C and 9614 gives B.
  if (TFep_KBuildingNPC::SiegeBattle() || Map < 9606) return kCatalogueA;
  return Within(Map, 9606, 9613) ? kCatalogueC : kCatalogueB;
}

TFep_KDraw::TCatalogue TFep_KDraw::CurrentCatalogue() const {
  return CatalogueOfMap(TFep_KBuildingNPC::CharacterMap());
}

int32_t TFep_KDraw::CatalogueRows(TCatalogue Which) {
  size_t size = 0;
  TableOf(Which, size);
  return static_cast<int32_t>(size);
}

// Four bases pair with a model that does not follow them in number, so the range rule would be
// wrong for them. Base 98 with two variants would claim 99, which is an entry of its own; here it
// claims 98 and 155. An ordinary base such as 14 with four variants claims 14 to 17.
bool TFep_KDraw::StandsFor(const TCatalogueEntry& Entry, int32_t Model) {
  if (Entry.Base == 0) return false;
  switch (Entry.Base) {
    case 3: return Model == 3 || Model == 35;
    case 72: return Model == 72 || Model == 80;
    case 98: return Model == 98 || Model == 155;
    case 99: return Model == 99 || Model == 156;
    default: return Model >= Entry.Base && Model < Entry.Base + Entry.Variants;
  }
}

// Reads the constant table rather than the stocked copy, so it needs no view and works before
// InitCatalogues has run.
const char* TFep_KDraw::NameOfBase(TCatalogue Which, int32_t Base) {
  size_t size = 0;
  const TEntry* table = TableOf(Which, size);
  for (size_t i = 0; i < size; ++i)
    if (table[i].Base == Base) return table[i].Name;
  return "";
}

// The answer depends on where the character stands: model 80 gives 72 while catalogue B is
// current, but 0 under A or C, which have no entry for it.
int32_t TFep_KDraw::CatalogueBaseOf(int32_t Model) const {
  for (const TCatalogueEntry& e : FCatalogues[CurrentCatalogue()])
    if (StandsFor(e, Model)) return e.Base;
  return 0;
}

void TFep_KDraw::SetCatalogueEntry(int32_t Model) { FModel.KindBase = static_cast<uint16_t>(CatalogueBaseOf(Model)); }

// The stock is written into all three catalogues, because a base can be listed in more than one:
// 78 stands in A and C, 42 in A and B. The event goes out even when no entry matched.
void TFep_KDraw::SetStock(int32_t Code, int32_t Stock) {
  if (Code == 75) Code = 76;
  if (Code == 77) Code = 78;
  for (std::vector<TCatalogueEntry>& table : FCatalogues)
    for (TCatalogueEntry& e : table)
      if (e.Base != 0 && e.Base == Code) e.Stock = static_cast<int16_t>(Stock);
  RaiseGameEvent(TZoneStockChanged{});
}

// Only the current catalogue is charged, and a stock of 0 is never taken below zero. The caller
// must look at the result, since the event is raised whether or not anything was taken.
bool TFep_KDraw::TakeFromStock(int32_t Base) {
  std::vector<TCatalogueEntry>& table = FCatalogues[CurrentCatalogue()];
  const auto e = std::find_if(table.begin(), table.end(), [Base](const TCatalogueEntry& x) { return x.Base == Base; });
  bool taken = false;
  // Base 0 has to be ruled out here, because the search would otherwise find one of the empty
  // padding rows of catalogue B.
  if (Base != 0 && e != table.end() && e->Stock > 0) {
    --e->Stock;
    taken = true;
  }
  RaiseGameEvent(TZoneStockChanged{});
  return taken;
}

void TFep_KDraw::ReturnToStock(int32_t Base) {
  std::vector<TCatalogueEntry>& table = FCatalogues[CurrentCatalogue()];
  const auto e = std::find_if(table.begin(), table.end(), [Base](const TCatalogueEntry& x) { return x.Base == Base; });
  if (Base != 0 && e != table.end()) ++e->Stock;
  RaiseGameEvent(TZoneStockChanged{});
}

void TFep_KDraw::SelectCatalogueEntry(int32_t Entry) {
  const std::vector<TCatalogueEntry>& table = FCatalogues[CurrentCatalogue()];
  // The bound is the number of listed rows, not the vector's size, so the empty rows at the end of
  // B cannot be chosen.
  if (Entry < 0 || Entry >= CatalogueRows(CurrentCatalogue())) return;
  const TCatalogueEntry& e = table[static_cast<size_t>(Entry)];
  // Choosing the row already in hand changes nothing, so a turned object keeps its direction.
  if (e.Base == FModel.KindBase) return;
  // A kind that has run out is dropped again at every frame while its row is chosen.
  if (e.Stock == 0) return SelectModel(0);
  FArmed = true;
  SelectModel(static_cast<uint16_t>(e.Base));
  FModel.Variant = 0;
}

// Turns the chosen model to the next variant of its entry. The count wraps at the entry's
// variants: base 14 has four, so variant 3 gives (3 + 1) % 4 = 0 and model 14 again. Nothing
// happens without a chosen kind or when the current catalogue does not list it.
void TFep_KDraw::RotateModel() {
  const std::vector<TCatalogueEntry>& table = FCatalogues[CurrentCatalogue()];
  const uint16_t base = FModel.KindBase;
  const auto e = std::find_if(table.begin(), table.end(), [base](const TCatalogueEntry& x) { return x.Base == base; });
  if (base == 0 || e == table.end() || e->Variants == 0) return;
  // The paired models turn into each other; the second of a pair goes back to its
  // base, so a stone wall never turns into the wooden pillar of the next entry.
  uint16_t next = 0;
  switch (FModel.Id) {
    case 3: next = 35; break;
    case 72: next = 80; break;
    case 98: next = 155; break;
    case 99: next = 156; break;
    case 35: case 80: case 155: case 156: next = base; break;
    default: {
      const auto variant = static_cast<uint8_t>((FModel.Variant + 1) % e->Variants);
      SelectModel(static_cast<uint16_t>(base + variant));
      FModel.Variant = variant;
      return;
    }
  }
  // The variant is read before SelectModel and written back after it, so a turn within a pair
  // leaves the number as it was; the pair is told apart by the model alone.
  const uint8_t variant = FModel.Variant;
  SelectModel(next);
  FModel.Variant = variant;
}

// ---- Placing, removing, picking up ----

void TFep_KDraw::PlaceCurrentModel(int32_t Column, int32_t Row) {
  if (FModel.Id == 0 || !Within(Column, 0, kGrid - 1) || !Within(Row, 0, kGrid - 1) || !CanPlace(Column, Row)) return;
  const int32_t base = FModel.KindBase;
  for (const TLimit& limit : kLimits) {
    if (limit.Base != base) continue;
    // Counts what already stands on the editing table, so the object that would be number Most + 1
    // is refused: with 50 stone walls placed, the next one only raises the notice.
    const int32_t n = static_cast<int32_t>(std::count_if(
        FLayouts->FEdit.begin(), FLayouts->FEdit.end(), [&limit](const TFep_Module& m) {
          return m.Model != 0 && (m.Model == limit.Model || (limit.Variant != 0 && m.Model == limit.Variant));
        }));
    if (n >= limit.Most) {
      AddNotice(std::string(limit.Name) + "布置数量已达上限");
      return;
    }
  }
  // An exhausted stock drops the model from the cursor, so a held button does not keep trying with
  // it.
  if (!TakeFromStock(base)) {
    SelectModel(0);
    return;
  }
  // A full table places nothing: the object stays in the stock.
  if (PlaceEditModel(Column, Row) < 0) ReturnToStock(base);
  if (FShowOverlay) RebuildEditWalkMask();
}

void TFep_KDraw::RemoveAt(int32_t Column, int32_t Row) {
  HitTestEdit(Column, Row);
  // Entry 0 of the hit list is the module with the lowest table index on the cell, so one call
  // removes one object even where several lie on top of each other. The hit test has already left
  // out the fixed buildings.
  if (FHitCount == 0 || FHitList[0] < 0) return;
  FLayouts->RemoveEditModule(FHitList[0]);
  FLayouts->ShowEditLayout();
  if (FShowOverlay) RebuildEditWalkMask();
}

void TFep_KDraw::PickUpAt(int32_t Column, int32_t Row) {
  HitTestEdit(Column, Row);
  if (FHitCount == 0 || FHitList[0] < 0) return;
  // The model is read before the removal, because afterwards the index can no longer be relied on
  // to name this object.
  const int16_t model = FLayouts->FEdit[static_cast<size_t>(FHitList[0])].Model;
  FEditMode = kCarry;
  FLayouts->RemoveEditModule(FHitList[0]);
  FLayouts->ShowEditLayout();
  SelectModel(static_cast<uint16_t>(model));
  if (FShowOverlay) RebuildEditWalkMask();
}

void TFep_KDraw::DrawEditCursor(int32_t ViewX, int32_t ViewY) {
  int32_t c = 0, r = 0;
  ScreenToCell(FMouseX, FMouseY, c, r);
  if (FEditMode == kRemove || FEditMode == kPickUp) {
    if (!wb_ScreenPic) return;
    int32_t x = 0, y = 0;
    CellToPixel(c, r, x, y);
    const TRect marker = FEditMode == kRemove ? TRect{0, 66, 96, 99} : TRect{0, 99, 96, 132};
    // The marker frames are 96 x 33 pixels, so taking off 48 and 16 centres the frame on the
    // cell's point.
    wb_ScreenPic->DrawRect(x - ViewX - 48, y - ViewY - 16, FMarker, marker, 1);
    return;
  }
  if (FModel.Id == 0) return;
  // The preview asks the same rule as the placing itself, so the shade passed on, 0 for allowed
  // and 1 for refused, agrees with it. The call also refreshes FLastCanPlace at each drawn frame.
  const bool ok = CanPlace(c, r);
  for (int32_t i = 0; i < FModel.PartCount; ++i) {
    const TModelPart& p = FModel.Parts[static_cast<size_t>(i)];
    FCache->DrawAtCell(ViewX, ViewY, 0, 0, ok ? 0 : 1, p.Picture, 2, r + p.Row, c + p.Column);
  }
}

// ---- The editor's mouse ----

void TFep_KDraw::EditorPress(bool Right) {
  if (!FArmed) return;
  if (Right) return RotateModel();
  // The undo is saved once for each press, not for each object, so one undo takes back everything
  // placed while the button was held.
  SaveUndo();
  FClickPending = true;
}

void TFep_KDraw::EditorRelease() {
  FClickPending = false;
  // Releasing the button arms the put-down of a carried object for the next press.
  FPlaceOnce = true;
}

// Runs the current tool again at every tick while the button is down. In place mode this lays a
// row of objects as the mouse moves; CanPlace refuses a cell that the previous tick has just
// filled.
void TFep_KDraw::EditorTick() {
  if (!FClickPending) return;
  int32_t c = 0, r = 0;
  ScreenToCell(FMouseX, FMouseY, c, r);
  switch (FEditMode) {
    case kPlace: PlaceCurrentModel(c, r); break;
    case kRemove: RemoveAt(c, r); break;
    case kPickUp: PickUpAt(c, r); break;
    case kCarry:
      // The tick that picks an object up clears FPlaceOnce, so the same held press cannot put it
      // straight down again. Release sets the flag, and the next press then places the object once
      // and empties the cursor.
      if (FPlaceOnce) {
        PlaceCurrentModel(c, r);
        SelectModel(0);
      }
      break;
    default: break;
  }
  FPlaceOnce = false;
}

void TFep_KDraw::SaveUndo() {
  FLayouts->SaveUndo();
  for (size_t t = 0; t < FCatalogues.size(); ++t)
    for (size_t i = 0; i < FCatalogues[t].size(); ++i) FUndoStock[t][i] = FCatalogues[t][i].Stock;
}

// Layout and stock are exchanged with the saved ones rather than overwritten, so a second call
// brings the undone state back. Both must swap together, or the stock would no longer match the
// objects on the table.
void TFep_KDraw::SwapUndo() {
  FLayouts->SwapUndo();
  for (size_t t = 0; t < FCatalogues.size(); ++t)
    for (size_t i = 0; i < FCatalogues[t].size(); ++i) std::swap(FUndoStock[t][i], FCatalogues[t][i].Stock);
  if (FShowOverlay) RebuildEditWalkMask();
  RaiseGameEvent(TZoneStockChanged{});
}

void TFep_KDraw::ToggleOverlay() {
  // The mask is rebuilt on every toggle because the edits refresh it only while the overlay is
  // shown.
  RebuildEditWalkMask();
  FShowOverlay = !FShowOverlay;
}

// ---- The layout sent ----

bool TFep_KDraw::IsLayoutObject(int32_t Model, int32_t Column, int32_t Map) {
  if (Model == 0 || TFep_KBuildingNPC::IsAltar(Model) || (Model == 42 && Column == 90)) return false;
  // The named grounds place their banners and buildings themselves.
  return !(Within(Map, 9606, 9613) && (Model == 42 || Within(Model, 105, 154)));
}

// Three bytes for each object, in table order and without a count: model 98 at column 100, row 95
// becomes 62 64 5F in hex.
std::string TFep_KDraw::ZoneLayoutBytes() const {
  const int32_t map = TFep_KBuildingNPC::CharacterMap();
  std::string bytes;
  for (const TFep_Module& m : FLayouts->FEdit)
    if (IsLayoutObject(m.Model, m.Column, map))
      bytes += {static_cast<char>(m.Model & 0xFF), static_cast<char>(m.Column & 0xFF), static_cast<char>(m.Row & 0xFF)};
  return bytes;
}

void TFep_KDraw::SendZoneLayout() {
  if (wb_MsgSender) SendHQRequest(*wb_MsgSender, 5, TFep_KBuildingNPC::CharacterMap(), ZoneLayoutBytes(), false);
}

void TFep_KDraw::OpenEditor(const std::vector<std::pair<uint8_t, uint16_t>>& Stock) {
  for (const auto& [code, stock] : Stock) SetStock(code, stock);
  // The editing table starts from the stored layout on each opening, so edits left over from a
  // cancelled session are replaced.
  FLayouts->CopyZoneToEdit();
  // Only the headquarters view switches to the editor; in another scene kind the stock and the
  // table are still refreshed, but the scene stays.
  if (wb_SceneState && wb_SceneState->FSceneKind == 6) SetSceneKind(7);
  SelectModel(0);
  FEditMode = kPlace;
  FClickPending = false;
  if (wb_Cursor) wb_Cursor->Reset();
}

void TFep_KDraw::ConfirmEdit() {
  RebuildEditWalkMask();
  FArmed = false;
  SetSceneKind(6);
  SendZoneLayout();
}

void TFep_KDraw::CancelEdit() {
  FArmed = false;
  SetSceneKind(6);
  if (wb_MsgSender) SendHQRequest(*wb_MsgSender, 7, 0, std::string(), false);
  // Cancel shows the stored slot, which the editing functions here do not write to, so nothing has
  // to be undone object by object.
  FLayouts->ShowZoneLayout();
}

void RequestZoneLayoutEdit() {
  const int32_t map = TFep_KBuildingNPC::CharacterMap();
  // The division by 100 accepts maps 9600 to 9799; elsewhere the player gets the notice and
  // nothing is sent.
  if (map / 100 != 96 && map / 100 != 97) return AddNotice("在总坛内才能布置");
  if (wb_MsgSender) SendHQRequest(*wb_MsgSender, 4, map, std::string(), false);
}
