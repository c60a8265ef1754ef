#include "features/pets/cs_MercenaryForm.h"

#include "engine/util/NotBuilt.h"
#include "ui/MenuHandler.h"
#include "world/FightState.h"
#include "world/Role.h"

Tcs_MercenaryForm::Tcs_MercenaryForm() : Tcs_PetLinesForm("佣兵", 200, 120, 360) {}

Tcs_MercenaryForm::~Tcs_MercenaryForm() {
  if (wb_MercenaryForm == this) wb_MercenaryForm = nullptr;
}

Tcs_MercenaryForm& Tcs_MercenaryForm::Ensure() {
  if (!wb_MercenaryForm) {
    wb_MercenaryForm = new Tcs_MercenaryForm();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_MercenaryForm);
  }
  return *wb_MercenaryForm;
}

void Tcs_MercenaryForm::OpenMode(uint8_t Mode) {
  FMode = Mode;
  Refresh();
  if (wb_MenuHandler) wb_MenuHandler->AddForm(this);
  ShowModal();
}

void Tcs_MercenaryForm::CloseWindow() { HideWindow(); }

void Tcs_MercenaryForm::Refresh() {
  if (FMode == kHouseType) {
    ShowLines({});
    NotBuilt("features/pets", "the house-type window's styles from kind " + std::to_string(FStyleKind));
    return;
  }
  std::vector<std::string> lines;
  int n = 0;
  for (const Tcs_Mercenary& m : FRecords) {
    lines.push_back(std::to_string(++n) + ". " + m.Name + "  等级" + std::to_string(m.Level));
    lines.push_back("   经验" + std::to_string(m.Exp) + "  气" + std::to_string(m.Qi) + "/" + std::to_string(m.MaxQi));
  }
  ShowLines(lines);
}

void ShowOwnMercenary() {
  if (!wb_Role1) return;
  const Twb_Role& r = *wb_Role1;
  Tcs_MercenaryForm& form = Tcs_MercenaryForm::Ensure();
  Tcs_Mercenary m;
  m.Kind = r.GetMercenaryKind();
  m.Name = r.GetMercenaryName().substr(0, 10);
  m.Level = r.GetMercenaryLevel();
  m.Exp = r.GetMercenaryExp();
  m.Qi = r.GetMercenaryQi();
  m.MaxQi = r.GetMercenaryMaxQi();
  m.Attribute = r.GetMercenaryMode();
  form.FRecords = {m};
  if (wb_FightState == nullptr)
    form.OpenMode(0);
  else
    NotBuilt("features/pets", "mercenary list window in battle");
}
