// The item bar's extras and two choice handlers: the release question a double click
// asks and the bounds of its answer, the page search, the place-memory list's options
// with their bytes, spar by name, and the special-weapon forge choice.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "hud/CommandForm.h"
#include "FakeScene.h"
#include "hud/ControlForm.h"
#include "hud/ForgeChoice.h"
#include "hud/ShortCutImage.h"
#include "items/Ozm_Form.h"
#include "items/Ozm_TextInputForm.h"
#include "support/AnswerBoxes.h"
#include "support/LentItemRecords.h"
#include "support/ModuleSession.h"
#include "support/SettingsAnswers.h"
#include "ui/Cursor.h"
#include "ui/DialogDriver.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/RoleSettings.h"
#include "world/SceneState.h"
#include "features/crafting/CraftingState.h"

// Declared by hand for the forge test, which passes it to a TModuleSession of its own; a signature
// that differs from the definition fails at link time.
void RegisterCrafting(TGameModule& m);

namespace {

constexpr uint16_t kBun = 10004;

// Points the program's globals at the fixture's own members, so a click on the panel or a choice
// handler acts on objects the test can read afterwards. Notices and not-built reports land in
// vectors, and the bar's stored pages are the Pages array.
class ItemBarExtras : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    Requests.Sender.SetCheckKeys(&Keys);
    // Both sinks capture this, so the old ones are kept and put back in TearDown; a sink left
    // installed would write into a destroyed fixture.
    FOldNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    FOldSink = SetNotBuiltSink([this](const std::string& what) { Unbuilt.push_back(what); });
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
    wb_ManManager = &Mans;
    wb_OzmForm = &Choice;
    Scene.FMapNo = 1000;
    Own = Mans.GetByIndex(Mans.AddMan(5000));
    Mans.FOwnMan = Own;
    Role.FId = 5000;
    Panel = Window<Twb_ControlForm>(0, 600, 800, 170);
    wb_ControlForm = Panel;
    SetShortStr(Items.Define(kBun, 20).Name, "馒头");
  }
  // Windows a test left open are closed and a frame runs while the globals still point at live
  // objects. The globals are cleared next, before the members behind them are destroyed, and the
  // base comes down last.
  void TearDown() override {
    if (wb_OzmTextInputForm) wb_OzmTextInputForm->Close();
    if (SessionSlot(&TCraftingState::wb_ComChooseForm2)) SessionSlot(&TCraftingState::wb_ComChooseForm2)->Cancel();
    Frame();
    wb_ControlForm = nullptr;
    wb_OzmForm = nullptr;
    wb_ManManager = nullptr;
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
    SetNotBuiltSink(FOldSink);
    SetNoticeSink(FOldNotices);
    TDialogDriverTest::TearDown();
  }
  // Bag entry Pos of section 3 holds a bun reserved by slot Slot of page 1.
  void Reserve(int slot, int32_t pos) {
    Role.Bag(3).Entries[static_cast<size_t>(pos)] = TRoleBagEntry{kBun, 0, 1, 1, 20, 0};
    // Raised to at least pos + 1 and never lowered: filling positions 0, 1 and 2 gives 3, and
    // refilling 0 afterwards leaves it at 3.
    Role.Bag(3).Used = std::max(Role.Bag(3).Used, pos + 1);
    Role.FItemBar[static_cast<size_t>(slot)] = TRoleItemBarSlot{kBun, 0, 1, 1, static_cast<uint16_t>(pos), 1, 1};
  }
  // Counts in the stored Pages, not in Role.FItemBar, so slots set on the role show up here once
  // SaveItemBarPage has run.
  int BunsOnTheBar() const {
    int n = 0;
    for (const auto& page : Pages)
      for (const TRoleItemBarSlot& s : page) n += s.Item == kBun ? 1 : 0;
    return n;
  }
  // The place-memory loop compares this with one case's messages and clears nothing in between, so
  // it relies on Sent() giving what was sent since the call before.
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : Requests.Sent()) out.push_back(sender_test::ToHex(m));
    return out;
  }

  sender_test::TFakeKeys Keys;
  TRequestBench Requests;
  TLentItemRecords Items{9200};
  Twb_Role Role;
  TFakeScene Scene;
  Twb_ManManager Mans;
  TOzm_Form Choice;
  Twb_Man* Own = nullptr;
  // Pages, Shown and World must stay above the two answers built from them. Members are destroyed
  // in reverse order, so the answers go while what they refer to still exists.
  TItemBarPages Pages{};
  int Shown = 1;
  TModuleSession World;
  TItemBarPagesAnswer StoredPages{World.Modules, &Pages, Shown};
  TShownPageAnswer PageWalks{World.Modules, Shown};
  Twb_ControlForm* Panel = nullptr;
  std::vector<std::string> Notices, Unbuilt;

 private:
  TNoticeSink FOldNotices;
  TNotBuiltSink FOldSink;
};

