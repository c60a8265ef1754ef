#include "features/pets/cs_PetListForm.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "world/Role.h"
#include "world/session/GameSession.h"

Tcs_PetListForm::Tcs_PetListForm() : Tcs_PetLinesForm("Q宝", 200, 100, 380) {}

Tcs_PetListForm::~Tcs_PetListForm() {
  if (wb_PetListForm == this) wb_PetListForm = nullptr;
  // Freed by another hand than the session's: the session lets go of it.
  if (wb_GameSession) wb_GameSession->Release(this);
}

Tcs_PetListForm& Tcs_PetListForm::Ensure() {
  if (!wb_GameSession) throw std::logic_error("Tcs_PetListForm outside the world");
  return wb_GameSession->Open(wb_PetListForm);
}

void Tcs_PetListForm::Open() {
  Refresh();
  ShowModal();
}

void Tcs_PetListForm::Refresh() {
  std::vector<std::string> lines;
  if (const Twb_Role* role = wb_Role1) {
    for (size_t i = 0; i < role->FPets.size(); ++i) {
      const TRolePetRecord& p = role->FPets[i];
      if (!p.InUse) continue;
      const bool out = role->FPetOut == i + 1;
      lines.push_back(std::to_string(i + 1) + ". " + p.Name + (out ? "  (跟随中)" : ""));
      lines.push_back("   驯服" + std::to_string(p.Tameness) + " 成长" + std::to_string(p.Growth) + " 饱食" +
                      std::to_string(p.Satiety) + " 疲劳" + std::to_string(p.Fatigue) + " 情绪" +
                      std::to_string(p.Mood));
    }
  }
  if (lines.empty()) lines.push_back("目前没有Q宝");
  ShowLines(lines);
}
