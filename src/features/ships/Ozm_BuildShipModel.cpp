// The construction's model: the part table lookups, the ship classes' cells, the
// warehouse pages and the moves of parts between builders, warehouse and cells.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/ShipTables.h"
#include "net/PayloadReader.h"

namespace ship_build_model {

// The cells a ship class has: up to ten single cells, then two ranges (0, 0 none).
struct TShipBuildLayout {
  std::array<uint8_t, 10> Cells;
  uint8_t FirstA, LastA, FirstB, LastB;
};
constexpr std::array<TShipBuildLayout, 6> kShipBuildLayouts = {{
    {{5, 9, 10}, 14, 17, 0, 0},
    {{2, 5, 9, 10, 11}, 14, 17, 28, 30},
    {{1, 4, 6, 9, 10, 11, 12}, 14, 19, 28, 33},
    {{1, 3, 4, 6, 9, 10, 11, 12}, 14, 22, 28, 33},
    {{1, 2, 3, 4, 5, 6, 9, 10, 11}, 14, 22, 28, 37},
    {{1, 3, 4, 5, 6, 9, 10, 11, 12}, 14, 23, 28, 38},
}};

// The kind of part each cell accepts.
int32_t ShipBuildCellKind(int32_t Cell) {
  if (Cell <= 3) return 1;
  if (Cell <= 6) return 2;
  if (Cell <= 8) return 1;
  if (Cell == 9) return 4;
  if (Cell == 10) return 3;
  if (Cell <= 12) return 5;
  return 6;
}

int32_t ShipPartFamily(uint16_t Code) { return Code / 10; }

}  // namespace ship_build_model

using namespace ship_build_model;

// ---- Part table ----

int32_t TOzm_BuildShip::PartIndex(uint16_t Code) const {
  return Code > 255 ? -1 : FParts->FindLast(static_cast<uint8_t>(Code));
}

std::string TOzm_BuildShip::PartName(uint16_t Code) const {
  const int32_t i = PartIndex(Code);
  return i < 0 ? std::string() : (*FParts)[i].Name;
}

int32_t TOzm_BuildShip::PartKind(uint16_t Code) const {
  const int32_t i = PartIndex(Code);
  return i < 0 ? 0 : (*FParts)[i].Kind;
}

TOzm_BuildPart TOzm_BuildShip::MakePart(uint16_t Code, uint8_t Durability) const {
  TOzm_BuildPart p;
  p.Code = Code;
  p.Kind = PartKind(Code);
  p.Name = PartName(Code);
  char key[8];
  std::snprintf(key, sizeof key, "B%.3u", static_cast<unsigned>(Code % 1000));
  p.PictureKey = key;
  p.Durability = Durability;
  p.Present = 1;
  p.Enabled = 1;
  return p;
}

void TOzm_BuildShip::ClearAll() {
  for (TOzm_BuildPart& b : FBuilders) b = {};
  for (TOzm_BuildPart& c : FCells) c = {};
  for (auto& page : FWarehouse)
    for (TOzm_BuildPart& s : page) s = {};
  FShownSlot.fill(0);
  for (TBuilderAnimation& a : FAnimation) {
    a.Stage = 0;
    a.StepTime = 0;
  }
  FFiveRowStart = kFiveRowFirst;
  FFourRowStart = kFourRowFirst;
  FFirstPage = 1;
}

// ---- Cells ----

void TOzm_BuildShip::ApplyShipLayout() {
  for (int32_t c = 1; c <= kCells; ++c) {
    FCells[c].Enabled = 0;
    FCells[c].Kind = ShipBuildCellKind(c);
  }
  FCells[kCabin].Enabled = 1;
  if (FShipClass < 1 || FShipClass > kShipBuildLayouts.size()) return;
  const TShipBuildLayout& l = kShipBuildLayouts[FShipClass - 1u];
  for (uint8_t c : l.Cells)
    if (c != 0) FCells[c].Enabled = 1;
  for (int32_t c = l.FirstA; l.FirstA != 0 && c <= l.LastA; ++c) FCells[c].Enabled = 1;
  for (int32_t c = l.FirstB; l.FirstB != 0 && c <= l.LastB; ++c) FCells[c].Enabled = 1;
}

void TOzm_BuildShip::SetCells(TPayloadReader& r) {
  ApplyShipLayout();
  while (!r.AtEnd()) {
    const uint8_t cell = r.U8("a cell");
    if (cell < 1 || cell > kCells) r.Fail("a cell", "outside 1..42");
    const uint8_t code = r.U8("its part");
    const uint8_t durability = r.U8("its durability");
    FCells[cell] = MakePart(code, durability);
  }
  // The captain's cabin is always there, whatever the list said.
  TOzm_BuildPart& cabin = FCells[kCabin];
  cabin = MakePart(kCabinCode, cabin.Code == kCabinCode ? cabin.Durability : 0);
  cabin.Kind = ShipBuildCellKind(kCabin);
  cabin.PictureKey = "B070";
}

