#pragma once
// The invitation window ("邀人上船"): before a voyage the captain of a ship that may
// carry a crew picks players on the map (each pick sends an invitation), sees who
// accepted, may send a listed player off again, and on OK goes on to the crew posts
// window or, with nobody aboard, to the question whether to sail alone. The list is
// filled and emptied by the ship's messages (186/16, 18 and 19) while it is open.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_Man;

class TOzm_InvitManGetOnShip : public Twb_Form {
 public:
  TOzm_InvitManGetOnShip();
  ~TOzm_InvitManGetOnShip() override;

  // The seats by the ship's kind; focused and modal.
  void Open();
  void Close();
  void OkClick();
  void CancelClick();
  void MouseDown(TShiftState Shift, int X, int Y) override;
  // The next click on the map after "点选玩家": the character under the mouse.
  void PickClick(const TObject* Picked);
  void SailConfirmed(bool Ok);
  void DismissConfirmed(bool Ok, const std::string& Name);
  void Finish();
  // Shown again, focused and modal (after a pick or an answer).
  void ShowAgain();
  // A player who accepted or came aboard; nothing when listed already.
  void AddName(const std::string& Name);
  void RemoveName(const std::string& Name);

  // The refusal of a picked character that stands on the map, empty when none.
  static std::string RefusalOf(const Twb_Man& Picked, const Twb_Man* Own);
  static bool IsMerchantFigure(uint8_t Figure);

  void Paint() override;

  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  uint8_t FSeatCount = 0;
  std::vector<std::string> FNames;

 private:
  // The index of the listed name under the screen point, -1 when none.
  int32_t NameAt(int32_t X, int32_t Y) const;
  bool SailsAlone() const;
};

// Makes the invitation window, puts it on the window stack and opens it.
void OpenInvitManGetOnShip();
