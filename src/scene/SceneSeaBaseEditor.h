#pragma once
// What the map view asks of the sea-base editor, which lives above the scene: the
// editor fills this seam while its scene is up (null otherwise, and scene kind 12
// then shows the bare map).
#include <cstdint>

class ISceneSeaBaseEditor {
 public:
  virtual ~ISceneSeaBaseEditor() = default;
  // The placed elements, in list order.
  virtual void DrawElements(int32_t ViewX, int32_t ViewY) = 0;
  // The preview of the facility in hand, or the element a removal would take.
  virtual void DrawOverlay(int32_t ViewX, int32_t ViewY) = 0;
  // While the headquarters battle runs the editor may not stay: it tells the server,
  // closes and answers true.
  virtual bool CloseForBattle() = 0;
};
