// The ships' server message (186): every sub-code cut at every length, boarding a
// ship from a tile map, a harbour scene and the harbour waters, the ship list's rules,
// sinking, the invitation in and out of a battle and the one-line results.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/ShipsState.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/requests/ShipsRequests.h"
#include "support/SentBytes.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "world/FightState.h"
#include "world/MapView.h"
#include "world/Role.h"

#include "OthersFixture.h"
#include "hud/HudState.h"

namespace {

// Stands in for a running battle: creating one puts it in wb_FightState, where the client looks
// for a fight. The overrides do nothing, as only the battle's existence matters here.
struct TShipBattle : TFightState {
  TShipBattle() { wb_FightState = this; }
  ~TShipBattle() override {
    // Cleared only while it still points here, so a battle that has taken the place since is not
    // dropped.
    if (wb_FightState == this) wb_FightState = nullptr;
  }
  void RebuildCommandList() override {}
  bool SetCell(int32_t, int32_t, int32_t) override { return false; }
};

struct ShipMessages : OthersFixture {
  // The sub-code travels as the first byte of the body, before the sub-code's own fields.
  void Ship(uint8_t Sub, const std::string& Data) { Dispatch(186, U8(Sub) + Data); }
  // The name follows its one-byte length, so it may have at most 255 bytes. Boarding(7000, 3,
  // "Wind") gives 4 + 1 + 1 + 4 = 10 bytes.
  static std::string Boarding(uint32_t Id, uint8_t Type, const std::string& Name) {
    return U32(Id) + U8(Type) + U8(static_cast<uint8_t>(Name.size())) + Name;
  }
  // One record of the ship list: a boarding record and four 16-bit values. Records are joined
  // without a separator; the name's length tells where the next one begins.
  static std::string Around(uint32_t Id, uint8_t Type, const std::string& Name, uint16_t Max, uint16_t Dur, uint16_t X,
                            uint16_t Y) {
    return Boarding(Id, Type, Name) + U16(Max) + U16(Dur) + U16(X) + U16(Y);
  }
  // Takes the messages out of Sent(), so a second call shows only what was sent in between.
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : Sent()) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // Dereferences the global unchecked: a boarding or a ship list must have created the manager
  // first.
  TOzm_BoatManager& Boats() { return *wb_BoatManager; }
};

TEST_F(ShipMessages, EverySubCodeCutAtEveryLengthLosesOnlyItsMessage) {
  // Bodies in the shapes of several sub-codes. Each sub-code gets all of them, so it also reads
  // fields laid out for another one.
  const std::string full[] = {
      U8(1),
      Boarding(7000, 3, "Wind"),
      U32(7000) + U16(30120) + U16(29900) + U16(0) + U16(500) + U16(600) + U16(900) + U16(600) + U8(6),
      U32(7000) + "Wind",
      U32(900) + U8(1),
      Around(7000, 2, "Wind", 100, 80, 500, 600) + Around(7001, 3, "Sea", 100, 80, 700, 600),
      U32(7000) + U8(0) + U8(2) + "ab" + U16(10) + U16(20),
      U32(100000025) + U16(2500) + U16(10) + U16(20) + U32(0),
      U32(7000) + U8(1) + U16(3) + U16(40) + U16(50) + U8(1) + U8(2) + U8(3),
  };
  // The cuts run from empty to whole: the nine bodies hold 118 bytes, which makes 127 messages for
  // a sub-code. One client takes them all, so ships left by earlier messages are still there for
  // later ones.
  for (int sub = 0; sub < 256; ++sub)
    for (const std::string& data : full)
      for (size_t n = 0; n <= data.size(); ++n) Ship(static_cast<uint8_t>(sub), data.substr(0, n));
  EXPECT_EQ(Ctrl().FStage, 3) << "the game goes on";
}

TEST_F(ShipMessages, TheCaptainOnATileMapBoardsWhereHeStands) {
  Ship(30, Boarding(kOwn, 2, "Gull") + U8(11) + U8(21));
  ASSERT_NE(wb_BoatManager, nullptr);
  const TOzm_Boat* own = Boats().FOwnShip;
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->FId, static_cast<uint32_t>(kOwn));
  EXPECT_EQ(own->FName, "Gull");
  EXPECT_EQ(own->FX, 1200);
  EXPECT_EQ(own->FY, 900);
  // 20602 is 20600 plus the type 2, as 20603 is for type 3 in the ship list test.
  EXPECT_EQ(own->FSprite, 20602U) << "no maximum yet: the picture of its type";
  // A ship goes by its captain's character id, so being aboard one's own ship means one's own id.
  EXPECT_EQ(RoleAboardShipId(), kOwn);
  ASSERT_NE(SessionSlot(&THudState::wb_CtrlBoat), nullptr);
  EXPECT_EQ(SessionSlot(&THudState::wb_CtrlBoat)->FShipKind, 2);
  EXPECT_TRUE(Boats().IsCaptain());
}

