#pragma once
// What the item windows that show the bag beside their own places share: the four bag
// section tabs ("tab001".."tab004", 56 x 20, 50 pixels apart) and the strip's scroll
// bar (26 x 166 with its arrows and thumb), each window at its own place.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class Twb_GrBasic;
class Twb_ScrollBar;
class Twb_TabButton;
class TOzm_ScrollBar;

// Tab t (1..4) at (X0 + 50 t, Y), its picture by Key("tab00t") and tagged t; a press
// calls OnTab(t).
std::array<Twb_TabButton*, 4> MakeBagSectionTabs(Twb_GrBasic* Parent, int32_t X0, int32_t Y,
                                                  const std::function<std::string(const std::string&)>& Key,
                                                  const std::function<void(int32_t)>& OnTab);
// The toolkit's scroll bar at (X, Y): arrows and thumb 26 x 20.
Twb_ScrollBar* MakeBagStripScrollBar(Twb_GrBasic* Parent, int32_t X, int32_t Y);
// The shared scroll bar at (X, Y) without a track picture: arrows and thumb 22 x 20,
// two pixels in; a row a step.
TOzm_ScrollBar* MakeBagStripOzmScrollBar(Twb_GrBasic* Parent, int32_t X, int32_t Y);
// Fits the strip to what the sections hold (Used by section 1..4, Columns entries a
// row): each section's last first row in LastRow, its first row kept within it, and
// the bar set to the rows and the first row of the section Tab.
void FitBagStripRows(TOzm_ScrollBar& Bar, const std::array<int32_t, 5>& Used, int32_t Columns, int32_t Tab,
                     std::array<int32_t, 5>& FirstRow, std::array<int32_t, 5>& LastRow);
