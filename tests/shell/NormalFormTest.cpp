// The multi-purpose window's rules on the game stage: the quiz question's texts by
// number, the statue's item pages, the inner-pill openers and the action buttons'
// bounds, and the record's fields shown again when message 189/69 changes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "features/mall/InnerPill.h"
#include "features/mall/Tol_NormalForm.h"
#include "net/Commute.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/kits/Tol_Widgets.h"
#include "world/Role.h"
#include "features/mall/MallState.h"

namespace {

// The tests feed the window as the server would, with 189 messages through Dispatch, or press its
// buttons through ButtonAction, then read its fields, the notices and the requests sent. The
// window is reached through its session slot, which changes as windows open, are replaced and
// close.
struct NormalForm : OthersFixture {
  void TearDown() override {
    // Some tests end with the window closed, so the slot may be empty. An open window leaves the
    // stack before it is deleted, so that the base fixture's teardown does not meet a freed form.
    if (SessionSlot(&TMallState::wb_TolNormalForm)) {
      wb_MenuHandler->RemoveForm(SessionSlot(&TMallState::wb_TolNormalForm));
      delete SessionSlot(&TMallState::wb_TolNormalForm);
    }
    OthersFixture::TearDown();
  }
  // Builds the record in the client's own byte layout. Copying by iterators keeps the zero bytes,
  // which a C string would cut off.
  static std::string Record(uint8_t attribute, uint16_t level, uint8_t effect, uint32_t value, uint8_t gathered,
                            uint8_t strength) {
    TInnerPill p;
    p.Bytes[TInnerPill::kAttribute] = attribute;
    p.SetLevelValue(level);
    p.SetEffect(effect);
    p.SetValue(value);
    p.Bytes[TInnerPill::kGathered] = gathered;
    p.SetStrengthening(strength);
    return std::string(p.Bytes.begin(), p.Bytes.end());
  }
  // Sub-message 69 with a selector of 2 carries the whole record; other selectors carry a single
  // field, as 4 does for the value.
  void SendRecord(const std::string& r) { Dispatch(189, U8(69) + U8(2) + r); }
  // Types into the shared text window and confirms it. A failed ASSERT leaves only this helper, so
  // the calling test runs on.
  void Answer(const std::string& typed) {
    ASSERT_TRUE(wb_TextInputForm->Visible);
    wb_TextInputForm->Editor->SetText(typed);
    wb_TextInputForm->OK();
  }
  // The pill requests share the head 31 AF; the sub-command follows, then a 16-bit value.
  static std::string Pill(uint8_t sub, uint16_t v) { return std::string("\x31\xAF") + U8(sub) + U16(v); }
};

TEST_F(NormalForm, TheQuizQuestionShowsItsNumberDoubledNoteAndReward) {
  struct {
    uint16_t number;
    std::string reward;
  } const cases[] = {{1, "名声:20 江湖历练:20"},   {10, "名声:20 江湖历练:20"},  {11, "名声:40 江湖历练:40"},
                     {25, "名声:60 江湖历练:60"},  {26, "名声:100 江湖历练:100"}, {29, "名声:160 江湖历练:160"},
                     {30, "名声:200 江湖历练:200"}, {31, ""},                      {0, ""}};
  for (const auto& c : cases) {
    Dispatch(189, U8(66) + U16(c.number) + U8(0) + "question");
    ASSERT_NE(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
    EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FMode, 1);
    EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FRewardText.Text, c.reward) << c.number;
    // The reward is right-aligned at 470 with 8 pixels a byte. "名声:20 江湖历练:20" has 19 bytes in the
    // code page, so it starts at 470 - 152 = 318; an empty reward gives 470 itself.
    EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FRewardText.X, 470 - 8 * static_cast<int32_t>(c.reward.size()));
    EXPECT_FALSE(SessionSlot(&TMallState::wb_TolNormalForm)->FDoubled);
  }
  // Only a doubled byte of 1 doubles; the note follows the number's text.
  Dispatch(189, U8(66) + U16(7) + U8(2) + "q");
  EXPECT_FALSE(SessionSlot(&TMallState::wb_TolNormalForm)->FDoubled);
  Dispatch(189, U8(66) + U16(7) + U8(1) + "q");
  // The reference is taken only after the last question, since each question replaces the window
  // and would leave an earlier reference dangling.
  TTol_NormalForm& quiz = *SessionSlot(&TMallState::wb_TolNormalForm);
  EXPECT_TRUE(quiz.FDoubled);
  EXPECT_EQ(quiz.FBodyText.Text, "Q:q");
  EXPECT_EQ(quiz.FNumberText.Text, "第7题");
  EXPECT_EQ(quiz.FDoubledText.X, 8 * 5 + 17);  // "第7题" is five bytes
  EXPECT_EQ(quiz.FCountdownText.Text, "倒数5");
  // Every question replaced the one before: one window on the stack.
  int windows = 0;
  for (int i = 0; i < wb_MenuHandler->FormList.Count(); ++i)
    if (dynamic_cast<TTol_NormalForm*>(wb_MenuHandler->FormList.Get(i))) ++windows;
  EXPECT_EQ(windows, 1);
}

