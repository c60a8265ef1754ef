/*
 * Lets the player spread growth points over four values on a local copy and sends only the
 * differences. LoadValues takes the copy from the role, Raise and Lower move points between the
 * pool and the new values, and OkClick turns the result into one request. Nothing reaches the role
 * or the server before OK, so closing the window in another way drops the changes, and the next
 * Open loads afresh.
 */
#include "features/pets/PetPointForm.h"

#include <string>

#include "net/requests/PetsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

namespace {

constexpr uint16_t kLabelColour = 0x0841, kNumberColour = 0x001F;
// The rows serve both the buttons and the texts; rows and labels follow the order of TValue.
constexpr int32_t kRowY[4] = {45, 65, 85, 105};
const char* const kLabels[4] = {"学习力", "力量", "体能", "速度"};

// FPetOut counts from 1, with 0 for no pet out; the upper bound rejects a number beyond the pet
// list.
bool PointFormPetOut(const Twb_Role& r) { return r.FPetOut >= 1 && r.FPetOut <= r.FPets.size(); }

}  // namespace

Tcs_PetPointForm::Tcs_PetPointForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(250, 150, 254, 240);
  Picture = p.PictureNo("ash002");
  ClosesItself = true;
  FCloseButton = AddCloseButton(this, 225, 13);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  for (int v = 0; v < 4; ++v) {
    // The lambdas capture this copy by value, so each button keeps its own row after the loop has
    // moved on.
    const auto value = static_cast<TValue>(v);
    FPlus[v] = new Twb_Button(this);
    FPlus[v]->SetBounds(106, kRowY[v], 15, 15);
    SetButtonPicture(*FPlus[v], "new005");
    FPlus[v]->OnPress = [this, value](TShiftState, int) { Raise(value); };
    FMinus[v] = new Twb_Button(this);
    FMinus[v]->SetBounds(126, kRowY[v], 15, 15);
    SetButtonPicture(*FMinus[v], "new006");
    FMinus[v]->OnPress = [this, value](TShiftState, int) { Lower(value); };
  }
  FOk = new Twb_Button(this);
  FOk->SetBounds(70, 200, 48, 20);
  SetButtonPicture(*FOk, "yes001");
  FOk->OnPress = [this](TShiftState, int) { OkClick(); };
  FCancel = new Twb_Button(this);
  FCancel->SetBounds(140, 200, 48, 20);
  SetButtonPicture(*FCancel, "yes002");
  FCancel->OnPress = [this](TShiftState, int) { CancelClick(); };
  LoadValues();
}

Tcs_PetPointForm::~Tcs_PetPointForm() {
  // Freed by another hand than the session's: the session lets go of it.
  ForgetSessionWindow(this, &TPetsState::wb_PetPointForm);
}

// Everything is cleared first, so without a pet out there are no points to add and nothing above
// its start to take back, and OK sends no request.
void Tcs_PetPointForm::LoadValues() {
  FPoints = 0;
  FStart.fill(0);
  FNew.fill(0);
  FCaps.fill(kCap);
  const Twb_Role* role = GameContext().Role();
  if (!role || !PointFormPetOut(*role)) return;
  FPoints = role->GetPetGrowthPoints();
  // The order must be that of TValue, strength before stamina, because the index also becomes the
  // code in the request.
  FStart = {role->GetPetLearning(), role->GetPetStrength(), role->GetPetStamina(), role->GetPetSpeed()};
  FNew = FStart;
}

void Tcs_PetPointForm::Open() {
  LoadValues();
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

// With a menu handler the modal state is given up at once, while the hiding is left to HideLater.
void Tcs_PetPointForm::Close() {
  if (!wb_MenuHandler) {
    SetVisible(false);
    return;
  }
  wb_MenuHandler->SetModal(0, nullptr);
  wb_MenuHandler->HideLater(this);
}

// A step needs both room below the cap and a point left: from 198 with 3 points, two presses reach
// 200 and a third changes nothing, leaving 1 point.
void Tcs_PetPointForm::Raise(TValue V) {
  if (FNew[V] < FCaps[V] && FPoints > 0) {
    ++FNew[V];
    --FPoints;
  }
  if (FNew[V] > FCaps[V]) FNew[V] = FCaps[V];
}

// The start value is the floor, so only points added since the window opened can be taken back.
void Tcs_PetPointForm::Lower(TValue V) {
  if (FNew[V] > FStart[V]) {
    --FNew[V];
    ++FPoints;
  }
  if (FNew[V] > FCaps[V]) FNew[V] = FCaps[V];
}

// Two bytes for each changed value, the code and then the amount added, not the new total.
// Learning from 10 to 12 and speed from 5 to 6 give the bytes 1, 2, 4, 1.
std::string Tcs_PetPointForm::RequestData() const {
  std::string data;
  for (size_t v = 0; v < 4; ++v) {
    if (FNew[v] == FStart[v]) continue;
    data += static_cast<char>(v + 1);
    data += static_cast<char>(FNew[v] - FStart[v]);
  }
  return data;
}

void Tcs_PetPointForm::OkClick() {
  const std::string data = RequestData();
  if (!data.empty()) GameContext().Send(SendPetRequest18, data);
  Close();
  // Only the unspent count is written to the role here; the four raised values are not.
  if (GameContext().Role()) GameContext().Role()->SetPetGrowthPoints(FPoints);
}

void Tcs_PetPointForm::CancelClick() { Close(); }

void Tcs_PetPointForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 18, Top + 15, 1, "成长点数", 12, 0, 0, kLabelColour, 0);
  p.DrawText(0, Left + 88, Top + 15, 1, std::to_string(FPoints), 12, 0, 0, kNumberColour, 0);
  for (size_t v = 0; v < 4; ++v) {
    p.DrawText(0, Left + 18, Top + kRowY[v], 1, kLabels[v], 12, 0, 0, kLabelColour, 0);
    p.DrawText(0, Left + 78, Top + kRowY[v], 1, std::to_string(FStart[v]), 12, 0, 0, kNumberColour, 0);
    p.DrawText(0, Left + 158, Top + kRowY[v], 1, std::to_string(FNew[v]), 12, 0, 0, kNumberColour, 0);
  }
}
