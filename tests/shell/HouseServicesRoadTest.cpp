// The resource radar, a resource area's worker list, the portable logistics and
// escort menus and the important-message strip as a player meets them: the whole
// client on the headless host against the demo's local game server, by pointer and
// keys. The prospecting hoe on the item bar surveys; the radar sweeps, blinks and, on
// the area, applies for it, and the claim that follows ends it. A click on the own
// ore area lists who may work there; authorising arms the worker pick. The carried
// service items open their menus from the bag. The server's announcement scrolls in.
// In the lantern garden a wish is written, hung and read.
#include <gtest/gtest.h>

#include <string>

#include "features/houses/PortableMenus.h"
#include "features/houses/Radar.h"
#include "features/houses/WishMessages.h"
#include "hud/ImportantMes.h"
#include "features/trade/EscortWindows.h"
#include "hud/ControlForm.h"
#include "hud/ShortCutImage.h"
#include "ErrorLogCapture.h"
#include "features/contests/GuessLight.h"
#include "features/contests/StitchQA.h"
#include "hud/SysButton.h"
#include "items/ItemForm.h"
#include "items/LogisticsLists.h"
#include "items/Ozm_Form.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/Ozm_Memo.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/TabButton.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpc.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/WishLights.h"
#include "features/trade/EscortState.h"
#include "features/contests/ContestsState.h"
#include "features/houses/HousesState.h"
#include "devserver/features/houses/HouseScenario.h"
#include "items/ItemsState.h"

namespace {

constexpr uint16_t kProspectingHoe = 45201, kPortableEscort = 58518, kPortableLogistics = 58519;

struct HouseServicesRoad : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  // The prospecting list's first resource picked.
  void Survey() {
    DragToItemBarAndUse(kProspectingHoe);
    ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->FShown; }, 50));
    const TRect row = wb_OzmForm->RowRect(1);
    Click((row.Left + row.Right) / 2, (row.Top + row.Bottom) / 2);
  }
  // The requests seen that are exactly these bytes.
  int SeenBytes(const std::string& Message) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == Message ? 1 : 0;
    return n;
  }
  TPoint OnScreen(int X, int Y) const { return {X - wb_MapCtrl->FViewX, Y - wb_MapCtrl->FViewY}; }
};

TEST_F(HouseServicesRoad, TheRadarPointsBlinksAndEndsWithTheClaim) {
  ASSERT_NO_FATAL_FAILURE(Survey());
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_Radar) != nullptr; }, 50));
  Twix_Radar& radar = *SessionSlot(&THousesState::wb_Radar);
  EXPECT_EQ(radar.FLevel, 3);
  EXPECT_EQ(radar.FArea, 3);
  EXPECT_TRUE(radar.Visible);
  Frames(2);
  EXPECT_FALSE(radar.FApply->Visible) << "not on the area yet";
  EXPECT_FALSE(radar.FCancel->Visible) << "five minutes before the search may be cancelled";
  // Twelve sweep steps of just over 400 ms (frames of 20 ms), then the blinking.
  ASSERT_TRUE(Until([&] { return radar.FSteps == Twix_Radar::kSweepSteps; }, 300));
  const uint8_t frame = radar.FFrame;
  ASSERT_TRUE(Until([&] { return radar.FFrame != frame; }, 20));

  // On the area: both buttons, and applying brings the own claim that ends the radar.
  ASSERT_NO_FATAL_FAILURE(Survey());
  ASSERT_TRUE(Until([&] { return SessionSlot(&THousesState::wb_Radar) && SessionSlot(&THousesState::wb_Radar)->FLevel == 0; }, 50));
  Frames(2);
  ASSERT_TRUE(radar.FApply->Visible);
  EXPECT_TRUE(radar.FCancel->Visible);
  ClickOn(radar.FApply);
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_Radar) == nullptr; }, 50)) << "the claim on area 3 closes it";
  EXPECT_GE(SessionSlot(&TWorldState::wb_ItemNpcManager)->IndexOfId(3, TOzm_ItemNpc::kResourceArea), 0);
  EXPECT_TRUE(Logged("area 3 claimed"));
}

