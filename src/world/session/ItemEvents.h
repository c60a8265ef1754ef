#pragma once
// The named events the item family raises for what the windows above it hold: the
// control panel's chat editor and item bar, the command panel's summoning-ring click,
// the contests' maze map, the stage's duel flag, weapon and guardian records and
// settings, the mall's, the ships' and the mail's windows. Included by GameEvents.h,
// which lists them in TGameEvents; the records they carry are in ItemRecords.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/session/ItemRecords.h"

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

// ---- The item description ----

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

// ---- The choice lists (the shared choice dialog and the name prompt) ----


// The stage's weapon-attribute records 1 .. 4, or (Second) the 20 weapon records of its
// second table (the answer).
struct TWeaponListAsked {
  bool Second = false;
  std::vector<TUiWeaponRecord> Records;  // the answer
};
// The stage's guardian slot (1, 2) the contest messages keep: the whole record, or
// the deity part of it (the answers; Found false outside the slots).
struct TGuardianSlotAsked {
  int32_t Slot = 0;
  bool Found = false;  // the answers
  TUiGuardianSlot Record;
};
struct TGuardianDeityAsked {
  int32_t Slot = 0;
  bool Found = false;  // the answers
  TUiDeity Deity;
};
// The guardian slot (1, 2) the guardian window shows next: asked, and set.
struct TSelectedGuardianSlotAsked {
  int32_t Slot = 0;  // the answer
};
struct TGuardianSlotSelected {
  int32_t Slot = 0;
};
// The character's friend list, in list order (the answer).
struct TFriendNamesAsked {
  std::vector<std::string> Names;  // the answer
};
// The latest death notices: 1 of being killed, 2 of killing (the answer).
struct TDeathNoticesAsked {
  int32_t Kind = 0;
  std::vector<std::string> Lines;  // the answer
};
// Whether this game was resumed by the automatic reconnection; the server's name (the
// answers).
struct TReconnectedAsked {
  bool Resumed = false;  // the answer
};
struct TServerNameAsked {
  std::string Name;  // the answer
};
// A locally built activity message, handled as if the server had sent it.
struct TLocalActivityMessage {
  std::string Payload;
};
// The command panel's pending name-input mode (1 .. 4: warn, unwarn, disciple title,
// successor): asked, set, and the name prompt's answer in that mode.
struct TPendingNameInputAsked {
  int32_t Mode = 0;  // the answer
};
struct TPendingNameInputSet {
  int32_t Mode = 0;
};
struct TNameInputAnswered {
  int32_t Mode = 0;
  bool Ok = false;
  std::string Text;
};
// The shipyard: the name of a ship part's code (the answer), whether its selected row
// still offers the ship of this kind and name (the answer), the naming prompt's answer
// for a bought ship, and the modal lock back to it.
struct TShipEquipNameAsked {
  uint8_t Code = 0;
  std::string Name;  // the answer
};
struct TShipStillOfferedAsked {
  int32_t Kind = 0;
  std::string Name;
  bool Offered = false;  // the answer
};
struct TBoughtShipNamed {
  bool Ok = false;
  std::string Text;
};
struct TShipyardReturnAsked {};
// The mail composer with an empty recipient and this subject, the recipient focused.
struct TConfessionLetterAsked {
  std::string Title;
};

// ---- The burst attribute's art list ----

// The category codes (bytes 7 to 9 of its attribute record: 0 none, else a basic
// skill's index + 1) of a standard art in the martial-arts tables (the answers; Found
// false when the tables do not know it).
struct TArtCategoriesAsked {
  int32_t Art = 0;
  bool Found = false;  // the answers
  std::array<uint8_t, 3> Codes{};
};

// ---- The practice check ----

// The control panel's abnormal states of the own character (the answers): whether one
// is active, and the panel's text of them that a refused practice names.
struct TAbnormalStateAsked {
  bool Active = false;
  std::string Text;  // the answers
};
