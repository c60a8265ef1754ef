#pragma once
// One client connection of the local game server, without the socket: bytes in,
// bytes out. It cuts the client's stream into blocks, decodes every request against
// its own copy of the session key state, logs each one in hex with its name, and
// answers the login stage from the scenario:
//   login (01 00)            -> code 1: refused, or the seed, the account's marker or
//                               character, its seven bytes and id; the session is keyed;
//                               then code 142 when the scenario asks for checksums
//   second password (58)     -> code 22 value 2 (send the whole password set)
//   password set (14)        -> code 22 value 1 (or 0 when the current one is wrong)
//   re-roll (76 03)          -> code 90 sub-code 3 with the next attribute roll
//   name check (20)          -> code 37: 0 free, 1 taken
//   enter world (19)         -> the new character's record is kept (unless its name
//                               is taken); an account with a character enters the
//                               world: codes 30, 49, 64 (the known-player records),
//                               the value lists 123, 118 and 114, then the walkers,
//                               their emotes, the map effects, the children and
//                               the account's lists
//   walk (07 01), walk report (06)
//                            -> a walk that ends at a door of the scenario changes
//                               map (codes 8 and 49) to the door's other side
//   change map (08, 5D)      -> codes 8 and 49 to the map and point asked for
// After the entry, each walker that has an emote plays it (code 19).
// In the world the session brings the scenario's walkers (codes 2, 42, 47, 97), their
// chat and the server's notices (4, 20, 199) and the probes of codes 4 and 7; each
// second of Tick a walk list (6, the first one with its probe), and the walkers'
// invitations when they are due (46). It answers:
//   party invitation answer (2D) -> code 47/1: the player joins the inviter's party
//   hunter chase (82)            -> code 161 type 1: the hunter chases the player
//   hunter gives up (83)         -> code 161 type 4: the hunter goes home
// The feature families' requests, entry messages and timed steps are their modules'
// (DevModules.h; features/<family>/, battle/), which run before the core's own; the
// bag, the notices, the teleports, the command panel, the world map's marks and the
// kite, which no client family owns, are the core's own modules (core/).
// On entering a map it sends the ground items (61, with the ground-list probe) and
// relics (66) of the scenario's [ground] on its map, empty lists elsewhere. The
// scenario's [items] bring the own stall's goods with the entry (189/41), ageing
// steps (138/1) and a piece's wear (147) when they are due; its [role] the periodic
// recovery (138/2).
//   event check (6F)             -> the [talk] event's text line (94), once
//   probe reply (0C)             -> logged
//   data-file sums (74)      -> logged, one number per file
//   leave game (05)          -> the connection ends
// Anything it cannot decode or parse is logged and ends the connection; nothing a
// client sends can make it read past its data.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "devserver/DevLog.h"
#include "devserver/DevModules.h"
#include "devserver/Scenario.h"
#include "net/KeySchedule.h"

struct TEnterWorldSpec;

class TDevSession {
 public:
  // The scenario is shared by every connection (passwords set and characters made
  // stay for later logins); seen, when given, collects every decoded request.
  TDevSession(TScenario& scenario, int id, TLogSink log, std::vector<TSeenRequest>* seen = nullptr);

  // Everything the client sent since the last call.
  void Receive(std::string_view bytes);
  // The answers to send, taken (empty when there are none).
  std::string TakeOutput();
  // True once the connection is to end (a malformed request, leaving the game); the
  // answers before it are still sent.
  bool Ending() const { return FEnding; }

  enum class TStage { Login, PasswordSetup, Creation, WorldRequested };
  TStage Stage() const { return FStage; }
  const Twb_KeySchedule& Keys() const { return FKeys; }
  // The passing of time (milliseconds of any steady clock): the walkers' steps and
  // invitations once the player is in the world.
  void Tick(uint64_t nowMs);
  // Probe replies received, by probe byte.
  const std::vector<uint8_t>& ProbeReplies() const { return FProbeReplies; }

