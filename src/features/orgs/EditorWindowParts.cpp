/*
 * Builds shared window parts for forms and lists that the caller owns. The two set-up functions
 * place a form and its list, then make the page buttons through EditorPictureButton and hand the
 * pointers back by reference. Both buttons run the caller's Step; StepPage holds page arithmetic
 * that such a Step can use.
 */
#include "features/orgs/EditorWindowParts.h"

#include <algorithm>
#include <utility>

#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Form.h"
#include "ui/ListBox.h"
#include "ui/WidgetPaint.h"

Twb_Button* EditorPictureButton(Twb_GrBasic* Parent, const std::string& Key, int32_t X, int32_t Y, int32_t W,
                                int32_t H, std::function<void()> Action) {
  auto* b = new Twb_Button(Parent);
  SetButtonPicture(*b, Key);
  b->SetBounds(X, Y, W, H);
  // Action runs without a check, so it must hold a callable: calling an empty std::function
  // throws.
  b->OnPress = [Action = std::move(Action)](TShiftState, int) { Action(); };
  return b;
}

Twb_CloseButton* EditorCloseButton(Twb_GrBasic* Parent, int32_t X, int32_t Y, std::function<void()> Action) {
  auto* b = new Twb_CloseButton(Parent);
  SetButtonPicture(*b, "cls002");
  b->SetBounds(X, Y, 17, 17);
  b->OnPress = [Action = std::move(Action)](TShiftState, int) { Action(); };
  return b;
}

std::string PadTo(std::string Text, size_t Width) {
  // The test also guards the subtraction, which is unsigned and would wrap to a huge count for a
  // text longer than Width.
  if (Text.size() < Width) Text.append(Width - Text.size(), ' ');
  return Text;
}

void StepPage(int32_t& Page, int32_t By, Twb_ListBox& List) {
  // Page 0 with By -1 gives max(0, -1) = 0. No upper limit is applied here.
  Page = std::max(0, Page + By);
  List.Selected = -1;
}

void DrawListAndButtons(Twb_GrBasic& List, std::initializer_list<Twb_GrBasic*> Buttons, Twb_MenuHandler& Handler) {
  List.Draw(Handler);
  for (Twb_GrBasic* b : Buttons)
    if (b) b->Draw(Handler);
}

void SetUpEditorWindow(Twb_Form& Form, Twb_ListBox& List, Twb_Button*& PageUp, Twb_Button*& PageDown,
                       const std::function<void(int32_t)>& Step) {
  Form.Picture = WidgetPaint().PictureNo("Wix001");
  Form.SetBounds(660, 70, 140, 262);
  List.SetBounds(10, 0, 250, 180);
  List.CellHeight = 18;
  List.SetVisible(true);
  // Each button keeps its own copy of Step, so whatever Step refers to must live as long as the
  // buttons.
  PageUp = EditorPictureButton(&Form, "Scr001", 119, 200, 17, 20, [Step] { Step(-1); });
  PageDown = EditorPictureButton(&Form, "Scr002", 119, 220, 17, 20, [Step] { Step(1); });
}

void SetUpStoreWindow(Twb_Form& Form, Twb_ListBox& List, Twb_Button*& PageUp, Twb_Button*& PageDown,
                      Twb_CloseButton*& Close, const std::function<void(int32_t)>& Step,
                      std::function<void()> OnClose) {
  Form.Picture = WidgetPaint().PictureNo("alf001");
  Form.SetBounds(67, 68, 580, 340);
  List.SetBounds(120, 100, 350, 100);
  List.SetVisible(true);
  PageUp = EditorPictureButton(&Form, "Scr001", 516, 85, 17, 20, [Step] { Step(-1); });
  PageDown = EditorPictureButton(&Form, "Scr002", 516, 305, 17, 20, [Step] { Step(1); });
  Close = EditorCloseButton(&Form, 559, 25, std::move(OnClose));
}

std::string StoreRow(const std::string& Name, int32_t Total, int32_t Left) {
  // The name "ab" with 100 and 40 gives 20 + 14 + 14 = 48 bytes; a name over 20 bytes pushes both
  // numbers to the right.
  return PadTo(Name, 20) + PadTo(std::to_string(Total), 14) + PadTo(std::to_string(Left), 14);
}
