// The ship control window's share of the ships' message (186): the window comes with
// boarding, the posts the captain hands out (his gun deck in his own flags, not his
// slot), the player sent off the ship while the window handles that very message, the
// voyage's start, the crew's comings and goings and the boarding fight's requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/ships/Ozm_BoatManager.h"
#include "engine/util/FrameClock.h"
#include "features/ships/ShipControl.h"
#include "hud/ControlForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "scene/SceneCtrl.h"
#include "net/KeySchedule.h"
#include "support/SentBytes.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"

#include "OthersFixture.h"
#include "hud/HudState.h"

namespace {

// Feeds ship messages straight into the client's dispatcher and checks what the ship control
// window, the boat manager and the control panel make of them. Ship() puts the sub-code in front
// of its data under message 186. Sub-code 30 creates the window, so a test boards a ship before it
// calls Window(), which dereferences the session slot. From there the tests send further sub-codes
// and compare the window's fields, the notices and the bytes the client sent. A bare Sent() call
// discards what boarding queued, so the next comparison sees the later requests alone.
struct ShipControlMessages : OthersFixture {
  void Ship(uint8_t Sub, const std::string& Data) { Dispatch(186, U8(Sub) + Data); }
  static std::string Boarding(uint32_t Id, uint8_t Type, const std::string& Name) {
    return U32(Id) + U8(Type) + U8(static_cast<uint8_t>(Name.size())) + Name;
  }
  static std::string Part(uint8_t Slot, uint8_t Code, uint8_t Durability) { return U8(Slot) + U8(Code) + U8(Durability); }
  std::vector<std::string> SentHex() {
    std::vector<std::string> out;
    for (const std::string& m : Sent()) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // Looks the slot up afresh on each call, so no reference outlives a window that a message closes
  // or replaces. The slot must be filled: after the player is sent off the ship, the tests check
  // the slot itself.
  TOzm_CtrlBoat& Window() { return *SessionSlot(&THudState::wb_CtrlBoat); }
  // The own character boards his own ship of the kind, with two gun decks, a mast and
  // a repair room.
  void BoardOwnShip(uint8_t Kind) {
    // The parts go in out of code order (10, 22, 20, 50) so that a test can see the window sort
    // them. Their durabilities, 40 + 30 + 30 + 20, give the ship's maximum of 120.
    Ship(30, Boarding(kOwn, Kind, "Gull") + Part(4, 10, 40) + Part(0, 22, 30) + Part(0, 20, 30) + Part(0, 50, 20));
    ASSERT_NE(SessionSlot(&THudState::wb_CtrlBoat), nullptr);
  }
};

TEST_F(ShipControlMessages, TheCaptainsWindowWaitsForTheVoyageThenReplacesThePanel) {
  BoardOwnShip(3);
  EXPECT_FALSE(Window().Visible);
  ASSERT_NE(wb_ControlForm, nullptr);
  EXPECT_TRUE(wb_ControlForm->Visible);
  EXPECT_EQ(Window().FPartCodes, (std::vector<uint8_t>{10, 20, 22, 50}));
  EXPECT_EQ(Window().FMaxDurability, 120);
  EXPECT_EQ(Window().Crew(1).Id, kOwn);
  EXPECT_EQ(Window().Left, 0);
  EXPECT_EQ(Window().Top, 442);
  EXPECT_EQ(Window().FCmdButtons[0]->Hint, "肉搏");
  EXPECT_EQ(Window().FCmdButtons[1]->Hint, "起锚");
  EXPECT_EQ(Window().FCmdButtons[2]->Hint, "扬帆");
  EXPECT_EQ(Window().FCmdButtons[7]->Hint, "登岸");
  Sent();

  // Sub-code 25 starts the voyage. For the captain's own ship this is what shows the window and
  // hides the panel; a guest's window needs no such message.
  Ship(25, U8(1));
  EXPECT_TRUE(Window().Visible);
  EXPECT_FALSE(wb_ControlForm->Visible);
  EXPECT_TRUE(wb_BoatManager->FPutToSea);
  EXPECT_EQ(wb_Cursor->Kind, 11);
  // The captain holds no post: mast 1, gun deck 1 and repair room 1 are his.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9C 0F 11 27 00 00 01 11 27 00 00 0A 11 27 00 00 14"});

  Ship(61, U16(90));
  EXPECT_EQ(Window().FWindSector, 6);
  // Food comes first and the ship's current durability last; 100 here stands against the maximum
  // of 120.
  Ship(74, U16(300) + U16(25) + U8(4) + U16(100));
  EXPECT_EQ(Window().FShownFood, 300);
  EXPECT_EQ(Window().FDurability, 100);
  // Six shell counts, one per kind starting at kind 1. The total shown is 7 + 2 = 9, and kind 2 is
  // selected because kind 1 has none.
  Ship(76, U16(0) + U16(7) + U16(0) + U16(0) + U16(0) + U16(2));
  EXPECT_EQ(Window().FShownShells, 9);
  EXPECT_EQ(Window().FShellKind, 2);
  // The button's hint names what the next press will do, not the present state: once the anchor is
  // up it offers to moor.
  Ship(70, U8(1));
  EXPECT_EQ(Window().FCmdButtons[1]->Hint, "停泊");
  // The byte 1 here means sails set, so the furled flag ends up 0, the reverse of the value sent.
  Ship(71, U8(1));
  EXPECT_EQ(Window().FSailsFurled, 0);
}

TEST_F(ShipControlMessages, ACaptainGivenAGunDeckKeepsPostZeroInHisSlotButGetsTheGunFlags) {
  OnMap(20001, "Mate");
  BoardOwnShip(3);
  Ship(31, U32(20001));
  EXPECT_EQ(Window().Crew(2).Name, "Mate");
  // After the result byte 1 come pairs of character id and post. Masts count from 1 and gun decks
  // from 10, so post 11 is the second gun deck, FGuns[1], and post 1 is FMasts[0].
  Ship(20, U8(1) + U32(kOwn) + U8(11) + U32(20001) + U8(1));
  EXPECT_EQ(Window().Crew(1).Post, 0) << "the captain's slot holds only a mast";
  EXPECT_TRUE(Window().FOnGun);
  EXPECT_EQ(Window().FGunPost, 11);
  EXPECT_EQ(Window().FGuns[1].Id, kOwn);
  EXPECT_EQ(Window().FShellClass, 2) << "gun deck 2 is part 22";
  EXPECT_EQ(Window().Crew(2).Post, 1);
  EXPECT_EQ(Window().FMasts[0].Id, 20001);
  EXPECT_FALSE(Window().FGunButtons[0]->Visible) << "the captain's window waits for the voyage";
  Ship(25, U8(1));
  EXPECT_TRUE(Window().FGunButtons[0]->Visible) << "shown with the window to a gunner";

  // A failed assignment leaves every post as it was.
  Ship(20, U8(2) + U32(kOwn) + U8(20));
  EXPECT_EQ(Notices(), std::vector<std::string>{"分配工作失败"});
  EXPECT_EQ(Window().FGunPost, 11);
  EXPECT_EQ(Window().Crew(2).Post, 1);
}

TEST_F(ShipControlMessages, TheOwnShipsShotSpendsAShellAndFlashesTheOwnGun) {
  BoardOwnShip(3);
  // Post 10 is the first gun deck, which the shot report calls gun 1; that is why a report for gun
  // 2 must not flash the player's gun.
  Ship(20, U8(1) + U32(kOwn) + U8(10));
  // The shell counts land in FSupplies from index 3, so kind 1 is FSupplies[3] with 2 shells and
  // kind 2 is FSupplies[4] with 1.
  Ship(76, U16(2) + U16(1) + U16(0) + U16(0) + U16(0) + U16(0));
  const auto shot = [&](uint32_t Shooter, uint8_t Gun, uint8_t Kind) {
    Ship(51, U32(Shooter) + U8(Gun) + U16(1) + U16(500) + U16(600) + U8(30) + U8(Kind) + U8(1));
  };
  shot(7001, 1, 1);
  EXPECT_EQ(Window().FSupplies[3], 2) << "another ship's shot";
  shot(kOwn, 2, 1);
  EXPECT_EQ(Window().FSupplies[3], 1);
  EXPECT_FALSE(Window().FFlashOn) << "gun 2 is not the player's";
  // This uses up the single shell of kind 2. The selection then has to rest on kind 1, which still
  // has one left after the shot before.
  shot(kOwn, 1, 2);
  EXPECT_EQ(Window().FSupplies[4], 0);
  EXPECT_EQ(Window().FShellKind, 1) << "kind 2 ran out";
  EXPECT_TRUE(Window().FFlashOn);
}

TEST_F(ShipControlMessages, AGunPostPastTheShipsGunDecksIsReportedNotIndexed) {
  TErrorLogCapture logs;
  BoardOwnShip(3);
  // Cleared first so that a shell class picked up from beyond the gun deck list would show.
  Window().FShellClass = 0;
  // Post 16 would be the seventh gun deck (16 - 10 = index 6) on a ship with two. The player still
  // counts as a gunner, but the shell class stays untouched and the log gets an entry.
  Ship(20, U8(1) + U32(kOwn) + U8(16));
  EXPECT_TRUE(Window().FOnGun);
  EXPECT_EQ(Window().FShellClass, 0);
  EXPECT_NE(TErrorLogCapture::Text().find("gun post 16 past the ship's 2 gun decks"), std::string::npos);
}

TEST_F(ShipControlMessages, SentOffTheShipThePlayerLandsAtTheZonesLeavingPoint) {
  Known(7000, "Cap");
  Ship(30, Boarding(7000, 3, "Far") + Part(4, 10, 40));
  ASSERT_NE(SessionSlot(&THudState::wb_CtrlBoat), nullptr);
  EXPECT_TRUE(Window().Visible) << "a guest's window shows at once";
  EXPECT_FALSE(wb_ControlForm->Visible);
  Dispatch(8, U16(9804) + U16(1300) + U16(4800) + U8(4));
  ASSERT_NE(SessionSlot(&THudState::wb_CtrlBoat), nullptr) << "a sea map keeps the window";
  // The window handles the message that closes it: it is freed only afterwards.
  Ship(19, U32(kOwn));
  EXPECT_EQ(SessionSlot(&THudState::wb_CtrlBoat), nullptr);
  EXPECT_TRUE(wb_ControlForm->Visible);
  EXPECT_EQ(Notices(), std::vector<std::string>{"船长请你下船"});
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 66);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 1);
  EXPECT_EQ(RoleAboardShipId(), 0);
  EXPECT_EQ(wb_BoatManager->FOwnShipId, 0);
  // Frames run on after the window is gone, and then a supply message arrives with nobody to take
  // it; neither may touch the freed window.
  TickAt(wb_NowTime + 20);
  TickAt(wb_NowTime + 20);
  Ship(74, U16(1) + U16(1) + U8(1) + U16(1));  // no window: nothing
}

