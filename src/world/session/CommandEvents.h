#pragma once
// The named events the command panel and the item rules raise: the states that refuse
// a command, the settings of the character and the server it reads, and the windows a
// command or an item asks for. Included by GameEvents.h.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// ---- The states that refuse a command ----

// The quiz challenge runs (its window exists or the own role's quiz flag is set).
struct TQuizRunningAsked {
  bool Running = false;  // the answer
};
// The famous-fight window exists.
struct TFamousFightOpenAsked {
  bool Open = false;  // the answer
};
// The casino window exists.
struct TCasinoOpenAsked {
  bool Open = false;  // the answer
};
// A contest is running: no fighting other players, no trading.
struct TContestRunningAsked {
  bool Running = false;  // the answer
};
// The own ship is a ghost ship: no fighting on foot, no repairs.
struct TOwnShipGhostAsked {
  bool Ghost = false;  // the answer
};
// The own ship has put to sea.
struct TOwnShipAtSeaAsked {
  bool AtSea = false;  // the answer
};
// Where the ship of this id is at sea; Known false leaves the raiser's place.
struct TShipPositionAsked {
  int32_t ShipId = 0;
  bool Known = false;  // the answers
  int32_t X = 0, Y = 0;
};
// The work-zone form of the headquarters maps is up.
struct TZoneWorkFormAsked {
  bool Shown = false;  // the answer
};

// ---- The command groups past the general refusals ----

// A command of group 2 (acting on others), 3 (the own martial arts), 5 (the
// organisation) or 8 (the player's other affairs) passed the panel's refusals; the
// stage runs it through its group's handler. Ran: a handler took it.
struct TCommandGroupRun {
  int32_t Code = 0;
  bool Ran = false;  // the answer
};

// ---- The ship windows that take the chat channel before the control panel ----

// Which one: the ship control window (shown while it exists and is visible) or the
// ship warehouse window (while it exists).
enum class TShipChatWindow : uint8_t { Control, Warehouse };
struct TShipChatAsked {
  TShipChatWindow Window = TShipChatWindow::Control;
  bool Shown = false;  // the answers
  int32_t Channel = 0;
};
struct TShipChatChannelSet {
  TShipChatWindow Window = TShipChatWindow::Control;
  int32_t Channel = 0;
};
// The whisper target picked for the ship warehouse window's chat line.
struct TShipTalkTargetPicked {
  std::string Name;
};

// ---- The character's switches and the server ----

// The per-character switches of the options window.
struct TCharacterSwitchesAsked {
  bool SafeTrade = false, PetTrade = false, Master = false;  // the answers
};
// The game server played on and its feature-flag word.
struct TServerNumberAsked {
  int32_t Number = 0;  // the answer
};
struct TFeatureFlagsAsked {
  uint32_t Flags = 0;  // the answer
};
// The filtered-word check of the stage.
struct TDirtyWordAsked {
  std::string Text;
  bool Dirty = false;  // the answer
};
// The new nickname typed (checked by the raiser): its request.
struct TNicknameTyped {
  std::string Text;
};

// ---- The windows a command or an item asks for ----

// The password confirmation window opened for an action kind.
struct TPasswordConfirmAsked {
  uint32_t Kind = 0;
};
// The pet status window (the pet's data asked for by the raiser).
struct TPetStatusAsked {};
// The officers' expel window.
struct TExpelWindowAsked {};
// The master's teaching window over his teaching list, and the learning conditions of
// one art he teaches.
struct TTeachingWindowAsked {};
struct TLearnConditionsAsked {
  uint16_t Art = 0;
  std::string Name;
};
// The top-up command's windows: the menu and the method choice.
struct TTopUpMenuAsked {};
struct TRechargeChoiceAsked {};
// The newcomer guide's picture viewer.
struct TNewcomerGuideAsked {};
// The background music chooser and the wedding invitation sender.
struct TMusicChooserAsked {};
struct TInvitationSenderAsked {};
// The compose window of a player's letter, and the one to the customer service.
struct TPlayerMailAsked {};
struct TServiceMailAsked {};
// The quiz challenge's score window.
struct TQuizScoreAsked {};
// The auction house.
struct TAuctionAsked {};
// The house attributes window; the own plots asked for by the house-tax command; the
// house-tax item 63063 used.
struct THouseAttributesAsked {};
struct THouseTaxAsked {};
struct THouseTaxItemUsed {};
// The film window plays Film (0 or 1); Then runs when it has ended. A raiser whose
// event nobody answers runs Then itself.
struct TFilmAsked {
  int32_t Film = 0;
  void (*Then)() = nullptr;
};
// The game-type pop-up of the game hall (one open before is closed first).
struct TGameHallMenuAsked {};
// The daily login gift window, the card-set collection and the bonus form in a mode
// with its text (mode 4, the bag's amount prompt: the item's name and range); an open
// bonus form stays as it is.
struct TDayLoginAsked {};
struct TCardCollectionAsked {};
struct TBonusFormAsked {
  uint8_t Mode = 0;
  std::string Text;
};
// The play assistant shown or hidden.
struct TAssistantToggled {};

// ---- What the chat line asks ----

// A chat line typed, to its channel's request (the chat editor's item links go with
// each): Target for a whisper, the nearby ids, the cart's passenger list (a count
// byte, then the ids) as the cart manager gives it.
enum class TChatKind : uint8_t { Public, Broadcast, Sect, Org, Team, Whisper, Friends, Nearby, Passengers, Service };
struct TChatTyped {
  TChatKind Kind = TChatKind::Public;
  std::string Text;
  int32_t Target = 0;
  std::vector<uint32_t> Nearby;
  std::string Passengers;
};
// The last public line and how often it was repeated since, as the settings keep them,
// and keeping them anew.
struct TPublicLineAsked {
  std::string Line;  // the answers
  uint8_t Repeats = 0;
};
struct TPublicLineKept {
  std::string Line;
  uint8_t Repeats = 0;
};
// The chat settings of the character: the whisper switch, a friend marked for the
// friends chat, the channels the switch key stops at (0..7), the reception switches of
// chat channels 1..13 (index 0 unused); and the edition flags the main form sets at
// every start, which keep the channel button off its last two channels.
struct TChatSettingsAsked {
  bool WhisperOpen = true;  // the answers
  bool MarkedFriend = false;
  bool EditionLimits = false;
  std::array<uint8_t, 8> ChannelSwitches{};
  std::array<uint8_t, 14> ReceptionSwitches{};
};
struct TChannelSwitchesKept {
  std::array<uint8_t, 8> Switches{};
};
struct TReceptionSwitchesKept {
  std::array<uint8_t, 14> Switches{};
};
// The drink rules: exempt (monthly fee, item 31142), and free of the cost (exempt, an
// escort companion on the own figure; the timed effect 28 is kept by nothing).
struct TDrinkRuleAsked {
  bool Exempt = false, Free = false;  // the answers
};
