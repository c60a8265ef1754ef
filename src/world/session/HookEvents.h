#pragma once
// The named events through which the world, the scene, the items, the fight and the
// feature windows reach what the stage and the higher families hold: the stage's
// values and requests, the settings of the character, the panels of the hud and the
// windows of the trade and martial families. Included by GameEvents.h, which lists
// them in TGameEvents.
#include <array>
#include <cstdint>
#include <string>

#include "world/CharacterLists.h"
#include "world/RoleSettings.h"

class TOzm_CtrlBoat;
class Twb_GrBasic;
struct TRoleStallRecord;

// ---- The scene's event effects and frame ----

// The shops an event effect opens: the NPC shop of a shop number (its window comes and
// ends the effect), the organisation resource store and the battle-zone shop of a kind.
struct TNpcShopAsked {
  int32_t Shop = 0;
};
struct TResourceStoreAsked {};
struct TZoneShopAsked {
  uint8_t Kind = 0;
};
// Scene kind 11: the light-picture board's frame step and its drawing in place of the
// map; scene kind 10: the light preview, drawn and then stepped.
struct TLightBoardFrame {};
struct TLightBoardPaint {};
struct TLightPreviewPaint {};

// ---- The learning and practice windows ----

// Whether the login made this a restricted server (the answer).
struct TRestrictedServerAsked {
  bool Restricted = false;  // the answer
};
// Whether the online-hours switch is on (the answer).
struct TOnlineHoursSwitchAsked {
  bool On = false;  // the answer
};
// The practice request of a quit-after-practice session went: the disconnection it
// makes ends the game (the stage leaves).
struct TQuitAfterPracticeSent {};

// ---- The fight ----

// Whether the own character is one of the id viewers, and whether the settings' id
// display is on (the answers): the fight shows ids only with both.
struct TIdViewerAsked {
  bool Viewer = false;  // the answers
  bool Display = false;
};
// The effect show Show (2 the special protective arts, 3 the inner-force states) over
// player unit Unit at (X, Y).
struct TBattleEffectShown {
  uint8_t Show = 0;
  int32_t X = 0, Y = 0;
  int32_t Unit = 0;
};
// ---- The character's lists ----

// The friend and refuse-to-listen lists the character's settings hold, with their
// files (the answer; not Valid() without settings).
struct TCharacterListsAsked {
  TCharacterListSettings Lists;  // the answer
};

// ---- The furnishing editors ----

// The furniture stock of the house editor, or the building stock of the headquarters
// editor, changed: the editor's window on show lists it again.
struct THouseStockChanged {};
struct TZoneStockChanged {};

// ---- The own stall ----

// A record of the own stall store changed: the stocking windows on show redraw its
// row (Added: goods put in, which only a window on show redraws), and GiveBack sends
// goods taken back to the window's bag view.
struct TStallStoreChanged {
  const TRoleStallRecord* Record = nullptr;
  bool GiveBack = false;
  bool Added = false;
};

// Whether the battle's memory runs short before an event's battle (the answer: the
// notice is shown and the battle refused); without an answer the memory counts as enough.
struct TBattleMemoryLowAsked {
  bool Low = false;  // the answer
};
// The player's battle number settings: hit numbers shown, and drawn with picture
// digits. The raiser fills the values it has; without settings they stay.
struct TBattleNumberSettingsAsked {
  uint8_t HitNumbers = 0;  // the answers
  uint8_t PictureDigits = 0;
};

// ---- The game master's window ----

// The attribute command's watch starts the main form's monitor of the game master.
struct TGMMonitorStarted {};

// ---- The control panel ----

// The camp battles' station NPC attacked, and the event maps' NPC shuffle of a group.
struct TCampNpcAttacked {
  int32_t Npc = 0;
  int32_t X = 0;
  uint8_t Mark = 0;
  int32_t Y = 0;
};
struct TNpcShuffleAsked {
  int32_t Group = 0;
};
// Whether the own map is one of the arena's event maps while its event runs (the
// answer).
struct TArenaEventMapAsked {
  bool In = false;  // the answer
};

// ---- The bag ----

// Whether the server's command lock (50/71) holds: while it does the command panel's
// commands, the bonus window's action and dropping items from the bag are skipped
// without a notice.
struct TCommandsLockedAsked {
  bool Locked = false;  // the answer
};
// An item leaving the bag (dropped, put in the pouch, handed on) is checked for its
// resting state; Refused (the answer) after the notice of an activated one.
struct TItemActivatedAsked {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  bool Refused = false;  // the answer
};
// The bag window's slot layout: 1 with the waist pouch carrier, 2 without.
struct TBagLayoutAsked {
  int32_t Layout = 0;
};

// ---- The own character's walk ----

// The end point of a leg the own character starts (the stage throttles the reports),
// and the point where it stopped.
struct TWalkReported {
  int32_t X = 0, Y = 0;
};
struct TWalkStopped {
  int32_t X = 0, Y = 0, Dir = 0;
};
// The player looks inside the vehicle it rides: its passengers are drawn seated.
struct TCartRideViewAsked {
  bool Open = false;  // the answer
};

// ---- The child windows ----

