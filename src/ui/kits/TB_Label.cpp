/*
 * Passes a press on the label, while it is enabled, to OnClick.
 */
#include "ui/kits/TB_Label.h"

TB_Label::TB_Label(Twb_GrBasic* parent) : Twb_Label(parent) { Enabled = true; }

void TB_Label::MouseDown(TShiftState, int, int) {
  if (Enabled && OnClick) OnClick(Tag);
}
