// Every trade message cut at every length: each is dropped or handled in part without
// a fault, with every trade object present that the message may touch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/trade/SC_BankHandle.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "features/trade/SC_SellsHandle.h"
#include "world/Role.h"

#include "OthersFixture.h"
#include "features/trade/TradeState.h"

namespace {

// Sends each payload at every length to the real dispatcher and looks only at the client's stage
// afterwards. The loop installs the seller handle itself, so TearDown frees it before the base
// fixture goes.
struct TradeCut : OthersFixture {
  void TearDown() override {
    FreeSellsHandle();
    OthersFixture::TearDown();
  }
};

TEST_F(TradeCut, EveryCodeCutAnywhere) {
  settings.FOptions[67] = 1;
  // Payloads below name 502 as sender, seller or trade partner, so the paths for a known player
  // are taken.
  Known(502, "Wu");
  const auto u16 = [](uint16_t v) { return U16(v); };
  const auto u32 = [](uint32_t v) { return U32(v); };
  const std::string subject(30, 'S');
  // A code appears more than once where its first byte selects another path: a store message of
  // code 39 ends in one byte more than a withdrawal.
  const std::vector<std::pair<uint8_t, std::string>> messages = {
      {9, U8(0) + u16(21001) + u16(1) + u32(5) + u16(21002) + u16(1) + u32(6)},
      {27, u16(21001) + u16(1) + U8(0) + u32(5) + u16(21002) + u16(1) + U8(0) + u32(6)},
      {10, U8(0) + u16(21001) + u16(1) + u32(5) + U8(2) + u16(21001) + u16(1) + u32(5)},
      {52, U8(0) + u16(21001) + u16(1) + U8(0) + u32(5) + U8(2) + u16(21001) + u16(1) + U8(0) + u32(5)},
      {26, U8(14) + U8(1) + u16(21001) + u16(1) + U8(2)},
      {26, U8(3) + "Lin"},
      {62, U8(3) + "Lin" + U8(0) + subject + U8(2) + "Wu" + U8(1) + subject},
      {63, u32(502) + U8(255)},
      {70, U8(3) + "Lin" + U8(34) + subject + "body" + U8(2) + "Wu" + U8(30) + subject},
      {152, U8(1) + u32(300)},
      {38, U8(2) + u32(500) + u32(1200) + "Lin"},
      {39, U8(0) + u16(21001) + u16(1) + u16(2) + u32(10) + U8(0)},
      {39, U8(1) + u16(21001) + u16(1) + u16(2) + u32(10)},
      {40, u32(9) + u16(21001) + u16(1) + U8(0) + u16(2) + u16(21002) + u16(1) + U8(0) + u16(1)},
      {136, u16(21001) + u16(1) + U8(0) + u32(40)},
      {31, u32(kOwn) + u32(502)},
      {32, U8(1) + U8(1) + u32(502) + U8(1) + u16(4) + u16(21001) + u16(1) + U8(0) + U8(0)},
      {33, u32(kOwn) + u32(10)},
      {35, U8(0) + u32(502)},
      {35, U8(3) + u32(502)},
      {34, ""},
      {55, U8(1) + u16(21001) + u16(1) + U8(0) + U8(0) + u32(502) + U8(1) + u32(9) + u16(21002) + u16(1) + U8(0) + U8(0)},
      {56, U8(1) + U8(1) + u16(21001) + u16(1) + U8(0) + U8(1) + u32(9) + u32(3)},
      {56, U8(9) + U8(1) + u16(21001) + u16(1) + U8(0) + U8(1) + u32(9) + u32(3)},
      {58, u32(502) + U8(2) + u32(9)},
      {60, U8(2) + U8(1)},
  };
  for (const auto& [code, payload] : messages) {
    // Runs from 0 up to the full size, so the empty and the whole message are sent too. The 5
    // bytes of code 63 make six messages, and the empty code 34 makes one.
    for (size_t n = 0; n <= payload.size(); ++n) {
      SCOPED_TRACE(std::to_string(code) + " cut to " + std::to_string(n));
      // Rebuilt whenever it is missing, since a message handled in an earlier round may have
      // closed the auction and later cuts would then meet no handle.
      if (!SessionSlot(&TTradeState::wb_SellsHandle)) {
        TradeState()->FSells = std::make_unique<TSC_SellsHandle>();
        TradeState()->wb_SellsHandle = TradeState()->FSells.get();
      }
      // Item mode lets code 40 go on to its records; the call also opens a new visit if a money
      // result ended the last one.
      GetBankHandle().FMode = 1;
      // The trade window's handle is opened by its own message, code 31, instead of being built
      // here.
      if (!SessionSlot(&TTradeState::wb_PlayerTradeHandle)) Dispatch(31, U32(kOwn) + U32(502));
      wb_Role1->FMoney = 1000;
      Dispatch(code, payload.substr(0, n));
      EXPECT_EQ(Ctrl().FStage, 3);
    }
  }
}

}  // namespace
