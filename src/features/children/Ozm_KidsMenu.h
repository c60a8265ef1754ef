#pragma once
// The own child's command menu: twelve picture buttons that open the child window's
// pages, the shared lists of the children, the name prompt, a request or a map click
// choosing the new nanny. A click on the own child opens it; one exists at a time
// (wb_KidsMenu). Before acting it refuses what the child's situation does not allow.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class TObject;
class Twb_CloseButton;

class TOzm_KidsMenu : public Twb_Form {
 public:
  static constexpr int kButtons = 12;
  // A nanny farther than this from the player is refused.
  static constexpr int32_t kNannyReach = 150;

  TOzm_KidsMenu();
  ~TOzm_KidsMenu() override;

  // The own child was clicked on the map: the menu is made, stacked and opened
  // unless a modal window or the menu is up already.
  static void OnChildClicked();
  void Open();
  void Close();
  // The button (1 .. 12) at a window-relative point; 0 for none.
  static int ButtonAt(int X, int Y);
  // The checks, then the button's action.
  void Press(int Button);
  void OnNameEntered(bool Ok, const std::string& Text);
  // The map click armed by button 12.
  static void OnNannyClicked(TObject* Clicked);

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  std::vector<std::string> Captions;
  Twb_CloseButton* CloseButton = nullptr;

 private:
  static void Act(int Button);
};

