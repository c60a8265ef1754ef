#pragma once
// What a feature module registers, once, at start-up: its server handlers into the
// dispatch, the factories of its windows (keyed by the window's slot: a member of the
// feature's state, or a global) and of its
// state, and its answers to the named events of the game (world/session/GameEvents.h). A module is src/features/<family>/Module.cpp with Register<Family>(TGameModule&);
// the game session makes the states at world entry and the windows on demand, and
// frees both at leave.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ui/GrBasic.h"
#include "world/LinkedGlobal.h"

class TDispatch;
class TGameSession;

// The base of a feature's state (<Family>State.h): one object a world entry.
struct TFeatureState {
  virtual ~TFeatureState() = default;
};

// The key the session finds a state by: one address per state type.
template <class T>
const void* FeatureStateKey() {
  static const char key = 0;
  return &key;
}

// Tells every game session that Window is being freed by another hand than its own
// (the window stack's free queue, a delete): the session that made it lets go of it
// and does not free it again at leave.
void ReleaseSessionWindow(const Twb_GrBasic* Window);

// The window a session makes for a registered global: T itself, which lets its
// session know when it is freed.
template <class T>
class TSessionWindow final : public T {
 public:
  using T::T;
  ~TSessionWindow() override { ReleaseSessionWindow(this); }
};

// The window type of a window's global: a plain pointer or one the world follows
// (world/LinkedGlobal.h).
template <class G>
struct TWindowGlobal;
template <class T>
struct TWindowGlobal<T*> {
  using Type = T;
};
template <class T, class Base, Base** Mirror>
struct TWindowGlobal<TLinkedGlobal<T, Base, Mirror>> {
  using Type = T;
};

class TGameModule {
 public:
  explicit TGameModule(TDispatch& Handlers) : FHandlers(Handlers) {}
  TGameModule(const TGameModule&) = delete;
  TGameModule& operator=(const TGameModule&) = delete;

  // Where the module registers its server handlers.
  TDispatch& Handlers() { return FHandlers; }

  // The feature's state T (derived from TFeatureState): made at every world entry,
  // with the session that makes it when T takes one (a state that holds the world's
  // tables it writes, or opens its own windows). A state registered twice is a fault
  // of the build and stops the start.
  template <class T>
  void State() {
    AddState({FeatureStateKey<T>(), &MakeState<T>, false});
  }
  // The state T that a part of the module needs (its handlers, a window's slot): made
  // at every world entry whether or not the module registers it itself.
  template <class T>
  void UsesState() {
    AddState({FeatureStateKey<T>(), &MakeState<T>, true});
  }

  // A window of the feature, lent to Global while it lives: the session makes it (with
  // the arguments Made, copied here) the first time it is asked for and frees it at
  // leave. A global registered twice stops the start.
  template <class G, class... Args>
  void Window(G& Global, Args... Made) {
    G* const global = &Global;
    AddWindow({global, nullptr, [global](TFeatureState*) -> void* { return global; }, Maker<G>(Made...),
               Forgetter<G>()});
  }
  // The same for a window whose slot is the member Slot of the feature's state S (which
  // this registers too, when the module has not): each session lends the window to the
  // slot of its own state.
  template <class S, class G, class... Args>
  void Window(G S::*Slot, Args... Made) {
    UsesState<S>();
    AddWindow({nullptr, FeatureStateKey<S>(),
               [Slot](TFeatureState* s) -> void* { return &(static_cast<S*>(s)->*Slot); }, Maker<G>(Made...),
               Forgetter<G>()});
  }

  // A window of the feature that its opening makes with what only the opening knows
  // (TGameSession::OpenNew), lent to Global while it lives and freed at leave.
  template <class G>
  void WindowOpenedWith(G& Global) {
    G* const global = &Global;
    AddWindow({global, nullptr, [global](TFeatureState*) -> void* { return global; }, nullptr, Forgetter<G>()});
  }
  template <class S, class G>
  void WindowOpenedWith(G S::*Slot) {
    UsesState<S>();
    AddWindow({nullptr, FeatureStateKey<S>(),
               [Slot](TFeatureState* s) -> void* { return &(static_cast<S*>(s)->*Slot); }, nullptr, Forgetter<G>()});
  }