TEST_F(NormalForm, TheStatuesShowOneOfThreeItemLists) {
  for (const int32_t figure : {41379, 41380, 41381, 41382, 41390}) {
    OpenStatueItemPage(figure);
    ASSERT_NE(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
    // The three lists repeat over the figure numbers: 41379 gives 1, 41381 gives 3, 41382 gives 1
    // again, and 41390 gives 11 % 3 + 1 = 3.
    const int32_t list = (figure - 41379) % 3 + 1;
    const auto& items = TTol_NormalForm::ItemListOf(list);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FItemIcons[i]->Picture, items[i]) << figure;
    EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TMallState::wb_TolNormalForm));
  }
  // Other list numbers change nothing.
  const int32_t before = SessionSlot(&TMallState::wb_TolNormalForm)->FItemIcons[0]->Picture;
  SessionSlot(&TMallState::wb_TolNormalForm)->ShowItemPage(4);
  SessionSlot(&TMallState::wb_TolNormalForm)->ShowItemPage(0);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FItemIcons[0]->Picture, before);
}

TEST_F(NormalForm, ThePillOpensByTheCharmAndNotAcrossServers) {
  // Across servers the opener does nothing at all: neither a window nor a request. Back at 0,
  // opening also sends 31 AF 02, and the argument picks between mode 3 with four buttons and mode
  // 4 with six.
  wb_Commute->FCrossServerMode = 1;
  OpenInnerPillWindow(false);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
  EXPECT_TRUE(Sent().empty());
  wb_Commute->FCrossServerMode = 0;
  OpenInnerPillWindow(false);
  ASSERT_NE(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FMode, 3);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FButtons.size(), 4u);
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x31\xAF\x02"});
  OpenInnerPillWindow(true);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FMode, 4);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FButtons.size(), 6u);
}

TEST_F(NormalForm, TheRecordFillsTheLinesOfEitherLayout) {
  OpenInnerPillWindow(false);
  // The level is kept in hundredths: 1234 shows as level 12 and 34%. The narrow layout has no line
  // for the strengthening of 9.
  SendRecord(Record(5, 1234, 77, 321, 0, 9));
  TTol_NormalForm& form = *SessionSlot(&TMallState::wb_TolNormalForm);
  std::vector<std::string> lines;
  for (const auto& l : form.FInfoLines) lines.push_back(l.Text);
  EXPECT_EQ(lines, (std::vector<std::string>{"内丹属性:火", "内丹等级:12级34%", "内丹效果:增加攻击威力77%", "内丹值:321"}));
  EXPECT_EQ(form.FInfoLines[3].Y, form.Top + 55 + 90);
  EXPECT_EQ(form.FPillIcon->Picture, 37313);
  // Attribute 0 keeps the icon; a single field changes the line it shows.
  SendRecord(Record(0, 1234, 77, 321, 0, 9));
  EXPECT_EQ(form.FPillIcon->Picture, 37313);
  Dispatch(189, U8(69) + U8(4) + U32(4000000));
  EXPECT_EQ(form.FInfoLines[3].Text, "内丹值:4000000");

  OpenInnerPillWindow(true);
  SendRecord(Record(1, 100, 11, 0, 0, 12));
  // The slot is read again here, because a reference to the earlier window need not survive the
  // reopening.
  TTol_NormalForm& wide = *SessionSlot(&TMallState::wb_TolNormalForm);
  ASSERT_EQ(wide.FInfoLines.size(), 6u);
  EXPECT_EQ(wide.FInfoLines[3].Text, "增加攻250");
  EXPECT_EQ(wide.FInfoLines[5].Text, "(+18%)");
  EXPECT_EQ(wide.FInfoLines[5].X, wide.Left + 164 + 8 * static_cast<int32_t>(wide.FInfoLines[2].Text.size()));
  // At twelve the beads refuse.
  wb_Role1->AddBagItem(TTol_NormalForm::kSettleBead, 0, 0, 1);
  wide.ButtonAction(5);
  EXPECT_EQ(Notices().back(), "已达最大上限");
  // The suffixes by count.
  const char* const suffixes[13] = {"", "", "", "", "", "(+6%)", "(+6%)", "(+6%)", "(+6%)", "(+12%)", "(+12%)", "(+12%)",
                                    "(+18%)"};
  // The suffix changes at 5, 9 and 12: counts 0 to 4 show nothing, 5 to 8 show 6%, 9 to 11 show
  // 12%, and 12 shows 18%.
  for (int32_t n = 0; n <= 12; ++n) EXPECT_STREQ(TTol_NormalForm::BonusSuffixOf(n), suffixes[n]) << n;
}

