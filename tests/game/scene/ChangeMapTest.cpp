// Doors and the teleport box: the refusals in their order, the one pending request,
// the near and far requests and the bytes of the teleport.
#include <gtest/gtest.h>

#include <functional>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "EffectWorld.h"
#include "support/SentBytes.h"
#include "support/SenderWorld.h"
#include "support/TempFolder.h"
#include "world/Group.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "engine/util/GameNotice.h"
#include "world/cs_Pet.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

using sender_test::Hex;
using sender_test::ToHex;

struct TChangeLinks {
  struct TFar {
    int32_t X, Y, Dir, Map;
  };
  std::vector<TFar> Far;
  // The stage's far change and account, and the house controller's one house map.
  TModuleSession Session;
  const TEventAnswer<TFarChangeAsked> FarAnswer{Session.Modules,
                                                [this](TFarChangeAsked& e) { Far.push_back({e.X, e.Y, e.Dir, e.Map}); }};
  const TEventAnswer<TAccountNameAsked> Account{Session.Modules, [](TAccountNameAsked& e) { e.Name = "tester"; }};
  const TEventAnswer<THouseMapAsked> House{Session.Modules, [](THouseMapAsked& e) { e.House = e.Map == 23011; }};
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
    for (const std::string& m : Sent()) out.push_back(m.empty() ? -1 : static_cast<uint8_t>(m[0]));
    return out;
  }

};

TEST_F(ChangeMap, TwoDoorsInQuickSuccessionSendOneRequest) {
  Door(1001);  // same region as 1000
  ASSERT_EQ(Scene->FSceneWaiting, 1);
  EXPECT_EQ(Scene->FPendingMap, 1001);
  EXPECT_EQ(Scene->FPendingX, 5 * 20 + 10);
  EXPECT_EQ(Scene->FPendingY, 6 * 20 + 10);
  EXPECT_EQ(Codes(), (std::vector<int>{0x24, 0x5D}));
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
}

TEST_F(ChangeMap, AMapThatBarsPortersLetsTheHiredOneGo) {
  Twix_HighLevelSkill skills;
  SessionValue(&TWorldState::wb_HighLevelSkill) = &skills;
  skills.FPorterMode = 2;
  skills.FPorterTime = 5;
  skills.FPorterItems[0].Item = 40001;
  Sent();
  Door(9801);
  EXPECT_EQ(skills.FPorterMode, 0);
  EXPECT_EQ(skills.FPorterItems[0].Item, 0);
  // The cancel request says its own line, then the map's reason.
  EXPECT_EQ(Notices(), (std::vector<std::string>{"脚夫功能已取消", "此地不能雇用脚夫 脚夫功能已被取消"}));
  // The server hears of it.
  EXPECT_FALSE(Codes().empty());
  // Without a porter the next barred map says nothing; a map that allows him keeps him.
  Door(9802);
  EXPECT_TRUE(Notices().empty());
  skills.FPorterMode = 1;
  Door(1001);
  EXPECT_EQ(skills.FPorterMode, 1);
  SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
}

TEST_F(ChangeMap, BoardingTheFerryRefusesThePetFirst) {
  Own().SetMapNo(66);
  Own().FPet = std::make_unique<Tcs_Pet>();
  Own().FHorse = std::make_unique<Twb_Horse>(&Own());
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
  Scene->OnTeleportInput(true, "9100-300");
  Scene->OnTeleportInput(true, "9100-300-x");
  Scene->OnTeleportInput(false, "9100-300-400");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Scene->FSceneWaiting, 0);
  Scene->OnTeleportInput(true, "9100-300-400");
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(ToHex(sent[0].substr(0, 8)), "9B 39 8C 23 2C 01 90 01");
  EXPECT_EQ(Scene->FSceneWaiting, 1);
  EXPECT_EQ(Scene->FPendingDir, 4);
}


