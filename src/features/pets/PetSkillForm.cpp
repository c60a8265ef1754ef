/*
 * Draws two windows of six life-skill lines each and turns a mouse press on a line into an action.
 * In each, the hit test repeats the geometry that Paint draws with, and Paint uses it again for
 * the hover colour, so the three must change together. Lines count 0 to 5 on screen, while the
 * role, the rules and the request count skills 1 to 6, hence the + 1 at each crossing. The first
 * window paints values copied from the role when it opens; the second asks the role only at the
 * click.
 */
#include "features/pets/PetSkillForm.h"

#include <cstring>

#include "features/pets/PetBankRules.h"
#include "features/pets/PetErrandForm.h"
#include "hud/NoteForm.h"
#include "net/requests/PetsRequests.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/cs_Pet.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/pets/PetsState.h"

namespace {

// Null when there is no man manager, no own man or no pet with him, so callers must test the
// result.
Tcs_Pet* SkillOwnPet() {
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->FPet.get() : nullptr;
}

// A nonzero Back turns the fourth drawing argument from 1 to 0 and is passed on as the background.
// Zero means no background, so black cannot be asked for as one.
void SkillText(int32_t X, int32_t Y, const std::string& Text, int32_t Width, uint16_t Colour, uint16_t Back = 0) {
  WidgetPaint().DrawText(0, X, Y, Back ? 0 : 1, Text, 20, Width, Back, Colour, 0);
}

// Right-aligned so that the text ends at X (8 pixels a byte).
void SkillTextRight(int32_t X, int32_t Y, const std::string& Text, int32_t Width, uint16_t Colour, uint16_t Back = 0) {
  // The text "12" with X at Left + 185 starts 16 pixels earlier, at Left + 169.
  SkillText(X - 8 * static_cast<int32_t>(Text.size()), Y, Text, Width, Colour, Back);
}

}  // namespace

// ---- The skill window ----

Twix_PetSkillForm::Twix_PetSkillForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(290, 85, 290, 300);
  SetBorderWidth(8);
  LoadFrame2();
  Picture = p.PictureNo("add007");
  FCloseButton = AddCloseButton(this, 220, 5);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

Twix_PetSkillForm::~Twix_PetSkillForm() {
  ForgetSessionWindow(this, &TPetsState::wb_PetSkillForm);
}

void Twix_PetSkillForm::OpenFromStatus() {
  if (!wb_GameSession) return;
  // The first Open is the session's and yields the window of the slot; the second is the form's
  // own, which reloads the values and shows it.
  wb_GameSession->Open(&TPetsState::wb_PetSkillForm).Open();
}

// Takes a snapshot of the role's pet values for Paint. Experience gained while the window is up
// shows only after the next opening, and without a role the earlier values stay.
void Twix_PetSkillForm::Open() {
  FChosen = -1;
  const Twb_Role* role = GameContext().Role();
  if (role) {
    FJob = role->GetPetWorkSkill();
    // Emptied first so that the name of an earlier opening cannot remain if the lookup writes
    // nothing.
    FJobName.clear();
    Twb_Role::GetPetSkillName(FJob, FJobName);
    FJobExp = role->GetPetExp();
    // Levels are worked out from experience here and narrowed to 8 bits, so Paint only formats
    // numbers.
    FJobLevel = static_cast<uint8_t>(Twb_Role::PetLevelFromExp(static_cast<uint32_t>(FJobExp)));
    for (int k = 0; k < 6; ++k) {
      FExp[static_cast<size_t>(k)] = role->GetPetSkillExp(k + 1);
      FLevel[static_cast<size_t>(k)] =
          static_cast<uint8_t>(Twb_Role::PetSkillLevelFromExp(static_cast<uint32_t>(FExp[static_cast<size_t>(k)])));
    }
  }
  SetVisible(true);
  // Without a menu handler the form is visible but gets neither focus nor the modal state.
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Twix_PetSkillForm::Close() {
  if (wb_Cursor) wb_Cursor->Reset();
  DismissSessionWindow(this, &TPetsState::wb_PetSkillForm);
}

// With the form at its starting place (290, 85), row 2 covers y 247 to 262 and x 300 to 547. Rows
// are 16 pixels high at a step of 21, so the 5 pixels between two rows give -1.
int32_t Twix_PetSkillForm::RowAt(int x, int y) const {
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t top = Top + 120 + 21 * i;
    if (x >= Left + 10 && x < Left + 258 && y >= top && y < top + 16) return i;
  }
  return -1;
}

void Twix_PetSkillForm::RowClicked(int32_t Row) {
  if (Row < 0 || Row > 5) return;
  FChosen = Row;
  const int skill = Row + 1;
  Tcs_Pet* pet = SkillOwnPet();
  // The pet that is out is asked first, then the role, and with neither the value is 0. This is a
  // fresh reading, not the FExp figure that Paint shows.
  const int32_t value = pet ? pet->FSkillExp[static_cast<size_t>(Row)] : (GameContext().Role() ? GameContext().Role()->GetPetSkillExp(skill) : 0);
  if (value <= 0) {
    note_form::Notice((GameContext().Role() ? GameContext().Role()->GetPetName() : std::string()) + pet_bank::SkillMissingText(skill), 0);
    // An unlearned skill must not stay chosen; the window remains open for another click.
    FChosen = -1;
    return;
  }
  // Only a pet that is out can carry the mark; without one the errand window may still open below.
  if (pet) pet->FErrandMarks[static_cast<size_t>(Row)] = 1;
  // Nothing after this call touches a member of the form, so the rest does not depend on what the
  // dismissal does to the window. The errand window opens only if its slot is empty.
  Close();
  if (!SessionSlot(&TPetsState::wb_PetLifeSkillForm) && wb_GameSession) Tqor_PetLifeSkillForm::OpenForPet();
}

