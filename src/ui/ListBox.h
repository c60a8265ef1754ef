#pragma once
// The plain list of text rows: one row is selected with a click, the row under the
// mouse is highlighted, and the box can grow with its rows. Everything is drawn in
// Draw, on a flat green ground; richer lists are subclasses that draw and hit-test
// their rows themselves.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/GrBasic.h"

class Twb_ListBox : public Twb_GrBasic {
 public:
  // At (0, 0), 50 x 50.
  explicit Twb_ListBox(Twb_GrBasic* parent = nullptr);

  int32_t Selected = -1;
  // Every added row makes the box taller (and wider when the row needs it).
  uint8_t AutoSize = 1;
  // For the subclasses: rows are picked by click, the row under the mouse is lit.
  uint8_t Clickable = 1;
  uint8_t HoverHighlight = 1;
  uint8_t FontSize = 0;
  std::vector<std::string> Items;
  // Called with Selected after every press, on a row or not.
  std::function<void(int32_t)> OnSelect;
  // Row colours for the subclasses; the box itself draws with fixed ones.
  uint16_t TextColor = 0xF800;
  uint16_t HoverColor = 2016, HoverBackColor = 0xF800;
  uint16_t SelectedColor = 0xFFE0, SelectedBackColor = 31;
  // Half cell of the font size; CellHeight is the row pitch.
  int32_t CellWidth = 8, CellHeight = 15;

  void Paint() override {}
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  virtual void SetFontSize(uint8_t size);
  // The rows go; the size stays.
  virtual void Clear();
  virtual void AddItem(const std::string& text);

  // Row I on the screen (its text's width), with the box's top-left at Origin.
  TRect RowRect(int i, TPoint origin) const;
};
