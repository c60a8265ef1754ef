// The sea headquarters module of the local server: the base, its hall and maze, and the
// move to another server.
#include "devserver/features/ships/SeaBase.h"

void RegisterDevSeaBase(TDevModules& m) {
  m.State<TDevSeaBase>();
  m.Request(0xA6, &TDevSeaBase::OnSeaBaseRequest);
  m.Request(0xA5, &TDevSeaBase::OnShipConvertRequest);
  // The moved character's login comes after the other modules' logins.
  m.Login(&TDevSeaBase::OnMovedLogin);
  // The base member's bag before what the character carries; the move's end after the
  // entry's arts.
  m.RoleBefore("seabase", &TDevSeaBase::AddSeaBaseItems);
  m.EntryBefore("movedone", &TDevSeaBase::SendMoveDone);
  m.MapChange(&TDevSeaBase::SendSeaHall);
  m.WalkEnd(&TDevSeaBase::OnSeaWalkEnd);
  // The maze's tick before the battles'.
  m.TickBefore("maze", &TDevSeaBase::TickMaze);
}
