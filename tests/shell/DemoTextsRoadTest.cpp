// The demo's texts as a player reads them, the whole client on the headless host against
// the local game server, each window reached by pointer and keys: the words the demo's
// pictures carry are the words meant (not "?" for every character, as when a text that
// is GBK already was read once more as UTF-8), and every text a window writes has its
// glyphs and stands out from the demo's picture under it by a contrast of at least
// 4.5:1.
//
// WB_SCREENSHOT_DIR=folder writes the frames probed as PNG files, in the readable
// outline fonts, to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawnTexts.h"
#include "LabelProbe.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/BackBuffer.h"
#include "ShotClient.h"
#include "features/contests/ContestsState.h"
#include "features/contests/qor_Pop_5.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/minigames/DiceTables.h"
#include "features/minigames/MinigamesState.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"
#include "features/ships/ShipsState.h"
#include "fixtures/DemoGame.h"
#include "fixtures/DemoIntro.h"
#include "fixtures/DemoLabels.h"
#include "fixtures/PictureWriter.h"
#include "hud/HudState.h"
#include "hud/SysButton.h"
#include "hud/WugonForm.h"
#include "items/Ozm_Form.h"
#include "net/requests/SeaRequests.h"
#include "shell/DemoServerClient.h"
#include "ui/CloseButton.h"

namespace {

struct DemoTextsRoad : TShotClient {
  TDrawnTexts drawn;

  // The pointer off every window, then one frame heard whole: every text it shows reads.
  ::testing::AssertionResult EveryTextReads(const std::string& Window) {
    MoveTo(2, 300);
    Frames(2);
    drawn.Clear();
    Frames(1);
    Shot(Window);
    if (drawn.ShownCount(Frame()) == 0) return ::testing::AssertionFailure() << Window << ": no text heard";
    // The note windows' corner handle, a grey "c" the client draws over whatever lies at
    // the window's corner (the map, the panel's buttons): no picture of one window is
    // under it.
    const std::string bad = drawn.Unreadable(Frame(), 4.5, {"c"});
    if (bad.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Window << ":\n" << bad;
  }
};

TEST_F(DemoTextsRoad, TheIntroWritesTheDemosName) {
  Frames(2);
  ASSERT_EQ(Ctrl().FStage, 0);
  Shot("intro");
  // The intro is drawn into the back buffer, before the display presents a frame.
  const TDirectDrawSurface& back = *GameBackBuffer();
  std::vector<uint16_t> frame(800 * 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) frame[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)] = back.Pixel(x, y);
  const fixtures::TIntroBox& t = fixtures::kIntroTitle;
  const TLabelProbe title = ProbeLabel(frame, t.X, t.Y, t.W, t.H, "本地演示服", fixtures::kIntroTitleColour, 72);
  EXPECT_TRUE(title.Shown()) << title.Matched << " of " << title.Ink << " ink pixels, " << title.Stray << " stray";
  const fixtures::TIntroBox& h = fixtures::kIntroHint;
  const TLabelProbe hint =
      ProbeLabel(frame, h.X, h.Y, h.W, h.H, "按任意键或点一下鼠标，进入登录", fixtures::kIntroHintColour, 24);
  // The sun's light lies on the lake under the hint's right end.
  EXPECT_TRUE(hint.Whole()) << hint.Matched << " of " << hint.Ink << " ink pixels, " << hint.Stray << " stray";
}

TEST_F(DemoTextsRoad, ThePartyDiceTableCarriesItsWords) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("dice", "dice1"));
  ASSERT_TRUE(ChooseReply("骰子庄家", 1));
  ASSERT_TRUE(Until([] { return PartyDiceTable() != nullptr; }));
  MoveTo(2, 300);
  Frames(3);
  Shot("party-dice");
  const uint16_t white = fixtures::Rgb(250, 250, 250), gold = fixtures::Rgb(250, 230, 120);
  // The felt's heading (a picture of its own), the plates over the three figures and
  // the stake and throw buttons, each where the table draws it.
  struct TCase {
    int X, Y, W, H;
    const char* Words;
    uint16_t Colour;
  };
  const TCase cases[] = {
      {8, 8, 300, 24, "队长  队员", white},  {640 + 2, 50 + 2, 96, 24, "赌注", gold},
      {640 + 2, 150 + 2, 96, 24, "总额", gold}, {640 + 2, 250 + 2, 96, 24, "现金", gold},
      {140 + 2, 400 + 2, 134, 39, "赌注/确认", white}, {340 + 2, 400 + 2, 134, 39, "掷骰子", white},
  };
  for (const TCase& c : cases) {
    const TLabelProbe p = ProbeLabel(Frame(), c.X, c.Y, c.W, c.H, c.Words, c.Colour, 16);
    EXPECT_TRUE(p.Shown()) << GbkToUtf8(c.Words) << ": " << p.Matched << " of " << p.Ink << " ink pixels, " << p.Stray
                           << " stray";
  }
  EXPECT_TRUE(EveryTextReads("party-dice-texts"));
}

