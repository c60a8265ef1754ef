#pragma once
// A feature's server handlers are member functions of its state (the state the game
// session made at world entry); its module registers each one under the member's own
// name, by code or sub-code:
//   TStateHandlers<TSectsState> h(m);
//   h.Sub<&TSectsState::OnSectRules>(191, 6);
// and each message reaches the member of the current session's state with the session
// context. Outside a stay in the world there is no state to write into: the message
// is dropped there.
#include <cstdint>
#include <string>
#include <string_view>

#include "net/PayloadReader.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"

// The member's name in the signature the compiler spells for StateMemberName<F>
// ("OnSectRules" from "... F = &TSectsState::OnSectRules]"); the whole text when it
// spells it otherwise.
inline std::string StateMemberNameIn(std::string_view Signature) {
  std::string_view member = Signature;
  if (const size_t at = Signature.find("F = &"); at != std::string_view::npos) {
    member = Signature.substr(at + 5);
    member = member.substr(0, member.find_first_of(";]"));
    const size_t arguments = member.find('<');
    if (const size_t scope = member.substr(0, arguments).rfind("::"); scope != std::string_view::npos)
      member.remove_prefix(scope + 2);
  }
  return std::string(member);
}

// The name of the member F: "OnSectRules" for &TSectsState::OnSectRules (a member
// template's without its arguments, which the compilers do not spell).
template <auto F>
const char* StateMemberName() {
  static const std::string name = StateMemberNameIn(__PRETTY_FUNCTION__);
  return name.c_str();
}

template <class S>
class TStateHandlers {
 public:
  using TFn = void (S::*)(TSessionContext&, TPayloadReader&);

  // The state comes with its handlers: each world entry makes it.
  explicit TStateHandlers(TGameModule& Module) : FModule(Module) { FModule.UsesState<S>(); }

  // A code that branches on its sub-code and is known by one name, whichever member
  // takes the sub-code.
  void Name(uint8_t Code, const char* Name) { FModule.Handlers().Name(Code, Name); }
  // The whole code.
  template <TFn F>
  void Code(uint8_t Code) {
    FModule.Handlers().Add(Code, StateMemberName<F>(), &Call<F>);
  }
  // One sub-code, or the sub-codes First..Last alike.
  template <TFn F>
  void Sub(uint8_t Code, uint8_t Sub) {
    FModule.Handlers().AddSub(Code, Sub, StateMemberName<F>(), &Call<F>);
  }
  template <TFn F>
  void Subs(uint8_t Code, uint8_t First, uint8_t Last) {
    FModule.Handlers().AddSubs(Code, First, Last, StateMemberName<F>(), &Call<F>);
  }
  // The sub-codes of the code that no other registration names.
  template <TFn F>
  void Rest(uint8_t Code) {
    FModule.Handlers().AddRest(Code, StateMemberName<F>(), &Call<F>);
  }

 private:
  template <TFn F>
  static void Call(TSessionContext& Session, TPayloadReader& r) {
    TGameSession* session = Session.Session();
    if (S* state = session ? session->template State<S>() : nullptr) (state->*F)(Session, r);
  }

  TGameModule& FModule;
};