  // What the feature modules (DevModules.h) use of the session: their states by type,
  // the answers, the log, the scenario and where the player stands.
  template <class T>
  T& Feature() const {
    return *static_cast<T*>(FeatureByKey(DevFeatureKey<T>()));
  }
  void Send(uint8_t code, const std::string& payload);
  void Log(const std::string& line);
  void End(const std::string& why);
  TScenario& Scenario() const { return FScenario; }
  // The normalised login name once accepted.
  const std::string& Account() const { return FAccount; }
  bool InWorld() const { return FInWorld; }
  uint32_t OwnId() const { return FOwnId; }
  // The map the character stands on; 0 before the world.
  int MapNow() const { return FMapNow; }
  // The character stands on the scenario's map, where the walkers, the placed objects
  // and the timed shows are.
  bool OnScenarioMap() const { return FMapNow == FScenario.Map; }
  // The own character's money as the server keeps it, from the enter-world record on.
  uint32_t& RoleMoney() { return FRoleMoney; }
  // The money the pet keeper, the house's bed and the pastimes count down.
  uint32_t& MoneyLeft() { return FMoneyLeft; }
  // The character's money as the shop, the trade and the stalls count it: the one the
  // server keeps (RoleMoney), so every answer reports what the character has.
  uint32_t& Purse() { return FRoleMoney; }
  // The combat experience the entry gave the character (the sea battle's landing check
  // mixes it in).
  uint32_t EntryCombatExp() const { return FEntryCombatExp; }
  void SetEntryCombatExp(uint32_t Exp) { FEntryCombatExp = Exp; }
  // The learned arts of the character sheet's role (DevSessionWugon.cpp).
  static std::vector<std::array<uint16_t, 2>> SheetArts();
  // Codes 8 and 49: the own character onto map at (x, y) facing dir, and what the
  // map brings.
  void SendMapChange(int map, int x, int y, int dir);

  // Where the character stands: the last place walked to or arrived at; 0, 0 before
  // the first (the scenario's entry place).
  int StandX() const { return FStandX; }
  int StandY() const { return FStandY; }
  // The own role as it entered the world (null before): its data block again (159)
  // carries what changed since.
  const TEnterWorldSpec* EntryRole() const { return FEntryRole.get(); }

  // The clock of the entry on the scenario's date (DevSessionPanel.cpp).
  uint32_t EntryClock() const;

  // The scheduled takeovers wait for a free player (DevSessionSchedule.cpp): none starts
  // while a battle of the server's runs, a question of its own waits for its answer (a
  // minute at most), a module says the player is busy with something of its own (the
  // game hall open or a table game of it running), or another takeover holds the
  // screen, nor in the few seconds after such a time. Elapsed: since the entry.
  bool TakeoverWaits(uint64_t elapsedMs) const;
  // A scheduled takeover due at DueMs (since the entry) waits for those due before it,
  // the core's and the modules' (their Pending hooks), that have not come yet: when the
  // player was busy past both times, they still come in their order.
  bool EarlierTakeoverWaits(uint64_t DueMs) const;

  // The routines of families still kept by the session that a module calls.
  // The character sheet's and martial-arts list's role: sect, birthday, arts, slots.
  void SetSheetRole(TEnterWorldSpec& spec) const;
  // The accepted login's answer for the account.
  void AcceptLogin(TScenarioAccount& account, const std::string& password);
  // The account whose character logs in again by its id after a move to another server
  // (its id in digits and the move's password), when Awaits says a move waits for it.
  TScenarioAccount* MovedAccount(const std::string& account, const std::string& password,
                                 bool (*Awaits)(const TScenarioAccount&));
  // A connection that takes over the world the client kept after a move to another
  // server: in the world as the character Id, the walkers' invitations and teleports
  // played on the first connection.
  void TakeOverWorld(uint32_t Id);
  // The life skill's training (188/54) after a gathering step (DevSessionPanel.cpp).
  void SendLifeSkillStep(uint8_t cls, int steps);