TEST_F(DemoTextsRoad, TheNoticeBoardsListsRead) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  const int32_t x = fixtures::DemoBoardCellX * 48 + fixtures::DemoBoardSize / 2;
  const int32_t on = fixtures::DemoBoardCellY * 48 + fixtures::DemoBoardSize / 2,
                below = (fixtures::DemoBoardCellY + 1) * 48 + 24;
  ASSERT_TRUE(WalkByClicks(25 * 48, below));
  ASSERT_TRUE(WalkByClicks(x, below));
  ASSERT_TRUE(WalkByClicks(x, on));
  ASSERT_TRUE(Until([] { return wb_OzmForm->FShown && wb_OzmForm->FTitle == "您要使用下列哪一项功能"; }));
  EXPECT_TRUE(EveryTextReads("notice-board-menu"));
  // 观赏告白功能: the ranking of confessions.
  Click(wb_OzmForm->Left + wb_OzmForm->Width / 2, wb_OzmForm->Top + TOzm_Form::kMode1TextTop + 4);
  ASSERT_TRUE(Until([] { return wb_OzmForm->FShown && wb_OzmForm->FTitle == "告白排行榜" && !wb_OzmForm->FRows.empty(); }));
  EXPECT_TRUE(EveryTextReads("notice-board-ranking"));
}

TEST_F(DemoTextsRoad, TheArtsListReadsWithItsTabs) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ClickOn(wb_SysButtons[0]);
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_WugonForm) && SessionSlot(&THudState::wb_WugonForm)->Visible; }, 30));
  EXPECT_TRUE(EveryTextReads("arts-list"));
  // Each shown tab names its category by the first character (it showed the start of
  // its picture's key, "wug"), in the normal or the pressed frame.
  static const char* const kFirst[Twb_WugonForm::kCategories] = {"刀", "枪", "剑", "鞭", "棍", "内", "刺", "轻", "毒",
                                                                 "医", "阵", "搏", "闪", "拆", "暗", "特", "绝"};
  const Twb_WugonForm& arts = *SessionSlot(&THudState::wb_WugonForm);
  ASSERT_GT(arts.FTabCount, 0);
  for (int32_t t = 0; t < arts.FTabCount && t < Twb_WugonForm::kTabButtons; ++t) {
    const TPoint o = arts.FTabButtons[static_cast<size_t>(t)]->ScreenOrigin();
    const char* first = kFirst[arts.FTabCategories[static_cast<size_t>(t)]];
    bool shown = false;
    for (int shift : {0, 1}) shown = shown || ProbeLabel(Frame(), o.X + 1 + shift, o.Y + 1 + shift, 22, 22, first, 0xFFE0, 16).Shown();
    EXPECT_TRUE(shown) << "tab " << t << " (" << GbkToUtf8(first) << ")";
  }
}

TEST_F(DemoTextsRoad, TheHeroBoardsPopUpReads) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("contests", "contests1"));
  ASSERT_TRUE(ChooseReply("比武大会总管", 0, -96));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Pop5) != nullptr && SessionSlot(&TContestsState::wb_Pop5)->Visible && SessionSlot(&TContestsState::wb_Pop5)->FSub == 1; }));
  EXPECT_TRUE(EveryTextReads("hero-board"));
}

TEST_F(DemoTextsRoad, TheBoardingInvitationReads) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 10));
  SendSeaBoatMsg(*wb_MsgSender, 12, "");
  ASSERT_TRUE(Until([&] { return SessionSlot(&TShipsState::wb_InvitManGetOnShip) && SessionSlot(&TShipsState::wb_InvitManGetOnShip)->Visible; }, 30));
  EXPECT_TRUE(EveryTextReads("boarding-invitation"));
}

}  // namespace

namespace {
// The share of a box's pixels the frame shows as the small game drew them on the screen
// picture: the windows the client draws over a running game leave its controls seen.
double GameShownIn(const std::vector<uint16_t>& Frame, const TSGameBox& B) {
  int same = 0, all = 0;
  for (int y = B.Y; y < B.Y + B.Height; ++y)
    for (int x = B.X; x < B.X + B.Width; ++x, ++all)
      same += Frame[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)] == wb_ScreenPic->At(x, y);
  return all == 0 ? 0 : static_cast<double>(same) / all;
}

TEST_F(DemoTextsRoad, TheChipsTablesButtonsShowUnderThePanel) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ASSERT_NO_FATAL_FAILURE(JoinChipsRound());
  MoveTo(2, 300);
  Frames(3);
  Shot("chips-table");
  const TTol_ChessMJ& t = *ChessMJGame();
  // The panel's clock stands over the table's lower right: its face leaves the buttons
  // beside it seen (the time itself is written over the table).
  EXPECT_GE(GameShownIn(Frame(), *t.FGetBtn), 0.99);
  EXPECT_GE(GameShownIn(Frame(), *t.FLeaveBtn), 0.99);
}
}  // namespace

namespace {
TEST_F(DemoTextsRoad, ThePlayAssistantsTitleReads) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("assistant", "assistant1"));
  Key(VK_F12);
  ASSERT_TRUE(Form3->Visible);
  MoveTo(2, 300);
  Frames(2);
  drawn.Clear();
  Frames(1);
  Shot("assistant");
  // It stands over the game's screen as a window of its own: its title bar, the title
  // and the close box at its right end, is not under the panel's buttons.
  int titles = 0;
  for (const TDrawnText& t : drawn.Texts())
    if (t.Text == "内挂") titles += TDrawnTexts::Look(Frame(), t).Whole() ? 1 : 0;
  EXPECT_EQ(titles, 1);
  const TPoint close = Form3->CloseBox->ScreenOrigin();
  Click(close.X + Form3->CloseBox->Width / 2, close.Y + Form3->CloseBox->Height / 2);
  EXPECT_FALSE(Form3->Visible) << "the close box takes the click";
}
}  // namespace