// Each refusal of a door in the order the door checks them: the first that holds
// speaks (or is silent) and nothing is requested.
TEST_F(ChangeMap, RefusalsInTheirOrder) {
  Twb_Group group;
  struct Case {
    const char* what;
    int32_t from, target;
    std::function<void()> setup;
    std::vector<std::string> notices;
    bool requested;
  };
  auto grouped = [this, &group](bool leads) {
    return [this, &group, leads] {
      Own().FGroup = &group;
      Own().FGroupLead = leads ? 1 : 0;
    };
  };
  auto org = [this](uint16_t own, uint16_t owner, int zone) {
    return [this, own, owner, zone] {
      Own().FPlayer->FOrgId = own;
      SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[static_cast<size_t>(zone - 1)].OrgId = owner;
    };
  };
  const Case cases[] = {
      {"a member who does not lead", 1000, 1001, grouped(false), {}, false},
      {"a fight pending", 1000, 1001, [this] { Scene->FFightPending = 1; }, {}, false},
      {"in battle", 1000, 1001, [this] { Scene->FSceneKind = 2; }, {}, false},
      {"a leader to a home", 1000, 21005, grouped(true), {"组队中,无法进入玩家的家"}, false},
      {"a closed map", 1000, 10605, nullptr, {}, false},
      {"another closed map", 1000, 16050, nullptr, {}, false},
      {"pet, mercenary and horse to the boat", 66, 2885,
       [this] {
         Own().FPet = std::make_unique<Tcs_Pet>();
         wb_Role1->FMercenaryOut = 1;
         Own().FHorse = std::make_unique<Twb_Horse>(&Own());
       },
       {"宠物不能带上船"}, false},
      {"mercenary and horse to the boat", 66, 2885,
       [this] {
         wb_Role1->FMercenaryOut = 1;
         Own().FHorse = std::make_unique<Twb_Horse>(&Own());
       },
       {"佣兵不能带上船"}, false},
      {"the boat from another map", 67, 2885, [this] { Own().FPet = std::make_unique<Tcs_Pet>(); }, {},
       true},
      {"a headquarters in a group", 1000, 9606, grouped(true), {"组队不能进入"}, false},
      {"an unowned headquarters", 1000, 9606, org(0, 0, 1), {}, false},
      {"another organisation's headquarters", 1000, 9606, org(7, 8, 1), {}, false},
      {"the own organisation's headquarters", 1000, 9606, org(7, 7, 1), {}, true},
      {"zone 5 by 9605", 1000, 9605, org(7, 7, 5), {}, true},
      {"zone 9 by 9614", 1000, 9614, org(7, 7, 9), {}, false},
      {"an odd map no house knows", 1000, 23009, nullptr, {}, false},
      {"a house map", 1000, 23011, nullptr, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Own().SetMapNo(c.from);
    if (c.setup) c.setup();
    Door(c.target);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(Scene->FSceneWaiting, c.requested ? 1 : 0);
    if (c.requested) {
      EXPECT_EQ(Scene->FPendingMap, c.target);
    } else {
      EXPECT_TRUE(Sent().empty());
    }
    // Back to a character alone, on foot, without organisation.
    Sent();
    Links.Far.clear();
    Scene->FSceneWaiting = 0;
    Scene->FFightPending = 0;
    Scene->FSceneKind = 0;
    Own().FGroup = nullptr;
    Own().FGroupLead = 0;
    Own().FPet.reset();
    Own().FHorse.reset();
    wb_Role1->FMercenaryOut = 0;
    Own().FPlayer->FOrgId = 0;
    for (auto& slot : SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots) slot.OrgId = 0;
  }
}

// Inside a house the house doors lead one map down or up from the own map.
TEST_F(ChangeMap, HouseDoorsAreRelativeToTheOwnMap) {
  Scene->FInHouse = 1;
  Own().SetMapNo(23012);
  Door(23001);
  EXPECT_EQ(Scene->FPendingMap, 23011);
  Scene->FSceneWaiting = 0;
  Own().SetMapNo(23010);
  Door(23002);
  EXPECT_EQ(Scene->FPendingMap, 23011);
}

// A near change is logged with the account and sent as the near request; the group
// the own character leads goes along.
TEST_F(ChangeMap, TheNearChangeIsLoggedWithTheAccount) {
  CreateTestLogs();
  ASSERT_NE(wb_Log, nullptr);
  const size_t mark = Slurp(wb_Log->FileName()).size();
  Door(1001);
  const std::string text = Slurp(wb_Log->FileName()).substr(mark);
  FreeLogs();
  EXPECT_NE(text.find("Twb_SceneCtrl.RunEffect(ChangeScene)! map=1001, account=tester"), std::string::npos);
}

// A far map that refuses horses: the rider dismounts and the horse goes to the stable
// before the request; the sea base's owners are told when they board.
TEST_F(ChangeMap, TheHorseIsStabledAndTheSeaBaseOwnersAreTold) {
  // Map 9100 refuses horses.
  Own().FHorse = std::make_unique<Twb_Horse>(&Own());
  Own().FRiding = 1;
  Door(9100);
  EXPECT_EQ(Notices(), std::vector<std::string>{"马匹寄放至马厩"});
  const auto sent = Sent();
  std::vector<std::string> heads;
  for (const std::string& m : sent) heads.push_back(ToHex(m.substr(0, 2)));
  ASSERT_GE(heads.size(), 2u);
  EXPECT_EQ(heads[1], "9F 04");
  EXPECT_EQ(Links.Far.size(), 1u);
  Own().FHorse.reset();
  Own().FRiding = 0;
  Scene->FSceneWaiting = 0;
  Own().SetMapNo(66);
  Own().FPlayer->FOrgId = 7;
  SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[8].OrgId = 7;
  Door(2885);
  EXPECT_EQ(Codes().back(), 0xA6);
}

// A far map that takes horses: the horse that follows, with its name, stamina, the
// role's horse byte and the riding state, comes back on the new map. Near changes and
// maps that refuse horses keep nothing.
TEST_F(ChangeMap, AHorseThatFollowsComesAlongToAFarMap) {
  auto mount = [this] {
    Own().SetHorse(2);
    Own().FHorse->SetName("踏雪乌骓千里马之王");
    Own().FHorse->FStamina = 700;
    Own().FHorse->FStaminaMax = 1000;
    Own().FRiding = 1;
  };
  wb_Role1->FHorseKind = 3;
  mount();
  Door(1001);  // the near request: the horse stays where it is
  EXPECT_EQ(wb_ManManager->FCarriedOwn.HorseKept, 0);
  Scene->FSceneWaiting = 0;
  Door(9100);  // refuses horses
  EXPECT_EQ(wb_ManManager->FCarriedOwn.HorseKept, 0) << "stabled, not carried";
  EXPECT_EQ(Notices(), std::vector<std::string>{"马匹寄放至马厩"});
  Scene->FSceneWaiting = 0;
  Sent();
  mount();
  Door(2000);  // a far map that takes horses
  ASSERT_EQ(Links.Far.size(), 2u);
  EXPECT_TRUE(Notices().empty());
  for (const std::string& m : Sent()) EXPECT_NE(ToHex(m.substr(0, 2)), "9F 04");
  wb_Role1->FHorseKind = 0;  // whatever the old map left in the role

  // The server's answer: the table is cleared and the own character comes back.
  wb_ManManager->SaveOwnAndClear();
  wb_ManManager->PlaceOwnMan(300, 400);
  ASSERT_NE(wb_ManManager->FOwnMan, nullptr);
  ASSERT_NE(Own().FHorse, nullptr);
  EXPECT_EQ(Own().FHorse->FKind, 2);
  EXPECT_EQ(Own().FHorse->GetName(), "踏雪乌骓千");  // ten bytes
  EXPECT_EQ(Own().FHorse->FStamina, 700);
  EXPECT_EQ(Own().FHorse->FStaminaMax, 1000);
  EXPECT_EQ(Own().FRiding, 1);
  EXPECT_EQ(wb_Role1->FHorseKind, 3);
  // Restored once: the next map entry brings no horse of its own.
  wb_ManManager->SaveOwnAndClear();
  wb_ManManager->PlaceOwnMan(300, 400);
  EXPECT_EQ(Own().FHorse, nullptr);
}

}  // namespace
