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
#include "scene/MapObject.h"

class Twb_MapCtrl : public TObject {
 public:
  static constexpr int32_t kDrawLimit = 2000;
  static constexpr int32_t kScreenWidth = 800;
  static constexpr int32_t kScreenHeight = 600;
  // The edge push moves the view this far a tick.
  static constexpr int32_t kEdgeStep = 32;
  // Sort X of element-scene elements: after every object on the same line.
  static constexpr int32_t kElementSortX = 65535;

  struct TDrawEntry {
    int32_t SortX = 0;  // secondary key
    int32_t SortY = 0;  // primary key: the map y of the foot line
    TMapObject* Object = nullptr;  // none for a map component
    int32_t Value = 0;             // a component's index in its renderer's table
    TMapObjectKind Kind = TMapObjectKind::Component;
  };

  // Stores the current map's size in pixels.
  void SetMapSize(int32_t Width, int32_t Height);
  // Puts (X, Y) at the centre of the screen as far as the map allows and sets the
  // view limits.
  void CentreView(int32_t X, int32_t Y);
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
  void AddDrawOrder(TMapObject* Object, int32_t Value, int32_t SortX, int32_t SortY);

  // The three passes of a frame: the scene with its draw list, then the overlays
  // over the figures, then the characters' timed head marks.
  virtual void DrawScene();
  void DrawOverlays();
  void DrawHeadMarks();

  // An object being freed leaves this frame's list and the top ground item.
  void ForgetObject(const TObject* Object);

  int32_t FViewMinX = 0;  // view limits; negative minimum for a map narrower than the screen
  int32_t FViewMinY = 0;
  int32_t FViewX = 0;  // map point at the screen's top-left
  int32_t FViewY = 0;
  int32_t FMapWidth = 0;  // pixels
  int32_t FMapHeight = 0;
  int32_t FViewMaxX = 0;
  int32_t FViewMaxY = 0;
  int32_t FDrawCount = 0;
  std::array<TDrawEntry, kDrawLimit> FDrawEntries{};
  // A ground item drawn once more above everything at the end of this frame.
  TMapObject* FTopGroundItem = nullptr;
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

// Present from the world's creation to its release.
inline Twb_MapCtrl* wb_MapCtrl = nullptr;
