#include "ui/OKCancelForm.h"

#include <utility>

Twb_OKCancelForm* wb_OKCancelForm = nullptr;

Twb_OKCancelForm::Twb_OKCancelForm() : Twb_ConfirmForm({300, 200, 194, 133, "add009", {30, 89}, {112, 89}}) {}

void Twb_OKCancelForm::Confirm(int32_t tag, const std::string& prompt, TOnConfirm onConfirm) {
  OpenInt(tag, prompt, std::move(onConfirm));
}

void Twb_OKCancelForm::ConfirmText(const std::string& tag, const std::string& prompt, TOnConfirmText onConfirm) {
  OpenText(tag, prompt, std::move(onConfirm));
}
