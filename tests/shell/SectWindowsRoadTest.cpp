// The sect's windows as a master meets them, on the headless host against the local
// game server in this process, driven only by pointer and key events: the founding
// shows the duties, where a trainee is refused and the master takes a duty, and the
// features on the seventh preset line, spent and sent; the sect menu then brings the
// rule book, whose punishments are ticked, ranged, chosen and saved, and the notes,
// where an empty slot is titled, written and sent on closing.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/sects/Ozm_FactionRule.h"
#include "features/sects/Ozm_MyFactionFeature.h"
#include "features/sects/Ozm_MyFactionForm.h"
#include "features/sects/Ozm_MyFactionMember.h"
#include "features/sects/Ozm_MyFactionRecord.h"
#include "features/sects/Ozm_Simulate.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "items/Ozm_TextInputForm.h"
#include "ui/AddButton.h"
#include "shell/DemoServerClient.h"
#include "ui/MenuHandler.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/FactionManager.h"
#include "world/Role.h"
#include "features/sects/SectsState.h"

namespace {

struct SectWindowsRoad : TDemoServerClient {
  TErrorLogCapture logs;
  bool Noticed(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == Text) return true;
    return false;
  }
  std::vector<std::string> SentSects(uint8_t Sub) const { return SentBodies(0xA1, Sub); }
  // The sect menu through the command panel's sect entry and its help pages' last answer.
  void OpenSectMenu() {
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
    Click(TOzm_Simulate::kLeft + 40, TOzm_Simulate::kTop + SessionSlot(&TSectsState::wb_Simulate)->FOptions[2].Top + 5);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_SimulateMessage) && SessionSlot(&TSectsState::wb_SimulateMessage)->Visible; }));
    Click(300 + 124, 100 + 208);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_MyFactionForm) && SessionSlot(&TSectsState::wb_MyFactionForm)->Visible; })) << "the sect menu";
  }
  // Entry i (0-based) of the menu's master page.
  void ChooseMasterEntry(int32_t i) {
    Click(TOzm_MyFactionForm::kLeft + 50, TOzm_MyFactionForm::kTop + 70);
    Click(TOzm_MyFactionForm::kLeft + (i % 2 == 0 ? 70 : 180), TOzm_MyFactionForm::kTop + 108 + 35 * (i / 2));
  }
  void Answer(const std::string& Text) {
    ClearField();
    Type(Text);
    Key(VK_RETURN);
  }
};

