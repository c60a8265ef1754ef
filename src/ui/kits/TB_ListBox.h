#pragma once
// The TB kit's scrolling text list: short coloured rows, 16 pixels high, with its own
// up and down buttons, a track that pages and a thumb that drags; single or toggle
// selection and an optional hover highlight.
//
// The list is no container: its four scroll parts are children of the list's parent
// window and the list places them itself. The skin setters place a part against the
// list's corner, so they are meant for a list at (0, 0); SetPosition then moves the
// list and its parts once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/GrBasic.h"
#include "ui/Notify.h"

class TB_Image;
class Twb_Button;

// A row of the list.
struct TB_ListItem {
  std::string Text;  // at most 30 bytes, never half a double-byte character
  uint8_t Selected = 0;
  uint16_t Color = 0;  // 0: the default 0x0841
};

class TB_ListBox : public Twb_GrBasic {
 public:
  static constexpr size_t kTextBytes = 30;
  static constexpr int32_t kRowHeight = 16;
  static constexpr uint16_t kDefaultColor = 0x0841;
  static constexpr uint16_t kSelectedBack = 0x07FF;

  // The list and its parts become children of Parent, with the default skin.
  explicit TB_ListBox(Twb_GrBasic* parent);

  Twb_Button* UpButton = nullptr;
  Twb_Button* DownButton = nullptr;
  TB_Image* Track = nullptr;
  TB_Image* Thumb = nullptr;
  uint8_t Margin = 10;
  std::vector<TRect> RowRects;  // relative to the list
  std::vector<TB_ListItem> Items;  // may be longer than Count (reserved)
  int64_t Count = 0;
  uint32_t TopIndex = 0;
  bool Dragging = false;
  int32_t DragMouseY = 0, DragThumbTop = 0;
  bool RowClicked = false;
  uint8_t SelectionMode = 0;  // 0 single, 1 toggle, others none
  int32_t LastIndex = -1;
  bool HoverHighlight = false;
  uint16_t HoverColor = 0xFD55;
  bool RowHovered = false;

  std::function<void(int32_t)> OnItemClick;
  std::function<void(int32_t)> OnItemRightClick;
  std::function<void(int32_t)> OnRowHover;  // -1: no row under the mouse
  TNotify OnClick;
  TNotify OnRightClick;
  TNotify OnDblClick;

  // ---- Skin: a picture key (empty: none) and (x, y, width, height) ----
  void SetFrame(const std::string& key, const TRect& bounds);
  void SetUpButton(const std::string& key, const TRect& bounds);
  void SetDownButton(const std::string& key, const TRect& bounds);
  void SetTrack(const std::string& key, const TRect& bounds);
  void SetThumb(const std::string& key, const TRect& bounds);
  void SetPosition(int32_t x, int32_t y);

  // ---- Items ----
  int64_t AddItem(const std::string& text);
  // An index outside 0 .. Count - 1 changes nothing.
  void DeleteItem(int64_t index);
  void Clear();
  void ClearAndReserve(size_t n);
  // These test the index against the item array, not the count.
  TB_ListItem GetItem(int64_t index) const;
  void SetItem(int64_t index, const TB_ListItem& item);
  void SetItemText(int64_t index, const std::string& text);
  void SetItemColor(int64_t index, uint16_t color);
  void SetTopIndex(uint32_t n);

  // ---- Scrolling ----
  int32_t Rows() const { return static_cast<int32_t>(RowRects.size()); }
  void ScrollUp();
  void ScrollDown();
  void TrackClicked();
  void ThumbPressed();
  void ThumbReleased() { Dragging = false; }
  void UpdateThumb();
  void TopFromThumb();

  // The bytes of Text a row of Columns characters shows.
  static std::string RowText(const std::string& text, int32_t columns);
  // Text cut to at most Max bytes without splitting a double-byte character.
  static std::string CutText(const std::string& text, size_t max);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;

 protected:
  // The row shown for Index, false when there is none. A list whose owner keeps its
  // rows in a form of its own (too many to hold as text) gives them here.
  virtual bool RowAt(int64_t index, TB_ListItem& item) const;
  // A press on row Index changes the selection as the selection mode says; such a
  // list keeps the marks of its rows itself.
  virtual void SelectRow(int64_t index);

 private:
  void LayoutRows();
  bool InArray(int64_t index) const { return index >= 0 && static_cast<uint64_t>(index) < Items.size(); }
  // The item index of the row under the mouse, -1 when none.
  int64_t RowUnderMouse() const;
};
