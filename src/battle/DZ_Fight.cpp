#include "battle/DZ_Fight.h"

#include "engine/util/FileLog.h"

TDZ_Fight* wb_DZ_Fight = nullptr;

void TDZ_Fight::RebuildCommandList() {
  // The battle's commands are drawn from the weapon in hand; the list itself comes
  // with the battle commands.
  WriteLog("battle: the command list is not built yet; the weapon change is noted only");
}
