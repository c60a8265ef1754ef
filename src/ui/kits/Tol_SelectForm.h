#pragma once
// The Tol kit's selection form: a title row and option rows on a picture. It is modal
// while shown; the option last crossed by the mouse is highlighted, and a click
// anywhere on the form picks it (nothing before an option was crossed; the title is
// never picked). It shows and hides with a flag of its own.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ui/Form.h"

class TTol_SelectForm : public Twb_Form {
 public:
  struct TRow {
    std::string Text;
    int32_t X = 0, Y = 0, Width = 0, Height = 0;  // against the form's corner
    uint16_t Color = 0;
  };
  // (confirmed, row)
  using TOnChoose = std::function<void(uint8_t, int32_t)>;

  TTol_SelectForm();

  std::vector<TRow> Rows;  // row 0 the title
  uint8_t HoverRow = 0;    // 0: none
  bool Shown = false;
  TOnChoose OnChoose;

  // Texts[0] is the title.
  void Open(const std::vector<std::string>& texts, TOnChoose onChoose);
  void Choose();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

// Created by CreateSharedInterface.
extern TTol_SelectForm* wb_SelectForm;
