#pragma once
// The battle scene object. Created once at start-up; the surface set-up gives it the
// data folder and has it open and free its pictures.
#include <string>

class TDZ {
 public:
  // The client's data folder, also read by the stage controller for the money-button file.
  std::string FBaseFolder;
};

extern TDZ* wb_DZ;
