// The old man of the moon's counters as a player uses them, the whole client on the
// headless host against the local game server in this process: the proposal arms the
// cursor that picks the partner, and a click on the smith asks him; the wedding
// booking asks the server, whose booking grid opens.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/util/WireBytes.h"
#include "features/weddings/Ozm_BookWedding.h"
#include "scene/MapCtrl.h"
#include "shell/DemoServerClient.h"
#include "hud/TalkForm.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/weddings/WeddingsState.h"
#include "hud/HudState.h"

namespace {

struct MoonOldManRoad : TDemoServerClient {
  // A click where the pointer picks the figure: the middle of the points of a sweep
  // around its feet that hover it.
  bool ClickFigure(const Twb_Man& Man) {
    const int x0 = Man.GetX() - wb_MapCtrl->FViewX, y0 = Man.GetY() - wb_MapCtrl->FViewY;
    std::vector<std::pair<int, int>> picks;
    for (int dy = -120; dy <= 40; dy += 8)
      for (int dx = -60; dx <= 60; dx += 8) {
        MoveTo(x0 + dx, y0 + dy);
        const auto* hovered = dynamic_cast<const Twb_Man*>(wb_MenuHandler->Hover);
        if (hovered && hovered->FId == Man.FId) picks.emplace_back(x0 + dx, y0 + dy);
      }
    if (picks.empty()) {
      ADD_FAILURE() << "no point of the view picks " << Man.GetName();
      return false;
    }
    // The middle of the figure, where a step of its walk still leaves it under the pointer.
    const auto [x, y] = picks[picks.size() / 2];
    ClickMap(x, y);
    return true;
  }
};

constexpr int32_t kSmith = 20002;

TEST_F(MoonOldManRoad, TheProposalPicksTheSmithAndTheBookingOpensTheGrid) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ASSERT_EQ(wb_Role1->FMarried, 0);
  ASSERT_GT(wb_Role1->FMoney, 1999u);

  // The first reply: the cursor that picks the partner, with the word to choose well.
  ASSERT_TRUE(ChooseReply("月老", 0));
  ASSERT_TRUE(Until([] { return wb_Cursor->Kind == 6; }));
  EXPECT_TRUE(Noticed("请慎重点选你的结婚对象"));
  const std::string proposal = std::string("\x8A\x06", 2) + IntToBytes(static_cast<uint32_t>(kSmith));
  EXPECT_EQ(SentCount(proposal), 0);
  // The talk window goes away first.
  ASSERT_TRUE(Until([] { return !SessionSlot(&THudState::wb_TalkForm)->Visible; }));
  Frames(20);

  // A click on the smith proposes to him.
  Twb_Man* smith = wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(kSmith));
  ASSERT_NE(smith, nullptr);
  Twb_Man& own = *wb_ManManager->FOwnMan;
  own.PlaceAt(smith->GetX() + 96, smith->GetY(), own.FDir);
  wb_MapCtrl->CentreView(own.GetX(), own.GetY());
  Frames(2);
  ASSERT_TRUE(ClickFigure(*smith));
  ASSERT_TRUE(Until([&] { return SentCount(proposal) == 1; })) << "the proposal to the smith";
  EXPECT_TRUE(Noticed("讯息已送出等待回应"));

  // The second reply: the booking goes to the server, whose grid comes back.
  ASSERT_TRUE(ChooseReply("月老", 1));
  ASSERT_TRUE(Until([] { return SessionSlot(&TWeddingsState::wb_BookWedding) != nullptr; }, 300)) << "the booking grid";
  EXPECT_EQ(SentCount(std::string("\x8A\x01", 2)), 1);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_BookWedding)->Cell(3, 3).Name, "铁匠");
}

}  // namespace
