#pragma once
// What the bag window asks of the windows other families own, raised as named events
// on the game session (world/session/ItemEvents.h): the control panel's chat editor and
// item bar, the command panel's summoning-ring click, the bonus form and the maze map.
// An ask no module answers names itself in the register of what is not built.
#include <cstdint>
#include <string>

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

namespace bag_asks {

// The control panel's chat editor while it holds the focus, else null.
inline Twb_Editor* FocusedChatEditor() {
  TFocusedChatEditorAsked e;
  if (!RaiseGameEvent(e)) NotBuilt("hud", "chat editor of the control panel");
  return e.Editor;
}
// The item-bar slot (0..7) a widget stands for, -1 for any other widget.
inline int ShortcutSlotOf(const TObject* Widget) {
  TShortcutSlotAsked e;
  e.Widget = Widget;
  if (!RaiseGameEvent(e)) NotBuilt("hud", "item-bar slots as drop targets");
  return e.Slot;
}
// Opens the bonus form in a mode with its text unless it is open already.
inline void OpenBonusForm(uint8_t Mode, const std::string& Text) {
  TBonusFormAsked e;
  e.Mode = Mode;
  e.Text = Text;
  if (!RaiseGameEvent(e)) NotBuilt("features/contests", "the bonus form, without the game's bag link");
}
// The click that names the person a summoning ring calls.
inline void RingQuestionClick() {
  if (!RaiseGameEvent(TRingQuestionClicked{})) NotBuilt("hud", "the summoning ring's click link");
}
// The maze map overlay comes up in the window stack's map-window mode.
inline void OpenMazeMap() {
  if (!RaiseGameEvent(TMazeMapAsked{})) NotBuilt("features/contests", "the maze map overlay (wb_ShowMap)");
}

}  // namespace bag_asks
