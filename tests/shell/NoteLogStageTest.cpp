// The message log in the game stage: a double click names the talk target, the name
// pop-up's spar invitation waits in the shared box and goes out as race messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/ControlForm.h"
#include "hud/NoteColour.h"
#include "hud/NoteForm.h"
#include "hud/NotePop.h"
#include "items/ItemsState.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/StageContext.h"
#include "StageFixture.h"
#include "ui/Button.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "hud/HudState.h"

namespace {

// Runs the spar invitation, the log's double click and the colour windows on a running stage 3,
// and checks the forms' state together with the messages sent. Before a test body starts, the
// fixture has entered the stage and emptied the record of sent messages. Reading that record also
// empties it, so two reads in one test split the traffic into what came before and after the
// first. Leaving the stage is part of the teardown and, in the last test, the thing tested.
constexpr int32_t kSpeaker = 0x01020304;

struct NoteLogStage : StageFixture {
  void SetUp() override {
    StageFixture::SetUp();
    GoTo(1);
    Ctrl().FRoleId = 1001;
    GoTo(3);
    ASSERT_TRUE(wb_NoteForm && wb_SceneCtrl && wb_OzmOKCancelForm && wb_ControlForm);
    // The result is dropped on purpose: this empties the record, so messages sent while entering
    // the stage do not count in a test.
    Sent();
  }
  void TearDown() override {
    GoTo(4);
    StageFixture::TearDown();
  }
  std::string Race(uint8_t sub, const std::string& data) { return std::string("\x9B", 1) + char(sub) + data; }
  std::vector<std::string> RaceSent() {
    std::vector<std::string> out;
    // The cast matters where char is signed: the byte 0x9B would then read as -101 and never equal
    // 0x9B. Messages of other kinds are taken out of the record here too.
    for (const std::string& m : Sent())
      if (!m.empty() && static_cast<uint8_t>(m[0]) == 0x9B) out.push_back(m);
    return out;
  }
  std::string LastNotice() const {
    return wb_NoteForm->FMessages.empty() ? std::string() : wb_NoteForm->FMessages.back().Text;
  }
};

TEST_F(NoteLogStage, ASingleSparWaitsSixtySecondsWithOnlyCancel) {
  wb_SceneCtrl->FMapNo = 2807;
  TOzm_NotePop::InviteToSpar(kSpeaker);
  wb_MenuHandler->ProcessQueues();
  TOzm_OKCancelForm& box = *wb_OzmOKCancelForm;
  EXPECT_TRUE(box.Visible);
  EXPECT_EQ(box.Prompt, "等待对方回应中，需扣除一张生死帖");
  EXPECT_EQ(box.Seconds, 60);
  EXPECT_FALSE(box.OKButton->Visible);
  EXPECT_EQ(box.CancelButton->Left, 70);
  EXPECT_EQ(SessionValue(&TItemsState::FDuelPending), 1);
  // The speaker's id 0x01020304 travels low byte first, after the sub-code 0x14.
  EXPECT_EQ(RaceSent(), std::vector<std::string>{Race(0x14, "\x04\x03\x02\x01")});
  box.Cancel();
  EXPECT_EQ(RaceSent(), std::vector<std::string>{Race(0x16, "")});
  EXPECT_EQ(box.CancelButton->Left, 107);  // the shared box back as it was
  EXPECT_TRUE(box.OKButton->Visible);
}

TEST_F(NoteLogStage, TheSparIsRefusedOnSpecialMapsAndWithoutASpeaker) {
  struct TCase {
    uint16_t Map;
    int32_t Speaker;
    const char* Notice;
  };
  const TCase cases[] = {{1741, kSpeaker, "特殊场景不能使用此指令"},
                         {6457, kSpeaker, "特殊场景不能使用此指令"},
                         {4385, kSpeaker, "此场景不能使用此指令"},
                         {1000, -1, ""}};
  for (const TCase& c : cases) {
    // Emptied for each row, since the last row expects no notice and would otherwise read the one
    // before it.
    wb_NoteForm->FMessages.clear();
    wb_SceneCtrl->FMapNo = c.Map;
    TOzm_NotePop::InviteToSpar(c.Speaker);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Map;
    EXPECT_TRUE(RaceSent().empty()) << c.Map;
  }
  wb_SceneCtrl->FMapNo = 1000;
  TOzm_NotePop::InviteToSpar(kSpeaker);
  EXPECT_EQ(wb_OzmOKCancelForm->Prompt, "等待对方回应中");
}

TEST_F(NoteLogStage, ADoubleClickOnASpeakersRowNamesTheTalkTarget) {
  ASSERT_TRUE(wb_PlayerManager);
  const int32_t at = wb_PlayerManager->AddPlayer(5005);
  wb_PlayerManager->GetByIndex(at)->SetName("Walker");
  wb_ControlForm->Visible = true;
  Twb_NoteForm& log = *wb_NoteForm;
  log.ClearChat();
  log.AddChatLine("Walker: hello", 1, false, 5005);
  log.AddChatLine("Crier: news", 9, false, 5005);  // channel 9 carries no speaker
  const int32_t x = log.Left + 40;
  // The rows start 32 pixels below the window's top and are 16 high; 3 pixels in, row 0 is at Top
  // + 35 and row 1 at Top + 51.
  const int32_t row0 = log.Top + 32 + 3, row1 = row0 + 16;
  log.FMouseX = x;
  log.FMouseY = row1;
  log.DblClick();
  EXPECT_EQ(wb_ControlForm->FTalkTargetId, 0);
  wb_Commute->FRestricted = 1;
  log.FMouseY = row0;
  log.DblClick();
  EXPECT_EQ(wb_ControlForm->FTalkTargetId, 0);
  wb_Commute->FRestricted = 0;
  // The pointer has not moved since the refused click, so the restriction alone had stopped it.
  log.DblClick();
  EXPECT_EQ(wb_ControlForm->FTalkTargetId, 5005);
}

TEST_F(NoteLogStage, TheNamePopUpOpensTheColourWindowsWhichGoWithTheStage) {
  wb_NoteForm->FNotePop->RunEntry(3);
  ASSERT_NE(SessionSlot(&THudState::wb_SetNoteColor), nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&THudState::wb_SetNoteColor));
  SessionSlot(&THudState::wb_SetNoteColor)->MouseDown(0, SessionSlot(&THudState::wb_SetNoteColor)->Left + 120, SessionSlot(&THudState::wb_SetNoteColor)->Top + 72 + 5);
  ASSERT_NE(SessionSlot(&THudState::wb_SelectColor), nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&THudState::wb_SelectColor));
  GoTo(4);
  EXPECT_EQ(SessionSlot(&THudState::wb_SelectColor), nullptr);
  EXPECT_EQ(SessionSlot(&THudState::wb_SetNoteColor), nullptr);
}

}  // namespace
