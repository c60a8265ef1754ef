#pragma once
// The answers of the feature families the scene's world needs as the client's session
// gives them (the land plots and houses object made with the world), for as long as
// the guard lives: on the test's own session when one is in force (so that its answers
// stay), else on a session of the guard's own. The game tier's tests only.
#include <memory>

#include "support/ModuleSession.h"

void RegisterHomeHandle(TGameModule& m);

class TClientFeatureLinks {
 public:
  TClientFeatureLinks() {
    if (TModuleSession* s = TModuleSession::InForce())
      RegisterHomeHandle(s->Modules);
    else
      FSession = std::make_unique<TModuleSession>(std::initializer_list<TModuleSession::TRegister>{RegisterHomeHandle});
  }
  TClientFeatureLinks(const TClientFeatureLinks&) = delete;
  TClientFeatureLinks& operator=(const TClientFeatureLinks&) = delete;

 private:
  std::unique_ptr<TModuleSession> FSession;
};
