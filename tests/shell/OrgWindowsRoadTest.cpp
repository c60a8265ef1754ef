// The organisation windows as a player meets them, on the headless host against the
// local game server in this process (the demo scenario without its siege, so that the
// zones' holders are named), driven only by pointer and key events: the
// invitation the server times is paged and accepted; the command panel's organisation
// ranks command brings the ranks window (the own organisation holds zone 2: the beast's
// feeding amount is asked for); its view-rules button brings the rules window, whose
// first rule is rewritten in the rule editor by keys; its close button saves the rules,
// which the server logs.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/orgs/AskJoinOrgForm.h"
#include "features/orgs/EditOrgRule.h"
#include "features/orgs/OrgRuleForm.h"
#include "features/orgs/ViewOrgRankForm.h"
#include "hud/CommandForm.h"
#include "hud/SysButton.h"
#include "shell/DemoServerClient.h"
#include "ui/FixedLabel.h"
#include "ui/TabButton.h"
#include "ui/MenuHandler.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "features/orgs/OrgsState.h"

namespace {

struct OrgWindowsRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void AdjustScenario(TScenario& s) override {
    ASSERT_FALSE(s.Orgs.empty());
    s.Orgs.front().InviteAfter = 1;
    // Without the demo's siege the server names the zones' holders (zone 2 is the
    // player's organisation); the siege keeps them unknown.
    s.Siege.After = 0;
    s.Siege.Headquarters = 0;
  }
  // A window's control by its place in the window.
  void ClickIn(const Twb_GrBasic* w, int32_t x, int32_t y) { Click(w->Left + x, w->Top + y); }
  bool SawBytes(const std::string& Prefix) const {
    for (const TSeenRequest& r : server->Seen())
      if (r.Message.compare(0, Prefix.size(), Prefix) == 0) return true;
    return false;
  }
};

TEST_F(OrgWindowsRoad, AnInvitationTheRanksAndARuleRewrittenAndSaved) {
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));

  // The invitation a second after the entry: its rules page by the arrows, the answer
  // goes back with the inviter's id.
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_AskJoinOrgForm) != nullptr; }, 200));
  Twb_AskJoinOrgForm* invite = SessionSlot(&TOrgsState::wb_AskJoinOrgForm);
  Frames(3);
  ClickIn(invite, 556 + 6, 320 + 6);  // the next rule
  EXPECT_EQ(invite->RuleIndex, 2);
  EXPECT_EQ(invite->RuleLine().substr(0, 2), "2.");
  ClickIn(invite, 229 + 29, 383 + 14);  // accept
  ASSERT_TRUE(Until([&] { return Logged("the invitation of 20001 accepted"); }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_AskJoinOrgForm), nullptr);

  // The command panel's organisation ranks command.
  ClickOn(wb_SysButtons[3]);
  ASSERT_TRUE(wb_CommandForm->Visible);
  int32_t tab = 0, place = -1;
  for (int32_t t = 1; t <= Twb_CommandForm::kTabs && place < 0; ++t)
    for (int32_t p = 0; p < Twb_CommandForm::kColumns * Twb_CommandForm::kRows; ++p)
      if (Twb_CommandForm::CommandCodeAt(t, p) == 5021) {
        tab = t;
        place = p;
        break;
      }
  ASSERT_GE(place, 0) << "the ranks command on a first page";
  ClickOn(wb_CommandForm->FTabButtons[static_cast<size_t>(tab)]);
  ClickOn(wb_CommandForm->FButtons[static_cast<size_t>(place % Twb_CommandForm::kColumns)]
                                  [static_cast<size_t>(place / Twb_CommandForm::kColumns)]);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_ViewOrgRankForm) != nullptr; })) << "the rank list (88)";
  Twb_ViewOrgRankForm* ranks = SessionSlot(&TOrgsState::wb_ViewOrgRankForm);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[1].OrgId, wb_Role1->GetOrgId());
  EXPECT_TRUE(ranks->HoldsHeadquarters) << "zone 2 is the organisation's";
  EXPECT_TRUE(SawBytes(std::string("\x9B\x21", 2)));
  Frames(3);
  EXPECT_FALSE(ranks->FPositionLabels[0]->Caption.empty()) << "the leader's label";

  // View rules: the rules window (89), rule 2 over two lines, rule 1 empty.
  ClickIn(ranks, 183 + 74, 426 + 14);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_OrgRuleForm) != nullptr; })) << "the rules (89)";
  Twb_OrgRuleForm* rules = SessionSlot(&TOrgsState::wb_OrgRuleForm);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_ViewOrgRankForm), nullptr);
  EXPECT_EQ(rules->Rules[0].First, "1.");
  EXPECT_FALSE(rules->Rules[1].Second.empty());
  Frames(3);

  // The first row's edit button, the text typed, confirm; then close saves.
  ClickIn(rules, 60 + 24, 117 + 10);
  ASSERT_NE(rules->FEditor, nullptr);
  Twb_EditOrgRule* editor = rules->FEditor;
  ASSERT_TRUE(Until([&] { return editor->Visible; }));
  Type("share the loot");
  Frames(2);
  ClickIn(editor, 120 + 24, 169 + 10);
  Frames(2);
  EXPECT_TRUE(rules->Changed);
  EXPECT_EQ(rules->Rules[0].First, "1.share the loot");
  ClickIn(rules, 640 + 8, 28 + 8);
  ASSERT_TRUE(Until([&] { return Logged("the rules saved: 15 records, 3 with text"); }));
  EXPECT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_OrgRuleForm) == nullptr; }));
  EXPECT_EQ(logs.Text(), "") << "every picture of the windows is in the demo";
}

}  // namespace
