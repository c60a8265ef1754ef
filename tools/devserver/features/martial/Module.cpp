// The martial arts' module of the local server: the arts account's windows, the demo
// teacher's study and the practice.
#include "devserver/features/martial/Martial.h"
#include "devserver/features/martial/MeridiansScenario.h"

void RegisterDevMartial(TDevModules& m) {
  m.State<TDevMartial>();
  // The arts account's arts, and its pill and whistle after the demo's bag (put in
  // before it, the bag's filling dropped them); the study values follow the value
  // lists, the art windows the server's clock.
  m.Role(&TDevMartial::SetArtsRole);
  m.EntryBefore("panel", &TDevMartial::SendStudyValues);
  m.EntryBefore("arts", &TDevMartial::SendArtWindows);
  m.ItemUse(&TDevMartial::SendAttributeWindow);
  m.Request(0x8D, &TDevMartial::OnAttributeAllocation);
  m.Request(0x5E, &TDevMartial::OnStudyStep);
  m.Request(0x63, &TDevMartial::OnPracticeRequest);
  m.Request(0x31, &TDevMartial::OnUniquePointRequest);
  m.Request(0x31, &TDevMartial::OnAllotmentRequest);
  m.Request(0x9B, &TDevMartial::OnCompanionSwitches);
  m.Request(0x60, &TDevMartial::OnReadBook);
  m.Request(0x61, &TDevMartial::OnSelectWugon);
  // The meridians account's role, its values and the doctor after every module's entry
  // (the study values' combat experience comes before), his treatment and his event.
  m.Scenario<TDevMeridiansScenario>({"meridians"});
  m.Role(&TDevMartial::SetMeridiansRole);
  m.AfterEntry(&TDevMartial::SendMeridiansValues);
  m.Request(0x9E, 0x38, &TDevMartial::OnMeridianTreatment);
  m.Event(&TDevMartial::OnDoctorEvent);
}
