// What the followers at the own figure change, as a player meets it on the headless host
// against the demo's local game server, by pointer and keys. The caravan account's
// escorted rich man (named by the server with the followers after the world) waives the
// sect channel's drink cost: the drink hint over the status icons still reads 100 after
// a sect line, where the demo character (same sect, no escort) drinks 2 for it. The
// affection command asks to come alone with either companion along: the caravan's
// escorted man, the demo character's following mercenary.
#include <gtest/gtest.h>

#include <string>

#include "FrameText.h"
#include "engine/pictures/Rgb565.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "shell/DemoServerClient.h"
#include "world/Car.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

struct CompanionRulesRoad : TDemoServerClient {
  // A line typed on the sect channel (the command panel's 门派交谈) and sent by Enter,
  // past the chat line's two seconds from the entry.
  void SaySect(const std::string& Line) {
    Frames(110);
    ASSERT_NO_FATAL_FAILURE(RunCommand(1003));
    ASSERT_TRUE(Until([] { return wb_ControlForm->FChannel == 3; }, 30));
    Type(Line);
    Key(VK_RETURN);
    Frames(5);
  }
  // The drink hint the player reads with the mouse on the second status icon; (-1, -1)
  // when the frame does not show "饮水 " and the value at its place over the icons.
  TPoint DrinkHint(int Drink) {
    MoveTo(36, 600 - 124);
    Frames(2);
    const std::string text = "饮水 " + std::to_string(Drink);
    return FindText(host.FrontBuffer(), {26, 600 - 152, 34, 600 - 146}, text, rgb565::kWhite);
  }
  int SectLinesSent() const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message.starts_with("\x02\x04") ? 1 : 0;
    return n;
  }
  bool Noted(const std::string& Text) const {
    for (const Twb_NoteForm::TNotice& n : wb_NoteForm->FMessages)
      if (n.Text == Text) return true;
    return false;
  }
};

// Tried by hand: the waiver left out (the cost taken with the escort along) fails the
// caravan's hint probe, which then finds no "饮水 100".
TEST_F(CompanionRulesRoad, AnEscortedCompanionWaivesTheSectChannelsDrink) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("caravan", "caravan1"));
  ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->FCart != nullptr; }, 100)) << "the rich man follows";
  EXPECT_EQ(wb_ManManager->FOwnMan->FCart->GetName(), "富豪");
  ASSERT_EQ(wb_Role1->FHydration, 100);
  ASSERT_NO_FATAL_FAILURE(SaySect("一路平安"));
  ASSERT_TRUE(Until([this] { return SectLinesSent() == 1; }, 50)) << "the sect line goes out";
  EXPECT_EQ(wb_Role1->FHydration, 100);
  EXPECT_GE(DrinkHint(100).X, 0) << "the hint reads 饮水 100";
}

TEST_F(CompanionRulesRoad, WithoutAnEscortTheSectChannelCostsTwo) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ASSERT_EQ(wb_ManManager->FOwnMan->FCart, nullptr);
  ASSERT_EQ(wb_Role1->FHydration, 100);
  ASSERT_NO_FATAL_FAILURE(SaySect("大家好"));
  ASSERT_TRUE(Until([this] { return SectLinesSent() == 1; }, 50));
  EXPECT_EQ(wb_Role1->FHydration, 98);
  EXPECT_GE(DrinkHint(98).X, 0) << "the hint reads 饮水 98";
}

TEST_F(CompanionRulesRoad, TheAffectionCommandAsksToComeAloneWithACompanionAlong) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("caravan", "caravan1"));
  ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->FCart != nullptr; }, 100));
  ASSERT_NO_FATAL_FAILURE(RunCommand(2027));
  EXPECT_TRUE(Until([this] { return Noted("请勿携带非相关者"); }, 30)) << "the escorted man";

  RestartClient(server->Port());
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->FNamedCart != nullptr; }, 100)) << "the mercenary follows";
  ASSERT_NO_FATAL_FAILURE(RunCommand(2027));
  EXPECT_TRUE(Until([this] { return Noted("请勿携带非相关者"); }, 30)) << "the mercenary";
}

}  // namespace
