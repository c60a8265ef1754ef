// The trial fight's other keys and the double click, as a player meets them in the
// running client against the local game server in this process, driven only by pointer
// and key events: the envoy's click and his first answer start the fight, then one key
// or click per case. The game-master keys (Pause holds the automatic fighting, Insert
// sends battle command 245, Ctrl+Z asks for a target id) answer the demo's game-master
// account and nobody else; a press and a double click on the own unit open the
// mercenary list; on the won battle's result after the foe's fall neither F11 (a
// watcher's way out) nor another key leaves before the countdown or the click.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "SummitEnvoyClient.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "features/pets/cs_MercenaryForm.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/DZCells.h"
#include "features/orgs/OrgsState.h"
#include "features/pets/PetsState.h"

namespace {

enum class TKeyAct { Pause, Insert, CtrlZ, DoubleClickOwnUnit, SpaceOnResult, F11OnResult };

struct TKeyCase {
  const char* Name;
  const char* Account;
  const char* Password;
  TKeyAct Act;
  bool Acts;  // the key does its work (for the end panel: the battle is left)
};

void PrintTo(const TKeyCase& c, std::ostream* os) { *os << c.Name; }

struct TrialFightKeys : TSummitEnvoyClient, ::testing::WithParamInterface<TKeyCase> {
  // A key typed as a keyboard types it: down, its character, up.
  void TypeKey(uint16_t K, char Ch) {
    Push(THostEventKind::KeyDown, 0, 0, K);
    Push(THostEventKind::KeyPress, 0, 0, 0, static_cast<uint8_t>(Ch));
    Push(THostEventKind::KeyUp, 0, 0, K);
    Frames(1);
  }
  // The screen point of cell (Y, X) of the battle field.
  void CellPoint(const TDZ_Fight& f, int32_t Y, int32_t X, int32_t& Px, int32_t& Py) const {
    TDZCells::CellToPixel(Px, Py, Y, X, f.FViewX, f.FViewY, f.FMapWidth, f.FMapHeight);
  }
  // Logged in with the case's account, the envoy's offer taken: in the trial fight with
  // the own gauge full, the command panel open and the foe beside the own unit.
  void EnterTrialFight() {
    ToLoginWindow();
    Login(GetParam().Account, GetParam().Password);
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    homeMap = wb_ManManager->FOwnMan->GetMapNo();
    OpenEnvoyTalk();
    if (HasFatalFailure()) return;
    ASSERT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 3);
    Answer(1);
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }));
    const TDZ_Fight& f = *wb_DZ_Fight;
    ASSERT_TRUE(Until([&] {
      return f.FPlayers[0].Gauge >= 43 && f.FCmdState.Level == 1 && f.FNpcs[0].Placed != 0;
    }));
  }
  // The foe struck down; then the battle is won.
  void FellTheFoe() {
    ASSERT_NO_FATAL_FAILURE(StrikeDownTheFoe());
    ASSERT_TRUE(Until([&] { return wb_DZ_Fight->FEndCode == 22; }, 200)) << "the battle is won";
    MoveTo(600, 300);
  }
};

