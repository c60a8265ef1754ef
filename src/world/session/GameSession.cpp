#include "world/session/GameSession.h"

#include <algorithm>
#include <stdexcept>

#include "ui/MenuHandler.h"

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

TGameSession::TGameSession(const TGameModule& Modules, TSessionContext* Context)
    : FModules(Modules), FContext(Context) {
  LiveSessions().push_back(this);
  for (const TGameModule::TStateEntry& e : FModules.States()) FStates.push_back(e.Make());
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
  std::erase(LiveSessions(), this);
}

TFeatureState* TGameSession::StateByKey(const void* Key) const {
  const auto& entries = FModules.States();
  for (size_t i = 0; i < entries.size() && i < FStates.size(); ++i)
    if (entries[i].Key == Key) return FStates[i].get();
  return nullptr;
}

const TGameModule::TWindowEntry* TGameSession::EntryOf(const void* Global) const {
  const TGameModule::TWindowEntry* entry = FModules.WindowOf(Global);
  if (!entry) throw std::logic_error("a window no feature module registered was asked of the game session");
  return entry;
}

void TGameSession::Make(const void* Global) {
  const TGameModule::TWindowEntry* entry = EntryOf(Global);
  if (!entry->Make) throw std::logic_error("a window its opening makes was asked of the game session");
  Keep(entry->Make(), entry);
}

void TGameSession::Keep(std::unique_ptr<Twb_GrBasic> Window, const TGameModule::TWindowEntry* Entry) {
  Twb_GrBasic* w = Window.get();
  FWindows.push_back(TOwnedWindow{std::move(Window), Entry});
  if (wb_MenuHandler) wb_MenuHandler->AddForm(w);
}

void TGameSession::FreeWindow(TOwnedWindow& Owned) {
  Twb_GrBasic* w = Owned.Window.get();
  if (Twb_MenuHandler* h = wb_MenuHandler) {
    h->RemoveForm(w);
    h->CancelShow(w);
    h->CancelHide(w);
  }
  Owned.Entry->Forget(w);
  Owned.Window.reset();
}

void TGameSession::Release(const Twb_GrBasic* Window) {
  for (auto it = FWindows.begin(); it != FWindows.end(); ++it) {
    if (it->Window.get() != Window) continue;
    it->Entry->Forget(Window);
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
