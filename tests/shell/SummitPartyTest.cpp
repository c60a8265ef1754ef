// The summit envoy and a player in a party, in the running client against the local
// game server in this process, driven only by pointer and key events: the player founds
// a party from the command panel's second tab (its name typed into the prompt, the
// server's answer makes the player its leader), walks to the envoy and answers his
// offer. Joining is refused with the envoy's own words and sends nothing; watching
// is open to a party and asks the server to watch.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "SummitEnvoyClient.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/Group.h"
#include "features/orgs/OrgsState.h"

namespace {

struct TPartyCase {
  const char* Name;
  int32_t Line;        // the answer pressed
  bool Refused;        // "组队不能进入" shows
  int32_t AttackKind;  // the battle kind asked for; 0: nothing goes out
};

void PrintTo(const TPartyCase& c, std::ostream* os) { *os << c.Name; }

struct SummitParty : TSummitEnvoyClient, ::testing::WithParamInterface<TPartyCase> {
  bool Noticed(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& n : wb_NoteForm->FMessages)
      if (n.Text == Text) return true;
    return false;
  }
  // The command panel's button of Code on its current tab and row; null when none.
  Twb_CommandButton* PanelButton(int32_t Code) const {
    for (auto& column : wb_CommandForm->FButtons)
      for (Twb_CommandButton* b : column)
        if (b && b->Visible && b->FCode == Code) return b;
    return nullptr;
  }
  // The command panel opened, its second tab, "组织队伍", a name and Enter.
  void FoundParty() {
    ClickOn(wb_SysButtons[3]);
    ASSERT_TRUE(wb_CommandForm && wb_CommandForm->Visible);
    ClickOn(wb_CommandForm->FTabButtons[2]);
    Twb_CommandButton* found = PanelButton(2008);
    ASSERT_NE(found, nullptr) << "组织队伍 on the second tab";
    const size_t before = server->Seen().size();
    ClickOn(found);
    ASSERT_TRUE(wb_TextInputForm && wb_TextInputForm->Visible) << "the prompt for the party's name";
    Type("summit");
    Key(VK_RETURN);
    ASSERT_TRUE(Until([&] {
      const Twb_Man* own = wb_ManManager->FOwnMan;
      return own->FGroup != nullptr && own->FGroupLead == 1;
    })) << "the server's answer makes the player the party's leader";
    EXPECT_EQ(SeenFrom(before, "SendCreateParty"), 1);
    // The panel goes away again by its own button.
    ClickOn(wb_SysButtons[3]);
  }
};

TEST_P(SummitParty, TheEnvoyRefusesAPartyToJoinButLetsItWatch) {
  const TPartyCase& c = GetParam();
  EnterWorld();
  if (HasFatalFailure()) return;
  FoundParty();
  if (HasFatalFailure()) return;
  OpenEnvoyTalk();
  if (HasFatalFailure()) return;
  ASSERT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 3);
  const size_t before = server->Seen().size();
  Answer(c.Line);
  Until([&] { return AttackKindFrom(before) != 0; }, c.AttackKind != 0 ? 100 : 20);
  EXPECT_EQ(AttackKindFrom(before), c.AttackKind);
  EXPECT_EQ(Noticed("组队不能进入"), c.Refused);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr) << "every answer closes the dialogue";
  EXPECT_EQ(logs.Text(), "");
}

const TPartyCase kPartyCases[] = {
    {"JoinRefused", 1, true, 0},
    {"WatchOpen", 2, false, 6},
};

INSTANTIATE_TEST_SUITE_P(Answers, SummitParty, ::testing::ValuesIn(kPartyCases),
                         [](const ::testing::TestParamInfo<TPartyCase>& i) { return std::string(i.param.Name); });

}  // namespace
