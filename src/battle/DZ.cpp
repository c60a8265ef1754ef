#include "battle/DZ.h"

#include "platform/Application.h"
#include "platform/Files.h"

TDZ* wb_DZ = nullptr;

bool TDZ::LoadRandomTable() {
  std::string data;
  if (!ReadWholeFile(FDataDir + "FightDat\\RandomTab.Dat", data) || data.size() < FRandomTable.size()) {
    if (Application) Application->MessageBox("RandomTab.Dat Error", "", MB_OK);
    return false;
  }
  FRandomTable.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(FRandomTable.size()));
  return true;
}
