#pragma once
// The team contest query window: a contest query window with two queries, the own
// team's members and schedule and another team's (by a player's name). The answers of
// message 169 fill its lines; the history answer writes them itself.
#include <string>
#include <string_view>

#include "features/contests/ContestQueryForm.h"

class TPayloadReader;
class Tqor_NpcRaceForm : public TContestQueryForm {
 public:
  Tqor_NpcRaceForm();

  // Empties the lines, stops the own figure, makes the window modal and focuses it.
  void Open();
  // The answers (the bytes after the sub-code); each replaces the lines and stops at a
  // missing byte (TPayloadError), keeping the lines made.
  void ShowOwnSchedule(TPayloadReader& Answer);
  void ShowOtherSchedule(TPayloadReader& Answer);
  void ShowTopEight(TPayloadReader& Answer);
  void ShowTeamResults(TPayloadReader& Answer);
  void ShowTeamMembers(TPayloadReader& Answer);
  void ShowTeamRoster(TPayloadReader& Answer);

  void RequestOwnTeam();
  // The name prompt's answer: the own figure stops, and a non-empty name is asked for.
  void RequestOtherTeam(bool Ok, const std::string& Name);

 protected:
  void EntryClicked(int32_t Entry) override;
};