// The stage's name rules for a typed name (the answer).
struct TValidNameAsked {
  std::string Name;
  bool Valid = false;  // the answer
};
// The settings' resource flags the play assistant keeps (the first array 200 bytes,
// the second 400); null without settings.
struct TKeepFlagsAsked {
  bool Second = false;
  uint8_t* Flags = nullptr;  // the answer
};
// The resource flags changed: the settings' discard list is built anew.
struct TDiscardListChanged {};
// The command panel remembers a tag (the costume list's item) or a spouse's id.
struct TItemTagRemembered {
  uint8_t Tag = 0;
};
struct TNannyRemembered {
  int32_t Id = 0;
};
// The child's appearance chooser with its face and figure.
struct TChildAppearanceAsked {
  uint8_t Face = 0;
  uint8_t Figure = 0;
};

// ---- The items' rules ----

// The second of the server's day (0 .. 86,399; -1 while the server has not told its
// clock; the answer).
struct TServerSecondAsked {
  int32_t Second = -1;  // the answer
};
// The travelling merchant's dialogue, called by the item in bag slot Slot.
struct TMerchantCalled {
  uint8_t Slot = 0;
};
// The headquarters item window in a mode: 2 pairs items (item 45016), 3 stores
// medicinal materials in the medicine box, 4 deposits items in the sect store.
struct THeadquartersItemFormAsked {
  uint8_t Mode = 0;
};
// The little-ghost item (45030) used outside a battle: the pet's window.
struct TLittleGhostItemUsed {};
// Whether a gathered item goes to the cart instead of the bag (the answer): the
// settings' switch and list.
struct TSendsToCartAsked {
  uint16_t Item = 0;
  bool Sends = false;  // the answer
};

// ---- The world's figures ----

// The own figure's looks put an effect on (Ended false) or took it off (Ended true).
struct TRoleEffectChanged {
  int32_t Effect = 0;
  bool Ended = false;
};
// One frame of the martial-art effect EffectNo over a character at the screen point
// (X, Y): variant 0 copies the pictures keyed, any other adds them onto the scene.
struct TKongFuEffectDrawn {
  int32_t EffectNo = 0;
  int32_t X = 0, Y = 0;
  uint8_t Variant = 0;
};

// ---- The hud's panels ----

// The name of the active input method as the main form keeps it (the answer; empty
// without one).
struct TInputMethodNameAsked {
  std::string Name;  // the answer
};
// The system menu window, which belongs to the shell (the answer; null without one).
struct TSysMenuAsked {
  Twb_GrBasic* Window = nullptr;  // the answer
};

// ---- The sect and organisation tables ----

// Whether the stage lists the character id (a listed id holds no honour title).
struct TListedIdAsked {
  int32_t Id = 0;
  bool Listed = false;  // the answer
};
// The organisation's rank editor for a member's rank (mode 2) or title (mode 1); what
// is entered goes back to the organisation table.
struct TOrgRankEditorAsked {
  uint8_t Mode = 0;
};
// Whether the martial drill window is open (the answer): the road encounters of the
// headquarters keep away from a drill.
struct TDrillWindowAsked {
  bool Open = false;  // the answer
};

// ---- The command tag pages ----

// The command tag pages as the character's settings keep them: nine pages of eight
// command codes (-1 empty) and the number of the page on show (1..9); null without
// settings (the answers).
struct TTagPagesAsked {
  std::array<std::array<int16_t, 8>, 9>* Codes = nullptr;  // the answers
  uint16_t* Page = nullptr;
};

// ---- The ship control window's buttons and keys ----

// The ship rules check the player's post and the own ship before they send anything;
// each event carries the window pressed.
// Command buttons 1 to 8.
struct TShipCommandPressed {
  TOzm_CtrlBoat* Ctrl = nullptr;
  int32_t Button = 0;
};
// The sail buttons: a turn by Step (-1 left, +1 right), the confirmation and the
// cancelling of the proposed direction.
struct TShipSailTurned {
  TOzm_CtrlBoat* Ctrl = nullptr;
  int32_t Step = 0;
};
struct TShipSailConfirmed {
  TOzm_CtrlBoat* Ctrl = nullptr;
};
struct TShipSailCancelled {
  TOzm_CtrlBoat* Ctrl = nullptr;
};
// The gun buttons: aiming, loading and the shell kind stepped by Step.
struct TShipGunAimed {
  TOzm_CtrlBoat* Ctrl = nullptr;
};
struct TShipGunLoaded {
  TOzm_CtrlBoat* Ctrl = nullptr;
};
struct TShipShellKindStepped {
  TOzm_CtrlBoat* Ctrl = nullptr;
  int32_t Step = 0;
};
// The mouse is on post icon Kind (1 to 5): the crew pop-up takes that kind, and pops
// up when PopUp.
struct TShipCrewIconHovered {
  TOzm_CtrlBoat* Ctrl = nullptr;
  uint8_t Kind = 0;
  bool PopUp = false;
};
// Whether the crew pop-up shows.
struct TShipCrewPopShownAsked {
  bool Shown = false;  // the answer
};
// The item-bar pages the character's settings store and the number of the page on
// show (1..50); null and 0 without settings (the answers).
struct TItemBarPagesAsked {
  TItemBarPages* Pages = nullptr;  // the answers
  int Shown = 0;
};
// The item bar's page walks make stored page Page (1..50) the page on show.
struct TShownItemBarPageSet {
  int Page = 0;
};
// Option byte Index (0..94) of the character's settings; 0 without settings (the answer).
struct TRoleOptionAsked {
  int Index = 0;
  uint8_t Value = 0;  // the answer
};