void TOzm_BuildShip::InstallPart(int32_t Cell, uint16_t Code, uint8_t Durability) {
  int32_t page = 0, slot = 0;
  if (FindStoredPart(Code, Durability, page, slot)) RemoveStoredPart(page, slot);
  // The part the new one replaced goes back to the warehouse.
  if (FHolding) StoreHeldPart();
  TOzm_BuildPart& c = FCells[Cell];
  const TOzm_BuildPart part = MakePart(Code, Durability);
  c.Code = part.Code;
  c.Durability = Durability;
  c.Name = part.Name;
  c.PictureKey = part.PictureKey;
  c.Present = 1;
  if (Cell >= kCabin) AfterRowInstall(Cell);
  FDragState = 0;
}

void TOzm_BuildShip::AfterRowInstall(int32_t Cell) {
  const bool five = Cell < kFourRowFirst;
  uint8_t& start = five ? FFiveRowStart : FFourRowStart;
  const int32_t width = five ? 5 : 4, largest = five ? kFiveRowLast : kFourRowLast;
  // The row scrolls so that the cell just filled shows.
  if (Cell < start || (Cell > start + width - 1 && Cell <= largest))
    start = static_cast<uint8_t>(Cell);
  else if (Cell > start + width - 1)
    start = static_cast<uint8_t>(largest);
}

void TOzm_BuildShip::ClearCell(int32_t Cell) {
  TOzm_BuildPart& c = FCells[Cell];
  c.Code = 0;
  c.Durability = 0;
  c.Name.clear();
  c.PictureKey.clear();
  c.Present = 0;
}

void TOzm_BuildShip::HoldPart(int32_t Cell) {
  FHeldPart = FCells[Cell];
  FHolding = true;
}

int32_t TOzm_BuildShip::CellAtPosition(int32_t Position) const {
  if (Position >= 1 && Position <= 12) return Position;
  if (Position >= 13 && Position <= 17) return FFiveRowStart + Position - 13;
  if (Position >= 18 && Position <= 21) return FFourRowStart + Position - 18;
  return 0;
}

// ---- Warehouse ----

void TOzm_BuildShip::SetWarehouse(TPayloadReader& r) {
  struct TEntry {
    std::string Text;
    uint8_t Code, Durability;
  };
  std::vector<TEntry> entries;
  while (!r.AtEnd()) {
    const uint8_t code = r.U8("a stored part");
    const uint8_t durability = r.U8("its durability");
    // Part 0 is no part: stored, it would leave an empty slot before the parts of its
    // family.
    if (code == 0) continue;
    entries.push_back({std::to_string(code) + "#" + std::to_string(durability), code, durability});
  }
  // As text: "#" sorts before the digits, so 100#2 comes before 20#5 and 10#12 before 10#5.
  std::stable_sort(entries.begin(), entries.end(), [](const TEntry& a, const TEntry& b) { return a.Text < b.Text; });
  FHasRoom = entries.size() < static_cast<size_t>(kStoreLimit);
  // A new list replaces what the warehouse held.
  for (auto& page : FWarehouse)
    for (TOzm_BuildPart& s : page) s = {};
  int32_t page = 0, slot = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (i > 0 && ShipPartFamily(entries[i].Code) == ShipPartFamily(entries[i - 1].Code)) {
      ++slot;
    } else {
      ++page;
      slot = 1;
      if (page <= kPages) FShownSlot[page] = 1;
    }
    if (page > kPages) r.Fail("a stored part", "a thirteenth page");
    if (slot > kSlots) r.Fail("a stored part", "a 51st slot in a page");
    FWarehouse[page][slot] = MakePart(entries[i].Code, entries[i].Durability);
  }
  FFirstPage = 1;
}

int32_t TOzm_BuildShip::FirstFreeSlot(int32_t Page) const {
  for (int32_t s = 1; s <= kSlots; ++s)
    if (FWarehouse[Page][s].Code == 0) return s;
  return -1;
}

bool TOzm_BuildShip::FindStoredPart(uint16_t Code, uint8_t Durability, int32_t& Page, int32_t& Slot) const {
  for (int32_t p = 1; p <= kPages; ++p)
    for (int32_t s = 1; s <= kSlots; ++s) {
      const TOzm_BuildPart& part = FWarehouse[p][s];
      if (part.Code == Code && part.Durability == Durability && part.Code != 0) {
        Page = p;
        Slot = s;
        return true;
      }
    }
  return false;
}

void TOzm_BuildShip::RemoveStoredPart(int32_t Page, int32_t Slot) {
  FShownSlot[Page] = static_cast<uint8_t>(Slot);
  auto& page = FWarehouse[Page];
  std::vector<TOzm_BuildPart> kept;
  for (int32_t s = 1; s <= kSlots; ++s)
    if (s != Slot && page[s].Code != 0) kept.push_back(page[s]);
  for (int32_t s = 1; s <= kSlots; ++s) page[s] = s <= static_cast<int32_t>(kept.size()) ? kept[s - 1u] : TOzm_BuildPart{};
  if (kept.empty()) FSelectedColumn = 0;
  FShownSlot[Page] = static_cast<uint8_t>(std::max(1, FShownSlot[Page] - 1));
  FPositionNumber = FShownSlot[Page];
  FHasRoom = CountHasRoom();
}

