#pragma once
// The sect contest windows of one school: the query window (own schedule, a player's
// next match, a player's results) and the hall of fame that lists the winners of one
// edition. The scene's event effects open the query window; message 169 fills both.
#include <cstdint>
#include <string>
#include <string_view>

#include "features/contests/ContestQueryForm.h"

class TPayloadReader;
class Twb_FactionRaceForm : public TContestQueryForm {
 public:
  Twb_FactionRaceForm();

  uint16_t FSchool = 0;
  std::string FSchoolName;

  // Stores the school and its name, empties the lines and takes the focus.
  void OpenForSect(uint16_t School);
  // The answers of sub-code 8 for this window's school (the bytes after the school and
  // the kind); each replaces the lines and stops at a missing byte.
  void ShowOwnSchedule(TPayloadReader& Answer);
  void ShowPlayerSchedule(TPayloadReader& Answer);
  void ShowPlayerResults(TPayloadReader& Answer);

  // The own schedule is asked only in the window of the player's own school.
  void RequestOwnSchedule();
  void RequestPlayerSchedule(const std::string& Name);
  void RequestPlayerResults(const std::string& Name);

 protected:
  void EntryClicked(int32_t Entry) override;
};

class Twb_FactionHistoryForm : public TContestQueryForm {
 public:
  Twb_FactionHistoryForm();

  uint16_t FSchool = 0;
  std::string FSchoolName;

  // Stores the school, fills the lines with the edition's winners (one name, seven for
  // school 23) and takes the focus.
  void ShowEdition(uint16_t School, uint16_t Held, uint16_t Edition, TPayloadReader& Names);
  void RequestEdition(uint16_t Edition);

 protected:
  void EntryClicked(int32_t Entry) override;
};

// The name a contest window shows for a school: the sect table's name (built-in
// schools and the player-founded sects the table knows), else the school table's,
// empty when neither knows it.
std::string ContestSchoolName(uint16_t School);
// The hall-of-fame request of a school's edition (kind 8).
void SendSectHallOfFame(uint16_t School, uint16_t Edition);
