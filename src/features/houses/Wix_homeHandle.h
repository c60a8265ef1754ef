#pragma once
// The land plots and houses of the player. Created and freed with the game stage's
// world.
//
// Villages (maps 21000..21009) and towns (22000..22006) are plot maps. The server
// describes the sold plots of the plot map the player stands on as 30-byte plot
// records; the handle mirrors them, keeps the house the player is in and the small
// pieces of state the estate messages leave for the housing windows.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "features/houses/QOR_PlayerBoxHandle.h"
#include "platform/Types.h"

// One sold plot of the current plot map.
struct Rwix_EmptySpace {
  uint16_t Map = 0;
  uint32_t OwnerId = 0;
  uint32_t TenantId = 0;
  uint8_t PlotNo = 0;
  uint8_t HouseKind = 0;  // 0 no house, else the house style
  std::array<uint16_t, 2> HouseMaps{};  // ground floor (odd), upper floor
  uint8_t Door1 = 0;  // 1 open, 2 closed
  uint8_t Door2 = 0;
  uint8_t State3 = 0;  // the signboard number
  std::string SignText;  // at most 16 bytes
  uint8_t LoanLeft = 0;
  // Where the plot labels and the signboard text are drawn, in map pixels.
  int32_t LabelX = 0, LabelY = 0;
  int32_t SignX = 0, SignY = 0;
  // The owner's name as the door's hover label last found it.
  std::string OwnerName;
};

// A plot record as the server sends it.
struct Rwix_PlotData {
  static constexpr size_t kSize = 30;
  static constexpr size_t kSignCapacity = 16;
  uint32_t OwnerId = 0;
  uint32_t TenantId = 0;
  uint8_t PlotNo = 0;
  uint8_t HouseKind = 0;
  uint8_t Door1 = 0;
  uint8_t Door2 = 0;
  uint8_t State3 = 0;
  std::string SignText;
  // The 30 bytes as they came.
  std::string Raw;
  // Reads a record of kSize bytes (anything else: false, nothing read). The sign's
  // length byte is clamped to its 16 bytes.
  static bool Parse(std::string_view Bytes, Rwix_PlotData& Out);
};

class Twix_homeHandle {
 public:
  static constexpr size_t kMaxPlots = 255;

  static bool IsVillageMap(int32_t Map) { return Map >= 21000 && Map <= 21009; }
  static bool IsTownMap(int32_t Map) { return Map >= 22000 && Map <= 22006; }
  static bool IsPlotMap(int32_t Map) { return IsVillageMap(Map) || IsTownMap(Map); }
  // The ground-floor house map of a plot: villages 23000 + 100 k + 2 p - 1, towns
  // 24000 + 100 k + 2 p - 1 (k the map's place in its series); the upper floor is one
  // more. A plot number outside 1..23 counts as 1; a map that is no plot map gives 0.
  static uint16_t HouseMapOf(int32_t PlotMap, int32_t PlotNo);
  // The plot map and plot number a house map (either floor) belongs to; false for a
  // map outside 23000..24999.
  static bool PlotOfHouseMap(int32_t HouseMap, uint16_t& PlotMap, uint8_t& PlotNo);
  // Sets FPlotMap and FPlotNo from a house map (a map of no house leaves them).
  void SetPlotOfHouseMap(int32_t HouseMap);
  // A sold plot of the current plot map carries a house whose ground floor is Map.
  bool IsHouseMap(int32_t Map) const;
  // The upper door of the house whose ground floor is Map; 0 when none.
  uint8_t UpperDoorOf(int32_t Map) const;
  // Where the player comes out of a house: the exit class and facing by the house's
  // style and the plot's anchor. Upper floors are ignored; a plot without a record
  // keeps class and facing, a plot the layout lacks keeps the point.
  void SetExitOfHouseMap(int32_t HouseMap);
  // At least 3 of the own plots are taken.
  bool HasMaxPlots() const;
  // Entering a map: a village or town sets FOnPlotMap, any other map clears it.
  void EnterMap(int32_t Map);

  // What a left click on a plot map found.
  enum class TPlotClick { Miss, Free, OwnPlot, OthersPlot, House };
  // A left click at map point (X, Y) on map CurrentMap: the first fixed plot of that
  // map whose click rectangle holds the point (right and bottom exclusive) becomes
  // the clicked plot, its sold record (if any) tells owner and house.
  TPlotClick ClickPlot(int32_t X, int32_t Y, int32_t CurrentMap, uint32_t OwnId);
  // Clears the clicked plot.
  void Reset();
  // A right click on furniture module Module (0..119) whose model is Model: the slot
  // and kind of the piece; the answer says which window the kind opens.
  enum class TFurnitureClick { Nothing, Authorisation, UsagePrice };
  TFurnitureClick ClickFurniture(int32_t Module, int32_t Model);
  // The house-type window's first style kind for the clicked plot, and its picture
  // cell in the 7-column sheet of 170 by 113 cells.
  uint8_t FirstStyleOfClickedPlot() const;
  static TPoint StyleCell(int32_t Kind);

