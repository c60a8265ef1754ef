#pragma once
// What the box windows share: the modal hold taken again on every frame, but only
// while no other window holds it (a shared question box keeps its own hold over the
// board), the end of a window through the free queue, and the pictures whose key ends
// in "s" while simplified characters are shown.
#include <cstdint>
#include <functional>
#include <string>

#include "features/mall/slots/BoxRules.h"

class Twb_GrBasic;
class Twb_MenuHandler;

namespace boxes {

void HoldModal(Twb_GrBasic* Window);
// Releases the hold when the window has it, lets the session go of the window and
// queues it to be freed after the current event.
void EndWindow(Twb_GrBasic* Window);
// Key + "s" with simplified characters, else Key.
std::string ShownKey(const std::string& Key);
// The item's name from the item table.
std::string ItemName(uint16_t Item);
// Text in the 16- (Size 0) or 24-pixel (Size 2) font, transparent.
void BoxText(int Size, int32_t X, int32_t Y, const std::string& Text, int Line, int Wrap, uint16_t Colour);
void SendBoxRequest(const std::string& Bytes);
// A cell's hint: the prize's name, " X " and its count.
std::string PrizeLabel(const TBoxPrize& Prize);
// The description pop-up of a ring cell's item, centred at (X, 10): Value and Count
// are the pop-up's value and count (its tag byte). Nothing when the pop-up already
// shows that cell (Cell == Shown), or for an empty cell.
void ShowCellPrize(int Cell, int Shown, uint16_t Item, uint16_t Value, uint8_t Count, int32_t X);
// A ring window's frame after its Paint: the modal hold; for the cell under the
// pointer (Cell, 0 for none, holding Prize) its hint at the pointer + (10, -5) and,
// with the window's description hook set, ShowInfo(Cell), remembered in Shown; then the
// hover claim and the children.
void DrawRingFrame(Twb_GrBasic& Window, Twb_MenuHandler& Handler, int Cell, const TBoxPrize& Prize, bool Hook,
                   int& Shown, const std::function<void(int)>& ShowInfo);

}  // namespace boxes
