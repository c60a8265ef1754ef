#pragma once
// The named events the item family raises for what the windows above it hold: the
// control panel's chat editor and item bar, the command panel's summoning-ring click,
// the contests' maze map, the stage's duel flag and weapon records, the mall's windows. Included by GameEvents.h, which lists
// them in TGameEvents.
#include <cstdint>

class TObject;
class Twb_Editor;

// ---- The bag window ----

// The control panel's chat editor while it holds the focus (the answer; null when it
// does not): a Ctrl press on a bag slot links the item into it.
struct TFocusedChatEditorAsked {
  Twb_Editor* Editor = nullptr;  // the answer
};
// The item-bar slot (0..7) a widget stands for, where a bag piece was dropped (the
// answer; -1 for any other widget).
struct TShortcutSlotAsked {
  const TObject* Widget = nullptr;
  int32_t Slot = -1;  // the answer
};
// The unbound summoning ring's cursor clicked: the command panel names the person.
struct TRingQuestionClicked {};
// The maze map item used or pressed: its overlay comes up in the map-window mode.
struct TMazeMapAsked {};

// ---- The message log and the spar tools ----

// A spar invitation went out: the stage waits for the duel.
struct TDuelPendingMarked {};

// ---- The item description ----

// One record of the stage controller's two weapon tables: the named weapons (1 .. 4)
// and the strengthened ones (1 .. 40). Name index and the flags' meaning differ by
// table; the pop-up reads each as its table has it.
struct TItemInfoWeapon {
  uint16_t InstanceId = 0;
  uint8_t NameIndex = 0;  // named weapons only, 1 .. 6
  uint8_t Flags = 0;
  uint8_t KindA = 0, ValueA = 0, KindB = 0, ValueB = 0;
  uint16_t Durability = 0, MaxDurability = 0, BaseStrength = 0;
  uint16_t Art = 0;  // the art whose name an attribute of kind 11 shows
  uint16_t Proficiency = 0;
  uint8_t Points = 0;  // attribute points still to give (named weapons)
};
// Record Index of the named-weapon table (1 .. 4) or of the strengthened table
// (Strengthened, 1 .. 40). The answer: Found false when the index holds none.
struct TWeaponRecordAsked {
  bool Strengthened = false;
  int32_t Index = 0;
  bool Found = false;  // the answers
  TItemInfoWeapon Weapon;
};
// The treasure-box slot machine window is open (the answer).
struct TSlotMachineOpenAsked {
  bool Open = false;  // the answer
};
// The point mall exists and is shown (the answer).
struct TPointMallShownAsked {
  bool Shown = false;  // the answer
};
