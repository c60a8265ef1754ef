/*
 * Offers the practice recipes of one advanced crafting kind and passes the chosen recipe code to
 * the crafting chooser. Open checks the kind and has LoadKind lay out the entries; ShowModal is a
 * separate step that the caller must take. Texts and codes come from one constant table, while the
 * level that decides whether a series appears comes from the role's practice records. Paint and
 * MouseDown use the same entries and the same hit test.
 */
#include "features/martial/PracticeSkillForm.h"

#include "engine/util/GameNotice.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "ui/CloseButton.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

// Series 1 to 3 sit at index 0 to 2 in both arrays, so a text and its code must keep the same
// position. Kind 4, series 2 gives 61382.
struct TRecipeRow {
  uint8_t Kind;
  const char* Texts[3];
  int32_t Codes[3];
};

const TRecipeRow kRecipes[] = {
    {2, {"练习日系进阶工匠", "练习月系进阶工匠", "练习星系进阶工匠"}, {61442, 61472, 61502}},
    {3, {"练习日系进阶织布", "练习月系进阶织布", "练习星系进阶织布"}, {61634, 61664, 61694}},
    {4, {"练习日系进阶裁缝", "练习月系进阶裁缝", "练习星系进阶裁缝"}, {61352, 61382, 61412}},
    {7, {"练习日系进阶打铁", "练习月系进阶打铁", "练习星系进阶打铁"}, {61544, 61574, 61604}},
    {8, {"练习日系进阶铸剑", "练习月系进阶铸剑", "练习星系进阶铸剑"}, {61262, 61292, 61322}},
};

const TRecipeRow* RowOf(uint8_t Kind) {
  for (const TRecipeRow& r : kRecipes)
    if (r.Kind == Kind) return &r;
  return nullptr;
}

// The level of the advanced skill (Kind, Series); 0 without one.
uint16_t SkillLevel(uint8_t Kind, uint8_t Series) {
  const int slot = Twix_HighLevelSkill::FindSlot(Kind, Series);
  // A negative slot means that the role lacks the skill; it becomes level 0, which LoadKind takes
  // as a series to leave out.
  return slot < 0 ? 0 : GameContext().Role()->FPracticeRecords[static_cast<size_t>(slot)].Value16;
}

bool Inside(const TB_PracticeSKillForm::TEntry& e, int32_t X, int32_t Y) {
  // The text test keeps skipped series from being hit. Right and bottom edges are exclusive.
  return !e.Text.empty() && X >= e.Left && X < e.Left + e.Width && Y >= e.Top && Y < e.Top + e.Height;
}

}  // namespace

const char* TB_PracticeSKillForm::RecipeText(uint8_t Kind, uint8_t Series) {
  const TRecipeRow* r = RowOf(Kind);
  return r && Series >= 1 && Series <= 3 ? r->Texts[Series - 1] : "";
}

int32_t TB_PracticeSKillForm::RecipeCode(uint8_t Kind, uint8_t Series) {
  const TRecipeRow* r = RowOf(Kind);
  return r && Series >= 1 && Series <= 3 ? r->Codes[Series - 1] : 0;
}

TB_PracticeSKillForm::TB_PracticeSKillForm() {
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("add006");
  SetBounds(250, 100, 238, 150);
  FCloseButton = AddCloseButton(this, 217, 5);
  FCloseButton->CursorKind = 9;
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

void TB_PracticeSKillForm::LoadKind(uint8_t Kind) {
  FKind = Kind;
  FEntries = {};
  const bool wide = Kind == 2 || Kind == 3 || Kind == 8;
  for (uint8_t series = 1; series <= 3; ++series) {
    // A missing series leaves its entry empty and its line blank: series 3 alone still stands at
    // Top + 110, so the index keeps telling the series.
    if (SkillLevel(Kind, series) == 0) continue;
    TEntry& e = FEntries[series - 1u];
    e.Text = RecipeText(Kind, series);
    // Left and Top are taken once, at loading, so the entries hold screen coordinates and do not
    // follow a later move of the form.
    e.Left = Left + 55;
    e.Top = Top + 50 + 30 * (series - 1);
    e.Height = 20;
    // size() counts bytes, not characters: 16 bytes give 136 pixels in the narrow case and 264 in
    // the wide one. The width is also the click area, so the encoding of the texts affects both.
    e.Width = static_cast<int32_t>(e.Text.size()) * (wide ? 16 : 8) + 8;
  }
}

void TB_PracticeSKillForm::Open(uint8_t Kind) {
  if (SessionSlot(&TMartialState::wb_PracticeSkillForm) || !RowOf(Kind)) return;
  if (TB_PracticeSKillForm* w = OpenSessionWindow(&TMartialState::wb_PracticeSkillForm)) w->LoadKind(Kind);
}

void TB_PracticeSKillForm::ShowModal() {
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void TB_PracticeSKillForm::Close() {
  ForgetSessionSlot(&TMartialState::wb_PracticeSkillForm, this);
  // Releases the modal state only while this form owns it, so a window that has taken it over
  // keeps it.
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
  DismissForm(this);
}

void TB_PracticeSKillForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawText(0, Left + 47, Top + 20, 1, "请选择欲练习之技能", 20, 160, 0, 21, 0);
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1, my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  for (const TEntry& e : FEntries) {
    if (e.Text.empty()) continue;
    p.DrawText(0, e.Left, e.Top, 1, e.Text, e.Height, e.Width, Inside(e, mx, my) ? 0xFFFF : 0, 31, 0);
  }
}

void TB_PracticeSKillForm::MouseDown(TShiftState, int, int) {
  const int32_t mx = wb_MenuHandler ? wb_MenuHandler->MouseX : -1, my = wb_MenuHandler ? wb_MenuHandler->MouseY : -1;
  for (uint8_t series = 1; series <= 3; ++series) {
    if (!Inside(FEntries[series - 1u], mx, my)) continue;
    // A skill at 100 or more is refused and the chooser stays open for another choice.
    if (SkillLevel(FKind, series) > 99) {
      AddNotice("技能等级已是最高级，无需再练习", 0);
      return;
    }
    // The code is looked up from FKind before Close ends the form, and the ownership test in Close
    // leaves the modal state alone if the crafting chooser has claimed it.
    OpenComChooseForm2(RecipeCode(FKind, series));
    Close();
    return;
  }
}
