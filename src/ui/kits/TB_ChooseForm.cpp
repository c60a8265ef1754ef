/*
 * Runs a modal choice from opening to answer. EnsureCreated makes the instance, Open starts a
 * question, AddChoice or Prepare fills the list, and a button press goes through Answer, which
 * turns the editor's text into an entry index, calls the callback and then closes the dialog. Open
 * has to come before the filling, because it empties the list and hides the extended parts.
 * Ownership moves once: gChooseForm holds the instance until Close gives it up to the window
 * stack.
 */
#include "ui/kits/TB_ChooseForm.h"

#include <memory>
#include <utility>

#include "engine/pictures/Rgb565.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_Image.h"

TB_ChooseForm* wb_ChooseForm = nullptr;

namespace {
// The instance's owner from its making until it closes, when it hands itself to the
// window stack's free queue; lent to the global meanwhile.
std::unique_ptr<TB_ChooseForm> gChooseForm;

// The caller gets a plain pointer and must not delete it: the label belongs to its parent.
Twb_Label* MakeLabel(Twb_GrBasic* parent, uint16_t color, uint16_t back) {
  auto* label = new Twb_Label(parent);
  label->SetFontColor(color);
  label->SetBackColor(back);
  return label;
}

Twb_Button* MakeButton(Twb_GrBasic* parent, const char* picture, int32_t left) {
  auto* button = new Twb_Button(parent);
  SetButtonPicture(*button, picture);
  button->SetBounds(left, 149, 48, 20);
  return button;
}
}  // namespace

TB_ChooseForm::TB_ChooseForm() {
  // The corner has to be set before Combo->SetPosition below, which adds it to the pop-up's place
  // on the screen.
  SetBounds(300, 170, 254, 240);
  IWidgetPaint& p = WidgetPaint();
  Picture = p.PictureNo("ash002");
  Combo = new TB_ComboBox(this);
  TitleLabel = MakeLabel(this, rgb565::kBlue, 0);
  OKButton = MakeButton(this, "yes001", 50);
  OKButton->OnPress = [this](TShiftState, int) { OK(); };
  CancelButton = MakeButton(this, "yes002", 150);
  CancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
  SecondEditor = new Twb_Editor(this);
  SecondEditor->SetFontColor(0xFFE0);
  SecondEditor->SetMaxLength(16);
  SecondEditor->CaretPicture = p.PictureNo("crt007");
  SecondEditor->Picture = p.PictureNo("yes003");
  SecondEditor->SetVisible(false);
  RecordNameLabel = MakeLabel(this, rgb565::kBlue, 0);
  RecordNameLabel->SetVisible(false);
  RedLabel = MakeLabel(this, 0xF800, rgb565::kBlue);
  RedLabel->SetVisible(false);
  // Its editor at (55, 70); its pop-up on the screen at (350, 272).
  Combo->SetPosition(50, 70);
}

void TB_ChooseForm::EnsureCreated() {
  // Only the global is tested, and Close clears it, so a new instance can be made while an
  // answered one still waits to be freed.
  if (wb_ChooseForm) return;
  gChooseForm = std::make_unique<TB_ChooseForm>();
  wb_ChooseForm = gChooseForm.get();
  if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_ChooseForm);
}

void TB_ChooseForm::Open(const std::string& title, TOnResult onResult) {
  ++FOpenings;
  Combo->Clear();
  OnResult = std::move(onResult);
  TitleLabel->SetCaption(title.empty() ? std::string() : "《" + title + "》");
  // Eight pixels a byte plus 32: a title of four bytes gives 64, and the label's left is then (254
  // - 64) / 2 = 95.
  const int32_t width = 8 * static_cast<int32_t>(title.size()) + 32;
  TitleLabel->SetBounds((Width - width) / 2, 25, width, 20);
  if (wb_MenuHandler) {
    wb_MenuHandler->ShowForm(this, true);
    wb_MenuHandler->SetFocus(this);
    wb_MenuHandler->SetModal(1, this);
  }
  SecondEditor->SetVisible(false);
  RedLabel->SetVisible(false);
  RecordNameLabel->SetVisible(false);
}

