// The own house as its owner uses it, the whole client on the headless host against
// the demo's local game server, by pointer and keys: walking into the house brings a
// neighbour's rent offer, which is declined; the command panel's house command opens
// the house attributes window with the house's facts and the furniture carried; the
// loan is paid through the confirmation, a signboard is named through the sign menu
// and the input window, and a furniture slot starts furnishing.
#include <gtest/gtest.h>

#include <string>

#include "features/houses/HousingWindows.h"
#include "features/houses/StallWindows.h"
#include "features/houses/Wix_homeHandle.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "hud/SysButton.h"
#include "items/Ozm_Form.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "support/SentBytes.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/TabButton.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/houses/HousesState.h"
#include "devserver/features/houses/HouseScenario.h"

namespace {

constexpr int kHousingOwnId = 10091;
constexpr int kHousingHouseMap = 23001;

class HousingRoad : public TDemoServerClient {
 protected:
  // The scene's road to the village lies next to the start, and the village's arrival
  // next to the first plot's house door.
  void AdjustScenario(TScenario& s) override {
    TDevHouseScenario& h = s.Section<TDevHouseScenario>();
    h.VillageEntryX = 1300;
    h.VillageEntryY = 900;
    h.VillageX = h.HouseLeaveX;
    h.VillageY = h.HouseLeaveY;
  }
  Twb_Man* Own() const { return wb_ManManager->FOwnMan; }
  void ClickMapPoint(int X, int Y) {
    const int sx = X - wb_MapCtrl->FViewX, sy = Y - wb_MapCtrl->FViewY;
    ASSERT_TRUE(sx >= 0 && sx < 800 && sy >= 0 && sy < 600) << X << "," << Y << " is off the screen";
    ClickMap(sx, sy);
  }
  void ArriveOn(int Map) {
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == Map && wb_SceneCtrl->FAwaitingPlacement == 0; }, 600))
        << "on " << wb_SceneCtrl->FMapNo << " instead of " << Map;
    Frames(20);
  }
  void EnterOwnHouse() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("houses", "houses1"));
    ClickMapPoint(1400, Own()->GetY());
    ASSERT_NO_FATAL_FAILURE(ArriveOn(1305));
    ClickMapPoint(1300, 900);
    ASSERT_NO_FATAL_FAILURE(ArriveOn(21000));
    ASSERT_NO_FATAL_FAILURE(DeclineTheVillagesBedAndCloseItsList());
    ASSERT_TRUE(Until([&] { return wb_HomeHandle && wb_HomeHandle->IndexOfPlot(1) >= 0; }, 50));
    const TScenario& s = DemoScenario();
    const TDevHouseScenario& h = s.Section<TDevHouseScenario>();
    ClickMapPoint(h.HouseEntryX, h.HouseEntryY);
    ASSERT_NO_FATAL_FAILURE(ArriveOn(kHousingHouseMap));
  }
  bool Noticed(const std::string& Text) const {
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == Text) return true;
    return false;
  }
  std::string LastRequest() const { return server->Seen().empty() ? std::string() : server->Seen().back().Message; }
  // A line of the open housing menu.
  void PickMenuLine(int Line) {
    ASSERT_NE(SessionSlot(&THousesState::wb_PickUpForm), nullptr);
    const Twix_PickUpForm& m = *SessionSlot(&THousesState::wb_PickUpForm);
    const int step = m.FMode == 2 || m.FMode == 3 ? 23 : 25;
    Click(m.Left + 40, m.Top + 42 + step * Line + 8);
    Frames(3);
  }
};

TEST_F(HousingRoad, TheOwnerDeclinesAnOfferAndUsesTheAttributesWindow) {
  ASSERT_NO_FATAL_FAILURE(EnterOwnHouse());
  Twix_homeHandle& home = *wb_HomeHandle;
  EXPECT_EQ(home.FOwnerId, static_cast<uint32_t>(kHousingOwnId));
  EXPECT_EQ(home.FPlaceName, "百花村1号");
  EXPECT_EQ(wb_Role1->FMoney, 3'000'000u) << "the house owner's money";

  // The neighbour's rent offer of plot 3's house in the second village.
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_HomeOfferForm) != nullptr; }, 50));
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm)->FKind, 0);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm)->FAddress, "雁阳村3号");
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm)->FPrice, 50'000u);
  const uint32_t money = wb_Role1->FMoney;
  ClickOn(SessionSlot(&THousesState::wb_HomeOfferForm)->FDeclineButton);
  Frames(5);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeOfferForm), nullptr);
  EXPECT_EQ(LastRequest(), std::string("\x9E\x0C\x41\x5A\x21\x4E\x00\x00\x50\xC3\x00\x00\x02", 13));
  EXPECT_EQ(wb_Role1->FMoney, money);

  // The house command: the attributes window with the furniture carried.
  ASSERT_NO_FATAL_FAILURE(RunCommand(2022));
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_HomeAttForm) != nullptr && SessionSlot(&THousesState::wb_HomeAttForm)->Visible; }, 30));
  Twix_homeAttForm& att = *SessionSlot(&THousesState::wb_HomeAttForm);
  EXPECT_EQ(att.FFurniture.size(), 3u);
  EXPECT_EQ(att.FRows, 3);
  EXPECT_EQ(home.FStyleName, "村庄大房子");
  EXPECT_EQ(home.FTotalPrice, 9'000'000u);

  // The loan: asked, confirmed and paid; the server counts the instalments down.
  ClickOn(att.FButtons[4]);
  Frames(3);
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeConfirmForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeConfirmForm)->FMode, 2);
  ClickOn(SessionSlot(&THousesState::wb_HomeConfirmForm)->FOkButton);
  ASSERT_TRUE(Until([&] { return home.FLoanLeft == 5; }, 50))
      << int(home.FLoanLeft) << " money " << wb_Role1->FMoney << " request " << sender_test::ToHex(LastRequest()) << " notice "
      << (wb_NoteForm->FMessages.empty() ? "" : wb_NoteForm->FMessages.back().Text) << " confirm "
      << (SessionSlot(&THousesState::wb_HomeConfirmForm) ? "open" : "gone");
  EXPECT_EQ(LastRequest(), std::string("\x9E\x0D", 2));
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeConfirmForm), nullptr);

  // The signboard: a weapon shop's, named in the input window.
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeAttForm), nullptr);
  ClickOn(SessionSlot(&THousesState::wb_HomeAttForm)->FButtons[5]);
  Frames(3);
  ASSERT_NE(SessionSlot(&THousesState::wb_PickUpForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_PickUpForm)->FMode, 2);
  ASSERT_NO_FATAL_FAILURE(PickMenuLine(1));
  EXPECT_EQ(SessionSlot(&THousesState::wb_PickUpForm), nullptr);
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeInputForm), nullptr);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeInputForm)->FPrompt, "请输入招牌名称");
  Type("铁匠铺");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Noticed("招牌放置成功, 目前的招牌是武器店招牌"); }, 50));
  EXPECT_EQ(LastRequest(), std::string("\x9E\x09\x02", 3) + "铁匠铺");
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeInputForm), nullptr);

  // A furniture slot: the window closes and the house is furnished with it.
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeAttForm), nullptr);
  ClickOn(SessionSlot(&THousesState::wb_HomeAttForm)->FSlots[2]);
  Frames(3);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeAttForm), nullptr);
  ASSERT_TRUE(Until([&] { return LastRequest() == std::string("\x9D\x01", 2) || wb_SceneCtrl->FSceneKind == 9; }, 50));
}

}  // namespace
