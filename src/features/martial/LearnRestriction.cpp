/*
 * Lets a master set the conditions a pupil must meet to learn an art. Open picks the art's slot in
 * the manager's restriction table and fills the fields with stored or preset values; saving checks
 * them against the art's strength and the master's own abilities, stores them and sends them to
 * the server. A condition's number is its index everywhere: in the fields, labels, refusals, slot
 * values and request. FSlot is -1 when no slot could be had, and FBasicRow names the field of the
 * art's basic skill.
 */
#include "features/martial/LearnRestriction.h"

#include "battle/KFManager.h"
#include "features/martial/TeachWindowKit.h"
#include "hud/NoteForm.h"
#include "net/requests/CartsRequests.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/martial/MartialState.h"

namespace {

using teach::kConditions;
using teach::kCombatExpCondition;

constexpr uint16_t kTitleColour = 2016;
constexpr int kSlots = 16;

// A condition field that tells its window when it is clicked.
class TConditionEditor : public Twb_Editor {
 public:
  // The field reports its own index, so that Tab continues from the field clicked last.
  TConditionEditor(Twix_LearnRestriction* Owner, int Index) : Twb_Editor(Owner), FOwner(Owner), FIndex(Index) {}
  void MouseDown(TShiftState, int, int) override { FOwner->OnEditorClick(FIndex); }

 private:
  Twix_LearnRestriction* FOwner;
  int FIndex;
};

// Column and row of a field: 7, 7, 7 and 5 fields a column.
int ColumnOf(int i) { return i < 21 ? i / 7 : 3; }
// Fields run down the columns: 20 is column 2, row 6; 21 is column 3, row 0; 25 is column 3, row
// 4.
int RowOf(int i) { return i - 7 * ColumnOf(i); }
constexpr int32_t kFieldX[4] = {140, 290, 438, 585};
constexpr int32_t kLabelX[4] = {63, 215, 363, 510};

// The order of the cases has to follow the condition numbers. The default takes 25 and anything
// above, so the caller must check the index first.
int64_t OwnValue(const Twb_Role& r, int index) {
  if (index < 15) return r.FBasicSkills[static_cast<size_t>(index)].Level;
  switch (index) {
    case 15: return r.FReadingLevel;
    case 16: return r.FArmStrength;
    case 17: return r.FCourage;
    case 18: return r.FInsight;
    case 19: return r.FFortune;
    case 20: return r.FComposure;
    case 21: return r.FAgility;
    case 22: return r.FConstitution;
    case 23: return r.FFame;
    case 24: return r.FJianghuExp;
    default: return r.FCombatExp;
  }
}

}  // namespace

Twix_LearnRestriction::Twix_LearnRestriction() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(teach_kit::kLeft, teach_kit::kTop, teach_kit::kWidth, teach_kit::kHeight);
  Picture = p.PictureNo("teach01");
  ClosesItself = true;
  FCloseButton = AddCloseButton(this, 685, 43);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  const auto button = [&](int32_t x, const char* key, void (Twix_LearnRestriction::*run)()) {
    auto* b = new Twb_Button(this);
    b->SetBounds(x, 330, 74, 30);
    SetButtonPicture(*b, key);
    b->OnPress = [this, run](TShiftState, int) { (this->*run)(); };
    return b;
  };
  FSaveButton = button(195, "pad020", &Twix_LearnRestriction::SaveConditions);
  FReleaseButton = button(495, "pad021", &Twix_LearnRestriction::ReleaseSlot);
  for (int i = 0; i < kConditions; ++i) {
    auto* e = new TConditionEditor(this, i);
    e->Picture = p.PictureNo(i < 23 ? "seaf19" : "seaf18");
    e->SetBounds(kFieldX[ColumnOf(i)], 86 + 33 * RowOf(i), 130, 26);
    e->FontColor = teach_kit::kYellow;
    e->BackColor = 0;
    // Eight digits reach at most 99999999, which fits the 32-bit value that the text is turned
    // into.
    e->SetMaxLength(8);
    e->SetText("0");
    e->OnEnter = [this](uint16_t&, TShiftState) { SaveConditions(); };
    e->OnTab = [this](uint16_t&, TShiftState) { OnEditorTab(); };
    e->SetVisible(true);
    FEditors[static_cast<size_t>(i)] = e;
  }
}

