// Texts a player must be able to read, found by their pixels in the presented frame
// where the windows' layouts put them, each window reached by pointer and keys on the
// headless host against the local game server in this process: the labels and lines
// of one line stand on one line (a width of 0 once stacked them a character a line),
// the simplified characters whose old traditional form Big5 lacks (为, 众) are drawn,
// and the text stands out from the picture behind it.
//
// Each test logs a character into the demo world first, which takes some seconds of
// frames under the sanitizers (the first test of the process also writes the demo
// folder). WB_SCREENSHOT_DIR=folder writes the frames probed as PNG files, in the
// readable outline fonts, to look at.
#include <gtest/gtest.h>

#include <string>

#include "FrameText.h"
#include "ShotClient.h"
#include "features/contests/WugonRaceForm.h"
#include "features/contests/qor_Pop_5.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "features/orgs/AskJoinOrgForm.h"
#include "features/orgs/OrgRuleForm.h"
#include "features/orgs/ViewOrgRankForm.h"
#include "features/pets/PetForm.h"
#include "features/pets/PetSkillForm.h"
#include "features/trade/BankMenu.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/StallForms.h"
#include "hud/SysButton.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "platform/CodePage.h"
#include "shell/DemoServerClient.h"
#include "ui/CloseButton.h"
#include "ui/FixedLabel.h"
#include "ui/OKCancelForm_Big.h"
#include "ui/TabStrip.h"
#include "ui/TreeList.h"
#include "ui/WindowLook.h"
#include "ui/kits/TB_ListBox.h"
#include "world/OrgManager.h"
#include "features/trade/TradeState.h"
#include "features/orgs/OrgsState.h"
#include "features/pets/PetsState.h"
#include "features/contests/ContestsState.h"
#include "features/minigames/MinigamesState.h"

namespace {

constexpr uint16_t kWhite = 0xFFFF, kNearBlack = 0x0841, kBlue = 0x001F;

struct ReadableTextRoad : TShotClient {
  // The text at (X, Y) of the frame, whole, on one line, and standing out.
  ::testing::AssertionResult Readable(int X, int Y, const std::string& Text, uint16_t Colour, int FontSize = 0) const {
    const TTextProbe p = ProbeText(Frame(), X, Y, Text, Colour, FontSize);
    if (p.Readable()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "\"" << GbkToUtf8(Text) << "\" at (" << X << ", " << Y << "): " << p.Matched
                                         << " of " << p.Ink << " ink pixels shown, contrast " << p.Contrast;
  }
  // The text of a fixed label where the label puts it.
  ::testing::AssertionResult LabelReadable(const Twb_FixedLabel& L) const {
    const TPoint o = L.ScreenOrigin();
    return Readable(o.X + L.TextX, o.Y + L.TextY, L.Caption, L.FontColor, L.FontSize);
  }
  void MouseAway() { MoveTo(2, 300); }
};

TEST_F(ReadableTextRoad, TheFreePkNoticeWritesItsWei) {
  FAcceptPkBox = false;
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_TRUE(Until([&] { return wb_OKCancelFormBig && wb_OKCancelFormBig->Visible; }, 300));
  Frames(2);
  Shot("pk-notice");
  const Twb_OKCancelForm_Big& box = *wb_OKCancelFormBig;
  // 为 was blank, and the text after it slid by a byte.
  EXPECT_TRUE(Readable(box.Left + box.TextX, box.Top + box.TextY, "本游戏为自由PK游戏", box.PromptColor));
  EXPECT_EQ(CharactersShown(Frame(), box.Left + box.TextX, box.Top + box.TextY, "本游戏为自由", box.PromptColor), 6);
}

TEST_F(ReadableTextRoad, TheGameHallWritesEachNameAndChoiceOnOneLine) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_NO_FATAL_FAILURE(RunCommand(2024));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_CasinoMenu) && SessionSlot(&TMinigamesState::wb_CasinoMenu)->FMode == 1; }, 30));
  Click(SessionSlot(&TMinigamesState::wb_CasinoMenu)->Left + 150, SessionSlot(&TMinigamesState::wb_CasinoMenu)->Top + 90 + 5);  // 围棋
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_Casino) != nullptr && SessionSlot(&TMinigamesState::wb_Casino)->Visible; }, 50));
  TOzm_Casino& hall = *SessionSlot(&TMinigamesState::wb_Casino);
  ASSERT_TRUE(Until([&] { return hall.Table(2).State == 2 && !hall.FPeople.empty(); }, 30));
  // Over table 2, the second of the top row: its panel stands 117 - 159 from the hall's
  // left, 30 from its top.
  MoveTo(hall.Left + 44 + 117 + 30, hall.Top + 53 + 30);
  Frames(3);
  Shot("hall");
  EXPECT_TRUE(Readable(hall.Left + 240, hall.Top + 20, "围棋", kWhite, 2)) << "the game's name, large";
  EXPECT_TRUE(Readable(hall.Left + 117 - 159 + 38, hall.Top + 30 + 130, "台桌讯息", kWhite));
  EXPECT_TRUE(Readable(hall.Left + 117 - 159 + 10, hall.Top + 30 + 30, "桌长:" + hall.Table(2).Owner, kWhite));
  EXPECT_TRUE(Readable(hall.Left + 420, hall.Top + 335, "未加入", kWhite)) << "the people list's table column";

  // An empty table: the pop-up's two choices, one above the other.
  Click(hall.Left + 44 + 117 * 2 + 30, hall.Top + 53 + 30);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_CasinoMenu) && SessionSlot(&TMinigamesState::wb_CasinoMenu)->FMode == 2; }, 30));
  Frames(3);
  Shot("hall-open-table");
  const TOzm_CasinoMenu& menu = *SessionSlot(&TMinigamesState::wb_CasinoMenu);
  EXPECT_TRUE(Readable(menu.Left + 81, menu.Top + 65, "设定为公开台桌", kWhite));
  EXPECT_TRUE(Readable(menu.Left + 81, menu.Top + 100, "设定为私人台桌", kWhite));
}

