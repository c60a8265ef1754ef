// The game session of the stage: made at world entry with every module's state, and
// freed at leave with the windows the modules made, each once, whether it was still
// open or closed itself before (the address sanitizer sees a window freed twice).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "features/martial/BuildLight.h"
#include "features/martial/LightForm.h"
#include "features/pets/PetsState.h"
#include "features/pets/cs_PetListForm.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/TradeState.h"
#include "features/mall/Tol_NormalForm.h"
#include "hud/InpowerForm.h"
#include "hud/NoteForm.h"
#include "hud/ControlForm.h"
#include "shell/handlers/Families.h"
#include "ui/MenuHandler.h"
#include "world/session/Dispatch.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "StageFixture.h"
#include "support/ByteString.h"
#include "features/mall/MallState.h"
#include "features/martial/MartialState.h"

namespace {


// 183/12 with one pet record: it opens the pet list.
std::string PetListOfOne() {
  std::string v = OneByte(12) + OneByte(1) + OneByte(0) + WordToBytes(52001) + OneByte(4) + "Baby" + OneByte(30) + IntToBytes(5000) + OneByte(70) + OneByte(20) +
                  OneByte(11) + OneByte(12) + OneByte(13) + OneByte(14) + OneByte(60) + OneByte(0) + OneByte(4) + IntToBytes(9) + IntToBytes(150);
  for (uint32_t k = 1; k <= 6; ++k) v += IntToBytes(k);
  return v;
}

TEST_F(StageFixture, TheGameSessionOwnsTheModulesWindowsFromWorldEntryToLeave) {
  GoTo(1);
  EXPECT_EQ(wb_GameSession, nullptr);
  GoTo(3);
  ASSERT_NE(wb_GameSession, nullptr);
  // The features' windows reach the stage through the session.
  EXPECT_EQ(&GameContext(), static_cast<TSessionContext*>(&Ctrl()));
  ASSERT_NE(PetsState(), nullptr);
  ASSERT_NE(TradeState(), nullptr);
  // The hud's windows, made at world entry.
  const size_t hud = wb_GameSession->WindowCount();
  // The shop's prices open the shop window; the player closes it, and the window
  // stack frees it in the next frame.
  Ctrl().DispatchServerMessage(27, "");
  Twb_GrBasic* shop = SessionSlot(&TTradeState::wb_StoreForm);
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(wb_GameSession->Owns(shop));
  SessionSlot(&TTradeState::wb_StoreForm)->Close();
  EXPECT_FALSE(wb_GameSession->Owns(shop));
  TickAt(kStart + 20);
  // Open again, and left open with the pet list.
  Ctrl().DispatchServerMessage(27, "");
  shop = SessionSlot(&TTradeState::wb_StoreForm);
  ASSERT_NE(shop, nullptr);
  Ctrl().DispatchServerMessage(183, PetListOfOne());
  Twb_GrBasic* const pets = SessionSlot(&TPetsState::wb_PetListForm);
  ASSERT_NE(pets, nullptr);
  EXPECT_EQ(wb_GameSession->WindowCount(), hud + 2);

  GoTo(4);
  EXPECT_EQ(wb_GameSession, nullptr);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_PetListForm), nullptr);
  EXPECT_EQ(PetsState(), nullptr);
  if (wb_MenuHandler) {
    EXPECT_FALSE(wb_MenuHandler->OnStack(shop));
    EXPECT_FALSE(wb_MenuHandler->OnStack(pets));
  }
}

