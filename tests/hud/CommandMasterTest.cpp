// The master-and-apprentice choices of the command panel: the master menu's refusals,
// the apprentice list's requests, the clicks on a character and the learning maps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "hud/CommandForm.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "support/ModuleSession.h"
#include "hud/NoteForm.h"
#include "items/Ozm_Form.h"
#include "ui/Cursor.h"
#include "ui/DialogDriver.h"
#include "world/FactionManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/WorldState.h"

namespace {

// Drives the master-and-apprentice choices of Twb_CommandForm and compares the notices and
// requests they produce. The fixture puts its own role, players and figures behind the global
// pointers, so a test sets up a situation by changing those records and then calls a menu line or
// a click handler directly. Click handlers take their target from H->Hover. Requests collects what
// is sent, and reading it with Sent() starts a new count, while notices stay in Log until a test
// clears them.
struct TMasterLink {
  bool Switch = true;
};

class CommandMaster : public TDialogDriverTest {
 protected:
  TModuleSession World;
  // Members are built in the order they are declared, so World has to stand above this one. Link
  // is built later, which does no harm because the handler reads it only when the question is
  // asked.
  TEventAnswer<TCharacterSwitchesAsked> SwitchAnswer{World.Modules,
                                                     [this](TCharacterSwitchesAsked& e) { e.Master = Link.Switch; }};
  void SetUp() override {
    TDialogDriverTest::SetUp();
    wb_OzmForm = &Choice;
    wb_NoteForm = &Log;
    wb_Role1 = &Role;
    wb_PlayerManager = &Players;
    wb_ManManager = &Mans;
    // The player's own figure: id 5000 in sect 3, on the default map 3320, where learning is
    // allowed.
    Own = AddMan(5000, 3);
    Mans.FOwnMan = Own;
    Role.FId = 5000;
    Commands = Window<Twb_CommandForm>(150, 30, 523, 458);
    // The panel stays hidden; the tests call its methods and need no drawing or mouse input on it.
    Commands->SetVisible(false);
    wb_CommandForm = Commands;
  }
  void TearDown() override {
    // The globals point at members of this fixture, so they are cleared before those are
    // destroyed, with the base fixture taken down last.
    wb_CommandForm = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_Role1 = nullptr;
    wb_NoteForm = nullptr;
    wb_OzmForm = nullptr;
    TDialogDriverTest::TearDown();
  }
  // Makes a figure and the player record that belongs to it. The record is added only if the id
  // has none yet; its sect is written either way.
  Twb_Man* AddMan(int32_t id, uint16_t sect, uint16_t map = 3320) {
    Twb_Man* man = Mans.GetByIndex(Mans.AddMan(id));
    man->SetMapNo(map);
    if (Players.IndexOfId(id) < 0) Players.AddPlayer(id);
    Players.GetByIndex(Players.IndexOfId(id))->FSectId = sect;
    return man;
  }
  void Apprentices(int n) {
    // Three names, so n may be at most 3. They differ in length and text, which makes a wrong line
    // visible in the request; ids run from 30001.
    static const char* const kNames[] = {"甲", "乙乙", "丙丙丙"};
    for (int i = 0; i < n; ++i) Role.FApprentices[static_cast<size_t>(i)] = {30001 + i, kNames[i]};
  }
  void ClickOn(TObject* target) {
    H->Hover = target;
    if (wb_Cursor->ClickAction) wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  }
  // Gives an empty string when nothing was told, so a silent outcome can be compared like a
  // notice.
  std::string LastNotice() const { return Log.FMessages.empty() ? std::string() : Log.FMessages.back().Text; }

