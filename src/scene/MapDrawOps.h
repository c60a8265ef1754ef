#pragma once
// What the map view's drawing passes reach outside the view: the state they choose
// by, the ground and top layers of each kind of scene, the tables that enter their
// objects into the frame's draw list, and the draw operations of each kind of object.
// The view keeps the order of the passes and the conditions under which each thing
// is drawn; these operations do the drawing. The client's own set (MapDrawOps.cpp)
// calls the world's classes, each as far as it is built; a test installs its own
// (SetMapDrawOps) to see what the passes call, in which order.
#include <cstdint>
#include <vector>

#include "world/MapObject.h"

// What the passes read at the start of a frame.
struct TMapDrawState {
  uint8_t SceneKind = 0;
  uint16_t MapNo = 0;
  // The per-character display switches and the control panel's highlight switch.
  bool ShowNames = false;
  bool RelicsOnTop = false;
  bool ShowLights = false;
  bool Highlight = false;
  // The scheduled carriage the own character rides (0 none), the carriage manager's
  // aboard flag and its carriage-interior flag.
  int32_t CartId = 0;
  bool AboardCart = false;
  bool CartInterior = false;
  // The own character is aboard the own ship and the ship's interior is open.
  bool ShipInterior = false;
  // The ship control's deck state, the cursor kind and the own record's state byte
  // that the ship interior compares.
  int32_t DeckState = 0;
  int32_t CursorKind = 0;
  uint8_t RoleState = 0;
};

// A piece of the ground a scene kind returns for the draw list: its index in the
// renderer's table and two values whose meaning is the scene kind's (tile map:
// column and row; element scene: base line in Y; layouts: the sort X and sort Y).
struct TMapPiece {
  int32_t Index = 0;
  int32_t X = 0;
  int32_t Y = 0;
};

// The tables whose builders enter their objects near the view into the draw list.
enum class TMapList : uint8_t {
  Men,             // the characters with their followers
  CartPassengers,  // the characters in the ridden carriage
  ShipPassengers,  // the characters aboard the own ship
  Children,
  Npcs,
  Hunters,
  GroundItems,
  GushItems,
  Bodies,
  Carts,
  Boats,
  ItemNpcs,
  GuessLights,
  WishLights,
};

// The steps of the overlay passes an object may draw.
enum class TMapOverlay : uint8_t {
  Icons,     // characters' first overlay step, children's state icons, hunters' battle icons
  Faces,     // faces and messages
  Further,   // the characters' two further overlay steps
  Name,      // the name label
  CartName,  // a character's name label while riding a carriage
  HeadMark,  // a character's timed head mark
};

// Layers and whole-table steps of the passes.
enum class TMapLayer : uint8_t {
  LightBases,       // the sky lanterns' bases
  LightTick,        // the sky lanterns' step
  LightTexts,       // the sky lanterns' texts
  TileOver,         // the tile map's objects over the figures
  TileTop,          // and its top objects
  TileHoverReset,   // the tile map's hovered component becomes none
  ShipOverlay,      // the ship manager's overlay pass
  ShipInterior,     // the ship manager's interior overlay
  ElementOverlay,   // the element scene's overlay layers
  GushFinish,       // the gushing items' finishing pass
  SeaZoneElements,  // the sea-zone editor's placed elements, unless hidden
  SeaZoneOverlay,   // the sea-zone editor's own overlay
  CashGift,         // the cash-gift animation's two steps
};

class TMapDrawOps {
 public:
  virtual ~TMapDrawOps() = default;

  virtual TMapDrawState State() = 0;
  virtual void BuildList(TMapList List, int32_t ViewX, int32_t ViewY) = 0;
  virtual void Draw(TMapObjectKind Kind, TMapObject& Object, int32_t ViewX, int32_t ViewY) = 0;
  virtual void DrawOverlay(TMapOverlay Step, TMapObjectKind Kind, TMapObject& Object, int32_t ViewX,
                           int32_t ViewY) = 0;
  virtual void DrawLayer(TMapLayer Layer, int32_t ViewX, int32_t ViewY) = 0;
  // Tile map: the ground under the figures, returning the standing components near
  // the view (index, column, row); one standing component by its index, with its
  // draw-list index as the animation slot.
  virtual void DrawTileGround(int32_t ViewX, int32_t ViewY, std::vector<TMapPiece>& Standing) = 0;
  virtual void DrawTileComponent(int32_t ViewX, int32_t ViewY, int32_t Index, int32_t Slot) = 0;
  // Element scene: the ground, returning the sortable elements near the view (index,
  // base line in Y); one element with its two draw modes; an element's code number.
  virtual void DrawElementGround(int32_t ViewX, int32_t ViewY, std::vector<TMapPiece>& Elements) = 0;
  virtual void DrawElement(int32_t ViewX, int32_t ViewY, int32_t Index, int32_t Mode1, int32_t Mode2) = 0;
  virtual int32_t ElementCode(int32_t Index) = 0;
  // Headquarters (6) and house (8) layouts: the ground, returning the placed objects
  // near the view (index, sort X, sort Y); one placed object.
  virtual void DrawLayoutGround(uint8_t SceneKind, int32_t ViewX, int32_t ViewY, std::vector<TMapPiece>& Objects) = 0;
  virtual void DrawLayoutObject(uint8_t SceneKind, int32_t ViewX, int32_t ViewY, int32_t Index) = 0;
  // Sea-base editor: when the command panel's editing flag is set and the editor
  // window exists, tells the server the editing ended, closes both editors and
  // answers true.
  virtual bool CloseSeaBaseEditor() = 0;
};

// The set the passes use: the client's own unless a test installed one. Returns the
// one installed before; null puts the client's own back.
TMapDrawOps* SetMapDrawOps(TMapDrawOps* Ops);
TMapDrawOps& MapDrawOps();
