#pragma once
// What the player does with the land plots of a village or town and with the house
// that stands on one: clicking a plot, the labels and signboards drawn over the plot
// map, a door's hover label, the way out of a house and the house-type window. The
// rules live in Twix_homeHandle; these carry them out in the running game.
#include <cstdint>

// A map was entered: the plot controller notes whether it is a plot map.
void HomeMapEntered(int32_t Map);
// A left click at map point (X, Y) of the plot map the character stands on; true when
// it hit a plot (the character does not walk).
bool HomeClickPlot(int32_t X, int32_t Y);
// A door of the plot map under the cursor leads to Target: it is remembered for this
// frame's hover label.
void HomeDoorHovered(int32_t Target);
// A door leading to Target may be used: not into a house no sold plot carries.
bool HomeDoorUsable(int32_t Target);
// The sold-plot labels and signboards, and the hovered door's owner label, over the
// map view at origin (ViewX, ViewY).
void HomeDrawPlotLabels(int32_t ViewX, int32_t ViewY);
// The way out of house map HouseMap (either floor): the plot map, the exit point and
// the facing; false for a map that is no house map.
bool HomeExitOf(int32_t HouseMap, int32_t& Map, int32_t& X, int32_t& Y, int32_t& Facing);
// The house-type window for the clicked plot.
void HomeOpenHouseBuild();
// A right click of the house's holder on furniture module Module (0..119).
void HomeClickFurniture(int32_t Module);
