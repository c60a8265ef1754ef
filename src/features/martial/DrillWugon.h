#pragma once
// The garden practice window. The practice request reads its mode and its word; a
// practice that ends with a word closes the window.
#include <cstdint>
#include <vector>

#include "ui/Form.h"

class TOzm_DrillWugon : public Twb_Form {
 public:
  using Twb_Form::Twb_Form;

  // 1 when the window was opened to leave the game after the practice.
  uint8_t FQuitAfterPractice = 0;
  // A value the window keeps for the practice request; 0 after creation and close.
  uint16_t FPracticeWord = 0;
  // The arts drilled, each with its level and proficiency as the server reports them.
  std::vector<uint16_t> FArtIds;
  std::vector<uint16_t> FLevels;
  std::vector<uint32_t> FExps;
  // Set once the practice has ended.
  uint8_t FFinished = 0;
};

// The open window, or null.
inline TOzm_DrillWugon* wb_DrillWugon = nullptr;
