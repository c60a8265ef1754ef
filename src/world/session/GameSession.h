#pragma once
// One stay in the world, from world entry to leave. It makes the state of every
// registered feature module when the world is entered (and the world's own state of
// tables, world/WorldState.h, whatever the modules) and owns the windows the
// modules open through it; at leave it frees each window once (off the window stack,
// its global cleared), then the states. A window that closes itself for good hands
// itself over to the window stack's free queue (Release) and is no longer the
// session's.
#include <memory>
#include <vector>

#include "world/session/GameModule.h"

class TSessionContext;

class TGameSession {
 public:
  // Context: the stage's context that made the session, null for one made without a
  // stage (GameContext() then gives a plain one).
  explicit TGameSession(const TGameModule& Modules, TSessionContext* Context = nullptr);
  ~TGameSession();
  TGameSession(const TGameSession&) = delete;
  TGameSession& operator=(const TGameSession&) = delete;

  // The context the session was made with; null without one.
  TSessionContext* Context() const { return FContext; }

  // The state T of its module; null when no module registered it.
  template <class T>
  T* State() const {
    return static_cast<T*>(StateByKey(FeatureStateKey<T>()));
  }

  // The window of Global (a registered global, or a registered slot of one of this
  // session's states): the one it points at, or a new one made by its module (put on
  // the window stack, not shown). A slot no module registered is a fault of the build
  // (std::logic_error).
  template <class G>
  typename TWindowGlobal<G>::Type& Open(G& Global) {
    if (!Global) Make(&Global);
    return *static_cast<typename TWindowGlobal<G>::Type*>(Global);
  }
  // The window of the slot Slot of this session's state S.
  template <class S, class G>
  typename TWindowGlobal<G>::Type& Open(G S::*Slot) {
    return Open(StateOf<S>()->*Slot);
  }

  // A new window of Global made with Made, lent to Global in place of the one it points
  // at (which the caller has closed): the session owns it as one it made. The global
  // must be registered (TGameModule::WindowOpenedWith).
  template <class G, class... Args>
  typename TWindowGlobal<G>::Type& OpenNew(G& Global, Args&&... Made) {
    using T = typename TWindowGlobal<G>::Type;
    const TGameModule::TWindowEntry* entry = EntryOf(&Global);
    auto w = std::make_unique<TSessionWindow<T>>(std::forward<Args>(Made)...);
    T* const made = w.get();
    Global = made;
    Keep(std::unique_ptr<Twb_GrBasic>(std::move(w)), entry, &Global);
    return *made;
  }
  template <class S, class G, class... Args>
  typename TWindowGlobal<G>::Type& OpenNew(G S::*Slot, Args&&... Made) {
    return OpenNew(StateOf<S>()->*Slot, std::forward<Args>(Made)...);
  }

  // Raises the named event (world/session/GameEvents.h): every module's answer runs
  // and may fill the event's answer fields; false when no module answers it.
  template <class E>
  bool Raise(E& Event) const {
    return FModules.Raise(FeatureStateKey<E>(), &Event);
  }

  // The window closes itself through the window stack's free queue, or is freed by
  // another hand (its destructor calls this): the session lets go of it (nothing when
  // it is not the session's).
  void Release(const Twb_GrBasic* Window);
  bool Owns(const Twb_GrBasic* Window) const;
  size_t WindowCount() const { return FWindows.size(); }

 private:
  struct TOwnedWindow {
    std::unique_ptr<Twb_GrBasic> Window;
    const TGameModule::TWindowEntry* Entry = nullptr;
    void* Slot = nullptr;  // where the window is lent
  };
  struct TSlot {
    const void* Address = nullptr;
    const TGameModule::TWindowEntry* Entry = nullptr;
  };
  TFeatureState* StateByKey(const void* Key) const;
  // The state S, which a window's slot needs: one no module registered is a fault of
  // the build (std::logic_error).
  template <class S>
  S* StateOf() const {
    S* s = State<S>();
    if (!s) ThrowNoState();
    return s;
  }
  [[noreturn]] static void ThrowNoState();
  void LayOutSlots();
  void Make(void* Global);
  const TGameModule::TWindowEntry* EntryOf(const void* Global) const;
  void Keep(std::unique_ptr<Twb_GrBasic> Window, const TGameModule::TWindowEntry* Entry, void* Slot);
  void FreeWindow(TOwnedWindow& Owned);

  const TGameModule& FModules;
  TSessionContext* FContext = nullptr;
  // The world's tables (world/WorldState.h): every session has them, made first and
  // freed last.
  std::unique_ptr<TFeatureState> FWorld;
  std::vector<std::unique_ptr<TFeatureState>> FStates;  // in FModules.States()' order
  std::vector<TOwnedWindow> FWindows;                   // in the order made
  std::vector<TSlot> FSlots;                            // every window slot, by address
};

// The session of the world the player is in; null outside it. The stage controller
// owns it.
inline TGameSession* wb_GameSession = nullptr;

// The window of Global from the current session (made by its module when it has
// none); null outside the world.
template <class G>
typename TWindowGlobal<G>::Type* OpenSessionWindow(G& Global) {
  return wb_GameSession ? &wb_GameSession->Open(Global) : nullptr;
}
template <class S, class G>
typename TWindowGlobal<G>::Type* OpenSessionWindow(G S::*Slot) {
  return wb_GameSession ? &wb_GameSession->Open(Slot) : nullptr;
}

// The state T of the current session; null outside the world.
template <class T>
T* SessionState() {
  return wb_GameSession ? wb_GameSession->State<T>() : nullptr;
}

// What the slot Slot of the current session's state S points at (a window, a handle);
// null outside the world.
template <class S, class P>
P* SessionSlot(P* S::*Slot) {
  S* s = SessionState<S>();
  return s ? s->*Slot : nullptr;
}

// The plain value kept in the slot Slot of the current session's state S (a record the
// server's messages fill, a period); outside the world a blank value of its own, which
// keeps nothing of what is written to it. The blank is the value's own, not a whole new
// state's: a state may own windows and controllers that have no business being made here.
template <class S, class V>
V& SessionValue(V S::*Slot) {
  if (S* s = SessionState<S>()) return s->*Slot;
  static thread_local V none;
  none = V{};
  return none;
}

// Clears the slot Slot of the current session's state S when it still points at Object
// (a window or handle that goes by another hand).
template <class S, class P>
void ForgetSessionSlot(P* S::*Slot, const void* Object) {
  S* s = SessionState<S>();
  if (s && s->*Slot && static_cast<const void*>(s->*Slot) == Object) s->*Slot = nullptr;
}

// A window of the session freed by another hand (its destructor): the slots of the
// current session's states that still point at it are cleared, then the session lets
// go of it.
template <class W, class Slot, class... More>
void ForgetSessionWindow(const W* Window, Slot First, More... Others) {
  ForgetSessionSlot(First, Window);
  (ForgetSessionSlot(Others, Window), ...);
  if (wb_GameSession) wb_GameSession->Release(Window);
}

// A window that closes itself for good: the session lets go of it, and it leaves the
// window stack now to be freed after the dispatch (it may be closing from inside its
// own message handling).
void DismissSessionWindow(Twb_GrBasic* Window);
// The same for a window lent to slots of the current session's states: the slots
// still pointing at it are cleared first.
template <class W, class Slot, class... More>
void DismissSessionWindow(W* Window, Slot First, More... Others) {
  ForgetSessionSlot(First, Window);
  (ForgetSessionSlot(Others, Window), ...);
  DismissSessionWindow(static_cast<Twb_GrBasic*>(Window));
}
