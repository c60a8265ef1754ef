// The team battle as a player meets it: the whole client on the headless host against
// the demo's local game server. The war herald's reply takes the player onto the war
// field (map 17001), where the server's scripted battle runs on battle map 1700100
// under the team battle panel: a ground effect marks the square about the hero, the
// player learns a skill through the panel's hero
// abilities, walks onto the shop cells (the battle-zone shop opens), strikes, is
// struck and hears of the headquarters under attack once; the units are compared with
// their golden state and the panel read where it lays out the hero's name, labels,
// gold, life bar, items and commands before the battle ends and the player is back on
// the meadow.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "ErrorLogCapture.h"
#include "FrameShot.h"
#include "FrameText.h"
#include "SceneGameRoad.h"
#include "battle/DZ_Fight.h"
#include "battle/GridDraw.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "features/contests/WarMode.h"
#include "features/trade/Qor_DotaStore.h"
#include "fixtures/DemoBattleArt.h"
#include "fixtures/WarFieldWriter.h"
#include "features/trade/TradeState.h"

namespace {

struct TeamBattleRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("warfield", "warfield1"));
  }
  static int32_t OwnMap() { return wb_ManManager->FOwnMan->GetMapNo(); }
  // Every unit in use: list, id, cell, life of maximum and action code.
  static std::string UnitState() {
    std::ostringstream o;
    const TDZ_Fight& f = *wb_DZ_Fight;
    for (int list = 1; list <= 2; ++list)
      for (int32_t n = 0; n < TDZ_Fight::kUnits; ++n) {
        const Human& u = list == 1 ? f.FPlayers[n] : f.FNpcs[n];
        if (u.Used == 0) continue;
        o << (list == 1 ? "player " : "npc ") << u.Id << " at " << int(u.X) << "," << int(u.Y) << " life " << u.Life
          << "/" << u.LifeMax << " action " << u.EffectId << "\n";
      }
    return o.str();
  }
};

