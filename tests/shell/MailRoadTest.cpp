// The mail as a player uses it, the whole client on the headless host against the
// demo's local game server, by pointer and key events: the bird called in with the
// panel's switch opens a letter when nothing waits; a letter to the shopkeeper goes
// out after its saved copy and his answer arrives at the bird; the bird lists the
// mailbox, a row opens the answer, the reply takes up a saved letter's text and goes
// out too, and the list's mark box and delete button empty the mailbox. The settled
// bird is drawn on the spot that takes its clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "FrameShot.h"
#include "fixtures/PictureWriter.h"
#include "engine/Folders.h"
#include "features/trade/Fep_EditMailForm.h"
#include "features/trade/Fep_ListMailForm.h"
#include "features/trade/Fep_Mail.h"
#include "features/trade/Fep_ReadMailForm.h"
#include "features/trade/MailRules.h"
#include "features/trade/SavedMail.h"
#include "features/trade/Twix_MailPickers.h"
#include "hud/BirdButton.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm2.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/Fep_Editor.h"
#include "ui/Fep_ListBox.h"
#include "ui/Fep_Memo.h"
#include "ui/Label.h"
#include "ui/MenuHandler.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/trade/TradeState.h"

namespace {

// GBK: the demo's shopkeeper.
const std::string kShopkeeper = "\xD4\xD3\xBB\xF5\xC9\xCC";

struct MailRoad : TDemoServerClient {
  TErrorLogCapture logs;

  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  static Twb_BirdButton& Bird() { return *wb_ControlForm->FBird; }
  // The settled bird's hot spot, above the second log while that is shown.
  void ClickBird() {
    ASSERT_TRUE(Until([] { return Bird().FFrame == Twb_BirdButton::kSettledFrame; }));
    const int32_t top = wb_ControlForm->FLogStep == 0 && wb_NoteForm2 ? wb_NoteForm2->Top - 75 : 525;
    Click(700, top + 10);
  }
  std::vector<std::string> SentSince(size_t From, char Code) const {
    std::vector<std::string> out;
    for (size_t i = From; i < server->Seen().size(); ++i)
      if (!server->Seen()[i].Message.empty() && server->Seen()[i].Message[0] == Code)
        out.push_back(server->Seen()[i].Message);
    return out;
  }
  std::vector<std::string> SavedTitles() const {
    std::vector<std::string> titles, bodies;
    EXPECT_TRUE(mail::LoadSavedMails(wb_DataFolder, wb_Role1->FId, titles, bodies));
    return titles;
  }
};

TEST_F(MailRoad, ALetterItsAnswerTheMailboxAndAReplyFromASavedLetter) {
  // The panel's switch calls the bird in; with nothing waiting it opens a letter.
  if (Bird().FAnimMode != 1) ClickOn(wb_ControlForm->FBirdModeSwitch);
  if (Bird().FAnimMode != 1) ClickOn(wb_ControlForm->FBirdModeSwitch);
  ASSERT_EQ(Bird().FAnimMode, 1);
  ClickBird();
  TFep_EditMailForm* w = SessionSlot(&TTradeState::wb_EditMailForm);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->Visible);
  EXPECT_EQ(Bird().FBirdState, 3);
  EXPECT_EQ(wb_MenuHandler->Focus, w->FRecipient);