  // The module's answer to the named event E: Run gets the event each time a lower
  // layer raises it during a stay in the world, and may fill the event's answer
  // fields. Several modules may answer one event; they run in the order they
  // registered.
  template <class E>
  void On(void (*Run)(E&)) {
    AddEvent({FeatureStateKey<E>(), reinterpret_cast<TEventEntry::TAnyFn>(Run),
              [](TEventEntry::TAnyFn fn, void* event) { reinterpret_cast<void (*)(E&)>(fn)(*static_cast<E*>(event)); }});
  }
  // Runs every answer to the event of Key; false when no module answers it.
  bool Raise(const void* Key, void* Event) const;
  // Whether a module answers the event E.
  template <class E>
  bool Answers() const {
    return Answers(FeatureStateKey<E>());
  }
  bool Answers(const void* Key) const;

  struct TStateEntry {
    const void* Key = nullptr;
    // Makes the state for the session entering the world (whose world state is made).
    std::unique_ptr<TFeatureState> (*Make)(TGameSession& Session) = nullptr;
    // Registered by a window whose slot it holds, not by the module itself: the
    // module's own registration meets it without a fault.
    bool Implied = false;
  };
  struct TWindowEntry {
    const void* Key = nullptr;       // the address of the window's global; null for a state's slot
    const void* StateKey = nullptr;  // FeatureStateKey of the state that holds the slot, or null
    // The slot's address, given the state of StateKey (null for a global's).
    std::function<void*(TFeatureState*)> SlotIn;
    // Makes the window and lends it to the slot; empty for a window its opening makes.
    std::function<std::unique_ptr<Twb_GrBasic>(void* Slot)> Make;
    // Clears the slot when it still points at the window.
    void (*Forget)(void* Slot, const Twb_GrBasic* Window) = nullptr;
  };
  struct TEventEntry {
    using TAnyFn = void (*)();
    const void* Key = nullptr;  // FeatureStateKey of the event's type
    TAnyFn Fn = nullptr;
    void (*Call)(TAnyFn Fn, void* Event) = nullptr;
  };
  const std::vector<TStateEntry>& States() const { return FStates; }
  const std::vector<TWindowEntry>& Windows() const { return FWindows; }
  const TWindowEntry* WindowOf(const void* Global) const;

 private:
  template <class T>
  static std::unique_ptr<TFeatureState> MakeState(TGameSession& Session) {
    if constexpr (std::is_constructible_v<T, TGameSession&>)
      return std::make_unique<T>(Session);
    else
      return std::make_unique<T>();
  }
  template <class G, class... Args>
  static auto Maker(Args... Made) {
    using T = typename TWindowGlobal<G>::Type;
    return [Made...](void* slot) {
      auto w = std::make_unique<TSessionWindow<T>>(Made...);
      *static_cast<G*>(slot) = static_cast<T*>(w.get());
      return std::unique_ptr<Twb_GrBasic>(std::move(w));
    };
  }
  template <class G>
  static auto Forgetter() {
    using T = typename TWindowGlobal<G>::Type;
    return +[](void* slot, const Twb_GrBasic* w) {
      G& g = *static_cast<G*>(slot);
      T* const now = g;
      if (now && static_cast<const Twb_GrBasic*>(now) == w) g = nullptr;
    };
  }
  void AddState(TStateEntry Entry);
  void AddWindow(TWindowEntry Entry);
  void AddEvent(TEventEntry Entry);

  TDispatch& FHandlers;
  std::vector<TStateEntry> FStates;
  std::vector<TWindowEntry> FWindows;
  std::vector<TEventEntry> FEvents;
};
