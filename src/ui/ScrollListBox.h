#pragma once
// A list box with a scroll bar at its right edge: rows with colour markup, the row
// under the mouse lit, the selected row highlighted, rows picked by a click on their
// text. The bar is a sibling on the same window; the list shows the bar's page rows
// plus one, and the bar counts one row less than the items, so that the last item
// can be scrolled up to the last shown row.
#include <cstdint>
#include <string>

#include "ui/ListBox.h"

class TOzm_ScrollBar;

class TScrollListBox : public Twb_ListBox {
 public:
  // The bar is made on Parent first, then the list joins it.
  explicit TScrollListBox(Twb_GrBasic* parent);

  int32_t RowGap = 0;                   // pixels between rows
  TOzm_ScrollBar* ScrollBar = nullptr;  // owned by the window

  void SetVisible(bool value) override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) override;
  void SetFontSize(uint8_t size) override;
  void Clear() override;
  void AddItem(const std::string& text) override;

  void SetRowGap(int32_t gap);
  int32_t GetRowPitch() const { return CellHeight + RowGap; }
  int32_t GetFirstRow() const;
  void SetTrack(const std::string& key, uint16_t width, uint16_t height);
  void SetUpButton(const std::string& key, uint16_t width, uint16_t height);
  void SetDownButton(const std::string& key, uint16_t width, uint16_t height);
  void SetThumb(const std::string& key, uint16_t width, uint16_t height);

 private:
  // The bar along the list's right edge, as tall as the list; its pitch is the rows'.
  void PlaceBar();
  // Shown row I (from 0) with text T on the screen.
  TRect RowRect(int32_t i, const std::string& text) const;
};
