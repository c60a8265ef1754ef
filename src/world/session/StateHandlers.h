#pragma once
// A feature's server handlers written as member functions of its state (the state the
// game session made at world entry): the module registers them by sub-code,
//   TStateHandlers<TSectsState> h(m);
//   h.Sub(191, 1, "OnSectMessage", &TSectsState::OnSectFounded);
// and each message reaches the member of the current session's state with the session
// context. Outside a stay in the world there is no state to write into: the message
// is dropped there.
#include <cstdint>
#include <unordered_map>

#include "net/PayloadReader.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

template <class S>
class TStateHandlers {
 public:
  using TFn = void (S::*)(TSessionContext&, TPayloadReader&);

  explicit TStateHandlers(TGameModule& Module) : FModule(Module) {}

  // One sub-code, or the sub-codes First..Last alike.
  void Sub(uint8_t Code, uint8_t Sub, const char* Name, TFn Fn) {
    Table()[Key(Code, Sub)] = Fn;
    FModule.Handlers().AddSub(Code, Sub, Name, &Call);
  }
  void Subs(uint8_t Code, uint8_t First, uint8_t Last, const char* Name, TFn Fn) {
    for (int s = First; s <= Last; ++s) Sub(Code, static_cast<uint8_t>(s), Name, Fn);
  }

 private:
  static int Key(int Code, int Sub) { return Code * 256 + Sub; }
  // The member of every code and sub-code of S: the same in every dispatch built.
  static std::unordered_map<int, TFn>& Table() {
    static std::unordered_map<int, TFn> table;
    return table;
  }
  static void Call(TSessionContext& Session, TPayloadReader& r) {
    TGameSession* session = Session.Session();
    S* state = session ? session->State<S>() : nullptr;
    if (!state) return;
    const auto it = Table().find(Key(r.Code(), r.CurrentSubCode()));
    if (it != Table().end()) (state->*(it->second))(Session, r);
  }

  TGameModule& FModule;
};
