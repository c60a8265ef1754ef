#pragma once
// The invitation to an organisation (84): the inviting organisation's record (its
// name, the fifteen position names, three numbers and its rules, one at a time) and
// the question after the inviter's name. Accept and decline answer the callback with
// the inviter's name and free the window; there is no other way out.
#include <cstdint>
#include <string>

#include "features/orgs/OrgRuleLines.h"
#include "features/orgs/OrgWindowParts.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_FixedLabel;

class Twb_AskJoinOrgForm : public Twb_Form {
 public:
  // At (109, 49), 610 x 450, on "org017"; hidden until Open.
  Twb_AskJoinOrgForm();
  ~Twb_AskJoinOrgForm() override;

  // Text: the inviter's name, "@#@", the record as received (a short one reads as
  // zero-filled, a long one is cut at 1,807 bytes); focused and modal.
  void Open(const std::string& Text, TOrgResult Callback);
  void Accept();
  void Decline();
  void PreviousRule();
  void NextRule();
  // The x of the question line: half the name's bytes left of 310.
  static int32_t QuestionX(const std::string& InviterName);
  // The rule shown: its number, "." and its text.
  std::string RuleLine() const;

  void Paint() override;

  TOrgRecord Record;
  uint8_t RuleIndex = 1;
  std::string RecordText;
  std::string InviterName;
  TOrgResult FCallback;
  Twb_FixedLabel* FTitle = nullptr;
  Twb_Button* FAccept = nullptr;
  Twb_Button* FDecline = nullptr;

 private:
  void Answer(bool Ok);
};

