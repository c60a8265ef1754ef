#pragma once
// The map view of the game stage: where the 800 x 600 screen lies on the current map,
// the frame's draw list and the drawing passes that walk it.
//
// The view origin (FViewX, FViewY) is the map point at the screen's top-left: screen
// position = map position - origin. It is kept inside the view limits, which
// SetMapSize and CentreView set for each map; a map smaller than the screen along an
// axis is shown centred with a border and never scrolls along it.
//
// Every object standing on the map is entered into the draw list once a frame with
// its foot line, and the list stays sorted so that objects further down the screen
// are drawn later and cover those behind them. DrawScene rebuilds the list; the later
// passes of the same frame and the input between frames read the same list.
#include <array>
#include <cstdint>
#include <vector>

#include "scene/MapDrawOps.h"
#include "scene/MapFireworks.h"
#include "world/LinkedGlobal.h"
#include "world/MapObject.h"
#include "world/MapView.h"

class Twb_MapCtrl : public TMapView {
 public:
  // The edge push moves the view this far a tick.
  static constexpr int32_t kEdgeStep = 32;
  // Sort X of element-scene elements: after every object on the same line.
  static constexpr int32_t kElementSortX = 65535;

  // The show flags off, the wave clock at now, the flight at its start.
  Twb_MapCtrl();

  // Stores the current map's size in pixels.
  void SetMapSize(int32_t Width, int32_t Height);
  // Puts (X, Y) at the centre of the screen as far as the map allows and sets the
  // view limits.
  void CentreView(int32_t X, int32_t Y) override;
  // Once a tick: moves the view after the followed point (the own character) by the
  // margins of its walking direction, the edge push of the mouse or the arrow keys,
  // or, with the view-scrolling switch off, keeps the point in the centre.
  void FollowPoint(int32_t X, int32_t Y);
  // The point the view follows when the server puts the own figure somewhere: the
  // middle of the figure's pixel, (X + 0.3, Y + 0.6).
  void SetFollowPoint(int32_t X, int32_t Y) {
    FFollowX = X + 0.3;
    FFollowY = Y + 0.6;
  }
  double FFollowX = 0, FFollowY = 0;
  // Enters an object (or, with no object, a map component) at its sorted place among
  // this frame's entries: after every entry with smaller keys. Entries beyond the
  // 2000th of a frame are dropped.
  void AddDrawOrder(TMapObject* Object, int32_t Value, int32_t SortX, int32_t SortY) override;

  // The three passes of a frame: the scene with its draw list, then the overlays
  // over the figures, then the characters' timed head marks.
  virtual void DrawScene();
  void DrawOverlays();
  void DrawHeadMarks();

  // An object being freed leaves this frame's list and the top ground item.
  void ForgetObject(const TObject* Object) override;

  // ---- Placement grid (MapCtrlPlace.cpp) ----
  // Followers, NPCs and group members are put on a walkable cell no character stands
  // on, near a wanted point, over a 101 x 101 grid of walk cells (16 pixels on the tile
  // map, 20 in an element scene). Grid values: 0 free, -1 blocked, -2 a character,
  // -3 taken by an earlier placement of the same run.
  static constexpr int32_t kGridSize = 101;
  static constexpr int16_t kGridBlocked = -1, kGridCharacter = -2, kGridReserved = -3;
  // The cell size of the current scene kind; 0 where the grid does not serve.
  static int32_t PlacementCellSize();
  // Clears the grid with its corner at map cell (OriginColumn, OriginRow), marks the
  // characters of the own map inside it, then the map's blocked cells.
  void BuildPlacementGrid(int32_t OriginColumn, int32_t OriginRow);
  // The same centred on the own character (its cell is grid cell 50, 50), which is
  // not marked itself.
  void BuildPlacementGridAroundOwn() override;
  // The first usable cell on the square ring at distance Radius around map cell
  // (Column, Row): top row rightward, left column downward, bottom row leftward,
  // right column upward. Found: FFoundCount 1 and the cell's grid position.
  bool FindRingCell(int32_t Column, int32_t Row, int32_t Radius);
  // Moves the point into the first usable cell of rings 1..MaxRadius around its cell
  // (its offset inside the cell kept); true when moved, or in a scene kind without a
  // grid (unchanged); false with the point unchanged. PlaceNear (pets) also keeps the
  // old point when the move went over 1000 pixels on both axes.
  bool PlaceNear(int32_t& X, int32_t& Y, int32_t MaxRadius) override;
  bool PlaceFollowerNear(int32_t& X, int32_t& Y, int32_t MaxRadius) override;
  // After BuildPlacementGridAroundOwn: keeps the point's own cell when usable, else
  // the first usable ring cell; the cell taken is marked so that the next member gets
  // another.
  void ReserveCellNear(int32_t& X, int32_t& Y, int32_t MaxRadius) override;
  // Tile map: a point on a blocked cell moves to the centre of the first free cell of
  // 28 offsets around it; it stays when none is free.
  void NudgeOffBlocked(int32_t& X, int32_t& Y) const;
  // By the scene kind: the tile map's nudge, the element scene's free spot, the
  // layout's nudge (see TMapView).
  void SnapToStandingPoint(int32_t& X, int32_t& Y) const override;

