#pragma once
// The system buttons on the right edge of the game screen: a column of five picture
// buttons that open the main windows of the HUD (martial arts, character sheet, bag,
// command panel, system menu) and a small sixth one below that slides the whole
// column up out of the screen and back. Opening one of the five windows closes the
// other four.
//
// Frames of a button's strip: 0 normal, 1 after a click (and button 5's hover look),
// 2 pressed (kept for two paints), 3..8 the hover animation of buttons 0..4.
#include <array>
#include <cstdint>
#include <functional>

#include "ui/Button.h"

class Twb_SysButton : public Twb_Button {
 public:
  static constexpr int32_t kSlidOut = -309;  // the column's height
  static constexpr double kSlidePerMs = 0.08;

  explicit Twb_SysButton(Twb_GrBasic* parent = nullptr) : Twb_Button(parent) {}

  // Reverses the slide of this one button from wherever it is; callers toggle all six.
  void ToggleSlide();
  // One frame of the slide: the shift grows with the time since the last toggle, so
  // the column speeds up, and stops exactly at 0 or -309.
  void AdvanceSlide();

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseEnter(int32_t a, int32_t b) override;
  void MouseLeave(int32_t a, int32_t b) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  int32_t FSlideOffset = 0;  // added to Top when drawing and hit-testing
  uint8_t FCollapsed = 0;    // the slide's goal: 1 out, 0 in
  uint32_t FToggleTime = 0;
  uint8_t FHover = 0;
  uint32_t FHoverTime = 0;
  // The overlay drawn above button 5; -1 for none.
  int32_t FSecondPicture = -1;
  int32_t FPressCount = 0;
};

// The six buttons of the game stage, created once per run of the game stage outside
// a server transfer.
inline std::array<Twb_SysButton*, 6> wb_SysButtons{};


// Whether the own character's base figure is a merchant figure: merchants get the
// short character sheet and no martial-arts list.
bool OwnIsMerchant();
// Hides the main windows of the HUD that the buttons open, all but keep.
void HideMainWindowsBut(const Twb_GrBasic* keep);
// The refusals of a click on button id in the present scene, in their order; a
// refusal shows its notice (or nothing) and answers false.
bool SysButtonClickAllowed(int32_t id);