TEST_F(HouseServicesRoad, TheOwnOreAreaListsItsWorkersAndArmsThePick) {
  TOzm_ItemNpcManager& placed = *SessionSlot(&TWorldState::wb_ItemNpcManager);
  const TOzm_ItemNpc* ore = placed.GetByIndex(placed.IndexOfId(1, TOzm_ItemNpc::kResourceArea));
  ASSERT_NE(ore, nullptr) << "the demo places the player's ore area";
  Twb_Man& own = *wb_ManManager->FOwnMan;
  // Within reach, below and left of the ore, clear of its picture.
  own.PlaceAt(ore->FLeft - 40, ore->FTop + 80, own.FDir);
  wb_MapCtrl->CentreView(own.GetX(), own.GetY());
  Frames(2);
  // The pointer over the ore's picture: where the area claims the mouse.
  if (wb_NoteForm) wb_NoteForm->SetVisible(false);
  TPoint at{-1, -1};
  for (int dy = 4; dy < 48 && at.X < 0; dy += 4)
    for (int dx = 4; dx < 96 && at.X < 0; dx += 4) {
      const TPoint p = OnScreen(ore->FLeft + dx, ore->FTop + dy);
      MoveTo(p.X, p.Y);
      if (wb_MenuHandler->Hover == ore) at = p;
    }
  ASSERT_GE(at.X, 0) << "the ore is drawn where it stands";
  Click(at.X, at.Y);
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_PermitWorkerForm) != nullptr; }, 150));
  EXPECT_EQ(Seen("SendWorkCode07"), 1) << "the owner asks who may work there";
  Twix_PermitWorkerForm& list = *SessionSlot(&THousesState::wb_PermitWorkerForm);
  EXPECT_EQ(list.FNames.size(), 2u) << "two walkers and a stranger";
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &list);
  ClickOn(list.FAuthorise);
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_PermitWorkerForm) == nullptr; }, 20));
  EXPECT_EQ(wb_Cursor->Kind, 6) << "the worker pick";
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
}

TEST_F(HouseServicesRoad, TheCarriedServiceItemsOpenTheirMenus) {
  const int escorts = wb_Role1->CountBagItem(kPortableEscort);
  ASSERT_EQ(escorts, 1);
  ASSERT_NO_FATAL_FAILURE(UseFromBag(kPortableLogistics));
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_VIExpress) && SessionSlot(&THousesState::wb_VIExpress)->Visible; }, 20));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&THousesState::wb_VIExpress));
  // "6. 查询授权人名单": the request, the list kind it waits for, the menu gone.
  const TPoint o = SessionSlot(&THousesState::wb_VIExpress)->ScreenOrigin();
  Click(o.X + 90, o.Y + 100 + 28 * 5 + 5);
  ASSERT_TRUE(Until([&] { return SeenBytes(std::string("\x9E\x2F", 2)) == 1; }, 20));
  EXPECT_EQ(SessionValue(&TItemsState::wb_LogisticsLists).Action, 3);
  EXPECT_EQ(SessionSlot(&THousesState::wb_VIExpress), nullptr);

  ASSERT_NO_FATAL_FAILURE(UseFromBag(kPortableEscort));
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_VIBodyGuard) && SessionSlot(&THousesState::wb_VIBodyGuard)->Visible; }, 20));
  const TPoint e = SessionSlot(&THousesState::wb_VIBodyGuard)->ScreenOrigin();
  Click(e.X + 90, e.Y + 100 + 5);
  ASSERT_TRUE(Until([] { return SessionSlot(&TEscortState::wb_BodyGaurdItemForm) && SessionSlot(&TEscortState::wb_BodyGaurdItemForm)->Visible; }, 20));
  EXPECT_EQ(SessionSlot(&THousesState::wb_VIBodyGuard), nullptr);
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(kPortableEscort) == 0; }, 50)) << "the use spends it";
}

