#pragma once
// A stage run in the game stage with the world entered: character 10001 on map 1000
// at (1200, 900), ready for the world's server messages.
#include "common/StageRun.h"
#include "fixtures/RoleBlockWriter.h"

namespace fuzz {

inline Twb_StageCtrl& EnterGameWorld(TStageRun& Run) {
  Twb_StageCtrl& ctrl = Run.Ctrl();
  ctrl.FRoleId = 10001;
  ctrl.FNextStage = 3;
  ctrl.ChangeStage();
  TEnterWorldSpec world;
  world.Id = 10001;
  world.Map = 1000;
  world.X = 1200;
  world.Y = 900;
  ctrl.DispatchServerMessage(30, WriteEnterWorld(world));
  return ctrl;
}

}  // namespace fuzz