Twix_LearnRestriction::~Twix_LearnRestriction() {
  ForgetSessionWindow(this, &TMartialState::wb_LearnRestriction);
}

Twix_LearnRestriction* Twix_LearnRestriction::Ensure() {
  if (!wb_GameSession) return nullptr;
  return &wb_GameSession->Open(&TMartialState::wb_LearnRestriction);
}

// Sets FBasicRow from the first group of the art that is not 0: group 3 gives row 2. A group above
// 15 ends the search and leaves the row unchanged, as does an art without an entry.
void Twix_LearnRestriction::FindBasicRow() {
  const TSC_KFManager* kf = wb_KFManager;
  if (!kf) return;
  if (FArt <= 10000) {
    const int32_t at = kf->FindArtAttrIndex(FArt);
    if (at < 0 || at >= static_cast<int32_t>(kf->Atrs.size())) return;
    for (const uint8_t g : kf->Atrs[static_cast<size_t>(at)].Group)
      if (g != 0) {
        if (g <= 15) FBasicRow = g - 1;
        return;
      }
    return;
  }
  // A self-made art names its basic art by the index the table gives its id times 100;
  // an index that is no basic row leaves the row as it was.
  const int32_t row = kf->FindArtAttrIndex(static_cast<int32_t>(FArt) * 100);
  if (row >= 0 && row < 15) FBasicRow = row;
}

// The presets go in first, and the values of a slot already held by the art then overwrite all
// fields. Only an art without a slot of its own keeps the presets, and a special move gets its
// fixed pair on top.
void Twix_LearnRestriction::Open(uint16_t Art, const std::string& Name) {
  FArtName = Name;
  FArt = Art;
  TSC_KFManager* kf = wb_KFManager;
  FStrength = !kf ? 0 : Art > 9999 ? kf->RestrictedValue(Art) : kf->GetArtLevelValue(Art, 100);
  if (const uint32_t e = teach::PresetExperience(FStrength); e != 0)
    FEditors[kCombatExpCondition]->SetText(std::to_string(e));
  if (teach::PresetsBasicLevel(FStrength)) {
    FindBasicRow();
    FEditors[static_cast<size_t>(FBasicRow)]->SetText("80");
  }
  // The art's own slot first: a free slot before it would hold the art twice.
  FSlot = -1;
  bool stored = false;
  if (kf) {
    for (int i = 0; i < kSlots && FSlot < 0; ++i)
      if (kf->FLearnRestrictions[static_cast<size_t>(i)].Art == Art) FSlot = i, stored = true;
    for (int i = 0; i < kSlots && FSlot < 0; ++i)
      if (kf->FLearnRestrictions[static_cast<size_t>(i)].Art == 0) FSlot = i;
    // The slot is claimed on opening, before any save, so the next opening finds the art stored.
    // With all 16 slots held by other arts FSlot stays -1.
    if (FSlot >= 0) kf->FLearnRestrictions[static_cast<size_t>(FSlot)].Art = Art;
  }
  if (stored) {
    ShowSlotValues();
  } else if (teach::IsSpecialMove(Art)) {
    FEditors[kCombatExpCondition]->SetText("8000000");
    FindBasicRow();
    FEditors[static_cast<size_t>(FBasicRow)]->SetText("80");
  }
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->ShowForm(this, true);
  // Focus returns to the field that was current last.
  wb_MenuHandler->SetFocus(FEditors[static_cast<size_t>(FCurrent)]);
  wb_MenuHandler->SetModal(1, this);
}

void Twix_LearnRestriction::ShowSlotValues() {
  const TSC_KFManager* kf = wb_KFManager;
  if (!kf || FSlot < 0) return;
  const auto& values = kf->FLearnRestrictions[static_cast<size_t>(FSlot)].Values;
  for (int i = 0; i < kConditions; ++i) FEditors[static_cast<size_t>(i)]->SetText(std::to_string(values[static_cast<size_t>(i)]));
}

void Twix_LearnRestriction::Close() {
  // The window stack frees it after this frame: the session lets go of it.
  DismissSessionWindow(this, &TMartialState::wb_LearnRestriction);
}

