#pragma once
// What the connection and the request builders read or change of the game: the own
// role and figure, the fight, the main form's launch and transfer values and the
// stage controller's walk report. The game installs its answers at start-up; a test
// of the network client installs a fake. Without one, every answer is that of a
// client with no character: no role, no figure, no fight.
#include <array>
#include <cstdint>
#include <string>

// The own figure's place on the map (map pixels).
struct TNetOwnFigure {
  int32_t X = 0;
  int32_t Y = 0;
  int32_t MapNo = 0;
};

// The race course state of the own role: the route (1..4), the next checkpoint
// (1..75) and whether the finish still counts.
struct TNetRace {
  uint8_t Route = 0;
  uint8_t Checkpoint = 0;
  uint8_t FinishOpen = 0;
};

class INetGame {
 public:
  virtual ~INetGame() = default;

  // The own role's birth record, which the check bytes mix in; null without a role.
  virtual const std::array<uint8_t, 8>* OwnBirthData() const { return nullptr; }
  // The own figure; false when there is none on the map.
  virtual bool OwnFigure(TNetOwnFigure& figure) const {
    (void)figure;
    return false;
  }
  // A battle is on or the own figure is aboard a ship: the send throttle is off.
  virtual bool SendUnthrottled() const { return false; }
  // The role a server transfer keeps (the main form's transfer target).
  virtual uint32_t TransferTarget() const { return 0; }
  // The account prefix the launcher gave.
  virtual std::string LaunchAccount() const { return std::string(); }
  // Points left on the account; 0 without a role.
  virtual int32_t RemainingPoints() const { return 0; }
  // A walk supersedes the stage controller's report still waiting for its 600 ms.
  virtual void CancelWalkReport() {}
  // The own role's race state; false without a role. SetRace writes it back.
  virtual bool GetRace(TNetRace& race) const {
    (void)race;
    return false;
  }
  virtual void SetRace(const TNetRace& race) { (void)race; }

  // ---- What the sub-coded request families read or change ----
  // The own role's pending teleport place (0 none); SetTeleportPlace writes it back.
  virtual uint8_t TeleportPlace() const { return 0; }
  virtual void SetTeleportPlace(uint8_t place) { (void)place; }
  // The tag byte of the item last used from the bag or the short-cut bar.
  virtual uint8_t UseItemTag() const { return 0; }
  // A headquarters war is on (the command panel's war flag).
  virtual bool WarTime() const { return false; }
  // The headquarters view's record of the last rest choice: set after the choice
  // sent with 00, clear after the one sent with 01.
  virtual bool RestChoiceFlag() const { return false; }
  // The own role's combat experience (attribute 43) and its id, which mask the
  // catch-man score; false without a role.
  virtual bool ScoreMaskValues(int32_t& combatExp, uint32_t& roleId) const {
    (void)combatExp;
    (void)roleId;
    return false;
  }
  // Takes the head off the scene's queue of event effects.
  virtual void PopEffect() {}
  // The stage controller keeps the item list of the last put-on-pet and
  // take-from-pet request for the answer.
  virtual void SetPetPutItems(const std::string& items) { (void)items; }
  virtual void SetPetTakeItems(const std::string& items) { (void)items; }
  // The martial-art learning window exists.
  virtual bool LearningWindowOpen() const { return false; }
};

// The installed game, or a default that answers as above.
INetGame& NetGame();
// Installs the game (not owned; null restores the default). Returns the previous one.
INetGame* SetNetGame(INetGame* game);