TEST_P(TrialFightKeys, TheKeyDoesItsWorkForWhomItIsMeant) {
  const TKeyCase& c = GetParam();
  EnterTrialFight();
  if (HasFatalFailure()) return;
  TDZ_Fight& f = *wb_DZ_Fight;
  const size_t before = server->Seen().size();
  switch (c.Act) {
    case TKeyAct::Pause:
      Key(VK_PAUSE);
      EXPECT_EQ(f.FAutoHold, c.Acts ? 1 : 0) << "the automatic fighting is held";
      Key(VK_PAUSE);
      EXPECT_EQ(f.FAutoHold, 0) << "and let go again";
      break;
    case TKeyAct::Insert:
      Key(VK_INSERT);
      Frames(5);
      EXPECT_EQ(SeenFrom(before, "battle command 245 (sect-skill charge)"), c.Acts ? 1 : 0);
      break;
    case TKeyAct::CtrlZ: {
      CtrlKey('Z');
      Twb_TextInputForm* prompt = wb_TextInputForm;
      const bool asked = prompt && prompt->Visible && f.FGMTargetState == 1;
      EXPECT_EQ(asked, c.Acts) << "the prompt for the target's id";
      if (!asked) break;
      EXPECT_EQ(prompt->Editor, wb_MenuHandler->Focus) << "the id is typed into the prompt";
      for (const char ch : std::string("4321")) TypeKey(static_cast<uint16_t>(ch), ch);
      // Enter closes the prompt (its answer does nothing in a battle); the battle reads
      // the id the prompt kept at the next key it gets.
      Key(VK_RETURN);
      EXPECT_TRUE(Until([&] { return !prompt->Visible; }, 30));
      EXPECT_EQ(f.FGMTargetState, 1);
      Key(VK_SPACE);
      EXPECT_EQ(f.FGMTargetState, 4321);
      break;
    }
    case TKeyAct::DoubleClickOwnUnit: {
      const Human& own = f.FPlayers[0];
      int32_t x = 0, y = 0;
      CellPoint(f, own.Y, own.X, x, y);
      MoveTo(x, y);
      ASSERT_EQ(f.FCursorY, own.Y);
      ASSERT_EQ(f.FCursorX, own.X);
      Push(THostEventKind::MouseDown, x, y);
      Push(THostEventKind::MouseUp, x, y);
      Frames(1);
      EXPECT_EQ(f.FSelectedPlayer, 0) << "the press selects the own unit";
      Push(THostEventKind::DblClick, x, y);
      Push(THostEventKind::MouseUp, x, y);
      Frames(2);
      ASSERT_NE(SessionSlot(&TPetsState::wb_MercenaryForm), nullptr);
      EXPECT_TRUE(SessionSlot(&TPetsState::wb_MercenaryForm)->Visible);
      EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FMode, 0);
      ASSERT_TRUE(Until([&] { return SeenFrom(before, "SendMercenaryListQuery") == 1; }, 20));
      break;
    }
    case TKeyAct::SpaceOnResult:
    case TKeyAct::F11OnResult: {
      FellTheFoe();
      if (HasFatalFailure()) return;
      const size_t leave = server->Seen().size();
      Key(c.Act == TKeyAct::F11OnResult ? VK_F11 : VK_SPACE);
      Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 100);
      EXPECT_EQ(wb_SceneCtrl->FSceneKind != 2, c.Acts) << "back on the map";
      EXPECT_EQ(SeenFrom(leave, "battle command 229 (end request)"), c.Acts ? 1 : 0);
      if (c.Acts) {
        EXPECT_EQ(wb_ManManager->FOwnMan->GetMapNo(), homeMap);
      }
      break;
    }
  }
  EXPECT_EQ(logs.Text(), "");
}

const TKeyCase kKeyCases[] = {
    {"PauseByTheGameMaster", "gamemaster", "master1", TKeyAct::Pause, true},
    {"PauseByAPlayer", "demo", "demo1", TKeyAct::Pause, false},
    {"InsertByTheGameMaster", "gamemaster", "master1", TKeyAct::Insert, true},
    {"InsertByAPlayer", "demo", "demo1", TKeyAct::Insert, false},
    {"CtrlZByTheGameMaster", "gamemaster", "master1", TKeyAct::CtrlZ, true},
    {"CtrlZByAPlayer", "demo", "demo1", TKeyAct::CtrlZ, false},
    {"DoubleClickOnTheOwnUnit", "demo", "demo1", TKeyAct::DoubleClickOwnUnit, true},
    {"SpaceOnTheResult", "demo", "demo1", TKeyAct::SpaceOnResult, false},
    {"F11OnTheResult", "demo", "demo1", TKeyAct::F11OnResult, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, TrialFightKeys, ::testing::ValuesIn(kKeyCases),
                         [](const ::testing::TestParamInfo<TKeyCase>& i) { return std::string(i.param.Name); });

}  // namespace
