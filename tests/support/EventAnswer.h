#pragma once
// A test's own answer to a named event of the game session (world/session/GameEvents.h),
// in place of the feature module that answers it in the game: registered on the test's
// modules while it lives, it runs Run (which may capture the test's state) each time a
// lower layer raises the event.
#include <functional>
#include <utility>

#include "world/session/GameModule.h"

template <class E>
class TEventAnswer {
 public:
  TEventAnswer(TGameModule& Modules, std::function<void(E&)> Run) {
    Current() = std::move(Run);
    Modules.On<E>(&Call);
  }
  ~TEventAnswer() { Current() = nullptr; }
  TEventAnswer(const TEventAnswer&) = delete;
  TEventAnswer& operator=(const TEventAnswer&) = delete;

 private:
  static std::function<void(E&)>& Current() {
    static std::function<void(E&)> run;
    return run;
  }
  static void Call(E& Event) {
    if (Current()) Current()(Event);
  }
};