// Mode 1 looks for the first filled page and mode 2 for the last; modes 0 and 3 give page 1, as
// does a bar with no items at all. With pages 3 and 40 filled, mode 1 returns 3 and mode 2 returns
// 40.
TEST_F(ItemBarExtras, PageSearchFindsTheFirstAndLastFilledPage) {
  const struct {
    std::vector<int> Filled;  // pages holding an item
    int32_t First, Last;
  } cases[] = {
      {{}, 1, 1},
      {{3}, 3, 3},
      {{3, 40}, 3, 40},
      {{1, 50}, 1, 50},
  };
  for (const auto& c : cases) {
    Pages = {};
    // Pages count from 1 but the array from 0. Slot 7 holds the item, so a search that looked at
    // the first slot alone would fail.
    for (int page : c.Filled) Pages[static_cast<size_t>(page - 1)][7].Item = kBun;
    EXPECT_EQ(Twb_ControlForm::FindItemBarPage(1), c.First);
    EXPECT_EQ(Twb_ControlForm::FindItemBarPage(2), c.Last);
    EXPECT_EQ(Twb_ControlForm::FindItemBarPage(0), 1);
    EXPECT_EQ(Twb_ControlForm::FindItemBarPage(3), 1);
  }
}

// The bound is the number of buns still reserved in the bag, and the prompt shows it. An answer of
// 5 with 2 reserved releases 2; zero, a negative number or a cancel releases none. With nothing
// reserved the question still appears, as "1..0", and the one bun on the bar stays.
TEST_F(ItemBarExtras, DoubleClickAsksAndTheAnswerReleasesAtMostTheBound) {
  const struct {
    const char* Name;
    int Reserved;  // buns on the bar, each with its reserved bag entry
    bool Ok;
    int32_t Answer;
    int Released;
  } cases[] = {
      {"above the bound", 2, true, 5, 2},
      {"within the bound", 3, true, 1, 1},
      {"zero", 2, true, 0, 0},
      {"negative", 2, true, -3, 0},
      {"cancelled", 2, false, 2, 0},
      {"nothing reserved left", 0, true, 4, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // Stored pages, bar and bag are all emptied, because leftovers of the case before would change
    // both the bound and the count.
    Pages = {};
    Role.FItemBar = {};
    Role.Bag(3) = {};
    for (int i = 0; i < c.Reserved; ++i) Reserve(i, i);
    // A bar slot whose bag entry is no longer reserved.
    if (c.Reserved == 0) Role.FItemBar[0] = TRoleItemBarSlot{kBun, 0, 1, 1, 0, 1, 1};
    Role.SaveItemBarPage();
    const int before = BunsOnTheBar();
    wb_TextInputForm->Prompt.clear();
    Panel->FItemSlots[0]->DblClick();
    EXPECT_EQ(wb_TextInputForm->Prompt,
              "请输入要放置「馒头」的物品到装备栏的数量(1.." + std::to_string(c.Reserved) + ")");
    // An assertion, not an expectation: without the callback there is nothing to take the answer
    // given next.
    ASSERT_TRUE(wb_TextInputForm->OnNumber);
    if (c.Ok) AnswerNumber(*wb_TextInputForm, c.Answer);
    else CancelPrompt(*wb_TextInputForm);
    EXPECT_EQ(before - BunsOnTheBar(), c.Released);
    Advance(300);
  }
}

// The bun is validly reserved, as in the test above where the question does appear, so the silence
// here comes from the map number.
TEST_F(ItemBarExtras, DoubleClickAsksNothingInTheBarredMaps) {
  Reserve(0, 0);
  for (int32_t map : {1741, 1743, 1750, 1751, 6457}) {
    Scene.FMapNo = map;
    wb_TextInputForm->Prompt.clear();
    Panel->FItemSlots[0]->DblClick();
    EXPECT_EQ(wb_TextInputForm->Prompt, "") << map;
  }
}

// Option 1 asks for confirmation before sending, option 2 sends at once and option 3 does nothing.
// A pending place blocks the message but not the question: with place 3, option 1 still asks, and
// its OK sends nothing.
TEST_F(ItemBarExtras, PlaceMemoryOptionsAndTheirBytes) {
  const struct {
    const char* Name;
    int32_t Option;
    int32_t Map;
    uint8_t PendingPlace;
    bool Ok;  // the confirmation's answer (option 1)
    std::string Notice;
    std::vector<std::string> Sent;
  } cases[] = {
      {"remember where it cannot be", 1, 999, 0, true, "无法记忆这个地点", {}},
      {"remember, OK", 1, 1000, 0, true, "", {"99 1F 00"}},
      {"remember, cancelled", 1, 1000, 0, false, "", {}},
      {"remember, OK with a source pending", 1, 1000, 3, true, "", {}},
      {"use the item", 2, 1000, 0, true, "", {"99 20 00"}},
      {"use the item with a source pending", 2, 1000, 3, true, "", {}},
      {"another option", 3, 1000, 0, true, "", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    Scene.FMapNo = c.Map;
    Role.FTeleportPlace = c.PendingPlace;
    Notices.clear();
    wb_OKCancelForm->Prompt.clear();
    Twb_ControlForm::RememberPlaceChoice(c.Option);
    // The refused map raises a notice in place of the question, so there is no prompt to answer in
    // that case.
    if (c.Option == 1 && c.Notice.empty()) {
      EXPECT_EQ(wb_OKCancelForm->Prompt, "您想记忆这个地点吗？");
      if (c.Ok) wb_OKCancelForm->OK();
      else wb_OKCancelForm->Cancel();
    }
    EXPECT_EQ(Notices.empty() ? "" : Notices.back(), c.Notice);
    EXPECT_EQ(SentHex(), c.Sent);
  }
}

// Option 2 opens the name prompt and leaves the cursor at kind 0; option 1 switches the cursor to
// kind 1 to pick the opponent. The prompt stays open until TearDown closes it.
TEST_F(ItemBarExtras, SparByNameAsksForTheOpponent) {
  wb_Cursor->Reset();
  Twb_CommandForm::SparChoice(2);
  ASSERT_NE(wb_OzmTextInputForm, nullptr);
  EXPECT_EQ(wb_OzmTextInputForm->Prompt, "请输入对方姓名");
  EXPECT_EQ(wb_Cursor->Kind, 0);
  Twb_CommandForm::SparChoice(1);
  EXPECT_EQ(wb_Cursor->Kind, 1);
}

TEST_F(ItemBarExtras, ForgeChoiceMakesTheChooserOnceAndRefillsIt) {
  // The recipe window opens through the world's session.
  TModuleSession crafting{{RegisterCrafting}};
  ShowForgeChoice();
  ASSERT_EQ(Choice.FRows.size(), 2u);
  EXPECT_EQ(Choice.FRows[0].Text, "制作天勤武器");
  EXPECT_EQ(Choice.FRows[1].Text, "强化天勤武器");
  Choice.CloseList();
  for (int32_t option : {0, 3}) {
    ForgeChoiceDone(option);
    EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr) << option;
    EXPECT_TRUE(Unbuilt.empty()) << option;
  }
  // A kind other than 0, so the check below shows that opening the chooser resets the cursor.
  wb_Cursor->SetKind(6);
  ForgeChoiceDone(1);
  ASSERT_NE(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
  TFep_ComChooseForm2* chooser = SessionSlot(&TCraftingState::wb_ComChooseForm2);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  // Overwritten so that 201 after the second call proves the existing chooser was filled again,
  // not just found.
  chooser->FOpeningCode = 7;
  ForgeChoiceDone(1);
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), chooser);
  EXPECT_EQ(chooser->FOpeningCode, 201);
  ForgeChoiceDone(2);
  ASSERT_EQ(Unbuilt.size(), 1u);
  EXPECT_NE(Unbuilt[0].find("inlay and strengthening window, mode 2"), std::string::npos);
}

}  // namespace