TEST_F(ReadableTextRoad, TheShopsMoneyAndTheBankMenu) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_TRUE(TalkTo("杂货商"));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TTradeState::wb_StoreForm) != nullptr && SessionSlot(&TTradeState::wb_StoreForm)->Visible; }));
  Frames(3);
  Shot("shop");
  const TFep_Store_Form& shop = *SessionSlot(&TTradeState::wb_StoreForm);
  // The purse, right-aligned in the 100 pixels from (154, 324).
  const std::string money = std::to_string(wb_Role1->FMoney);
  EXPECT_TRUE(Readable(shop.Left + 154 + 100 - 8 * static_cast<int>(money.size()), shop.Top + 324, money, kWhite));
  ClickOn(shop.FCloseButton);
  Frames(20);

  // The bank pouch's menu: its title in the large font, its six lines in white.
  UseFromBag(48012);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_VIBank) && SessionSlot(&TTradeState::wb_VIBank)->Visible; }, 30));
  MouseAway();
  Frames(2);
  Shot("bank-menu");
  const Twix_VIBank& bank = *SessionSlot(&TTradeState::wb_VIBank);
  EXPECT_TRUE(Readable(bank.Left + 221, bank.Top + 50, "便 利 钱 庄", 2016, 2));
  for (int i = 0; i < Twix_VIBank::kLines; ++i)
    EXPECT_TRUE(Readable(bank.Left + 80, bank.Top + 100 + 28 * i, Twix_VIBank::kLineTexts[static_cast<size_t>(i)], kWhite));
}

TEST_F(ReadableTextRoad, TheItemPopUpAndThePetSkills) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  // Resting on the firearm of the bag's first page.
  ClickOn(wb_SysButtons[2]);
  const TOzm_GridImage* gun = SessionSlot(&TItemsState::wb_ItemForm)->Grid->Cells[2][0];
  const TPoint o = gun->ScreenOrigin();
  MoveTo(o.X + 18, o.Y + 18);
  Frames(25);
  ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemInfoForm) && SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible);
  Shot("item-pop-up");
  const Twb_ItemInfoForm& info = *SessionSlot(&TItemsState::wb_ItemInfoForm);
  ASSERT_EQ(info.NameLine->Caption, "火枪");
  EXPECT_TRUE(LabelReadable(*info.NameLine)) << "the name in white, on no bar";
  EXPECT_TRUE(LabelReadable(*info.EffectLine2)) << "a line in green";
  ClickOn(wb_SysButtons[2]);
  Frames(20);

  // The pet's skills, in blue on their picture.
  ASSERT_NO_FATAL_FAILURE(RunCommand(2017));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetForm) && SessionSlot(&TPetsState::wb_PetForm)->Visible; }, 100));
  Frames(3);
  ClickOn(SessionSlot(&TPetsState::wb_PetForm)->FSkills);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TPetsState::wb_PetSkillForm) && SessionSlot(&TPetsState::wb_PetSkillForm)->Visible; }, 30));
  MouseAway();
  Frames(2);
  Shot("pet-skills");
  const Twix_PetSkillForm& skills = *SessionSlot(&TPetsState::wb_PetSkillForm);
  EXPECT_TRUE(Readable(skills.Left + 10, skills.Top + 75, "职业技能:", kBlue));
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(Readable(skills.Left + 10, skills.Top + 120 + 21 * i, "生活技能:", kBlue));
}

