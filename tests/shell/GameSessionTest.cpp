// The game session of the stage: made at world entry with every module's state, and
// freed at leave with the windows the modules made, each once, whether it was still
// open or closed itself before (the address sanitizer sees a window freed twice).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "features/martial/BuildLight.h"
#include "features/martial/LightForm.h"
#include "features/pets/PetsState.h"
#include "features/pets/cs_PetListForm.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/TradeState.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "StageFixture.h"
#include "support/ByteString.h"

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
  ASSERT_NE(PetsState(), nullptr);
  ASSERT_NE(TradeState(), nullptr);
  // The shop's prices open the shop window; the player closes it, and the window
  // stack frees it in the next frame.
  Ctrl().DispatchServerMessage(27, "");
  Twb_GrBasic* shop = wb_StoreForm;
  ASSERT_NE(shop, nullptr);
  EXPECT_TRUE(wb_GameSession->Owns(shop));
  wb_StoreForm->Close();
  EXPECT_FALSE(wb_GameSession->Owns(shop));
  TickAt(kStart + 20);
  // Open again, and left open with the pet list.
  Ctrl().DispatchServerMessage(27, "");
  shop = wb_StoreForm;
  ASSERT_NE(shop, nullptr);
  Ctrl().DispatchServerMessage(183, PetListOfOne());
  Twb_GrBasic* const pets = wb_PetListForm;
  ASSERT_NE(pets, nullptr);
  EXPECT_EQ(wb_GameSession->WindowCount(), 2u);

  GoTo(4);
  EXPECT_EQ(wb_GameSession, nullptr);
  EXPECT_EQ(wb_StoreForm, nullptr);
  EXPECT_EQ(wb_PetListForm, nullptr);
  EXPECT_EQ(PetsState(), nullptr);
  if (wb_MenuHandler) {
    EXPECT_FALSE(wb_MenuHandler->OnStack(shop));
    EXPECT_FALSE(wb_MenuHandler->OnStack(pets));
  }
}

// A re-edit of a self-made art's light left open at leave: its panel and its board go
// with the world, and the next world's re-edit opens both anew.
TEST_F(StageFixture, ALightChoiceOpenAtLeaveGoesWithTheWorld) {
  GoTo(3);
  Ctrl().DispatchServerMessage(182, OneByte(12) + OneByte(1));
  ASSERT_NE(wb_LightForm, nullptr);
  ASSERT_NE(wb_BuildLight, nullptr);
  GoTo(4);
  EXPECT_EQ(wb_LightForm, nullptr);
  EXPECT_EQ(wb_BuildLight, nullptr);
  GoTo(3);
  Ctrl().DispatchServerMessage(182, OneByte(12) + OneByte(1));
  EXPECT_NE(wb_LightForm, nullptr);
  EXPECT_NE(wb_BuildLight, nullptr) << "a panel without its board";
  GoTo(4);
}

}  // namespace