TEST_F(TeamBattleRoad, TheHeraldsBattleIsFoughtUnderThePanelAndEndsOnTheMeadow) {
  ASSERT_TRUE(ChooseReply("战场传令官", 0));
  ASSERT_TRUE(Until([] { return wb_Warkind19Form && wb_Warkind19Form->ShowsOwnFighter(); }, 100));
  EXPECT_EQ(OwnMap(), fixtures::kDemoWarFieldMap);
  ASSERT_TRUE(wb_DZ_Fight);
  EXPECT_EQ(wb_DZ_Fight->FBattleKind, 19);
  EXPECT_EQ(wb_DZ_Fight->FMapId, 1700100);
  {
    // The ground effect laid on the hero's first cell (row 44, column 70) marks the
    // square about it: the marker sheets' pink patches lie there on the field and
    // nowhere else.
    const std::vector<uint16_t>& f = host.FrontBuffer();
    const auto pink = [&](int left, int top, int right, int bottom) {
      int n = 0;
      for (int y = std::max(top, 0); y < std::min(bottom, 444); ++y)
        for (int x = std::max(left, 0); x < std::min(right, 800); ++x)
          n += f[static_cast<size_t>(y) * 800 + x] == fixtures::kWarMarkerPink;
      return n;
    };
    const gridlayer::TCellSpot cell = gridlayer::PlaceCell(*wb_DZ_Fight, 44, 70);
    ASSERT_TRUE(cell.On);
    const int square = pink(cell.X - 100, cell.Y - 50, cell.X + 200, cell.Y + 80);
    EXPECT_GT(square, 2000) << pink(0, 0, 800, 444) << " at " << cell.X << "," << cell.Y;
    EXPECT_EQ(pink(0, 0, 800, 444), square);
  }
  // The hero abilities, then the second skill: learnt with the one skill point.
  Click(643 + 38 * 3 + 10, 482 + 10);
  Frames(15);
  EXPECT_TRUE(wb_Warkind19Form->FLearnMode);
  Click(643 + 38 + 10, 482 + 10);
  Frames(1);
  EXPECT_FALSE(wb_Warkind19Form->FLearnMode);
  ASSERT_TRUE(Until([&] { return SentCount(std::string("\xD1\x0B\x02", 3)) == 1; }, 30));
  // The walk onto the shop cells opens the battle-zone shop.
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_DotaStore) && SessionSlot(&TTradeState::wb_DotaStore)->Visible; }, 60));
  EXPECT_EQ(wb_Warkind19Form->FState, 2);
  const int32_t hq = fixtures::WarNpcId(3, fixtures::kDemoWarHeadquarters);
  ASSERT_TRUE(Until([&] { return wb_DZ_Fight && wb_DZ_Fight->FNpcs[3].Id == hq && wb_DZ_Fight->FNpcs[3].Life == 2000; }, 300));
  int told = 0;
  for (const auto& n : wb_NoteForm->FMessages) told += n.Text == "「总督府」遭受攻击！" ? 1 : 0;
  EXPECT_EQ(told, 1) << "the second blow within ten seconds is not told";
  EXPECT_EQ(UnitState(),
            // The skill's cooldown put the own hero back on the plain attack, which the
            // panel issues every frame.
            "player 10361 at 73,44 life 450/500 action 801201\n"
            "player 20002 at 62,40 life 500/500 action 801201\n"
            "npc " + std::to_string(hq) + " at 50,45 life 2000/3000 action 0\n");
  Frames(1);
  MaybeSaveFrameOf(host.FrontBuffer());
  {
    // The panel under the field (from y 444), in the battle's start state: hero 1 at
    // level 1 with 250 gold, life 450 of 500, item 3 twice (the open shop shows it).
    const std::vector<uint16_t>& f = host.FrontBuffer();
    EXPECT_TRUE(ProbeText(f, 328, 466, HeroDisplayName(1) + "  Lv:1", 0xFFFF, 0, 1).Shown());
    const struct {
      int X, Y;
      const char* Text;
    } lines[] = {{291, 490, "伤害:"}, {291, 530, "装甲:"}, {428, 490, "力量:"}, {428, 518, "灵活:"},
                 {428, 546, "智慧:"}, {266, 572, "状态:"}, {58, 485, "250"},
                 {170, 484, "英数"}};  // the main form's input method
    for (const auto& l : lines) EXPECT_TRUE(ProbeText(f, l.X, l.Y, l.Text, 0xFFFF).Shown()) << l.Text;
    // The battle-zone shop is open: it shows the bar, the panel leaves out its items.
    ASSERT_NE(SessionSlot(&TTradeState::wb_DotaStore), nullptr);
    EXPECT_FALSE(ProbeText(f, 539 + 72, 501, "2", 0xFFFF).Shown()) << "item 3's count";
    // The life bar 185 x 450 / 500 = 166 pixels long, no longer.
    EXPECT_TRUE(ProbePicture(f, 18, 540, "war19_04", TRect{0, 0, 166, 17}).Shown());
    EXPECT_FALSE(ProbePicture(f, 18, 540, "war19_04", TRect{0, 0, 185, 17}).Shown());
    // The command buttons, the first too (off the arena maps); the skill points are
    // written over the last.
    const char* const commands[] = {"Dota50", "Dota114", "Dota53", "Dota51"};
    for (int i = 0; i < 4; ++i) EXPECT_GT(ProbeWholePicture(f, 643 + 38 * i, 482, commands[i]).Share(), 0.9) << commands[i];
  }
  // The table is cleared and the player taken back: the panel goes with the field.
  ASSERT_TRUE(Until([] { return OwnMap() == 1000 && wb_Warkind19Form == nullptr; }, 150));
  for (const TWarFieldSlot& s : WarFieldSlots) EXPECT_EQ(s.Id, 0);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
