#pragma once
// The local server's feature modules, as the client has its own: one folder a feature
// family (tools/devserver/features/<family>/, named as src/features/<family>), whose
// Register<Family>(TDevModules&) is called once from features/Families.cpp. A module
// registers its state (a TDevFeature: the family's fields and the routines that answer
// for it) and what the state answers or adds:
//   Request   a request code, or a code and its sub-code (the byte after it): the
//             handlers of a message run before the session's own until one takes it
//             (returns true; a handler returning nothing takes every message it is
//             given), those of its sub-code first, then those of every sub-code, each
//             in the modules' order;
//   Fallback  as Request, but after every Request handler of the code, where the
//             core answered the message before its family moved out (for a code the
//             other modules take every sub-code of);
//   Role      the own character's enter-world record (money, bag, values), where the
//             account's bag takes the module's items;
//   Entry     after the core's world entry (the own character, the walkers, the
//             map's effects and ground), the module's messages;
//   AfterEntry after every module's entry messages, what must follow them (the
//             strong box's money after the organisation's funds);
//   MapChange after a map change, what the new map brings;
//   WalkEnd   a walk that ended at (x, y): true when the module took it (a door);
//   Clock     while in the world, the steady clock's milliseconds;
//   Tick      while in the world with walkers, the milliseconds since the entry;
//   Event     an event check's event number: true when the module answered it;
//   Login     a login's account and password before the scenario's accounts are
//             looked at: true when the module answered it;
//   ItemUse   after the core's answer to an item's use (the piece taken, its effect),
//             the item's number;
//   Busy      while in the world, the milliseconds since the entry: true while the
//             player is busy with something of the module's, which holds the
//             scheduled takeovers back (TDevSession::TakeoverWaits);
//   Pending   the earliest time (ms since the entry, 0 none) at which one of the
//             module's scheduled takeovers fell or falls due and has not come yet:
//             the takeovers due later wait for it (TDevSession::EarlierTakeoverWaits).
// A module may also own sections of the scenario file (Scenario): their lines are
// read by the family's TScenarioSection type, which the scenario holds by type.
// A Role, Entry, Clock, Tick or WalkEnd hook may instead stand before a step the core
// still takes itself (RoleBefore, EntryBefore, ClockBefore, TickBefore, WalkEndBefore,
// with the step's name as the session calls it), so that a family moved out of the core
// keeps its place among the core's bag items, messages, timed steps and doors; the hooks
// of one step run in the modules' order (a WalkEndBefore hook returning true takes the
// walk: the step and what follows it do not run).
// The session makes every registered state when the connection opens and finds it by
// type (TDevSession::Feature<T>()); each hook kind runs in the modules' order.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class TDevSession;
struct TScenario;
struct TScenarioAccount;
struct TScenarioSection;
struct TEnterWorldSpec;

// The key a family's scenario section is found by (Scenario.h).
template <class T>
const void* ScenarioSectionKey();

// The base of a feature's state: one object a connection, made by the session.
struct TDevFeatureState {
  virtual ~TDevFeatureState() = default;
};

// The key the session finds a state by: one address per state type.
template <class T>
const void* DevFeatureKey() {
  static const char key = 0;
  return &key;
}

class TDevModules {
 public:
  using TMake = std::function<std::unique_ptr<TDevFeatureState>(TDevSession&)>;
  using TRequestFn = std::function<bool(TDevSession&, const std::string&)>;
  using TRoleFn = std::function<void(TDevSession&, const TScenarioAccount&, TEnterWorldSpec&)>;
  using TAccountFn = std::function<void(TDevSession&, const TScenarioAccount&)>;
  using TMapFn = std::function<void(TDevSession&, int)>;
  using TWalkFn = std::function<bool(TDevSession&, int, int)>;
  using TTimeFn = std::function<void(TDevSession&, uint64_t)>;
  using TEventFn = std::function<bool(TDevSession&, int)>;
  using TLoginFn = std::function<bool(TDevSession&, const std::string&, const std::string&)>;
  using TItemFn = std::function<void(TDevSession&, uint16_t)>;
  using TBusyFn = std::function<bool(const TDevSession&, uint64_t)>;
  using TPendingFn = std::function<uint64_t(const TDevSession&)>;

  TDevModules() = default;
  TDevModules(const TDevModules&) = delete;
  TDevModules& operator=(const TDevModules&) = delete;

  // The feature's state T, made from the session for every connection. A state
  // registered twice is a fault of the build (std::logic_error).
  template <class T>
  void State() {
    AddState(DevFeatureKey<T>(), [](TDevSession& s) { return std::unique_ptr<TDevFeatureState>(new T(s)); });
  }

  // The scenario sections named Names (without brackets) are read by the family's
  // section type T (Scenario.h); a name owned twice is a fault of the build.
  template <class T>
  void Scenario(std::initializer_list<const char*> Names) {
    for (const char* name : Names)
      AddSection(name, ScenarioSectionKey<T>(), [] { return std::unique_ptr<TScenarioSection>(new T()); });
  }