  // The plot list of a plot map (the whole list replaced); more than kMaxPlots
  // records: false, nothing changed.
  bool SetPlotList(uint16_t Map, const std::vector<Rwix_PlotData>& Records);
  // One changed plot: a record with an owner overwrites the plot's entry or is
  // appended; one without an owner removes the plot's entry (later entries move up).
  void SetPlot(uint16_t Map, const Rwix_PlotData& Record);
  // The index in FPlots of the plot's entry, -1 when none.
  int32_t IndexOfPlot(uint8_t PlotNo) const;
  // Label and signboard places of every entry from the fixed plot layout.
  void FillPlotDefaults();
  void SetPlotScreenPositions();
  // Makes the entry whose house maps include Map the current house, with its style's
  // and place's values; none: the current-house fields keep their values.
  void SelectPlotOfMap(int32_t Map);
  // The current house's entry, null when there is none.
  Rwix_EmptySpace* CurrentPlot();

  // The sold plots of the current plot map, at most kMaxPlots.
  std::vector<Rwix_EmptySpace> FPlots;
  // The records of the last plot list (or plot) received, and the copy the village
  // refresh keeps.
  std::vector<std::string> FRawPlots;
  std::vector<std::string> FBuildingRecs;
  // The house the player is in (SelectPlotOfMap): its index in FPlots (-1 none) and
  // its fields.
  int32_t FCurrentIndex = -1;
  uint32_t FOwnerId = 0;
  uint32_t FTenantId = 0;
  uint16_t FPlotMap = 0;
  uint8_t FPlotNo = 0;
  uint8_t FHouseKind = 0;
  uint8_t FDoor1 = 0;
  uint8_t FDoor2 = 0;
  uint8_t FHouseState3 = 0;
  std::string FSignText;
  std::string FStyleName;
  std::string FPlaceName;
  uint8_t FHouseSize = 0;
  uint32_t FTotalPrice = 0;
  uint32_t FHouseTax = 0;
  uint32_t FLoanPayment = 0;

  // ---- The plot map and its clicks ----
  bool FOnPlotMap = false;
  // The last clicked plot: its index in the fixed table (1..384, 0 none), number, map,
  // owner and whether it carries a house; FPlotClicked until the click is taken.
  uint32_t FClickIndex = 0;
  int16_t FClickPlotNo = 0;
  int16_t FClickMap = 0;
  uint32_t FClickOwnerId = 0;
  bool FClickHasHouse = false;
  bool FPlotClicked = false;
  // The cursor is over a door that leads into house map FHoverMap (this frame only).
  bool FHoverHouse = false;
  int32_t FHoverMap = 0;
  // Where a player leaving the house comes out: class (1, 4, 5, 7), facing (1, 2)
  // and point on the plot map.
  uint8_t FExitClass = 0;
  uint8_t FExitFacing = 0;
  uint32_t FExitX = 0;
  uint32_t FExitY = 0;
  // The clicked furniture piece's kind (1..22) and the modes of the housing windows.
  uint32_t FFurnitureKind = 0;
  uint8_t FInputMode = 0;
  uint8_t FConfirmMode = 0;
  uint8_t FMenuMode = 0;
  // What the furniture names typed do: 1 grant, 2 revoke.
  uint8_t FFurnitureAuthMode = 0;
  // The values typed in the input window between a name and its price: the renter
  // and the rent, the buyer of a plot and its price.
  uint32_t FRenterId = 0;
  uint32_t FRentPrice = 0;
  uint32_t FBuyerId = 0;
  uint32_t FLandPrice = 0;
  // The purchase order and the selling-stall row the confirmation window acts on.
  uint8_t FOrderSlot = 0;
  std::string FOrderName;
  uint32_t FOrderCount = 0;
  uint32_t FOrderTotal = 0;
  uint16_t FSellItem = 0;
  uint16_t FSellItemWord = 0;
  uint8_t FSellItemByte = 0;
  std::string FSellName;

  // Set when the house tax is paid with the tax item (63063): the house-tax menu then
  // wants the item and the house's deed; the menu's close clears it.
  uint8_t FTaxAsked = 0;
  // The loan instalments left on the current house, as the server last said.
  uint8_t FLoanLeft = 0;
  // What the trade question asks about: 0 a house rent, 1 a land sale.
  uint8_t FOfferKind = 0;
  // The piece of furniture in use (its slot, 1..120; 0 none) and the cabinet or
  // bookcase opened last.
  uint8_t FFurnitureInUse = 0;
  std::unique_ptr<QOR_PlayerBoxHandle> FBoxHandle;
  std::unique_ptr<QOR_PlayerBookHandle> FBookHandle;

  // ---- The stalls and the house list ----
  // The selling stall's row count (0..30) and the slot (1..30) of the row chosen
  // for removal.
  int32_t FStallCount = 0;
  int32_t FRemoveSlot = 0;
  // The item of the purchase order being withdrawn.
  uint16_t FWithdrawItem = 0;
  // The own houses for the plot-handling window, what the last list held (4 the
  // house list) and whether the player asked for it.
  struct THouseEntry {
    uint16_t Map = 0;
    uint8_t PlotNo = 0;
    uint8_t HouseKind = 0;
    std::array<uint16_t, 2> HouseMaps{};
  };
  static constexpr size_t kHouseListSize = 6;
  std::array<THouseEntry, kHouseListSize> FHouseList{};
  uint8_t FListKind = 0;
  uint8_t FHouseListAsked = 0;
  // The selling stall is open in the owner's view; the bag cells take clicks only then.
  uint8_t FStallOwnerView = 0;
  // The game table's chooser was opened.
  uint8_t FGameBoardOpen = 0;

 private:
  static Rwix_EmptySpace EntryOf(uint16_t Map, const Rwix_PlotData& Record);
};

// Present from the world's creation to its release.
inline Twix_homeHandle* wb_HomeHandle = nullptr;
