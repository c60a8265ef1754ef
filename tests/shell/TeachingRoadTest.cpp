// Master teaching as a player uses it, the whole client on the headless host against
// the local game server in this process. The master opens his teaching window from
// the master menu of the command panel's "为人师表", the server's list and introduction fill it, an
// art is added from the basic tab, its level chosen in the number prompt, and the
// save sends the level and the changed introduction; the learning conditions of the
// sword art come preset, a value above the master's own is refused, and the saved
// values come back when the art is chosen again. The panel's "拜师" and a click on the
// smith bring his invitation, whose accept button makes him the master; the panel's
// master query shows his offer without touching the own teaching list. The master menu and
// the choice of a master come after the sect help pages. The master's road
// takes several seconds under the sanitizers: every click waits out the pressed frame
// of its button (15 frames), and the road has some forty of them.
#include <gtest/gtest.h>

#include <string>

#include "battle/KFManager.h"
#include "engine/util/WireBytes.h"
#include "features/martial/LearnRestriction.h"
#include "features/martial/WuGonTrain.h"
#include "features/martial/WuGonTrainInfo.h"
#include "features/sects/Ozm_Simulate.h"
#include "hud/CommandForm.h"
#include "hud/SysButton.h"
#include "items/Ozm_Form.h"
#include "net/requests/CartsRequests.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/Ozm_Memo.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/martial/MartialState.h"
#include "features/sects/SectsState.h"

