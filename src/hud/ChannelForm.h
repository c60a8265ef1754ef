#pragma once
// The window in which the player switches the reception of each chat channel on or
// off: twelve labels in two columns (channel 9 has none but is kept and sent with the
// others), OK and Cancel. It works on a copy of the settings' switches: OK stores the
// copy and tells the server, Cancel drops it, and every opening starts again from the
// settings. Made by the system menu the first time it is opened, then kept.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_ModalButton;

class Twb_ChannelForm : public Twb_Form {
 public:
  Twb_ChannelForm();

  static constexpr int32_t kSlots = 12;
  // The channel of label slot 1..12 (slot k is channel k up to 8, then k + 1).
  static int32_t ChannelOfSlot(int32_t slot) { return slot <= 8 ? slot : slot + 1; }
  // The label of a channel as it shows when on or off.
  static std::string Label(int32_t channel, bool on);
  // The 26 bytes after the request code: each channel 1..13 and 1 (on) or 0 (off).
  static std::string SwitchList(const std::array<uint8_t, 14>& switches);

  // Starts from the settings' switches, shows the window and holds the keys.
  void Open();
  void LoadSwitches();
  void StoreSwitches();
  // OK: the switches are stored and sent; the button then hides the window.
  void ApplyClick();
  // The label slot (1..12) under a screen point, or 0.
  int32_t SlotAt(int32_t x, int32_t y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  // Flips the switch of the label under the window stack's mouse.
  void MouseDown(TShiftState shift, int x, int y) override;

  // Index 1..13: 1 on, 0 off.
  std::array<uint8_t, 14> FSwitches{};
  Twb_ModalButton* FOkButton = nullptr;
  Twb_ModalButton* FCancelButton = nullptr;

 private:
  int32_t FMouseX = -1, FMouseY = -1;
};

