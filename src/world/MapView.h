#pragma once
// What the world's objects need of the map view above them: where the screen lies on
// the map, the frame's draw list they enter themselves into, and the placement rules
// that put a follower on a free cell. The map view (scene/MapCtrl.h) is such a view,
// and setting its global points wb_MapView at it as well. Null while there is no view.
#include <algorithm>
#include <array>
#include <cstdint>

#include "world/MapObject.h"

// A cell coordinate of a map record in pixels, kept to the 16 bits a position holds.
inline int32_t CellPixels(int32_t v, int32_t cell) {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{v} * cell, 0, 65535));
}

class TMapView : public TObject {
 public:
  // A view freed while still lent to the world leaves it (see ~TSceneState).
  ~TMapView() override;
  static constexpr int32_t kDrawLimit = 2000;
  static constexpr int32_t kScreenWidth = 800;
  static constexpr int32_t kScreenHeight = 600;

  struct TDrawEntry {
    int32_t SortX = 0;  // secondary key
    int32_t SortY = 0;  // primary key: the map y of the foot line
    TMapObject* Object = nullptr;  // none for a map component
    int32_t Value = 0;             // a component's index in its renderer's table
    TMapObjectKind Kind = TMapObjectKind::Component;
  };

  // Enters an object (or, with no object, a map component) at its sorted place among
  // this frame's entries: after every entry with smaller keys. Entries beyond the
  // 2000th of a frame are dropped.
  virtual void AddDrawOrder(TMapObject* Object, int32_t Value, int32_t SortX, int32_t SortY) = 0;
  // Puts (X, Y) at the centre of the screen as far as the map allows and sets the
  // view limits.
  virtual void CentreView(int32_t X, int32_t Y) = 0;
  // An object being freed leaves this frame's list and the top ground item.
  virtual void ForgetObject(const TObject* Object) = 0;

  // Placement of followers, NPCs and group members on a free walk cell near a wanted
  // point (see scene/MapCtrl.h): the grid around the own character, the first usable
  // ring cell (PlaceNear for pets), a reserved cell for the next member.
  virtual void BuildPlacementGridAroundOwn() = 0;
  virtual bool PlaceNear(int32_t& X, int32_t& Y, int32_t MaxRadius) = 0;
  virtual bool PlaceFollowerNear(int32_t& X, int32_t& Y, int32_t MaxRadius) = 0;
  virtual void ReserveCellNear(int32_t& X, int32_t& Y, int32_t MaxRadius) = 0;

  // The cells of a house or headquarters layout, set by the view that shows one.
  class ILayoutCells {
   public:
    virtual ~ILayoutCells() = default;
    virtual void PixelToCell(int32_t X, int32_t Y, int32_t& C1, int32_t& C2) const = 0;
    virtual void CellToPixel(int32_t C1, int32_t C2, int32_t& X, int32_t& Y) const = 0;
    virtual bool IsBlockedCell(int32_t C1, int32_t C2) const = 0;
  };
  ILayoutCells* FLayout = nullptr;  // null while no layout is shown
  // Layout: whether the follower at (X, Y) may stay near the leader, moved next to
  // it when the way is short; false (nothing moved) beyond 5 cells.
  virtual bool KeepNearInLayout(int32_t& X, int32_t& Y, int32_t LeaderX, int32_t LeaderY) const = 0;
  // Moves a point on a blocked cell to one where a figure may stand, by the scene the
  // view shows (tile map, element scene, house or headquarters layout); other scenes
  // and free points keep it.
  virtual void SnapToStandingPoint(int32_t& X, int32_t& Y) const = 0;

  int32_t FViewX = 0;  // map point at the screen's top-left
  int32_t FViewY = 0;
  int32_t FDrawCount = 0;
  std::array<TDrawEntry, kDrawLimit> FDrawEntries{};
  // A ground item drawn once more above everything at the end of this frame.
  TMapObject* FTopGroundItem = nullptr;
};

inline TMapView* wb_MapView = nullptr;
inline TMapView::~TMapView() {
  if (wb_MapView == this) wb_MapView = nullptr;
}
