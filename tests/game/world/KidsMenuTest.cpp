// The own child's command menu: opening by a click on the child, the click test, the
// checks of the child's situation before each button, the new name and the nanny.
#include <gtest/gtest.h>

#include "ChildWindows.h"
#include "engine/util/NotBuilt.h"
#include "features/children/ChildWindowLink.h"
#include "net/requests/RequestBytes.h"
#include "world/FeatureWindowLink.h"
#include "features/children/ChildrenState.h"

namespace {

// Drives the menu through the child's own click and reads the outcome from four places: the
// session's window slots, the notices, the sent requests and the cursor. The windows live in
// session slots, so an empty slot means closed and a filled one means up, even when hidden. The
// menu is modal, and a click on the child under a modal window opens nothing. Tests that open it
// repeatedly therefore have to get rid of the previous window first.
class KidsMenu : public ChildWindows {
 protected:
  // Returns whatever the slot holds after the click, so it is null when the click opened nothing;
  // callers assert on it before use.
  TOzm_KidsMenu* OpenMenu() {
    Own().Click();
    return SessionSlot(&TChildrenState::wb_KidsMenu);
  }
};

TEST_F(KidsMenu, AClickOnTheOwnChildOpensTheMenuOnce) {
  TOzm_KidsMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->Visible);
  EXPECT_EQ(menu->Captions.size(), 12u);
  EXPECT_EQ(FMenu.ModalOwner, menu);
  Own().Click();  // the menu is up: a modal window
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_KidsMenu), menu);
  // Closing must empty the slot, or the null check after the other child's click would fail.
  menu->Close();
  // Another child does not answer.
  FChildren->AddChild(kOwnChild + 5);
  FChildren->FindById(kOwnChild + 5)->Click();
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
}

TEST_F(KidsMenu, OutsideTheWorldsSessionTheWorldReportsWhatItCannotReach) {
  // The click and the campfire's question are the session's named events: in a world
  // whose session has no modules (it keeps the world's tables), none answers them.
  TModuleSession bare;
  std::vector<std::string> reported;
  // The sink writes into a local vector by reference, so the saved one goes back before the vector
  // leaves scope.
  TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { reported.push_back(what); });
  Own().Click();
  const bool barbecueUp = BarbecueWindowOpen();
  SetNotBuiltSink(saved);
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
  EXPECT_FALSE(barbecueUp);
  EXPECT_EQ(reported, (std::vector<std::string>{"the own child's command menu", "the barbecue window's state"}));
}

TEST_F(KidsMenu, AWorkingChildsMenuOpensWithTheStopNotice) {
  Own().FState = 7;
  ASSERT_NE(OpenMenu(), nullptr);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请先停止小孩做技能状态"});
}

TEST_F(KidsMenu, TheClickTestNumbersTheLeftColumnFirst) {
  struct TCase {
    int X, Y, Button;
  };
  // The first button includes both (45, 80) and (138, 122). The second column starts its numbering
  // at 7, so (175, 80), level with button 1, gives 7. The last three points miss: between the
  // columns, just below button 1, and one pixel right of 268, which still hits.
  for (const TCase& c : {TCase{45, 80, 1}, TCase{138, 122, 1}, TCase{100, 335, 6}, TCase{175, 80, 7},
                         TCase{268, 372, 12}, TCase{140, 100, 0}, TCase{100, 125, 0}, TCase{269, 90, 0}})
    EXPECT_EQ(TOzm_KidsMenu::ButtonAt(c.X, c.Y), c.Button) << c.X << "," << c.Y;
}