TEST_F(NormalForm, TrainingAndStoringSendNoMoreThanFills) {
  OpenInnerPillWindow(false);
  // Drops the request that opening the window sent, so that the comparisons below see only the
  // buttons' requests.
  Sent();
  // Both fields stand just under their caps. The level lacks 1000 - 950 = 50, so an answer of 100
  // sends 50; the value lacks 5000000 - 4999990 = 10, so 100 learn points send 10.
  SendRecord(Record(2, 950, 59, 4999990, 0, 0));
  TTol_NormalForm& form = *SessionSlot(&TMallState::wb_TolNormalForm);
  wb_Role1->FKnowledgePoints = 100;
  form.ButtonAction(1);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要修炼的学识点数");
  Answer("100");
  EXPECT_EQ(Sent(), std::vector<std::string>{Pill(3, 50)});
  form.ButtonAction(1);
  // One more than FKnowledgePoints holds: the answer is refused outright instead of being cut down
  // to the 50 that would fit.
  Answer("101");
  EXPECT_EQ(Notices().back(), "学识点数不足");
  EXPECT_TRUE(Sent().empty());

  wb_Role1->FLearnPoints = 100;
  form.ButtonAction(2);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要转换的学点数");
  Answer("100");
  EXPECT_EQ(Sent(), std::vector<std::string>{Pill(4, 10)});

  // The caps and the empty purses refuse before asking.
  struct {
    uint16_t level;
    uint32_t value;
    int32_t knowledge;
    uint16_t learn;
    int32_t button;
    std::string notice;
  } const refusals[] = {{1000, 0, 100, 100, 1, "等级已达上限"},
                        {999, 0, 0, 100, 1, "学识点数不足"},
                        {0, 5000000, 100, 100, 2, "内丹值已满"},
                        {0, 0, 100, 0, 2, "学点不足"}};
  for (const auto& r : refusals) {
    SendRecord(Record(2, r.level, 0, r.value, 0, 0));
    wb_Role1->FKnowledgePoints = r.knowledge;
    wb_Role1->FLearnPoints = r.learn;
    // Hidden by hand, so that a box visible afterwards could only have been opened by this button.
    // Each row's notice also differs from the one before it, so a leftover notice cannot pass the
    // check.
    wb_TextInputForm->SetVisible(false);
    form.ButtonAction(r.button);
    EXPECT_EQ(Notices().back(), r.notice);
    EXPECT_FALSE(wb_TextInputForm->Visible) << r.notice;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NormalForm, GatherAndReleaseSendByTheFlagAndCloseEitherWay) {
  struct {
    uint8_t gathered;
    int32_t button;
    std::vector<std::string> sent;
  } const cases[] = {{0, 3, {"\x31\xAF\x05"}}, {1, 3, {}}, {1, 4, {"\x31\xAF\x06"}}, {0, 4, {}}};
  for (const auto& c : cases) {
    OpenInnerPillWindow(true);
    SendRecord(Record(1, 0, 0, 0, c.gathered, 0));
    Sent();
    SessionSlot(&TMallState::wb_TolNormalForm)->ButtonAction(c.button);
    EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
    EXPECT_EQ(Sent(), c.sent);
    // The slot empties at once on closing; the queues are run so that the closed window is dealt
    // with before the next round opens another.
    wb_MenuHandler->ProcessQueues();
  }
  // A bead while gathered, then without one in the bag; with one, OK sends it.
  OpenInnerPillWindow(true);
  SendRecord(Record(1, 0, 0, 0, 1, 0));
  // No bead is in the bag yet, and still the notice is about the gathered state: that check comes
  // before the one for the bead.
  SessionSlot(&TMallState::wb_TolNormalForm)->ButtonAction(6);
  EXPECT_EQ(Notices().back(), "卸劲状态下才可强化");
  SendRecord(Record(1, 0, 0, 0, 0, 0));
  SessionSlot(&TMallState::wb_TolNormalForm)->ButtonAction(6);
  EXPECT_EQ(Notices().back(), "无足够菩提珠");
  wb_Role1->AddBagItem(TTol_NormalForm::kBodhiBead, 0, 0, 1);
  // Empties the list once more, so that the final comparison holds only what the confirmed
  // question sends.
  Sent();
  SessionSlot(&TMallState::wb_TolNormalForm)->ButtonAction(6);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "是否要用菩提珠精化");
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{Pill(8, 37535)});
}

}  // namespace
