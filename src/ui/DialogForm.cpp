#include "ui/DialogForm.h"

#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

Twb_DialogForm::Twb_DialogForm(int32_t left, int32_t top, int32_t width, int32_t height, const char* background,
                               bool frame3) {
  if (frame3) {
    SetBorderWidth(8);
    LoadFrame3();
  }
  SetBounds(left, top, width, height);
  Background = WidgetPaint().PictureNo(background);
}

void Twb_DialogForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Background, Left, Top, true);
  const std::string& text = PromptText();
  if (!text.empty())
    p.DrawText(0, Left + TextX, Top + TextY, 1, text, kLineHeight, LineChars * 8, PromptBackColor, PromptColor, 0);
}

bool Twb_DialogForm::WaitsForAnswer() const {
  return wb_MenuHandler && wb_MenuHandler->ModalFlags != 0 && wb_MenuHandler->ModalOwner == this;
}

bool Twb_DialogForm::OpenNowOrInTurn(const TNotify& opening) {
  Twb_MenuHandler* h = wb_MenuHandler;
  // A box asked again from the answer of the one before opens at once: it goes on
  // with what the player is doing.
  if (!h || (!h->AnswerBoxWaits() && !h->IsCoveredModal(this))) {
    opening();
    return true;
  }
  h->OpenInTurn(this, opening);
  return false;
}

void Twb_DialogForm::PlacePrompt(const std::string& prompt, int32_t margin, int32_t top) {
  const auto length = static_cast<int32_t>(prompt.size());
  TextX = length < LineChars ? (LineChars - length) * 4 + margin : margin;
  TextY = top;
}

void Twb_DialogForm::BeginOpening(Twb_Button* a, Twb_Button* b) {
  if (wb_MenuHandler) wb_MenuHandler->CancelHide(this);
  if (a) a->Release();
  if (b) b->Release();
}

Twb_Button* Twb_DialogForm::PlaceButton(Twb_Button* button, int32_t x, int32_t y, const char* picture) {
  button->SetBounds(x, y, 48, 20);
  SetButtonPicture(*button, picture);
  return button;
}
