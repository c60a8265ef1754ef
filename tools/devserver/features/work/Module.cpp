// The work module of the local server: gathering, the farm, jobs and rest, and the
// advanced life skills.
#include "devserver/features/work/Work.h"

void RegisterDevWork(TDevModules& m) {
  m.State<TDevWork>();
  // A work step falls due before the scenario's notices; the zone holders and the
  // advanced skills come with the entry before the server's clock.
  m.ClockBefore("notices", &TDevWork::SendDueWork);
  m.EntryBefore("clock", &TDevWork::SendZoneHolders);
  m.EntryBefore("clock", &TDevWork::SendAdvancedSkills);
  m.MapChange(&TDevWork::SendFarm);
  m.Request(0x5A, &TDevWork::OnWorkRequest);
  m.Request(0x5B, &TDevWork::OnSowRequest);
  m.Request(0x5C, &TDevWork::OnFarmRequest);
  m.Request(0x57, &TDevWork::OnRestRequest);
  m.Request(0xA0, &TDevWork::OnAdvancedSkillRequest);
}
