// Doors and the teleport box: the refusals in their order, the one pending request,
// the near and far requests and the bytes of the teleport.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "net/requests/MsgSender.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "scene/EffectWorld.h"
#include "support/SenderFixture.h"
#include "support/SenderWorld.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/cs_Pet.h"

namespace {

using sender_test::Hex;
using sender_test::ToHex;

// Stands in for the link to the stage: far requests are recorded instead of sent, and War answers
// the headquarters question whatever number is asked.
class TChangeLinks final : public ISceneLinks {
 public:
  struct TFar {
    int32_t X, Y, Dir, Map;
  };
  std::vector<TFar> Far;
  bool War = false;
  void SendChangeScene(int32_t x, int32_t y, int32_t dir, int32_t map) override { Far.push_back({x, y, dir, map}); }
  bool HeadquartersWar(int32_t) const override { return War; }
};

class ChangeMap : public TEffectWorld<TChangeLinks> {
 protected:
  void SetUp() override {
    TEffectWorld::SetUp();
    Own().SetMapNo(1000);
    Scene->FMapNo = 1000;
  }
  Twb_Man& Own() { return *wb_ManManager->FOwnMan; }
  // Queues a door to Map at cell (X, Y) and runs it; the queue must be empty after.
  void Door(int32_t map, int32_t x = 5, int32_t y = 6, uint8_t dir = 2) {
    TFep_Effect& e = Scene->PushEffect(nullptr);
    e.FKind = 3, e.FMap = map, e.FX = x, e.FY = y, e.FDir = dir;
    Scene->RunEffect();
    EXPECT_EQ(Scene->FEffectCount, 0);
  }
  std::vector<std::string> Sent() { return sender_test::TakeQueued(Commute); }
  // The codes (first byte) of the messages sent since the last call.
  std::vector<int> Codes() {
    std::vector<int> out;
    // The cast keeps codes from 0x80 up, such as 0xA6, from turning negative where char is signed;
    // -1 marks an empty message, which no byte can equal.
    for (const std::string& m : Sent()) out.push_back(m.empty() ? -1 : static_cast<uint8_t>(m[0]));
    return out;
  }

};

TEST_F(ChangeMap, TwoDoorsInQuickSuccessionSendOneRequest) {
  Door(1001);  // same region as 1000
  ASSERT_EQ(Scene->FSceneWaiting, 1);
  EXPECT_EQ(Scene->FPendingMap, 1001);
  // A near request counts in cells of 20 pixels and aims at the centre, here 110. Placing on the
  // own map and far requests use cells of 48 instead.
  EXPECT_EQ(Scene->FPendingX, 5 * 20 + 10);
  EXPECT_EQ(Scene->FPendingY, 6 * 20 + 10);
  EXPECT_EQ(Codes(), (std::vector<int>{0x24, 0x5D}));
  // While FSceneWaiting is 1 a further door is dropped, not kept for later: nothing is sent and
  // the pending map stays 1001.
  Door(1002);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Scene->FPendingMap, 1001);
}

TEST_F(ChangeMap, TheOwnMapPlacesAtOnceWithoutAPendingRequest) {
  Door(1000, 3, 4, 6);
  EXPECT_EQ(Scene->FSceneWaiting, 0);
  EXPECT_EQ(Own().GetX(), 3 * 48 + 24);
  EXPECT_EQ(Own().GetY(), 4 * 48 + 24);
  const auto codes = Codes();
  // The loop below would pass on an empty list. Placing does send something, just not the 0x5D
  // that goes with a map request.
  ASSERT_FALSE(codes.empty());
  for (int c : codes) EXPECT_NE(c, 0x5D);
}

TEST_F(ChangeMap, AnotherRegionGoesThroughTheStage) {
  Door(9100, 2, 3, 4);
  ASSERT_EQ(Links.Far.size(), 1u);
  EXPECT_EQ(Links.Far[0].Map, 9100);
  EXPECT_EQ(Links.Far[0].X, 2 * 48 + 24);
  EXPECT_EQ(Links.Far[0].Y, 3 * 48 + 24);
  EXPECT_EQ(Scene->FSceneWaiting, 1);
}

TEST_F(ChangeMap, HeadquartersZonesAndTheirOwners) {
  EXPECT_EQ(Twb_SceneCtrl::HeadquartersZone(9605), 5);
  EXPECT_EQ(Twb_SceneCtrl::HeadquartersZone(9606), 1);
  EXPECT_EQ(Twb_SceneCtrl::HeadquartersZone(9614), -1);
  EXPECT_EQ(Twb_SceneCtrl::HeadquartersZone(9100), 0);
  // A player without organisation may not enter an unowned zone.
  Door(9606);
  EXPECT_EQ(Scene->FSceneWaiting, 0);
  Door(9614);
  EXPECT_EQ(Scene->FSceneWaiting, 0);
  EXPECT_TRUE(Notices().empty());
  Links.War = true;
  // The same door that was refused silently now gives a notice, so the war check comes ahead of
  // the ownership refusal.
  Door(9606);
  EXPECT_EQ(Notices(), std::vector<std::string>{"开战期间,请找总坛看守员"});
}

TEST_F(ChangeMap, BoardingTheFerryRefusesThePetFirst) {
  Own().SetMapNo(66);
  Own().FPet = std::make_unique<Tcs_Pet>();
  Own().FHorse = std::make_unique<Twb_Horse>(&Own());
  // Pet and horse are both present for this first try, so its single notice shows that the pet is
  // checked first; taking them away one at a time uncovers the next check.
  Door(2885);
  EXPECT_EQ(Notices(), std::vector<std::string>{"宠物不能带上船"});
  Own().FPet.reset();
  Door(2885);
  EXPECT_EQ(Notices(), std::vector<std::string>{"带马不能上船"});
  EXPECT_TRUE(Sent().empty());
  Own().FHorse.reset();
  Door(2885);
  EXPECT_TRUE(Notices().empty());
  EXPECT_EQ(Scene->FSceneWaiting, 1);
  // Without an organisation no sea-base message goes out, even for an unowned base.
  for (int c : Codes()) EXPECT_NE(c, 0xA6);
}

TEST_F(ChangeMap, TheTeleportBoxTakesThreeNumbers) {
  // Too few numbers, a part that is no number and a false first argument are all ignored without
  // leaving a pending request, so the last try starts with the scene free.
  Scene->OnTeleportInput(true, "9100-300");
  Scene->OnTeleportInput(true, "9100-300-x");
  Scene->OnTeleportInput(false, "9100-300-400");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Scene->FSceneWaiting, 0);
  Scene->OnTeleportInput(true, "9100-300-400");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // After two leading bytes come map, X and Y, low byte first: 8C 23 is 0x238C = 9100, 2C 01 is
  // 300 and 90 01 is 400.
  EXPECT_EQ(ToHex(sent[0].substr(0, 8)), "9B 39 8C 23 2C 01 90 01");
  EXPECT_EQ(Scene->FSceneWaiting, 1);
  EXPECT_EQ(Scene->FPendingDir, 4);
}

}  // namespace
