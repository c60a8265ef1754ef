// The NPC dialogue box on a recording painter, with a scene controller whose effect
// queue the box ends: the turns and the skipped empty pages, the replies' click
// rectangles at their edges, the two ways of closing, and the speaker of each page.
#include "hud/TalkForm.h"

#include <gtest/gtest.h>

#include "hud/HudState.h"
#include "support/ModuleSession.h"
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/tables/NpcTable.h"
#include "engine/util/FrameClock.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "support/ModuleSession.h"

namespace {

struct TTalkPaintSpy final : IWidgetPaint {
  struct TText {
    int X, Y;
    std::string Text;
    uint16_t Colour;
  };
  struct TPicture {
    int No, X, Y;
  };
  std::map<std::string, int> Numbers;
  std::vector<TText> Texts;
  std::vector<TPicture> Pictures;
  int PictureNo(const std::string& Key) override {
    auto it = Numbers.find(Key);
    if (it == Numbers.end()) it = Numbers.emplace(Key, static_cast<int>(Numbers.size()) + 100).first;
    return it->second;
  }
  void DrawPictureRect(int, int, int, const TRect&, bool) override {}
  void DrawPicture(int No, int X, int Y, bool) override { Pictures.push_back({No, X, Y}); }
  bool IsOpaqueAt(int, int, int) override { return true; }
  int DrawText(int, int X, int Y, uint8_t, std::string_view Text, int LineHeight, int, uint16_t, uint16_t Colour,
               uint8_t) override {
    Texts.push_back({X, Y, std::string(Text), Colour});
    return Y + LineHeight;
  }
  int TextWidth(int, std::string_view Text, uint8_t) override { return static_cast<int>(Text.size()) * 8; }
  void DrawItemIcon(int, int, uint16_t) override {}
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  uint16_t PixelAt(int, int, int) override { return 0; }
  void FillRect(const TRect&, uint16_t) override {}
  const TText* Find(const std::string& Text) const {
    for (const TText& t : Texts)
      if (t.Text == Text) return &t;
    return nullptr;
  }
};

class TalkForm : public ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  // The talk window is a slot of the hud's state.
  TModuleSession Hud{[](TGameModule& m) { m.State<THudState>(); }};
  void SetUp() override {
    wb_NowTime = 1'000'000;
    SetWidgetPaint(&Paint);
    wb_MenuHandler = &Handler;
    Scene = std::make_unique<Twb_SceneCtrl>();
    wb_SceneCtrl = Scene.get();
    Scene->CreateWorld(70'001);
    wb_ManManager->FOwnMan->SetName("Hero");
    SavedCount = NpcCount;
    for (int i = 0; i < 3; ++i) Saved[i] = NpcTable[static_cast<size_t>(i)];
    // Two NPCs of the table: 501 with portrait 7, 502 without one (figure 30002).
    NpcTable[1] = NpcRecord{};
    NpcTable[1].Id = 501;
    NpcTable[1].PortraitNo = 7;
    NpcTable[1].Name[0] = 4, std::memcpy(&NpcTable[1].Name[1], "Wang", 4);
    NpcTable[2] = NpcRecord{};
    NpcTable[2].Id = 502;
    NpcTable[2].Word25 = 30002;
    NpcTable[2].Name[0] = 3, std::memcpy(&NpcTable[2].Name[1], "Liu", 3);
    NpcCount = 2;
    Box = new Twb_TalkForm();
    SessionState<THudState>()->wb_TalkForm = Box;
    Handler.AddForm(Box);
    for (int i = 0; i < 3; ++i) Scene->PushEffect(nullptr);
    wb_EventPack->FTalkShown = 1;
  }
  void TearDown() override {
    Handler.RemoveForm(Box);
    delete Box;
    for (int i = 0; i < 3; ++i) NpcTable[static_cast<size_t>(i)] = Saved[i];
    NpcCount = SavedCount;
    Scene->FreeWorld();
    wb_SceneCtrl = nullptr;
    wb_MenuHandler = nullptr;
    SetWidgetPaint(nullptr);
  }
  // One frame: the window stack's queues, then the box drawn with the mouse at (X, Y).
  void Frame(int X = 0, int Y = 0) {
    Handler.ProcessQueues();
    Handler.MouseX = X;
    Handler.MouseY = Y;
    Paint.Texts.clear();
    Paint.Pictures.clear();
    Box->Draw(Handler);
  }
  void Talk(const std::vector<std::string>& Pages) {
    Box->ClearReplies();
    Box->ShowPages(static_cast<int32_t>(Pages.size()), Pages);
    Frame();
  }
  void Question(const std::vector<std::string>& Replies, std::function<void(int32_t)> OnReply = nullptr) {
    Box->ClearReplies();
    Box->SetCaption("Wang");
    Box->SetMessage("Which one?");
    Box->SetReplies(static_cast<int32_t>(Replies.size()), Replies);
    Box->ShowWithCallback(std::move(OnReply));
    Frame();
  }
  bool Upper() const { return Box->FUpperPageButton->Visible; }
  bool Lower() const { return Box->FLowerPageButton->Visible; }

  TTalkPaintSpy Paint;
  Twb_MenuHandler Handler;
  std::unique_ptr<Twb_SceneCtrl> Scene;
  Twb_TalkForm* Box = nullptr;
  NpcRecord Saved[3]{};
  uint16_t SavedCount = 0;
};

TEST_F(TalkForm, ATalkOpensOnItsFirstSpokenPageAndWalksThePagesThatAreNotEmpty) {
  struct Case {
    std::vector<std::string> Pages;
    int32_t First;
    bool Upper, Lower;  // the button of the first page's speaker
    std::vector<int32_t> Walk;  // the pages the clicks show; then the click that closes
  };
  const Case cases[] = {
      // An empty first turn: the NPC's page, its button beside his text.
      {{"", "npc"}, 1, true, false, {}},
      {{"me", "npc"}, 0, false, true, {1}},
      {{"", "npc", "", "npc again", ""}, 1, true, false, {3}},
      // All empty: the last page, with the button that closes the talk.
      {{"", "", ""}, 2, false, true, {}},
      {{"", ""}, 1, true, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Pages.size());
    const int32_t before = Scene->FEffectCount;
    Talk(c.Pages);
    ASSERT_TRUE(Box->Visible);
    EXPECT_EQ(Box->FPageIndex, c.First);
    EXPECT_EQ(Upper(), c.Upper);
    EXPECT_EQ(Lower(), c.Lower);
    for (int32_t page : c.Walk) {
      Box->NextPageClick();
      EXPECT_EQ(Box->FPageIndex, page);
      EXPECT_EQ(Upper(), page % 2 == 1);
      EXPECT_EQ(Lower(), page % 2 == 0);
      EXPECT_EQ(Scene->FEffectCount, before);
    }
    Box->NextPageClick();
    EXPECT_EQ(Scene->FEffectCount, before - 1);
    EXPECT_EQ(wb_EventPack->FTalkShown, 0);
    EXPECT_EQ(Handler.ModalFlags, 0);
    Frame();
    EXPECT_FALSE(Box->Visible);
    Scene->PushEffect(nullptr);
    wb_EventPack->FTalkShown = 1;
  }
}

TEST_F(TalkForm, TheSpeakerOfAPageDrawsItsTextNameAndPortrait) {
  TObject stranger;
  Twb_NPC npc;
  npc.FRecord.PortraitNo = 7;
  npc.FRecord.Word25 = 30001;
  Box->ClearReplies();
  Box->SetSpeaker(&npc);
  Box->SetCaption("Wang");
  Box->ShowPages(2, {"my turn", "his turn"});
  Frame();
  // The player's page: his text where the first reply would stand (before any reply
  // was laid out), his name centred under the portrait.
  ASSERT_NE(Paint.Find("my turn"), nullptr);
  EXPECT_EQ(Paint.Find("my turn")->X, 305);
  EXPECT_EQ(Paint.Find("my turn")->Y, 328);
  ASSERT_NE(Paint.Find("Hero"), nullptr);
  EXPECT_EQ(Paint.Find("Hero")->X, 100 + 102 - 13);
  EXPECT_EQ(Paint.Find("Hero")->Y, 311);
  Box->NextPageClick();
  Frame();
  // The NPC's page: his text at the top, his caption, his portrait "s7" in the square.
  ASSERT_NE(Paint.Find("his turn"), nullptr);
  EXPECT_EQ(Paint.Find("his turn")->X, 305);
  EXPECT_EQ(Paint.Find("his turn")->Y, 148);
  ASSERT_NE(Paint.Find("Wang"), nullptr);
  EXPECT_EQ(Paint.Find("Wang")->X, 100 + 102 - 13);
  bool portrait = false;
  for (const auto& p : Paint.Pictures) portrait |= p.No == Paint.PictureNo("s7") && p.X == 150 && p.Y == 158;
  EXPECT_TRUE(portrait);

  // A speaker that is no NPC: the player's name on every page.
  Box->SetSpeaker(&stranger);
  EXPECT_EQ(Box->FPortrait, Twb_TalkForm::kNotNpc);
  Frame();
  EXPECT_NE(Paint.Find("Hero"), nullptr);
  EXPECT_EQ(Paint.Find("Wang"), nullptr);

  // After a question laid out its replies the player's text stands 2 pixels lower.
  Box->NextPageClick();
  Question({"yes"});
  Box->ClearReplies();
  Box->ShowPages(1, {"my turn"});
  Frame();
  ASSERT_NE(Paint.Find("my turn"), nullptr);
  EXPECT_EQ(Paint.Find("my turn")->Y, 330);
}

TEST(TalkFormPortrait, TheOwnPortraitByBaseFigure) {
  struct Case {
    int32_t Base, Sex, Face, Group, Look;
  };
  const Case cases[] = {{11, 1, 3, 4, 1},   {138, 2, 130, 4, 1}, {12, 1, 3, 4, 3},  {139, 2, 130, 4, 3},
                        {13, 1, 3, 4, 5},   {18, 1, 3, 4, 10},   {140, 2, 130, 4, 5}, {145, 2, 130, 4, 10},
                        {1, 1, 3, 0, 3},    {19, 1, 4, 0, 4},    {130, 2, 130, 0, 3}, {137, 2, 129, 0, 2},
                        {146, 2, 128, 0, 1}, {0, 1, 2, 0, 2}};
  for (const Case& c : cases) {
    int32_t group = -1, look = -1;
    Twb_TalkForm::OwnPortraitKey(c.Base, c.Sex, c.Face, group, look);
    EXPECT_EQ(group, c.Group) << c.Base;
    EXPECT_EQ(look, c.Look) << c.Base;
  }
}

TEST_F(TalkForm, TheCaptionIsCentredByItsBytes) {
  Box->SetCaption("\xC0\xCF\xCC\xFA\xBD\xB3");  // six bytes
  EXPECT_EQ(Box->FCaptionX, 100 + 102 - 20);
  EXPECT_EQ(Box->FCaptionY, 311);
  Box->SetCaption(std::string(15, 'a'));  // 3.4 x 15 = 51
  EXPECT_EQ(Box->FCaptionX, 100 + 102 - 51);
}

TEST_F(TalkForm, RepliesGetRectanglesByTheirLengthAndOnlyAClickInsideOneAnswers) {
  std::vector<int32_t> answers;
  int32_t countSeen = -1, modalSeen = -1;
  size_t hidesSeen = 99;
  Question({std::string(41, 'a'), std::string(40, 'b'), "c"}, [&](int32_t i) {
    answers.push_back(i);
    countSeen = Scene->FEffectCount;
    modalSeen = Handler.ModalFlags;
    hidesSeen = Handler.HideQueue.size();
  });
  // 41 bytes take two lines of 15 pixels; the next reply starts 2 pixels below.
  EXPECT_EQ(Box->FReplyRects[0].Left, 305);
  EXPECT_EQ(Box->FReplyRects[0].Top, 330);
  EXPECT_EQ(Box->FReplyRects[0].Right, 620);
  EXPECT_EQ(Box->FReplyRects[0].Bottom, 360);
  EXPECT_EQ(Box->FReplyRects[1].Top, 362);
  EXPECT_EQ(Box->FReplyRects[1].Bottom, 377);
  EXPECT_EQ(Box->FReplyRects[2].Top, 379);
  EXPECT_EQ(Box->FReplyRects[2].Bottom, 394);
  // A question shows no page button; its labels are white, red under the mouse.
  EXPECT_FALSE(Upper());
  EXPECT_FALSE(Lower());
  ASSERT_NE(Paint.Find("2."), nullptr);
  EXPECT_EQ(Paint.Find("2.")->Colour, 0xFFFF);
  Frame(400, 370);
  EXPECT_EQ(Paint.Find("2.")->Colour, 0xF800);
  EXPECT_EQ(Paint.Find(std::string(40, 'b'))->X, 323);
  EXPECT_EQ(Paint.Find("1.")->Colour, 0xFFFF);

  // Beside, between and on the excluded edges: nothing.
  for (const TPoint p : {TPoint{304, 340}, TPoint{620, 340}, TPoint{400, 360}, TPoint{400, 361}, TPoint{400, 394},
                         TPoint{400, 329}}) {
    Box->MouseDown(0, p.X, p.Y);
    EXPECT_TRUE(answers.empty()) << p.X << "," << p.Y;
  }
  EXPECT_EQ(Scene->FEffectCount, 3);
  EXPECT_EQ(Handler.ModalFlags, 1);
  // Inside the third reply: the callback gets 2 with the modal state ended, before
  // the box is queued to hide and its effect leaves the queue.
  Box->MouseDown(0, 619, 393);
  ASSERT_EQ(answers, std::vector<int32_t>{2});
  EXPECT_EQ(modalSeen, 0);
  EXPECT_EQ(countSeen, 3);
  EXPECT_EQ(hidesSeen, 0u);
  EXPECT_EQ(Scene->FEffectCount, 2);
  EXPECT_EQ(wb_EventPack->FTalkShown, 0);
  Frame();
  EXPECT_FALSE(Box->Visible);
}

TEST_F(TalkForm, RepliesAndPagesPastTheirLimitsAreIgnored) {
  Box->ClearReplies();
  for (int32_t i = 0; i < 6; ++i) Box->SetReply(i, "r");
  Box->SetReply(6, "seventh");
  Box->SetReply(-1, "none");
  EXPECT_EQ(Box->FReplyCount, 6);
  std::vector<std::string> pages(70, "p");
  pages[69] = "last";
  Box->ClearReplies();
  Box->ShowPages(70, pages);
  EXPECT_EQ(Box->FPageCount, 64);
  Box->ShowPages(5, {"only", "two"});
  EXPECT_EQ(Box->FPageCount, 2);
  Box->SetMessage(std::string(300, 'x'));
  EXPECT_EQ(Box->Page(0).size(), 250u);
}

TEST_F(TalkForm, AHideFromOutsideRunsNoneOfTheClosingSteps) {
  Talk({"me", "npc"});
  Box->SetVisible(false);
  Frame();
  EXPECT_EQ(Scene->FEffectCount, 3);
  EXPECT_EQ(wb_EventPack->FTalkShown, 1);
  EXPECT_EQ(Handler.ModalFlags, 1);
}

TEST_F(TalkForm, ASequenceNamesTheSpeakerOfEachPageAndTheUnlistedPagesAreThePlayers) {
  Box->ClearReplies();
  Box->FSequenceMode = true;
  // Three pages but one id: pages 1 and 2 have no speaker listed.
  Box->ShowNpcSequence(3, {501}, {"first", "second", "third"});
  Frame();
  EXPECT_EQ(Box->FCaption, "Wang");
  EXPECT_EQ(Box->FPortrait, Paint.PictureNo("s7"));
  EXPECT_TRUE(Upper());
  Box->NextPageClick();
  EXPECT_TRUE(Box->PlayerSpeaks());
  EXPECT_TRUE(Lower());
  Frame();
  EXPECT_NE(Paint.Find("Hero"), nullptr);
  Box->NextPageClick();
  EXPECT_EQ(Box->FPageIndex, 2);
  Box->NextPageClick();
  EXPECT_FALSE(Box->FSequenceMode);
  EXPECT_EQ(Scene->FEffectCount, 2);

  // A listed NPC without a portrait speaks through his figure and his record's name.
  Box->ClearReplies();
  Box->FSequenceMode = true;
  Box->ShowNpcSequence(2, {0, 502}, {"me", "him"});
  Frame();
  EXPECT_TRUE(Lower());
  Box->NextPageClick();
  EXPECT_EQ(Box->FPortrait, -1);
  EXPECT_EQ(Box->FFigure, 30002);
  EXPECT_EQ(Box->FCaption, "Liu");
  EXPECT_TRUE(Upper());
  // An id the table does not hold: no picture, no figure.
  Box->SetSpeakerById(777);
  EXPECT_EQ(Box->FPortrait, -1);
  EXPECT_EQ(Box->FFigure, -1);
}

TEST_F(TalkForm, TheBoxIsTheScenesTalkBoxWhileItExists) {
  EXPECT_EQ(&TalkBox(), static_cast<ITalkBox*>(Box));
  Twb_NPC npc;
  npc.FRecord.Word25 = 30001;
  int32_t chosen = -1;
  // A question that keeps the text the box holds.
  Box->SetMessage("held");
  ASSERT_TRUE(TalkBox().AskQuestion(&npc, "Wang", nullptr, {"a", "b"}, [&](int32_t i) { chosen = i; }));
  EXPECT_EQ(Box->Page(0), "held");
  EXPECT_EQ(Box->FFigure, 30001);
  Frame();
  Box->MouseDown(0, 310, 350);
  EXPECT_EQ(chosen, 1);
  ASSERT_TRUE(TalkBox().ShowTalk(&npc, "Wang", {"", "hello"}));
  Frame();
  EXPECT_EQ(Box->FPageIndex, 1);
  EXPECT_FALSE(Box->FHasReplies);
}

}  // namespace
