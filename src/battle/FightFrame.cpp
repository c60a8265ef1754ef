// The battle's frame driver: the battle scene calls UpdateFrame once per drawn frame.
#include <algorithm>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"

uint8_t TDZ_Fight::UpdateFrame() {
  // Once the own unit is gone, nothing is stepped any more and the caller gets the stored code.
  if (FOwnGone != 0) return FOwnGone;
  UpdateUnits();
  FillGauges();
  if (FTimers[2]) FTimers[2]->Tick();
  const TDZ* scene = wb_DZ;
  if (!scene || scene->FModuleMarkingOff == 0) MarkModulesNearFocus();
  RunActionTicks();
  StepHints();
  ScrollView();
  RefreshUnitPixels();
  return 0;
}

void TDZ_Fight::RefreshUnitPixels() {
  // Started at 1, the counter lets one frame pass, then places the units on the next four frames
  // (3, 4, 5 and 6) and falls back to 0. Draw, previous and pixel positions are set alike each
  // time.
  if (FPixelRefresh == 1 || FPixelRefresh == 2) ++FPixelRefresh;
  if (FPixelRefresh < 3) return;
  const auto place = [&](Human* list, int32_t count) {
    for (int32_t i = 0; i < count; ++i) {
      Human& u = list[i];
      if (u.Used == 0) continue;
      const CellRd* c = Cell(u.Y, u.X);
      if (!c) continue;
      u.PixelX = u.PrevDrawX = u.DrawX = c->PixelX - 81 - FViewX;
      u.PixelY = u.PrevDrawY = u.DrawY = c->PixelY - 91 - FViewY;
    }
  };
  place(FPlayers, std::min<int32_t>(FPlayerCount, kUnits));
  place(FNpcs, std::min<int32_t>(FNpcCount, kUnits));
  MergeUnitLists();
  ++FPixelRefresh;
  if (FPixelRefresh > 6) FPixelRefresh = 0;
}
