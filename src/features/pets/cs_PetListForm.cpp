/*
 * Shows one boarded pet record at a time and lets the player ask for it back. The form keeps only
 * a record number and a count; the record itself is looked up in the role again for each paint,
 * figure change or fee, so no pointer into the role's list outlives a call. Open resets both
 * numbers before the window appears, and the two arrow buttons move the number within the count
 * and restart the figure. Collecting sends just the number and closes the window; nothing here
 * alters the role's pets or money.
 */
#include "features/pets/cs_PetListForm.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "features/pets/PetRules.h"
#include "hud/NoteForm.h"
#include "net/requests/PetsRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/FeatureHelpers.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"
#include "scene/SceneStayState.h"

using namespace pet_rules;

namespace {

// Number counts from 1, so record 1 is FPets[0]. No role, a number out of range and a record not
// in use all give null, which callers must check. The pointer aims into the role's own list, so
// use it at once and don't keep it.
const TRolePetRecord* BoardedRecord(uint8_t Number) {
  const Twb_Role* role = GameContext().Role();
  if (!role || Number < 1 || Number > role->FPets.size()) return nullptr;
  const TRolePetRecord& p = role->FPets[Number - 1u];
  return p.InUse == 1 ? &p : nullptr;
}

// Negative times are turned away before the cast, which would otherwise make them huge unsigned
// values. Times from kCalendarLimit on also give an empty text.
std::string BoardedDateText(int32_t Time) {
  if (Time < 0 || static_cast<uint32_t>(Time) >= kCalendarLimit) return "";
  return GameDateText(static_cast<uint32_t>(Time), 1);
}

}  // namespace

Tcs_PetListForm::Tcs_PetListForm() : TPetFigureForm(100, 60, 599, 422, "alf001") {
  const auto button = [&](const char* Key, int32_t X, int32_t Y, int32_t W, int32_t H, void (Tcs_PetListForm::*Click)()) {
    auto* b = new Twb_Button(this);
    b->SetBounds(X, Y, W, H);
    SetButtonPicture(*b, Key);
    b->OnPress = [this, Click](TShiftState, int) { (this->*Click)(); };
    return b;
  };
  FCloseButton = AddCloseButton(this, 552, 30);
  FCloseButton->OnPress = [this](TShiftState, int) { HideWindow(); };
  ClosesItself = true;
  FCollect = button("saf001", 165, 350, 56, 30, &Tcs_PetListForm::CollectClick);
  FCancel = button("saf002", 365, 350, 56, 30, &Tcs_PetListForm::HideWindow);
  FPrev = button("map011", 30, 310, 25, 25, &Tcs_PetListForm::PrevClick);
  FNext = button("map012", 545, 310, 25, 25, &Tcs_PetListForm::NextClick);
}

Tcs_PetListForm::~Tcs_PetListForm() {
  // Freed by another hand than the session's: the session lets go of it.
  ForgetSessionWindow(this, &TPetsState::wb_PetListForm);
}

Tcs_PetListForm& Tcs_PetListForm::Ensure() {
  if (!wb_GameSession) throw std::logic_error("Tcs_PetListForm outside the world");
  return wb_GameSession->Open(&TPetsState::wb_PetListForm);
}

// FInUse is a count, yet NextClick uses it as the highest record number. Paging therefore relies
// on the used records standing first without gaps: with records 1 and 2 in use the count is 2 and
// paging stops at record 2.
void Tcs_PetListForm::ResetState() {
  FCurrent = 1;
  FInUse = 0;
  if (const Twb_Role* role = GameContext().Role())
    for (const TRolePetRecord& p : role->FPets)
      if (p.InUse == 1) ++FInUse;
  ShowCurrent();
}

void Tcs_PetListForm::ShowCurrent() {
  const TRolePetRecord* p = BoardedRecord(FCurrent);
  StartFigure(p ? Twb_Role::GetPetFigure(static_cast<uint16_t>(p->Species)) : 0);
}

void Tcs_PetListForm::Open() {
  ResetState();
  ShowModal();
}

void Tcs_PetListForm::PrevClick() {
  if (FCurrent <= 1) return;
  --FCurrent;
  ShowCurrent();
}

void Tcs_PetListForm::NextClick() {
  if (FCurrent >= FInUse) return;
  ++FCurrent;
  ShowCurrent();
}

// Also -1 when the current number has no record in use.
int32_t Tcs_PetListForm::CurrentDays() const {
  const TRolePetRecord* p = BoardedRecord(FCurrent);
  return p ? BoardedDays(p->FosterTime, SessionValue(&TSceneStayState::wb_GameTime)) : -1;
}

void Tcs_PetListForm::CollectClick() {
  const int32_t fee = CollectFee(CurrentDays());
  // A negative fee means it could not be worked out, so the request goes out without a money
  // check. The purse is widened to 64 bits to keep the comparison with the signed fee free of
  // wrapping.
  if (fee < 0 || int64_t{OwnMoney()} >= fee) {
    GameContext().Send(SendPetCollect, FCurrent);
  } else {
    note_form::Notice("银两不足,无法领取Q宝", 0);
  }
  HideWindow();
}

void Tcs_PetListForm::Paint() {
  TPetFigureForm::Paint();
  DrawAt(206, 44, "请选择你要领取的Q宝", 0xFD55);
  const TRolePetRecord* p = BoardedRecord(FCurrent);
  if (!p) return;
  constexpr uint16_t kLabel = 0xFFE0, kValue = 0xFFFF;
  const int32_t days = CurrentDays();
  const uint8_t emotion = EmotionOfMood(BoardedMood(p->Mood, days));
  DrawAt(488, 90, std::to_string(FCurrent) + "/" + std::to_string(FInUse), 0x07E0);
  // Each byte of the name moves its start 7 pixels left, which keeps it centred on 374: 4 bytes
  // start at 374 - 28 = 346.
  DrawAt(374 - 7 * static_cast<int32_t>(p->Name.size()), 275, p->Name, 0x07FF, 2);
  struct TRow {
    int32_t Y;
    const char* Label;
    std::string Value;
    uint16_t Colour = kValue;
  };
  const TRow rows[] = {
      {95, "驯服度", std::to_string(BoardedTameness(p->Tameness, days))},
      {115, "成长值", std::to_string(p->Growth)},
      {135, "饱食度", std::to_string(p->Satiety)},
      {155, "疲劳值", std::to_string(p->Fatigue)},
      {175, "学习力", std::to_string(p->Learning)},
      {195, "力量", std::to_string(p->Strength)},
      {215, "体能", std::to_string(p->Stamina)},
      {235, "速度", std::to_string(p->Speed)},
      {255, "情绪", EmotionText(emotion), EmotionColour(emotion)},
      {275, "状态", p->Sick == 1 ? "生病" : "正常", p->Sick == 1 ? kRed : kValue},
  };
  for (const TRow& r : rows) {
    DrawAt(80, r.Y, r.Label, kLabel);
    DrawAt(140, r.Y, r.Value, r.Colour);
  }
  DrawAt(80, 295, "成长点数", kLabel);
  DrawAt(160, 295, std::to_string(p->GrowthPoints), kValue);
  DrawAt(280, 95, "寄养时间", kLabel);
  DrawAt(360, 95, BoardedDateText(p->FosterTime), kValue);
  DrawAt(280, 115, "领取金额", kLabel);
  DrawAt(360, 115, std::to_string(CollectFee(days)), kValue);
  AnimateFigure(p->Sick, p->Emotion, TFigureWindow::List);
}
