#pragma once
// The lotto exchange menu: a won number-lottery ticket is claimed by choosing one
// reward in each of four tiers. Confirm sends the claim of the results window's issue
// and claim kind with each tier's chosen position.
#include <array>
#include <cstdint>
#include <string>

#include "features/mall/PrizeChooser.h"

class TQor_Lotto2 : public TPrizeChooser {
 public:
  TQor_Lotto2();
  ~TQor_Lotto2() override;

  // Made when absent, on the window stack, filled with Counts and shown modal.
  static void Open(const std::array<uint32_t, 4>& Counts);
  // Refills the lists with the reward counts; marks and tops stay.
  void ShowPrizes(const std::array<uint32_t, 4>& Counts);
  // Without the results window, or with an issue that is no number of 0..65535,
  // nothing is sent and the window stays.
  void Confirm() override;
  // The claim for an issue and claim kind: each tier's chosen position (1-based).
  std::string ClaimRequest(uint16_t Issue, uint8_t Kind) const;

 protected:
  void PaintOwn() override;
  void Forget() override;
};

