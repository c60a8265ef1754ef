// The lottery words as a player meets them, the whole client on the headless host
// against the local game server in this process: the colour-ball keeper's first reply
// opens the prize window with the balls the server keeps; four balls of one word
// allotted by the plus button buy a prize; his top-ups give two words and then a king
// card, whose word is chosen from the drop-down; his third reply has the word trader
// ask for a trade, and the player offers a ball, confirms and trades against the
// trader's offer.
#include <gtest/gtest.h>

#include <string>

#include "features/minigames/LotteryWords.h"
#include "features/minigames/TB_ChangeGiftForm.h"
#include "features/minigames/TB_ChangeWordForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/ErrorLogCapture.h"
#include "ui/AddButton.h"
#include "ui/Label.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_Image.h"
#include "ui/kits/TB_Label.h"
#include "ui/kits/TB_ListBox.h"
#include "world/ManManager.h"
#include "features/minigames/MinigamesState.h"

namespace {

using lottery_words::WordText;

struct LotteryWordsRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("words", "words1"));
  }
  void ClickIn(const TRect& r) { Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }
  void Pick(TB_ComboBox& Combo, int Row) {
    ClickOn(Combo.Button);
    ASSERT_TRUE(Until([&] { return Combo.Popup && Combo.Popup->Visible; }));
    ClickIn(Combo.Popup->RowRect(Row));
    Frames(2);
  }
  void AnswerBox(const std::string& Prompt) {
    ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }));
    EXPECT_EQ(wb_OKCancelForm->Prompt, Prompt);
    ClickOn(wb_OKCancelForm->OKButton);
  }
};

TEST_F(LotteryWordsRoad, APrizeAKingCardAndATradeWithTheWordTrader) {
  ASSERT_TRUE(ChooseReply("彩球掌柜", 0));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_ChangeGiftForm) && SessionSlot(&TMinigamesState::wb_ChangeGiftForm)->Visible; }));
  TB_ChangeGiftForm& gift = *SessionSlot(&TMinigamesState::wb_ChangeGiftForm);
  EXPECT_EQ(gift.FOwnedLabels[2]->Caption, "5");
  // Four balls of the third word buy 《乾坤诀x5》.
  for (int i = 0; i < 4; ++i) ClickOn(gift.FPlusButtons[2]);
  EXPECT_EQ(gift.FOwnedLabels[2]->Caption + "/" + gift.FAllottedLabels[2]->Caption, "1/4");
  ClickIn(gift.PrizeRect(10));
  AnswerBox("确定要兑换《乾坤诀x5》");
  ASSERT_TRUE(Until([] { return Noticed("兑奖成功"); }));
  EXPECT_EQ(SentCount(std::string("\xA2\x02\x09\x03\x04\x00", 6)), 1);
  EXPECT_EQ(gift.FAllottedLabels[2]->Caption, "0");
  ClickOn(gift.FCloseButton);
  ASSERT_TRUE(Until([&] { return !gift.Visible; }));
  // Two top-ups give words of the verse, the third a king card.
  ASSERT_TRUE(ChooseReply("彩球掌柜", 1));
  ASSERT_TRUE(Until([] { return Noticed("储值成功，您得到一个「" + WordText(1) + "」"); }));
  ASSERT_TRUE(ChooseReply("彩球掌柜", 1));
  ASSERT_TRUE(Until([] { return Noticed("储值成功，您得到一个「" + WordText(2) + "」"); }));
  EXPECT_EQ(gift.FOwnedLabels[0]->Caption, "4");
  ASSERT_TRUE(ChooseReply("彩球掌柜", 1));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_ChooseWordForm) && SessionSlot(&TMinigamesState::wb_ChooseWordForm)->Visible; }));
  Pick(*SessionSlot(&TMinigamesState::wb_ChooseWordForm)->FWords, 4);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChooseWordForm)->FWords->GetText(), WordText(5));
  ClickOn(SessionSlot(&TMinigamesState::wb_ChooseWordForm)->FOkButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_ChooseWordForm) == nullptr; }));
  EXPECT_EQ(SentCount(std::string("\xA2\x03\x05", 3)), 1);
  // The window had no ball of word 18 to spend: it stays at none.
  EXPECT_EQ(gift.FOwnedLabels[17]->Caption, "0");
  // The word trader asks; accepting brings the trade window with his offer.
  ASSERT_TRUE(ChooseReply("彩球掌柜", 2));
  AnswerBox("彩球商想与你换彩球卡，是否同意？");
  ASSERT_TRUE(Until([] { return SessionSlot(&TMinigamesState::wb_ChangeWordForm) && SessionSlot(&TMinigamesState::wb_ChangeWordForm)->Visible; }));
  TB_ChangeWordForm& trade = *SessionSlot(&TMinigamesState::wb_ChangeWordForm);
  ASSERT_TRUE(Until([&] { return trade.FSides[1].Money->Caption == "1200"; }));
  EXPECT_EQ(trade.FSides[1].Name->Caption, "彩球商");
  EXPECT_EQ(trade.FSides[1].List->GetItem(15).Text, "剑x 2");
  EXPECT_EQ(trade.FSides[1].ConfirmButton->SourceRect.Left, 70);
  EXPECT_TRUE(Noticed("对方已经确认了"));
  // One ball of the fourth word offered through the number prompt.
  ASSERT_TRUE(Until([&] { return trade.FOwned[3] == 6; }));
  const TRect row = trade.FSides[0].List->RowRects[3];
  const TPoint o = trade.FSides[0].List->ScreenOrigin();
  Click(o.X + (row.Left + row.Right) / 2, o.Y + (row.Top + row.Bottom) / 2);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 50));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入《" + WordText(4) + "》字的数量(0~6)");
  Type("1");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return SentCount(std::string("\xA2\x06\x04\x01\x00", 5)) == 1; }));
  EXPECT_EQ(trade.FSides[0].List->GetItem(3).Text, WordText(4) + "x 1");
  ClickOn(trade.FSides[0].ConfirmButton);
  ASSERT_TRUE(Until([&] { return trade.FSides[0].TradeButton->Enabled; }));
  ClickOn(trade.FSides[0].TradeButton);
  ASSERT_TRUE(Until([] { return Noticed("交易成功"); }));
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChangeWordForm), nullptr);
  EXPECT_TRUE(Noticed("对方已经再度确认了"));
  EXPECT_EQ(SentCount(std::string("\xA2\x07", 2)), 1);
  EXPECT_EQ(SentCount(std::string("\xA2\x08", 2)), 1);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
