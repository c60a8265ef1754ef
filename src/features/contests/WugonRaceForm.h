#pragma once
// The martial-arts contest windows: the query window of one hero-board group (own
// schedule, a player's next match, a player's results, the top eight) and the history
// window that lists the ranked names of one edition. The conference pop-up opens the
// query window; message 169 fills both.
#include <cstdint>
#include <string>
#include <string_view>

#include "features/contests/ContestQueryForm.h"

class TPayloadReader;
class Twb_WugonRaceForm : public TContestQueryForm {
 public:
  Twb_WugonRaceForm();

  uint8_t FGroup = 1;

  // Stores the group, empties the lines and takes the focus.
  void OpenForGroup(uint8_t Group);
  // The answers of sub-code 5 (the bytes after the group and the kind); each replaces
  // the lines and stops at a missing byte (TPayloadError), keeping the lines made.
  void ShowOwnSchedule(TPayloadReader& Answer);
  void ShowPlayerSchedule(TPayloadReader& Answer);
  void ShowPlayerResults(TPayloadReader& Answer);
  void ShowTopEight(TPayloadReader& Answer);

  void RequestOwnSchedule();
  void RequestPlayerSchedule(const std::string& Name);
  void RequestPlayerResults(const std::string& Name);
  void RequestTopEight();

 protected:
  void EntryClicked(int32_t Entry) override;
};

class Twb_WugonHistoryForm : public TContestQueryForm {
 public:
  Twb_WugonHistoryForm();

  // Fills the lines with the edition's ranked names and takes the focus.
  void ShowEdition(uint16_t Held, uint16_t Edition, TPayloadReader& Names);
  // The history request of an edition, with the hero-board group when one was chosen.
  void RequestEdition(uint16_t Edition);

 protected:
  void EntryClicked(int32_t Entry) override;
};

// The query menu; its first three entries are the sect contest window's menu.
extern const char* const kContestQueryMenu[4];
