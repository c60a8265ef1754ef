// The server messages whose handlers wait for their features: each names its
// place once per run when it arrives and is dropped. A family that comes to handle
// one of these codes takes its line out of here (a code registered twice stops the
// start).
#include "shell/stage/Dispatch.h"

void RegisterNotBuiltCodes(TDispatch& d) {
  d.NotBuilt(78, "OnOrgRecommend", "features/orgs");
  d.NotBuilt(80, "OnOrgAbdicate", "features/orgs");
  d.NotBuilt(81, "OnOrgRankChanged", "features/orgs");
  d.NotBuilt(82, "OnOrgFunds", "features/orgs");
  d.NotBuilt(83, "OnOrgTitleGranted", "features/orgs");
  d.NotBuilt(84, "OnOrgJoinRequest", "features/orgs");
  d.NotBuilt(85, "OnOrgJoinReply", "features/orgs");
  d.NotBuilt(86, "OnOrgExpelled", "features/orgs");
  d.NotBuilt(87, "OnOrgLeft", "features/orgs");
  d.NotBuilt(88, "OnOrgRankList", "features/orgs");
  d.NotBuilt(89, "OnOrgRules", "features/orgs");
  d.NotBuilt(91, "OnOrgLeaderRecalled", "features/orgs");
  d.NotBuilt(92, "OnOrgOnlineList", "features/orgs");
  d.NotBuilt(158, "OnManState158", "world");
  d.NotBuilt(173, "OnOrgWarRequest", "features/orgs");
  d.NotBuilt(186, "OnBoatMessage", "features/ships");
  d.NotBuilt(194, "OnSeaHeadquarters", "features/ships");
  d.NotBuilt(252, "HandleWarFieldMessage", "features/contests");
}
