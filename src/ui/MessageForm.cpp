#include "ui/MessageForm.h"

#include <utility>

#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

Twb_MessageForm* wb_MessageForm = nullptr;

namespace {
constexpr int32_t kWidth = 300, kHeight = 120;
constexpr uint16_t kBack = 0x2104, kFrame = 0x8410, kText = 0xFFFF;
constexpr uint16_t kKeyEnter = 13, kKeyEscape = 27;
}  // namespace

Twb_MessageForm::Twb_MessageForm() { SetBounds((800 - kWidth) / 2, (600 - kHeight) / 2, kWidth, kHeight); }

void Twb_MessageForm::ShowMessage(const std::string& text) { ShowMessageThen(text, nullptr); }

void Twb_MessageForm::ShowMessageThen(const std::string& text, std::function<void()> onClose) {
  FText = text;
  FOnClose = std::move(onClose);
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->AddForm(this);
    h->CancelHide(this);
    h->ShowLater(this);
    h->SetModal(1, this);
  }
}

void Twb_MessageForm::OK() {
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->CancelShow(this);
    h->ShowForm(this, false);
  } else {
    SetVisible(false);
  }
  // Taken first: the callback may show the box again.
  if (std::function<void()> onClose = std::exchange(FOnClose, nullptr)) onClose();
}

void Twb_MessageForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.FillRect(TRect{Left, Top, Left + Width, Top + Height}, kFrame);
  p.FillRect(TRect{Left + 2, Top + 2, Left + Width - 2, Top + Height - 2}, kBack);
  p.DrawText(0, Left + 16, Top + 20, 1, FText, 18, Width - 32, 0, kText, 0);
  const std::string ok = "OK";
  p.DrawText(0, Left + (Width - p.TextWidth(0, ok, 0)) / 2, Top + Height - 30, 1, ok, 18, 0, 0, kText, 0);
}

void Twb_MessageForm::MouseDown(TShiftState, int, int) { OK(); }

void Twb_MessageForm::KeyDown(uint16_t& key, TShiftState) {
  if (key == kKeyEnter || key == kKeyEscape) OK();
}
