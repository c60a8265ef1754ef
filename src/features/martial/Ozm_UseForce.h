#pragma once
// The inner-force window "施展内功": eight fixed actions (restore energy, qi or
// spirit, heal an internal injury, lightness skill, open acupoints, expel poison,
// medical skill) and, for characters who know the arts, the qi-and-blood treatment
// and acupoint healing of another player. A click on an action runs its checks, sends
// it and closes the window, refused or not; acupoint healing first waits, hidden, for
// the patient to be clicked on the map. Modal while open.
#include <cstdint>
#include <string>

#include "ui/Form.h"

class Twb_CloseButton;

class TOzm_UseForce : public Twb_Form {
 public:
  static constexpr uint8_t kNone = 100;

  TOzm_UseForce();
  ~TOzm_UseForce() override;

  // The command panel's opener: creates the window, puts it on the window stack and
  // opens it; nothing when one is open.
  static void OpenWindow();
  // Decides the extra rows, shows the window and makes it the modal owner.
  void Open();
  void Close();
  // The cursor's click on the patient of acupoint healing.
  void OnHealTargetPicked();

  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  // The row 0..FRowCount whose box holds the point (screen coordinates), -1 for none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  // The text and left of a row as drawn.
  std::string RowText(int32_t Row) const;
  int32_t RowLeft(int32_t Row) const;
  // The inner force a use needs: the setting's share of the maximum.
  static int32_t Requirement();
  // The inner force the treatment costs at the level of its art.
  static int32_t TreatmentCost(int32_t Level);

  uint16_t FClickedRow = kNone;
  Twb_CloseButton* FCloseButton = nullptr;
  uint8_t FRowCount = 7;
  uint8_t FTreatmentRow = kNone;
  uint8_t FAcupointRow = kNone;

 private:
  // Runs the row's action; false when the window must stay (it has ended or waits).
  bool RunRow(int32_t Row);
  bool HealInjury();
  bool UseLightness();
  bool UseTreatment();
  bool BeginAcupointHealing();
};

