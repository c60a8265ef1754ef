#include "features/pets/B_DevilForm.h"

#include <vector>

#include "ui/MenuHandler.h"

TB_DevilForm::TB_DevilForm() : Tcs_PetLinesForm("小鬼", 560, 120, 220) {}

TB_DevilForm::~TB_DevilForm() {
  if (wb_DevilForm == this) wb_DevilForm = nullptr;
}

TB_DevilForm& TB_DevilForm::EnsureOpen() {
  if (!wb_DevilForm) {
    wb_DevilForm = new TB_DevilForm();
    wb_DevilForm->SetVisible(true);
    if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_DevilForm);
    wb_DevilForm->Refresh();
  }
  return *wb_DevilForm;
}

void TB_DevilForm::SetGrowthStage(uint16_t Growth) {
  const int sixths = Growth / 6;
  if (sixths < 24) FStage = 1;
  else if (sixths <= 71) FStage = 2;
  else if (sixths <= 100) FStage = 3;
  Refresh();
}
void TB_DevilForm::SetHP(uint32_t V) {
  FHP = V;
  Refresh();
}
void TB_DevilForm::SetMaxHP(uint32_t V) {
  FMaxHP = V;
  Refresh();
}
void TB_DevilForm::SetHunger(uint8_t V) {
  FHunger = V;
  Refresh();
}
void TB_DevilForm::SetSpecialSkill(uint8_t V) {
  FSpecialSkill = V;
  Refresh();
}
void TB_DevilForm::SetExperience(uint32_t V) {
  FExperience = V;
  Refresh();
}
void TB_DevilForm::SetName(const std::string& V) {
  FName = V;
  Refresh();
}

void TB_DevilForm::Refresh() {
  std::vector<std::string> lines{FName, "阶段 " + std::to_string(FStage),
                                 "体力 " + std::to_string(FHP) + "/" + std::to_string(FMaxHP),
                                 FHunger == 0 ? "饥饿 0 (饿死了)" : "饥饿 " + std::to_string(FHunger),
                                 "特技 " + std::to_string(FSpecialSkill), "经验 " + std::to_string(FExperience)};
  ShowLines(lines);
}
