#pragma once
// The mouse cursor: its kind selects the picture and what a click does; it may hold
// something the player drags (an item icon drawn at the mouse).
#include <cstdint>

class Twb_Cursor {
 public:
  // The cursor holds something; DrawHeld: the held icon is drawn at the mouse.
  uint8_t Holding = 0;
  uint8_t DrawHeld = 0;
  int32_t FKind = 0;

  void SetKind(int32_t kind) { FKind = kind; }
  void SetHolding(uint8_t value) { Holding = value; }
  // Drops what the cursor holds (a dragged item slot gets its release at the mouse)
  // and returns to the arrow.
  void Reset();
  // After the flip: the shared item icon at the mouse - 18 while something is held.
  void DrawHeldItem();
};

// Created by CreateSharedInterface.
extern Twb_Cursor* wb_Cursor;
