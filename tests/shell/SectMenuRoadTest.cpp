// The sect menu as a player meets it, on the headless host against the local game
// server in this process, driven only by pointer and key events: the sects account
// is given its own founding vote and founds its sect by typing the name (closing the
// features and member windows the founding shows); the command
// panel's sect entry then walks through the demo's help pages to the sect menu, whose
// merge entry asks for the sect's status and, with five of ten members agreeing,
// sends the merge.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/sects/Ozm_MyFactionFeature.h"
#include "features/sects/Ozm_MyFactionForm.h"
#include "features/sects/Ozm_MyFactionMember.h"
#include "features/sects/Ozm_Simulate.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "shell/DemoServerClient.h"
#include "ui/ConfirmForm.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_OKCancelForm.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/FactionManager.h"
#include "world/Role.h"
#include "features/sects/SectsState.h"

namespace {

struct SectMenuRoad : TDemoServerClient {
  TErrorLogCapture logs;
  bool SawBytes(const std::string& Prefix) const {
    for (const TSeenRequest& r : server->Seen())
      if (r.Message.compare(0, Prefix.size(), Prefix) == 0) return true;
    return false;
  }
  bool Noticed(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == Text) return true;
    return false;
  }
};

TEST_F(SectMenuRoad, FoundingThenTheHelpPagesThenTheMergeCheck) {
  ToLoginWindow();
  Login("sects", "sects1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_Role1 && SessionSlot(&TWorldState::wb_FactionManager); }));

  // The walker's founding question and his merge invitation wait for the player in
  // turn, and he declines them; the server counts the own founding vote and the name
  // prompt comes; the typed name founds the sect with the player as its master.
  ASSERT_TRUE(DecliningUntil([&] { return wb_TextInputForm && wb_TextInputForm->WaitsForAnswer(); }))
      << "the sect name prompt";
  Type("Cloud");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return wb_Role1->GetSectId() >= 99; })) << "the sect founded (191/1)";
  const uint16_t sect = wb_Role1->GetSectId();
  EXPECT_TRUE(SessionSlot(&TWorldState::wb_FactionManager)->IsLeader(sect, static_cast<int32_t>(wb_Role1->FId)));
  Frames(20);
  // The founding shows the sect's features on its preset line and its member list
  // with the master's duties: both are closed unsaved.
  ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_MyFactionFeature) && SessionSlot(&TSectsState::wb_MyFactionMember); })) << "the founding's windows";
  Click(TOzm_MyFactionMember::kLeft + 710, TOzm_MyFactionMember::kTop + 33);
  Click(TOzm_MyFactionFeature::kLeft + 328, TOzm_MyFactionFeature::kTop + 25);
  ASSERT_EQ(SessionSlot(&TSectsState::wb_MyFactionMember), nullptr);
  ASSERT_EQ(SessionSlot(&TSectsState::wb_MyFactionFeature), nullptr);
  while (wb_MenuHandler->ModalOwner) {
    // Whatever box the founding left up (the merge invitation) is declined.
    auto* box = dynamic_cast<Twb_ConfirmForm*>(wb_MenuHandler->ModalOwner);
    ASSERT_NE(box, nullptr);
    ClickOn(box->CancelButton);
  }

  // The command panel's sect entry, the last place of the other commands.
  ClickOn(wb_SysButtons[3]);
  ASSERT_TRUE(wb_CommandForm->Visible);
  int32_t place = -1;
  for (int32_t p = 0; p < Twb_CommandForm::kColumns * Twb_CommandForm::kRows; ++p)
    if (Twb_CommandForm::CommandOfPosition(Twb_CommandForm::CommandCodeAt(6, p)) == 8038) place = p;
  ASSERT_GE(place, 0);
  ClickOn(wb_CommandForm->FTabButtons[6]);
  ClickOn(wb_CommandForm->FButtons[static_cast<size_t>(place % Twb_CommandForm::kColumns)]
                                  [static_cast<size_t>(place / Twb_CommandForm::kColumns)]);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_Simulate) && SessionSlot(&TSectsState::wb_Simulate)->Visible; })) << "the help pages";

  // The second answer leads to the duties page; back; the third answer ends the help.
  TOzm_Simulate* help = SessionSlot(&TSectsState::wb_Simulate);
  Click(TOzm_Simulate::kLeft + 40, TOzm_Simulate::kTop + help->FOptions[1].Top + 5);
  EXPECT_EQ(help->CurrentPage(), 2);
  Click(TOzm_Simulate::kLeft + 210, TOzm_Simulate::kTop + 440);
  EXPECT_EQ(help->CurrentPage(), 0);
  Click(TOzm_Simulate::kLeft + 40, TOzm_Simulate::kTop + help->FOptions[2].Top + 5);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_SimulateMessage) && SessionSlot(&TSectsState::wb_SimulateMessage)->Visible; })) << "the closing text";
  EXPECT_EQ(SessionSlot(&TSectsState::wb_Simulate), nullptr);
  Click(300 + 124, 100 + 208);  // its OK
  ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_MyFactionForm) && SessionSlot(&TSectsState::wb_MyFactionForm)->Visible; })) << "the sect menu";
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionForm)->FPage, 1);

  // The merge entry (the master page's thirteenth): the status request, and the
  // status block's five of ten votes send the merge.
  Click(TOzm_MyFactionForm::kLeft + 70, TOzm_MyFactionForm::kTop + 100 + 35 * 6 + 8);
  EXPECT_TRUE(SawBytes(std::string("\xA1\x09", 2)));
  ASSERT_TRUE(Until([&] { return SawBytes(std::string("\x9E\x3D", 2)); })) << "the merge sent";
  EXPECT_TRUE(Noticed("并派审核中..."));
  EXPECT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_MyFactionForm) == nullptr; }));
  EXPECT_TRUE(Until([&] { return Logged("the merge vote approved"); }));
  EXPECT_EQ(logs.Text(), "") << "every picture of the sect windows is in the demo";
}

}  // namespace
