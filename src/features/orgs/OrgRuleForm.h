#pragma once
// The organisation's fifteen rules, five a page (89). The member of the first rank can
// switch it to edit mode and change single rules in the rule editor; changed rules go
// to the server (all fifteen, 'F') when the window is left by view ranks or close.
#include <array>
#include <cstdint>
#include <string>

#include "features/orgs/OrgRuleLines.h"
#include "features/orgs/OrgWindowParts.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_EditOrgRule;
class Twb_FixedLabel;

class Twb_OrgRuleForm : public Twb_Form {
 public:
  // At (65, 37), 692 x 500, on "org001"; hidden until Open.
  Twb_OrgRuleForm();
  ~Twb_OrgRuleForm() override;

  // The rules of the message (those not given are their number and a point), the title
  // centred on the organisation's name, the first page; focused and modal.
  void Open(const TOrgRulesPayload& Payload, TOrgResult Callback);

  void ViewRanks();
  void CloseClicked();
  void EditRules();
  void PageUp();
  void PageDown();
  // The editor for the rule on row Row (1-5) of the page.
  void EditRow(int32_t Row);
  // The editor's answer: a changed text replaces its rule.
  void RuleEdited(bool Ok, const std::string& Text);

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  std::array<TRuleLines, kOrgRules> Rules{};
  std::string OrgName;
  uint8_t FirstShown = 1, LastShown = 5;
  bool IsFirstRank = false;
  bool EditMode = false;
  bool Changed = false;
  Twb_EditOrgRule* FEditor = nullptr;
  TOrgResult FCallback;
  Twb_FixedLabel* FTitle = nullptr;
  Twb_Button* FViewRanks = nullptr;
  Twb_Button* FEditRules = nullptr;
  Twb_Button* FClose = nullptr;
  Twb_Button* FPageUp = nullptr;
  Twb_Button* FPageDown = nullptr;
  std::array<Twb_Button*, 5> FEditButtons{};
  int32_t FRuleWithText = -1, FRuleWithout = -1;

 private:
  void SendChanged();
  void Leave(bool Answer, bool Ok, const std::string& Text);
};

