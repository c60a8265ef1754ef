// The boards module as a player meets it, on the headless host against the demo's
// local game server, driven by pointer events: the command panel's music chooser
// (previews, keeping a piece, the ways back to the map's music), and the herald's
// top-ten boards (the chooser, a ranking asked for and the server's board), the other
// two families' keepers, and the face master's appearance chooser.
#include <gtest/gtest.h>

#include <string>

#include "engine/sound/SoundForm.h"
#include "features/boards/B_SetBackMusicForm.h"
#include "features/boards/Ozm_Boards.h"
#include "features/boards/cs_FaceOffForm.h"
#include "hud/CommandForm.h"
#include "hud/SysButton.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/SysForm.h"
#include "ui/Button.h"
#include "ui/FixedLabel.h"
#include "ui/TabButton.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "features/boards/BoardsState.h"
#include "shell/ShellState.h"

namespace {

struct BoardsRoad : TDemoServerClient {
  std::string MapMusic;

  void SetUp() override {
    TDemoServerClient::SetUp();
    KeptMusic() = TKeptMusic{};
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  void TearDown() override {
    KeptMusic() = TKeptMusic{};
    TDemoServerClient::TearDown();
  }

  void SwitchMusicOn() {
    ASSERT_NE(SessionSlot(&TShellState::wb_SysForm), nullptr);
    SessionSlot(&TShellState::wb_SysForm)->ToggleMusic();
    MapMusic = Twb_SceneCtrl::MusicNameOfKind(wb_SceneCtrl->FMusicKind);
    ASSERT_EQ(PlayingMusicName, MapMusic);
  }
  // The command panel's command of this code (a place of the last tab stands for its
  // own code), by its tab and its button.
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
    ClickOn(wb_CommandForm->FButtons[static_cast<size_t>(place % Twb_CommandForm::kColumns)]
                                    [static_cast<size_t>(place / Twb_CommandForm::kColumns)]);
  }
  TB_SetBackMusicForm* OpenChooser() {
    RunCommand(8020);
    // The panel runs a command once its button's countdown ends.
    EXPECT_TRUE(Until([] { return SessionSlot(&TBoardsState::wb_SetBackMusicForm) != nullptr; }));
    if (SessionSlot(&TBoardsState::wb_SetBackMusicForm)) {
      EXPECT_TRUE(SessionSlot(&TBoardsState::wb_SetBackMusicForm)->Visible);
    }
    return SessionSlot(&TBoardsState::wb_SetBackMusicForm);
  }
  void ClickRow(TB_SetBackMusicForm* w, int Row) { Click(w->Left + 70 + 10, w->Top + 75 + 25 * Row + 10); }
  // The demo's NPC of that name, with the own figure beside it and the view on both;
  // then a click on it.
  void ClickNpcNamed(const std::string& Name) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) npc = n;
    ASSERT_NE(npc, nullptr) << Name;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
  }
  // The chooser gone, and the next frames drawn without it.
  void ExpectClosed() {
    Frames(2);
    EXPECT_EQ(SessionSlot(&TBoardsState::wb_SetBackMusicForm), nullptr);
  }
};

TEST_F(BoardsRoad, TheMusicChoosersPreviewsKeepingAndWaysBack) {
  ASSERT_NO_FATAL_FAILURE(SwitchMusicOn());

  // A row plays at once; Cancel with nothing kept goes back to the map's piece.
  TB_SetBackMusicForm* w = OpenChooser();
  ASSERT_NE(w, nullptr);
  ClickRow(w, 1);
  EXPECT_EQ(PlayingMusicName, "sea");
  ClickOn(w->FCancelButton);
  ExpectClosed();
  EXPECT_EQ(PlayingMusicName, MapMusic);

  // Row 4 kept through the question.
  w = OpenChooser();
  ASSERT_NE(w, nullptr);
  ClickRow(w, 4);
  EXPECT_EQ(PlayingMusicName, "fight3");
  ClickOn(w->FOkButton);
  ASSERT_NE(wb_OKCancelForm, nullptr);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "现在选择的是《风起云涌震九州》");
  ClickOn(wb_OKCancelForm->OKButton);
  ExpectClosed();
  EXPECT_EQ(PlayingMusicName, "fight3");
  EXPECT_EQ(KeptMusic().Flag, 1);

  // Preview row 0, then the close button: the kept piece again.
  w = OpenChooser();
  ASSERT_NE(w, nullptr);
  ClickRow(w, 0);
  EXPECT_EQ(PlayingMusicName, "scene1");
  ClickOn(w->FCloseButton);
  ExpectClosed();
  EXPECT_EQ(PlayingMusicName, "fight3");

  // Row 6 is the map's own music; OK on it asks nothing and forgets the kept piece.
  w = OpenChooser();
  ASSERT_NE(w, nullptr);
  ClickRow(w, 6);
  EXPECT_EQ(PlayingMusicName, MapMusic);
  ClickOn(w->FOkButton);
  ExpectClosed();
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  EXPECT_EQ(KeptMusic().Flag, 0);
  EXPECT_EQ(PlayingMusicName, MapMusic);
}

