// The team contest as a player meets it, the whole client on the headless host against
// the local game server in this process: the team contest master's replies open the
// team query window (with traditional characters chosen, as the game asks), whose own
// team query brings the schedule and the role choice screen of an individual contest;
// a role clicked there comes back in the team's table, and the confirm button ends the
// choice. His other replies open the staged duel's choice on the first side and the
// duel for a bride, whose confirm buttons send the choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleRoster.h"
#include "features/contests/EminentFightSelect.h"
#include "features/contests/NpcRaceForm.h"
#include "features/contests/SelectNpcRole.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/ErrorLogCapture.h"
#include "shell/FrameShot.h"
#include "shell/FrameText.h"
#include "text/ChineseType.h"
#include "ui/Button.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "features/contests/ContestsState.h"

namespace {

struct TeamContestRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
    Login("teamrace", "teamrace1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
  }
  bool Noticed(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == Text) return true;
    return false;
  }
  int SeenRequest(const std::string& Bytes) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == Bytes;
    return n;
  }
  // The team contest master's question, answered with its reply Reply.
  void AskTheMaster(int Reply) {
    ASSERT_TRUE(ChooseReply("团体赛主持", Reply, -96));
  }
  // The checksum of the screen's rectangle of the window.
  // A click on the window's left button (the confirm, 0) or its right one (1).
  void ClickButton(const Twb_GrBasic& w, int Index) {
    const Twb_GrBasic* pick = nullptr;
    for (int i = 0; i < w.Children.Count(); ++i) {
      const Twb_GrBasic* b = w.Children.Get(i);
      const bool better = !pick || (Index == 0 ? b->ScreenOrigin().X < pick->ScreenOrigin().X
                                               : b->ScreenOrigin().X > pick->ScreenOrigin().X);
      if (better) pick = b;
    }
    ASSERT_NE(pick, nullptr);
    const TPoint o = pick->ScreenOrigin();
    Click(o.X + pick->Width / 2, o.Y + pick->Height / 2);
  }
};

TEST_F(TeamContestRoad, TheOwnTeamsQueryOpensTheRoleChoiceWhoseClicksTheServerKeeps) {
  // The query window opens only with traditional characters chosen (the command
  // panel's switch).
  wb_ChineseType = 1;
  AskTheMaster(0);
  const bool opened = Until([] { return SessionSlot(&TContestsState::wb_NpcRaceForm) != nullptr && SessionSlot(&TContestsState::wb_NpcRaceForm)->Visible; });
  wb_ChineseType = 0;
  ASSERT_TRUE(opened);
  Tqor_NpcRaceForm& query = *SessionSlot(&TContestsState::wb_NpcRaceForm);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &query);
  Click(query.Left + 64, query.Top + 80 + 8);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_SelectNpcRole) != nullptr && SessionSlot(&TContestsState::wb_SelectNpcRole)->Visible; }));
  EXPECT_EQ(SeenRequest(std::string("\x9B\x0D\x05", 3)), 1);
  ASSERT_EQ(query.FLines.size(), 5u);
  EXPECT_EQ(query.FLines[2], "已无赛程");
  Tqor_SelectNpcRole& screen = *SessionSlot(&TContestsState::wb_SelectNpcRole);
  EXPECT_EQ(screen.FIndividual, 1);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &screen);
  // Role 3, on the first page.
  Click(screen.Left + 84, screen.Top + 80 + 75 + 6);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FTeamRoles[0].Role == 3; }));
  EXPECT_EQ(SeenRequest(std::string("\x9B\x0F\x03", 3)), 1);
  EXPECT_EQ(screen.FChosen, 3);
  // The screen as it stands at its opening second, the figure on its first frame.
  screen.FOpenTime = wb_NowTime + 20;
  screen.FFrame = 0, screen.FFrameTime = wb_NowTime + 20;
  Frames(1);
  MaybeSaveFrameOf(host.FrontBuffer());
  // The screen at (100, 60): its title, the page, the first page's nine roles 25 pixels
  // apart (the chosen third in red), the chosen role's name and its special art beside
  // the figure, and the 45 seconds left.
  const std::vector<uint16_t>& frame = host.FrontBuffer();
  const struct {
    std::string Text;
    int X, Y;
    uint16_t Colour;
    int FontSize;
  } shown[] = {
      {"岚霄星侣大对决", 100 + 240, 60 + 50, 0xFFE0, 2},
      {"1/4", 586, 155, 0xFFFF, 0},
      {TeamHero(3).Name, 390, 170, 2016, 2},
      {"比武特技", 400, 320, 64853, 0},
      {TeamHero(3).Art, 460, 340, 64853, 2},
      {"剩余: 45秒", 570, 410, 0xFFE0, 0},
  };
  for (const auto& t : shown)
    EXPECT_TRUE(ProbeText(frame, t.X, t.Y, t.Text, t.Colour, t.FontSize).Shown()) << t.Text;
  for (int row = 1; row <= 9; ++row)
    EXPECT_TRUE(ProbeText(frame, 100 + 80, 60 + 80 + 25 * row, TeamHero(row).Name, row == 3 ? 0xF800 : 0xFFE0).Shown())
        << "role " << row;
  ClickButton(screen, 0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_SelectNpcRole) == nullptr; }));
  ASSERT_TRUE(Until([&] { return SeenRequest(std::string("\x9B\x13", 2)) == 1; }));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(TeamContestRoad, TheStagedDuelsChoicesGoOutWithTheirSides) {
  AskTheMaster(1);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_EminentFightSelect) != nullptr && SessionSlot(&TContestsState::wb_EminentFightSelect)->Visible; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_EminentFightSelect)->FSide, 1);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_EminentFightSelect)->FChosen, 1);
  ClickButton(*SessionSlot(&TContestsState::wb_EminentFightSelect), 0);
  ASSERT_TRUE(Until([&] { return SeenRequest(std::string("\x9B\x1A\x01\x01\x01", 5)) == 1; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_EminentFightSelect), nullptr);
  EXPECT_TRUE(Noticed("加入了《" + TEminentFight_SelectNpc::SideName(1) + "》"));
  Frames(5);
  AskTheMaster(2);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_EminentFightSelect) != nullptr && SessionSlot(&TContestsState::wb_EminentFightSelect)->Visible; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_EminentFightSelect)->FMode, 1);
  ClickButton(*SessionSlot(&TContestsState::wb_EminentFightSelect), 0);
  ASSERT_TRUE(Until([&] { return SeenRequest(std::string("\x9B\x1A\x29\x01\x02", 5)) == 1; }));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
