/*
 * Asks the player a yes-or-no question and hands the answer to one stored callback. Each request
 * is packed into a closure for OpenNowOrInTurn; when it runs, it sets the tag, the focus, the
 * modal state and the prompt, then stores its own callback and clears the other kind. Both buttons
 * end the modal state and meet in Answer, where TagMode picks the callback.
 */
#include "ui/ConfirmForm.h"

#include <utility>

#include "engine/util/GameNotice.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/UiGame.h"

namespace {
constexpr int kSmallGameScene = 3;
}  // namespace

Twb_ConfirmForm::Twb_ConfirmForm(const TLayout& layout)
    : Twb_DialogForm(layout.Left, layout.Top, layout.Width, layout.Height, layout.Background, layout.Frame3) {
  FAnswerBox = true;
  OKButton = new Twb_ModalButton(this);
  PlaceButton(OKButton, layout.OK.X, layout.OK.Y, "yes001");
  OKButton->OnPress = [this](TShiftState, int) { OK(); };
  CancelButton = new Twb_ModalButton(this);
  PlaceButton(CancelButton, layout.Cancel.X, layout.Cancel.Y, "yes002");
  CancelButton->OnPress = [this](TShiftState, int) { Cancel(); };
}

void Twb_ConfirmForm::SetIntTag(int32_t tag) {
  TagMode = 1;
  IntTag = tag;
}

void Twb_ConfirmForm::SetTextTag(const std::string& tag) {
  TagMode = 0;
  TextTag = tag;
}

void Twb_ConfirmForm::Show(const std::string& prompt, int32_t margin, int32_t top) {
  if (wb_MenuHandler) {
    wb_MenuHandler->SetFocus(OKButton);
    wb_MenuHandler->SetModal(1, this);
  }
  Prompt = prompt;
  PlacePrompt(prompt, margin, top);
}

void Twb_ConfirmForm::OpenInt(int32_t tag, const std::string& prompt, TOnConfirm onConfirm, int32_t margin,
                              int32_t top, TNotify then) {
  // Everything is captured by value, since the closure may run after this call has returned and
  // the caller's strings are gone.
  OpenNowOrInTurn([this, tag, prompt, onConfirm = std::move(onConfirm), margin, top, then = std::move(then)] {
    BeginOpening(OKButton, CancelButton);
    SetIntTag(tag);
    Show(prompt, margin, top);
    // Copied, not moved: the closure is not mutable, so its captures are const here.
    OnConfirm = onConfirm;
    OnConfirmText = nullptr;
    if (then) then();
  });
}

void Twb_ConfirmForm::OpenText(const std::string& tag, const std::string& prompt, TOnConfirmText onConfirm) {
  OpenNowOrInTurn([this, tag, prompt, onConfirm = std::move(onConfirm)] {
    BeginOpening(OKButton, CancelButton);
    SetTextTag(tag);
    Show(prompt, 18, 24);
    OnConfirmText = onConfirm;
    OnConfirm = nullptr;
  });
}

void Twb_ConfirmForm::OK() {
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, this);
  bool confirmed = true;
  // A refused OK still runs on to Answer with false, so the request is used up and the caller is
  // not left waiting.
  if (UiGame().SceneKind() == kSmallGameScene) {
    AddNotice("请先离开小游戏", 0);
    confirmed = false;
  }
  // With TagMode 1 the text goes unused, as Answer passes IntTag instead.
  Answer(confirmed, TagMode == 1 ? std::string() : TextTag);
}

void Twb_ConfirmForm::Cancel() {
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, this);
  Answer(false, std::string());
}

void Twb_ConfirmForm::Answer(bool confirmed, const std::string& text) {
  // Taken out before the call: a request is answered once, and the callback may ask
  // again and store its own.
  TOnConfirm onInt = std::exchange(OnConfirm, nullptr);
  TOnConfirmText onText = std::exchange(OnConfirmText, nullptr);
  if (TagMode == 1) {
    if (onInt) onInt(confirmed, IntTag);
  } else if (onText) {
    onText(confirmed, text);
  }
}
