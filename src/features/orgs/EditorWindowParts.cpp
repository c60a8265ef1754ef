#include "features/orgs/EditorWindowParts.h"

#include <algorithm>
#include <utility>

#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/ListBox.h"
#include "ui/WidgetPaint.h"

Twb_Button* EditorPictureButton(Twb_GrBasic* Parent, const std::string& Key, int32_t X, int32_t Y, int32_t W,
                                int32_t H, std::function<void()> Action) {
  auto* b = new Twb_Button(Parent);
  b->Picture = WidgetPaint().PictureNo(Key);
  b->SetBounds(X, Y, W, H);
  b->OnPress = [Action = std::move(Action)](TShiftState, int) { Action(); };
  return b;
}

Twb_CloseButton* EditorCloseButton(Twb_GrBasic* Parent, int32_t X, int32_t Y, std::function<void()> Action) {
  auto* b = new Twb_CloseButton(Parent);
  b->Picture = WidgetPaint().PictureNo("cls002");
  b->SetBounds(X, Y, 17, 17);
  b->OnPress = [Action = std::move(Action)](TShiftState, int) { Action(); };
  return b;
}

std::string PadTo(std::string Text, size_t Width) {
  if (Text.size() < Width) Text.append(Width - Text.size(), ' ');
  return Text;
}

void StepPage(int32_t& Page, int32_t By, Twb_ListBox& List) {
  Page = std::max(0, Page + By);
  List.Selected = -1;
}

void DrawChildren(Twb_GrBasic& List, std::initializer_list<Twb_GrBasic*> Buttons, Twb_MenuHandler& Handler) {
  List.Draw(Handler);
  for (Twb_GrBasic* b : Buttons)
    if (b) b->Draw(Handler);
}
