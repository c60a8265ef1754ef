#pragma once
// What the bag window reaches of windows that other families own: the control
// panel's chat editor and item bar, the bonus form and the command panel's choice of
// the summoned person. The game fills it at start-up; every call has a default that
// names itself in the register of what is not built (engine/util/NotBuilt.h).
#include <string>

#include "engine/util/NotBuilt.h"
#include "platform/Types.h"

class TObject;
class Twb_Editor;

class IBagWindowGame {
 public:
  virtual ~IBagWindowGame() = default;

  // The control panel's chat editor while it holds the focus, else null.
  virtual Twb_Editor* FocusedChatEditor() { NotBuilt("hud", "chat editor of the control panel"); return nullptr; }
  // The item-bar slot (0..7) a widget stands for, -1 for any other widget.
  virtual int ShortcutSlotOf(const TObject*) { NotBuilt("hud", "item-bar slots as drop targets"); return -1; }
  // Opens the bonus form in a mode with its text unless it is open already.
  virtual void OpenBonusForm(int, const std::string&) { NotBuilt("features/contests", "the bonus form, without the game's bag link"); }
  // The click that names the person a summoning ring calls.
  virtual void RingQuestionClick(TMouseButton, TShiftState) { NotBuilt("hud", "the summoning ring's click link"); }
  // The maze map overlay comes up in the window stack's map-window mode.
  virtual void OpenMazeMap() { NotBuilt("features", "maze map overlay"); }
};

// The installed game, or a default one whose calls are all "not built".
IBagWindowGame& BagWindowGame();
// Installs a game (null: the default again) and gives back the one before.
IBagWindowGame* SetBagWindowGame(IBagWindowGame* game);
