#include "features/pets/cs_PetListForm.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "features/pets/PetRules.h"
#include "hud/NoteForm.h"
#include "net/requests/PetsRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/FeatureHelpers.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

using namespace pet_rules;

namespace {

const TRolePetRecord* BoardedRecord(uint8_t Number) {
  const Twb_Role* role = GameContext().Role();
  if (!role || Number < 1 || Number > role->FPets.size()) return nullptr;
  const TRolePetRecord& p = role->FPets[Number - 1u];
  return p.InUse == 1 ? &p : nullptr;
}

std::string BoardedDateText(int32_t Time) {
  if (Time < 0 || static_cast<uint32_t>(Time) >= kCalendarLimit) return "";
  return GameDateText(static_cast<uint32_t>(Time), 1);
}

}  // namespace

Tcs_PetListForm::Tcs_PetListForm() : Tcs_PetLinesForm("请选择你要领取的Q宝", 100, 60, 599) {
  IWidgetPaint& p = WidgetPaint();
  const int32_t bottom = Height + 40;
  SetBounds(Left, Top, Width, bottom + 30);
  const auto button = [&](const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H, void (Tcs_PetListForm::*Click)()) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, Y, W, H);
    b->Picture = p.PictureNo(Key);
    b->OnPress = [this, Click](TShiftState, int) { (this->*Click)(); };
    return b;
  };
  FCollect = button("saf001", 165, bottom - 10, 56, 30, &Tcs_PetListForm::CollectClick);
  FCancel = button("saf002", 365, bottom - 10, 56, 30, &Tcs_PetListForm::HideWindow);
  FPrev = button("map011", 30, bottom - 40, 25, 25, &Tcs_PetListForm::PrevClick);
  FNext = button("map012", 545, bottom - 40, 25, 25, &Tcs_PetListForm::NextClick);
}

Tcs_PetListForm::~Tcs_PetListForm() {
  ForgetSessionSlot(&TPetsState::wb_PetListForm, this);
  // Freed by another hand than the session's: the session lets go of it.
  if (wb_GameSession) wb_GameSession->Release(this);
}

Tcs_PetListForm& Tcs_PetListForm::Ensure() {
  if (!wb_GameSession) throw std::logic_error("Tcs_PetListForm outside the world");
  return wb_GameSession->Open(&TPetsState::wb_PetListForm);
}

void Tcs_PetListForm::ResetState() {
  FCurrent = 1;
  FInUse = 0;
  if (const Twb_Role* role = GameContext().Role())
    for (const TRolePetRecord& p : role->FPets)
      if (p.InUse == 1) ++FInUse;
  const TRolePetRecord* first = BoardedRecord(1);
  FFigure = first ? Twb_Role::GetPetFigure(static_cast<uint16_t>(first->Species)) : 0;
}

void Tcs_PetListForm::Open() {
  ResetState();
  Refresh();
  ShowModal();
}

void Tcs_PetListForm::PrevClick() {
  if (FCurrent <= 1) return;
  --FCurrent;
  const TRolePetRecord* p = BoardedRecord(FCurrent);
  FFigure = p ? Twb_Role::GetPetFigure(static_cast<uint16_t>(p->Species)) : 0;
  Refresh();
}

void Tcs_PetListForm::NextClick() {
  if (FCurrent >= FInUse) return;
  ++FCurrent;
  const TRolePetRecord* p = BoardedRecord(FCurrent);
  FFigure = p ? Twb_Role::GetPetFigure(static_cast<uint16_t>(p->Species)) : 0;
  Refresh();
}

int32_t Tcs_PetListForm::CurrentDays() const {
  const TRolePetRecord* p = BoardedRecord(FCurrent);
  return p ? BoardedDays(p->FosterTime, wb_GameTime) : -1;
}

void Tcs_PetListForm::CollectClick() {
  const int32_t fee = CollectFee(CurrentDays());
  if (fee < 0 || int64_t{OwnMoney()} >= fee) {
    GameContext().Send(SendPetCollect, FCurrent);
  } else {
    note_form::Notice("银两不足,无法领取Q宝", 0);
  }
  HideWindow();
}

void Tcs_PetListForm::Refresh() {
  std::vector<std::string> lines;
  const TRolePetRecord* p = BoardedRecord(FCurrent);
  if (!p) {
    lines.push_back("目前没有Q宝");
    ShowLines(lines);
    return;
  }
  const int32_t days = CurrentDays();
  const uint8_t mood = BoardedMood(p->Mood, days);
  lines.push_back(p->Name + "    " + std::to_string(FCurrent) + "/" + std::to_string(FInUse));
  lines.push_back("驯服度  " + std::to_string(BoardedTameness(p->Tameness, days)));
  lines.push_back("成长值  " + std::to_string(p->Growth));
  lines.push_back("饱食度  " + std::to_string(p->Satiety));
  lines.push_back("疲劳值  " + std::to_string(p->Fatigue));
  lines.push_back("学习力  " + std::to_string(p->Learning));
  lines.push_back("力量    " + std::to_string(p->Strength));
  lines.push_back("体能    " + std::to_string(p->Stamina));
  lines.push_back("速度    " + std::to_string(p->Speed));
  lines.push_back("情绪    " + EmotionText(EmotionOfMood(mood)));
  lines.push_back(std::string("状态    ") + (p->Sick == 1 ? "生病" : "正常"));
  lines.push_back("成长点数  " + std::to_string(p->GrowthPoints));
  lines.push_back("寄养时间  " + BoardedDateText(p->FosterTime));
  lines.push_back("领取金额  " + std::to_string(CollectFee(days)));
  ShowLines(lines);
}
