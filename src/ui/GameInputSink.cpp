/*
 * Keeps the installed input sink and supplies the routing used when there is none. GameInputSink
 * falls back to a static object, so a caller needs no null test. In the default routing, a layer
 * that takes an event ends it there, and the widget set is told beside the window stack when one
 * is registered.
 */
#include "ui/GameInputSink.h"

#include <utility>

#include "engine/util/NotBuilt.h"
#include "ui/Cursor.h"
#include "ui/GrBasic.h"
#include "ui/MenuHandler.h"
#include "ui/StageRoutes.h"
#include "ui/TextEntry.h"
#include "ui/WidgetSetInput.h"

namespace {
IGameInputSink gToolkitOnly;
// Not owned: nothing here deletes it, so a sink must live until another or null replaces it.
IGameInputSink* gSink = nullptr;
}  // namespace

IWidgetSetInput* wb_WidgetSetInput = nullptr;

IGameInputSink& GameInputSink() { return gSink ? *gSink : gToolkitOnly; }

// Returns null when the toolkit's own routing was in use, and passing that back restores it.
IGameInputSink* SetGameInputSink(IGameInputSink* sink) { return std::exchange(gSink, sink); }

// Without the game's rules the widgets still get their input: the open pop-ups, the
// modal owner, the game's widget set beside the stack, the focus and the widget under the mouse.

void IGameInputSink::MouseDown(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) {
  const bool left = button == TMouseButton::mbLeft;
  // The order decides who gets the press: the pop-up, the paged list, then the modal test. A press
  // taken by one of them does not reach the widget set.
  if (h.Popup && h.PressPopup(button, shift, x, y)) return;
  if (h.PopList && h.PressPagedList(h.PopList, left, shift, x, y)) return;
  if (h.ModalExcludes(h.Hover)) return;
  if (wb_WidgetSetInput) wb_WidgetSetInput->MouseDown(x, y, button);
  if (left) {
    h.LeftClick(button, shift, x, y);
  } else if (button == TMouseButton::mbRight && !(h.MouseFlags & 2)) {
    // Recorded even when no widget is under the mouse.
    h.MouseFlags |= 4;
    if (auto* w = dynamic_cast<Twb_GrBasic*>(h.Hover)) w->RightMouseDown(shift, x, y);
  }
}

void IGameInputSink::MouseUp(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) {
  // Passed on without the tests of MouseDown, so the widget set can receive a release whose press
  // it was never told of.
  if (wb_WidgetSetInput) wb_WidgetSetInput->MouseUp(x, y, button);
  h.ReleaseButton(button, shift, x, y);
}

void IGameInputSink::MouseMove(Twb_MenuHandler& h, TShiftState shift, int x, int y) {
  if (!PresentStageRoutes()) return;
  // While this bit is set, moves go to the focus alone and the widget set hears none.
  if (h.MouseFlags & 1) {
    if (h.Focus) h.Focus->MouseMove(shift, x, y);
    return;
  }
  if (wb_WidgetSetInput) wb_WidgetSetInput->MouseMove(x, y);
}

void IGameInputSink::DblClick(Twb_MenuHandler& h) {
  if (!h.DblClickModal() && h.Focus) h.Focus->DblClick();
}

void IGameInputSink::KeyDown(Twb_MenuHandler& h, uint16_t& key, TShiftState shift) {
  // Told before the modal owner, so it also hears keys that the owner then takes.
  if (wb_WidgetSetInput) wb_WidgetSetInput->KeyDown(key);
  if (h.KeyToModalOwner(key, shift, true)) return;
  // Only a text entry gets key presses here, whereas KeyUp hands releases to whatever has the
  // focus.
  if (h.Focus && dynamic_cast<ITextEntry*>(h.Focus)) h.Focus->KeyDown(key, shift);
}

void IGameInputSink::KeyUp(Twb_MenuHandler& h, uint16_t& key, TShiftState shift) {
  if (!h.KeyToModalOwner(key, shift, false) && h.Focus) h.Focus->KeyUp(key, shift);
}

// What an action of a kind does is the game's; without it the action only ends.

void IGameInputSink::CursorClick(Twb_Cursor& c, TMouseButton, TShiftState, int, int) {
  NotBuilt("shell", "cursor click action");
  c.SetKind(0);
}

void IGameInputSink::CursorCancel(Twb_Cursor& c) {
  NotBuilt("shell", "cursor action cancelled");
  c.SetKind(0);
}

// Leaves the cursor as it is; no kind is set again.
void IGameInputSink::CursorRearm(Twb_Cursor&) { NotBuilt("shell", "cursor action armed again"); }

void IGameInputSink::CursorActionDone(Twb_Cursor& c) {
  NotBuilt("shell", "cursor timed action done");
  // A timed action ends through its mode; the kind is not touched here.
  c.SetActionMode(0);
}