// A piece kept, then OK with no row chosen: nothing is asked, the kept flag goes and
// the map's piece plays again. A kept piece answered No at the question is forgotten
// too.
TEST_F(BoardsRoad, OkWithoutARowOrANoAnswerForgetsTheKeptPiece) {
  ASSERT_NO_FATAL_FAILURE(SwitchMusicOn());
  TB_SetBackMusicForm* w = OpenChooser();
  ASSERT_NE(w, nullptr);
  ClickRow(w, 5);
  ClickOn(w->FOkButton);
  ClickOn(wb_OKCancelForm->OKButton);
  ExpectClosed();
  ASSERT_EQ(PlayingMusicName, "fight");

  w = OpenChooser();
  ASSERT_NE(w, nullptr);
  ClickOn(w->FOkButton);
  ExpectClosed();
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  EXPECT_EQ(KeptMusic().Flag, 0);
  EXPECT_EQ(PlayingMusicName, MapMusic);

  w = OpenChooser();
  ASSERT_NE(w, nullptr);
  ClickRow(w, 2);
  ClickOn(w->FOkButton);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  ClickOn(wb_OKCancelForm->CancelButton);
  ExpectClosed();
  EXPECT_EQ(KeptMusic().Flag, 0);
  EXPECT_EQ(PlayingMusicName, MapMusic);
}

// The herald's click opens the first family's chooser; "十大历练" asks for ranking 10,
// and the server's board of three places shows their names, the values as hints but
// for the place whose value is 0.
TEST_F(BoardsRoad, TheHeraldsChooserAsksForARankingAndTheBoardShowsIt) {
  ASSERT_NO_FATAL_FAILURE(ClickNpcNamed("榜文官"));
  ASSERT_TRUE(Until([] { return SessionSlot(&TBoardsState::wb_billboard) != nullptr && SessionSlot(&TBoardsState::wb_billboard)->Visible; }));
  TOzm_billboard* chooser = SessionSlot(&TBoardsState::wb_billboard);
  EXPECT_EQ(chooser->FType, 1);
  ASSERT_EQ(chooser->FEntries.size(), 10u);
  ASSERT_EQ(chooser->FEntries[7].Name, "十大历练");

  const TRect a = chooser->EntryRect(7);
  Click(a.Left + 4, a.Top + 8);
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_billboard), nullptr);
  ASSERT_TRUE(Until([] { return SessionSlot(&TBoardsState::wb_TenBoard) != nullptr && SessionSlot(&TBoardsState::wb_TenBoard)->Visible; })) << "the board (57)";
  TOzm_TenBoard* board = SessionSlot(&TBoardsState::wb_TenBoard);
  EXPECT_EQ(board->FTitle, "十大历练");
  Frames(2);
  EXPECT_EQ(board->FLabels[0]->Caption, "店小二");
  EXPECT_EQ(board->FLabels[0]->Hint, "98765");
  EXPECT_EQ(board->FLabels[2]->Caption, "武馆教头");
  EXPECT_EQ(board->FLabels[2]->Hint, "");
  EXPECT_EQ(board->FLabels[3]->Caption, "");

  // Its close button ends it.
  ClickOn(board->FCloseButton);
  Frames(2);
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_TenBoard), nullptr);
}

// The keepers of the other two families open their choosers; the skills' cook and the
// sects' last entry each bring their board.
TEST_F(BoardsRoad, TheSkillAndSectKeepersOpenTheirFamilies) {
  const struct {
    const char* Keeper;
    int Type;
    int32_t Entry;
    const char* Title;
  } cases[] = {{"技艺榜官", 2, 10, "十大厨师"}, {"门派榜官", 3, 16, "无 门 派"}};
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(ClickNpcNamed(c.Keeper));
    ASSERT_TRUE(Until([] { return SessionSlot(&TBoardsState::wb_billboard) != nullptr && SessionSlot(&TBoardsState::wb_billboard)->Visible; })) << c.Keeper;
    EXPECT_EQ(SessionSlot(&TBoardsState::wb_billboard)->FType, c.Type);
    const TRect a = SessionSlot(&TBoardsState::wb_billboard)->EntryRect(c.Entry);
    Click(a.Left + 4, a.Top + 8);
    ASSERT_TRUE(Until([] { return SessionSlot(&TBoardsState::wb_TenBoard) != nullptr && SessionSlot(&TBoardsState::wb_TenBoard)->Visible; })) << c.Keeper;
    EXPECT_EQ(SessionSlot(&TBoardsState::wb_TenBoard)->FTitle, c.Title);
    ClickOn(SessionSlot(&TBoardsState::wb_TenBoard)->FCloseButton);
    Frames(2);
    EXPECT_EQ(SessionSlot(&TBoardsState::wb_TenBoard), nullptr);
  }
}

// The face master's chooser starts from the own figure; a step of the body and OK ask
// the server, whose answer gives the own figure its new body.
TEST_F(BoardsRoad, TheFaceMasterChangesTheOwnFigure) {
  Twb_Man& own = *wb_ManManager->FOwnMan;
  const uint8_t before = own.GetFigure();
  ASSERT_NO_FATAL_FAILURE(ClickNpcNamed("易容师"));
  ASSERT_TRUE(Until([] { return SessionSlot(&TBoardsState::wb_FaceOffForm) != nullptr && SessionSlot(&TBoardsState::wb_FaceOffForm)->Visible; }));
  Tcs_FaceOffForm* w = SessionSlot(&TBoardsState::wb_FaceOffForm);
  EXPECT_EQ(w->FMode, 0);
  EXPECT_EQ(w->FBody, before);
  EXPECT_EQ(w->FFace, own.GetBaseFigure());
  ClickOn(w->FBodyNext->Enabled ? w->FBodyNext : w->FBodyPrevious);
  const uint8_t chosen = w->FBody;
  ASSERT_NE(chosen, before);
  ClickOn(w->FOkButton);
  EXPECT_EQ(Seen("SendFaceChange"), 1);
  ASSERT_TRUE(Until([&] { return own.GetFigure() == chosen; })) << "the figure bytes (175/5)";
  EXPECT_EQ(SessionSlot(&TBoardsState::wb_FaceOffForm), nullptr);
}

}  // namespace
