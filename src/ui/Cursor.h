#pragma once
// The mouse cursor: its kind selects the picture (the kind is the number of the
// screen cursor slot shown) and what a click does; it may hold something the player
// drags (an item icon drawn at the mouse).
#include <cstdint>

class TObject;

class Twb_Cursor {
 public:
  // The cursor holds something; DrawHeld: the held icon is drawn at the mouse.
  uint8_t Holding = 0;
  uint8_t DrawHeld = 0;
  int32_t FKind = 0;
  // The map object being dragged (a relic), not owned; none while nothing is dragged.
  TObject* FHeldObject = nullptr;

  // A new kind shows its screen cursor slot at once.
  void SetKind(int32_t kind);
  void SetHolding(uint8_t value) { Holding = value; }
  // Drops what the cursor holds (a dragged item slot gets its release at the mouse)
  // and returns to the arrow.
  void Reset();
  // A map object being freed: when the cursor holds it, it holds nothing any more.
  void ForgetObject(const TObject* Object);
  // After the flip: the shared item icon at the mouse - 18 while something is held.
  void DrawHeldItem();
  // Once per frame after DrawHeldItem: the cursor takes the kind of the widget under
  // the mouse, and the arrow over nothing (kind 4 is kept). While it holds something,
  // or a working kind (22, 63) runs, it keeps its kind.
  void Update();
};

// Created by CreateSharedInterface.
extern Twb_Cursor* wb_Cursor;
