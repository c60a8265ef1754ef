#include "battle/DZ.h"

#include "battle/DZ_Fight.h"
#include "battle/MyImage.h"
#include "engine/MrgFile.h"
#include "scene/SC_SceneHandle.h"
#include "engine/util/NotBuilt.h"

#include "net/requests/MsgSender.h"
#include "platform/Application.h"
#include "platform/Files.h"

TLinkedGlobal<TDZ, TFightStartState, &wb_FightStart> wb_DZ;

void TDZ::QueryRoleInfo(int kind, int64_t value) {
  if (kind < 0 || static_cast<size_t>(kind) >= FWaitFlags.size()) return;
  if (wb_MsgSender) wb_MsgSender->SendRoleInfoQuery(kind, value);
  FWaitFlags[static_cast<size_t>(kind)] = 0;
  FInfoValues[static_cast<size_t>(kind)] = 0;
}

namespace {
// The unit cap of the combined unit list by battle kind and map.
uint8_t UnitCap(uint8_t Kind, int32_t Map) {
  if (Kind == 5 || (Kind >= 11 && Kind <= 15) || Kind == 28 || Kind == 29) return 250;
  if (Kind == 3 && Map == 21208) return 55;
  if (Kind == 3 && ((Map >= 5601 && Map <= 5603) || (Map >= 16015 && Map <= 16017))) return 250;
  return 50;
}
}  // namespace

TDZ::TDZ() = default;
TDZ::~TDZ() {
  if (FFight && wb_DZ_Fight == FFight.get()) wb_DZ_Fight = nullptr;
}

void TDZ::EnterBattle(uint8_t Kind, int32_t Map) {
  if (!wb_DZ_Fight) {
    FFight = TDZ_Fight::Create(Kind, FNoMusic != 0);
    if (!FFight) {
      FCreateFailed = 1;
      return;
    }
    wb_DZ_Fight = FFight.get();
  }
  TDZ_Fight& f = *wb_DZ_Fight;
  f.FMapId = Map;
  f.FMouseX = 400;
  f.FMouseY = 300;
  f.FUnitCount = UnitCap(Kind, Map);
  // The battle's first frame and its marker pictures (a second entry replaces them).
  FFirstFramePending = 1;
  LoadThirteenPictures();
  NotBuilt("battle", "TDZ.EnterBattle: the own unit's values, the per-battle bytes and the merged unit list");
}

void TDZ::LeaveBattle() {
  FreeThirteenPictures();
  NotBuilt("features/martial", "TDZ.LeaveBattle: the martial-art move effects are released");
  if (wb_DZ_Fight == FFight.get()) wb_DZ_Fight = nullptr;
  TDZ_Fight::Destroy(std::move(FFight), FNoMusic != 0);
  ClearEffectSlots();
}