 private:
  void HandleBlock(const std::string& block);
  void Handle(const std::string& message);
  void OnLogin(const std::string& message);
  // The real-name registration (01 01 name id) of an account whose login waits for it.
  void OnRealNameRegistration(const std::string& message);
  void OnSecondPassword(const std::string& message);
  void OnSetPassword(const std::string& message);
  void OnModeSwitch(const std::string& message);
  void OnNameCheck(const std::string& message);
  void OnSessionCheck(const std::string& message);
  void OnEnterWorld(const std::string& message);
  // The waist pouch's put-in and take-out (98 0E, 98 0F), confirmed with 184/18, 184/19.
  void OnPouchMove(const std::string& message);
  bool PlayerBusy(uint64_t elapsedMs) const;
  uint64_t FLastBusyMs = 0;
  uint32_t FInviter = 0;          // the party invitation waiting for its answer
  uint64_t FInvitedAt = 0;
  // Codes 30 and 49: the account's character on the scenario's map; code 64: the
  // known-player records of it and the walkers.
  void SendWorld(const TScenarioAccount& a);
  // The walkers, their parties, chat and the probes, after the world.
  void SendOthers(const TScenarioAccount& a);
  // The sect, organisation and party lists of the scenario.
  void SendSocialTables();
  void SendWalkList();
  void OnPartyAnswer(const std::string& message);
  // The scenario's map effects, once the character stands in the world.
  void SendEffects();
  void SendPlacedObjects();
  // With the placed objects on: the castle's value changes and its finish, a wish at
  // the tree and a stall with advertisement lines, timed after the entry.
  void TickPlaced(uint64_t elapsedMs);
  int FPlacedSteps = 0;
  // The scenario's reward items flying out over the scene (169/211).
  void SendRewards();
  // The ground items (61, with the ground-list probe) and relics (66) of the map the
  // character stands on: the scenario's on its map, none elsewhere.
  void SendGround(int map);
  // A hunter's chase request (82) is granted at once (161 type 1); its give-up
  // report (83) sends it home (161 type 4).
  void OnHunterRequest(const std::string& message);
  // The list messages the account asks for in the scenario.
  void SendLists(const TScenarioAccount& a);
  // The refuse-to-receive list (DevSessionLists.cpp): the account's names go out as
  // 190/4 after the world; the add and remove requests (A3 04, A3 05) change the
  // session's list and are answered with 190/5.
  void SendRefuseReceiveList(const TScenarioAccount& a);
  void OnExtraRequest(const std::string& message);
  std::vector<std::string> FRefuseReceive;
  // The own character's value lists after the entry.
  void SendValueLists();
  // The pools and status values the control panel shows (DevSessionPanel.cpp).
  void SendPanelState();
  // A walk ended at (x, y): through a door when one lies there.
  void OnWalkEnd(int x, int y);
  // The modules' hooks placed before the core's entry message or timed step Step.
  void RoleStep(const char* Step, const TScenarioAccount& a, TEnterWorldSpec& spec);
  void EntryStep(const char* Step, const TScenarioAccount& a);
  void TickStep(const char* Step, uint64_t elapsedMs);
  void ClockStep(const char* Step, uint64_t nowMs);
  // The modules' walk-end hooks, of the step Step or (null) the last: true when one
  // took the walk.
  bool WalkEndByModules(const char* Step, int x, int y);
  // The items of the bag's item rules (DevSessionItemRules.cpp), and the server's
  // clock (169/151 kind 60) that the secret books' event hours read.
  void AddItemRuleItems(TEnterWorldSpec& spec) const;
  void SendServerClock();
  // The scenario's [items] (DevSessionItems.cpp): while in the world the ageing steps
  // (138/1) and the one wear of a piece (147) when they are due, and the [role]'s
  // recovery steps (138/2).
  void SendItemChanges(uint64_t elapsedMs);
  uint32_t FRoleMoney = 0;
  // Code 19 for each walker with an emote, once his character is on the map.
  void SendWalkerEmotes(const TScenarioAccount& a);
  // The system notices of the second log (code 20, kinds 2 and 5..12;
  // DevSessionChatLog.cpp).
  void SendSecondLogNotices();
  // An event check (6F) of the scenario's [talk] event is answered once with the
  // dialogue's text line (94), which the client shows in its open question
  // (DevSessionTalk.cpp).
  void OnEventCheck(const std::string& message);
  bool FTalkLineSent = false;
  // A confirmation request ('k') is answered by the scenario's [events] (125); the
  // scenario's NPC with events is placed after the entry (185/41)
  // (DevSessionEvents.cpp).
  void OnEventRun(const std::string& message);
  void SendEventNpc();
  void Refuse(uint8_t reason, const std::string& why);

  TDevFeatureState* FeatureByKey(const void* key) const;

  TScenario& FScenario;
  int FId;
  TLogSink FLog;
  std::vector<TSeenRequest>* FSeen;
  Twb_KeySchedule FKeys;
  std::string FInput;
  std::string FOutput;
  bool FEnding = false;
  // No frame but refusals has gone out yet: the client still reads the first frame
  // in its handshake form.
  bool FHandshake = true;
  TStage FStage = TStage::Login;
  std::string FAccount;        // normalised login name once accepted
  std::string FLoginPassword;  // as the login sent it
  // The account whose login waits for its real-name registration, and its password.
  std::string FRegistering, FRegisteringPassword;
  std::string FNewPassword, FNewSecondPassword;
  std::string FPendingName;    // the name the last name check found free
  int FMapNow = 0;             // the map the character stands on; 0 before the world
  int FStandX = 0, FStandY = 0;
  size_t FNextRoll = 0;
  // In the world: the player's id, the time of the first tick there, the walk lists
  // sent and the invitations made.
  bool FInWorld = false;
  uint32_t FOwnId = 0;
  bool FClockStarted = false;
  uint64_t FWorldStart = 0;
  uint64_t FWalksSent = 0;
  std::vector<bool> FInvited;
  uint64_t FAgeingSteps = 0;
  uint64_t FRecoverySteps = 0;
  bool FWearSent = false;
  // The summit flag goes out once, at the world's first tick.
  bool FSummitSent = false;
  std::vector<uint8_t> FProbeReplies;
  // The combat experience the entry gave the character.
  uint32_t FEntryCombatExp = 0;
  std::shared_ptr<TEnterWorldSpec> FEntryRole;
  uint32_t FMoneyLeft = 50000;
  // The feature modules' states, in the modules' order.
  std::vector<std::pair<const void*, std::unique_ptr<TDevFeatureState>>> FFeatures;
};

template <class T>
T& TDevModules::Of(const TDevSession& s) {
  return s.Feature<T>();
}
