#pragma once
// What every server-message handler needs of the game, whichever folder it lives in:
// the own role, where requests go, the frame clock, the own id, and the game session
// that holds the features' state and windows. The stage context of the shell derives
// from it and adds the stage machine's own steps and fields; a feature module's
// handlers see only this.
#include <cstdint>
#include <functional>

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

  // ---- Request verbs: what a handler or window sends goes through these ----
  // Request(builder, Args...) while a request builder exists; false (nothing sent, the
  // request dropped) without one. The arguments are worked out before the check: a
  // request whose arguments must not be touched without a builder goes through
  // Requests() instead.
  template <class F, class... A>
  bool Send(F&& Request, A&&... Args) const {
    Twb_MsgSender* s = Requests();
    if (!s) return false;
    std::invoke(std::forward<F>(Request), *s, std::forward<A>(Args)...);
    return true;
  }
  // The own role's send allowance (at most five requests a second) counts a request
  // and lets it go; false outside the world or over the allowance. A request that the
  // allowance holds back asks this first.
  bool MaySend() const;

  // ---- The login stage's steps, which the windows it opens before the world take ----
  // The stage's context carries them out; the plain context (a test's own session, made
  // without a stage) has no game to end and no login waiting, so there they do nothing:
  // nothing is left to build behind them.
  // The common end of the game.
  virtual void ExitGame() {}
  // The login's wait for the server's answer: on waits from now, off waits no more.
  virtual void WaitForLogin(bool /*On*/) {}

  // The code of the message being dispatched (for the handlers' log lines).
  uint8_t FDispatchCode = 0;
};

// The context of the stay in the world as the features' windows and helpers reach it:
// the one the game session was made with (the stage's), or a plain one outside the
// world and for a session made without a stage. Its role and request builder are the
// world's whichever it is.
TSessionContext& GameContext();
