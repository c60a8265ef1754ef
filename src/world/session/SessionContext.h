#pragma once
// What every server-message handler needs of the game, whichever folder it lives in:
// the own role, where requests go, the frame clock, the own id, and the game session
// that holds the features' state and windows. The stage context of the shell derives
// from it and adds the stage machine's own steps and fields; a feature module's
// handlers see only this.
#include <cstdint>

class Twb_Role;
class Twb_MsgSender;
class TGameSession;

class TSessionContext {
 public:
  TSessionContext() = default;
  virtual ~TSessionContext() = default;
  TSessionContext(const TSessionContext&) = delete;
  TSessionContext& operator=(const TSessionContext&) = delete;

  // The own character's record; null outside the world.
  Twb_Role* Role() const;
  // The request builder; null before the login stage made it and after the game.
  Twb_MsgSender* Requests() const;
  // The frame clock (ms), as the frame's tick set it.
  uint32_t Now() const;
  // The own character's id: the role's, 0 without one.
  virtual int32_t OwnId() const;
  // The session of the world the player is in; null outside it.
  TGameSession* Session() const;

  // The code of the message being dispatched (for the handlers' log lines).
  uint8_t FDispatchCode = 0;
};
