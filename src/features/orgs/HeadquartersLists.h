#pragma once
// The read-only headquarters lists on one frame: the attack schedule (for each
// headquarters its holder and the time it next opens to attack) and the peak ranking
// of organisations by score. Each is filled from its server message, modal, and goes
// with its close button.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/Form.h"

class Twb_Button;

// A date-time as days since 30 December 1899 with the time as fraction, as
// "yyyy/mm/dd , hh:mm:ss"; empty for 0 and for any value that is no date (not finite,
// before year 1 or past year 9999).
std::string ScheduleTimeText(double Days);
// A day number of the same count as "yyyy/mm/dd".
std::string DayText(uint16_t Days);

// The schedule's message: eight records of an unused byte and an 8-byte date-time,
// headquarters 1..8. Records the message does not reach stay empty.
std::array<std::string, 8> ReadAttackSchedule(std::string_view Payload);

struct TPeakRanking {
  static constexpr size_t kRanks = 700;
  struct TEntry {
    uint32_t OrgId = 0;
    uint32_t Score = 0;
  };
  std::array<TEntry, kRanks> Entries{};
  // An id or score of 2^31 or more stopped the reading (the entries before stay).
  bool Malformed = false;
};
TPeakRanking ReadPeakRanking(std::string_view Payload);

class THeadquartersListForm : public Twb_Form {
 public:
  // At (105, 65), 599 x 422, on "alf001", with the close button.
  THeadquartersListForm();
  void Paint() override;
  void CloseClicked();
  Twb_Button* FClose = nullptr;
};

class TOzm_ViewOrgFightDay : public THeadquartersListForm {
 public:
  void Fill(std::string_view Payload);
  void Paint() override;
  std::array<std::string, 8> FTimes{};
};

class TOzm_IntegrationRankOrg : public THeadquartersListForm {
 public:
  void Fill(std::string_view Payload);
  void Paint() override;
  TPeakRanking FRanking;
};

inline TOzm_ViewOrgFightDay* wb_ViewOrgFightDay = nullptr;
inline TOzm_IntegrationRankOrg* wb_IntegrationRankOrg = nullptr;

// Opens the schedule with the message's rest; nothing while it is open.
void OpenAttackSchedule(const std::string& Payload);
// Opens the ranking, or fills the open one again.
void OpenPeakRanking(const std::string& Payload);