TEST_F(KidsMenu, TheChildsSituationDecidesWhichButtonsWork) {
  struct TCase {
    const char* Name;
    int32_t Map;
    uint8_t State;
    int32_t Cart;
    int Button;
    const char* Notice;  // empty: the action runs
    int Page;            // the child window it opens, 0 none
    bool Request;        // the skill list request went out
  };
  // Button numbers and window kinds are separate numberings: button 10 opens kind 7, button 11
  // kind 6. The same button appears in different situations, so a refusal is tied to the
  // situation: button 10 is refused on map 1802 but works in state 5.
  const TCase cases[] = {
      {"map 1802 refuses selling", 1802, 0, 0, 3, "目前状态，无法使用此指令", 0, false},
      {"map 1802 allows the status", 1802, 0, 0, 1, "", 1, false},
      {"map 1802 allows the equipment", 1802, 0, 0, 2, "", 3, false},
      {"map 1802 allows the skill list", 1802, 0, 0, 7, "", 0, true},
      {"map 1802 refuses the kept resources", 1802, 0, 0, 10, "目前状态，无法使用此指令", 0, false},
      {"a cart refuses giving", 1000, 0, 3, 5, "目前状态，无法使用此指令", 0, false},
      {"working refuses the equipment", 1000, 7, 0, 2, "请先停止小孩做技能状态", 0, false},
      {"working allows the status", 1000, 7, 0, 1, "", 1, false},
      {"travelling refuses taking back", 1000, 5, 0, 11, "目前状态，无法使用此指令", 0, false},
      {"travelling allows the kept resources", 1000, 5, 0, 10, "", 7, false},
      {"idle allows taking back", 1000, 0, 0, 11, "", 6, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    FScene->FMapNo = c.Map;
    Own().FState = c.State;
    Own().FCart = c.Cart;
    TOzm_KidsMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Opening the menu in state 7 already shows the stop notice; dropping it here leaves only what
    // the button itself reports.
    TakeNotices();
    menu->Press(c.Button);
    // The menu goes away after a refusal as well as after an action.
    EXPECT_EQ(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
    EXPECT_EQ(TakeNotices(), *c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
    EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu) ? SessionSlot(&TChildrenState::wb_ChildMenu)->Kind : 0, c.Page);
    EXPECT_EQ(Sent(), c.Request ? std::vector<std::string>{Request(13)} : std::vector<std::string>{});
    // A child window left open would keep the next case's button from opening its own.
    if (SessionSlot(&TChildrenState::wb_ChildMenu)) SessionSlot(&TChildrenState::wb_ChildMenu)->Close();
    FMenu.ProcessQueues();
  }
}

TEST_F(KidsMenu, AChildWindowButtonOverAnOpenChildWindowChangesNothing) {
  TOzm_ChildMenu* open = TOzm_ChildMenu::Open(1);
  ASSERT_NE(open, nullptr);
  // Lifts the modal state of the open window so that the click can reach the child while that
  // window stays up.
  FMenu.SetModal(0, nullptr);
  TOzm_KidsMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  // On its own this button would open kind 7; the window already up must stay the same object with
  // kind 1.
  menu->Press(10);
  EXPECT_EQ(SessionSlot(&TChildrenState::wb_ChildMenu), open);
  EXPECT_EQ(open->Kind, 1);
}

TEST_F(KidsMenu, TheNewNameMustBeAProperName) {
  struct TCase {
    bool Ok;
    const char* Name;
    bool Sent;
    bool Refused;
  };
  // A name with a blank inside is refused with a notice, a plain one is sent, and an empty or
  // cancelled entry ends silently.
  for (const TCase& c : {TCase{true, "小 宝", false, true}, TCase{true, "小宝", true, false},
                         TCase{true, "", false, false}, TCase{false, "小宝", false, false}}) {
    SCOPED_TRACE(c.Name);
    TOzm_KidsMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    menu->Press(6);
    // Hidden, not closed, while the prompt is up.
    EXPECT_EQ(SessionSlot(&TChildrenState::wb_KidsMenu), menu);
    EXPECT_FALSE(menu->Visible);
    menu->OnNameEntered(c.Ok, c.Name);
    // The menu closes however the prompt ends, including after a refused name, so a new try starts
    // from the child again.
    EXPECT_EQ(SessionSlot(&TChildrenState::wb_KidsMenu), nullptr);
    EXPECT_EQ(Sent(), c.Sent ? std::vector<std::string>{Request(12, c.Name)} : std::vector<std::string>{});
    EXPECT_EQ(TakeNotices(), c.Refused ? std::vector<std::string>{"请输入适当的文字"} : std::vector<std::string>{});
    FMenu.ProcessQueues();
  }
}

TEST_F(KidsMenu, TheNannyMustBeTheSpouseWithinReach) {
  constexpr int32_t kSpouse = 20002;
  FRole.FSpouseId = kSpouse;
  TOzm_KidsMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  menu->Press(12);
  EXPECT_EQ(FCursor.Kind, 6);
  ASSERT_TRUE(FCursor.ClickAction);
  struct TCase {
    int32_t Id, Dx, Dy;
    const char* Notice;
  };
  // Reach is measured in a straight line, not per axis: (107, 107) is about 151.3 away and
  // refused, though both offsets are below 150. (150, 10), about 150.3 away, still passes, while
  // 151 does not. The last case is near enough, so only the identity can refuse it.
  const TCase cases[] = {{kSpouse, 150, 10, ""}, {kSpouse, 151, 0, "距离太远"}, {kSpouse, 107, 107, "距离太远"},
                         {20003, 10, 0, "对方不是你的配偶"}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Dx) + "," + std::to_string(c.Dy));
    // The spouse appears in three cases, so the character is added once and afterwards only moved.
    Twb_Man* other = FMans->GetByIndex(FMans->IndexOfId(c.Id));
    if (!other) other = Add(c.Id);
    other->SetX(500 + c.Dx);
    other->SetY(400 + c.Dy);
    TOzm_KidsMenu::OnNannyClicked(other);
    EXPECT_EQ(TakeNotices(), *c.Notice ? std::vector<std::string>{c.Notice} : std::vector<std::string>{});
    EXPECT_EQ(Sent(), *c.Notice ? std::vector<std::string>{}
                                : std::vector<std::string>{Request(0x16, wb_req::U32(kSpouse))});
  }
  // A click on anything but a character does nothing.
  TOzm_KidsMenu::OnNannyClicked(&Own());
  EXPECT_TRUE(TakeNotices().empty());
}

}  // namespace
