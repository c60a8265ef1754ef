/*
 * Reads the game's globals afresh on each call, so a context keeps no pointer of its own that
 * could go stale between world entries. GameContext prefers the context the session holds and
 * otherwise hands out one shared plain object.
 */
#include "world/session/SessionContext.h"

#include "engine/util/FrameClock.h"
#include "net/requests/MsgSender.h"
#include "world/Role.h"
#include "world/session/GameSession.h"

Twb_Role* TSessionContext::Role() const { return wb_Role1; }

Twb_MsgSender* TSessionContext::Requests() const { return wb_MsgSender; }

uint32_t TSessionContext::Now() const { return wb_NowTime; }

int32_t TSessionContext::OwnId() const { return wb_Role1 ? static_cast<int32_t>(wb_Role1->FId) : 0; }

TGameSession* TSessionContext::Session() const { return wb_GameSession; }

bool TSessionContext::MaySend() const { return wb_Role1 && wb_Role1->CanSendRequest(); }

TSessionContext& GameContext() {
  static TSessionContext plain;
  if (wb_GameSession)
    if (TSessionContext* own = wb_GameSession->Context()) return *own;
  return plain;
}