TEST_F(ReadableTextRoad, TheStallsGoods) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  // The stall permit dragged from the bag onto the item bar and used there with the
  // right button.
  ASSERT_NO_FATAL_FAILURE(DragToItemBarAndUse(58257));
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_StallInOutItemForm) && SessionSlot(&TTradeState::wb_StallInOutItemForm)->Visible; }, 20));
  MouseAway();
  Frames(2);
  Shot("stall");
  const TB_StallInOutItemForm& stock = *SessionSlot(&TTradeState::wb_StallInOutItemForm);
  const TB_ListBox& list = *stock.FList;
  ASSERT_EQ(list.GetItem(0).Text, "包子 X 20");
  const TRect& row = list.RowRects[0];
  EXPECT_TRUE(Readable(stock.Left + list.Left + row.Left, stock.Top + list.Top + row.Top, "包子 X 20", kNearBlack))
      << "the goods list";
  EXPECT_TRUE(Readable(stock.Left + 30, stock.Top + 300, "设定价格", kBlue)) << "an action";
  EXPECT_TRUE(Readable(stock.Left + 325, stock.Top + 30, "随身摊", 21, 2)) << "the stall's heading";
  EXPECT_TRUE(Readable(stock.Left + 325, stock.Top + 340, "目前已存放2种物品", 2016));
}

TEST_F(ReadableTextRoad, ThePlayAssistantWritesDarkOnItsFace) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("assistant", "assistant1"));
  Key(VK_F12);
  ASSERT_TRUE(Form3->Visible);
  const Twb_TabStrip& tabs = *Form3->PageControl1;
  const TPoint strip = tabs.ScreenOrigin();
  const auto tabStart = [&](int32_t Index) {
    int32_t x = 0;
    while (x < tabs.Width && tabs.TabAt(x) != Index) ++x;
    return strip.X + x;
  };
  Click(tabStart(1) + 4, strip.Y + Twb_TabStrip::kTabHeight / 2);  // 移动地图
  ASSERT_EQ(tabs.ActivePage(), Form3->TabSheet2);
  MouseAway();
  Frames(2);
  Shot("assistant-places");
  const char* captions[] = {"自动加药", "移动地图", "自动合成"};
  for (int32_t i = 0; i < 3; ++i) {
    const TPoint at = FindText(Frame(), TRect{tabStart(i), strip.Y, tabStart(i) + 10, strip.Y + 6}, captions[i], kWindowText);
    EXPECT_GE(at.X, 0) << "tab " << i;
    EXPECT_TRUE(ProbeText(Frame(), at.X, at.Y, captions[i], kWindowText).Readable()) << "tab " << i;
  }
  // The place list, one place a line, indented by level. (The screen's message line
  // runs over the windows near the top: the rows are looked for until it has passed.)
  const Twb_TreeList& tree = *Form3->TreeView1;
  const TPoint t = tree.ScreenOrigin();
  ASSERT_EQ(tree.Count(), 5);
  const std::vector<int32_t> order = tree.ShownOrder();
  const auto placesReadable = [&] {
    for (size_t r = 0; r < order.size(); ++r) {
      const int y = t.Y + static_cast<int>(r) * Twb_TreeList::kRowHeight + 1;
      const std::string& place = tree.Text(order[r]);
      const TPoint at = FindText(Frame(), TRect{t.X + 3, y, t.X + 3 + 2 * tree.Indent + 1, y + 1}, place, kWindowText);
      if (at.X < 0 || !ProbeText(Frame(), at.X, at.Y, place, kWindowText).Readable()) return false;
    }
    return true;
  };
  EXPECT_TRUE(Until(placesReadable, 500));
  // The page's labels and buttons, against the tree's place (16, 24) on the page.
  const TPoint page{t.X - 16, t.Y - 24};
  EXPECT_TRUE(Readable(page.X + 350, page.Y + 24, "目前场景:", kWindowText));
  EXPECT_TRUE(Readable(page.X + 350 + (100 - 80) / 2, page.Y + 126 + 2, "记录此地点", kWindowText));
  // 直接飞 stays greyed out, on one line; 移动 beside it is hidden.
  EXPECT_TRUE(ProbeText(Frame(), page.X + 350 + (80 - 48) / 2, page.Y + 236 + 2, "直接飞", 0x8410).Shown());
  EXPECT_FALSE(ProbeText(Frame(), page.X + 440 + (80 - 32) / 2, page.Y + 236 + 2, "移动", kWindowText).Shown());
}

