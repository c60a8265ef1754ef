// The team battle panel as the player uses it: learning a skill and the all-attribute
// point (with its cap), using and dropping items from the bar, the cooldown that is
// over only after more than its seconds, and the chat line on a manual clock.
#include <gtest/gtest.h>

#include <memory>

#include "battle/DZ_Fight.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "engine/util/FrameClock.h"
#include "features/contests/WarMode.h"
#include "features/trade/Qor_DotaStore.h"
#include "fixtures/WarFieldFiles.h"
#include "hud/ControlForm.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"
#include "OthersFixture.h"
#include "support/PaintSpy.h"
#include "features/trade/TradeState.h"

namespace {

struct WarFieldPanel : OthersFixture {
  std::unique_ptr<TDZ_Fight> fight;
  Tqor_Warkind_19_Form* panel = nullptr;
  void SetUp() override {
    OthersFixture::SetUp();
    HeroTable = fixtures::WriteHeroFile(fixtures::DemoHeroes());
    Own().SetMapNo(17001);
    WarFieldSlots = {};
    TWarFieldSlot& s = WarFieldSlots[0];
    s.Id = kOwn;
    s.A[0] = 3;  // level
    s.A[1] = 1;  // hero
    s.A[47] = 2; // points
    s.SetVital(2, 100);
    s.SetItem(3, 12345, 2);
    ShowWarFieldPanel();
    panel = wb_Warkind19Form;
    panel->FSelectedSquad = panel->FPlayerSlot = 1;
    panel->LoadSkillRows();
    fight = std::make_unique<TDZ_Fight>();
    fight->FBattleKind = 19;
    fight->FGridLast = 120;
    fight->FPlayers[0].Used = 1;
    fight->FPlayers[0].Id = kOwn;
    fight->FPlayers[0].X = 73;
    fight->FPlayers[0].Y = 44;
    wb_DZ_Fight = fight.get();
    Sent();
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    fight.reset();
    FreeWarFieldPanel();
    HeroTable.assign(kHeroFileSize, '\0');
    OthersFixture::TearDown();
  }
  void Key(uint16_t K) { panel->HandleKey(K); }
  void Chat(const std::string& Line) {
    panel->FChatEdit->SetText(Line);
    panel->SendChat();
  }
};

TEST_F(WarFieldPanel, TheAbilitiesKeyLearnsASkillAndTheAllAttributePointUpToItsCap) {
  EXPECT_EQ(panel->Left, 0);
  EXPECT_EQ(panel->Top, 444);
  EXPECT_EQ(panel->Width, 800);
  EXPECT_EQ(panel->Height, 156);
  Key('O');
  EXPECT_TRUE(panel->FLearnMode);
  Key('D');
  EXPECT_FALSE(panel->FLearnMode);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xD1\x0B\x02", 3)});
  WarFieldSlots[0].A[46] = 14;
  Key('O');
  Key('I');
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xD1\x0B\x05", 3)});
  WarFieldSlots[0].A[46] = 15;
  Key('O');
  Key('I');
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"「全能力」投点已达上限！"});
  // Without points the key does not enter learn mode.
  WarFieldSlots[0].A[47] = 0;
  Key('O');
  EXPECT_FALSE(panel->FLearnMode);
}

TEST_F(WarFieldPanel, TheBarUsesAnItemWithAClickAndDropsItAfterTheConfirmation) {
  panel->MouseDown(TShiftState{}, 517 + 72 + 10, 500);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xD1\x06\x03\x39\x30\x11\x27\x00\x00", 9)});
  panel->RightMouseDown(TShiftState{}, 517 + 72 + 10, 500);
  ASSERT_TRUE(wb_OKCancelForm);
  ASSERT_TRUE(wb_OKCancelForm->OnConfirm);
  // The own cell holds an item: the drop goes to the first free diagonal cell.
  fight->Cell(44, 73)->GroundItem = 5;
  wb_OKCancelForm->OnConfirm(true, 12345);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xD1\x05\x03\x39\x30\x48\x00\x2B\x00", 9)});
  // The item left the bar while the box was open: index 0.
  WarFieldSlots[0].SetItem(3, 0, 0);
  fight->Cell(44, 73)->GroundItem = 0;
  wb_OKCancelForm->OnConfirm(true, 12345);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xD1\x05\x00\x39\x30\x49\x00\x2C\x00", 9)});
}

// In a safe cell a click does nothing; the big field's safe zone (17339, beyond column
// 97) says why, the rooms' cells (17128, 17129) stay silent.
TEST_F(WarFieldPanel, ASafeCellRefusesTheClickWithTheNoticeOnlyOnTheBigField) {
  struct TCase {
    int32_t Map, X, Y;
    bool Noticed;
  };
  for (const TCase c : {TCase{17339, 98, 44, true}, TCase{17128, 27, 60, false}, TCase{17129, 88, 54, false}}) {
    Own().SetMapNo(c.Map);
    fight->FPlayers[0].X = c.X;
    fight->FPlayers[0].Y = c.Y;
    wb_NoteForm->FMessages.clear();
    panel->MouseDown(TShiftState{}, 517 + 72 + 10, 500);
    EXPECT_TRUE(Sent().empty()) << c.Map;
    const bool noticed = !wb_NoteForm->FMessages.empty() && wb_NoteForm->FMessages.back().Text == "安全区域范围攻击无效";
    EXPECT_EQ(noticed, c.Noticed) << c.Map;
  }
  Own().SetMapNo(17339);
  fight->FPlayers[0].X = 97;
  panel->MouseDown(TShiftState{}, 517 + 72 + 10, 500);
  EXPECT_EQ(Sent().size(), 1u) << "column 97 is outside the safe zone";
}

