#include "battle/DZ.h"

#include "battle/DZ_Fight.h"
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

bool TDZ::LoadRandomTable() {
  std::string data;
  if (!ReadWholeFile(FDataDir + "FightDat\\RandomTab.Dat", data) || data.size() < FRandomTable.size()) {
    if (Application) Application->MessageBox("RandomTab.Dat Error", "", MB_OK);
    return false;
  }
  FRandomTable.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(FRandomTable.size()));
  return true;
}

TDZ::TDZ() = default;
TDZ::~TDZ() {
  if (FFight && wb_DZ_Fight == FFight.get()) wb_DZ_Fight = nullptr;
}
