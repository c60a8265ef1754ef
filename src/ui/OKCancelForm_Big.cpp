#include "ui/OKCancelForm_Big.h"

#include <utility>

Twb_OKCancelForm_Big* wb_OKCancelFormBig = nullptr;

namespace {
constexpr int32_t kMargin = 50;
}  // namespace

// The window is 150 wide (the Cancel button lies past its right edge); the picture
// shows what the player sees.
Twb_OKCancelForm_Big::Twb_OKCancelForm_Big()
    : Twb_ConfirmForm({242, 188, 150, 240, "add002", {40, 175}, {150, 175}}) {}

void Twb_OKCancelForm_Big::Confirm(int32_t tag, const std::string& prompt, TOnConfirm onConfirm) {
  OpenInt(tag, prompt, std::move(onConfirm), kMargin, kMargin);
}
