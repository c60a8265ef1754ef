/*
 * Shows the character sheet with five plus buttons through which learn points are turned into
 * unique-skill points. OpenFromEffect refuses when the total is used up, and AddPoint checks the
 * price and the ceiling of one skill. Neither changes the role: a passed check only opens the
 * shared confirmation form with the skill number. Drawing takes the focus back for this window
 * unless that form is open.
 */
#include "features/martial/Qor_ExchangePoint.h"

#include "engine/util/GameNotice.h"
#include "features/martial/Qor_OkCancelForm.h"
#include "hud/InfoForm.h"
#include "hud/RandomPath.h"
#include "ui/AddButton.h"
#include "ui/CloseButton.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {
constexpr uint16_t kLearnPointsNeeded = 16300;
constexpr uint8_t kSkillCeiling = 80;
constexpr float kWalkerSpeed = 0.004f;

// Adds entries 1 to 5 of FResistances; entry 0 is not part of the total.
int32_t UniquePointSum(const Twb_Role& r) {
  int32_t sum = 0;
  for (size_t i = 1; i <= 5; ++i) sum += r.FResistances[i];
  return sum;
}
}  // namespace

Tqor_ExchangePoint::Tqor_ExchangePoint() : FWalker(std::make_unique<Twb_RandomPath>()) {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(150, 30, 523, 458);
  Picture = p.PictureNo("inf007");
  static constexpr const char* kStateKeys[8] = {"inf001", "inf002", "inf003", "inf008",
                                                "inf004", "inf005", "inf006", "inf009"};
  for (size_t i = 0; i < FStatePictures.size(); ++i) FStatePictures[i] = p.PictureNo(kStateKeys[i]);
  FCloseButton = AddCloseButton(this, 432, 70);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FNameLabel = new Twb_FixedLabel(this);
  FNameLabel->SetBounds(71, 202, 128, 15);
  FNameLabel->SetAlignment(1);
  FNameLabel->SetFontColor(0xFFFF);
  FNameLabel->SetBackColor(0);
  FNameLabel->Visible = true;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  // The name is read once here, so the label keeps it for the life of the window.
  if (own) FNameLabel->SetCaption(own->GetName());
  for (int32_t i = 1; i <= 5; ++i) {
    auto* b = new Twb_AddButton(this);
    b->SetBounds(385, 147 + 20 * i, 11, 11);
    SetButtonPicture(*b, "lottery2");
    // The tag is the skill number and comes back as the argument of AddPoint. Buttons stand 20
    // pixels apart, from 167 for skill 1 to 247 for skill 5.
    b->Tag = i;
    b->Visible = true;
    b->SetEnabled(true);
    b->OnPress = [this](int32_t tag, int) { AddPoint(tag); };
    FPlusButtons[static_cast<size_t>(i)] = b;
  }
  FWalker->FSpeed = kWalkerSpeed;
  FWalker->Restart();
}

Tqor_ExchangePoint::~Tqor_ExchangePoint() {
  ForgetSessionSlot(&TMartialState::wb_QorExchangePoint, this);
}

void Tqor_ExchangePoint::OpenFromEffect() {
  const Twb_Role* r = GameContext().Role();
  if (!r) return;
  // The total may reach 250 after the third rebirth and 210 before it: 209 still opens the window,
  // 210 gets the notice.
  if (UniquePointSum(*r) > (r->FThirdRebirth ? 249 : 209)) return AddNotice("无剩余绝技点数", 0);
  if (SessionSlot(&TMartialState::wb_QorExchangePoint)) return;
  if (Tqor_ExchangePoint* w = OpenSessionWindow(&TMartialState::wb_QorExchangePoint)) w->SetVisible(true);
}

void Tqor_ExchangePoint::AddPoint(int32_t Skill) {
  const Twb_Role* r = GameContext().Role();
  if (!r || Skill < 1 || Skill > 5) return;
  if (r->FLearnPoints < kLearnPointsNeeded) return AddNotice("学点不足", 0);
  // A skill at 79 can still be raised, one at 80 is refused.
  if (r->FResistances[static_cast<size_t>(Skill)] >= kSkillCeiling) return AddNotice("此绝技点数已达上限！", 0);
  Tqor_OkCancelForm::OpenShared(0, static_cast<uint32_t>(Skill));
}

void Tqor_ExchangePoint::KeepFocus() {
  // While the confirmation form is open this window must hold back, or its next draw would take
  // the focus and modal state away from the question.
  if (SessionSlot(&TMartialState::wb_QorOkCancelForm) || !wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Tqor_ExchangePoint::Close() {
  ForgetSessionSlot(&TMartialState::wb_QorExchangePoint, this);
  DismissForm(this);
}

void Tqor_ExchangePoint::Paint() {
  infosheet::PaintSheetBase(*this, FStatePictures, *FWalker);
  // Without a role the sheet is still painted, just without the points.
  if (GameContext().Role()) infosheet::PaintUniquePoints(*GameContext().Role(), 510);
}

void Tqor_ExchangePoint::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  // Runs on each draw of the visible window, so focus returns by itself once the confirmation form
  // has left its slot.
  KeepFocus();
  Twb_Form::Draw(handler);
}