TEST_F(SectWindowsRoad, DutiesFeaturesPunishmentsAndNotesOfANewSect) {
  ToLoginWindow();
  Login("sects", "sects1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_Role1 && SessionSlot(&TWorldState::wb_FactionManager); }));
  // The walker's questions that come first are declined.
  ASSERT_TRUE(DecliningUntil([&] { return wb_TextInputForm && wb_TextInputForm->WaitsForAnswer(); }))
      << "the sect name prompt";
  Type("Cloud");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_MyFactionFeature) && SessionSlot(&TSectsState::wb_MyFactionMember); })) << "the founding's windows";
  const int32_t me = static_cast<int32_t>(wb_Role1->FId);

  // The duties: the walker is a trainee and refused; the master takes the second duty's
  // first place; OK sends the eight places and closes.
  TOzm_MyFactionMember* duties = SessionSlot(&TSectsState::wb_MyFactionMember);
  ASSERT_EQ(duties->FMode, 1);
  const int32_t dutyX = TOzm_MyFactionMember::kLeft + 180, dutyY = TOzm_MyFactionMember::kTop + 195;
  Click(dutyX, dutyY + 20 * 2);
  ASSERT_TRUE(Until([&] { return wb_OzmTextInputForm && wb_OzmTextInputForm->Visible; })) << "the holder prompt";
  Answer("店小二");
  EXPECT_TRUE(Noticed("不能设定见习生"));
  Click(dutyX, dutyY + 20 * 2);
  ASSERT_TRUE(Until([&] { return wb_OzmTextInputForm && wb_OzmTextInputForm->Visible; }));
  Answer("阿奴");
  EXPECT_EQ(duties->FIds[2], me);
  Click(TOzm_MyFactionMember::kLeft + 650, TOzm_MyFactionMember::kTop + 75);
  ASSERT_TRUE(Until([&] { return !SentSects(7).empty(); })) << "the duties sent";
  std::string ids(32, '\0');
  for (int i = 0; i < 4; ++i) ids[8 + i] = static_cast<char>(me >> (8 * i));
  EXPECT_EQ(SentSects(7).front(), ids);
  EXPECT_TRUE(Noticed("权责分配设定完成"));
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionMember), nullptr);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->Find(wb_Role1->GetSectId())->OfficerIds[2], me);

  // The features: 医 at 20 with 10 points; ten raises hide the raise buttons and OK
  // sends no points left and 医 at 30.
  TOzm_MyFactionFeature* features = SessionSlot(&TSectsState::wb_MyFactionFeature);
  EXPECT_EQ(features->FPoints.Edited[1], 20);
  EXPECT_EQ(features->FPoints.Remaining, 10);
  for (int i = 0; i < 10; ++i)
    Click(TOzm_MyFactionFeature::kLeft + TOzm_MyFactionFeature::RaiseX(2) + 7,
          TOzm_MyFactionFeature::kTop + TOzm_MyFactionFeature::ButtonY(2) + 7);
  EXPECT_EQ(features->FPoints.Edited[1], 30);
  EXPECT_FALSE(features->FRaise[0]->Visible);
  EXPECT_TRUE(features->FLower[1]->Visible);
  Click(TOzm_MyFactionFeature::kLeft + 230, TOzm_MyFactionFeature::kTop + 180);
  ASSERT_TRUE(Until([&] { return !SentSects(20).empty(); })) << "the features sent";
  const std::string body = SentSects(20).front();
  ASSERT_EQ(body.size(), 21u);
  EXPECT_EQ(body[0], 0);
  EXPECT_EQ(body.substr(3, 2), std::string("\x1E\x00", 2));
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionFeature), nullptr);
  while (auto* box = dynamic_cast<Twb_ConfirmForm*>(wb_MenuHandler->ModalOwner)) ClickOn(box->CancelButton);

  // The rule book from the menu's second entry; the punishment view; row 1 ticked
  // with the range 10 to 11 and 30 minutes of no learning; row 3 came ticked.
  ASSERT_NO_FATAL_FAILURE(OpenSectMenu());
  ChooseMasterEntry(1);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_FactionRule) && SessionSlot(&TSectsState::wb_FactionRule)->Visible; })) << "the rule book";
  TOzm_FactionRule* rules = SessionSlot(&TSectsState::wb_FactionRule);
  ASSERT_EQ(rules->FMode, 1);
  const int32_t L = TOzm_FactionRule::kLeft, T = TOzm_FactionRule::kTop;
  Click(L + 430, T + 445);
  ASSERT_EQ(rules->FPunishView, 1);
  Click(L + 97, T + 157);
  ASSERT_TRUE(rules->FTicked[0]);
  Click(L + 220, T + 155);
  ClearField();
  Type("10");
  Click(L + 285, T + 155);
  ClearField();
  Type("10");
  Click(L + 550, T + 158);
  ASSERT_TRUE(Until([&] { return wb_MenuHandler->Popup != nullptr; })) << "the punishment list";
  Click(L + 417 + 20, T + 118 + 50 + 10);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm && wb_TextInputForm->Visible; })) << "the minutes prompt";
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入处罚无法学习武功(最长120分钟)");
  Answer("30");
  EXPECT_EQ(rules->FKind[0], 2);
  EXPECT_EQ(rules->FMinutes[0], 30);
  // 10 to 10 is refused; 10 to 11 goes.
  Click(L + 314, T + 408);
  EXPECT_TRUE(Noticed("左边的范围数值不能大于或等于右边数值"));
  EXPECT_TRUE(SentSects(3).empty());
  Click(L + 285, T + 155);
  ClearField();
  Type("11");
  Click(L + 314, T + 408);
  ASSERT_TRUE(Until([&] { return !SentSects(3).empty(); })) << "the punishments sent";
  EXPECT_EQ(SentSects(4), (std::vector<std::string>{"\x02", "\x04", "\x05"}));
  EXPECT_EQ(SentSects(3).front(), std::string("\x01\x01\x0A\0\0\0\x0B\0\0\0\x02\x1E"
                                              "\x03\x01\0\0\0\0\0\0\0\0\x02\x1E",
                                              24));
  EXPECT_TRUE(Noticed("设定处罚成功"));
  Click(L + 656, T + 44);
  EXPECT_EQ(SessionSlot(&TSectsState::wb_FactionRule), nullptr);

  // The notes from the menu's tenth entry: slot 3 titled "Meet", its content written,
  // and the close sends that note alone.
  ASSERT_NO_FATAL_FAILURE(OpenSectMenu());
  ChooseMasterEntry(9);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_MyFactionRecord) && SessionSlot(&TSectsState::wb_MyFactionRecord)->Visible; })) << "the notes";
  TOzm_MyFactionRecord* notes = SessionSlot(&TSectsState::wb_MyFactionRecord);
  const int32_t NL = TOzm_MyFactionRecord::kLeft, NT = TOzm_MyFactionRecord::kTop;
  EXPECT_EQ(notes->FShownTitle, "集合");
  Click(NL + 370, NT + 110 + 40 + 5);
  EXPECT_EQ(notes->FSelected, 2);
  Click(NL + 380, NT + 360);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm && wb_TextInputForm->Visible; })) << "the title prompt";
  Answer("Meet");
  ASSERT_TRUE(Until([&] { return notes->FEditor && notes->FEditor->Visible; })) << "the content editor";
  Type("At dawn");
  Click(380 + 140, 200 + 180);
  EXPECT_FALSE(notes->FEditor->Visible);
  EXPECT_EQ(notes->FShownLines, std::vector<std::string>{"At dawn"});
  Click(NL + 568, NT + 35);
  ASSERT_TRUE(Until([&] { return !SentSects(25).empty(); })) << "the notes sent";
  EXPECT_EQ(SentSects(25).front(), std::string("\x03\x17") + "Meet            At dawn");
  EXPECT_EQ(SessionSlot(&TSectsState::wb_MyFactionRecord), nullptr);
  EXPECT_TRUE(Until([&] { return Logged("the sect notes saved"); }));
  EXPECT_EQ(logs.Text(), "") << "every picture of the sect windows is in the demo";
}

}  // namespace
