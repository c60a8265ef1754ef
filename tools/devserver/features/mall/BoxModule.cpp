// The treasure boxes' module of the local server.
#include "devserver/features/mall/Boxes.h"

void RegisterDevTreasureBoxes(TDevModules& m) {
  m.State<TDevTreasureBoxes>();
  m.Role(&TDevTreasureBoxes::SetTreasureBoxRole);
  m.Event(&TDevTreasureBoxes::OnTreasureBoxEvent);
  m.Request(0x31, &TDevTreasureBoxes::OnTreasureBoxRequest);
}
