#pragma once
// The holder's booking of the next attack time of his headquarters: the server offers
// a date and names the slots other headquarters hold; the leader picks one of five
// time slots in the drop-down list and confirms (94 0A and the slot code).
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Form.h"
#include "ui/PopForm.h"

class Twb_Button;
class TOzm_SetOrgFightDay;

// The message's layout: the day number, then up to eight (slot code, headquarters)
// pairs; pairs the message does not reach are free (0, 0).
struct TAttackBookings {
  uint16_t Day = 0;
  std::array<uint8_t, 8> Slot{};
  std::array<uint8_t, 8> Headquarters{};
};
TAttackBookings ReadAttackBookings(std::string_view Payload);

class TOzm_OrgFightTimePop : public Twb_PopForm {
 public:
  // At (402, 280), 105 x 109, on "org009".
  explicit TOzm_OrgFightTimePop(TOzm_SetOrgFightDay& Owner);
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  // The row 0..4 at the screen point, -1 none.
  int32_t RowAt(int32_t X, int32_t Y) const;

  int32_t FChoice = -1;  // 1..5, -1 none
  std::array<std::string, 5> FItems{};

 private:
  TOzm_SetOrgFightDay& FOwner;
};

class TOzm_SetOrgFightDay : public Twb_Form {
 public:
  static constexpr int32_t kFirstDateTop = 280, kSecondDateTop = 330;

  // At (290, 110), on "add007"; its list joins the window stack hidden.
  TOzm_SetOrgFightDay();
  ~TOzm_SetOrgFightDay() override;

  void Fill(std::string_view Payload);
  // The own booking's text: the date in 12 columns and the slot; empty for codes
  // outside 1..10.
  std::string BookingText(int32_t Code) const;
  // Row 0..4 of the list is booked for the date the list is open for.
  bool IsSlotBooked(int32_t Row) const;
  // Who booked the row: the headquarters name and "已预定"; empty when free.
  std::string BookedBy(int32_t Row) const;
  void OpenList(bool SecondDate);
  void OnOK();
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  std::string FChoice1, FChoice2, FOwnBooking, FDate1, FDate2;
  TAttackBookings FBookings;
  TOzm_OrgFightTimePop* FPop = nullptr;
  Twb_Button *FOK = nullptr, *FCancel = nullptr, *FDrop1 = nullptr, *FDrop2 = nullptr;

 private:
  int32_t RowCode(int32_t Row) const;
  void TakeChoice();
};

// Message 181/11: the booking window with the message's rest; nothing while one is open.
void OpenAttackBooking(const std::string& Payload);
