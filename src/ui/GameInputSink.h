#pragma once
// The one way the toolkit hands input to the game. Once the stage takes input, the
// window stack passes each event of the main form to the installed sink, and the
// cursor passes the moments of its one-shot and timed actions (whose kinds the game
// gave it). The game installs its rules at start-up: its hotkeys, the scene modes, the
// objects on the map and the walk come before or after the widgets as they need. The
// default is the toolkit's own routing (pop-ups, the modal owner, the focused widget
// and the widget under the mouse), and cursor actions that only end themselves.
#include <cstdint>

#include "platform/Types.h"

class Twb_Cursor;
class Twb_MenuHandler;

class IGameInputSink {
 public:
  virtual ~IGameInputSink() = default;

  // The window stack's events, after it held back what waits for the next draw and
  // checked that the stage takes input (MouseMove: after the mouse point is kept).
  virtual void MouseDown(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(Twb_MenuHandler& h, TShiftState shift, int x, int y);
  virtual void DblClick(Twb_MenuHandler& h);
  virtual void KeyDown(Twb_MenuHandler& h, uint16_t& key, TShiftState shift);
  virtual void KeyUp(Twb_MenuHandler& h, uint16_t& key, TShiftState shift);

  // The cursor's one-shot action of its kind: a left press on the map runs it (its
  // click callback has run already), another press cancels it, and a right press on
  // the bare map arms the last one again.
  virtual void CursorClick(Twb_Cursor& c, TMouseButton button, TShiftState shift, int x, int y);
  virtual void CursorCancel(Twb_Cursor& c);
  virtual void CursorRearm(Twb_Cursor& c);
  // The scene's action timer ran out for the cursor's timed action.
  virtual void CursorActionDone(Twb_Cursor& c);
};

// The installed sink, or the toolkit's own routing.
IGameInputSink& GameInputSink();
// Installs it (null: none); returns the previous one.
IGameInputSink* SetGameInputSink(IGameInputSink* sink);
