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
  virtual const std::array<uint8_t, 8>* OwnBirth() const { return nullptr; }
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
};

// The installed game, or a default that answers as above.
INetGame& NetGame();
// Installs the game (not owned; null restores the default). Returns the previous one.
INetGame* SetNetGame(INetGame* game);