TEST_F(ShipControlMessages, TheCrewComesAndGoes) {
  OnMap(20001, "Mate");
  Known(20002, "Far");
  BoardOwnShip(3);
  // Sub-code 16 is the answer to an invitation: 1 accepts, 2 declines. It yields a notice; the
  // crew slot is filled by sub-code 18, when the mate comes aboard.
  Ship(16, U32(20002) + U8(1));
  Ship(16, U32(20002) + U8(2));
  Ship(18, U32(20001));
  EXPECT_EQ(Window().Crew(2).Id, 20001);
  EXPECT_EQ(Man(20001)->FOnShipId, kOwn);
  // The repair message carries the resulting durability, not the amount added, so the window takes
  // 77 as it stands.
  Ship(43, U32(20001) + U16(77));
  EXPECT_EQ(Window().FDurability, 77);
  Ship(19, U32(20001));
  EXPECT_EQ(Window().Crew(2).Id, 0);
  EXPECT_EQ(Man(20001)->FOnShipId, 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"Far愿意跟你一起遨游大海", "Far不愿意上你的船", "Mate已经登上船",
                                                 "Mate辛苦修复船只，耐久度为 77", "Mate已经离开船"}));
  // At sea nobody comes aboard.
  wb_BoatManager->FPutToSea = true;
  Ship(18, U32(20001));
  EXPECT_EQ(Window().Crew(2).Id, 0);
}

