#pragma once
// The read-only headquarters lists on one frame: the bidding list of a headquarters
// (which organisations bid how much), the attack schedule (for each headquarters its
// holder and the time it next opens to attack) and the peak ranking of organisations
// by score. Each is filled from its server message, modal, and goes
// with its close button.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_ScrollButton;

// A date-time as days since 30 December 1899 with the time as fraction, as
// "yyyy/mm/dd , hh:mm:ss"; empty for 0 and for any value that is no date (not finite,
// before year 1 or past year 9999).
std::string ScheduleTimeText(double Days);
// A day number of the same count as "yyyy/mm/dd".
std::string DayText(uint16_t Days);

// The schedule's message: eight records of an unused byte and an 8-byte date-time,
// headquarters 1..8. Records the message does not reach stay empty.
std::array<std::string, 8> ReadAttackSchedule(std::string_view Payload);

// The bids of a bidding list: a length byte, that many bytes of the organisation's
// name and its price (signed 64-bit), until the message ends.
struct TBids {
  struct TBid {
    std::string Name;
    int64_t Price = 0;
  };
  std::vector<TBid> Rows;
  // The message ended inside a record, which is dropped.
  bool Cut = false;
};
TBids ReadBids(std::string_view Payload);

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

class TOzm_OrgCompetePrice : public THeadquartersListForm {
 public:
  static constexpr int32_t kRowsShown = 11;
  static constexpr int32_t kThumbMin = 100, kThumbMax = 305;

  TOzm_OrgCompetePrice();
  void Fill(int32_t Headquarters, std::string_view Payload);
  void ScrollUp();
  void ScrollDown();
  void PlaceThumb();
  void OnThumbMove();
  // The shown row (0-based) at the screen point, -1 none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  std::string FTitle;
  std::vector<std::string> FNames, FPrices;
  int32_t FRowCount = 0, FShownCount = 0, FTopRow = 0, FSelected = -1;
  Twb_Button *FUp = nullptr, *FDown = nullptr;
  Twb_ScrollButton* FThumb = nullptr;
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

// Opens the bidding list of headquarters 1..8; nothing while one is open.
void OpenBiddingList(int32_t Headquarters, const std::string& Payload);
// Opens the schedule with the message's rest; nothing while it is open.
void OpenAttackSchedule(const std::string& Payload);
// Opens the ranking, or fills the open one again.
void OpenPeakRanking(const std::string& Payload);
