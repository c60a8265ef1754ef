#pragma once
// The special options: 32 switches of the player (who may challenge, invite or trade,
// what shows on screen, automatic behaviours, full screen or window). A click flips
// one; OK stores them in the per-character settings, sends the server's share as one
// message and keeps the display mode for the next start; Cancel drops the flips.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_ModalButton;

class Twb_SpecialForm : public Twb_Form {
 public:
  Twb_SpecialForm();

  static constexpr int kSwitches = 32;
  // Switches 1 .. 32 at 1 .. 32 (index 0 unused): 0 off, 1 on.
  std::array<uint8_t, kSwitches + 1> FSwitches{};
  // "全萤幕模式" or "视窗模式": the display mode chosen for the next start.
  std::string FDisplayMode;
  Twb_ModalButton* FOkButton = nullptr;
  Twb_ModalButton* FCancelButton = nullptr;
  int32_t FHoverSwitch = 0;

  void Open();
  void LoadOptions();
  void StoreOptions();
  void Confirm();
  // The answer of the reconnection password prompt of switch 21.
  void PasswordEntered(bool confirmed, const std::string& text);
  // The switch whose cell holds a screen point, 0 for none.
  int32_t SwitchAt(int x, int y) const;
  // The option byte of switch n, -1 for switch 23 (kept by the main form).
  static int OptionOf(int n);
  // The label of switch n in a state.
  static const char* LabelOf(int n, bool on);

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  static constexpr const char* kFullScreen = "全萤幕模式";
  static constexpr const char* kWindowed = "视窗模式";
};

