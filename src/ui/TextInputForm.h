#pragma once
// The shared text and number prompt: a prompt, an editor (or, for a hidden entry, a
// password editor in its place), OK and Cancel. It is modal while open; Enter in the
// editor presses OK. The caller is answered once: with the text, or with the number
// (-1 for an empty entry or one that is no 32-bit number); Cancel answers "not
// confirmed" with an empty text or -1.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/DialogForm.h"
#include "ui/Notify.h"

class Twb_Editor;
class Twb_PasswdEditor;
class Twb_ModalButton;

class Twb_TextInputForm : public Twb_DialogForm {
 public:
  using TOnNumber = std::function<void(bool, int32_t)>;
  using TOnText = std::function<void(bool, const std::string&)>;
  using TOnNumberTagged = std::function<void(bool, int32_t, int32_t)>;
  using TOnTextTagged = std::function<void(bool, const std::string&, int32_t)>;

  Twb_TextInputForm();

  // Handed to the tagged callbacks.
  int32_t AskTag = 0;
  std::string Prompt;
  Twb_ModalButton* OKButton = nullptr;
  TOnNumber OnNumber;
  TOnText OnText;
  TOnNumberTagged OnNumberTagged;
  TOnTextTagged OnTextTagged;
  Twb_Editor* Editor = nullptr;
  Twb_PasswdEditor* PasswordEditor = nullptr;
  Twb_ModalButton* CancelButton = nullptr;

  void AskText(const std::string& prompt, TOnText onText);
  // Digits only, right-aligned, at most UpperBound.
  void AskNumber(const std::string& prompt, int32_t upperBound, TOnNumber onNumber);
  // The same asks answered with a tag; a number between Min and Max (0: no bound).
  void AskTextWithTag(const std::string& prompt, int32_t tag, TOnTextTagged onText);
  void AskNumberInRange(const std::string& prompt, int32_t tag, int32_t min, int32_t max, TOnNumberTagged onNumber);

  // The buttons' events; PressOK presses OK as a click does (Enter in an editor).
  void OK();
  void Cancel();
  void PressOK();

  // Text as a decimal signed 32-bit number; -1 when it is none.
  static int32_t NumberOf(const std::string& text);

 protected:
  const std::string& PromptText() const override { return Prompt; }

 private:
  // The opening steps every ask shares, in the box's turn: editor kind and bounds,
  // cleared editors, focus, modal state, the callbacks of this request alone (set by
  // Answers) and the prompt.
  void Open(const std::string& prompt, uint8_t numeric, TNotify answers);
  void ClearAnswers();
};

// Created by CreateSharedInterface (the game master's three prompts beside it).
extern Twb_TextInputForm* wb_TextInputForm;
extern Twb_TextInputForm* wb_GMTextInputForm1;
extern Twb_TextInputForm* wb_GMTextInputForm2;
extern Twb_TextInputForm* wb_GMTextInputForm3;