namespace {

struct TeachingRoad : TDemoServerClient {
  // The smith's wish to become an apprentice would put its question over the menu; the
  // master's basic arts stand at 100 and his combat experience reaches what the sword
  // art's conditions ask; he teaches the dodging art and the sword art.
  void AdjustScenario(TScenario& s) override {
    s.ApprenticeRequest = 0;
    s.BasicLevel = 100;
    s.CombatExp = 9'000'000;
    s.Teaching = {{8013, 30}, {1201, 20}};
    s.BasicArts.clear();
    // A master is chosen within the own sect: the smith is the player's fellow here.
    for (TScenarioWalker& w : s.Walkers)
      if (w.Id == kSmith) w.Sect = 26;
  }

  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  // The command panel's command of this code, by its tab and its button.
  void RunCommand(int32_t Code) {
    if (!wb_CommandForm || !wb_CommandForm->Visible) ClickOn(wb_SysButtons[3]);
    ASSERT_TRUE(wb_CommandForm->Visible);
    int32_t tab = 0, place = -1;
    for (int32_t t = 1; t <= Twb_CommandForm::kTabs && place < 0; ++t)
      for (int32_t p = 0; p < Twb_CommandForm::kColumns * Twb_CommandForm::kRows; ++p)
        if (Twb_CommandForm::CommandOfPosition(Twb_CommandForm::CommandCodeAt(t, p)) == Code) {
          tab = t;
          place = p;
          break;
        }
    ASSERT_GE(place, 0) << "command " << Code << " on a first page";
    ClickOn(wb_CommandForm->FTabButtons[static_cast<size_t>(tab)]);
    EXPECT_EQ(Twb_CommandForm::GetCommandName(6, place), Code == kMasterMenu     ? "为人师表"
                                                         : Code == kChooseMaster ? "拜师"
                                                         : Code == kMasterQuery  ? "查询师父"
                                                                                 : "学武消点");
    ClickOn(wb_CommandForm->FButtons[static_cast<size_t>(place % Twb_CommandForm::kColumns)]
                                    [static_cast<size_t>(place / Twb_CommandForm::kColumns)]);
    if (Code == kMasterMenu || Code == kChooseMaster) {
      ASSERT_NO_FATAL_FAILURE(ReadSectHelp());
    }
  }
  // The master menu and the choice of a master come after the sect help pages: the
  // demo's third answer ends them, and the closing text's OK goes on with the command.
  void ReadSectHelp() {
    ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_Simulate) && SessionSlot(&TSectsState::wb_Simulate)->Visible; })) << "the help pages";
    Click(TOzm_Simulate::kLeft + 40, TOzm_Simulate::kTop + SessionSlot(&TSectsState::wb_Simulate)->FOptions[2].Top + 5);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_SimulateMessage) && SessionSlot(&TSectsState::wb_SimulateMessage)->Visible; })) << "the closing text";
    Click(300 + 124, 100 + 208);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TSectsState::wb_SimulateMessage) == nullptr; }));
  }
  static constexpr int32_t kMasterMenu = 8039, kChooseMaster = 8040, kMasterQuery = 8041, kLearnFromMaster = 8042;
  static constexpr int32_t kWaiter = 20001, kSmith = 20002;
  // A click on a walker's figure, the view set on him.
  void ClickWalker(int32_t Id) {
    Twb_Man* walker = ManOfId(Id);
    ASSERT_NE(walker, nullptr);
    wb_MapCtrl->CentreView(walker->GetX(), walker->GetY());
    Frames(2);
    ClickMap(walker->GetX() - wb_MapCtrl->FViewX, walker->GetY() - wb_MapCtrl->FViewY - 30);
  }
  void ClickSmith() { ClickWalker(kSmith); }
  // Line N of the master menu (or of the list it opens next).
  void PickLine(int32_t n) {
    ASSERT_TRUE(Until([&] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->FShown; }));
    const TRect r = wb_OzmForm->RowRect(n);
    Click((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void ClickRow(const Twb_GrBasic& w, bool right, int r) { Click(w.Left + (right ? 420 : 100), w.Top + 201 + 21 * r + 8); }
  std::string LastSeen(const std::string& name) const {
    std::string m;
    for (const TSeenRequest& r : server->Seen())
      if (r.Name == name) m = r.Message;
    return m;
  }
  bool Noticed(const std::string& text) const {
    for (const auto& n : wb_NoteForm->FMessages)
      if (n.Text == text) return true;
    return false;
  }
};

TEST_F(TeachingRoad, TheMasterSetsHisTeachingAndTheConditionsOfAnArt) {
  EnterWorld();
  const size_t opened = server->Seen().size();
  RunCommand(kMasterMenu);
  PickLine(1);
  int menuAsks = 0;
  for (size_t i = opened; i < server->Seen().size(); ++i) menuAsks += server->Seen()[i].Message == "\x99\x0F";
  EXPECT_EQ(menuAsks, 1) << "the entry asks for the menu";
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_WuGonTrain) && SessionSlot(&TMartialState::wb_WuGonTrain)->Visible && wb_KFManager->FTeachCount == 2; }));
  Twix_WuGonTrain* w = SessionSlot(&TMartialState::wb_WuGonTrain);
  EXPECT_EQ(wb_KFManager->FTeachList[0].Art, 8013);
  EXPECT_EQ(wb_KFManager->FTeachList[1].Art, 1201);
  EXPECT_EQ(w->IntroText(), "认真学武，不可偷懒");

  // Row 13 of the basic tab, 拆招卸力, is art 8015.
  while (w->FLeftBar->FirstRow < 8) ClickOn(w->FLeftBar->DownButton);
  ClickRow(*w, false, 5);
  ASSERT_EQ(wb_KFManager->FTeachCount, 3);
  EXPECT_EQ(wb_KFManager->FTeachList[2].Art, 8015);
  // Its level: below half of the master's 100 is refused, 80 taken.
  ClickRow(*w, true, 2);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  Type("45");
  Key(VK_RETURN);
  // The prompt stays on the screen a moment after its OK.
  Frames(15);
  EXPECT_TRUE(Noticed("设定此武功等级至少要超过50级  基本武功传授等级至少要传授此基本武功等级的一半 请重新输入"));
  ClickRow(*w, true, 2);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(wb_MenuHandler->Focus, static_cast<Twb_GrBasic*>(wb_TextInputForm->Editor));
  Type("80");
  EXPECT_EQ(wb_TextInputForm->Editor->Text, "80");
  Key(VK_RETURN);
  Frames(15);
  EXPECT_EQ(wb_KFManager->FTeachList[2].Level, 80);
  ClickOn(w->FMemo);
  Type("!");
  ClickOn(w->FSaveButton);
  ASSERT_TRUE(Until([&] { return Seen("SendTeachWugon0D") == 1; }));
  EXPECT_EQ(Seen("SendTeachWugon0C"), 1);
  EXPECT_EQ(LastSeen("SendTeachWugon0C"), std::string("\x99\x0C", 2) + WordToBytes(8015) + WordToBytes(80));
  EXPECT_EQ(LastSeen("SendTeachWugon0D"), std::string("\x99\x0D", 2) + "认真学武，不可偷懒!");
  EXPECT_TRUE(Noticed("你要传授的武功等级已经设定成功"));
  ClickOn(w->FCloseButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_WuGonTrain) == nullptr; }));
  EXPECT_EQ(wb_KFManager->FTeachList[2].Art, 8015) << "a saved addition stays";

  // The conditions of the sword art (strength above 31): combat experience 8,000,000
  // and level 80 of its basic art come preset.
  RunCommand(kMasterMenu);
  PickLine(2);
  PickLine(2);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_LearnRestriction) && SessionSlot(&TMartialState::wb_LearnRestriction)->Visible; }));
  Twix_LearnRestriction* c = SessionSlot(&TMartialState::wb_LearnRestriction);
  EXPECT_EQ(c->FArt, 1201);
  EXPECT_EQ(c->FEditors[25]->Text, "8000000");
  EXPECT_EQ(c->FEditors[2]->Text, "80");
  // 臂力 above the master's 10: refused, nothing sent.
  ClickOn(c->FEditors[16]);
  EXPECT_EQ(c->FCurrent, 16);
  ClearField();
  Type("11");
  Key(VK_RETURN);
  EXPECT_TRUE(Noticed("你设定臂力的级数不能大于自己的级数"));
  Frames(5);
  EXPECT_EQ(Seen("SendLearnRestriction"), 0);
  ClearField();
  Type("10");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Seen("SendLearnRestriction") == 1; }))
      << wb_NoteForm->FMessages.back().Text;
  const std::string sent = LastSeen("SendLearnRestriction");
  ASSERT_EQ(sent.size(), 2u + 4 + 26 * 5);
  EXPECT_EQ(sent.substr(2, 4), IntToBytes(1201));
  EXPECT_EQ(sent.substr(6 + 16 * 5, 5), std::string(1, '\x10') + IntToBytes(10));
  EXPECT_TRUE(Noticed("你要传授的武功学习条件已经设定成功"));
  ClickOn(c->FCloseButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_LearnRestriction) == nullptr; }));

  // Chosen again, the art shows the values it was saved with.
  RunCommand(kMasterMenu);
  PickLine(2);
  PickLine(2);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_LearnRestriction) && SessionSlot(&TMartialState::wb_LearnRestriction)->Visible; }));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_LearnRestriction)->FEditors[16]->Text, "10");
  EXPECT_EQ(SessionSlot(&TMartialState::wb_LearnRestriction)->FEditors[25]->Text, "8000000");
}

