/*
 * Shows one message at a time and runs its close notice after OK. ShowMessageThen wraps the whole
 * opening in a closure for OpenNowOrInTurn, so caption, prompt and modal state change only when
 * the message's turn comes. OK hides the box, gives up focus and modal state, then runs the
 * notice.
 */
#include "ui/MessageForm.h"

#include <utility>

#include "ui/Button.h"
#include "ui/MarkupText.h"
#include "ui/MenuHandler.h"

Twb_MessageForm* wb_MessageForm = nullptr;

Twb_MessageForm::Twb_MessageForm() : Twb_DialogForm(300, 200, 196, 144, "add004") {
  FAnswerBox = true;
  OKButton = new Twb_DoCloseButton(this);
  PlaceButton(OKButton, 64, 98, "yes001");
  OKButton->OnPress = [this](TShiftState, int) { OK(); };
}

void Twb_MessageForm::ShowMessage(const std::string& text) { ShowMessageThen(text, nullptr); }

void Twb_MessageForm::ShowMessageThen(const std::string& text, TNotify onClose) {
  OpenNowOrInTurn([this, text, onClose = std::move(onClose)] {
    BeginOpening(OKButton);
    Caption = text;
    PlacePrompt(text);
    PromptColor = kPromptColor;
    if (wb_MenuHandler) {
      if (!WaitsForAnswer()) wb_MenuHandler->SetModal(1, this);
      wb_MenuHandler->ShowLater(this);
    }
    // Set inside the closure, so a message that still waits does not replace the notice of the one
    // on screen.
    OnClose = onClose;
  });
}

void Twb_MessageForm::OK() {
  SetVisible(false);
  if (wb_MenuHandler) {
    // The focus first: a window this box covered takes input again with its own.
    if (wb_MenuHandler->Focus && Contains(wb_MenuHandler->Focus)) wb_MenuHandler->SetFocus(nullptr);
    wb_MenuHandler->SetModal(0, this);
  }
  // Taken out first: OnClose may show the next message.
  if (auto close = std::exchange(OnClose, nullptr)) close();
}

void ShowSaveFailed(const std::string& what) {
  if (wb_MessageForm) wb_MessageForm->ShowMessage(what + "存档失败，请检查磁碟空间与档案权限");
}

void Twb_MessageForm::SetFontSize(uint8_t kind) {
  FontSizeKind = kind;
  // Starts from the present size, which stays if GetFontCellSize writes nothing for this kind.
  TPoint cell{CellWidth, CellHeight};
  GetFontCellSize(kind, cell);
  CellWidth = cell.X;
  CellHeight = cell.Y;
}
