// The mercenary agent and the jail warden as a player meets them, on the headless host
// against the demo's local game server, driven by pointer and key events: the agent's
// first reply opens the hire page, whose third offer hired under a typed name goes to
// the server as 97 01 03 and the name; his second reply brings the kept mercenaries,
// the second of which is collected (97 04 02). The warden's list shows his jail's
// eleven inmates, scrolls by one, and a rescue goes out with his jail and the inmate,
// after which the list is asked for again. A map change hides both windows.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/pets/PureListForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/handlers/MapBoundWindows.h"
#include "ui/Button.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "features/pets/PetsState.h"
#include "hud/HudState.h"

namespace {

struct MercenaryRoad : TDemoServerClient {
  TErrorLogCapture logs;

  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("hirer", "hirer1"));
  }

  const Twb_NPC* NpcNamed(const std::string& Name) {
    for (int32_t i = 0; i < wb_NPCManager->FCount; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) return n;
    return nullptr;
  }
  // Walks up to the NPC (placed beside him) and clicks his figure.
  void ClickNpc(const std::string& Name) {
    const Twb_NPC* npc = nullptr;
    ASSERT_TRUE(Until([&] { return (npc = NpcNamed(Name)) != nullptr; })) << Name;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
    Frames(2);
  }
  void AskAgent(int Reply) {
    ClickNpc("佣兵商人");
    ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TalkForm) && SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; }));
    ASSERT_EQ(SessionSlot(&THudState::wb_TalkForm)->FReplyCount, 3);
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    Frames(2);
  }
  void Press(const Twb_GrBasic* W) {
    ClickOn(W);
    Frames(15);  // the pressed frame ends
  }
  // The bytes of the last request the server saw under Name.
  std::string Last(const std::string& Name) const {
    std::string bytes;
    for (const TSeenRequest& r : server->Seen())
      if (r.Name == Name) bytes = r.Message;
    return bytes;
  }
  void CloseBox() {
    ASSERT_TRUE(Until([] { return wb_MessageForm && wb_MessageForm->Visible; }));
    Press(wb_MessageForm->OKButton);
    ASSERT_TRUE(Until([] { return !wb_MessageForm->Visible; }));
  }
};

TEST_F(MercenaryRoad, TheAgentHiresUnderATypedNameAndHandsOutAKeptOne) {
  AskAgent(0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TPetsState::wb_MercenaryForm) && SessionSlot(&TPetsState::wb_MercenaryForm)->Visible; }));
  Tcs_MercenaryForm& w = *SessionSlot(&TPetsState::wb_MercenaryForm);
  EXPECT_EQ(w.FMode, Tcs_MercenaryForm::kHire);
  EXPECT_FALSE(w.FPrevious->Enabled);
  Press(w.FNext);
  Press(w.FNext);
  ASSERT_EQ(w.FIndex, 2);
  Press(w.FConfirm);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "是否花费6000雇用佣兵");
  Press(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }));
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入佣兵姓名后按下确定(以后不能修改)");
  Type("Fu");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Seen("SendPetRequest1") == 1; }));
  EXPECT_EQ(Last("SendPetRequest1"), std::string("\x97\x01\x03" "Fu", 5));
  EXPECT_FALSE(w.Visible);
  CloseBox();  // the server's hiring answer

  // The kept mercenaries: the list the server sends opens the collect page.
  AskAgent(1);
  ASSERT_TRUE(Until([&] { return w.Visible && w.FMode == Tcs_MercenaryForm::kCollect; }));
  EXPECT_EQ(Last("SendPetRequest3"), std::string("\x97\x03", 2));
  ASSERT_EQ(w.FRecords.size(), 2u);
  Press(w.FNext);
  Press(w.FConfirm);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "是否领取佣兵-阿贵?");
  Press(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Seen("SendPetRequest4") == 1; }));
  EXPECT_EQ(Last("SendPetRequest4"), std::string("\x97\x04\x02", 3));
  EXPECT_FALSE(w.Visible);
  Frames(5);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(MercenaryRoad, TheWardensListScrollsAndBuysAnInmateFree) {
  ClickNpc("牢头");
  ASSERT_TRUE(Until([] { return SessionSlot(&TPetsState::wb_PrisonListForm) && SessionSlot(&TPetsState::wb_PrisonListForm)->Visible; }));
  EXPECT_EQ(Last("SendRescue"), std::string("\x8B\x01\x8E\x09", 4)) << "the jail of sect 10";
  Tcs_PureListForm& list = *SessionSlot(&TPetsState::wb_PrisonListForm);
  ASSERT_EQ(list.FItemCount, 11);
  EXPECT_EQ(list.FRowCount, 10);
  EXPECT_EQ(list.FReleaseTexts[0], " 3月 1日丑时0刻");
  Press(list.FDown);
  Press(list.FDown);
  EXPECT_EQ(list.FTopIndex, 1);

  // The last row shows the eleventh inmate (an id the directory lacks).
  const int32_t rowY = list.Top + 80 + 21 * 9 + 5;
  Click(list.Left + 50, rowY);
  Frames(2);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }));
  EXPECT_EQ(list.FSelected, 10);
  const size_t asked = static_cast<size_t>(Seen("SendRescue"));
  Press(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Seen("SendPrisonCode02") == 1; }));
  EXPECT_EQ(Last("SendPrisonCode02"), std::string("\x8B\x02\x8E\x09", 4) + std::string("\x3B\x75\x00\x00", 4))
      << "inmate 30011";
  // The server's answer brings the list again.
  ASSERT_TRUE(Until([&] { return static_cast<size_t>(Seen("SendRescue")) == asked + 1; }));
  Frames(5);
  EXPECT_TRUE(list.Visible);

  // A map change hides the list.
  CloseMapBoundWindows();
  Frames(2);
  EXPECT_FALSE(list.Visible);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
