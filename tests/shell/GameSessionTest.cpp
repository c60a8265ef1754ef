// The game session of the stage: made at world entry with every module's state, and
// freed at leave with the windows the modules made, each once, whether it was still
// open or closed itself before (the address sanitizer sees a window freed twice).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "features/pets/PetsState.h"
#include "features/pets/cs_PetListForm.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/TradeState.h"
#include "ui/MenuHandler.h"
#include "world/session/GameSession.h"
#include "StageFixture.h"

namespace {

std::string U8(uint8_t v) { return std::string(1, static_cast<char>(v)); }
std::string U16(uint16_t v) { return U8(static_cast<uint8_t>(v)) + U8(static_cast<uint8_t>(v >> 8)); }
std::string U32(uint32_t v) { return U16(static_cast<uint16_t>(v)) + U16(static_cast<uint16_t>(v >> 16)); }

// 183/12 with one pet record: it opens the pet list.
std::string PetListOfOne() {
  std::string v = U8(12) + U8(1) + U8(0) + U16(52001) + U8(4) + "Baby" + U8(30) + U32(5000) + U8(70) + U8(20) +
                  U8(11) + U8(12) + U8(13) + U8(14) + U8(60) + U8(0) + U8(4) + U32(9) + U32(150);
  for (uint32_t k = 1; k <= 6; ++k) v += U32(k);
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

}  // namespace