  // Recipient, Enter, title, Enter, text, then the send button.
  const size_t before = SavedTitles().size();
  Type(kShopkeeper);
  Key(VK_RETURN);
  EXPECT_EQ(wb_MenuHandler->Focus, w->FTitle);
  Type("Hi");
  Key(VK_RETURN);
  EXPECT_EQ(wb_MenuHandler->Focus, w->FMemo);
  Type("two buns");
  size_t from = server->Seen().size();
  ClickOn(w->FSendButton);
  Frames(2);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_EditMailForm), nullptr);
  EXPECT_EQ(Bird().FBirdState, 0);
  const std::vector<std::string> letters = SentSince(from, '\x37');
  ASSERT_EQ(letters.size(), 1u);
  const std::string head = std::string("\x37\xFF\x01\x06") + kShopkeeper + "Hi" + std::string(28, ' ') + "two buns   ";
  EXPECT_EQ(letters[0].substr(0, head.size()), head);
  ASSERT_EQ(SavedTitles().size(), before + 1);
  EXPECT_EQ(SavedTitles().back(), "Hi" + std::string(28, ' '));

  // His answer waits at the bird; the bird lists the mailbox.
  ASSERT_TRUE(Until([] { return Bird().FMailWaiting == 1; }));
  ClickBird();
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_ListMailForm) != nullptr; }));
  TFep_ListMailForm* list = SessionSlot(&TTradeState::wb_ListMailForm);
  EXPECT_EQ(Bird().FBirdState, 1);
  ASSERT_EQ(list->FList->Items.size(), 1u);
  EXPECT_EQ(list->FList->Items[0], " 未读 Re:Hi" + std::string(17, ' ') + "   " + kShopkeeper);
  EXPECT_EQ(list->FUnreadLabel->Caption, "1");

  // A click on the row's text opens it.
  const TPoint o = list->FList->ScreenOrigin();
  from = server->Seen().size();
  Click(o.X + 60, o.Y + 10 + list->FList->RowHeight / 2);
  EXPECT_EQ(SentSince(from, '\x3A'), std::vector<std::string>{std::string("\x3A\x00", 2)});
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_ReadMailForm) != nullptr; }));
  TFep_ReadMailForm* read = SessionSlot(&TTradeState::wb_ReadMailForm);
  EXPECT_EQ(read->FSenderLine->Caption, kShopkeeper);
  EXPECT_EQ(Bird().FBirdState, 2);
  EXPECT_FALSE(read->FMemo->Lines.empty());

  // The reply: the letter addressed back, its text taken from the first saved letter.
  ClickOn(read->FReplyButton);
  Frames(2);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_ReadMailForm), nullptr);
  w = SessionSlot(&TTradeState::wb_EditMailForm);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->FRecipient->Text, kShopkeeper);
  EXPECT_EQ(w->FTitle->Text, "Re:Re:Hi" + std::string(22, ' '));
  ClickOn(w->FSavedButton);
  Twix_MailListForm* saved = SessionSlot(&TTradeState::wb_MailListForm);
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(w->FSavedTitles.size(), before + 1);
  const TRect first = saved->RowRect(0);
  Click(first.Left + 5, first.Top + 5);
  EXPECT_EQ(mail::BodyFromLines(w->FMemo->Lines), "下次再来买包子。");
  ClickOn(saved->FCloseButton);
  Frames(2);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_MailListForm), nullptr);
  from = server->Seen().size();
  ClickOn(w->FSendButton);
  Frames(2);
  const std::vector<std::string> reply = SentSince(from, '\x37');
  ASSERT_EQ(reply.size(), 1u);
  EXPECT_NE(reply[0].find("Re:Re:Hi" + std::string(22, ' ') + "下次再来买包子。 "), std::string::npos);

  // The mailbox list is still open: the mark box of the row and delete empty it.
  ASSERT_EQ(SessionSlot(&TTradeState::wb_ListMailForm), list);
  Click(o.X + 10, o.Y + 10 + list->FList->RowHeight / 2);
  EXPECT_EQ(list->FList->MarkOf(0), "1");
  from = server->Seen().size();
  ClickOn(list->FDeleteButton);
  EXPECT_EQ(SentSince(from, '\x42'), std::vector<std::string>{std::string("\x42\x00", 2)});
  EXPECT_TRUE(list->FList->Items.empty());
  ClickOn(list->FCloseButton);
  Frames(2);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_ListMailForm), nullptr);
  EXPECT_EQ(Bird().FBirdState, 0);
  EXPECT_EQ(logs.Text(), "");
}

// The settled bird's body (its breast's grey) lies wholly inside the spot that takes
// the clicks, 680..722 across and 23 rows down from 75 above the second log, and fills
// a good part of it; the pointer over its body picks it, beside it the map.
TEST_F(MailRoad, TheSettledBirdIsDrawnWhereItTakesClicks) {
  if (Bird().FAnimMode != 1) ClickOn(wb_ControlForm->FBirdModeSwitch);
  if (Bird().FAnimMode != 1) ClickOn(wb_ControlForm->FBirdModeSwitch);
  ASSERT_TRUE(Until([] { return Bird().FFrame == Twb_BirdButton::kSettledFrame; }));
  Frames(2);
  const int32_t top = wb_ControlForm->FLogStep == 0 && wb_NoteForm2 ? wb_NoteForm2->Top - 75 : 525;
  const uint16_t breast = fixtures::Rgb(206, 208, 218);
  const std::vector<uint16_t>& frame = host.FrontBuffer();
  int inside = 0, outside = 0;
  for (int y = std::max(0, top - 150); y < std::min(600, top + 60); ++y)
    for (int x = 640; x < 800; ++x)
      if (frame[static_cast<size_t>(y) * 800 + x] == breast)
        ++(x >= 680 && x <= 722 && y >= top && y <= top + 23 ? inside : outside);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 43 * 24 / 6);
  MaybeSaveFrameOf(frame);
  MoveTo(703, top + 14);
  EXPECT_EQ(wb_MenuHandler->Hover, &Bird());
  MoveTo(740, top - 60);
  EXPECT_NE(wb_MenuHandler->Hover, &Bird());
}

}  // namespace
