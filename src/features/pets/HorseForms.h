#pragma once
// The player's horses: the stable window shows the horses kept in the stable one at a
// time (name, stamina, fee, tameness and the horse itself) and collects the shown one
// for its fee; the horse options window, opened by a click on the own horse, renames
// or discards it. Both only ask the server; the horse changes by the horse messages.
// Each is made on first need and kept; their OK and cancel buttons hide them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_ModalButton;

// One horse of the stable list (22 bytes on the wire).
struct THorseRecord {
  uint8_t Slot = 0;
  uint8_t Kind = 0;  // 1..6
  std::string Name;
  uint16_t Stamina = 0, StaminaMax = 0;
  uint8_t Tameness = 0;
  int32_t Fee = 0;
};

namespace horses {

inline constexpr size_t kRecordBytes = 22, kMostHorses = 4;
// The stable's records: at most four whole records of a known kind; a short tail and
// unknown kinds are left out (and logged).
std::vector<THorseRecord> ParseStable(std::string_view Payload);
// The horse's picture in the stable: its kind's sprite, the second riders' set for the
// own figures 6-8 and 132-134; 0 for a kind outside 1..6.
uint32_t StableSprite(uint8_t Kind, int32_t OwnFigure);
// The collection fee of a kind; 0 outside 1..6.
int32_t StableFee(uint8_t Kind);

}  // namespace horses

class Twb_HorseForm : public Twb_Form {
 public:
  Twb_HorseForm();
  ~Twb_HorseForm() override;

  // Replaces the records with the list's (the bytes after the sub-code).
  void SetData(std::string_view Payload);
  // The first horse, raised and focused (not modal).
  void Show();
  void Collect();
  void ShowPrevious();
  void ShowNext();

  void Paint() override;

  std::array<THorseRecord, horses::kMostHorses> FHorses{};
  int32_t FCount = 0;
  uint8_t FFirst = 0, FLast = 0;
  int32_t FShown = 0;
  uint32_t FFrame = 0, FFrameTime = 0;
  Twb_ModalButton* FCollectButton = nullptr;
  Twb_ModalButton* FCloseButton = nullptr;
  Twb_Button* FPreviousButton = nullptr;
  Twb_Button* FNextButton = nullptr;
};

class Twb_HorseNameForm : public Twb_Form {
 public:
  static constexpr int32_t kRename = 0, kDiscard = 1;
  Twb_HorseNameForm();
  ~Twb_HorseNameForm() override;

  void Show();
  void Confirm();
  // The option whose band holds the point (from the window's corner); -1 none.
  static int32_t OptionAt(int32_t X, int32_t Y);

  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  int32_t FOption = kRename;
  Twb_ModalButton* FOkButton = nullptr;
  Twb_ModalButton* FCancelButton = nullptr;
};

// 172/8 with horses: the stable window with them; without, the notice that none waits.
void OpenStableWindow(std::string_view Payload);
// A click on the own horse.
void OpenHorseOptions();
