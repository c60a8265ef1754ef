#pragma once
// The daily login gift window "每日登入好礼": sixteen days of the login streak's table
// with the current day marked, and the claim of today's gift. The streak state lives in
// the own role (the server's word: the day in the low byte, the claimed flag in the
// high byte, and the calendar day it belongs to); every paint works the current day
// out again, so a new state or midnight shows at once.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "ui/Form.h"

struct DayLoginRecord;
class TDayLoginItemTBManager;
class Twb_OrderImage;

namespace day_login {

struct TLoginDay {
  int32_t Day = 1;
  bool Claimed = false;
};
// The day the streak stands at Today: the stored day (and flag) on the stored date;
// the next day (back to 1 past the table's last) the day after a claimed one; day 1,
// not claimed, after a missed claim, a longer gap or a date in the future.
TLoginDay CurrentDay(uint16_t State, int64_t Date, int64_t Today, int32_t MaxDay);
// The first of the sixteen days shown.
int32_t FirstShownDay(int32_t Day, int32_t MaxDay);
// "%sX%d" of each pair with an item and a count, joined by "+".
std::string RewardText(const DayLoginRecord& Row, const std::function<std::string(uint16_t)>& NameOf);

enum class TClaim { Send, AlreadyClaimed, Refused };
// The claim on the stored state: refused as claimed on the stored date with the flag
// set; refused for no row, or when the gift's weight does not fit below the maximum
// load or its pieces would reach 300 items.
TClaim CheckClaim(uint16_t State, int64_t Date, int64_t Today, const TDayLoginItemTBManager& Table,
                  const std::function<int32_t(uint16_t)>& WeightOf, int32_t Load, int32_t MaxLoad, int32_t Held);

// Today as the login dates count it: whole days since 30 December 1899, local time.
int64_t Today();

}  // namespace day_login

class TDay_Login : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 160, kTop = 35;
  // The claim label's rectangle, relative to the window's corner.
  static constexpr TRect kClaimRect{355, 400, 455, 425};

  TDay_Login();
  ~TDay_Login() override;

  void Open();
  void Close();
  void ClaimReward();

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;

 private:
  void PaintRows();
  int32_t FBack = -1, FPanel = -1, FUnderline = -1;
  std::array<Twb_OrderImage*, 3> FShown{};
};