TEST_F(HouseServicesRoad, TheAnnouncementScrollsInFromTheRightEdge) {
  ASSERT_NE(wb_ImportantMes, nullptr);
  Twix_ImportantMes& bar = *wb_ImportantMes;
  EXPECT_TRUE(bar.FQueue.empty()) << "nothing before the first announcement";
  ASSERT_TRUE(Until([&] { return !bar.FCurrent.empty(); }, 3200)) << "one a minute";
  EXPECT_EQ(bar.FCurrent, "江湖公告：本周末城东灯会，请各位侠客准时参加。");
  ASSERT_EQ(bar.FQueue.size(), 1u);
  EXPECT_EQ(bar.FQueue[0].LeadIn, 29);
  ASSERT_TRUE(Until([&] { return !bar.Pieces().empty() && !bar.Pieces()[0].Text.empty(); }, 600));
  EXPECT_EQ(bar.Pieces()[0].Text, "江");
  EXPECT_EQ(bar.Pieces()[0].X, 27 * 8);
}

// The lantern garden behind the village: a lantern without a wish opens the wish
// editor; the wish written hangs on it and reads back; a second wish the same day is
// refused.
class WishRoad : public HouseServicesRoad {
 protected:
  // The road to the village next to the start, and the village's arrival next to its
  // spot into the garden.
  void AdjustScenario(TScenario& s) override {
    TDevHouseScenario& h = s.Section<TDevHouseScenario>();
    h.VillageEntryX = 1300;
    h.VillageEntryY = 900;
    h.VillageX = 1850;
    h.VillageY = 760;
  }
  void ClickMapPoint(int X, int Y) {
    const TPoint p = OnScreen(X, Y);
    ASSERT_TRUE(p.X >= 0 && p.X < 800 && p.Y >= 0 && p.Y < 600) << X << "," << Y << " is off the screen";
    ClickMap(p.X, p.Y);
  }
  void ArriveOn(int Map) {
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == Map && wb_SceneCtrl->FAwaitingPlacement == 0; }, 600))
        << "on " << wb_SceneCtrl->FMapNo;
    Frames(20);
  }
  // From the start through the village into the lantern garden.
  void WalkToTheGarden() {
    ClickMapPoint(1400, wb_ManManager->FOwnMan->GetY());
    ASSERT_NO_FATAL_FAILURE(ArriveOn(1305));
    ClickMapPoint(1300, 900);
    ASSERT_NO_FATAL_FAILURE(ArriveOn(21000));
    ASSERT_NO_FATAL_FAILURE(DeclineTheVillagesBedAndCloseItsList());
    ClickMapPoint(1900, 700);
    ASSERT_NO_FATAL_FAILURE(ArriveOn(2808));
  }
  // The own figure beside wish lantern N, and the pointer over its picture.
  TPoint PointAtLantern(int32_t N) { return PointAt(WishLanterns()->Lantern(N)); }
  TPoint PointAt(TMapLantern& light) {
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(light.FX + 200, light.FY + 260, own.FDir);
    wb_MapCtrl->CentreView(light.FX + 50, light.FY + 100);
    Frames(2);
    if (wb_NoteForm) wb_NoteForm->SetVisible(false);
    for (int dy = 10; dy < TMapLantern::kHeight; dy += 6)
      for (int dx = 10; dx < TMapLantern::kWidth; dx += 6) {
        const TPoint p = OnScreen(light.FX + dx, light.FY + dy);
        MoveTo(p.X, p.Y);
        if (wb_MenuHandler->Hover == &light) return p;
      }
    return {-1, -1};
  }
};

