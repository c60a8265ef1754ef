/*
 * Asks for a text or a number and hands the answer to a callback. The Ask methods go through Open,
 * which resets the entries and old callbacks and then runs a small function that stores the new
 * request. OK and Cancel first end the modal state, then take the callbacks out and call those
 * that fit the entry's input kind.
 */
#include "ui/TextInputForm.h"

#include <charconv>
#include <utility>

#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/PasswdEditor.h"
#include "ui/WidgetPaint.h"

// Lent by the shared interface, which sets these four when it makes the windows and clears each
// before its window is freed.
Twb_TextInputForm* wb_TextInputForm = nullptr;
Twb_TextInputForm* wb_GMTextInputForm1 = nullptr;
Twb_TextInputForm* wb_GMTextInputForm2 = nullptr;
Twb_TextInputForm* wb_GMTextInputForm3 = nullptr;

namespace {
constexpr uint16_t kEntryColor = 0xFFE0;

void SetUpEditor(Twb_Editor& e, int32_t height, int32_t maxLength) {
  IWidgetPaint& p = WidgetPaint();
  // Both entries take the same place on the form; Open hides the password one, and OK reads
  // whichever is visible.
  e.SetBounds(20, 107, 140, height);
  e.Picture = p.PictureNo("yes003");
  e.CaretPicture = p.PictureNo("crt007");
  e.SetFontColor(kEntryColor);
  e.SetMaxLength(maxLength);
}
}  // namespace

Twb_TextInputForm::Twb_TextInputForm() : Twb_DialogForm(300, 200, 194, 195, "add001") {
  FAnswerBox = true;
  Editor = new Twb_Editor(this);
  SetUpEditor(*Editor, 32, 16);
  PasswordEditor = new Twb_PasswdEditor(this);
  PasswordEditor->SetFontSize(2);
  SetUpEditor(*PasswordEditor, 26, 10);
  PasswordEditor->SetBackColor(0);
  Editor->OnEnter = PasswordEditor->OnEnter = [this](uint16_t&, TShiftState) { PressOK(); };
  OKButton = new Twb_ModalButton(this);
  PlaceButton(OKButton, 30, 149, "yes001");
  OKButton->SetFontColor(kEntryColor);
  OKButton->OnPress = [this](TShiftState, int) { OK(); };
  CancelButton = new Twb_ModalButton(this);
  PlaceButton(CancelButton, 112, 149, "yes002");
  CancelButton->SetFontColor(kEntryColor);
  CancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
}

void Twb_TextInputForm::ClearAnswers() {
  OnNumber = nullptr;
  OnText = nullptr;
  OnNumberTagged = nullptr;
  OnTextTagged = nullptr;
}

void Twb_TextInputForm::Open(const std::string& prompt, uint8_t numeric, TNotify answers) {
  // The lambda holds its own copies of the prompt and the answers, so it can still run after the
  // caller's strings are gone.
  OpenNowOrInTurn([this, prompt, numeric, answers = std::move(answers)] {
    BeginOpening(OKButton, CancelButton);
    Editor->SetAlignment(numeric ? 2 : 0);
    Editor->SetNumeric(numeric);
    Editor->Clear();
    PasswordEditor->Clear();
    if (wb_MenuHandler) {
      wb_MenuHandler->SetFocus(Editor);
      wb_MenuHandler->SetModal(1, this);
    }
    PasswordEditor->SetVisible(false);
    ClearAnswers();
    Prompt = prompt;
    PlacePrompt(prompt);
    // Runs last, because ClearAnswers would wipe the callback stored here. Clearing first also
    // keeps a callback of an earlier request from getting this answer.
    answers();
  });
}

void Twb_TextInputForm::AskText(const std::string& prompt, TOnText onText) {
  Open(prompt, 0, [this, onText = std::move(onText)] { OnText = onText; });
}

void Twb_TextInputForm::AskNumber(const std::string& prompt, int32_t upperBound, TOnNumber onNumber) {
  Open(prompt, 1, [this, upperBound, onNumber = std::move(onNumber)] {
    Editor->NumMax = upperBound;
    OnNumber = onNumber;
  });
}

void Twb_TextInputForm::AskTextWithTag(const std::string& prompt, int32_t tag, TOnTextTagged onText) {
  Open(prompt, 0, [this, tag, onText = std::move(onText)] {
    // Handed back with the answer, so one callback can tell several requests apart.
    AskTag = tag;
    OnTextTagged = onText;
  });
}

void Twb_TextInputForm::AskNumberInRange(const std::string& prompt, int32_t tag, int32_t min, int32_t max,
                                        TOnNumberTagged onNumber) {
  Open(prompt, 1, [this, tag, min, max, onNumber = std::move(onNumber)] {
    Editor->NumMin = min;
    Editor->NumMax = max;
    AskTag = tag;
    OnNumberTagged = onNumber;
  });
}

// The whole text must be a number that fits 32 bits: "+12" gives 12, while "12a", an empty text
// and "2147483648" give -1. The plus sign is skipped by hand because from_chars does not accept
// one. A typed "-1" gives the same result as a failure.
int32_t Twb_TextInputForm::NumberOf(const std::string& text) {
  const char* first = text.data();
  const char* last = first + text.size();
  if (first != last && *first == '+') ++first;
  int32_t value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  return first != last && error == std::errc() && end == last ? value : -1;
}

void Twb_TextInputForm::OK() {
  // Ended before the callbacks run, so that a callback that opens the form again does not have its
  // new modal state undone.
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, this);
  Twb_Editor* source = Editor->Visible ? Editor : PasswordEditor->Visible ? PasswordEditor : nullptr;
  if (!source) return;
  // A copy, since a callback that asks again clears the entry.
  const std::string text = source->Text;
  // Taken out before the calls: the request is answered once, and a callback may
  // ask again.
  TOnNumber onNumber = std::exchange(OnNumber, nullptr);
  TOnText onText = std::exchange(OnText, nullptr);
  TOnNumberTagged onNumberTagged = std::exchange(OnNumberTagged, nullptr);
  TOnTextTagged onTextTagged = std::exchange(OnTextTagged, nullptr);
  // Saved for the same reason: a new tagged request overwrites AskTag.
  const int32_t tag = AskTag;
  if (source->InputKind == 0) {
    if (onText) onText(true, text);
    if (onTextTagged) onTextTagged(true, text, tag);
  } else {
    // Text that is no number is still reported with true, as -1, so the callback has to check the
    // value.
    const int32_t number = NumberOf(text);
    if (onNumber) onNumber(true, number);
    if (onNumberTagged) onNumberTagged(true, number, tag);
  }
}

// Only the untagged callbacks hear of a cancel, as false with -1 or an empty text; the tagged ones
// are dropped without a call.
void Twb_TextInputForm::Cancel() {
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, this);
  TOnNumber onNumber = std::exchange(OnNumber, nullptr);
  TOnText onText = std::exchange(OnText, nullptr);
  ClearAnswers();
  if (Editor->InputKind == 1) {
    if (onNumber) onNumber(false, -1);
  } else if (onText) {
    onText(false, std::string());
  }
}

// Enter goes through the OK button and not straight to OK, so the key and the mouse share one
// path.
void Twb_TextInputForm::PressOK() { OKButton->MouseDown(0, 0, 0); }