// The hud is the session's from world entry, and a window the window stack frees
// (closed by the player) is let go of at once: leave frees each window once, and a
// window made with the opening's values takes the place of a closed one.
TEST_F(StageFixture, WindowsFreedByTheStackAreNotFreedAgainAtLeave) {
  GoTo(3);
  ASSERT_NE(wb_NoteForm, nullptr);
  ASSERT_NE(static_cast<Twb_ControlForm*>(wb_ControlForm), nullptr);
  EXPECT_TRUE(wb_GameSession->Owns(wb_NoteForm));
  EXPECT_TRUE(wb_GameSession->Owns(wb_ControlForm));

  OpenTipReader("first tip");
  Twb_GrBasic* const first = SessionSlot(&TMallState::wb_TolNormalForm);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(wb_GameSession->Owns(first));
  OpenTipReader("second tip");
  Twb_GrBasic* const second = SessionSlot(&TMallState::wb_TolNormalForm);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm)->FText, "second tip");
  EXPECT_TRUE(wb_GameSession->Owns(second));
  const size_t before = wb_GameSession->WindowCount();
  // The first one waits in the stack's free queue until the next frame frees it.
  TickAt(kStart + 20);
  EXPECT_EQ(wb_GameSession->WindowCount(), before - 1);
  EXPECT_TRUE(wb_GameSession->Owns(second));

  // Dismissed by hand and freed by the stack: its global is clear, the next opening
  // makes a new one.
  DismissForm(second);
  TickAt(kStart + 40);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
  EXPECT_EQ(wb_GameSession->WindowCount(), before - 2);

  GoTo(4);
  EXPECT_EQ(wb_NoteForm, nullptr);
  EXPECT_EQ(static_cast<Twb_ControlForm*>(wb_ControlForm), nullptr);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolNormalForm), nullptr);
}

// A re-edit of a self-made art's light left open at leave: its panel and its board go
// with the world, and the next world's re-edit opens both anew.
TEST_F(StageFixture, ALightChoiceOpenAtLeaveGoesWithTheWorld) {
  GoTo(3);
  Ctrl().DispatchServerMessage(182, OneByte(12) + OneByte(1));
  ASSERT_NE(SessionSlot(&TMartialState::wb_LightForm), nullptr);
  ASSERT_NE(BuildLight(), nullptr);
  GoTo(4);
  EXPECT_EQ(SessionSlot(&TMartialState::wb_LightForm), nullptr);
  EXPECT_EQ(BuildLight(), nullptr);
  GoTo(3);
  Ctrl().DispatchServerMessage(182, OneByte(12) + OneByte(1));
  EXPECT_NE(SessionSlot(&TMartialState::wb_LightForm), nullptr);
  EXPECT_NE(BuildLight(), nullptr) << "a panel without its board";
  GoTo(4);
}

// Every named event the layers below the features raise has its answer among the
// game's modules, and the list of the events names each one the header declares: an
// event nobody answers would leave its raiser reporting what it did not reach.
TEST(GameEvents, EveryEventHasItsAnswerAmongTheGamesModules) {
  TDispatch handlers;
  TGameModule modules(handlers);
  RegisterHandlerFamilies(modules);
  std::vector<size_t> unanswered;
  [&]<size_t... I>(std::index_sequence<I...>) {
    ((modules.Answers<std::tuple_element_t<I, TGameEvents>>() ? void() : unanswered.push_back(I)), ...);
  }(std::make_index_sequence<std::tuple_size_v<TGameEvents>>());
  EXPECT_EQ(unanswered, std::vector<size_t>{}) << "the positions in TGameEvents of the events no module answers";

  // The events of GameEvents.h and of the event headers it includes.
  const char* root = std::getenv("WB_TEST_SOURCE_DIR");
  const std::string session = std::string(root ? root : ".") + "/src/world/session/";
  std::vector<std::string> headers{"GameEvents.h"};
  size_t declared = 0;
  for (size_t i = 0; i < headers.size(); ++i) {
    std::ifstream header(session + headers[i]);
    ASSERT_TRUE(header.good()) << headers[i];
    const std::string included = "#include \"world/session/";
    for (std::string line; std::getline(header, line);) {
      // A forward declaration (a record an event points at) is no event.
      if (line.rfind("struct T", 0) == 0 && line.find('{') != std::string::npos) ++declared;
      if (line.rfind(included, 0) == 0 && line.find("Events.h\"") != std::string::npos)
        headers.push_back(line.substr(included.size(), line.size() - included.size() - 1));
    }
  }
  EXPECT_GT(headers.size(), 1u) << "the event headers GameEvents.h includes";
  EXPECT_EQ(declared, std::tuple_size_v<TGameEvents>) << "an event missing from TGameEvents";
}

}  // namespace