TEST_F(WishRoad, AWishIsWrittenHungAndRead) {
  ASSERT_NO_FATAL_FAILURE(WalkToTheGarden());
  ASSERT_TRUE(Until([] { return WishLanterns() && WishLanterns()->Lantern(14).Shown; }, 100));
  EXPECT_FALSE(WishLanterns()->FOwnWished);

  const TPoint lantern = PointAtLantern(9);
  ASSERT_GE(lantern.X, 0) << "lantern 9 takes the pointer";
  Click(lantern.X, lantern.Y);
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_EditWishMsg) && SessionSlot(&THousesState::wb_EditWishMsg)->Visible; }, 50));
  Twix_EditWishMsg& editor = *SessionSlot(&THousesState::wb_EditWishMsg);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &editor);
  ClickOn(editor.FOk);
  EXPECT_EQ(SessionSlot(&THousesState::wb_EditWishMsg), &editor) << "an empty wish is refused";
  ClickOn(editor.FMemo);
  Type("peace");
  Key(VK_RETURN);
  Type("rice");
  ClickOn(editor.FOk);
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_EditWishMsg) == nullptr; }, 20));
  ASSERT_TRUE(Until([] { return WishLanterns()->Lantern(9).Shown; }, 50));
  EXPECT_EQ(WishLanterns()->Lantern(9).Text, "peacerice");
  EXPECT_TRUE(WishLanterns()->FOwnWished);

  const TPoint again = PointAtLantern(9);
  ASSERT_GE(again.X, 0);
  Click(again.X, again.Y);
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_ReadWishMsg) && SessionSlot(&THousesState::wb_ReadWishMsg)->Visible; }, 20));
  EXPECT_EQ(SessionSlot(&THousesState::wb_ReadWishMsg)->FLantern, 9);
  ClickOn(SessionSlot(&THousesState::wb_ReadWishMsg));
  ASSERT_TRUE(Until([] { return SessionSlot(&THousesState::wb_ReadWishMsg) == nullptr; }, 20));
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
}

// The quiz host's lantern riddles: asked for on the meadow, they hang in the garden in
// place of the wishes; a guessed lantern is dark and says so, a lit one asks its riddle
// and, guessed right, names the prize.
class RiddleRoad : public WishRoad {
 protected:
  TErrorLogCapture logs;
};

TEST_F(RiddleRoad, ARiddleLanternIsAskedAndGuessed) {
  Twb_Man& own = *wb_ManManager->FOwnMan;
  const int32_t x = own.GetX(), y = own.GetY();
  ASSERT_TRUE(ChooseReply("答题先生", 2));
  ASSERT_TRUE(Until([&] { return Logged("the lantern riddles wait in the garden"); }, 100));
  own.PlaceAt(x, y, own.FDir);
  wb_MapCtrl->CentreView(x, y);
  Frames(5);
  ASSERT_NO_FATAL_FAILURE(WalkToTheGarden());
  ASSERT_TRUE(Until([] { return GuessLights() && GuessLights()->Light(2)->FActive == 0; }, 100));
  EXPECT_TRUE(!WishLanterns() || !WishLanterns()->Lantern(14).Shown) << "no wishes beside the riddles";

  // The guessed lantern says so under it and takes no click.
  TOzm_GuessLight& guessed = *GuessLights()->Light(2);
  const TPoint dark = PointAt(guessed);
  ASSERT_GE(dark.X, 0) << "lantern 2 takes the pointer";
  EXPECT_EQ(guessed.FQuestion, "已被答过！");
  Click(dark.X, dark.Y);
  Frames(10);
  EXPECT_EQ(SentCount(std::string("\x94\x0F\x02", 3)), 0);

  TOzm_GuessLight& lit = *GuessLights()->Light(9);
  const TPoint p = PointAt(lit);
  ASSERT_GE(p.X, 0) << "lantern 9 takes the pointer";
  Click(p.X, p.Y);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_StitchQA) && SessionSlot(&TContestsState::wb_StitchQA)->Visible; }, 50));
  TOzm_StitchQA& quiz = *SessionSlot(&TContestsState::wb_StitchQA);
  EXPECT_EQ(quiz.FKind, 2);
  EXPECT_EQ(GuessLights()->FQuizOpen, 1);
  ASSERT_EQ(quiz.FAnswers.size(), 1u);
  const uint8_t slot = quiz.FAnswers[0];
  ASSERT_TRUE(slot >= 1 && slot <= 4);
  Click(quiz.Left + 60, quiz.Top + 150 + 35 * (slot - 1) + 10);
  ClickOn(quiz.FOkButton);
  ASSERT_TRUE(Until([] { return Noticed("获得奖品：金创药"); }, 100));
  EXPECT_EQ(lit.FActive, 0);
  EXPECT_EQ(lit.FPrize, "金创药");
  EXPECT_FALSE(lit.FAnswer.empty());
  EXPECT_EQ(GuessLights()->FQuizOpen, 0);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
