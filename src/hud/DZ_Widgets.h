#pragma once
// The small widget set beside the toolkit: plain objects outside the window stack,
// at absolute screen positions, drawn with interface pictures by number and tested
// against the mouse position their input hub (TDZ_Handle) last recorded. A widget is
// under the mouse when the mouse lies strictly inside it (all four edges excluded).
// Times are frame-clock times (wb_NowTime), so a wall clock set back holds nothing.
#include <array>
#include <cstdint>
#include <string>

#include "platform/Types.h"

class TDZ_Handle;

// Position, size and the source rectangle of the widget's picture.
class TDZ_Box {
 public:
  explicit TDZ_Box(const TDZ_Handle& hub) : FHub(hub) {}
  int32_t X = 0, Y = 0, Width = 0, Height = 0;
  TRect Src{};
  // Position and size, and the source rectangle (SrcX, SrcY) plus the size.
  void SetBounds(int32_t x, int32_t y, int32_t srcX, int32_t srcY, int32_t width, int32_t height);
  bool UnderMouse() const;
  int32_t MouseX() const;
  int32_t MouseY() const;

 protected:
  const TDZ_Handle& FHub;
};

// A list of at most nine rows; the row under the mouse is highlighted, a click picks
// one. The band of row i starts 5 pixels above its text line.
class TDZ_ListBox : public TDZ_Box {
 public:
  static constexpr int32_t kMaxItems = 9;
  using TDZ_Box::TDZ_Box;

  uint8_t Visible = 0;
  int32_t RelX = 0, RelY = 0;  // position within its window
  uint32_t TextColor = 0;
  uint32_t HoverBack = 0;
  uint32_t HoverColor = 0;
  int32_t ItemCount = 0;  // rows in use, 0..9
  int32_t RowHeight = 0;
  std::string Spare;
  std::array<std::string, kMaxItems> Items;
  int32_t HoverRow = -1;
  int32_t SelectedRow = -1;

  // Every row in use cut (at a character boundary) or padded with blanks to exactly
  // Width / 8 - 1 bytes.
  void PadItems();
  int32_t RowAtMouse() const;
  void Show();
  void Hide() { Visible = 0; }
  void MouseMove();
  // The row under the mouse becomes the selected one; true when there is one. Outside
  // the list the selection stays.
  bool Click();
  void Draw() const;

 private:
  int32_t Rows() const;
};

// A picture piece with a second source rectangle for its pressed look.
class TBasicObj : public TDZ_Box {
 public:
  using TDZ_Box::TDZ_Box;
  int32_t Picture = -1;
  TRect PressedSrc{};
  uint8_t Visible = 1;
  uint8_t Pressed = 0;
  // The pressed rectangle at (SrcX, SrcY) with the widget's size.
  void SetPressedSrc(int32_t srcX, int32_t srcY);
  void Draw() const;
};

// A button: a click under the mouse shows the pressed rectangle for 100 ms.
class TDZ_Button : public TBasicObj {
 public:
  static constexpr uint32_t kPressMs = 100;
  using TBasicObj::TBasicObj;
  uint32_t PressTime = 0;
  bool Click();
  // Ends the pressed look once it has lasted.
  void Update();
};

// A line of at most 17 characters (A..Z, 0..9, blank) typed while it has the focus;
// Backspace or Delete takes the last one off. The text stands right-aligned 11 pixels
// from the right edge; the caret there shows for the first 200 ms of every 400 ms.
class TDZ_EditBox : public TDZ_Box {
 public:
  static constexpr int32_t kMaxChars = 17;
  static constexpr int32_t kFramePicture = 702;
  static constexpr int32_t kCaretPicture = 187;
  using TDZ_Box::TDZ_Box;
  std::string Text;
  uint8_t Focused = 0;
  // The press focuses the box under the mouse and unfocuses any other.
  bool Click();
  void KeyDown(uint16_t key);
  bool CaretShown() const;
  void Draw() const;
};

// A box with a drop button and a list of up to nine rows under it. A click on the box
// opens the list; a click while it is open picks the row under the mouse (or keeps
// the old one) and closes it.
class TDZ_ComboBox : public TDZ_Box {
 public:
  static constexpr int32_t kDropPicture = 391;
  static constexpr int32_t kBoxPicture = 386;
  static constexpr int32_t kListPicture = 392;
  static constexpr int32_t kRowHeight = 18;
  using TDZ_Box::TDZ_Box;
  std::array<std::string, TDZ_ListBox::kMaxItems> Items;
  int32_t ItemCount = 0;
  int32_t Selected = -1;
  uint8_t Open = 0;
  void PadItems();
  int32_t RowAtMouse() const;
  void Click();
  void Draw() const;
};

// A vertical bar: the thumb stays between the track's top + 20 and bottom - 42;
// left presses on the arrows step it by (track height - 62) / 10 pixels, and a press
// on the thumb drags it with the mouse until the release.
class TDZ_ScrollBar : public TDZ_Box {
 public:
  static constexpr int32_t kTrackPicture = 1027;
  static constexpr int32_t kUpPicture = 816;
  static constexpr int32_t kDownPicture = 817;
  static constexpr int32_t kThumbPicture = 818;
  static constexpr int32_t kArrow = 20;
  using TDZ_Box::TDZ_Box;
  int32_t ThumbY = 0;
  uint8_t Dragging = 0;
  int32_t GrabOffset = 0;
  int32_t Step() const { return (Height - 62) / 10; }
  int32_t ThumbTop() const { return Y + kArrow; }
  int32_t ThumbBottom() const { return Y + Height - 42; }
  void Reset() { ThumbY = ThumbTop(); }
  void MouseDown(TMouseButton button);
  void MouseMove();
  void MouseUp() { Dragging = 0; }
  void Draw() const;

 private:
  void MoveThumb(int32_t y);
};
