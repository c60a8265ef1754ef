// The summit envoy's talk in the running client, against the local game server in this
// process: the world entry says whether the summit battle runs; the envoy's event then
// offers it (three answer lines) or, to a player without his token, only greets (the
// next button ends it). Each answer is a press on its line; what goes to the server
// and whether the dialogue stays is checked per case.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ErrorLogCapture.h"
#include "battle/DZ.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "fixtures/DemoGame.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/orgs/OrgsState.h"

namespace {

// Where the press goes: an answer line (1-based), the gap under the first line, or
// the next button.
enum class TPress { Line1, Line2, Line3, GapUnderLine1, NextButton };

struct TCase {
  const char* Name;
  bool SummitOn;
  bool Token;
  int32_t Kind;  // the dialogue that opens
  TPress Press;
  int32_t AttackKind;  // the battle kind of the attack request sent; 0: none
  bool StaysOpen;
};

void PrintTo(const TCase& c, std::ostream* os) { *os << c.Name; }

struct SummitTalk : TDemoServerClient, ::testing::WithParamInterface<TCase> {
  void AdjustScenario(TScenario& s) override { s.SummitOn = GetParam().SummitOn; }
  TErrorLogCapture logs;
};

TEST_P(SummitTalk, TheEnvoysTalkAnswersAsItsLineSays) {
  const TCase& c = GetParam();
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_EQ(wb_DZ->FInfoValues[0], c.SummitOn ? 1 : 0);
  if (!c.Token) {
    ASSERT_TRUE(wb_Role1->RemoveBagItem(fixtures::DemoSummitToken, 0, 0, 1));
  }

  scene_links::OfferSummitFight(fixtures::DemoSummitNpc);
  ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
  TOzm_NpcTalk& talk = *SessionSlot(&TOrgsState::wb_NpcTalk);
  EXPECT_EQ(talk.FKind, c.Kind);
  EXPECT_EQ(talk.FSpeakerName, "光明顶使者");
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &talk);
  Frames(2);

  const size_t before = server->Seen().size();
  const int32_t x = talk.Left + 240;
  switch (c.Press) {
    case TPress::Line1: Click(x, talk.Top + 230 + 8); break;
    case TPress::Line2: Click(x, talk.Top + 248 + 8); break;
    case TPress::Line3: Click(x, talk.Top + 266 + 8); break;
    // The lines are 16 pixels high at an 18-pixel pitch.
    case TPress::GapUnderLine1: Click(x, talk.Top + 230 + 16); break;
    case TPress::NextButton:
      ASSERT_NE(talk.FNextButton, nullptr);
      ClickOn(talk.FNextButton);
      break;
  }
  // The attack requests since the press, each with its battle kind checked.
  const auto attacks = [&] {
    int n = 0;
    for (size_t i = before; i < server->Seen().size(); ++i) {
      const TSeenRequest& r = server->Seen()[i];
      if (r.Name != "SendAttack") continue;
      ++n;
      EXPECT_EQ(r.Message.size() >= 9 ? static_cast<uint8_t>(r.Message[8]) : 0, c.AttackKind);
    }
    return n;
  };
  Until([&] { return attacks() > 0; }, c.AttackKind != 0 ? 100 : 20);
  EXPECT_EQ(attacks(), c.AttackKind != 0 ? 1 : 0);
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk) != nullptr, c.StaysOpen);
  if (!c.StaysOpen) {
    EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  }
  EXPECT_EQ(logs.Text(), "");
}

const TCase kCases[] = {
    {"OfferJoin", true, true, 3, TPress::Line1, 7, false},
    {"OfferWatch", true, true, 3, TPress::Line2, 6, false},
    {"OfferCancel", true, true, 3, TPress::Line3, 0, false},
    {"OfferGapBetweenLines", true, true, 3, TPress::GapUnderLine1, 0, true},
    {"OfferWithoutToken", true, false, 3, TPress::Line3, 0, false},
    {"GreetingNext", false, false, 4, TPress::NextButton, 0, false},
    {"GreetingTextPress", false, false, 4, TPress::Line1, 0, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SummitTalk, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TCase>& i) { return std::string(i.param.Name); });

}  // namespace
