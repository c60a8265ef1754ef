#pragma once
// The fixed land plots of the villages and towns, the house styles a plot can carry
// and the anchors the houses stand on. Compiled in; the server sends only what is
// sold and built.
//
// Villages are maps 21000..21009 with plots 1..23, towns 22000..22006 with plots
// 1..22. All villages share one layout of click rectangles and anchors, all towns
// another.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Types.h"

// One plot of the fixed table.
struct TPlotRecord {
  uint16_t Map = 0;
  uint8_t PlotNo = 0;
  std::string PlaceName;  // map name, plot number and "号" (GBK)
  uint32_t LandPrice = 0;
  uint32_t LandTax = 0;
  TRect ClickRect;  // map pixels; right and bottom exclusive
};

// A house style.
struct THomeStyle {
  std::string Name;
  uint8_t Kind = 0;  // 1..20
  uint8_t Size = 0;  // 1 small, 2 large
  uint32_t DownPayment = 0;
  uint32_t TotalPrice = 0;
  uint32_t HouseTax = 0;
  uint32_t LoanPayment = 0;  // one loan instalment
};

namespace plot_table {

constexpr size_t kPlots = 384;
constexpr size_t kStyles = 20;
constexpr size_t kAnchors = 45;
constexpr int kVillagePlots = 23;
constexpr int kTownPlots = 22;

// The plots in the server's order: maps 21000..21007, 22000..22003, 21008, 21009,
// 22004..22006, each with its plots in order.
const std::array<TPlotRecord, kPlots>& Plots();
// The record at 1-based index 1..384; null outside.
const TPlotRecord* PlotAt(uint32_t Index);
// The 1-based index of a plot in the table, 0 for a plot no map has.
uint32_t IndexOf(int32_t Map, int32_t PlotNo);
const TPlotRecord* Find(int32_t Map, int32_t PlotNo);

// The styles, kinds 1..20 in order; StyleOf is null for any other kind.
const std::array<THomeStyle, kStyles>& Styles();
const THomeStyle* StyleOf(int32_t Kind);

// The anchors: the 22 town plots first, then the 23 village plots.
const std::array<TPoint, kAnchors>& Anchors();
// The anchor of a plot of a village (Town false) or a town; null for a plot number
// the layout does not have.
const TPoint* AnchorOf(bool Town, int32_t PlotNo);

// The name of a plot map ("雁阳村"), empty for any other map.
std::string MapName(int32_t Map);

}  // namespace plot_table
