#pragma once
// The game's input rules, installed as the toolkit's input sink: which of the game's
// parts gets a key or a press (the hotkeys, the scene modes, the cursor's pending
// action, the exclusive windows, the work in progress, the objects on the map and the
// walk) and what the cursor's actions do by kind. The toolkit's own steps (pop-ups,
// modal owner, focus, drags) are the window stack's; the rest of the game is called
// directly (shell/stage/GameInputSeams.h, shell/input/GameActions.h).
#include <cstdint>
#include <string>

#include "platform/Types.h"
#include "shell/input/InputState.h"
#include "ui/GameInputSink.h"

class Twb_GrBasic;
class TObject;

class TInputRules final : public IGameInputSink {
 public:
  void MouseDown(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(Twb_MenuHandler& h, TShiftState shift, int x, int y) override;
  void DblClick(Twb_MenuHandler& h) override;
  void KeyDown(Twb_MenuHandler& h, uint16_t& key, TShiftState shift) override;
  void KeyUp(Twb_MenuHandler& h, uint16_t& key, TShiftState shift) override;
  void CursorClick(Twb_Cursor& c, TMouseButton button, TShiftState shift, int x, int y) override;
  void CursorCancel(Twb_Cursor& c) override;
  void CursorRearm(Twb_Cursor& c) override;
  void CursorActionDone(Twb_Cursor& c) override;

  // ---- The cursor's work and study actions ----
  // The map point lies in the safe zone of the current sea map.
  static bool InBombardZone(int32_t x, int32_t y);
  static bool StartWork(Twb_Cursor& c, uint8_t mode);
  // The server's answer to a work or study action.
  static void WorkResult(Twb_Cursor& c, uint8_t type);
  // Timer and action mode off, the head effect dropped.
  static void EndAction(Twb_Cursor& c);

  // ---- The routers' steps ----
  // A press while the cursor is in action mode; true when it was handled.
  static bool CancelCursorAction(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y);
  // A press on an NPC of the contest maps while the connection works on its second
  // socket: contest requests and windows instead of the NPC's dialogue.
  static void ClickContestNpc(int32_t npcNumber);
  // The steps that decide on what the game reads for one event (ClientUiInput's
  // InputState): a press on the map object under the mouse (true where it went no
  // further), a press on the bare map that walks, and Alt+P's screenshot. Some of what
  // they decide on the game does not hold yet (the answer awaited, the walk and
  // selection locks, the battle's mode and number); with a state that holds it they
  // show what they will do.
  static bool PressMapObject(Twb_MenuHandler& h, const TUiInputState& state, TShiftState shift, int x, int y);
  static void WalkPress(Twb_MenuHandler& h, const TUiInputState& state, TShiftState shift, int x, int y);
  static void Screenshot(Twb_MenuHandler& h, const TUiInputState& state);
  // A server's name as a part of the contest pictures' folder name: without path
  // separators and "..".
  static std::string ScreenshotFolderPart(std::string name);

 private:
  // True where the press went no further.
  static bool PressRankingPopup(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y);
  static bool CursorActionTakes(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y);
  static bool ExclusiveWindowSwallows(const Twb_MenuHandler& h);
  static void WorkPress(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y);
  static bool PressNoteForm(Twb_MenuHandler& h, TMouseButton button, TShiftState shift, int x, int y);
  static bool RightPress(Twb_MenuHandler& h, const TUiInputState& state, TShiftState shift, int x, int y);
  // The object lies in that window of the game (none lies in no window).
  static bool InPart(TUiPart part, const TObject* o);
  static bool InBattle(const TUiInputState& state);
  // The hotkey table; true when the key is done.
  static bool Hotkey(Twb_MenuHandler& h, uint16_t& key, TShiftState shift, const TUiInputState& state);
  static void GeneralKey(Twb_MenuHandler& h, uint16_t& key, TShiftState shift, const TUiInputState& state);
  static void ReplayGMCommand(Twb_MenuHandler& h, const TUiInputState& state);
};

// The rules the stage installs.
TInputRules& InputRules();
