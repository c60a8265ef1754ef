// The sub-coded request families in the running game: what their game-tier callers
// read and change of the own role, the command panel, the headquarters view, the
// scene's effect queue, the stage controller's pet lists and the learning window
// reaches the real objects.
#include <gtest/gtest.h>

#include <string>

#include "StageFixture.h"
#include "features/martial/StudyWugon.h"
#include "features/pets/PetsState.h"
#include "features/ships/ShipsState.h"
#include "hud/CommandForm.h"
#include "net/KeySchedule.h"
#include "net/requests/CartsRequests.h"
#include "net/requests/OrgRequests.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ServiceRequests.h"
#include "scene/Fep_KDraw.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "support/ByteString.h"
#include "world/ManManager.h"
#include "world/OwnRequests.h"
#include "world/Role.h"
#include "features/martial/MartialState.h"

namespace {

struct RequestSeams : StageFixture {
  // The world's own role and headquarters view, made by the game stage.
  Twb_Role* role = nullptr;
  TFep_KDraw* view = nullptr;
  Twb_KeySchedule savedKeys;

  void SetUp() override {
    StageFixture::SetUp();
    savedKeys = wb_KeySchedule;
    GoTo(1);
    GoTo(3);
    role = wb_Role1;
    view = wb_KDraw;
    ASSERT_NE(role, nullptr);
    ASSERT_NE(view, nullptr);
  }
  void TearDown() override {
    SessionState<TMartialState>()->wb_StudyWugon = nullptr;
    wb_KeySchedule = savedKeys;
    StageFixture::TearDown();
  }
  // The one message queued by a call, or "" when none.
  template <class F>
  std::string Sends(F call) {
    auto& queue = wb_Commute->FNormalQueue;
    queue.clear();
    call(*wb_MsgSender);
    EXPECT_LE(queue.size(), 1u);
    return queue.empty() ? std::string() : queue.back();
  }
};

TEST_F(RequestSeams, TheTeleportReadsAndClearsTheRolesRememberedPlace) {
  ASSERT_NE(wb_CommandForm, nullptr);
  role->FTeleportPlace = 5;
  EXPECT_EQ(Sends([](auto&) { SendOwnTeleport(33, 0); }), ByteString({0x99, 0x21, 0x05}));
  EXPECT_EQ(role->FTeleportPlace, 0);
  wb_CommandForm->FUseItemTag = 7;
  EXPECT_EQ(Sends([](auto&) { SendOwnTeleport(30, 1); }), ByteString({0x99, 0x1E, 0x01, 0x07}));
  role->FTeleportPlace = 5;
  EXPECT_EQ(Sends([](auto&) { SendOwnTeleport(34, 2); }), ByteString({0x99, 0x22, 0x00, 0x05}));
  EXPECT_EQ(role->FTeleportPlace, 5);  // only 33 uses the place up
  wb_Role1 = nullptr;  // without a role there is no remembered place
  EXPECT_EQ(Sends([](auto&) { SendOwnTeleport(33, 0); }), ByteString({0x99, 0x21, 0x00}));
  wb_Role1 = role;
  EXPECT_EQ(role->FTeleportPlace, 5);
}

TEST_F(RequestSeams, TheCommandPanelsWarFlagAndTheViewsRestChoice) {
  wb_CommandForm->FWarTime = 1;
  EXPECT_EQ(Sends([](auto& m) { SendHQWarRequest(m, 'F', "", scene_links::WarTime()); }), "");
  wb_CommandForm->FWarTime = 0;
  EXPECT_EQ(Sends([](auto& m) { SendHQWarRequest(m, 'F', "", scene_links::WarTime()); }), ByteString({0x9E, 0x46}));
  view->FRestChoice = 1;
  EXPECT_EQ(Sends([&](auto& m) { SendHQRequest(m, 11, 0, "", view->FRestChoice != 0); }),
            ByteString({0x93, 0x0B, 0x00}));
  view->FRestChoice = 0;
  EXPECT_EQ(Sends([&](auto& m) { SendHQRequest(m, 11, 0, "", view->FRestChoice != 0); }),
            ByteString({0x93, 0x0B, 0x01}));
}

TEST_F(RequestSeams, TheCatchManScoreIsMaskedWithTheRolesValues) {
  role->FCombatExp = 0xFFFFFFFF;  // read signed: -1
  role->FId = 5;
  EXPECT_EQ(Sends([](auto&) { SendOwnCatchManScore(0); }), ByteString({0x98, 0xA3, 0x1C, 0xFF, 0xB6}));
  wb_Role1 = nullptr;  // no role: nothing
  EXPECT_EQ(Sends([](auto&) { SendOwnCatchManScore(0); }), "");
  wb_Role1 = role;
}

TEST_F(RequestSeams, AShipRequestTakesTheHeadOffTheScenesEffectQueue) {
  wb_SceneCtrl->PushEffect(nullptr);
  wb_SceneCtrl->PushEffect(nullptr);
  // The answer to a boat invitation is a ship request: the effect that asked is done.
  EXPECT_EQ(Sends([&](auto&) { AnswerBoatInvite(true, 258); }),
            ByteString({0x9C, 0x0E, 0x02, 0x01, 0x00, 0x00, 0x01}));
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 1);
  EXPECT_EQ(Sends([](auto& m) { EXPECT_FALSE(SendSeaBoatMsg(m, 71, "")); }), "");  // nothing to take off
}