TEST_F(TeachingRoad, TheSmithsInvitationIsAnsweredOnceByTheButtonsOrTheClose) {
  EnterWorld();
  // The wish to learn from the smith: "拜师" and a click on him; his offer comes as an
  // invitation.
  RunCommand(kChooseMaster);
  ClickSmith();
  EXPECT_EQ(LastSeen("SendTeacherCode07"), std::string("\x99\x07", 2) + IntToBytes(kSmith));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_WuGonTrainInfo) && SessionSlot(&TMartialState::wb_WuGonTrainInfo)->Visible; }));
  Twix_WuGonTrainInfo* w = SessionSlot(&TMartialState::wb_WuGonTrainInfo);
  ASSERT_NE(w->FAcceptButton, nullptr);
  EXPECT_EQ(w->FIntro, "多学多练");
  // The basic art among his three is listed with the viewer's level.
  ASSERT_FALSE(w->FLearnable.empty());
  EXPECT_EQ(w->FLearnable[0].Name, "闪躲纵跃");
  EXPECT_EQ(w->FLearnable[0].Level, 100);
  ClickOn(w->FCloseButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_WuGonTrainInfo) == nullptr; }));
  Frames(5);
  ASSERT_EQ(Seen("SendTeachWugonInfo"), 1);
  EXPECT_EQ(LastSeen("SendTeachWugonInfo"), std::string("\x99\x11", 2) + IntToBytes(20002) + '\x02');

  RunCommand(kChooseMaster);
  ClickSmith();
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_WuGonTrainInfo) && SessionSlot(&TMartialState::wb_WuGonTrainInfo)->Visible; }));
  ClickOn(SessionSlot(&TMartialState::wb_WuGonTrainInfo)->FAcceptButton);
  ASSERT_TRUE(Until([&] { return wb_Role1->FMasterPlayerId == 20002; }));
  EXPECT_EQ(SessionSlot(&TMartialState::wb_WuGonTrainInfo), nullptr);
  EXPECT_EQ(Seen("SendTeachWugonInfo"), 2);
  EXPECT_EQ(LastSeen("SendTeachWugonInfo"), std::string("\x99\x11", 2) + IntToBytes(20002) + '\x01');
  EXPECT_EQ(wb_Role1->FMasterPlayerName, "铁匠");
}

