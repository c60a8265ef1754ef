#pragma once
// The organisation's ranks: its name, three numbers of the server and the fifteen
// positions of the rank list (88), each on a label of its rank group (one of rank 1,
// two of rank 2, four of rank 3, eight of rank 4). A member of an organisation that
// holds a land headquarters also sees the holy beast's feeding amount per unit.
// Every way out (view rules, change ranks, close) answers the callback once and frees
// the window.
#include <array>
#include <cstdint>
#include <string>

#include "features/orgs/OrgRuleLines.h"
#include "features/orgs/OrgWindowParts.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_FixedLabel;
class TOzm_Label;

class Twb_ViewOrgRankForm : public Twb_Form {
 public:
  // At (65, 37), 692 x 500, on "org004"; hidden until Open.
  Twb_ViewOrgRankForm();
  ~Twb_ViewOrgRankForm() override;

  // What the window asks as it comes: the sea headquarters' beast value while unknown
  // and the sea headquarters is the organisation's (A6 04), and the feeding amount at
  // the first land headquarters it holds (9B 21), which also shows the amount's line.
  void AskHeadquartersValues();
  // The header numbers and the entries, placed on their labels; focused and modal.
  void Open(const TRankList& List, TOrgResult Callback);

  void ViewRules();
  void ChangeRanks();
  void CloseClicked();

  void Paint() override;

  uint16_t HeadValue1 = 0;
  int64_t HeadValue2 = 0;
  uint16_t HeadValue3 = 0;
  std::array<TRankEntry, kOrgSlots> Slots{};
  bool HoldsHeadquarters = false;
  TOrgResult FCallback;
  Twb_FixedLabel* FNameLabel = nullptr;
  std::array<Twb_FixedLabel*, 3> FNumberLabels{};
  std::array<TOzm_Label*, kOrgSlots> FPositionLabels{};
  // The label each slot went to, -1 none.
  std::array<int32_t, kOrgSlots> FSlotLabel{};
  Twb_Button* FViewRules = nullptr;
  Twb_Button* FChangeRanks = nullptr;
  Twb_Button* FClose = nullptr;

 private:
  void Refresh();
  void Leave(bool Ok, const std::string& Text, bool SayClosed);
};

