#pragma once
// The little-ghost pet window: growth stage, hit points and their maximum, hunger,
// special skill, experience and name; each setter redraws its line. One instance,
// created on the first value the server sends and kept.
#include <cstdint>
#include <string>

#include "features/pets/PetLinesForm.h"

class TB_DevilForm : public Tcs_PetLinesForm {
 public:
  TB_DevilForm();
  ~TB_DevilForm() override;
  // Creates the window and puts it on the window stack when absent.
  static TB_DevilForm& EnsureOpen();

  // From the growth value: below 24 sixths the first stage, up to 71 the second, up
  // to 100 the third; a larger value leaves the stage.
  void SetGrowthStage(uint16_t Growth);
  void SetHP(uint32_t V);
  void SetMaxHP(uint32_t V);
  // 0: the little ghost starved.
  void SetHunger(uint8_t V);
  void SetSpecialSkill(uint8_t V);
  void SetExperience(uint32_t V);
  void SetName(const std::string& V);
  void Refresh();

  uint8_t FStage = 0;  // 0 none yet, 1..3
  uint32_t FHP = 0, FMaxHP = 0, FExperience = 0;
  uint8_t FHunger = 0, FSpecialSkill = 0;
  std::string FName;
};

// The live window, or null.
inline TB_DevilForm* wb_DevilForm = nullptr;