  // A request handler of T for a code (every sub-code), or for a code and a sub-code.
  template <class T, class R>
  void Request(uint8_t Code, R (T::*Fn)(const std::string&)) {
    AddRequest(Code, -1, Bind(Fn));
  }
  template <class T, class R>
  void Request(uint8_t Code, uint8_t Sub, R (T::*Fn)(const std::string&)) {
    AddRequest(Code, Sub, Bind(Fn));
  }

  template <class T, class R>
  void Fallback(uint8_t Code, R (T::*Fn)(const std::string&)) {
    AddRequest(Code, -1, Bind(Fn), true);
  }
  template <class T, class R>
  void Fallback(uint8_t Code, uint8_t Sub, R (T::*Fn)(const std::string&)) {
    AddRequest(Code, Sub, Bind(Fn), true);
  }

  template <class T>
  void Role(void (T::*Fn)(const TScenarioAccount&, TEnterWorldSpec&)) {
    FRole.push_back([Fn](TDevSession& s, const TScenarioAccount& a, TEnterWorldSpec& spec) { (Of<T>(s).*Fn)(a, spec); });
  }
  template <class T>
  void RoleBefore(const char* Step, void (T::*Fn)(const TScenarioAccount&, TEnterWorldSpec&)) {
    FRoleBefore.push_back(
        {Step, [Fn](TDevSession& s, const TScenarioAccount& a, TEnterWorldSpec& spec) { (Of<T>(s).*Fn)(a, spec); }});
  }
  template <class T>
  void Entry(void (T::*Fn)(const TScenarioAccount&)) {
    FEntry.push_back([Fn](TDevSession& s, const TScenarioAccount& a) { (Of<T>(s).*Fn)(a); });
  }
  template <class T>
  void EntryBefore(const char* Step, void (T::*Fn)(const TScenarioAccount&)) {
    FEntryBefore.push_back({Step, [Fn](TDevSession& s, const TScenarioAccount& a) { (Of<T>(s).*Fn)(a); }});
  }
  template <class T>
  void AfterEntry(void (T::*Fn)(const TScenarioAccount&)) {
    FAfterEntry.push_back([Fn](TDevSession& s, const TScenarioAccount& a) { (Of<T>(s).*Fn)(a); });
  }
  template <class T>
  void MapChange(void (T::*Fn)(int)) {
    FMapChange.push_back([Fn](TDevSession& s, int map) { (Of<T>(s).*Fn)(map); });
  }
  template <class T>
  void WalkEnd(bool (T::*Fn)(int, int)) {
    FWalkEnd.push_back([Fn](TDevSession& s, int x, int y) { return (Of<T>(s).*Fn)(x, y); });
  }
  template <class T>
  void WalkEndBefore(const char* Step, bool (T::*Fn)(int, int)) {
    FWalkEndBefore.push_back({Step, [Fn](TDevSession& s, int x, int y) { return (Of<T>(s).*Fn)(x, y); }});
  }
  template <class T>
  void Clock(void (T::*Fn)(uint64_t)) {
    FClock.push_back([Fn](TDevSession& s, uint64_t now) { (Of<T>(s).*Fn)(now); });
  }
  template <class T>
  void ClockBefore(const char* Step, void (T::*Fn)(uint64_t)) {
    FClockBefore.push_back({Step, [Fn](TDevSession& s, uint64_t now) { (Of<T>(s).*Fn)(now); }});
  }
  template <class T>
  void Tick(void (T::*Fn)(uint64_t)) {
    FTick.push_back([Fn](TDevSession& s, uint64_t elapsed) { (Of<T>(s).*Fn)(elapsed); });
  }
  template <class T>
  void TickBefore(const char* Step, void (T::*Fn)(uint64_t)) {
    FTickBefore.push_back({Step, [Fn](TDevSession& s, uint64_t elapsed) { (Of<T>(s).*Fn)(elapsed); }});
  }
  template <class T>
  void Event(bool (T::*Fn)(int)) {
    FEvent.push_back([Fn](TDevSession& s, int event) { return (Of<T>(s).*Fn)(event); });
  }
  template <class T>
  void Login(bool (T::*Fn)(const std::string&, const std::string&)) {
    FLogin.push_back([Fn](TDevSession& s, const std::string& a, const std::string& p) { return (Of<T>(s).*Fn)(a, p); });
  }

  template <class T>
  void ItemUse(void (T::*Fn)(uint16_t)) {
    FItemUse.push_back([Fn](TDevSession& s, uint16_t item) { (Of<T>(s).*Fn)(item); });
  }
  template <class T>
  void Busy(bool (T::*Fn)(uint64_t) const) {
    FBusy.push_back([Fn](const TDevSession& s, uint64_t elapsed) { return (Of<T>(s).*Fn)(elapsed); });
  }
  template <class T>
  void Pending(uint64_t (T::*Fn)() const) {
    FPending.push_back([Fn](const TDevSession& s) { return (Of<T>(s).*Fn)(); });
  }

