#pragma once
// The sect's status: names, money and dates, points and features, the holders of the
// four delegable duties and the members. Mode 1 is the master's duty assignment (two
// holders a duty, all eight saved at once); mode 2 the status view every member sees.
// A click on a person's name makes him the chat partner. One instance, held by
// wb_MyFactionMember.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/sects/SectBooks.h"
#include "ui/Form.h"

class TOzm_ScrollBar;

class TOzm_MyFactionMember : public Twb_Form {
 public:
  static constexpr int32_t kLeft = 25, kTop = 80;
  static constexpr int32_t kDutyRows = 8, kStatusRows = 16;

  // At (25, 80), 750 x 408, on "teach01"; hidden until Open.
  TOzm_MyFactionMember();
  ~TOzm_MyFactionMember() override;

  // Mode 1 (the master's duties) or 2 (the status view), filled from the status reply;
  // focused and modal.
  void Open(uint8_t Mode, const std::string& Payload);
  void Close();
  void SaveDuties();
  void CancelDuties();
  // The duty row 0..7 of the list: asks the holder's name.
  void AskDutyHolder(int32_t Row);
  void OnDutyName(int32_t Row, bool Ok, const std::string& Name);
  // The chat partner named by a row's name; closes the window.
  void TalkTo(const std::string& Name);

  // The list row at a screen point, -1 none: the duty list (mode 1), the member list
  // (mode 1), the whole list (mode 2, headings included).
  int32_t DutyRowAt(int32_t X, int32_t Y) const;
  int32_t MemberRowAt(int32_t X, int32_t Y) const;
  int32_t StatusRowAt(int32_t X, int32_t Y) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  uint8_t FMode = 2;
  TSectStatusReply FReply;
  std::array<int32_t, 8> FIds{};
  std::vector<std::string> FDutyRows;    // the eight duty rows
  std::vector<std::string> FMemberRows;  // mode 1's right list
  std::vector<std::string> FList;        // mode 2's list
  std::string FPaymentDay, FFoundingDate;
  std::array<std::string, kSectFeatures> FMarks;
  TOzm_ScrollBar* FDutyBar = nullptr;
  TOzm_ScrollBar* FMemberBar = nullptr;

 private:
  void LoadDutyIds();
  void BuildDutyRows();
  int32_t FPanels = -1, FFrames = -1, FFeatureBox = -1;
};