void TOzm_BuildShip::ShowStoredPage(int32_t Page, int32_t Slot) {
  if (Page < FFirstPage) FFirstPage = static_cast<uint8_t>(Page);
  if (Page > FFirstPage + 6) FFirstPage = static_cast<uint8_t>(Page - 6);
  FShownSlot[Page] = static_cast<uint8_t>(Slot);
  FSelectedColumn = static_cast<uint8_t>(Page - FFirstPage + 1);
  FPositionNumber = static_cast<uint8_t>(Slot);
}

void TOzm_BuildShip::StoreFinishedPart(int32_t Builder, uint8_t Durability) {
  const uint16_t code = FBuilders[Builder].Code;
  if (code == 0) return;
  int32_t page = 0, slot = 0;
  for (int32_t p = 1; p <= kPages && page == 0; ++p) {
    const int32_t free = FirstFreeSlot(p);
    if (free < 0) break;
    const TOzm_BuildPart& first = FWarehouse[p][1];
    if (first.Code != 0 && ShipPartFamily(first.Code) == ShipPartFamily(code)) page = p, slot = free;
  }
  if (page == 0)
    for (int32_t p = 1; p <= kPages && page == 0; ++p)
      if (FWarehouse[p][1].Code == 0) page = p, slot = 1;
  if (page != 0) {
    FWarehouse[page][slot] = MakePart(code, Durability);
    ShowStoredPage(page, slot);
  }
  // The count changed: the workshop must not open on a full warehouse.
  FHasRoom = CountHasRoom();
}

void TOzm_BuildShip::StoreHeldPart() {
  FHolding = false;
  if (FHeldPart.Code == 0) return;
  int32_t page = 0, slot = 0;
  for (int32_t p = 1; p <= kPages && page == 0; ++p) {
    const TOzm_BuildPart& first = FWarehouse[p][1];
    const int32_t free = FirstFreeSlot(p);
    if (first.Code != 0 && ShipPartFamily(first.Code) == ShipPartFamily(FHeldPart.Code) && free > 0) page = p, slot = free;
  }
  if (page == 0)
    for (int32_t p = 1; p <= kPages && page == 0; ++p)
      if (FWarehouse[p][1].Code == 0) page = p, slot = 1;
  if (page == 0) return;
  TOzm_BuildPart& stored = FWarehouse[page][slot];
  stored = FHeldPart;
  stored.Kind = PartKind(FHeldPart.Code);  // a cell's Kind is the cell's, not the part's
  stored.Enabled = 1;
  ShowStoredPage(page, slot);
  FHasRoom = CountHasRoom();
  if (slot >= 2) BuildStockShowStackButtons();
}

void TOzm_BuildShip::DiscardPart(uint16_t Code, uint8_t Durability, int32_t Cell) {
  if (Cell != 0) return ClearCell(Cell);
  int32_t page = 0, slot = 0;
  if (FindStoredPart(Code, Durability, page, slot)) RemoveStoredPart(page, slot);
}

int32_t TOzm_BuildShip::StoredCount() const {
  int32_t n = 0;
  for (int32_t p = 1; p <= kPages; ++p)
    for (int32_t s = 1; s <= kSlots; ++s)
      if (FWarehouse[p][s].Code != 0) ++n;
  return n;
}

const TOzm_BuildPart* TOzm_BuildShip::ColumnPart(int32_t Column) const {
  const int32_t page = ColumnPage(Column);
  if (Column < 1 || Column > kColumns || page < 1 || page > kPages) return nullptr;
  const int32_t slot = std::max<int32_t>(1, FShownSlot[page]);
  const TOzm_BuildPart& p = FWarehouse[page][slot];
  return p.Code != 0 ? &p : nullptr;
}

// ---- Builders ----

void TOzm_BuildShip::FillBuilder(int32_t Slot, int32_t PlayerId, uint16_t Code) {
  if (PlayerId == FCaptainId) FCaptainBuilderSlot = static_cast<uint8_t>(Slot);
  TOzm_BuildPart& b = FBuilders[Slot];
  std::string name = b.BuilderName;
  if (const std::string known = BuildShipPlayerName(PlayerId); !known.empty()) name = known.substr(0, 16);
  b = MakePart(Code, 0);
  b.Kind = Slot;
  b.BuilderName = name;
  FAnimation[Slot].StripKey = ShipPartFamily(Code) == 1 || ShipPartFamily(Code) == 6 ? "P004" : "P003";
}

void TOzm_BuildShip::ClearBuilder(int32_t Slot) {
  // The animation goes on from where it stood (only a full time bar resets it).
  FBuilders[Slot] = {};
}
