#pragma once
// A picture button with a tag event and a hover caption: while the mouse is over its
// rectangle the caption shows under it, and a resting mouse shows the hint in a
// yellow box. The riding buttons of the game stage and the page buttons of the Tol
// windows are of this kind.
#include <array>
#include <functional>

#include "ui/Button.h"

class TOzm_CartButton : public Twb_Button {
 public:
  explicit TOzm_CartButton(Twb_GrBasic* parent = nullptr) : Twb_Button(parent) {}

  std::function<void(int32_t)> OnTagClick;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void DrawHint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
};

// "切换内外" and "下车" of the game stage.
inline std::array<TOzm_CartButton*, 2> wb_CartButtons{};