void TB_ChooseForm::AddChoice(const std::string& text) { Combo->AddItem(text); }

void TB_ChooseForm::Prepare(uint8_t kind, TOnPick onPick) {
  OnPick = std::move(onPick);
  TB_SelectForm* pop = Combo->Popup;
  // Takes the place of the combo box's own handler, so OnListSelect has to fill the editor itself.
  if (pop) pop->OnSelect = [this] { OnListSelect(); };
  for (const char* hold : {"第1舱", "第2舱", "第3舱", "第4舱", "第5舱"}) Combo->AddItem(hold);
  TitleLabel->Top = 5;
  RecordNameLabel->SetCaption("纪录名称");
  RecordNameLabel->SetVisible(true);
  if (kind == 1 || kind == 2) {
    const bool named = kind == 1;
    // SetPosition moves by a distance: the editor goes from (55, 70) to (55, 60) for kind 1 or
    // (55, 120) for kind 2. It also adds the window's corner to the pop-up once more, which is why
    // the pop-up's Left and Top are assigned outright below.
    Combo->SetPosition(0, named ? -10 : 50);
    if (pop) {
      pop->Left = Left + 50;
      pop->Top = Top + (named ? 60 : 120);
      pop->Width = 120;
      pop->SetListHeight(106);
      // Five holds need no dragging.
      pop->Thumb->OnDown = nullptr;
      pop->Thumb->OnUp = nullptr;
    }
    if (named) {
      RecordNameLabel->SetBounds(95, 103, 256, 24);
      SecondEditor->SetBounds(55, 125, 150, 32);
      SecondEditor->SetVisible(true);
    } else {
      RecordNameLabel->SetBounds(95, 63, 256, 24);
      RedLabel->SetBounds(57, 90, 150, 32);
      RedLabel->SetVisible(true);
    }
    // Runs OnListSelect, and through it onPick with 0, before Prepare returns, so the handler and
    // the holds must be in place by now.
    if (pop) pop->Select(0);
  }
  OKButton->SetBounds(50, 179, 48, 20);
  CancelButton->SetBounds(150, 179, 48, 20);
  TitleLabel->Top += 30;
}

void TB_ChooseForm::OnListSelect() {
  const TB_SelectForm* pop = Combo->Popup;
  if (!pop || pop->SelectedIndex == -1) return;
  // The holds' names are the client's own texts: no conversion.
  Combo->SetText(pop->SelectedText);
  if (const TOnPick pick = OnPick) pick(pop->SelectedIndex);
}

void TB_ChooseForm::Answer(uint8_t confirmed) {
  // Looked up from the text, not from the last pick: typed text that matches no entry gives -1,
  // and of equal entries the first counts.
  ChosenIndex = Combo->IndexOf(Combo->GetText());
  const uint32_t openings = FOpenings;
  // The callback still sees the instance; one that asks again keeps it open.
  if (const TOnResult result = OnResult) result(confirmed, ChosenIndex);
  if (FOpenings == openings) Close();
}

void TB_ChooseForm::Close() {
  if (FClosed) return;
  FClosed = true;
  if (wb_ChooseForm == this) wb_ChooseForm = nullptr;
  // Released, not reset: DismissForm takes the instance over, and a pointer still held here would
  // free it a second time.
  if (gChooseForm.get() == this) (void)gChooseForm.release();
  // No pick may reach the dialog once it has answered.
  if (wb_MenuHandler) Combo->FreePopup();
  DismissForm(this);
}

void TB_ChooseForm::Paint() { WidgetPaint().DrawPicture(Picture, Left, Top, true); }

// An instance that has closed is no longer in gChooseForm, so the reset cannot free it again.
void FreeChooseForm() {
  wb_ChooseForm = nullptr;
  gChooseForm.reset();
}
