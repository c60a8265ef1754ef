#pragma once
// A game session of the test's own over the feature modules it registers: the world
// is entered when it is made (wb_GameSession points at it) and left when it goes or at
// Leave, which frees the windows the session made.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "world/WorldState.h"

struct TModuleSession {
  using TRegister = void (*)(TGameModule&);
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  TGameSession* Saved = nullptr;

  // A world without modules: the test answers the events it raises itself
  // (support/EventAnswer.h).
  TModuleSession() { Enter(); }
  TModuleSession(std::initializer_list<TRegister> Registers) {
    for (TRegister r : Registers) r(Modules);
    Enter();
  }
  ~TModuleSession() { Leave(); }
  TModuleSession(const TModuleSession&) = delete;
  TModuleSession& operator=(const TModuleSession&) = delete;

  void Enter() {
    Leave();
    Saved = wb_GameSession;
    // A session entered inside another test session keeps that world's tables (a
    // fixture lends its own before a test makes the session it needs).
    const TModuleSession* outer = InForce();
    Session = std::make_unique<TGameSession>(Modules, &Context);
    if (outer) *Session->State<TWorldState>() = *outer->Session->State<TWorldState>();
    wb_GameSession = Session.get();
    Entered().push_back(this);
  }
  void Leave() {
    if (!Session) return;
    if (wb_GameSession == Session.get()) wb_GameSession = Saved;
    // Sessions may be left in any order (a fixture's after a test's own): each goes
    // from the list wherever it stands, so none is left pointing at a freed one.
    auto& entered = Entered();
    entered.erase(std::remove(entered.begin(), entered.end(), this), entered.end());
    Session.reset();
  }
  // The test session the world is in now; null when it is in none of them.
  static TModuleSession* InForce() {
    const auto& entered = Entered();
    TModuleSession* s = entered.empty() ? nullptr : entered.back();
    return s && s->Session && wb_GameSession == s->Session.get() ? s : nullptr;
  }

 private:
  // The test sessions entered and not yet left, the latest last.
  static std::vector<TModuleSession*>& Entered() {
    static std::vector<TModuleSession*> entered;
    return entered;
  }
};
