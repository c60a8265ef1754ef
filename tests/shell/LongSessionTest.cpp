// A long session: the player logs in, walks the demo's main road (through the door into
// the village scene and back, a word with the waiter, a ration bought in the
// shopkeeper's shop, a bun eaten from the bag window), leaves through the system menu
// and starts the client again, twenty times against one local game server. Every
// cycle must reach the world again, and in the sanitizer build nothing the cycles
// allocated may be lost (the leak check runs after the last cycle, not only at the
// process's end). The memory figure of the release build is measured by
// bench/long_session, not here.
//
// Twenty whole client starts and roads: one of the longer tests of the suite.
#include <gtest/gtest.h>

#include <string>

#include "features/trade/Fep_Store.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/TradeState.h"
#include "fixtures/DemoGame.h"
#include "hud/SysButton.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/SysForm.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "shell/ShellState.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace {

constexpr uint16_t kRations = 28007, kBun = 10004;

struct LongSession : TLoggedDemoServerClient {
  // One ration bought in the shopkeeper's shop, which is then closed; what went wrong,
  // or "".
  std::string Shop() {
    const Twb_NPC* keeper = wb_NPCManager->FindByKey(fixtures::DemoShopSlot);
    if (!keeper || !TalkTo(keeper->FName)) return "the shopkeeper did not answer";
    if (!Until([] { return SessionSlot(&TTradeState::wb_StoreForm) && SessionSlot(&TTradeState::wb_StoreForm)->Visible; }))
      return "the shop did not open";
    const int32_t rations = wb_Role1->CountBagItem(kRations);
    ClickOn(SessionSlot(&TTradeState::wb_StoreForm)->FStockCells[0]);
    ClickOn(SessionSlot(&TTradeState::wb_StoreForm)->FConfirmButton);
    if (!Until([&] { return wb_Role1->CountBagItem(kRations) == rations + 1 && SessionSlot(&TTradeState::wb_Store)->FClosable; }))
      return "the ration did not come";
    ClickOn(SessionSlot(&TTradeState::wb_StoreForm)->FCloseButton);
    if (!Until([] { return SessionSlot(&TTradeState::wb_StoreForm) == nullptr && !wb_SceneCtrl->FEffectRunning; }, 20))
      return "the shop did not close";
    return "";
  }
  // A bun of the bag window's third page eaten by its right button, the window closed.
  std::string EatABun() {
    const int32_t buns = wb_Role1->CountBagItem(kBun);
    UseFromBag(kBun);
    if (::testing::Test::HasFatalFailure()) return "the bun was not found in the bag";
    if (!Until([&] { return wb_Role1->CountBagItem(kBun) == buns - 1; }, 50)) return "the bun was not eaten";
    if (SessionSlot(&TItemsState::wb_ItemForm)->Visible) ClickOn(SessionSlot(&TItemsState::wb_ItemForm)->CloseButton);
    return "";
  }

  // One cycle of the road, from the intro picture to the client's end; what went
  // wrong, or "".
  std::string Cycle(int leftBefore) {
    EnterWorldAs("demo", "demo1");
    if (::testing::Test::HasFatalFailure()) return "the world was not reached";
    const Twb_Man* own = wb_ManManager->FOwnMan;
    ClickMap(1400 - wb_MapCtrl->FViewX, own->GetY() - wb_MapCtrl->FViewY);
    if (!Until([&] { return wb_SceneCtrl->FMapNo == 1305 && wb_SceneCtrl->FAwaitingPlacement == 0; }))
      return "the door did not lead into the village scene";
    own = wb_ManManager->FOwnMan;
    ClickMap(1000 - wb_MapCtrl->FViewX, own->GetY() - wb_MapCtrl->FViewY);
    if (!Until([&] { return wb_SceneCtrl->FMapNo == 1000 && wb_SceneCtrl->FAwaitingPlacement == 0; }))
      return "the way back did not lead onto the meadow";
    if (!TalkTo("店小二")) return "the waiter did not answer";
    Frames(20);
    if (std::string why = Shop(); !why.empty()) return why;
    if (std::string why = EatABun(); !why.empty()) return why;
    ClickOn(wb_SysButtons[4]);
    if (!SessionSlot(&TShellState::wb_SysForm) || !SessionSlot(&TShellState::wb_SysForm)->Visible) return "the system menu did not open";
    ClickOn(SessionSlot(&TShellState::wb_SysForm)->FButtons[9]);
    if (!wb_OKCancelForm->Visible) return "leaving asked nothing";
    ClickOn(wb_OKCancelForm->OKButton);
    if (!app->Terminated()) return "the client did not end";
    for (int i = 0; i < 50 && Seen("SendLeaveGame") == leftBefore; ++i) server->Step(0);
    if (Seen("SendLeaveGame") != leftBefore + 1) return "the server was not told";
    return "";
  }
};

TEST_F(LongSession, TwentyCyclesEachReachTheWorldAndLoseNothing) {
  for (int cycle = 0; cycle < 20; ++cycle) {
    if (cycle > 0) RestartClient(server->Port());
    ASSERT_EQ(Cycle(cycle), "") << "cycle " << cycle + 1;
  }
#if defined(__SANITIZE_ADDRESS__)
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << "the cycles lost memory (the report is on stderr)";
#endif
}

}  // namespace
