#include "ui/Form.h"

void Twb_Form::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  Twb_GrBasic::Draw(handler);
  for (auto it = Children.rbegin(); it != Children.rend(); ++it) (*it)->Draw(handler);
}