TEST_F(ShipMessages, TheCaptainSailsFromTheChosenLaunchPoint) {
  ASSERT_NE(wb_Cursor, nullptr);
  // Must be set before the boarding message, which uses the point up.
  wb_Cursor->LaunchX = 1300;
  wb_Cursor->LaunchY = 950;
  Ship(30, Boarding(kOwn, 2, "Gull"));
  // The point serves that boarding only: a later one starts where the figure stands.
  EXPECT_EQ(wb_Cursor->LaunchX, 0);
  EXPECT_EQ(wb_Cursor->LaunchY, 0);
  ASSERT_NE(wb_BoatManager, nullptr);
  const TOzm_Boat* own = Boats().FOwnShip;
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->FX, 1300);
  EXPECT_EQ(own->FY, 950);
}

TEST_F(ShipMessages, BoatMarksGoToCharactersOnTheMapAndTheirChildren) {
  Twb_Man& sailor = OnMap(20001, "Sailor");
  Twb_Man& other = OnMap(20002, "Other");
  // Marked beforehand, so that the 0 at the end can only come from the clearing record.
  other.FBoatMark = 1;
  // The first record sets, the second (flag 2) clears; an id not on the map is passed
  // over, and a record cut short ends the list after the ones before it took effect.
  Ship(82, U32(20001) + U8(1) + U32(20002) + U8(2) + U32(30303) + U8(1) + U32(20002));
  EXPECT_EQ(sailor.FBoatMark, 1);
  EXPECT_EQ(other.FBoatMark, 0);
}

TEST_F(ShipMessages, AGuestInAHarbourSceneEntersItsSeaAndTheHarbourWatersKeepTheirMap) {
  // The boarding message carries only the captain's id and the ship's name; the captain's own name
  // is found through this known character.
  Known(6000, "Lin");
  wb_SceneCtrl->FMapNo = 66;
  wb_SceneCtrl->FSceneKind = 1;
  Ship(30, Boarding(6000, 3, "Far"));
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 9804);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);
  // The view's corner lies 403 left of the ship and 246 above it: 1318 - 403 = 915 and 4869 - 246
  // = 4623.
  EXPECT_EQ(wb_MapView->FViewX, 1318 - 403);
  EXPECT_EQ(wb_MapView->FViewY, 4869 - 246);
  EXPECT_EQ(Own().FOnShipId, 6000);
  const TOzm_Boat* ship = Boats().FOwnShip;
  ASSERT_NE(ship, nullptr);
  EXPECT_EQ(ship->FX, 1318);
  EXPECT_EQ(ship->FY, 4869);
  EXPECT_EQ(Boats().FCaptainName, "Lin");
  EXPECT_FALSE(Boats().IsCaptain());

  // The captain in the harbour waters sets out from the harbour's point.
  FreeBoatManager();
  wb_SceneCtrl->FMapNo = 9853;
  wb_SceneCtrl->FSceneKind = 0;
  Ship(30, Boarding(kOwn, 1, "Near"));
  EXPECT_EQ(Boats().FOwnShip->FX, 422);
  EXPECT_EQ(Boats().FOwnShip->FY, 800);
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 9853);
}

TEST_F(ShipMessages, TheShipListSkipsTheMooredShipKeepsKnownShipsAndMadeTheWindow) {
  wb_SceneCtrl->FMapNo = 9853;
  // The skipped record comes first, so finding 7001 also shows that the reading goes on behind it.
  Ship(60, Around(7000, 2, "Moored", 100, 100, 980, 1127) + Around(7001, 3, "Out", 100, 30, 500, 600));
  EXPECT_LT(Boats().FindBoatIndex(7000), 0) << "the harbour's moored ship is not a ship";
  const TOzm_Boat* out = Boats().GetBoat(Boats().FindBoatIndex(7001));
  ASSERT_NE(out, nullptr);
  EXPECT_EQ(out->FSprite, 20608U) << "30 %: damaged";
  EXPECT_NE(SessionSlot(&THudState::wb_CtrlBoat), nullptr);
  EXPECT_FALSE(Boats().FPutToSea);

  // The same ship with another name, place and durability: only the durability counts. 31 of 100
  // brings back the sound picture, so the damaged one ends at 30 %.
  Ship(60, Around(7001, 3, "Renamed", 100, 31, 900, 900));
  EXPECT_EQ(out->FX, 500) << "a known ship keeps its place";
  EXPECT_EQ(out->FName, "Out");
  EXPECT_EQ(out->FSprite, 20603U);

  // The own ship takes the durabilities only; 62 and 75 never touch it.
  Ship(30, Boarding(kOwn, 1, "Gull"));
  Ship(60, Around(kOwn, 1, "Gull", 200, 150, 1, 1));
  EXPECT_EQ(Boats().FOwnShip->FMaxDurability, 200);
  EXPECT_EQ(Boats().FOwnShip->FX, 422) << "in the harbour waters it set out from the harbour's point";
  Ship(75, U32(kOwn) + U8(1));
  Ship(62, U32(kOwn));
  EXPECT_NE(Boats().FOwnShip, nullptr);
  EXPECT_EQ(Boats().FOwnShip->FState, 0);
  // The counterpart to the own ship: the same sub-code does remove another ship.
  Ship(62, U32(7001));
  EXPECT_LT(Boats().FindBoatIndex(7001), 0);
}

