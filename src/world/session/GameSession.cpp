#include "world/session/GameSession.h"

#include <stdexcept>

#include "ui/MenuHandler.h"

TGameSession::TGameSession(const TGameModule& Modules, TSessionContext* Context)
    : FModules(Modules), FContext(Context) {
  for (const TGameModule::TStateEntry& e : FModules.States()) FStates.push_back(e.Make());
}

TGameSession::~TGameSession() {
  // The windows first (they may read the states), the last made first.
  while (!FWindows.empty()) {
    TOwnedWindow owned = std::move(FWindows.back());
    FWindows.pop_back();
    FreeWindow(owned);
  }
  while (!FStates.empty()) FStates.pop_back();
}

TFeatureState* TGameSession::StateByKey(const void* Key) const {
  const auto& entries = FModules.States();
  for (size_t i = 0; i < entries.size() && i < FStates.size(); ++i)
    if (entries[i].Key == Key) return FStates[i].get();
  return nullptr;
}

void TGameSession::Make(const void* Global) {
  const TGameModule::TWindowEntry* entry = FModules.WindowOf(Global);
  if (!entry) throw std::logic_error("a window no feature module registered was asked of the game session");
  TOwnedWindow owned{entry->Make(), entry};
  Twb_GrBasic* w = owned.Window.get();
  FWindows.push_back(std::move(owned));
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
