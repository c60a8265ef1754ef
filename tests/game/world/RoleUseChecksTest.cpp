// The ring and travel-item refusals, the remembered places, the destination names and
// the answers of the dialogs the item use and the invitations open.
#include <gtest/gtest.h>

#include <string>

#include "EquipWorld.h"
#include "ui/Cursor.h"
#include "world/PartyManager.h"
#include "world/TeleportPlaces.h"

namespace {

class RoleUseChecks : public EquipWorld {
 protected:
  void SetUp() override {
    EquipWorld::SetUp();
    SessionValue(&TWorldState::wb_PartyManager) = &FParties;
  }
  void TearDown() override {
    SessionValue(&TWorldState::wb_PartyManager) = nullptr;
    wb_TeleportPlaces.fill({});
    EquipWorld::TearDown();
  }
  // The own character joins party 9, led by Leader.
  void JoinParty(int32_t Leader) {
    FOwn->FPlayer->FPartyId = 9;
    FParties.GetByIndex(FParties.AddParty(9))->SetInfo(Leader, "p");
  }
  // The answer and the one notice (or "" for none).
  std::pair<bool, std::string> Ring() {
    const bool ok = role.CanUseRingHere();
    const auto n = Notices();
    return {ok, n.empty() ? "" : n.back()};
  }
  std::pair<bool, std::string> Travel() {
    const bool ok = role.CanUseTravelItem();
    const auto n = Notices();
    return {ok, n.empty() ? "" : n.back()};
  }
  Twb_PartyManager FParties;
};

TEST_F(RoleUseChecks, RingByMapPartyAndBattle) {
  struct {
    uint16_t map;
    int party;  // 0 none, 1 member, 2 leader
    bool battle;
    bool ok;
    const char* notice;
  } const cases[] = {
      {1306, 0, false, true, ""},
      {1307, 0, false, false, "此场景无法使用此物品"},
      {17108, 0, true, true, ""},
      {1000, 1, false, false, "队员无法使用此物品"},
      {1000, 2, false, true, ""},
      {1000, 2, true, false, "战斗中无法使用此物品"},
  };
  for (const auto& c : cases) {
    SetMap(c.map);
    FOwn->FPlayer->FPartyId = 0;
    if (c.party) JoinParty(c.party == 2 ? 7 : 8);
    wb_DZ_Fight = nullptr;
    if (c.battle) Fight(1);
    EXPECT_EQ(Ring(), std::make_pair(c.ok, std::string(c.notice))) << c.map << " " << c.party;
  }
  SetMap(1000);
  wb_DZ_Fight = nullptr;
  role.FRidingCart = 3;
  EXPECT_EQ(Ring(), std::make_pair(false, std::string("坐马车时无法使用此物品")));
  role.FRidingCart = 0;
  FOwn->FOnShipId = 5;
  EXPECT_EQ(Ring(), std::make_pair(false, std::string("坐船时无法使用此物品")));
}

TEST_F(RoleUseChecks, TravelByMapListEdges) {
  struct {
    uint16_t map;
    bool ok;
  } const cases[] = {{1343, true}, {1344, false}, {1346, false}, {1347, true}, {1348, false}, {1350, false},
                     {1351, true}, {2, false},    {3, true},     {15949, false}, {15950, true}, {11399, false}};
  for (const auto& c : cases) {
    SetMap(c.map);
    EXPECT_EQ(Travel().first, c.ok) << c.map;
  }
}

TEST_F(RoleUseChecks, TravelHorseCargoAndParty) {
  SetMap(1000);
  FOwn->SetHorse(0);
  EXPECT_EQ(Travel(), std::make_pair(false, std::string("带马时无法使用此物品")));
  JoinParty(7);  // a leader may take the horse along
  EXPECT_EQ(Travel(), std::make_pair(true, std::string()));
  Fight(1);
  EXPECT_TRUE(Travel().first);  // the leader skips the battle test too
  wb_DZ_Fight = nullptr;
  JoinParty(8);
  EXPECT_EQ(Travel(), std::make_pair(false, std::string("队员无法使用此物品")));
  FOwn->FPlayer->FPartyId = 0;
  FOwn->RemoveHorse();
  Define(51054, kKind5);
  Define(51055, kKind5);
  Put(5, 0, 51055, 3);
  EXPECT_TRUE(Travel().first);
  Put(5, 1, 51054, 3);
  EXPECT_EQ(Travel(), std::make_pair(false, std::string("运镖时无法使用此物品")));
}

TEST_F(RoleUseChecks, RememberedPlaces) {
  EXPECT_TRUE(Twb_Role::CanRememberPlace(1868));
  EXPECT_FALSE(Twb_Role::CanRememberPlace(1869));
  EXPECT_TRUE(Twb_Role::CanRememberPlace(1870));
  EXPECT_TRUE(Twb_Role::CanRememberPlace(22006));
  EXPECT_FALSE(Twb_Role::CanRememberPlace(22007));
}

TEST_F(RoleUseChecks, DestinationsByName) {
  std::string text = "比武场\r\n扬州码头\n西夏\n大理\n京城\n扬州\n";
  for (int i = 7; i <= 75; ++i) text += "place" + std::to_string(i == 73 ? 59 : i) + "\n";
  ParseTeleportPlaces(text);
  EXPECT_EQ(Twb_Role::FindTeleportPlace("比武场"), 1);
  EXPECT_EQ(Twb_Role::FindTeleportPlace("西夏"), 3);
  EXPECT_EQ(Twb_Role::FindTeleportPlace("place59"), 59);
  EXPECT_EQ(Twb_Role::FindTeleportPlace("place75"), 75);
  EXPECT_EQ(Twb_Role::FindTeleportPlace("西"), 0);
  EXPECT_EQ(Twb_Role::FindTeleportPlace(""), 0);
  ParseTeleportPlaces("a\nb");  // a short file leaves the rest empty
  EXPECT_EQ(Twb_Role::FindTeleportPlace("b"), 2);
  EXPECT_EQ(Twb_Role::FindTeleportPlace(""), 0);
}

TEST_F(RoleUseChecks, ChosenPlaceSendsTheTeleport) {
  ParseTeleportPlaces("比武场\n扬州码头\n西夏\n");
  role.SetId(7);
  role.OnTeleportPlaceChosen3(true, "西夏");
  EXPECT_EQ(role.FTeleportDestination, 3);
  EXPECT_EQ(role.FTeleportPlace, 0) << "the remembered place stays";
  EXPECT_EQ(Sent().size(), 1u);
  role.OnTeleportPlaceChosen1(true, "nowhere");
  EXPECT_EQ(role.FTeleportDestination, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"您无法传送到此处"});
  role.OnTeleportPlaceChosen1(false, "西夏");
  EXPECT_TRUE(Sent().empty());
  role.FTeleportPending = 1;
  role.OnRememberPlaceAnswer(false, 1);
  EXPECT_EQ(role.FTeleportPending, 0);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(RoleUseChecks, DialogAnswersBytes) {
  Twb_Cursor cursor;
  Twb_Cursor* const saved = wb_Cursor;
  wb_Cursor = &cursor;
  // The answer names the ring in the player's hand.
  cursor.ItemNo = 23046;
  role.OnRingOfferAnswer(true, 0x01020304);
  cursor.ItemNo = 23045;
  role.OnRingOfferAnswer(false, 5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{B({0x9B, 0x34, 4, 3, 2, 1, 1, 0x06, 0x5A}),
                                              B({0x9B, 0x34, 5, 0, 0, 0, 2, 0x05, 0x5A})}));
  cursor.ItemNo = 23047;  // not a ring in hand: no answer
  role.OnRingOfferAnswer(true, 5);
  cursor.ItemNo = 0;
  role.OnRingOfferAnswer(false, 5);
  wb_Cursor = nullptr;
  role.OnRingOfferAnswer(true, 5);
  wb_Cursor = saved;
  EXPECT_TRUE(Sent().empty());
  Twb_Role::OnSummonAnswer(false, 6);
  EXPECT_EQ(Sent(), std::vector<std::string>{B({0x9B, 0x36, 6, 0, 0, 0, 2})});
  Twb_Role::FCardExchange = 0;
  Twb_Role::OnCardExchangeAnswer(true, 7);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], B({0xA2, 0x05, 7, 0, 0, 0, 1}));
  EXPECT_EQ(sent[1].substr(0, 2), B({0xA2, 0x01}));
  EXPECT_EQ(Twb_Role::FCardExchange, 1);
  Twb_Role::FCardExchange = 0;
}

}  // namespace
