#pragma once
// What the mouse does with an item lying on the map: dragging it, and dropping it on
// the own figure to pick it up; and how the item looks on the maps that disguise it.
#include <cstdint>

class TObject;
class Twb_GroundItem;

// A press on a lying item (state 0) starts the drag: the cursor holds it and shows
// its icon. Other states do nothing here.
void GroundItemMouseDown(Twb_GroundItem& Item);
// Ends the drag and tries the drop on the object under the mouse.
void GroundItemMouseUp(Twb_GroundItem& Item, const TObject* Hover);
// Dropped on the own figure: the pick-up request goes out unless the item would be
// more than the character can carry ("负重不足"). True when the request was sent.
bool GroundItemDropOnTarget(Twb_GroundItem& Item, const TObject* Target);

// On map 6461 every ground item of the element scenes (kinds 1, 6 and 8) looks like
// item 40941 and carries no name label; the icon of a drag there is 40941's too.
inline constexpr uint16_t kDisguiseMap = 6461;
inline constexpr uint16_t kDisguiseItem = 40941;
bool IsElementScene(int SceneKind);
uint16_t GroundItemPicture(uint16_t Item, uint16_t Map, int SceneKind);
bool GroundItemShowsLabel(uint16_t Map, int SceneKind, bool ShowNames);
