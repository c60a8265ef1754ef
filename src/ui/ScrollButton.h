#pragma once
// A picture thumb that the player drags along one axis between two limits. It moves
// its own Left (horizontal) or Top (vertical) and reports every move; the owner turns
// the position into whatever it scrolls. Only the opaque pixels of the picture catch
// the mouse.
#include <cstdint>
#include <functional>

#include "ui/GrBasic.h"
#include "ui/Notify.h"

class Twb_ScrollButton : public Twb_GrBasic {
 public:
  explicit Twb_ScrollButton(Twb_GrBasic* parent = nullptr);

  int32_t MinPos = 0;
  int32_t MaxPos = 0;
  // The mouse coordinate minus the thumb's at the press.
  int32_t GrabOffset = 0;
  TNotify OnMove;
  std::function<void(TShiftState, int)> OnRelease;
  uint8_t Dragging = 0;
  uint8_t Orientation = 0;  // 0 moves Left, 1 moves Top

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;

  // A limit that the thumb lies beyond pulls it in.
  void SetMinPos(int32_t p);
  void SetMaxPos(int32_t p);
  // Puts the thumb where the mouse at V holds it, within the limits, and reports it.
  void MoveTo(int32_t v);
  // The thumb's coordinate along its axis.
  int32_t Pos() const { return Orientation == 0 ? Left : Top; }
  void SetPos(int32_t v) { (Orientation == 0 ? Left : Top) = v; }

  // Thumbs of lists, whose first shown row runs from 0 to LastTop: the row the thumb
  // stands for (Current when the thumb has no room to travel), and the thumb placed
  // for a row (at MinPos when LastTop is 0 or less).
  int32_t RowOfThumb(int32_t lastTop, int32_t current) const;
  void PlaceForRow(int32_t row, int32_t lastTop);
};