TEST_F(ReadableTextRoad, TheContestQueryWindow) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("contests", "contests1"));
  ASSERT_TRUE(ChooseReply("比武大会总管", 0, -96));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_Pop5) != nullptr && SessionSlot(&TContestsState::wb_Pop5)->Visible && SessionSlot(&TContestsState::wb_Pop5)->FSub == 1; }));
  Click(SessionSlot(&TContestsState::wb_Pop5)->Left + 30, SessionSlot(&TContestsState::wb_Pop5)->Top + 45 + 50 + 6);  // the juniors' hero board
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WugonRaceForm) != nullptr && SessionSlot(&TContestsState::wb_WugonRaceForm)->Visible; }));
  const Twb_WugonRaceForm& query = *SessionSlot(&TContestsState::wb_WugonRaceForm);
  Click(query.Left + 64, query.Top + 80 + 3 * 20 + 8);  // the top eight
  ASSERT_TRUE(Until([&] { return query.FLines.size() == 9; }));
  MouseAway();
  Frames(2);
  Shot("contest-query");
  EXPECT_TRUE(Readable(query.Left + 40, query.Top + 40, "请点选查询项目", 0xF800, 2));
  EXPECT_TRUE(Readable(query.Left + 60, query.Top + 80, "本身赛程预定时间", 2113)) << "an entry";
  EXPECT_TRUE(Readable(query.Left + 60, query.Top + 170, "前八强名单", 31)) << "the first line of the answer";
}

struct ReadableOrgRoad : ReadableTextRoad {
  // The player joins the demo's organisation by its invitation; without the siege the
  // server names the zones' holders.
  void AdjustScenario(TScenario& s) override {
    ASSERT_FALSE(s.Orgs.empty());
    s.Orgs.front().InviteAfter = 1;
    s.Siege.After = 0;
    s.Siege.Headquarters = 0;
  }
};

TEST_F(ReadableOrgRoad, TheRanksAndTheSecondRule) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_AskJoinOrgForm) != nullptr; }, 200));
  Frames(3);
  Click(SessionSlot(&TOrgsState::wb_AskJoinOrgForm)->Left + 229 + 29, SessionSlot(&TOrgsState::wb_AskJoinOrgForm)->Top + 383 + 14);  // accept
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_AskJoinOrgForm) == nullptr; }));
  ASSERT_NO_FATAL_FAILURE(RunCommand(5021));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_ViewOrgRankForm) != nullptr; }));
  MouseAway();
  Frames(3);
  Shot("org-ranks");
  const Twb_ViewOrgRankForm& ranks = *SessionSlot(&TOrgsState::wb_ViewOrgRankForm);
  EXPECT_TRUE(LabelReadable(*ranks.FNameLabel)) << "the organisation's name";
  int named = 0;
  for (const TOzm_Label* l : ranks.FPositionLabels)
    if (l->Caption.find_first_not_of(' ') != std::string::npos) {
      ++named;
      EXPECT_TRUE(LabelReadable(*l)) << "position " << GbkToUtf8(l->Caption);
    }
  EXPECT_GE(named, 3) << "the leader and the seated walkers";
  for (const Twb_FixedLabel* l : ranks.FNumberLabels) EXPECT_TRUE(LabelReadable(*l)) << "head number " << l->Caption;

  // The rules: rule 2 whole, at screen (200, 165 + 50).
  Click(ranks.Left + 183 + 74, ranks.Top + 426 + 14);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_OrgRuleForm) != nullptr; }));
  MouseAway();
  Frames(3);
  Shot("org-rules");
  EXPECT_TRUE(Readable(200, 215, "2.帮众须互相扶持", kNearBlack));
  EXPECT_EQ(CharactersShown(Frame(), 200, 215, "2.帮众须互相扶持", kNearBlack), 9) << "众 was blank";
  EXPECT_TRUE(LabelReadable(*SessionSlot(&TOrgsState::wb_OrgRuleForm)->FTitle)) << "the organisation's name";
}

}  // namespace
