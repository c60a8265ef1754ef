#pragma once
// What the estate messages ask of the house view and its furniture layouts. The
// standard one answers the furniture models from the stored layout of the house on
// show; what is not built names its place in the register of what is not built.
#include <cstdint>
#include <string>

#include "engine/util/NotBuilt.h"

class THouseView {
 public:
  virtual ~THouseView() = default;
  // The model number of module Slot - 1 of the current layout (0 empty); -1 while no
  // layout can answer.
  virtual int32_t FurnitureModel(uint8_t Slot) {
    NotBuilt("scene", "the house furniture layout (model of slot " + std::to_string(Slot) + ")");
    return -1;
  }
};

// The house view in force: the one installed, or the standard one.
THouseView& HouseView();
// Installs a house view (null: back to the standard one); the caller
// keeps it alive while it is installed.
void SetHouseView(THouseView* View);
