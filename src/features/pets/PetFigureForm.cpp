#include "features/pets/PetLinesForm.h"

#include "ui/CloseButton.h"
#include "ui/FixedLabel.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr int32_t kPetLineHeight = 18;
constexpr uint16_t kPanel = 0x2124, kTitleColour = 0xFFE0, kLineColour = 0xFFFF;
}  // namespace

Tcs_PetLinesForm::Tcs_PetLinesForm(const std::string& Title, int32_t X, int32_t Y, int32_t W) : FTitle(Title) {
  SetBounds(X, Y, W, 40 + kLines * kPetLineHeight);
  for (int i = 0; i < kLines; ++i) {
    auto* l = new Twb_FixedLabel(this);
    l->SetBounds(12, 32 + i * kPetLineHeight, W - 24, 16);
    l->SetFontColor(kLineColour);
    l->SetVisible(true);
    FLineLabels[static_cast<size_t>(i)] = l;
  }
  FCloseButton = new Twb_CloseButton(this);
  FCloseButton->SetBounds(W - 22, 6, 16, 16);
  FCloseButton->Picture = WidgetPaint().PictureNo("cls002");
  FCloseButton->OnPress = [this](TShiftState, int) { CloseClicked(); };
  ClosesItself = true;
}

void Tcs_PetLinesForm::ShowLines(const std::vector<std::string>& Lines) {
  for (size_t i = 0; i < FLineLabels.size(); ++i) FLineLabels[i]->SetCaption(i < Lines.size() ? Lines[i] : "");
}

void Tcs_PetLinesForm::ShowModal() {
  SetVisible(true);
  if (!wb_MenuHandler) return;
  wb_MenuHandler->SetFocus(this);
  wb_MenuHandler->SetModal(1, this);
}

void Tcs_PetLinesForm::HideWindow() {
  SetVisible(false);
  if (wb_MenuHandler && wb_MenuHandler->ModalOwner == this) wb_MenuHandler->SetModal(0, nullptr);
}

void Tcs_PetLinesForm::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.FillRect(TRect{Left, Top, Left + Width, Top + Height}, kPanel);
  p.DrawText(0, Left + 12, Top + 8, 1, FTitle, 16, 0, 0, kTitleColour, 0);
}
