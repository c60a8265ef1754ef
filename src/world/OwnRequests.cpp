/*
 * Gathers what a request needs from the own figure, role and command state, and hands it to the
 * matching builder. Where a request uses something up or moves it on, the new value is written
 * back to the role afterwards. When a needed sender, figure or role is absent, nothing is sent.
 */
#include "world/OwnRequests.h"

#include "net/requests/CartsRequests.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/GuardedRequests.h"
#include "net/requests/MovementRequests.h"
#include "world/CommandState.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

bool OwnFigureValues(TNetOwnFigure& figure) {
  const Twb_Man* own = OwnMan();
  if (!own) return false;
  figure.X = own->GetX();
  figure.Y = own->GetY();
  figure.MapNo = own->FMapNo;
  figure.Id = own->FId;
  return true;
}

int32_t OwnFigureId() {
  const Twb_Man* own = OwnMan();
  return own ? own->FId : 0;
}

void SendOwnWalkReport(int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
  TNetOwnFigure own;
  if (!wb_MsgSender || !OwnFigureValues(own)) return;
  Twb_Role* role = wb_Role1;
  TNetRace race;
  // A copy goes to the builder, which may change it; the three fields are stored back below, or
  // race progress would be lost.
  if (role) race = {role->FRaceRoute, role->FRaceCheckpoint, role->FRaceFinishOpen};
  SendWalkReport(*wb_MsgSender, fromX, fromY, toX, toY, own, role ? &race : nullptr);
  if (!role) return;
  role->FRaceRoute = race.Route;
  role->FRaceCheckpoint = race.Checkpoint;
  role->FRaceFinishOpen = race.FinishOpen;
}

bool SendOwnEventSum(int v, std::span<const int> list1, std::span<const int> list2, int32_t n) {
  TNetOwnFigure own;
  // Evaluated left to right, so the map number is read only after OwnFigureValues has filled it
  // in.
  return wb_MsgSender && OwnFigureValues(own) && SendEventSum(*wb_MsgSender, v, list1, list2, n, own.MapNo);
}

void SendOwnEventCheck(int a, int b) {
  TNetOwnFigure own;
  if (wb_MsgSender && OwnFigureValues(own)) SendEventCheck(*wb_MsgSender, a, b, own.MapNo);
}

void SendOwnCatchManScore(int score) {
  // The experience is read signed, as the mask wants it.
  if (wb_MsgSender && wb_Role1)
    SendCatchManScore(*wb_MsgSender, score, static_cast<int32_t>(wb_Role1->FCombatExp), wb_Role1->FId);
}

void SendOwnTeleport(int ch, int value) {
  if (!wb_MsgSender) return;
  const uint8_t place = wb_Role1 ? wb_Role1->FTeleportPlace : 0;
  const uint8_t tag = wb_CommandState ? wb_CommandState->FUseItemTag : 0;
  // The pending place is cleared only when the builder returns true, so other requests leave it
  // waiting.
  if (SendTeleportMsg(*wb_MsgSender, ch, value, place, tag) && wb_Role1) wb_Role1->FTeleportPlace = 0;
}