TEST_F(ShipMessages, TheOwnShipSinkingEndsTheRide) {
  Ship(30, Boarding(kOwn, 3, "Gull"));
  // Gives the own ship an NPC ship, the last field being the owner's id. It has to come before the
  // sinking, which otherwise would have nothing to let go.
  Ship(100, U32(100000025) + U16(2500) + U16(1300) + U16(1000) + U32(kOwn));
  Ship(77, U32(kOwn) + U8(0) + U8(4) + "Gull" + U16(1200) + U16(900));
  EXPECT_EQ(Boats().FOwnShip->FState, 3);
  // The sinking ship lies 70 below the 900 of the message.
  EXPECT_EQ(Boats().FOwnShip->FY, 970);
  EXPECT_EQ(RoleAboardShipId(), 0);
  // 19 E1 F5 05 is 100000025, lowest byte first. The whole list is compared, so no other message
  // may have gone out.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9C 3F 19 E1 F5 05 02"}) << "its NPC ship is let go";
}

TEST_F(ShipMessages, AnInvitationInABattleIsRefusedAtOnce) {
  Known(6000, "Lin");
  {
    // Lives only to the end of this block; its destructor ends the battle before the second
    // invitation.
    TShipBattle battle;
    Ship(17, U32(6000) + "Far");
    // 70 17 00 00 is the inviter's id 6000, lowest byte first.
    EXPECT_EQ(SentHex(), std::vector<std::string>{"9C 0E 70 17 00 00 02"});
  }
  Ship(17, U32(6000) + "Far");
  EXPECT_TRUE(SentHex().empty());
  ASSERT_NE(wb_OKCancelForm, nullptr);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "Lin邀请你上「Far」号，你是否愿意跟他(她)一起冒险？");
}

TEST_F(ShipMessages, TheShipyardsOneLineResults) {
  wb_Role1->FMoney = 5000;
  struct TCase {
    uint8_t Sub;
    std::string Data;
    std::string Notice;
    uint32_t Money;
  };
  // The order matters, as the money carries over from case to case. The amount sent is the new
  // balance, not the price: 4200 after 5000 reads as a repair for 800. A failed supply still sets
  // the balance, and results without an amount leave it at 9000.
  const TCase cases[] = {
      {1, U8(2), "造船厂已客满，请稍待！", 5000},
      {1, U8(3), "每人最多只能拥有三艘船", 5000},
      {42, U32(4200), "整艘船已修复好800", 4200},
      {46, U32(4100) + U8(1), "补给成功", 4100},
      {46, U32(4000) + U8(0), "补给失败", 4000},
      {48, U32(9000), "卖船成功", 9000},
      {103, U8(1), "寄卖成功", 9000},
      {103, U8(2), "寄卖失败", 9000},
      {14, "", "你没有任何船只", 9000},
  };
  for (const TCase& c : cases) {
    // Emptied each time, so that the comparison below demands exactly one notice from this
    // message.
    wb_NoteForm->FMessages.clear();
    Ship(c.Sub, c.Data);
    EXPECT_EQ(Notices(), std::vector<std::string>{c.Notice}) << int(c.Sub);
    EXPECT_EQ(wb_Role1->FMoney, c.Money) << int(c.Sub);
  }
}

TEST_F(ShipMessages, TheTokenAnswerAndTheLandingFreeTheManager) {
  Ship(108, "");
  EXPECT_EQ(Sent(), std::vector<std::string>{ShipTokenMessage()});
  Ship(30, Boarding(kOwn, 1, "Gull"));
  Ship(60, Around(7001, 3, "Out", 100, 30, 500, 600));
  // To another sea map only the own ship goes along; ashore the ships are gone.
  Dispatch(8, U16(9804) + U16(1200) + U16(900) + U8(4));
  ASSERT_NE(wb_BoatManager, nullptr);
  // There were two ships, the own one and 7001.
  EXPECT_EQ(Boats().FShipCount, 1);
  EXPECT_NE(Boats().FOwnShip, nullptr);
  Dispatch(8, U16(1000) + U16(1200) + U16(900) + U8(4));
  EXPECT_EQ(wb_BoatManager, nullptr);
  EXPECT_EQ(SessionSlot(&THudState::wb_CtrlBoat), nullptr);
}

}  // namespace
