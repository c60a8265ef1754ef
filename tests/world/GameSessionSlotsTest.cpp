// A feature's window lent to a member of the feature's state: each session makes it
// into the slot of its own state, frees it once at leave, and lets go of one that
// another hand frees (its slot cleared); the slot's state comes with the window's
// registration and meets the module's own registration of it without a fault.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "ui/GrBasic.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/WorldState.h"
#include "world/session/GameSession.h"

namespace {

int gFreed = 0;
int gMadeCount = 0;

struct TPanel : Twb_GrBasic {
  TPanel() { ++gMadeCount; }
  explicit TPanel(int Made) : Made(Made) {}
  ~TPanel() override { ++gFreed; }
  void Paint() override {}
  int Made = 0;
};

struct TPanelState : TFeatureState {
  TPanel* wb_Panel = nullptr;
  TPanel* wb_Other = nullptr;
  TPanel* wb_Unregistered = nullptr;
};

struct SessionSlots : ::testing::Test {
  void SetUp() override { gFreed = gMadeCount = 0; }
  TDispatch Handlers;
  TGameModule Modules{Handlers};
};

TEST_F(SessionSlots, EachSessionLendsItsOwnWindowToItsOwnStateAndFreesItOnceAtLeave) {
  Modules.Window(&TPanelState::wb_Panel, 7);
  auto first = std::make_unique<TGameSession>(Modules);
  auto second = std::make_unique<TGameSession>(Modules);
  TPanelState& a = *first->State<TPanelState>();
  TPanelState& b = *second->State<TPanelState>();

  TPanel& made = first->Open(&TPanelState::wb_Panel);
  EXPECT_EQ(a.wb_Panel, &made);
  EXPECT_EQ(made.Made, 7);
  EXPECT_EQ(&first->Open(a.wb_Panel), &made) << "the slot's window is reused";
  EXPECT_EQ(b.wb_Panel, nullptr) << "the other session's slot stays empty";
  EXPECT_NE(&second->Open(&TPanelState::wb_Panel), &made);
  EXPECT_EQ(first->WindowCount(), 1u);

  first.reset();
  EXPECT_EQ(gFreed, 1);
  EXPECT_NE(b.wb_Panel, nullptr);
  second.reset();
  EXPECT_EQ(gFreed, 2);
}

// A state that holds a record of its session's world and opens its windows through
// the session.
struct TTableState : TFeatureState {
  explicit TTableState(TGameSession& Session)
      : Session(Session), SeaBeast(Session.State<TWorldState>()->wb_SeaBeastLevel) {}
  TPanel& OpenPanel() { return Session.Open(wb_Panel); }
  TGameSession& Session;
  uint8_t& SeaBeast;
  TPanel* wb_Panel = nullptr;
};

TEST_F(SessionSlots, AStateTakingItsSessionHoldsThatSessionsWorldTablesAndWindows) {
  Modules.Window(&TTableState::wb_Panel);
  TGameSession first(Modules), second(Modules);
  TTableState& a = *first.State<TTableState>();
  TTableState& b = *second.State<TTableState>();
  EXPECT_EQ(&a.Session, &first);
  // The world's messages write the record after the session is made: the state reads
  // it in its own session only.
  first.State<TWorldState>()->wb_SeaBeastLevel = 4;
  EXPECT_EQ(a.SeaBeast, 4);
  EXPECT_EQ(b.SeaBeast, 0);
  TPanel& made = a.OpenPanel();
  EXPECT_EQ(a.wb_Panel, &made);
  EXPECT_EQ(b.wb_Panel, nullptr);
  EXPECT_EQ(first.WindowCount(), 1u);
  EXPECT_EQ(second.WindowCount(), 0u);
}

TEST_F(SessionSlots, AWindowFreedByAnotherHandClearsItsSlotAndIsNotFreedAgain) {
  Modules.Window(&TPanelState::wb_Panel);
  Modules.Window(&TPanelState::wb_Other);
  auto session = std::make_unique<TGameSession>(Modules);
  TPanelState& s = *session->State<TPanelState>();
  TPanel* gone = &session->Open(&TPanelState::wb_Panel);
  session->Open(&TPanelState::wb_Other);
  ASSERT_EQ(session->WindowCount(), 2u);

  delete gone;
  EXPECT_EQ(s.wb_Panel, nullptr);
  EXPECT_NE(s.wb_Other, nullptr) << "only the freed window's slot is cleared";
  EXPECT_EQ(session->WindowCount(), 1u);
  // (The allocator may well hand the freed window's memory to the new one: count the
  // windows made, not their addresses.)
  const int made = gMadeCount;
  EXPECT_EQ(&session->Open(&TPanelState::wb_Panel), s.wb_Panel);
  EXPECT_EQ(gMadeCount, made + 1) << "a fresh window for the next opening";

  session.reset();
  EXPECT_EQ(gFreed, 3);
}

TEST_F(SessionSlots, AWindowItsOpeningMakesIsLentToTheSlotAndFreedAtLeave) {
  Modules.WindowOpenedWith(&TPanelState::wb_Panel);
  auto session = std::make_unique<TGameSession>(Modules);
  EXPECT_THROW(session->Open(&TPanelState::wb_Panel), std::logic_error);
  TPanel& made = session->OpenNew(&TPanelState::wb_Panel, 3);
  EXPECT_EQ(session->State<TPanelState>()->wb_Panel, &made);
  EXPECT_EQ(made.Made, 3);
  session.reset();
  EXPECT_EQ(gFreed, 1);
}

TEST_F(SessionSlots, TheSlotsStateComesWithTheWindowAndMeetsTheModulesOwnRegistration) {
  // Window first, then the module's own registration, in either order: one state.
  Modules.Window(&TPanelState::wb_Panel);
  Modules.State<TPanelState>();
  Modules.Window(&TPanelState::wb_Other);
  EXPECT_EQ(Modules.States().size(), 1u);
  EXPECT_THROW(Modules.State<TPanelState>(), std::logic_error) << "the module registering it twice";
  TGameSession session(Modules);
  EXPECT_NE(session.State<TPanelState>(), nullptr);
  EXPECT_THROW(session.Open(&TPanelState::wb_Unregistered), std::logic_error);
}

TEST_F(SessionSlots, AWindowClosingItselfClearsTheSlotsItIsLentToAndIsFreedOnce) {
  Modules.Window(&TPanelState::wb_Panel);
  auto session = std::make_unique<TGameSession>(Modules);
  wb_GameSession = session.get();
  TPanelState& s = *session->State<TPanelState>();
  TPanel& closing = session->Open(&TPanelState::wb_Panel);
  s.wb_Other = &closing;  // the same window lent to a second slot, as a variant's is
  TPanel other;
  s.wb_Unregistered = &other;

  // Without a window stack the window is freed at once.
  DismissSessionWindow(&closing, &TPanelState::wb_Other, &TPanelState::wb_Unregistered);
  EXPECT_EQ(gFreed, 1);
  EXPECT_EQ(s.wb_Panel, nullptr);
  EXPECT_EQ(s.wb_Other, nullptr);
  EXPECT_EQ(s.wb_Unregistered, &other) << "a slot lent to another window keeps it";
  EXPECT_EQ(session->WindowCount(), 0u);

  wb_GameSession = nullptr;
  session.reset();
  EXPECT_EQ(gFreed, 1) << "the session does not free it again at leave";
}

TEST_F(SessionSlots, TwoWindowsOnOneSlotStopTheWorldsEntry) {
  Modules.Window(&TPanelState::wb_Panel);
  Modules.Window(&TPanelState::wb_Panel, 2);
  EXPECT_THROW(TGameSession session(Modules), std::logic_error);
}

}  // namespace
