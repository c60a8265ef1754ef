// The strong box's part of the trade module: its code window and the storage window
// for it and the porter, and the window of the advanced-item repair.
#include "features/trade/StrongBoxForms.h"
#include "features/trade/Wix_HighLevelSkillRepair.h"
#include "world/session/GameModule.h"
#include "features/trade/TradeState.h"

void RegisterTradeStrongBox(TGameModule& m) {
  m.Window(&TTradeState::wb_ApplyStrongBox);
  m.Window(&TTradeState::wb_SaveStuffForm);
  m.Window(&TTradeState::wb_HighLevelSkillRepair);
}
