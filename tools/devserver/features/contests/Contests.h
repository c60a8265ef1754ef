#pragma once
// The contests on the local server: the contest host and the contest windows, the
// champion-king contest, the team contest, the arena steward's events, the famous-sect
// war, the bounty master and the event grounds.
#include <array>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevContests final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;

  // The contest host's sign-up and prize replies, and the contest windows' requests
  // (Contests.cpp).
  bool OnContestEvent(int event);
  bool OnContestRequest(const std::string& message);
  // The champion-king contest of a "king = yes" account (KingContest.cpp): the maze map
  // in the bag; after the world the recommendation ranking, the team table and the map
  // events; the team requests (31 66, 67, 68) answered with the team's new record, the
  // leave also with the prize list, the withdrawal (31 6A) with the box's close and the
  // contest small game.
  void SetKingRole(const TScenarioAccount& a, TEnterWorldSpec& spec);
  void SendKingContest(const TScenarioAccount& a);
  bool OnKingRequest(const std::string& message);
  // The team contest's requests of a "team_contest = yes" account (TeamContest.cpp):
  // true when the request was the team contest's.
  bool OnTeamContestRequest(const std::string& message);
  // The arena steward's event checks and the answers to his invitations of an
  // "event_contests = yes" account (EventContests.cpp).
  bool OnEventContestsEvent(int event);
  bool OnInvitationAnswer(const std::string& message);
  // The steward's contest battle: two seconds into the demo battle it asked for, the
  // event battle's values (169/28, 40, 45, 118, 191, 196, 197) come once.
  void TickEventBattle(uint64_t elapsedMs);
  // The story prologue's answers (9B 1C): its timeout and the task prompt's choice.
  bool OnPrologueAnswer(const std::string& message);
  // The famous-sect war (FamousWar.cpp): the organiser's war check gives the war gold
  // (50/39) and the match list (50/31); the war's 31 requests are answered.
  bool OnFamousWarEvent(int event);
  bool OnFamousWarRequest(const std::string& message);
  // The bounty master (Bounty.cpp): his pay (an event check) comes as the reward, the
  // permit's time and gift values; the permit's request (65) is answered (116) with the
  // permit once and refused after; a posting (64) is logged.
  bool OnBountyEvent(int event);
  void OnBountyRequest(const std::string& message);
  // The event grounds (EventGrounds.cpp): arriving in the contest arena brings its
  // stage (169/174), arriving in the quiz hall the quiz event (50/45 with 1) and its
  // first question (50/12).
  void OnEventGroundEntered(int map);

 private:
  std::array<std::vector<std::string>, 20> FKingTeams;
  bool FBountyPermitGiven = false;
  bool FEventBattleAsked = false;
};
