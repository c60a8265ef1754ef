// The pets module in a game session of its own: the windows the server's messages
// open through the session are freed at leave, once, with their globals cleared and
// nothing of them left on the window stack; the next world entry starts from a fresh
// state. The address sanitizer catches a window freed twice or touched after leave.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "features/pets/PetsState.h"
#include "features/pets/cs_PetListForm.h"
#include "features/pets/cs_PetTradeForm.h"
#include "hud/CommandFixture.h"
#include "support/SettingsAnswers.h"
#include "world/RoleSettings.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "support/LeBytes.h"

void RegisterPets(TGameModule& m);

namespace {


// 183/12: one pet record, which opens the pet list.
std::string PetList() {
  std::string v = U8(1) + U8(0) + U16(52001) + U8(4) + "Baby" + U8(30) + U32(5000) + U8(70) + U8(20) + U8(11) +
                  U8(12) + U8(13) + U8(14) + U8(60) + U8(0) + U8(4) + U32(9) + U32(150);
  for (uint32_t k = 1; k <= 6; ++k) v += U32(k);
  return v;
}
// 183/27: another player offers his pet to the own character.
std::string TradeOpen(int32_t owner, int32_t other) {
  return U32(static_cast<uint32_t>(owner)) + U32(static_cast<uint32_t>(other)) + U8(40) + U32(6000) + U8(1) + U8(2) +
         U8(3) + U8(4) + U8(5) + U8(6) + U8(80) + U8(0) + U8(9) + U16(52003);
}

struct PetModule : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  // The pet trade switch on.
  TOptionAnswer Options{Modules, [](int i) -> uint8_t { return i == kOptionPetTrade; }};

  void SetUp() override {
    TCommandTest::SetUp();
    RegisterPets(Modules);
    Enter();
  }
  void TearDown() override {
    Leave();
    TCommandTest::TearDown();
  }
  void Enter() {
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void Leave() {
    wb_GameSession = nullptr;
    Session.reset();
  }
  void Send183(uint8_t sub, const std::string& rest) { Handlers.Dispatch(Context, 183, U8(sub) + rest); }
};

TEST_F(PetModule, AWindowTheServerOpensIsFreedOnceAtLeave) {
  struct Case {
    const char* name;
    uint8_t sub;
    std::string payload;
    Twb_GrBasic* (*global)();
  };
  const Case cases[] = {
      {"the pet list", 12, PetList(), [] { return static_cast<Twb_GrBasic*>(SessionSlot(&TPetsState::wb_PetListForm)); }},
      {"the pet trade", 27, TradeOpen(777, 5000), [] { return static_cast<Twb_GrBasic*>(SessionSlot(&TPetsState::wb_PetTradeForm)); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Send183(c.sub, c.payload);
    Twb_GrBasic* const window = c.global();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Session->Owns(window));
    EXPECT_TRUE(H->OnStack(window));
    EXPECT_EQ(H->ModalOwner, window);
    // Asked again, the live window answers.
    Send183(c.sub, c.payload);
    EXPECT_EQ(c.global(), window);
    EXPECT_EQ(Session->WindowCount(), 1u);

    Leave();
    EXPECT_EQ(c.global(), nullptr);
    EXPECT_FALSE(H->OnStack(window));
    EXPECT_EQ(H->ModalOwner, nullptr);
    // The frames after leave find nothing of it (a stale pointer would be a
    // use after free).
    Frame();
    Enter();
  }
}

TEST_F(PetModule, TheNextWorldEntryStartsFromAFreshState) {
  ASSERT_NE(PetsState(), nullptr);
  PetsState()->FPutItems = "waits";
  Send183(12, PetList());
  Tcs_PetListForm* const first = SessionSlot(&TPetsState::wb_PetListForm);
  ASSERT_NE(first, nullptr);
  Leave();
  EXPECT_EQ(PetsState(), nullptr);
  Enter();
  ASSERT_NE(PetsState(), nullptr);
  EXPECT_EQ(PetsState()->FPutItems, "");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetListForm), nullptr);
  Send183(12, PetList());
  EXPECT_NE(SessionSlot(&TPetsState::wb_PetListForm), nullptr);
  EXPECT_EQ(Session->WindowCount(), 1u);
}

TEST_F(PetModule, OutsideTheWorldNoWindowIsMadeAndRegisteringTwiceStopsTheStart) {
  Leave();
  EXPECT_THROW(Tcs_PetListForm::Ensure(), std::logic_error);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetListForm), nullptr);
  TDispatch again;
  TGameModule twice{again};
  RegisterPets(twice);
  EXPECT_THROW(RegisterPets(twice), std::logic_error);
  Enter();
}

}  // namespace
