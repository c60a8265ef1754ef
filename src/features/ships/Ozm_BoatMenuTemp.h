#pragma once
// The compact ship menu of a ferry ride: while the player rides a ship-type ferry the
// control panel is hidden and this 800 x 158 strip at the bottom takes its place. It
// looks like the ship control panel, but only its chat line, its channel buttons and
// the sea-zone name work: the icons have hints and no actions, the gauges show fixed
// values. The chat line mirrors the hidden control panel's, which sends it.
//
// One at a time in wb_BoatMenuTemp, from the start to the end of the ride.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_AddButton;
class Twb_Button;
class Twb_DlgButton;
class Twb_Editor;
class TOzm_ChannelPop;
class TOzm_WorkerPop;

class TOzm_BoatMenuTemp : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 0, kTop = 442, kWidth = 800, kHeight = 158;
  static constexpr uint32_t kZoneHoverMs = 400;
  struct TIcon {
    int32_t X, Y, Size;
    const char* Picture;
    const char* Hint;
  };
  static const std::array<TIcon, 8> kIcons;

  TOzm_BoatMenuTemp();
  ~TOzm_BoatMenuTemp() override;

  void Focus();
  void Close();
  // The channel pop-up's pick (0..8): the menu's and the panel's buttons show it, the
  // chat line takes the focus; channel 1 also focuses the whisper target.
  void SetChannel(int32_t Index);
  void OnEditorEnter();
  void OnEditorPrev();
  void OnEditorNext();
  void OnChannelButton();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  std::array<Twb_AddButton*, 8> FButtons{};
  Twb_Editor* FEditor = nullptr;
  Twb_Button* FChannelPopButton = nullptr;
  Twb_DlgButton* FChannelButton = nullptr;
  TOzm_ChannelPop* FChannelPop = nullptr;
  TOzm_WorkerPop* FWorkerPop = nullptr;
  bool FHoverStarted = false;
  uint32_t FHoverTime = 0;
  std::string FZoneName;

 private:
  int32_t FLabels = -1, FGauges = -1, FIcons = -1, FZoneIcon = -1;
  void MirrorChannel(int32_t Index);
};

// A ship-type ferry ride starts: the control panel hides and the menu opens (with the
// focus); the ride ends: the menu closes and the panel shows again.
void OpenRideShipMenu();
void CloseRideShipMenu();

