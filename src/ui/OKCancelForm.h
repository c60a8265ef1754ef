#pragma once
// The shared confirmation box: a prompt with OK and Cancel, answering its caller with
// the tag it was asked with.
#include <utility>
#include <cstdint>
#include <string>

#include "ui/ConfirmForm.h"

class Twb_OKCancelForm : public Twb_ConfirmForm {
 public:
  Twb_OKCancelForm();

  // OnConfirm(confirmed, Tag).
  void Confirm(int32_t tag, const std::string& prompt, TOnConfirm onConfirm);
  // The same with the box moved to (Left, Top) when it opens: a box still waiting
  // for its answer does not move under the player's pointer.
  void ConfirmAt(int32_t left, int32_t top, int32_t tag, const std::string& prompt, TOnConfirm onConfirm);
  // OnConfirmText(confirmed, Tag); Cancel answers an empty text.
  void ConfirmText(const std::string& tag, const std::string& prompt, TOnConfirmText onConfirm);

  // Set by the answer OK to the violet-oil question while the manual's practice starts.
  uint8_t OilFlag = 0;
};

// Created by CreateSharedInterface.
extern Twb_OKCancelForm* wb_OKCancelForm;

// A yes/no question through the shared form; nothing while there is none.
inline void AskConfirm(int32_t tag, const std::string& prompt, Twb_ConfirmForm::TOnConfirm onAnswer) {
  if (wb_OKCancelForm) wb_OKCancelForm->Confirm(tag, prompt, std::move(onAnswer));
}
