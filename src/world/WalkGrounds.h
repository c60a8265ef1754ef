#pragma once
// The grounds the world's figures walk on, as the world sees them: the walk and sea
// tests of the tile map (scene kind 0) and the walk test of the element scene (kind
// 1). The map renderers of the scene (scene/Fep_Draw.h, scene/SC_SceneHandle.h) are
// these grounds, and setting their globals points wb_TileGround and wb_ElementGround
// at them as well. Each is null while its ground does not exist.
#include <cstdint>

class TTileGround {
 public:
  // Freed while the world still sees it: the world no longer does.
  virtual ~TTileGround();
  // Walk test of the 16-pixel cell (Cx, Cy): blocked outside the map, else its bit.
  virtual bool IsBlocked(int32_t Cx, int32_t Cy) const = 0;
  // Sea test of the map pixel (X, Y).
  virtual bool IsSea(int32_t X, int32_t Y) const = 0;

  // Hover and work state of the work places: FHoverWorkKind 4 farm, 1 trees,
  // 3 mining, 2 fishing, else -1.
  bool FWorkMode = false;
  bool FChildWorkMode = false;
  int32_t FHoverWorkKind = -1;
  int32_t FHoverEntry = 0;
  int32_t FChildWorkKind = -1;
  bool FChildTargetChosen = false;
};

class TElementGround {
 public:
  // Freed while the world still sees it: the world no longer does.
  virtual ~TElementGround();
  // Blocked outside the scene's rows and columns, else when the cell is set. Callers
  // pass (y div 20, x div 20).
  virtual bool IsBlocked(int32_t Row, int32_t Col) const = 0;
  // A statue NPC's figure (41378..41390) at the map pixel (X, Y): the cells of its
  // footprint become blocked. Other figures change nothing.
  virtual void BlockNpcFootprint(uint16_t Kind, uint16_t X, uint16_t Y) = 0;
};

inline TTileGround* wb_TileGround = nullptr;
inline TTileGround::~TTileGround() {
  if (wb_TileGround == this) wb_TileGround = nullptr;
}
inline TElementGround* wb_ElementGround = nullptr;
inline TElementGround::~TElementGround() {
  if (wb_ElementGround == this) wb_ElementGround = nullptr;
}
