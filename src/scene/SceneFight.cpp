// The client's half of a fight start: the battle scene's set-up that the attack
// request carries.
#include <random>

#include "battle/DZ.h"
#include "engine/util/FrameClock.h"
#include "scene/Fep_Draw.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"

void Twb_SceneCtrl::PrepareFight(int32_t& Target, uint8_t Flag, uint8_t Flag2, uint8_t TargetKind,
                                 uint8_t Value, uint8_t Mode) {
  if (!wb_DZ) return;
  TDZ::TFightStart& f = wb_DZ->FStart;
  f.StartFlag = Flag;
  f.SecondFlag = Flag2;
  f.TargetKind = TargetKind;
  if (TargetKind == 0) Target += 100'000'000;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  switch (FSceneKind) {
    case 0:
      f.GroundKind = 4;
      if (wb_Draw && own) {
        wb_Draw->ComputeFightGround(static_cast<uint16_t>(own->GetX()), static_cast<uint16_t>(own->GetY()),
                                    own->FDir);
        f.GroundId = wb_Draw->FFightGround;
      }
      break;
    case 1:
      f.GroundKind = 1;
      if (wb_SceneHandle && own)
        f.GroundId = wb_SceneHandle->NearestBattleArea(own->GetX(), own->GetY()) + FMapNo * 100;
      break;
    case 6:
      f.GroundKind = 5;
      f.GroundId = FMapNo;
      break;
    default: break;
  }
  if (FMapNo == 1801) {
    f.GroundKind = 8;
    f.GroundId = 990200;
  }
  f.StartValue = Value;
  f.AttackMode = static_cast<int8_t>(Mode);
  static std::minstd_rand seed(wb_NowTime);
  f.Seed = static_cast<uint32_t>(seed() % 113'465'536u);
}
