#pragma once
// The game stage with the world entered: the own character 10001 on map 1000 at
// (1200, 900), for the targets of messages that need a world to act on.
#include "fixtures/RoleBlockWriter.h"
#include "shell/stage/StageCtrl.h"

namespace fuzz {

inline void EnterWorld(Twb_StageCtrl& ctrl) {
  ctrl.FRoleId = 10001;
  ctrl.FNextStage = 3;
  ctrl.ChangeStage();
  TEnterWorldSpec world;
  world.Id = 10001;
  world.Map = 1000;
  world.X = 1200;
  world.Y = 900;
  ctrl.DispatchServerMessage(30, WriteEnterWorld(world));
}

}  // namespace fuzz
