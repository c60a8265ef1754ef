#pragma once
// What the scene asks of the ships of the sea map, which live above it: the ship
// manager fills this seam while it exists (null otherwise, and then there are no
// ships to tick or draw). The scene ticks it every frame, asks it for its ships near
// the view and for the passengers of the own ship's cabin, hands it the ships of the
// draw list to draw and the hovered ship to name.
#include <cstdint>

class TMapObject;
class TObject;

class ISceneShips {
 public:
  virtual ~ISceneShips() = default;
  // Once per frame, whatever the scene kind.
  virtual void Tick() = 0;
  // A tile map has been entered (its view sized and centred).
  virtual void OnSceneEntered() = 0;
  // The player stands in the own ship's cabin: the map view draws its interior.
  virtual bool CabinView() const = 0;
  // The ships near the view enter the map view's draw order.
  virtual void AddToDrawOrder(int32_t ViewX, int32_t ViewY) = 0;
  // The characters aboard the own ship enter the cabin's draw order.
  virtual void AddPassengersToDrawOrder() = 0;
  // A ship of the draw order draws itself; false when the object is none of the ships.
  virtual bool Draw(TMapObject& Object, int32_t ViewX, int32_t ViewY) = 0;
  // The name of the ship under the mouse; nothing when the hover is no ship.
  virtual void DrawHoverName(TObject* Hover, int32_t ViewX, int32_t ViewY) = 0;
  // The type 1 to 8 of the ship the player is aboard; 0 none.
  virtual uint8_t OwnShipType() const = 0;
  // The sea's encounters aboard the own ship: false while the distance sailed since
  // the last one is below Need; else the distance starts again (a type-7 ship keeps
  // it) and true.
  virtual bool TakeSailedDistance(float Need) = 0;
  // The sea rain of the scene's event: whether it falls, and its start around the own
  // ship.
  virtual bool Raining() const = 0;
  virtual void StartSeaRain() = 0;
  // After the map objects: the sea battle's bursts and the rain; in the cabin view the
  // burning deck's fires; with the ship control window's drawing the shots in flight.
  virtual void DrawEffects(int32_t ViewX, int32_t ViewY) = 0;
  virtual void DrawDeckFires(int32_t ViewX, int32_t ViewY) = 0;
  virtual void DrawShots() = 0;
};

inline ISceneShips* wb_SceneShips = nullptr;
