#pragma once
// The slot machine's prize chooser: groups A (24 prizes, choose 1), B (14, choose 3)
// and C (32, choose 5). Confirm sends the nine choices and lays the ring machine's 22
// cells out at random, each A prize once, each B prize twice, each C prize three times.
#include <array>
#include <cstdint>
#include <string>

#include "features/mall/PrizeChooser.h"

class TQor_Laba_Select2 : public TPrizeChooser {
 public:
  TQor_Laba_Select2();
  ~TQor_Laba_Select2() override;

  // Made when absent, on the window stack, filled and shown modal.
  static void Open();
  // Refills the lists' names; marks and tops stay.
  void FillGroups();
  void Confirm() override;

  // The request of the nine chosen prizes and the 22 cells they fill, for an order of
  // the cells (RandomOrderString's mode 1: two characters a number).
  std::string ChoiceRequest() const;
  std::array<uint16_t, 22> CellPrizes(const std::string& Order) const;

 protected:
  void PaintOwn() override;
  void Forget() override;
};

