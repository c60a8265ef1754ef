/*
 * Splits the invitation text into the inviter's name and the organisation's record, then draws
 * both anew on each paint. Open must run first, since it fills the members that Paint and RuleLine
 * read and stores the callback. The rule buttons only move RuleIndex, and the next paint shows the
 * new rule. Both answers end in Answer, which closes the window.
 */
#include "features/orgs/AskJoinOrgForm.h"

#include "features/orgs/OrgText.h"
#include "ui/Button.h"
#include "ui/FixedLabel.h"
#include "world/session/GameSession.h"
#include "features/orgs/OrgsState.h"

namespace {
constexpr int32_t kInviteTitleLeft = 237, kInviteTitleWidth = 144;
constexpr uint16_t kInviteBack = 0x0000, kInviteFore = 0xFFFF;
constexpr std::array<std::pair<int32_t, int32_t>, kOrgSlots> kPositionPlaces = {{
    {229, 145}, {229, 163}, {365, 163}, {229, 181}, {365, 181}, {229, 201}, {365, 201}, {229, 221},
    {365, 221}, {229, 241}, {365, 241}, {229, 261}, {365, 261}, {229, 281}, {365, 281},
}};

// Right-aligns the number to x 652, counting 8 pixels a digit: 1500 has four digits and starts at
// 652 - 32 = 620.
void DrawInviteNumber(int64_t Value, int32_t Y) {
  const std::string text = std::to_string(Value);
  DrawOrgText(572 + 80 - 8 * static_cast<int32_t>(text.size()), Y, text, 114, kInviteBack, kInviteFore, 20);
}
}  // namespace

Twb_AskJoinOrgForm::Twb_AskJoinOrgForm() {
  SetBounds(109, 49, 610, 450);
  Picture = OrgPicture("org017");
  FAccept = OrgButton<Twb_ModalButton>(this, "org018", true, 229, 383, 59, 28, [this] { Accept(); });
  FDecline = OrgButton<Twb_ModalButton>(this, "org019", true, 330, 383, 59, 28, [this] { Decline(); });
  OrgButton<Twb_Button>(this, "org020", false, 556, 286, 12, 12, [this] { PreviousRule(); });
  OrgButton<Twb_Button>(this, "org021", false, 556, 320, 12, 12, [this] { NextRule(); });
  FTitle = new Twb_FixedLabel(this);
  FTitle->SetBounds(kInviteTitleLeft, 38, kInviteTitleWidth, 20);
  FTitle->SetFontColor(0xFFFF);
  FTitle->SetVisible(true);
  SetVisible(false);
}

Twb_AskJoinOrgForm::~Twb_AskJoinOrgForm() {
  ForgetSessionWindow(this, &TOrgsState::wb_AskJoinOrgForm);
}

// Without the marker the whole text is taken as the name and RecordText stays empty, which Paint
// uses to leave out everything but the background.
void Twb_AskJoinOrgForm::Open(const std::string& Text, TOrgResult Callback) {
  const size_t marker = Text.find("@#@");
  InviterName = Text.substr(0, marker);
  RecordText = marker == std::string::npos ? std::string() : Text.substr(marker + 3);
  Record = ReadOrgRecord(RecordText);
  RuleIndex = 1;
  FCallback = std::move(Callback);
  ShowOrgWindowModal(this);
}

// The dismissal comes last because the callback and InviterName are members and must still exist
// when the answer is given.
void Twb_AskJoinOrgForm::Answer(bool Ok) {
  ReleaseOrgModal(this);
  AnswerOrgResult(FCallback, Ok, InviterName);
  DismissSessionWindow(this);
}

void Twb_AskJoinOrgForm::Accept() { Answer(true); }

void Twb_AskJoinOrgForm::Decline() { Answer(false); }

void Twb_AskJoinOrgForm::PreviousRule() {
  if (RuleIndex > 1) --RuleIndex;
}

// Together with PreviousRule this keeps RuleIndex in 1..kOrgRules, the range RuleLine needs for
// its index RuleIndex - 1.
void Twb_AskJoinOrgForm::NextRule() {
  if (RuleIndex < kOrgRules) ++RuleIndex;
}

int32_t Twb_AskJoinOrgForm::QuestionX(const std::string& InviterName) {
  return (620 - static_cast<int32_t>(InviterName.size())) / 2;
}

std::string Twb_AskJoinOrgForm::RuleLine() const {
  return std::to_string(RuleIndex) + "." + Record.Rules[RuleIndex - 1u];
}

void Twb_AskJoinOrgForm::Paint() {
  DrawOrgPicture(Picture, Left, Top);
  if (RecordText.empty()) {
    FTitle->SetCaption(std::string());
    return;
  }
  // The title is centred by its trimmed length, so padding in the record doesn't shift it: 10
  // bytes leave 144 - 80 = 64 pixels, and the title starts at 237 + 32 = 269. From 18 bytes on no
  // room is left and it starts at 237.
  const std::string name = TrimOrgText(Record.Name);
  const int32_t room = kInviteTitleWidth - 8 * static_cast<int32_t>(name.size());
  FTitle->SetCaption(Record.Name);
  FTitle->SetLeft(kInviteTitleLeft + (room > 0 ? room / 2 : 0));
  for (size_t i = 0; i < kOrgSlots; ++i)
    DrawOrgText(kPositionPlaces[i].first, kPositionPlaces[i].second, Record.Positions[i], 114, kInviteBack, kInviteFore, 20);
  DrawInviteNumber(Record.Value1, 143);
  // The rows don't follow the record's numbering: Value3 stands between Value1 and Value2.
  DrawInviteNumber(Record.Value3, 162);
  DrawInviteNumber(Record.Value2, 181);
  DrawOrgText(165, 335, RuleLine(), 500, kInviteBack, kInviteFore, 20);
  DrawOrgText(QuestionX(InviterName), 395, InviterName + "邀请是否愿意加入组织？", 500, kInviteBack, kInviteFore, 20);
}
