#pragma once
// The learned-points converter (item 48035): the character must hold one of the three
// items that allow it; the player confirms, the client asks the server, and the server
// converts. The converter is never shown: it holds the counts and waits for the
// confirmation's answer, then goes.
#include <array>
#include <cstdint>
#include <string>

#include "ui/Form.h"

class TClrLearnPt : public Twb_Form {
 public:
  static constexpr uint16_t kConverter = 48035;
  static constexpr std::array<uint16_t, 3> kAllowing = {58182, 58265, 63524};

  TClrLearnPt();
  ~TClrLearnPt() override;

  // Made and checked when there is none; nothing while one waits for its answer. Value
  // and Wear name the converter entry that was used.
  static void EnsureOpen(uint16_t Value, uint8_t Wear);
  // Counts the allowing items of the third bag section; asks, or notes that none is held
  // (and goes).
  void CheckItems();
  // The confirmation's answer: OK asks the server and uses the converter up.
  void OnConfirm(bool Ok, const std::string& Tag);
  void Close();

  std::array<int32_t, 3> FCounts{};
  uint8_t FConverted = 0;
  uint16_t FUsedValue = 0;
  uint8_t FUsedWear = 0;

 private:
  bool FClosed = false;
};

