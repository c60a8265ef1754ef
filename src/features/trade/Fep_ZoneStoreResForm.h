#pragma once
// The organisation resource store: four building materials for the headquarters
// (stone, charcoal, steel, wood) at one unit of money each, set in steps of 10,000
// and bought in one headquarters request. Opened by the scene's event effect, which
// it ends when it closes.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_Button;

class TFep_ZoneStoreResForm : public Twb_Form {
 public:
  static constexpr int32_t kStep = 10'000;
  enum TMaterial : int { kStone = 0, kCharcoal = 1, kSteel = 2, kWood = 3 };
  TFep_ZoneStoreResForm();
  ~TFep_ZoneStoreResForm() override;

  // Opens the window of the game session (a fresh one with all quantities 0) on the
  // window stack, focused and modal; std::logic_error outside the world.
  static void OpenFromEffect();

  // Row (0..3) up or down by 10,000, never below 0.
  void Step(int Row, bool Up);
  void ComputeTotal();
  // The buy button: refuses with "金钱不足" when the money is short (the window
  // stays); otherwise sends the materials that are not 0 and closes.
  void Confirm();
  // Ends the window and the scene's effect.
  void Close();
  // The request data: code byte and quantity (u32) per material that is not 0.
  std::string RequestData() const;

  void Paint() override;

  std::array<int32_t, 4> FQuantities{};
  int64_t FTotal = 0;
  Twb_Button *FCloseButton = nullptr, *FBuyButton = nullptr;
  std::array<Twb_Button*, 4> FPlus{}, FMinus{};
};