TEST_F(RequestSeams, ThePetBankLeavesItsItemListsWithThePetsState) {
  const std::string items = ByteString({0x01, 0x02, 0x03, 0x04, 0x05});
  const std::string second = ByteString({0x11, 0x12, 0x13, 0x14, 0x15, 0x21, 0x22, 0x23, 0x24, 0x25});
  EXPECT_EQ(Sends([&](auto&) { SendPetBank(28, items, 0); }), "\x97\x1C" + items);
  EXPECT_EQ(PetsState()->FPutItems, items);
  EXPECT_EQ(PetsState()->FTakeItems, "");
  Sends([&](auto&) { SendPetBank(29, second, 0); });
  EXPECT_EQ(PetsState()->FTakeItems, second);
  Sends([&](auto&) { SendPetBank(28, second, 0); });  // replaced, not added to
  EXPECT_EQ(PetsState()->FPutItems, second);
  // Money and unknown kinds leave both lists alone.
  for (int kind : {30, 31, 32, 33}) Sends([&](auto&) { SendPetBank(kind, items, 9); });
  EXPECT_EQ(PetsState()->FPutItems, second);
  EXPECT_EQ(PetsState()->FTakeItems, second);
}

TEST_F(RequestSeams, LearningAMartialArtNeedsTheLearningWindow) {
  BuildSessionKeySchedule(ByteString({0x01, 0x02, 0x03, 0x04}));
  EXPECT_EQ(Sends([](auto& m) { SendLearnWugon(m, 1, 2, 1, SessionSlot(&TMartialState::wb_StudyWugon) != nullptr); }), "");
  TOzm_StudyWugon window;
  SessionState<TMartialState>()->wb_StudyWugon = &window;
  const std::string sent = Sends([](auto& m) { SendLearnWugon(m, 1, 2, 1, SessionSlot(&TMartialState::wb_StudyWugon) != nullptr); });
  ASSERT_EQ(sent.size(), 15u);
  EXPECT_EQ(sent.substr(0, 10), ByteString({0x99, 0x12, 0x01, 0x00, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00}));
}

// The reports that carry the own figure's place or map go only while there is one.
TEST_F(RequestSeams, WithoutTheOwnFigureNoReportOfItsPlaceGoes) {
  ASSERT_NE(wb_ManManager, nullptr);
  Twb_Man* own = wb_ManManager->FOwnMan;
  ASSERT_NE(own, nullptr);
  BuildSessionKeySchedule(ByteString({0x01, 0x02, 0x03, 0x04}));  // the event check's guard
  EXPECT_NE(Sends([](auto&) { SendOwnEventCheck(1, 2); }), "");  // with the figure it goes
  wb_ManManager->FOwnMan = nullptr;
  const int list[] = {1, 2};
  EXPECT_EQ(Sends([](auto&) { SendOwnWalkReport(10, 20, 30, 40); }), "");
  EXPECT_EQ(Sends([&](auto&) { SendOwnEventSum(1, list, list, 2); }), "");
  EXPECT_EQ(Sends([](auto&) { SendOwnEventCheck(1, 2); }), "");
  EXPECT_EQ(OwnFigureId(), 0);
  wb_ManManager->FOwnMan = own;
}

}  // namespace