void Twix_PetSkillForm::MouseDown(TShiftState shift, int x, int y) {
  const int32_t row = RowAt(x, y);
  // A press on a row ends here, even if the skill turns out unlearned; other presses go to the
  // base form.
  if (row >= 0) return RowClicked(row);
  Twb_Form::MouseDown(shift, x, y);
}

void Twix_PetSkillForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(2, Left + 60, Top + 25, 1, "宠物技能等级", 20, 160, 0, 0xFC00, 0);
  SkillText(Left + 157, Top + 60, "等级/熟练度", 96, 0x001F);
  SkillText(Left + 10, Top + 75, "职业技能:", 192, 0x001F);
  SkillTextRight(Left + 120, Top + 75, FJobName, 40, 0x001F);
  SkillTextRight(Left + 180, Top + 75, std::to_string(FJobLevel), 40, 0x001F);
  SkillTextRight(Left + 245, Top + 75, std::to_string(FJobExp), 88, 0x001F);
  // Without a menu handler the point is (-1, -1), which lies left of the rows at the form's
  // starting place, so none is highlighted.
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1, my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  const int32_t hover = RowAt(mx, my);
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t y = Top + 120 + 21 * i;
    // The hovered row is yellow on red. The others pass 0 as the background, which SkillText takes
    // as none.
    const uint16_t colour = hover == i ? 0xFFE0 : 0x001F, back = hover == i ? 0xF800 : 0;
    SkillText(Left + 10, y, "生活技能:", 192, colour, back);
    SkillTextRight(Left + 150, y, pet_bank::SkillRowName(i + 1), 80, colour, back);
    SkillTextRight(Left + 185, y, std::to_string(FLevel[static_cast<size_t>(i)]), 40, colour, back);
    SkillTextRight(Left + 244, y, std::to_string(FExp[static_cast<size_t>(i)]), 88, colour, back);
  }
}

// ---- The choose-skill window ----

Twix_SelSkillForm::Twix_SelSkillForm() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(300, 200, 254, 240);
  SetBorderWidth(8);
  Picture = p.PictureNo("add002");
  FButton = new Twb_Button(this);
  FButton->SetBounds(90, 198, 48, 20);
  SetButtonPicture(*FButton, IsSimplifiedChinese(false) ? "flw003s" : "flw003");
  FButton->OnPress = [this](TShiftState, int) { Close(); };
}

Twix_SelSkillForm::~Twix_SelSkillForm() {
  ForgetSessionWindow(this, &TPetsState::wb_SelSkillForm);
}

void Twix_SelSkillForm::OpenPractice() {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TPetsState::wb_SelSkillForm).Open();
}

// Loads nothing: the option texts come from the rules, and the role's experience is read in
// OptionClicked.
void Twix_SelSkillForm::Open() {
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Twix_SelSkillForm::Close() {
  DismissSessionWindow(this, &TPetsState::wb_SelSkillForm);
}

int32_t Twix_SelSkillForm::OptionAt(int x, int y) const {
  for (int32_t i = 0; i < 6; ++i) {
    const int32_t top = Top + 45 + 23 * i;
    // The clickable width follows the text at 12 pixels a byte, as in Paint: a 10-byte text reacts
    // from Left + 28 to Left + 147.
    const auto bytes = static_cast<int32_t>(std::strlen(pet_bank::SkillOptionText(i + 1)));
    if (x >= Left + 28 && x < Left + 28 + 12 * bytes && y >= top && y < top + 16) return i;
  }
  return -1;
}

void Twix_SelSkillForm::OptionClicked(int32_t Option) {
  if (Option < 0 || Option > 5) return;
  const int skill = Option + 1;
  // A skill with experience is refused and the window stays open. Without a role this test is
  // skipped and the request goes out.
  if (GameContext().Role() && GameContext().Role()->GetPetSkillExp(skill) > 0) return note_form::Notice("你的Q宝已开发过此生活技能", 0);
  // The body is one byte holding the skill number, so the first option sends 1 and the last 6.
  GameContext().Send(SendPetSkill, std::string(1, static_cast<char>(skill)));
  Close();
}

void Twix_SelSkillForm::MouseDown(TShiftState shift, int x, int y) {
  const int32_t option = OptionAt(x, y);
  if (option >= 0) return OptionClicked(option);
  Twb_Form::MouseDown(shift, x, y);
}

void Twix_SelSkillForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 38, Top + 20, 1, "请选择Q宝要开发的技能", 12, 252, 0, 0x001F, 0);
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1, my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  const int32_t hover = OptionAt(mx, my);
  for (int32_t i = 0; i < 6; ++i) {
    const std::string text = pet_bank::SkillOptionText(i + 1);
    p.DrawText(0, Left + 28, Top + 45 + 23 * i, 1, text, 16, 12 * static_cast<int32_t>(text.size()), 0,
               hover == i ? 0xF800 : 0x001F, 0);
  }
}