// The panel's master query, by a click on the smith: he is asked about (99 14, 99 06)
// and his list and introduction open his offer without buttons; they leave the own
// teaching list as it was. Without the query's flag the same answers are the own
// teaching data.
TEST_F(TeachingRoad, TheMasterQueryShowsTheSmithsOfferAndKeepsTheOwnTeaching) {
  EnterWorld();
  // The own teaching list first, as the teaching window asks for it.
  RunCommand(kMasterMenu);
  PickLine(1);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_WuGonTrain) && SessionSlot(&TMartialState::wb_WuGonTrain)->Visible && wb_KFManager->FTeachCount == 2; }));
  ClickOn(SessionSlot(&TMartialState::wb_WuGonTrain)->FCloseButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_WuGonTrain) == nullptr; }));

  RunCommand(kMasterQuery);
  PickLine(1);
  const size_t asked = server->Seen().size();
  ClickSmith();
  EXPECT_EQ(LastSeen("SendTeacherCode14"), std::string("\x99\x14", 2) + IntToBytes(kSmith));
  EXPECT_TRUE(wb_CommandForm->FViewMasterInfo);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_WuGonTrainInfo) && SessionSlot(&TMartialState::wb_WuGonTrainInfo)->Visible; }));
  Twix_WuGonTrainInfo* w = SessionSlot(&TMartialState::wb_WuGonTrainInfo);
  EXPECT_FALSE(w->FInvitation);
  EXPECT_EQ(w->FAcceptButton, nullptr);
  EXPECT_EQ(w->FIntro, "多学多练");
  EXPECT_EQ(w->FMasterName, "铁匠");
  EXPECT_EQ(wb_KFManager->FTeachCount, 2) << "the smith's arts are not the own teaching";
  EXPECT_EQ(wb_KFManager->FTeachList[1].Art, 1201);
  EXPECT_EQ(wb_KFManager->FTrainList[0].Art, 8013);
  ClickOn(w->FCloseButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMartialState::wb_WuGonTrainInfo) == nullptr; }));
  EXPECT_FALSE(wb_CommandForm->FViewMasterInfo);
  EXPECT_GT(server->Seen().size(), asked);
}

// The panel's "学武消点" arms the click on a character: the waiter, of another sect, is
// refused; the smith, a fellow of the sect, is refused on the open map, which is no
// house or town interior; neither asks the server for a teacher's data.
TEST_F(TeachingRoad, LearningFromAMasterWantsAFellowOfTheSectIndoors) {
  EnterWorld();
  const size_t before = server->Seen().size();
  RunCommand(kLearnFromMaster);
  ClickWalker(kWaiter);
  EXPECT_TRUE(Until([&] { return Noticed("只能跟同门派的人学武消点"); }, 30));
  RunCommand(kLearnFromMaster);
  ClickSmith();
  EXPECT_TRUE(Until([&] { return Noticed("必须在家里面或各城镇内景才能向师父学武消点"); }, 30));
  for (size_t i = before; i < server->Seen().size(); ++i)
    EXPECT_FALSE(server->Seen()[i].Message.starts_with("\x99\x14")) << "no teacher's data asked for";
  EXPECT_EQ(wb_CommandForm->FLearnFromMaster, 0);
}

}  // namespace
