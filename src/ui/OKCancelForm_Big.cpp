#include "ui/OKCancelForm_Big.h"

#include <memory>
#include <utility>

#include "ui/MenuHandler.h"

Twb_OKCancelForm_Big* wb_OKCancelFormBig = nullptr;

namespace {
constexpr int32_t kMargin = 50;
// The box's owner from its making to the shared interface's end; lent to the global.
std::unique_ptr<Twb_OKCancelForm_Big> gOKCancelFormBig;
}  // namespace

Twb_OKCancelForm_Big& MakeOKCancelFormBig() {
  if (!gOKCancelFormBig) {
    gOKCancelFormBig = std::make_unique<Twb_OKCancelForm_Big>();
    wb_OKCancelFormBig = gOKCancelFormBig.get();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_OKCancelFormBig);
  }
  return *gOKCancelFormBig;
}

void FreeOKCancelFormBig() {
  wb_OKCancelFormBig = nullptr;
  gOKCancelFormBig.reset();
}

// The window is 150 wide (the Cancel button lies past its right edge); the picture
// shows what the player sees.
Twb_OKCancelForm_Big::Twb_OKCancelForm_Big()
    : Twb_ConfirmForm({242, 188, 150, 240, "add002", {40, 175}, {150, 175}}) {}

void Twb_OKCancelForm_Big::Confirm(int32_t tag, const std::string& prompt, TOnConfirm onConfirm) {
  OpenInt(tag, prompt, std::move(onConfirm), kMargin, kMargin);
}
