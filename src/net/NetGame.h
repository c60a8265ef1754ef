#pragma once
// What the connection and the request builders read or change of the game: the own
// role and figure, the fight, the main form's launch and transfer values and the
// stage controller's walk report. The game installs its answers at start-up; a test
// of the network client installs a fake. Without one, every answer is that of a
// client with no character: no role, no figure, no fight; and each answer given so
// names itself in the register of what is not built (engine/util/NotBuilt.h).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "net/requests/ChatItemLinks.h"

// The own figure's place on the map (map pixels).
struct TNetOwnFigure {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t MapNo = 0;
  int32_t Id = 0;  // the own character's id
};

// The race course state of the own role: the route (1..4), the next checkpoint
// (1..75) and whether the finish still counts.
struct TNetRace {
  uint8_t Route = 0;
  uint8_t Checkpoint = 0;
  uint8_t FinishOpen = 0;
};

// The garden practice window as the practice request reads it.
struct TNetPractice {
  uint8_t QuitAfterPractice = 0;
  uint16_t Word = 0;
};

// The values of one game-master command that the window stack keeps: id and kind
// always, the others when the command carries them.
struct TNetGMCommand {
  uint32_t Target = 0;
  uint8_t Kind = 0;
  std::optional<uint32_t> Value;
  std::optional<uint8_t> Kind2;
  std::optional<std::string> Text;
};

// One friend of the friend list: the name and its mark text.
struct TNetFriend {
  std::string Name;
  std::string Mark;
};

class INetGame {
 public:
  virtual ~INetGame() = default;

  // The own role's birth record, which the check bytes mix in; null without a role.
  virtual const std::array<uint8_t, 8>* OwnBirth() const { NotBuilt("world", "own birth record"); return nullptr; }
  // The own figure; false when there is none on the map.
  virtual bool OwnFigure(TNetOwnFigure& figure) const {
    NotBuilt("world", "own figure");
    (void)figure;
    return false;
  }
  // A battle is on or the own figure is aboard a ship: the send throttle is off.
  virtual bool SendUnthrottled() const { NotBuilt("battle", "unthrottled send"); return false; }
  // The role a server transfer keeps (the main form's transfer target).
  virtual uint32_t TransferTarget() const { NotBuilt("shell", "transfer target"); return 0; }
  // The account prefix the launcher gave.
  virtual std::string LaunchAccount() const { NotBuilt("shell", "launch account"); return std::string(); }
  // Points left on the account; 0 without a role.
  virtual int32_t RemainingPoints() const { NotBuilt("world", "remaining points"); return 0; }
  // A walk supersedes the stage controller's report still waiting for its 600 ms.
  virtual void CancelWalkReport() { NotBuilt("shell", "walk report cancelled"); }
  // The own role's race state; false without a role. SetRace writes it back.
  virtual bool GetRace(TNetRace& race) const {
    NotBuilt("world", "race state");
    (void)race;
    return false;
  }
  virtual void SetRace(const TNetRace& race) { NotBuilt("world", "race state written"); (void)race; }

  // ---- What the sub-coded request families read or change ----
  // The own role's pending teleport place (0 none); SetTeleportPlace writes it back.
  virtual uint8_t TeleportPlace() const { NotBuilt("world", "teleport place"); return 0; }
  virtual void SetTeleportPlace(uint8_t place) { NotBuilt("world", "teleport place written"); (void)place; }
  // The tag byte of the item last used from the bag or the short-cut bar.
  virtual uint8_t UseItemTag() const { NotBuilt("hud", "used item tag"); return 0; }
  // A headquarters war is on (the command panel's war flag).
  virtual bool WarTime() const { NotBuilt("hud", "war time"); return false; }
  // The headquarters view's record of the last rest choice: set after the choice
  // sent with 00, clear after the one sent with 01.
  virtual bool RestChoiceFlag() const { NotBuilt("scene", "rest choice flag"); return false; }
  // The own role's combat experience (attribute 43) and its id, which mask the
  // catch-man score; false without a role.
  virtual bool ScoreMaskValues(int32_t& combatExp, uint32_t& roleId) const {
    NotBuilt("world", "score mask values");
    (void)combatExp;
    (void)roleId;
    return false;
  }
  // Takes the head off the scene's queue of event effects.
  virtual void PopEffect() { NotBuilt("scene", "effect queue pop"); }
  // The stage controller keeps the item list of the last put-on-pet and
  // take-from-pet request for the answer.
  virtual void SetPetPutItems(const std::string& items) { NotBuilt("features/pets", "pet put items"); (void)items; }
  virtual void SetPetTakeItems(const std::string& items) { NotBuilt("features/pets", "pet take items"); (void)items; }
  // The martial-art learning window exists.
  virtual bool LearningWindowOpen() const { NotBuilt("features/martial", "learning window"); return false; }

  // ---- Chat, item, fight, martial-art, game-master, event and friends requests ----
  // The own role's money lock byte (1: the money is locked); 0 without a role.
  virtual uint8_t MoneyLock() const { NotBuilt("world", "money lock"); return 0; }
  // The role takes the tool item into the hand again before the item command.
  virtual void RetakeTool(uint16_t item) { NotBuilt("world", "tool retaken"); (void)item; }
  // The slot byte of a martial art as the item rules place firearms; unchanged for
  // every other art.
  virtual uint8_t FirearmSlotOf(uint8_t slot, uint16_t skill) const {
    NotBuilt("items", "firearm slot");
    (void)skill;
    return slot;
  }
  // A battle state object exists.
  virtual bool BattleExists() const { NotBuilt("battle", "battle state"); return false; }
  // The scene controller's scene kind (2 battle); -1 without a scene controller.
  virtual int SceneKind() const { NotBuilt("scene", "scene kind"); return -1; }
  // The battle scene's wait flag Kind (0..10) becomes 0.
  virtual void ClearBattleWait(int kind) { NotBuilt("battle", "battle wait flag"); (void)kind; }
  // The garden practice window: its quit-after-practice flag and its 16-bit word
  // (both 0 without the window); closing takes it off the window stack and frees it.
  virtual TNetPractice Practice() const { NotBuilt("features/martial", "garden practice window"); return {}; }
  virtual void ClosePracticeWindow() { NotBuilt("features/martial", "garden practice window closed"); }
  // The coming disconnection ends the game.
  virtual void EndGameOnDisconnect() { NotBuilt("shell", "game end on disconnect"); }
  // The game-master window's text, appended to its plain command.
  virtual std::string GMWindowText() const {
    NotBuilt("features/pets", "game-master window text");
    return std::string();
  }
  // The window stack keeps the values of the last game-master command.
  virtual void StoreGMCommand(const TNetGMCommand& command) { NotBuilt("ui", "game-master command"); (void)command; }
  // The scene controller notes that the headquarters request was sent.
  virtual void MarkGMHeadquarters() { NotBuilt("scene", "game-master headquarters mark"); }
  // The item links of the control panel's chat editor.
  virtual TChatItemLinks ChatItemLinks() const { NotBuilt("hud", "chat item links"); return {}; }
  // The friend list of the character settings, in list order.
  virtual std::vector<TNetFriend> Friends() const { NotBuilt("shell", "friend list"); return {}; }
  // The id of the known player of that name (compared without ASCII case).
  virtual std::optional<uint32_t> KnownPlayerId(const std::string& name) const {
    NotBuilt("world", "known player id");
    (void)name;
    return std::nullopt;
  }
};

// The installed game, or a default that answers as above.
INetGame& NetGame();
// Installs the game (not owned; null restores the default). Returns the previous one.
INetGame* SetNetGame(INetGame* game);
