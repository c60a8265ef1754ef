/*
 * Shows a few lines of text in one shared modal window near the mouse. The first Open creates the
 * window and registers it with the menu handler; later calls refill and move the same one. Close
 * only hides it, and FreeShowHint destroys it, after which pointers returned by Open are no longer
 * valid.
 */
#include "ui/kits/Tol_ShowHint.h"

#include <algorithm>
#include <memory>

#include "engine/util/StrUtils.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"

TTol_ShowHint* wb_TolShowHint = nullptr;

namespace {
// The window's owner from its first opening to the shared interface's end; lent to the
// global.
std::unique_ptr<TTol_ShowHint> gShowHint;

constexpr int32_t kScreenWidth = 800, kScreenHeight = 600;
constexpr int32_t kHintCloseCursor = 9;

// Centres a length on the mouse and keeps it on the screen. For size 316 on 800, mouse 100 gives
// -58, raised to 0, and mouse 790 gives 632, pulled back to 484. The size must not exceed the
// screen, or the result is negative.
int32_t Centred(int32_t mouse, int32_t size, int32_t screen) {
  int32_t at = std::max(0, mouse - size / 2);
  if (at + size > screen) at = screen - size;
  return at;
}
}  // namespace

TTol_ShowHint::TTol_ShowHint() {
  SetBounds(242, 112, 316, 288);
  Picture = WidgetPaint().PictureNo("add014");
  CloseButton = new Twb_Button(this);
  SetButtonPicture(*CloseButton, "cls002");
  CloseButton->SetBounds(290, 12, 16, 16);
  CloseButton->SetCursor(kHintCloseCursor);
  CloseButton->OnPress = [this](TShiftState, int) { Close(); };
}

TTol_ShowHint* TTol_ShowHint::Open(const std::vector<std::string>& lines) {
  if (!gShowHint) {
    gShowHint = std::make_unique<TTol_ShowHint>();
    wb_TolShowHint = gShowHint.get();
    if (wb_MenuHandler) wb_MenuHandler->AddForm(wb_TolShowHint);
  }
  TTol_ShowHint& w = *wb_TolShowHint;
  if (wb_MenuHandler) {
    wb_MenuHandler->SetModal(1, &w);
    wb_MenuHandler->SetFocus(&w);
  }
  w.LineCount = static_cast<uint8_t>(std::min(lines.size(), kMaxLines));
  w.FirstLine = 0;
  // LastLine is inclusive and is 0 both for one line and for none, which is why Paint tests
  // LineCount first.
  w.LastLine = w.LineCount > 0 ? w.LineCount - 1 : 0;
  // The loop runs over all places, not just the new lines, so that no text of an earlier opening
  // remains.
  for (size_t i = 0; i < kMaxLines; ++i) w.Lines[i] = i < w.LineCount ? CutAtCharacter(lines[i], kMaxLineBytes) : std::string();
  const int32_t mouseX = wb_MenuHandler ? wb_MenuHandler->MouseX : 0;
  const int32_t mouseY = wb_MenuHandler ? wb_MenuHandler->MouseY : 0;
  w.Left = Centred(mouseX, w.Width, kScreenWidth);
  w.Top = Centred(mouseY, w.Height, kScreenHeight);
  w.Shown = true;
  return &w;
}

void TTol_ShowHint::Close() {
  Shown = false;
  if (wb_MenuHandler) wb_MenuHandler->SetModal(0, nullptr);
}

void TTol_ShowHint::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  if (LineCount == 0) return;
  for (int e = FirstLine; e <= LastLine; ++e)
    p.DrawText(0, Left + 20, Top + 30 + 25 * e, 1, Lines[e], 20, 360, 0, 0xFFE0, 0);
}

void TTol_ShowHint::Draw(Twb_MenuHandler& handler) {
  if (Shown) Twb_Form::Draw(handler);
}

void FreeShowHint() {
  // The borrowed pointer is cleared before its object goes. A later Open would build a new window.
  wb_TolShowHint = nullptr;
  gShowHint.reset();
}