// An empty result means accepted. The master must have at least what he demands: with level 60 a
// demand of 60 passes and 80 is refused. Without a role nothing is refused here.
std::string Twix_LearnRestriction::CheckOwnValue(int Index, int64_t Value) {
  const Twb_Role* role = GameContext().Role();
  if (!role || Index < 0 || Index >= kConditions) return {};
  // The three large values are never refused below zero.
  if (Index >= 23 && Value < 0) return {};
  return OwnValue(*role, Index) < Value ? teach::kConditionRefusals[static_cast<size_t>(Index)] : std::string();
}

void Twix_LearnRestriction::SaveConditions() {
  const bool special = teach::IsSpecialMove(FArt);
  // Strong arts and special moves must first pass a joint check of combat experience and basic
  // skill; the checks of single fields follow for every art.
  if (FStrength >= 21 || special) {
    // A text that is no number stops the save without a word.
    const std::optional<int32_t> E = teach::ConditionValue(FEditors[kCombatExpCondition]->Text);
    const std::optional<int32_t> B = teach::ConditionValue(FEditors[static_cast<size_t>(FBasicRow)]->Text);
    if (!E || !B) return;
    if (const std::string refusal = teach::StrengthRefusal(FStrength, special, *E, *B); !refusal.empty())
      return note_form::Notice(refusal, 1);
  }
  TSC_KFManager* kf = wb_KFManager;
  std::vector<std::pair<uint8_t, int32_t>> conditions;
  // The request goes out only after the whole loop, so one bad number or refusal keeps everything
  // from being sent.
  for (int i = 0; i < kConditions; ++i) {
    Twb_Editor* e = FEditors[static_cast<size_t>(i)];
    // An empty field is left out of the request, and its value in the slot stays as it was.
    if (e->Text.empty()) continue;
    const std::optional<int32_t> v = teach::ConditionValue(e->Text);
    if (!v) return;
    if (const std::string refusal = CheckOwnValue(i, *v); !refusal.empty()) return note_form::Notice(refusal, 1);
    // With every slot held by other arts the conditions are only sent.
    if (kf && FSlot >= 0) kf->FLearnRestrictions[static_cast<size_t>(FSlot)].Values[static_cast<size_t>(i)] = *v;
    // The field is rewritten from the parsed number, so it shows exactly what is stored and sent.
    e->SetText(std::to_string(*v));
    conditions.emplace_back(static_cast<uint8_t>(i), *v);
  }
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendLearnRestriction(*rq, teach::LearnConditionsBody(FArt, conditions));
  note_form::Notice("你要传授的武功学习条件已经设定成功", 1);
}

// An art of 0 is what marks a slot as free for Open. The values stay in the slot and are shown
// again, which replaces unsaved edits.
void Twix_LearnRestriction::ReleaseSlot() {
  TSC_KFManager* kf = wb_KFManager;
  if (!kf || FSlot < 0) return;
  kf->FLearnRestrictions[static_cast<size_t>(FSlot)].Art = 0;
  ShowSlotValues();
}

// Wraps from the last field, 25, to field 0.
void Twix_LearnRestriction::OnEditorTab() {
  FCurrent = FCurrent >= kConditions - 1 ? 0 : FCurrent + 1;
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(FEditors[static_cast<size_t>(FCurrent)]);
}

// The range check matters because Open uses FCurrent as an index without testing it.
void Twix_LearnRestriction::OnEditorClick(int Index) {
  if (Index >= 0 && Index < kConditions) FCurrent = Index;
}

void Twix_LearnRestriction::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  teach_kit::Text(Left + 68, Top + 50, FArtName, kTitleColour);
  p.DrawText(2, Left + 208, Top + 50, 1, "传 授 武 功 学 习 条 件 设 定", 24, 406, 0, kTitleColour, 0);
  // Labels use the same column and row as the fields, so they stay side by side: condition 8 is
  // column 1, row 1, with its label at 90 + 33 = 123 and its field at 86 + 33 = 119.
  for (int i = 0; i < kConditions; ++i)
    teach_kit::Text(Left + kLabelX[ColumnOf(i)], Top + 90 + 33 * RowOf(i), teach::kConditionLabels[static_cast<size_t>(i)],
                    teach_kit::kWhite);
}
