#pragma once
// The base of every element of the in-game interface. A widget holds its geometry,
// texts and flags, owns its children in z-order (the last child is on top), and is
// drawn and handed input by the window stack through its virtual operations.
// Nothing stands behind a widget but the back buffer it is drawn on each frame.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/Object.h"
#include "engine/util/ZOrderList.h"
#include "platform/Types.h"

class Twb_MenuHandler;
class TStream;

class Twb_GrBasic : public TObject {
 public:
  // With a parent the widget adds itself to it (through the parent's AddChild, so a
  // window's own version runs).
  explicit Twb_GrBasic(Twb_GrBasic* parent = nullptr);
  // Frees the children, last to first, then leaves its own parent; the window stack
  // forgets every reference it kept to the widget.
  ~Twb_GrBasic() override;

  Twb_GrBasic* Parent = nullptr;
  Twb_ZOrderList<Twb_GrBasic> Children;  // owned
  int32_t ChildCount = 0;
  // Interface picture number; -1 for none where the picture is optional. Item slots
  // keep an item icon number here.
  int32_t Picture = 0;
  uint8_t Transparent = 0;
  int32_t BorderWidth = 0;
  int32_t Tag = 0;
  // Relative to the parent's client origin; screen position without a parent.
  int32_t Left = 0, Top = 0, Width = 0, Height = 0;
  uint16_t BackColor = 0;
  uint16_t FontColor = 0;
  bool Enabled = false;
  bool ShowHint = false;
  bool Visible = false;
  bool Focused = false;
  int32_t CursorKind = 0;
  // Carried by the stream record and otherwise unused.
  uint32_t StreamValue = 0;
  std::string Hint;
  std::string Caption;
  // Where the caption goes: labels and windows keep an offset from Left/Top, buttons
  // a position against the parent's client origin.
  int32_t TextX = 0, TextY = 0;
  uint16_t CaptionColor = 0;
  std::function<void(int32_t, int32_t)> OnMouseEnter;
  std::function<void(int32_t, int32_t)> OnMouseLeave;

  virtual int32_t GetCursor() { return CursorKind; }
  // The whole subtree follows; hiding also drops the focus flag.
  virtual void SetVisible(bool value);
  virtual void SetCursor(int32_t kind) { CursorKind = kind; }
  virtual void Paint() = 0;
  // The per-frame draw and hit test: nothing when hidden; otherwise paint, and claim
  // the handler's hover when the mouse is over the widget.
  virtual void Draw(Twb_MenuHandler& handler);
  virtual void DrawHint() {}
  virtual void MouseEnter(int32_t a, int32_t b);
  virtual void MouseLeave(int32_t a, int32_t b);
  virtual void DblClick() {}
  virtual void MouseDown(TShiftState, int, int) {}
  virtual void MouseUp(TShiftState, int, int) {}
  virtual void RightMouseDown(TShiftState, int, int) {}
  virtual void RightMouseUp(TShiftState, int, int) {}
  virtual void MouseMove(TShiftState, int, int) {}
  virtual void UpdateHover() {}
  virtual void KeyDown(uint16_t&, TShiftState) {}
  virtual void KeyUp(uint16_t&, TShiftState) {}
  // The stream record of the widget (little-endian). Reading refuses a caption or
  // hint longer than what is left of the stream (EReadError) before it allocates.
  virtual void LoadFromStream(TStream& stream);
  virtual void SaveToStream(TStream& stream);
  // Appends the child, takes it as its own and returns its index.
  virtual int AddChild(Twb_GrBasic* child);
  virtual void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height);
  virtual void Spare() {}
  // True for this widget, for none, and for anything in its subtree.
  virtual bool Contains(const TObject* w) const;
  // Where children are placed. Windows add their frame; a widget that is not a window
  // places its children against its own top-left corner.
  virtual TPoint GetClientOrigin() const { return TPoint{Left, Top}; }
  virtual TRect GetClientRect() const { return GetBoundsRect(); }

  void RemoveChild(Twb_GrBasic* child);
  Twb_GrBasic* Child(int index) const { return Children.Get(index); }
  TRect GetBoundsRect() const { return TRect{Left, Top, Left + Width, Top + Height}; }
  void SetLeft(int32_t v) { Left = v < 0 ? 0 : v; }
  void SetTop(int32_t v) { Top = v < 0 ? 0 : v; }
  void SetWidth(int32_t v) { Width = v < 0 ? 0 : v; }
  void SetHeight(int32_t v) { Height = v < 0 ? 0 : v; }
  void SetBackColor(uint16_t c) { BackColor = c; }
  void SetFontColor(uint16_t c) { FontColor = c; }
  void SetEnabled(bool v) { Enabled = v; }
  void SetShowHint(bool v) { ShowHint = v; }
  void SetHint(const std::string& text) { Hint = text; }
  void SetCaption(const std::string& text) { Caption = text; }
  // Clearing the flag also clears it on the direct children (one level).
  void SetFocused(bool value);

  // The parent's client origin, or (0, 0) for a widget without a parent.
  TPoint ParentOrigin() const;
  // The widget's own top-left corner on the screen.
  TPoint ScreenOrigin() const;
  // The handler's mouse lies in the widget's Width x Height rectangle; At gets the
  // point relative to the widget's top-left corner.
  bool MouseInside(const Twb_MenuHandler& handler, TPoint& At) const;
  // Claims the handler's hover when its mouse lies in the widget's rectangle.
  void HoverIfInside(Twb_MenuHandler& handler);
  // Draws the children by index from the top (the last child first): a child's draw
  // may change the list.
  void DrawChildren(Twb_MenuHandler& handler);
};