TEST_F(ShipControlMessages, TheSmallestShipAsksBeforeSailingOut) {
  BoardOwnShip(1);
  wb_SceneCtrl->FSceneKind = 0;
  // The supplies in this message are taken over at once, while the question is still open and
  // unanswered.
  Ship(33, U8(1) + U16(40) + U8(3) + U16(6));
  ASSERT_NE(wb_OKCancelForm, nullptr);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要出海吗？");
  EXPECT_EQ(Window().FShownFood, 40);
  EXPECT_EQ(Window().FShownShells, 6);
}

TEST_F(ShipControlMessages, ABoardingFightDropsTheAnchorAndAsksForTheBattleOfTheTwoKinds) {
  struct TCase {
    uint8_t Own, Other;
    const char* Value;  // 100 times the battle map, little-endian
  };
  // The values decode to 990000, 990100 and 990400, that is maps 9900, 9901 and 9904: two large
  // ships, a large against a small, and two small ones. The pair 7 and 8 lies outside the known
  // kinds and gets the small ships' map.
  const TCase cases[] = {{3, 6, "30 1B 0F 00"}, {4, 2, "94 1B 0F 00"}, {1, 2, "C0 1C 0F 00"}, {7, 8, "C0 1C 0F 00"}};
  // The check bytes of the attack request, as the login's seed gives them.
  const Twb_KeySchedule saved = wb_KeySchedule;
  BuildSessionKeySchedule(std::string("\x01\x02\x03\x04", 4));
  uint32_t foe = 7001;
  for (const TCase& c : cases) {
    // Takes away the own ship of the previous round so that the next one boards with its own kind.
    if (wb_BoatManager) wb_BoatManager->RemoveBoat(kOwn);
    BoardOwnShip(c.Own);
    // The id is raised before use, so each round meets a new foe, and the fight message below
    // names that same id.
    wb_BoatManager->AddBoat(++foe, c.Other, 100, 100, 500, 600, "Foe");
    Sent();
    Ship(80, U32(kOwn) + U32(foe));
    const std::vector<std::string> sent = SentHex();
    // The order matters as well as the count: the anchor request goes out before the attack
    // request.
    ASSERT_EQ(sent.size(), 2u) << int(c.Own) << "/" << int(c.Other);
    EXPECT_EQ(sent[0], "9C 28 02");
    EXPECT_EQ(sent[1].substr(0, 3), "30 ");
    // Searches for the fixed middle part and the map value instead of comparing the whole request,
    // which also carries check bytes.
    EXPECT_NE(sent[1].find(std::string("01 01 01 08 00 01 ") + c.Value), std::string::npos) << sent[1];
    EXPECT_EQ(Window().FCmdButtons[1]->Hint, "起锚");
  }
  wb_KeySchedule = saved;
  EXPECT_EQ(MeleeMapValue(0, 9), 990400) << "kinds outside 1..6 count as small";
}

}  // namespace
