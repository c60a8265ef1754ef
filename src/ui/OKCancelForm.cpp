/*
 * Hands each question to the base form's OpenInt or OpenText and moves the caller's callback
 * along; the entry points differ in the tag's type and in whether the box is moved.
 */
#include "ui/OKCancelForm.h"

#include <utility>

Twb_OKCancelForm* wb_OKCancelForm = nullptr;

Twb_OKCancelForm::Twb_OKCancelForm() : Twb_ConfirmForm({300, 200, 194, 133, "add009", {30, 89}, {112, 89}}) {}

void Twb_OKCancelForm::Confirm(int32_t tag, const std::string& prompt, TOnConfirm onConfirm) {
  OpenInt(tag, prompt, std::move(onConfirm));
}

void Twb_OKCancelForm::ConfirmAt(int32_t left, int32_t top, int32_t tag, const std::string& prompt,
                                 TOnConfirm onConfirm) {
  // Position captured by value: the box may open after this call has returned.
  OpenInt(tag, prompt, std::move(onConfirm), 18, 24, [this, left, top] {
    SetLeft(left);
    SetTop(top);
  });
}

void Twb_OKCancelForm::ConfirmText(const std::string& tag, const std::string& prompt, TOnConfirmText onConfirm) {
  OpenText(tag, prompt, std::move(onConfirm));
}
