/*
 * Lists the inner-force actions and turns a click into a use request to the server. Open decides
 * which rows exist, RowAt finds the clicked one, and RunRow passes it to the checks that belong to
 * it. The result of RunRow tells MouseDown whether it still has to close the window. Acupoint
 * healing is the path that spans two clicks: it hides the window, arms the cursor and ends in
 * OnHealTargetPicked.
 */
#include "features/martial/Ozm_UseForce.h"

#include "engine/util/GameNotice.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/MartialRequests.h"
#include "platform/SysUtils.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

// The art slots by basic-skill kind (kind k at index k - 1).
constexpr size_t kInnerSlot = 5, kKind7Slot = 6, kFootworkSlot = 7;
// Indexes FBasicSkills, while kFootworkSlot indexes FArtSlots; the equal numbers belong to
// different arrays.
constexpr size_t kFootworkSkill = 7;
constexpr uint16_t kTreatmentArt = 1002, kLightStepArt = 1305, kOneFingerArt = 2708;
constexpr uint16_t kNineYinArt = 3803, kNineYinArt2 = 3843;
constexpr int32_t kPickCharacter = 6;

constexpr const char* kFixedRows[8] = {"恢复精", "恢复气", "恢复神", "治内伤", "施展轻功", "内力冲穴", "内力逼毒", "施展医术"};
// The action kind each fixed row sends.
constexpr uint8_t kRowKinds[8] = {2, 3, 4, 6, 5, 7, 8, 9};

void Notice(const char* text) { AddNotice(text, 0); }
Twb_Role* Role() { return GameContext().Role(); }
uint16_t Slot(size_t i) { return Role() ? Role()->FArtSlots[i] : 0; }
void Send(uint8_t kind, int64_t target = 0) {
  GameContext().Send(SendUseForce, kind, target);
}

}  // namespace

