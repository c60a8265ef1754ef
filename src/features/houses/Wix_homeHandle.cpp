/*
 * Mirrors the sold plots of a plot map and derives house maps, exits, label places and click
 * results from them. Parsed records become entries in FPlots through SetPlotList or SetPlot, which
 * then fill in the drawing positions from the fixed plot table. SelectPlotOfMap copies one entry
 * into the current-house fields, and FCurrentIndex has to follow when the list changes. Clicks are
 * looked up in the fixed table first and in FPlots second, so a plot without an entry counts as
 * free.
 */
#include "features/houses/Wix_homeHandle.h"
#include "platform/Types.h"
#include "world/PlotTable.h"

#include <algorithm>

namespace {

// Reads four bytes, lowest first; the caller guarantees that At + 3 is inside B. The step through
// uint8_t keeps a byte of 0x80 or more from being sign-extended into the higher bits.
uint32_t U32At(std::string_view B, size_t At) {
  return static_cast<uint32_t>(static_cast<uint8_t>(B[At])) |
         static_cast<uint32_t>(static_cast<uint8_t>(B[At + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(B[At + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(B[At + 3])) << 24;
}

}  // namespace

bool Rwix_PlotData::Parse(std::string_view Bytes, Rwix_PlotData& Out) {
  if (Bytes.size() != kSize) return false;
  Out.OwnerId = U32At(Bytes, 0);
  Out.TenantId = U32At(Bytes, 4);
  Out.PlotNo = static_cast<uint8_t>(Bytes[8]);
  Out.HouseKind = static_cast<uint8_t>(Bytes[9]);
  Out.Door1 = static_cast<uint8_t>(Bytes[10]);
  Out.Door2 = static_cast<uint8_t>(Bytes[11]);
  Out.State3 = static_cast<uint8_t>(Bytes[12]);
  // The text starts at byte 14 and the clamp allows 16 bytes, so it ends at byte 30 at the latest,
  // the record's own size.
  const size_t length = std::min<size_t>(static_cast<uint8_t>(Bytes[13]), kSignCapacity);
  Out.SignText = std::string(Bytes.substr(14, length));
  Out.Raw = std::string(Bytes);
  return true;
}

// Each plot takes two numbers, odd for the ground floor and even for the upper one. Plot 5 of
// village map 21002 gives 23000 + 200 + 9 = 23209, with 23210 above it.
uint16_t Twix_homeHandle::HouseMapOf(int32_t PlotMap, int32_t PlotNo) {
  if (PlotNo < 1 || PlotNo > 23) PlotNo = 1;
  if (IsVillageMap(PlotMap)) return static_cast<uint16_t>(23000 + (PlotMap - 21000) * 100 + 2 * PlotNo - 1);
  if (IsTownMap(PlotMap)) return static_cast<uint16_t>(24000 + (PlotMap - 22000) * 100 + 2 * PlotNo - 1);
  return 0;
}

Rwix_EmptySpace Twix_homeHandle::EntryOf(uint16_t Map, const Rwix_PlotData& Record) {
  Rwix_EmptySpace e;
  e.Map = Map;
  e.OwnerId = Record.OwnerId;
  e.TenantId = Record.TenantId;
  e.PlotNo = Record.PlotNo;
  e.HouseKind = Record.HouseKind;
  e.HouseMaps[0] = HouseMapOf(Map, Record.PlotNo);
  // A map that has no house maps keeps 0 for both floors instead of getting 1 for the upper one.
  e.HouseMaps[1] = e.HouseMaps[0] == 0 ? 0 : static_cast<uint16_t>(e.HouseMaps[0] + 1);
  e.Door1 = Record.Door1;
  e.Door2 = Record.Door2;
  e.State3 = Record.State3;
  e.SignText = Record.SignText;
  return e;
}

bool Twix_homeHandle::SetPlotList(uint16_t Map, const std::vector<Rwix_PlotData>& Records) {
  if (Records.size() > kMaxPlots) return false;
  FRawPlots.clear();
  FPlots.clear();
  for (const Rwix_PlotData& r : Records) {
    FRawPlots.push_back(r.Raw);
    FPlots.push_back(EntryOf(Map, r));
  }
  // The list changed under the current house: it is found again on the next select.
  FCurrentIndex = -1;
  // EntryOf leaves the label and sign places at 0, so both fills must follow a rebuild of the
  // list.
  FillPlotDefaults();
  SetPlotScreenPositions();
  return true;
}

void Twix_homeHandle::SetPlot(uint16_t Map, const Rwix_PlotData& Record) {
  FRawPlots.assign(1, Record.Raw);
  const int32_t i = IndexOfPlot(Record.PlotNo);
  if (i >= 0 && Record.OwnerId != 0) {
    // The entry is built anew, so its loan count and owner name start empty again. The index stays
    // the same, and FCurrentIndex remains right.
    FPlots[static_cast<size_t>(i)] = EntryOf(Map, Record);
  } else if (i >= 0) {
    FPlots.erase(FPlots.begin() + i);
    // Erasing shifts the later entries down by one: with the current house at 3 and plot entry 1
    // removed, the house is now at 2. If its own entry went, there is no current house.
    if (FCurrentIndex == i)
      FCurrentIndex = -1;
    else if (FCurrentIndex > i)
      --FCurrentIndex;
  } else if (Record.OwnerId != 0 && FPlots.size() < kMaxPlots) {
    FPlots.push_back(EntryOf(Map, Record));
  }
  FillPlotDefaults();
  SetPlotScreenPositions();
}

// Compares the plot number alone, which relies on the list holding the plots of one map.
int32_t Twix_homeHandle::IndexOfPlot(uint8_t PlotNo) const {
  for (size_t i = 0; i < FPlots.size(); ++i)
    if (FPlots[i].PlotNo == PlotNo) return static_cast<int32_t>(i);
  return -1;
}

void Twix_homeHandle::FillPlotDefaults() {
  // Only a plot the fixed table has gets its label place; any other keeps its own.
  for (Rwix_EmptySpace& e : FPlots) {
    const TPlotRecord* plot = plot_table::Find(e.Map, e.PlotNo);
    if (!plot) continue;
    e.LabelX = plot->ClickRect.Left;
    e.LabelY = plot->ClickRect.Top;
  }
}

void Twix_homeHandle::SetPlotScreenPositions() {
  for (Rwix_EmptySpace& e : FPlots) {
    // The first argument chooses the town anchors, for maps from 22000 up, over the village ones.
    const TPoint* at = plot_table::AnchorOf(e.Map >= 22000, e.PlotNo);
    if (!at) continue;
    // The signboard hangs above and right of the house's anchor.
    e.SignX = at->X + 25;
    e.SignY = at->Y - 218;
  }
}

// Either floor matches, and the first matching entry wins. The fields are copies, so a later
// SetPlot does not reach them until the house is selected again.
void Twix_homeHandle::SelectPlotOfMap(int32_t Map) {
  for (size_t i = 0; i < FPlots.size(); ++i) {
    Rwix_EmptySpace& e = FPlots[i];
    if (e.HouseMaps[0] != Map && e.HouseMaps[1] != Map) continue;
    FCurrentIndex = static_cast<int32_t>(i);
    FPlotMap = e.Map;
    FPlotNo = e.PlotNo;
    FOwnerId = e.OwnerId;
    FTenantId = e.TenantId;
    FHouseKind = e.HouseKind;
    FDoor1 = e.Door1;
    FDoor2 = e.Door2;
    FHouseState3 = e.State3;
    FSignText = e.SignText;
    // The loan count goes the other way, from the handle into the entry, so FLoanLeft has to be
    // set before the selection.
    e.LoanLeft = FLoanLeft;
    if (const THomeStyle* style = plot_table::StyleOf(FHouseKind)) {
      FStyleName = style->Name;
      FHouseSize = style->Size;
      FTotalPrice = style->TotalPrice;
      FHouseTax = style->HouseTax;
      FLoanPayment = style->LoanPayment;
    }
    if (const TPlotRecord* plot = plot_table::Find(FPlotMap, FPlotNo)) FPlaceName = plot->PlaceName;
    return;
  }
}

// Undoes HouseMapOf for both floors. For 23209 the rest is 209: 2 gives map 21002, and (9 + 1) / 2
// gives plot 5; 23210 gives (10 + 1) / 2, also 5. Outside the range the outputs are left
// untouched.
bool Twix_homeHandle::PlotOfHouseMap(int32_t HouseMap, uint16_t& PlotMap, uint8_t& PlotNo) {
  if (HouseMap < 23000 || HouseMap > 24999) return false;
  const int32_t rest = HouseMap % 20000 % 1000;
  PlotMap = static_cast<uint16_t>((HouseMap / 1000 == 23 ? 21000 : 22000) + rest / 100);
  PlotNo = static_cast<uint8_t>((rest % 100 + 1) / 2);
  return true;
}

void Twix_homeHandle::SetPlotOfHouseMap(int32_t HouseMap) { PlotOfHouseMap(HouseMap, FPlotMap, FPlotNo); }

bool Twix_homeHandle::IsHouseMap(int32_t Map) const {
  for (const Rwix_EmptySpace& e : FPlots)
    if (e.HouseMaps[0] == Map && e.HouseKind != 0) return true;
  return false;
}

uint8_t Twix_homeHandle::UpperDoorOf(int32_t Map) const {
  for (const Rwix_EmptySpace& e : FPlots)
    if (e.HouseMaps[0] == Map) return e.Door2;
  return 0;
}

void Twix_homeHandle::SetExitOfHouseMap(int32_t HouseMap) {
  uint16_t map = 0;
  uint8_t plot = 0;
  // Even numbers are upper floors, which have no way out to the plot map.
  if (HouseMap % 2 == 0 || !PlotOfHouseMap(HouseMap, map, plot)) return;
  for (const Rwix_EmptySpace& e : FPlots) {
    if (e.Map != map || e.PlotNo != plot) continue;
    // The house's style says which way its front door faces.
    struct TExit {
      uint8_t Last, Class, Facing;
    };
    static constexpr TExit kHomeExits[] = {{2, 1, 1},  {6, 4, 1},  {8, 1, 2},  {11, 4, 2},
                                           {13, 5, 1}, {16, 7, 1}, {18, 5, 2}, {20, 7, 2}};
    // The rows are ordered by Last, and the first one that reaches the kind applies. Kind 7 passes
    // the rows ending at 2 and 6 and takes the one ending at 8: class 1, facing 2. Kind 0 and
    // kinds above 20 match no row.
    for (const TExit& x : kHomeExits) {
      if (e.HouseKind == 0 || e.HouseKind > x.Last) continue;
      FExitClass = x.Class;
      FExitFacing = x.Facing;
      break;
    }
    break;
  }
  // The thousands are 21 for a village and 22 for a town, so an even value means town.
  if (const TPoint* at = plot_table::AnchorOf((map / 1000) % 2 == 0, plot)) {
    FExitX = static_cast<uint32_t>(at->X);
    FExitY = static_cast<uint32_t>(at->Y);
  }
}

bool Twix_homeHandle::HasMaxPlots() const {
  size_t taken = 0;
  for (const THouseEntry& e : FHouseList)
    if (e.PlotNo != 0) ++taken;
  return taken >= 3;
}

void Twix_homeHandle::EnterMap(int32_t Map) { FOnPlotMap = Map / 1000 == 21 || Map / 1000 == 22; }

Twix_homeHandle::TPlotClick Twix_homeHandle::ClickPlot(int32_t X, int32_t Y, int32_t CurrentMap, uint32_t OwnId) {
  FClickPlotNo = 0;
  FClickMap = 0;
  FClickIndex = 0;
  const auto& table = plot_table::Plots();
  for (size_t i = 0; i < table.size(); ++i) {
    const TPlotRecord& p = table[i];
    if (p.Map != CurrentMap || X < p.ClickRect.Left || X >= p.ClickRect.Right || Y < p.ClickRect.Top ||
        Y >= p.ClickRect.Bottom)
      continue;
    // Stored one higher than the table index, which leaves 0 to mean that no plot was hit.
    FClickIndex = static_cast<uint32_t>(i + 1);
    FClickPlotNo = p.PlotNo;
    FClickMap = static_cast<int16_t>(p.Map);
    FPlotClicked = true;
    break;
  }
  if (FClickIndex == 0) return TPlotClick::Miss;
  // A free plot has no owner and no house: nothing of an earlier click stays.
  FClickOwnerId = 0;
  FClickHasHouse = false;
  for (const Rwix_EmptySpace& e : FPlots) {
    if (e.PlotNo != FClickPlotNo || e.Map != FClickMap) continue;
    FClickOwnerId = e.OwnerId;
    FClickHasHouse = e.HouseKind != 0;
    // A house is reported before ownership is looked at, so the player's own house also answers
    // House.
    if (FClickHasHouse) return TPlotClick::House;
    return FClickOwnerId == OwnId ? TPlotClick::OwnPlot : TPlotClick::OthersPlot;
  }
  return TPlotClick::Free;
}

// FClickMap and FPlotClicked keep their values.
void Twix_homeHandle::Reset() {
  FClickIndex = 0;
  FClickPlotNo = 0;
  FClickOwnerId = 0;
  FClickHasHouse = false;
}

Twix_homeHandle::TFurnitureClick Twix_homeHandle::ClickFurniture(int32_t Module, int32_t Model) {
  FFurnitureInUse = static_cast<uint8_t>(Module + 1);
  // Models come in groups of four per kind up to 72; a few later models stand alone.
  if (Model >= 1 && Model <= 72) FFurnitureKind = static_cast<uint32_t>((Model + 3) / 4);
  else if (Model == 73 || Model == 74) FFurnitureKind = 19;
  else if (Model >= 75 && Model <= 77) FFurnitureKind = static_cast<uint32_t>(Model - 55);
  if (FFurnitureKind >= 1 && FFurnitureKind <= 4) {
    FMenuMode = 3;
    return TFurnitureClick::Authorisation;
  }
  if (FFurnitureKind == 7 || FFurnitureKind == 8 || FFurnitureKind == 22) {
    FInputMode = 6;
    return TFurnitureClick::UsagePrice;
  }
  return TFurnitureClick::Nothing;
}

// Towns start at style 12, or 17 from plot 13 on; villages start at 1, or 7 from plot 19 on.
uint8_t Twix_homeHandle::FirstStyleOfClickedPlot() const {
  const bool town = FClickMap >= 22000;
  if (town) return FClickPlotNo >= 13 ? 17 : 12;
  return FClickPlotNo >= 19 ? 7 : 1;
}

// Kinds count from 1, seven to a row: kind 9 is the second cell of the second row, at (170, 113).
TPoint Twix_homeHandle::StyleCell(int32_t Kind) {
  if (Kind <= 7) return {170 * (Kind - 1), 0};
  if (Kind <= 14) return {170 * (Kind - 8), 113};
  return {170 * (Kind - 15), 226};
}

// The pointer goes into the FPlots vector, so it must not be kept across SetPlot or SetPlotList.
Rwix_EmptySpace* Twix_homeHandle::CurrentPlot() {
  if (FCurrentIndex < 0 || static_cast<size_t>(FCurrentIndex) >= FPlots.size()) return nullptr;
  return &FPlots[static_cast<size_t>(FCurrentIndex)];
}
