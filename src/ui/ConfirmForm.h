#pragma once
// The confirmation boxes' common part: a prompt, OK and Cancel, and an answer that
// carries the caller's tag, an integer (through OnConfirm) or a text (through
// OnConfirmText). OK is refused while a small game runs: the player is told to leave
// it first and the caller gets "not confirmed". Cancel answers with the integer tag,
// or an empty text. Each request is answered once, by the player: a request that
// arrives while an answer box waits opens in its turn (ui/DialogForm.h).
#include <cstdint>
#include <functional>
#include <string>

#include "ui/DialogForm.h"
#include "ui/Notify.h"

class Twb_ModalButton;

class Twb_ConfirmForm : public Twb_DialogForm {
 public:
  using TOnConfirm = std::function<void(bool, int32_t)>;
  using TOnConfirmText = std::function<void(bool, const std::string&)>;

  struct TLayout {
    int32_t Left, Top, Width, Height;
    const char* Background;
    TPoint OK, Cancel;
    bool Frame3 = true;
  };
  explicit Twb_ConfirmForm(const TLayout& layout);

  std::string Prompt;
  int32_t IntTag = 0;
  std::string TextTag;
  // 1: the answer goes with IntTag through OnConfirm; 0: with TextTag through OnConfirmText.
  uint8_t TagMode = 1;
  Twb_ModalButton* OKButton = nullptr;
  Twb_ModalButton* CancelButton = nullptr;
  TOnConfirm OnConfirm;
  TOnConfirmText OnConfirmText;

  void SetIntTag(int32_t tag);
  void SetTextTag(const std::string& tag);
  // The buttons' events: the modal state ends, then the caller is answered; the box
  // goes 250 ms after the press.
  void OK();
  void Cancel();

 protected:
  const std::string& PromptText() const override { return Prompt; }
  // Opens with the integer tag (the text one when Text is set) and the prompt placed
  // with Margin and Top, in its turn; Then runs right after the opening (the
  // countdown's start).
  void OpenInt(int32_t tag, const std::string& prompt, TOnConfirm onConfirm, int32_t margin = 18, int32_t top = 24,
               TNotify then = nullptr);
  void OpenText(const std::string& tag, const std::string& prompt, TOnConfirmText onConfirm);

 private:
  void Answer(bool confirmed, const std::string& text);
  void Show(const std::string& prompt, int32_t margin, int32_t top);
};
