// The houses module of the local server.
#include "devserver/features/houses/Houses.h"
#include "devserver/features/houses/HouseScenario.h"

#include "fixtures/RoleBlockWriter.h"
#include "net/ServerProbes.h"

void TDevHouses::AddHouseItems(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (a.Houses)
    spec.Bag.insert(spec.Bag.end(), {{49501, 0, 1}, {49501, 0, 1}, {49504, 0, 1}, {63063, 0, 1}, {56500, 0, 1}});
}

void RegisterDevHouses(TDevModules& m) {
  m.State<TDevHouses>();
  m.Scenario<TDevHouseScenario>({"estate", "house"});
  m.Role(&TDevHouses::AddHouseItems);
  m.MapChange(&TDevHouses::SendEstate);
  m.MapChange(&TDevHouses::SendHouseFurniture);
  m.MapChange(&TDevHouses::SendPlotVillage);
  m.WalkEnd(&TDevHouses::OnPlotVillageWalkEnd);
  m.WalkEnd(&TDevHouses::OnEstateWalkEnd);
  // After the trade, whose requests share the codes.
  for (uint8_t code : {wb_probe::kEstateProbeReplyCode, wb_probe::kHouseProbeReplyCode})
    m.Request(code, &TDevHouses::OnEstateProbeReply);
  for (uint8_t sub : {0x01, 0x18}) m.Request(0x9E, sub, &TDevHouses::OnPlotRequest);
  // The house's stalls take 9E 07, 0A, 10 .. 12, 14 .. 16, 1C, 1D, 21 and 24.
  for (uint8_t sub : {0x03, 0x04, 0x05, 0x06, 0x08, 0x09, 0x0B, 0x0C, 0x0D, 0x0F, 0x19, 0x1A, 0x1B, 0x1E, 0x1F, 0x20})
    m.Request(0x9E, sub, &TDevHouses::OnHousingRequest);
  m.Request(0x9E, 0x23, &TDevHouses::OnHouseServiceRequest);
  // The storage furniture takes the other 9D requests.
  for (uint8_t sub : {0x01, 0x02, 0x03}) m.Request(0x9D, sub, &TDevHouses::OnFurnishRequest);
}