// The bar's third item (two of it) shows its count at (517 + 72 + 22, 501) while the
// battle-zone shop is closed; the open shop shows the bar itself, and the panel leaves
// its items out until the shop closes again.
TEST_F(WarFieldPanel, TheBarItemsShowOnlyWhileTheShopIsClosed) {
  TTextPaintSpy spy;
  SetWidgetPaint(&spy);
  const auto countShown = [&] {
    spy.Texts.clear();
    panel->Paint();
    for (const auto& t : spy.Texts)
      if (t.X == 517 + 72 + 22 && t.Y == 501 && t.Text == "2") return true;
    return false;
  };
  EXPECT_TRUE(countShown());
  TQor_DotaStore::OpenShop(0);
  ASSERT_NE(SessionSlot(&TTradeState::wb_DotaStore), nullptr);
  EXPECT_FALSE(countShown()) << "the shop is open";
  SessionSlot(&TTradeState::wb_DotaStore)->Close();
  ASSERT_EQ(SessionSlot(&TTradeState::wb_DotaStore), nullptr);
  EXPECT_TRUE(countShown()) << "the shop closed";
  SetWidgetPaint(nullptr);
}

TEST_F(WarFieldPanel, ASkillCooldownIsOverOnlyAfterMoreThanItsSeconds) {
  Tqor_Warkind_19_Form::TSkillRow& row = panel->FSkillRows[1];
  row.Cooldown = 10;
  row.LastUse = wb_NowTime;
  wb_NowTime += 10'000;
  EXPECT_FALSE(panel->IsSkillReady(2));
  wb_NowTime += 1;
  EXPECT_TRUE(panel->IsSkillReady(2));
}

TEST_F(WarFieldPanel, TheChatLineKeepsItsIntervalFaintTargetAndRepeatRules) {
  ASSERT_TRUE(wb_ControlForm);
  panel->SetChannel(1);
  Chat("你好");
  EXPECT_EQ(Notices(), std::vector<std::string>{"未选定交谈对象"});
  wb_NoteForm->FMessages.clear();
  panel->SetChannel(0);
  wb_NowTime += 2000;
  Chat("冲啊");
  const std::vector<std::string> first = Sent();
  EXPECT_EQ(first.size(), 1u);
  wb_NowTime += 1999;
  Chat("冲啊");
  EXPECT_TRUE(Sent().empty()) << "within 2,000 ms the line is dropped";
  wb_NowTime += 1;
  Chat("冲啊");
  wb_NowTime += 2000;
  Chat("冲啊");
  EXPECT_EQ(Sent().size(), 2u);
  wb_NowTime += 2000;
  Chat("冲啊");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"换个话题吧"});
  wb_NoteForm->FMessages.clear();
  wb_Role1->FStatus[Twb_Role::kFaintStatus] = 71;
  wb_NowTime += 2000;
  Chat("再来");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"昏迷中......"});
  wb_Role1->FStatus[Twb_Role::kFaintStatus] = 0;
}

TEST_F(WarFieldPanel, TheHoverTellsOfGoldBarsCommandsSkillsAndLearning) {
  TWarFieldSlot& s = WarFieldSlots[0];
  s.SetA32(38, 250);
  s.SetVital(0, 40);
  s.SetVital(1, 50);
  s.A[43] = 2;  // skill 2 at level 2
  panel->LoadSkillRow(2, 2);
  const struct {
    int X, Y;
    std::vector<std::string> Lines;
  } cases[] = {
      {60, 490, {"金", "250"}},
      {20, 545, {"气 40/50"}},
      {650, 490, {"攻击(A)", "普攻。如果你指定攻击一个部队，你的部队会忽视其他敌方部队，并攻击指定部队直到目标摧毁为止。"}},
      // An unlearned skill tells nothing; the status row's hover is not its drawing row.
      {650, 540, {}},
      {300, 560, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(panel->HoverLines(c.X, c.Y), c.Lines) << c.X << "," << c.Y;
  const std::vector<std::string> skill = panel->HoverLines(690, 540);
  ASSERT_EQ(skill.size(), 4u);
  EXPECT_EQ(skill[0].rfind("(D)"), skill[0].size() - 3);
  EXPECT_EQ(skill[1].rfind("范围", 0), 0u);
  EXPECT_EQ(skill[2], "内力:20  等级:2");
  panel->FLearnMode = true;
  EXPECT_EQ(panel->HoverLines(650, 540), (std::vector<std::string>{"学习 属性加成(I)", "永久的全能力+2"}));
  s.A[0] = 1;  // below skill 2's third level (hero level 5)
  panel->LoadSkillRow(2, 3);
  const std::vector<std::string> learn = panel->HoverLines(690, 490);
  ASSERT_GE(learn.size(), 2u);
  EXPECT_EQ(learn[1], "需求: - 英雄等级: 5");
}

}  // namespace
