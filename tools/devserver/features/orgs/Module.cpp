// The organisations module of the local server.
#include "devserver/features/orgs/Orgs.h"

// Splits 4F by its second byte: 00 and 01 answer an invitation, 05 to 07 belong to the merge and
// member list.
void TDevOrgs::OnOrgAnswer(const std::string& m) {
  // A lone code byte counts as sub 0, which the window handler then drops as shorter than six
  // bytes.
  const uint8_t sub = m.size() > 1 ? static_cast<uint8_t>(m[1]) : 0;
  if (sub <= 1) OnOrgWindowRequest(m);
  else OnOrgDiplomacy(m);
}

void RegisterDevOrgs(TDevModules& m) {
  m.State<TDevOrgs>();
  m.Entry(&TDevOrgs::SendOrgState);
  m.Tick(&TDevOrgs::TickOrgInvitation);
  m.WalkEnd(&TDevOrgs::OnHeadquartersTalkWalkEnd);
  for (uint8_t code : {0x88, 0x89}) m.Request(code, &TDevOrgs::OnOrgDiplomacy);
  m.Request(0x4F, &TDevOrgs::OnOrgAnswer);
  m.Request(0x51, &TDevOrgs::OnOrgPanelRequest);
  m.Request(0x50, &TDevOrgs::OnOrgExpel);
  // The shared handler tells these codes apart by m[0].
  for (uint8_t code : {0x46, 0x48, 0x4D}) m.Request(code, &TDevOrgs::OnOrgWindowRequest);
  for (uint8_t sub : {0x09, 0x0A}) m.Request(0x94, sub, &TDevOrgs::OnHeadquartersBooking);
}
