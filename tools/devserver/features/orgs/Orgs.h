#pragma once
// The organisations on the local server: the own seat, money and a zone bid after the
// entry; the requests to another organisation (88), the answers to its questions (89)
// and its merge question (4F 02 ..), the member list (4F 07) and the war news; an
// expel (50) logged. The organisation windows: the panel (51: the members on line,
// the rules), the rules, rank and title saves (46, 48, 4D) and the answer to an
// invitation (4F 00 / 01) logged, and the timed invitation (84). The headquarters
// guards and lists on its ground, the road encounter of the scene, and the attack
// time's booking (94 09, 94 0A).
#include <cstdint>
#include <string>

#include "devserver/DevFeature.h"

// The own money the organisation state (82) gives the character after the world.
inline constexpr uint32_t kDevOrgOwnMoney = 5000;

class TDevOrgs final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  // The own character's seat, money, a war question and the zone bids.
  void SendOrgState(const TScenarioAccount& a);
  void OnOrgDiplomacy(const std::string& m);
  void OnOrgExpel(const std::string& m);
  void OnOrgPanelRequest(const std::string& m);
  void OnOrgWindowRequest(const std::string& m);
  // 4F: the answer to an invitation (00, 01) or the diplomacy's merge and lists.
  void OnOrgAnswer(const std::string& m);
  void TickOrgInvitation(uint64_t elapsedMs);
  bool OnHeadquartersTalkWalkEnd(int x, int y);
  void OnHeadquartersBooking(const std::string& m);

 private:
  // The member list (173/16) asked for by the expel window's link (4F 07), and the war
  // news (173/10) of a declaration against the player's organisation with the aid it
  // asked of AidTarget.
  void SendOrgMemberList();
  void SendWarNews(const std::string& AidTarget);
  bool FOrgInvited = false;
};
