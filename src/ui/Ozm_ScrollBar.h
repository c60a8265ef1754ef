#pragma once
// A vertical scroll bar for lists of rows: an up button, a down button, a draggable
// thumb and a track drawn from a picture. It keeps the first shown row; its owner
// sets the number of rows and reads the first row to draw its own rows. The buttons
// and the thumb are siblings of the bar on the owner's window.
//
// Holding the mouse on the track repeats one-row steps: a short list slowly (200 ms),
// a long one fast (60 ms).
#include <cstdint>
#include <string>

#include "ui/GrBasic.h"

class Twb_Button;
class Twb_ScrollButton;

class TOzm_ScrollBar : public Twb_GrBasic {
 public:
  // The pieces are made on Parent first, then the bar joins it. The bar's Height is
  // still 0 here: the owner lays it out (SetBounds) before use.
  explicit TOzm_ScrollBar(Twb_GrBasic* parent);

  // Rows the owner shows at once: the layout computes it, owners may overwrite it.
  int32_t PageRows = 0;
  int32_t TrackPicture = -1;
  int32_t BackPicture = -1;
  int32_t RowCount = 0;
  int32_t FirstRow = 0;
  int32_t TrackX = 0, TrackY = 0;
  uint16_t TrackWidth = 15;
  uint16_t TrackPictureHeight = 200;
  uint16_t BackPictureHeight = 300;
  // The track picture is drawn in two slices, its top and its bottom 20 rows, so that
  // it stretches or shrinks to the track.
  uint16_t UpperSliceHeight = 0;
  uint16_t LowerSliceTop = 0;
  uint8_t RowPitch = 20;  // track pixels per page row
  uint16_t TrackLength = 0;
  uint8_t TrackBelowHeld = 0;
  uint8_t TrackAboveHeld = 0;
  uint32_t LastStepTime = 0;
  uint16_t RepeatDelay = 60;
  Twb_Button* UpButton = nullptr;     // owned by the parent window
  Twb_Button* DownButton = nullptr;   // owned by the parent window
  Twb_ScrollButton* Thumb = nullptr;  // owned by the parent window

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;

  void SetUpButtonBounds(uint16_t left, uint16_t top, uint16_t width, uint16_t height);
  void SetDownButtonBounds(uint16_t left, uint16_t top, uint16_t width, uint16_t height);
  void SetThumbBounds(uint16_t left, uint16_t top, uint16_t width, uint16_t height);
  void SetUpButtonPicture(const std::string& key);
  void SetDownButtonPicture(const std::string& key);
  void SetThumbPicture(const std::string& key);
  void SetTrackPicture(const std::string& key);
  void SetBackPicture(const std::string& key);
  // The row count and with it the repeat delay of a held track.
  void SetCount(int32_t n);
  void ScrollToTop();
  void ScrollToBottom();
  void LineUp();
  void LineDown();
  // The thumb was dragged: the first row follows it.
  void ThumbMoved();
  // The thumb goes where the first row puts it.
  void PlaceThumb();
  void SetShown(bool value);
  // Moves the bar with its buttons, thumb and track by Dy pixels; rows stay.
  void ShiftBy(int32_t Dy);

 private:
  // Thumb, track and slices from the buttons' places; the row count starts again at 0.
  void Layout();
  int32_t UpBottom() const;
  int32_t ThumbBottom() const;
  // Pixels of the track above or below the thumb (screen) contain the point.
  bool InTrackAbove(TPoint o, int x, int y, int32_t bottomGap) const;
  bool InTrackBelow(TPoint o, int x, int y, int32_t topGap) const;
  // One step of a held track once the repeat delay has passed.
  void RepeatStep(bool up);
};