  TRequestBench Requests;
  TOzm_Form Choice;
  Twb_NoteForm Log;
  Twb_Role Role;
  Twb_PlayerManager Players;
  Twb_ManManager Mans;
  Twb_Man* Own = nullptr;
  Twb_CommandForm* Commands = nullptr;
  TMasterLink Link;
};

TEST_F(CommandMaster, TheApprenticeLinesRefuseInTheirOrder) {
  struct {
    int32_t line;
    uint16_t sect;
    int apprentices;
    uint32_t fame;
    const char* notice;  // null: the list opens
  } const cases[] = {
      {6, 3, 2, 1999, "名声低于2000不能开除徒弟"},
      {6, 3, 2, 2000, nullptr},
      {6, 0, 2, 0, nullptr},
      {6, 3, 0, 5000, "你没有徒弟 无法使用此指令"},
      {4, 0, 2, 0, "你没有门派 无法使用此指令"},
      {5, 3, 0, 0, "你没有徒弟 无法使用此指令"},
      {4, 3, 2, 0, nullptr},
  };
  for (const auto& c : cases) {
    // Apprentices(n) writes only the first n places, so the earlier ones must be emptied before a
    // shorter list is set.
    Role.FApprentices = {};
    Apprentices(c.apprentices);
    Players.GetByIndex(Players.IndexOfId(5000))->FSectId = c.sect;
    Role.FFame = c.fame;
    Log.FMessages.clear();
    // A list left open by the previous row would make a refusal look like an opening.
    if (Choice.FShown) Choice.CloseList();
    Twb_CommandForm::PickMasterMenu(c.line);
    if (c.notice) {
      EXPECT_EQ(LastNotice(), c.notice) << c.line;
      EXPECT_FALSE(Choice.FShown) << c.line;
    } else {
      EXPECT_TRUE(Log.FMessages.empty()) << c.line;
      EXPECT_TRUE(Choice.FShown) << c.line;
      EXPECT_EQ(Choice.FTitle, "徒弟名单");
      EXPECT_EQ(Choice.FRows.size(), static_cast<size_t>(c.apprentices));
    }
  }
}

TEST_F(CommandMaster, TheApprenticeListSendsTheActionOfTheLinePicked) {
  Apprentices(3);
  Players.GetByIndex(Players.IndexOfId(5000))->FSectId = 3;
  Twb_CommandForm::PickMasterMenu(4);
  Twb_CommandForm::PickApprentice(2);
  Commands->FApprenticeAction = 3;
  Twb_CommandForm::PickApprentice(3);
  Commands->FApprenticeAction = 1;
  Twb_CommandForm::PickApprentice(1);
  // Lines count from 1. Two of the actions send the name, while action 1 sends the id: 30001 is
  // 0x7531, hence 31 75 00 00. The lengths are given because the zero bytes would otherwise end
  // the string early.
  EXPECT_EQ(Requests.Sent(), (std::vector<std::string>{std::string("\x99\x0A", 2) + "乙乙",
                                                       std::string("\x99\x0B", 2) + "丙丙丙",
                                                       std::string("\x99\x09\x31\x75\x00\x00", 6)}));
}

TEST_F(CommandMaster, LearningFromTheMasterNeedsTheSectAndAnInterior) {
  Twb_Man* master = AddMan(20001, 3);
  struct {
    uint16_t map, masterSect;
    const char* notice;
    size_t sent;
  } const cases[] = {
      {3320, 3, nullptr, 2},
      {3318, 3, "必须在家里面或各城镇内景才能向师父学武消点", 0},
      {23500, 3, nullptr, 2},
      {3320, 4, "只能跟同门派的人学武消点", 0},
  };
  for (const auto& c : cases) {
    Own->SetMapNo(c.map);
    Players.GetByIndex(Players.IndexOfId(20001))->FSectId = c.masterSect;
    Log.FMessages.clear();
    // A leftover target that must not survive: it ends as the master's id on success and as 0 on a
    // refusal.
    Commands->FMasterTarget = 7;
    H->Hover = nullptr;
    // With nothing under the cursor the click must be harmless; the count below covers both
    // clicks, and one good click accounts for the two requests.
    Commands->ClickLearnFromMaster();
    H->Hover = master;
    Commands->ClickLearnFromMaster();
    // Rows without a notice compare two empty strings, so for them only the requests and the
    // target are checked.
    EXPECT_EQ(c.notice ? LastNotice() : std::string(), c.notice ? c.notice : "") << c.map;
    EXPECT_EQ(Requests.Sent().size(), c.sent) << c.map;
    EXPECT_EQ(Commands->FMasterTarget, c.sent ? 20001 : 0) << c.map;
  }
  // Clicking the own character does nothing.
  H->Hover = Own;
  // All three click handlers are tried on oneself, and the single check below covers them
  // together.
  Commands->ClickLearnFromMaster();
  Commands->ClickTakeApprentice();
  Commands->ClickChooseMaster();
  EXPECT_TRUE(Requests.Sent().empty());
}

// A trainee of the sect learns from its own master only.
TEST_F(CommandMaster, ATraineeLearnsFromItsOwnMasterOnly) {
  Twb_FactionManager sects;
  // The manager is local to this test, so the session slot is set back to null at the end.
  SessionValue(&TWorldState::wb_FactionManager) = &sects;
  // 1 makes the player a trainee and 0, used further down, a formal member.
  sects.InOwnSect = 1;
  Twb_Man* master = AddMan(20001, 3);
  Twb_Man* elder = AddMan(20003, 3);
  Players.GetByIndex(Players.IndexOfId(5000))->FSectId = 3;
  // Master and elder share the sect and the map, so this id is the only thing that tells them
  // apart.
  Role.FMasterPlayerId = 20001;
  H->Hover = elder;
  Commands->ClickLearnFromMaster();
  EXPECT_EQ(LastNotice(), "你是见习生只能跟师父学武消点");
  EXPECT_TRUE(Requests.Sent().empty());
  Log.FMessages.clear();
  H->Hover = master;
  Commands->ClickLearnFromMaster();
  EXPECT_TRUE(Log.FMessages.empty());
  EXPECT_EQ(Requests.Sent().size(), 2u) << "its master teaches";
  // A formal member learns from any of the sect.
  sects.InOwnSect = 0;
  H->Hover = elder;
  Commands->ClickLearnFromMaster();
  EXPECT_TRUE(Log.FMessages.empty());
  EXPECT_EQ(Requests.Sent().size(), 2u);
  SessionValue(&TWorldState::wb_FactionManager) = nullptr;
}

TEST_F(CommandMaster, TakingAnApprenticeNeedsTheSwitchAndNoMerchant) {
  Twb_Man* other = AddMan(20002, 3);
  Twb_CommandForm::PickMasterMenu(3);
  EXPECT_EQ(LastNotice(), "你已经达到师父的条件 但你还没有设定武功传授");
  // The teaching set-up is the martial-arts manager's; without it the line refuses.
  Apprentices(1);
  Role.FApprentices[0].Id = 20002;
  H->Hover = other;
  Commands->ClickTakeApprentice();
  EXPECT_EQ(LastNotice(), "他已经是你的徒弟了");
  // Without this the click would stop again at the apprentice check and not reach the one for
  // merchants.
  Role.FApprentices = {};
  Players.GetByIndex(Players.IndexOfId(20002))->FBaseFigure = 140;
  Commands->ClickTakeApprentice();
  EXPECT_EQ(LastNotice(), "商人无法拜师");
  Players.GetByIndex(Players.IndexOfId(20002))->FBaseFigure = 1;
  Commands->ClickTakeApprentice();
  // A single request after three clicks, so the two refused ones sent nothing. The id 20002 is
  // 0x4E22, hence 22 4E 00 00.
  EXPECT_EQ(Requests.Sent(), std::vector<std::string>{std::string("\x99\x08\x22\x4E\x00\x00", 6)});
}

}  // namespace
