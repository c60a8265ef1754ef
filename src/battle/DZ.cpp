/*
 * Defines the global battle scene, its role-information queries and its teardown.
 */
#include "battle/DZ.h"

#include "battle/DZ_Fight.h"
#include "battle/MyImage.h"
#include "engine/MrgFile.h"
#include "net/requests/FightRequests.h"
#include "scene/SC_SceneHandle.h"
#include "engine/util/NotBuilt.h"

#include "platform/Application.h"
#include "platform/Files.h"

TLinkedGlobal<TDZ, TFightStartState, &wb_FightStart> wb_DZ;

void TDZ::QueryRoleInfo(int kind, int64_t value) {
  if (kind < 0 || static_cast<size_t>(kind) >= FWaitFlags.size()) return;
  if (wb_MsgSender) SendRoleInfoQuery(*wb_MsgSender, kind, value);
  FWaitFlags[static_cast<size_t>(kind)] = 0;
  FInfoValues[static_cast<size_t>(kind)] = 0;
}


TDZ::TDZ() = default;
TDZ::~TDZ() {
  // FFight is freed after this body, so the global pointer is cleared first, but only if it refers
  // to this scene's own battle.
  if (FFight && wb_DZ_Fight == FFight.get()) wb_DZ_Fight = nullptr;
}