TOzm_UseForce::TOzm_UseForce() {
  SetBorderWidth(8);
  LoadFrame2();
  SetBounds(300, 95, 295, 326);
  Picture = WidgetPaint().PictureNo("cwugon2");
  FCloseButton = AddCloseButton(this, 250, 13);
  FCloseButton->Visible = true;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TOzm_UseForce::~TOzm_UseForce() {
  ForgetSessionSlot(&TMartialState::wb_UseForce, this);
}

void TOzm_UseForce::OpenWindow() {
  if (SessionSlot(&TMartialState::wb_UseForce)) return;
  if (TOzm_UseForce* w = OpenSessionWindow(&TMartialState::wb_UseForce)) w->Open();
}

void TOzm_UseForce::Open() {
  // Holds the index of the last row, not a count, which is why the loops run to i <= FRowCount.
  // With both extra arts the treatment is row 8 and acupoint healing row 9; with acupoint healing
  // alone, that becomes row 8. An absent row keeps kNone, 100, which no clicked row can equal.
  FRowCount = 7;
  FTreatmentRow = FAcupointRow = kNone;
  const Twb_Role* r = Role();
  if (r && r->CheckSkillLevel(kTreatmentArt, 50, 2)) FTreatmentRow = ++FRowCount;
  if (r && (r->CheckSkillLevel(kNineYinArt, 10, 2) || r->CheckSkillLevel(kNineYinArt2, 10, 2)))
    FAcupointRow = ++FRowCount;
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TOzm_UseForce::Close() {
  ForgetSessionSlot(&TMartialState::wb_UseForce, this);
  DismissForm(this);
}

int32_t TOzm_UseForce::Requirement() {
  const Twb_Role* r = Role();
  // Multiplies in 64 bits so that a large maximum cannot overflow before the division. A ratio of
  // 100 with a maximum of 3000 needs 1000, one third.
  return r ? static_cast<int32_t>(int64_t{r->FInnerForceRatio} * r->FInnerForceMax / 300) : 0;
}

int32_t TOzm_UseForce::TreatmentCost(int32_t Level) {
  // Ten less for each full ten levels above 50: 50 to 59 cost 60, level 73 costs 40, level 99
  // costs 20. Levels outside 50 to 100 cost 0.
  if (Level >= 50 && Level <= 99) return 60 - 10 * ((Level - 50) / 10);
  return Level == 100 ? 10 : 0;
}

int32_t TOzm_UseForce::RowAt(int32_t X, int32_t Y) const {
  // One horizontal range serves all rows, including those that RowLeft draws from 124. Vertically
  // a box is 17 pixels on a pitch of 20, leaving gaps of 3 that hit nothing.
  if (X < Left + 116 || X > Left + 204) return -1;
  for (int32_t i = 0; i <= FRowCount; ++i)
    if (Y >= Top + 80 + 20 * i && Y <= Top + 96 + 20 * i) return i;
  return -1;
}

std::string TOzm_UseForce::RowText(int32_t Row) const {
  if (Row >= 0 && Row < 8) return kFixedRows[Row];
  if (Row == FTreatmentRow) return "易筋经";
  if (Row == FAcupointRow) return "点穴疗伤";
  return {};
}

int32_t TOzm_UseForce::RowLeft(int32_t Row) const {
  // Three-character labels start 8 pixels further right than four-character ones.
  return (Row >= 0 && Row < 4) || Row == FTreatmentRow ? 124 : 116;
}

void TOzm_UseForce::MouseDown(TShiftState, int, int) {
  if (!wb_MenuHandler) return;
  const int32_t row = RowAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY);
  if (row < 0) return;
  FClickedRow = static_cast<uint16_t>(row);
  // The modal state is given up before the action runs, since acupoint healing needs the map to
  // take the next click while this window still exists.
  wb_MenuHandler->SetModal(0, nullptr);
  // On false the window has either closed itself or is waiting hidden for a patient, so it must
  // not be closed here.
  if (RunRow(row)) Close();
}

bool TOzm_UseForce::RunRow(int32_t Row) {
  Twb_Role* r = Role();
  // The extra rows are compared first because their numbers are only settled in Open and cannot be
  // case labels.
  if (Row == FTreatmentRow) return UseTreatment();
  if (Row == FAcupointRow) return BeginAcupointHealing();
  switch (Row) {
    case 3: return HealInjury();
    case 4: return UseLightness();
    case 5:
    case 6:
      if (r && r->FInnerForce < Requirement()) Notice("内力不足");
      else Send(kRowKinds[Row]);
      return true;
    case 7:
      // Sends nothing here; the role takes over the choice of a target and the window closes.
      if (r) r->BeginHealTargeting();
      return true;
    default:
      Send(kRowKinds[Row]);
      return true;
  }
}

bool TOzm_UseForce::HealInjury() {
  const Twb_Role* r = Role();
  // Slot gives 0 without a role as well, so that case also ends in this notice.
  if (Slot(kInnerSlot) == 0) Notice("请在武功灯笼先指定使用内功");
  else if (r && r->FInnerForce < Requirement()) Notice("内力不足");
  else Send(6);
  return true;
}

bool TOzm_UseForce::UseLightness() {
  const Twb_Role* r = Role();
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (own && own->FHorse) Notice("带马时无法使用");
  else if (!r || r->FInnerForce == 0) Notice("内力不足");
  else if (r->FBasicSkills[kFootworkSkill].Level < 10) Notice("轻功等级不足");
  else if (Slot(kFootworkSlot) == kLightStepArt) {
    // The light step goes out in place of the use; the window ends first.
    Close();
    GameContext().Send(SendTeleportMsg, 43, 0, 0, 0);
    // Reports that the window is already gone, which keeps MouseDown from calling Close a second
    // time.
    return false;
  } else {
    Send(5);
  }
  return true;
}

bool TOzm_UseForce::UseTreatment() {
  Twb_Role* r = Role();
  if (!r) return true;
  const int32_t cost = TreatmentCost(r->GetSkillLevel(kTreatmentArt));
  if (r->FInnerForce < cost) {
    AddNotice("内力需要 " + IntToStr(cost) + " " + "以上", 0);
  } else if (Slot(kInnerSlot) != kTreatmentArt) {
    Notice("尚未装备易筋经");
  } else {
    Send(11);
    Notice("使用易筋经治疗气血失调");
    // Taken off locally right after the request; the check above has shown that at least the cost
    // is there, so the value cannot fall below zero.
    r->FInnerForce -= cost;
  }
  return true;
}

bool TOzm_UseForce::BeginAcupointHealing() {
  const Twb_Role* r = Role();
  if (!r) return true;
  const uint16_t inner = Slot(kInnerSlot);
  // Tests the level of kNineYinArt only if the character has it, so one who has just kNineYinArt2
  // goes on to the next check. Either art is accepted as the equipped inner art further down.
  if (r->HasArt(kNineYinArt) && r->GetSkillLevel(kNineYinArt) < 10) Notice("10级以上才能使用");
  else if (r->GetSkillLevel(kOneFingerArt) < 10) Notice("必须搭配「一阳指」10级以上");
  else if (inner != kNineYinArt && inner != kNineYinArt2) Notice("尚未装备九阴真经");
  else if (Slot(kKind7Slot) != kOneFingerArt) Notice("尚未装备一阳指");
  else {
    if (wb_Cursor) {
      wb_Cursor->SetKind(kPickCharacter);
      // The action captures this, so the window is hidden rather than closed and has to live until
      // the click arrives.
      wb_Cursor->SetClickAction([this](TMouseButton, TShiftState) { OnHealTargetPicked(); });
    }
    Notice("选择需要医治内伤的人");
    SetVisible(false);
    return false;
  }
  return true;
}

void TOzm_UseForce::OnHealTargetPicked() {
  // Hover can be a widget of another type or null, and the cast then gives null. A man missing
  // from the player manager is not sent either. A miss still resets the cursor and closes the
  // window, so there is no second try.
  const auto* man = dynamic_cast<const Twb_Man*>(wb_MenuHandler ? wb_MenuHandler->Hover : nullptr);
  if (man && wb_PlayerManager && wb_PlayerManager->IndexOfId(man->FId) != -1) Send(10, man->FId);
  if (wb_Cursor) wb_Cursor->Reset();
  Close();
}

void TOzm_UseForce::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(2, Left + 100, Top + 35, 1, "施展内功", 20, 100, 0, 0x0540, 0);
  const int32_t hover = wb_MenuHandler ? RowAt(wb_MenuHandler->MouseX, wb_MenuHandler->MouseY) : -1;
  for (int32_t i = 0; i <= FRowCount; ++i) {
    const bool on = i == hover;
    p.DrawText(0, Left + RowLeft(i), Top + 80 + 20 * i, 1, RowText(i), 20, 100, on ? 0xF800 : 0, on ? 0x07E0 : 0x001F,
               0);
  }
}
