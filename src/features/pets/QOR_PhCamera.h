#pragma once
// The writer of a screenshot's side file: beside the picture it records who was on
// the screen. The screenshot key makes one when none exists and has it write the file
// of the picture just taken.
#include <string>

#include "platform/Clock.h"

class QOR_PhCamera {
 public:
  // Mode 1 for a picture of the map, 2 for one of a battle; Time is when it was taken.
  // The record of the figures on the screen is not gathered yet: nothing is written
  // so far, and the call names itself in the register of what is not built.
  void WriteSideFile(const std::string& pictureFile, int mode, TDateTime time);
};

// The writer while a screenshot is taken, or null.
inline QOR_PhCamera* wb_PhCamera = nullptr;
