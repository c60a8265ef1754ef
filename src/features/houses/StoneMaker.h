#pragma once
// The crystal furnace: two base items and an optional additive dragged into three
// slots, the start button, a fire of just over five seconds, then the three item
// numbers go to the server and the slots empty. The server decides what crystal comes
// of them; the window only keeps to the items each slot takes.
#include <array>
#include <cstdint>

#include "engine/pictures/Mem8bit.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class TOzm_Grid;

namespace crystal_furnace {
// Slot 1..3 takes the item.
bool SlotAccepts(int Slot, uint16_t Item);
// How long the fire burns before the ingredients are sent.
constexpr uint32_t kBurn = 5'000;
constexpr uint32_t kFrameStep = 60;
}  // namespace crystal_furnace

class Twix_StoneMaker : public Twb_Form {
 public:
  Twix_StoneMaker();
  ~Twix_StoneMaker() override;

  void Open();
  void Close();
  // A drop on slot 1..3: taken when the slot accepts the item, else refused with a
  // notice.
  bool AcceptSlot(int Slot, uint16_t Item, uint8_t Tag);
  // A right click on a filled slot: its item back to the holding grid.
  void ReleaseSlot(int Slot);
  void Start();
  // From the paint while the fire burns: the frames, and at the end the request.
  void Animate();

  void Paint() override;

  std::array<uint16_t, 3> FSlotItem{};
  std::array<uint8_t, 3> FSlotTag{};
  uint32_t FAnimTime = 0;
  uint32_t FRefineStart = 0;  // 0: not refining
  uint8_t FFire = 0;
  uint8_t FSmoke = 0;
  Twb_Mem8bit FFirePic;
  Twb_Mem8bit FSmokePic;
  TOzm_Grid* FHolding = nullptr;
  std::array<TOzm_Grid*, 3> FSlots{};
  Twb_Button* FStartButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  void EmptySlot(int Slot);
};

// The furnace item used: the window made when there is none, and brought up.
void OpenStoneMaker();
// The server's word that the refining started: the fire's clocks run from now.
void StoneMakerStarted();
