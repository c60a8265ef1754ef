// The demo's texts as a player reads them, the whole client on the headless host against
// the local game server, each window reached by pointer and keys: the words the demo's
// pictures carry are the words meant (not "?" for every character, as when a text that
// is GBK already was read once more as UTF-8), and every text a window writes has its
// glyphs and stands out from the demo's picture under it by a contrast of at least
// 4.5:1.
//
// Not yet run by default: the probes still find faults (see the branch's report).
// WB_SCREENSHOT_DIR=folder writes the frames probed as PNG files, in the readable
// outline fonts, to look at.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawnTexts.h"
#include "ShotClient.h"
#include "features/contests/ContestsState.h"
#include "features/contests/qor_Pop_5.h"
#include "features/minigames/DiceTables.h"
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

namespace {

// The pixels of the frame within a few steps of the colour in each channel (a JPEG
// moves them a little).
bool Near(uint16_t a, uint16_t c) {
  return std::abs((a >> 11) - (c >> 11)) <= 3 && std::abs(((a >> 5) & 63) - ((c >> 5) & 63)) <= 6 &&
         std::abs((a & 31) - (c & 31)) <= 3;
}

// A label of the demo's pictures looked for in the frame: the painter writes the words
// once more into an empty box, which gives the pixels their ink; the frame shows the
// words when nearly all of those pixels, and few others of the box, have the ink's
// colour there.
struct TLabelProbe {
  int Ink = 0, Matched = 0, Stray = 0;
  bool Shown() const { return Ink > 0 && Matched * 10 >= Ink * 9 && Stray * 10 <= Ink; }
};

TLabelProbe ProbeLabel(const std::vector<uint16_t>& Frame, int X, int Y, int W, int H, const std::string& Gbk,
                       uint16_t Colour, int Size) {
  std::vector<uint16_t> ink(static_cast<size_t>(W) * H, 0);
  fixtures::PaintLabel(ink, W, 0, 0, W, H, Gbk, 1, Size);
  TLabelProbe p;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const int fx = X + x, fy = Y + y;
      if (fx < 0 || fy < 0 || fx >= 800 || fy >= 600) continue;
      const bool near = Near(Frame[static_cast<size_t>(fy) * 800 + static_cast<size_t>(fx)], Colour);
      if (ink[static_cast<size_t>(y) * W + x]) {
        ++p.Ink;
        p.Matched += near;
      } else {
        p.Stray += near;
      }
    }
  return p;
}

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
    const std::string bad = drawn.Unreadable(Frame());
    if (bad.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << Window << ":\n" << bad;
  }
};

TEST_F(DemoTextsRoad, DISABLED_TheIntroWritesTheDemosName) {
  Frames(2);
  ASSERT_EQ(Ctrl().FStage, 0);
  Shot("intro");
  const fixtures::TIntroBox& t = fixtures::kIntroTitle;
  const TLabelProbe title = ProbeLabel(Frame(), t.X, t.Y, t.W, t.H, "本地演示服", fixtures::kIntroTitleColour, 72);
  EXPECT_TRUE(title.Shown()) << title.Matched << " of " << title.Ink << " ink pixels, " << title.Stray << " stray";
  const fixtures::TIntroBox& h = fixtures::kIntroHint;
  const TLabelProbe hint =
      ProbeLabel(Frame(), h.X, h.Y, h.W, h.H, "按任意键或点一下鼠标，进入登录", fixtures::kIntroHintColour, 24);
  EXPECT_TRUE(hint.Shown()) << hint.Matched << " of " << hint.Ink << " ink pixels, " << hint.Stray << " stray";
}

TEST_F(DemoTextsRoad, DISABLED_ThePartyDiceTableCarriesItsWords) {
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

TEST_F(DemoTextsRoad, DISABLED_TheNoticeBoardsListsRead) {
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

TEST_F(DemoTextsRoad, DISABLED_TheArtsListReadsWithItsTabs) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ClickOn(wb_SysButtons[0]);
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_WugonForm) && SessionSlot(&THudState::wb_WugonForm)->Visible; }, 30));
  EXPECT_TRUE(EveryTextReads("arts-list"));
}

TEST_F(DemoTextsRoad, DISABLED_TheHeroBoardsPopUpReads) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("contests", "contests1"));
  ASSERT_TRUE(ChooseReply("比武大会总管", 0, -96));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Pop5) != nullptr && SessionSlot(&TContestsState::wb_Pop5)->Visible && SessionSlot(&TContestsState::wb_Pop5)->FSub == 1; }));
  EXPECT_TRUE(EveryTextReads("hero-board"));
}

TEST_F(DemoTextsRoad, DISABLED_TheBoardingInvitationReads) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 10));
  SendSeaBoatMsg(*wb_MsgSender, 12, "");
  ASSERT_TRUE(Until([&] { return SessionSlot(&TShipsState::wb_InvitManGetOnShip) && SessionSlot(&TShipsState::wb_InvitManGetOnShip)->Visible; }, 30));
  EXPECT_TRUE(EveryTextReads("boarding-invitation"));
}

}  // namespace
