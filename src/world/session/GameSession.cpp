#include "world/session/GameSession.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "ui/MenuHandler.h"
#include "world/WorldState.h"

namespace {
// The sessions alive now (a test may keep one beside the stage's): a window freed by
// another hand is let go of by whichever made it, even while that session is being
// freed and no longer the current one.
std::vector<TGameSession*>& LiveSessions() {
  static std::vector<TGameSession*> live;
  return live;
}
}  // namespace

void ReleaseSessionWindow(const Twb_GrBasic* Window) {
  for (TGameSession* s : LiveSessions()) s->Release(Window);
}

void DismissSessionWindow(Twb_GrBasic* Window) {
  if (wb_GameSession) wb_GameSession->Release(Window);
  DismissForm(Window);
}

TGameSession::TGameSession(const TGameModule& Modules, TSessionContext* Context)
    : FModules(Modules), FContext(Context), FWorld(std::make_unique<TWorldState>()) {
  for (const TGameModule::TStateEntry& e : FModules.States()) FStates.push_back(e.Make(*this));
  LayOutSlots();
  // Only a session that came whole is told of windows freed by another hand.
  LiveSessions().push_back(this);
}

void TGameSession::ThrowNoState() {
  throw std::logic_error("a window's state no feature module registered was asked of the game session");
}

void TGameSession::LayOutSlots() {
  // The slot of every registered window in this session: a global's own address, or
  // the member's address in this session's state. A slot whose state no module made is
  // left out (asking for it is a fault); two windows on one slot stop the entry.
  for (const TGameModule::TWindowEntry& e : FModules.Windows()) {
    TFeatureState* state = nullptr;
    if (e.StateKey && !(state = StateByKey(e.StateKey))) continue;
    FSlots.push_back(TSlot{e.SlotIn(state), &e});
  }
  std::sort(FSlots.begin(), FSlots.end(), [](const TSlot& a, const TSlot& b) {
    return std::less<const void*>()(a.Address, b.Address);
  });
  for (size_t i = 1; i < FSlots.size(); ++i)
    if (FSlots[i].Address == FSlots[i - 1].Address) throw std::logic_error("a feature window registered twice");
}

TGameSession::~TGameSession() {
  // The windows first (they may read the states), the last made first. Each is taken
  // off the list before it is freed: one whose destructor frees another of the list
  // has it let go of here.
  while (!FWindows.empty()) {
    TOwnedWindow owned = std::move(FWindows.back());
    FWindows.pop_back();
    FreeWindow(owned);
  }
  while (!FStates.empty()) FStates.pop_back();
  FWorld.reset();
  std::erase(LiveSessions(), this);
}

TFeatureState* TGameSession::StateByKey(const void* Key) const {
  if (Key == FeatureStateKey<TWorldState>()) return FWorld.get();
  const auto& entries = FModules.States();
  for (size_t i = 0; i < entries.size() && i < FStates.size(); ++i)
    if (entries[i].Key == Key) return FStates[i].get();
  return nullptr;
}

const TGameModule::TWindowEntry* TGameSession::EntryOf(const void* Global) const {
  auto it = std::lower_bound(FSlots.begin(), FSlots.end(), Global, [](const TSlot& s, const void* a) {
    return std::less<const void*>()(s.Address, a);
  });
  if (it == FSlots.end() || it->Address != Global)
    throw std::logic_error("a window no feature module registered was asked of the game session");
  return it->Entry;
}

void TGameSession::Make(void* Global) {
  const TGameModule::TWindowEntry* entry = EntryOf(Global);
  if (!entry->Make) throw std::logic_error("a window its opening makes was asked of the game session");
  Keep(entry->Make(Global), entry, Global);
}

void TGameSession::Keep(std::unique_ptr<Twb_GrBasic> Window, const TGameModule::TWindowEntry* Entry, void* Slot) {
  Twb_GrBasic* w = Window.get();
  FWindows.push_back(TOwnedWindow{std::move(Window), Entry, Slot});
  if (wb_MenuHandler) wb_MenuHandler->AddForm(w);
}

void TGameSession::FreeWindow(TOwnedWindow& Owned) {
  Twb_GrBasic* w = Owned.Window.get();
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->RemoveForm(w);
    h->CancelShow(w);
    h->CancelHide(w);
  }
  Owned.Entry->Forget(Owned.Slot, w);
  Owned.Window.reset();
}

void TGameSession::Release(const Twb_GrBasic* Window) {
  for (auto it = FWindows.begin(); it != FWindows.end(); ++it) {
    if (it->Window.get() != Window) continue;
    it->Entry->Forget(it->Slot, Window);
    (void)it->Window.release();
    FWindows.erase(it);
    return;
  }
}

bool TGameSession::Owns(const Twb_GrBasic* Window) const {
  for (const TOwnedWindow& o : FWindows)
    if (o.Window.get() == Window) return true;
  return false;
}