  template <class F>
  struct TPlaced {
    std::string Step;  // the core's step the hook stands before
    F Fn;
  };
  struct TStateEntry {
    const void* Key = nullptr;
    TMake Make;
  };
  struct TSectionEntry {
    std::string Name;
    const void* Key = nullptr;
    std::function<std::unique_ptr<TScenarioSection>()> Make;
  };
  // The family's entry of a scenario section, null when the core reads it.
  const TSectionEntry* SectionOf(const std::string& Name) const;
  struct TRequestEntry {
    uint8_t Code = 0;
    int Sub = -1;  // -1: every sub-code
    TRequestFn Fn;
    bool Fallback = false;
  };
  const std::vector<TStateEntry>& States() const { return FStates; }
  // The handlers a message of Code (and sub-code Sub, -1 for a message of one byte)
  // goes to, in order.
  const std::vector<const TRequestEntry*>& RequestsOf(uint8_t Code) const { return FByCode[Code]; }
  const std::vector<TRoleFn>& RoleHooks() const { return FRole; }
  const std::vector<TPlaced<TRoleFn>>& RoleBeforeHooks() const { return FRoleBefore; }
  const std::vector<TAccountFn>& EntryHooks() const { return FEntry; }
  const std::vector<TAccountFn>& AfterEntryHooks() const { return FAfterEntry; }
  const std::vector<TPlaced<TAccountFn>>& EntryBeforeHooks() const { return FEntryBefore; }
  const std::vector<TPlaced<TTimeFn>>& TickBeforeHooks() const { return FTickBefore; }
  const std::vector<TPlaced<TTimeFn>>& ClockBeforeHooks() const { return FClockBefore; }
  const std::vector<TMapFn>& MapChangeHooks() const { return FMapChange; }
  const std::vector<TWalkFn>& WalkEndHooks() const { return FWalkEnd; }
  const std::vector<TPlaced<TWalkFn>>& WalkEndBeforeHooks() const { return FWalkEndBefore; }
  const std::vector<TTimeFn>& ClockHooks() const { return FClock; }
  const std::vector<TTimeFn>& TickHooks() const { return FTick; }
  const std::vector<TEventFn>& EventHooks() const { return FEvent; }
  const std::vector<TLoginFn>& LoginHooks() const { return FLogin; }
  const std::vector<TItemFn>& ItemUseHooks() const { return FItemUse; }
  const std::vector<TBusyFn>& BusyHooks() const { return FBusy; }
  const std::vector<TPendingFn>& PendingHooks() const { return FPending; }

 private:
  template <class T>
  static T& Of(const TDevSession& s);
  template <class T, class R>
  static TRequestFn Bind(R (T::*Fn)(const std::string&)) {
    return [Fn](TDevSession& s, const std::string& m) {
      if constexpr (std::is_same_v<R, bool>) {
        return (Of<T>(s).*Fn)(m);
      } else {
        (Of<T>(s).*Fn)(m);
        return true;
      }
    };
  }
  void AddState(const void* Key, TMake Make);
  void AddRequest(uint8_t Code, int Sub, TRequestFn Fn, bool Fallback = false);
  void AddSection(const char* Name, const void* Key, std::function<std::unique_ptr<TScenarioSection>()> Make);

  std::vector<TStateEntry> FStates;
  std::vector<TSectionEntry> FSections;
  std::vector<std::unique_ptr<TRequestEntry>> FRequests;
  std::vector<const TRequestEntry*> FByCode[256];
  std::vector<TRoleFn> FRole;
  std::vector<TPlaced<TRoleFn>> FRoleBefore;
  std::vector<TAccountFn> FEntry;
  std::vector<TAccountFn> FAfterEntry;
  std::vector<TPlaced<TAccountFn>> FEntryBefore;
  std::vector<TPlaced<TTimeFn>> FTickBefore;
  std::vector<TPlaced<TTimeFn>> FClockBefore;
  std::vector<TMapFn> FMapChange;
  std::vector<TWalkFn> FWalkEnd;
  std::vector<TPlaced<TWalkFn>> FWalkEndBefore;
  std::vector<TTimeFn> FClock;
  std::vector<TTimeFn> FTick;
  std::vector<TEventFn> FEvent;
  std::vector<TLoginFn> FLogin;
  std::vector<TItemFn> FItemUse;
  std::vector<TBusyFn> FBusy;
  std::vector<TPendingFn> FPending;
};

// Every module of the local server, registered once: the core's own (core/Core.cpp),
// then the families' (features/Families.cpp).
const TDevModules& DevModules();
void RegisterDevCore(TDevModules& m);
void RegisterDevFeatures(TDevModules& m);
