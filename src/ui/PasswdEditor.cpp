#include "ui/PasswdEditor.h"

void Twb_PasswdEditor::Paint() {
  StarText.assign(Text.size(), '*');
  PaintBackground();
  PaintText(StarText, false);
  if (!Focused) return;
  // BlinkTime counts the frames of the phase here.
  if (++BlinkTime >= kCaretBlinkFrames) {
    BlinkTime = 0;
    CaretPhase = CaretPhase ? 0 : 1;
  }
  PaintCaret();
}
