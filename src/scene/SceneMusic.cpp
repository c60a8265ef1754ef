// The background music of a map: the towns and the sea have pieces of their own, every
// other map one of two pieces picked when the map is entered.
#include "engine/util/FrameClock.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"

int32_t Twb_SceneCtrl::GetMusicKind() const {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const int32_t n = own ? own->GetMapNo() : FMapNo;
  const int32_t hundreds = n / 100;
  if (hundreds == 13 || hundreds == 28 || hundreds == 33 || hundreds == 81 || (n >= 20 && n <= 24) ||
      (n >= 56 && n <= 60))
    return 2;
  if (n >= 9801 && n <= 9899) return 3;
  return (wb_NowTime & 1) != 0 ? 1 : 4;
}

