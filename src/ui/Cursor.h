#pragma once
// The mouse cursor: its kind selects the picture and what a click does.
#include <cstdint>

class Twb_Cursor {
 public:
  int32_t FKind = 0;

  void SetKind(int32_t kind) { FKind = kind; }
  // Drops what the cursor holds and returns to the arrow.
  void Reset() { FKind = 0; }
};

// Created by CreateSharedInterface.
extern Twb_Cursor* wb_Cursor;