  // The cells of a house or headquarters layout (ILayoutCells, FLayout): see TMapView.
  // Layout: whether the follower at (X, Y) may stay near the leader, moved next to
  // it when the way is short; false (nothing moved) beyond 5 cells.
  bool KeepNearInLayout(int32_t& X, int32_t& Y, int32_t LeaderX, int32_t LeaderY) const override;
  // Layout: whether cell 2 can be reached from cell 1 inside a 28 x 28 cell window.
  bool CanReachInLayout(int32_t C1a, int32_t C1b, int32_t C2a, int32_t C2b) const;
  // Layout: a point on a blocked cell moves to the nearest free one of its eight
  // neighbours; it stays when none is free.
  void NudgeOffBlockedInLayout(int32_t& X, int32_t& Y) const;

  int32_t FFoundCount = 0;
  int32_t FFoundColumn = 0, FFoundRow = 0;  // grid-relative
  int32_t FGridOriginColumn = 0, FGridOriginRow = 0;
  std::array<std::array<int16_t, kGridSize>, kGridSize> FGrid{};  // [column][row]

  // ---- Firework show (MapCtrlFireworks.cpp) ----
  // Launches a group of sparks of kind 1..5 and size class 1..5 at the map point
  // under the screen point; nothing when all 100 groups are live or a value lies
  // outside 1..5.
  void AddFireworks(int32_t ScreenX, int32_t ScreenY, int32_t Kind, int32_t SizeClass);
  // Once a tick, at the end of FollowPoint: ages the groups from wave 1 on; the show
  // goes off at a step that finds every group idle.
  void StepFireworks();
  void DrawFireworks();
  void LaunchShowWave();
  void LaunchStyledWave(uint8_t Style);
  // The overlay pass's firework step: a launch and the wave count while waves are
  // left, then every spark.
  void RunFireworkShow();
  TFireworkShow FFireworks;
  // A short celebration the festive items start (counter 70, flag 1); what it shows
  // belongs to the view's effects.
  int32_t FCelebrationCount = 0;
  uint8_t FCelebrating = 0;
  void StartCelebration() {
    FCelebrationCount = 70;
    FCelebrating = 1;
  }

  // ---- Wedding flight (MapCtrlWedding.cpp) ----
  void ResetWeddingFlight();
  void DrawWeddingFlight();
  void LaunchWeddingText();
  // The overlay pass's flight step: reset while off, drawn while on. A flight whose
  // figures have all left the screen ends, so that the next wedding plays again.
  void RunWeddingFlight();
  TWeddingFlight FWedding;

  int32_t FViewMinX = 0;  // view limits; negative minimum for a map narrower than the screen
  int32_t FViewMinY = 0;
  // The view origin (FViewX, FViewY): see TMapView.
  int32_t FMapWidth = 0;  // pixels
  int32_t FMapHeight = 0;
  int32_t FViewMaxX = 0;
  int32_t FViewMaxY = 0;
  // The frame's draw list (FDrawCount, FDrawEntries) and FTopGroundItem: see TMapView.
  // Written by the arrow keys: 0 none, 1 down, 2 right, 3 up, 4 left.
  int32_t FScrollRequest = 0;

 private:
  // The draw of one entry in the main walk of scene kind 0 (tile map), 1 (element
  // scene) and 6 / 8 (layouts); an entry of a kind the scene does not show is left.
  void DrawTileEntry(TMapDrawOps& Ops, const TMapDrawState& S, int32_t Index);
  void DrawElementEntry(TMapDrawOps& Ops, const TMapDrawState& S, const TDrawEntry& E);
  void DrawLayoutEntry(TMapDrawOps& Ops, const TMapDrawState& S, const TDrawEntry& E);
  void DrawTileMap(TMapDrawOps& Ops, const TMapDrawState& S);
  void DrawElementScene(TMapDrawOps& Ops, const TMapDrawState& S);
  void DrawLayout(TMapDrawOps& Ops, const TMapDrawState& S);
  void DrawSeaBaseEditor(TMapDrawOps& Ops);
  void DrawCartInterior(TMapDrawOps& Ops, const TMapDrawState& S);
  void DrawShipInterior(TMapDrawOps& Ops, const TMapDrawState& S);
  // Every entry of a kind, in list order, by its draw operation.
  void DrawAllOf(TMapDrawOps& Ops, TMapObjectKind Kind);
  // Enters the ground pieces as components with the keys of the scene kind.
  void EnterTileComponents();
  void EnterElements();

  // Reused every frame, so that building the list allocates nothing once warm.
  std::vector<TMapPiece> FPieces;
  bool FOverflowLogged = false;
};

// Present from the world's creation to its release. The world sees the same view
// through wb_MapView (world/MapView.h).
inline TLinkedGlobal<Twb_MapCtrl, TMapView, &wb_MapView> wb_MapCtrl;
