// The companion, house and hireling commands of the command panel's second tab: the
// servant and porter, the affection action's place on the map, alms, the house, the
// game hall, the pet and the mercenary. Their refusals in order and what they send.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "features/houses/Wix_homeHandle.h"
#include "features/martial/DrillWugon.h"
#include "features/pets/cs_MercenaryForm.h"
#include "hud/CommandFixture.h"
#include "hud/CommandForm.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "items/Ozm_Form.h"
#include "scene/MapCtrl.h"
#include "ui/Cursor.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/NPC.h"
#include "world/Player.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/cs_Pet.h"
#include "features/pets/PetsState.h"

namespace {

class CommandCompanion : public TCommandTest {
 protected:
  void SetUp() override {
    TCommandTest::SetUp();
    wb_OzmForm = &Choice;
    SessionValue(&TWorldState::wb_HighLevelSkill) = &Skills;
    wb_HomeHandle = &Home;
    Map = std::make_unique<Twb_MapCtrl>();
    wb_MapCtrl = Map.get();
    Map->FMapWidth = 1000;
    Map->FMapHeight = 800;
    // The figure borrows this record. Members of this class are destroyed before those of the base
    // fixture, so TearDown takes the pointer back first.
    Own->FPlayer = &OwnRecord;
  }
  void TearDown() override {
    Own->FPlayer = nullptr;
    wb_MapCtrl = nullptr;
    wb_HomeHandle = nullptr;
    SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
    wb_OzmForm = nullptr;
    TCommandTest::TearDown();
  }
  // Clearing the log first lets a silent command show as an empty last notice instead of the
  // notice of the command before it.
  void Run(int32_t code) {
    Log.FMessages.clear();
    Twb_CommandForm::RunCompanionCommand(code);
  }

  TOzm_Form Choice;
  Twix_HighLevelSkill Skills;
  Twix_homeHandle Home;
  std::unique_ptr<Twb_MapCtrl> Map;
  Twb_Player OwnRecord{5000};
};

TEST_F(CommandCompanion, AMerchantHiresOneServantAndCancelsItWhateverItsState) {
  // The figure decides what command 2033 hires: 12 gets the servant, while figure 1 in the next
  // test gets the porter, with other notices and another cancel message.
  Own->SetFigure(12);
  Run(2033);
  EXPECT_EQ(LastNotice(), "已经成功雇用仆人了");
  EXPECT_EQ(Skills.FServant, 1);
  Run(2033);  // a servant already: nothing goes
  EXPECT_EQ(LastNotice(), "已经有雇用仆人了");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 34"});
  Run(2034);
  EXPECT_EQ(LastNotice(), "脚夫功能已取消");
  EXPECT_EQ(Skills.FServant, 0);
  Run(2034);  // none hired: the cancel goes silently
  EXPECT_EQ(LastNotice(), "");
  // SentHex returns what was queued since its last call. Both cancels are there, so the message
  // goes out even when no servant was hired.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"9E 35", "9E 35"}));
}

TEST_F(CommandCompanion, APorterOnTheWayIsNotHiredTwiceAndItsCancelClearsItsState) {
  Own->SetFigure(1);
  // Mode 1 is a porter already hired and on the way. The time and an item are filled in as well,
  // so the cancel can be seen to clear all three.
  Skills.FPorterMode = 1;
  Skills.FPorterTime = 777;
  Skills.FPorterItems[2].Item = 10001;
  Run(2033);
  EXPECT_EQ(LastNotice(), "脚夫雇用中...");
  EXPECT_TRUE(SentHex().empty());
  Run(2034);
  EXPECT_EQ(LastNotice(), "成功取消雇用脚夫");
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 26"});
  EXPECT_EQ(Skills.FPorterMode, 0);
  EXPECT_EQ(Skills.FPorterTime, 0u);
  EXPECT_EQ(Skills.FPorterItems[2].Item, 0);
  // Unlike the servant's, the porter's cancel sends nothing when there is none to cancel.
  Run(2034);  // no porter: nothing
  EXPECT_TRUE(SentHex().empty());
  // Riding refuses the hire after the map test.
  Own->FRiding = 1;
  Run(2033);
  EXPECT_EQ(LastNotice(), "目前状态无法使用");
  Own->FRiding = 0;
}

TEST_F(CommandCompanion, AffectionNeedsAHundredAndFiftyPixelsFromEveryEdge) {
  // Sex 1 is checked on essence, and 50 is just enough, so the position is the one thing left to
  // refuse the command.
  Role.FSex = 1;
  Role.FEssence = 50;
  struct TCase {
    int32_t X, Y;
    bool Sent;
  };
  // The map is 1000 x 800.
  for (const TCase& c : std::vector<TCase>{{150, 300, true}, {149, 300, false}, {850, 300, true},
                                            {851, 300, false}, {400, 150, true}, {400, 149, false},
                                            {400, 650, true}, {400, 651, false}}) {
    Own->PlaceAt(c.X, c.Y, 0);
    Run(2027);
    EXPECT_EQ(SentHex(), c.Sent ? std::vector<std::string>{"A3 0D"} : std::vector<std::string>{})
        << c.X << "," << c.Y;
    EXPECT_EQ(LastNotice(), c.Sent ? "" : "此位置不行") << c.X << "," << c.Y;
  }
  // At sea the ship's point counts, not the figure's.
  // Ships at sea stand where the ships' module says.
  const TEventAnswer<TShipPositionAsked> ships(World.Modules, [](TShipPositionAsked& e) {
    e.Known = true;
    e.X = 100;
    e.Y = 400;
  });
  // The figure's own point would pass. The ship at x = 100 is closer than 150 to the left edge, so
  // the refusal shows which point was used.
  Own->PlaceAt(500, 400, 0);
  Own->FOnShipId = 3;
  Run(2027);
  EXPECT_EQ(LastNotice(), "此位置不行");
  Own->FOnShipId = 0;
}

TEST_F(CommandCompanion, AffectionRefusalsComeInOrder) {
  // The middle of the map passes the edge rule, which leaves the refusals below to the role's
  // state.
  Own->PlaceAt(500, 400, 0);
  struct TCase {
    const char* Name;
    std::function<void()> Set;
    std::string Notice;
  };
  // The cases build on each other and must stay in this order: each one lifts the reason that
  // refused the one before and adds the next. The first has both a cart and too little essence,
  // and the cart's notice shows that it is tested first.
  const std::vector<TCase> cases = {
      {"on a cart, a man without essence", [&] { Role.FRidingCart = 101, Role.FSex = 1, Role.FEssence = 49; },
       "目前状态，无法使用此指令"},
      {"a man with 49 essence", [&] { Role.FRidingCart = 0; }, "精不足,无法使用"},
      {"a woman with 49 spirit", [&] { Role.FSex = 2, Role.FSpirit = 49; }, "神不足,无法使用"},
      {"fainted", [&] { Role.FSpirit = 50, Role.FStatus[9] = 31; }, "昏迷中......"},
      {"faint 30", [&] { Role.FStatus[9] = 30; }, ""},
  };
  for (const TCase& c : cases) {
    c.Set();
    Run(2027);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Name;
  }
  // One message for five runs: the four refusals send nothing. The faint limit here is 30, lower
  // than the chat line's 70.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A3 0D"});
}

TEST_F(CommandCompanion, AlmsAreForShaolinWithAFifthOfEssenceAndSpirit) {
  Role.FEssenceMax = Role.FSpiritMax = 100;
  // A fifth of 100 is 20, so both values are exactly enough and the first refusal can come only
  // from the sect. Lowering each to 19 in turn then shows its own notice.
  Role.FEssence = Role.FSpirit = 20;
  Run(2020);
  EXPECT_EQ(LastNotice(), "非少林弟子");
  OwnRecord.FSectId = 10;
  Role.FEssence = 19;
  Run(2020);
  EXPECT_EQ(LastNotice(), "精不足");
  Role.FEssence = 20;
  Role.FSpirit = 19;
  Run(2020);
  EXPECT_EQ(LastNotice(), "神不足");
  Role.FSpirit = 20;
  Run(2020);
  EXPECT_EQ(LastNotice(), "");
  EXPECT_EQ(wb_Cursor->Kind, 45);
  // The alms cursor asks an NPC outside the sects.
  Twb_NPC monk;
  monk.FCode = 301;
  H->Hover = &monk;
  wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
  // The successful command arms cursor 45, and the request needs a click on someone. One message
  // in total means that the refused tries sent nothing.
  EXPECT_EQ(SentHex().size(), 1u);
}

TEST_F(CommandCompanion, TheHouseIsTheTenantsWhileLetElseTheOwners) {
  Role.FId = 5000;
  Own->SetMapNo(1000);
  Run(2022);
  EXPECT_EQ(LastNotice(), "目前你不在家里面或没有任何房子 无法使用此指令");
  Own->SetMapNo(24644);
  Home.FOwnerId = 5000;
  // The player owns this house but someone else rents it. A tenant id other than 0 takes the right
  // away from the owner; with 0 the owner id decides.
  Home.FTenantId = 6000;
  Run(2022);
  EXPECT_EQ(LastNotice(), "此屋已出租...你不是租贷人 无法使用此指令");
  Home.FTenantId = 0;
  Home.FOwnerId = 6000;
  Run(2022);
  EXPECT_EQ(LastNotice(), "你不是屋主 无法使用此指令");
  Home.FOwnerId = 5000;
  // The two windows are opened by events, so counting the questions shows that each command got
  // past its checks and asked for the right one.
  int attributes = 0, tax = 0;
  const TEventAnswer<THouseAttributesAsked> attributesAsked(World.Modules, [&attributes](THouseAttributesAsked&) { ++attributes; });
  const TEventAnswer<THouseTaxAsked> taxAsked(World.Modules, [&tax](THouseTaxAsked&) { ++tax; });
  Run(2022);
  EXPECT_EQ(LastNotice(), "");
  EXPECT_EQ(attributes, 1);  // the attributes window
  Run(2023);
  EXPECT_EQ(tax, 1);  // the house-tax menu's wait
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 18"});
}

TEST_F(CommandCompanion, TheGameHallRefusesPartiesAndShipsAndReleasesTheCursorFirst) {
  Twb_Group party;
  Own->FGroup = &party;
  Run(2024);
  EXPECT_EQ(LastNotice(), "组队中 无法进入小游戏");
  Own->FGroup = nullptr;
  Own->FOnShipId = 2;
  Run(2024);
  EXPECT_EQ(LastNotice(), "目前状态无法使用");
  Own->FOnShipId = 0;
  struct TCase {
    int32_t Kind;
    uint8_t Holding;
    uint8_t WorkAction;
    uint8_t Mode;
  };
  // The rows come in contrasts. Kind 5 gives mode 3 while something is held and 0 with empty
  // hands; kind 88 gives 3 with action kind 2 and 0 with 1. Kinds 22 and 47 give 2 and 3 with
  // nothing held.
  for (const TCase& c : std::vector<TCase>{{22, 0, 1, 2}, {47, 0, 1, 3}, {5, 2, 1, 3}, {88, 0, 2, 3}, {88, 0, 1, 0},
                                           {5, 0, 1, 0}}) {
    // Starts each row at 0, so a mode left by the row before cannot pass for this row's result.
    wb_Cursor->CursorMode = 0;
    wb_Cursor->SetKind(c.Kind);
    wb_Cursor->Holding = c.Holding;
    Skills.FActionKind = c.WorkAction;
    Run(2024);
    EXPECT_EQ(wb_Cursor->CursorMode, c.Mode) << c.Kind;
  }
  wb_Cursor->Holding = 0;
}

TEST_F(CommandCompanion, ThePetMustFollowAndStayHome) {
  Run(2017);
  EXPECT_EQ(LastNotice(), "目前无Q宝跟随,无法使用此指令");
  Own->FPet = std::make_unique<Tcs_Pet>(Own);
  Own->FPet->FTraining = 1;
  Run(2017);
  EXPECT_EQ(LastNotice(), "Q宝外出或修行去,无法使用此指令");
  Own->FPet->FTraining = 0;
  Run(2017);  // the figure is there, but the role has no pet out
  EXPECT_EQ(LastNotice(), "目前无Q宝跟随,无法使用此指令");
  // Two records must agree before a pet command goes: the pet on the figure and the role's own
  // entry. FPetOut 1 goes with FPets[0], so the number counts from one.
  Role.FPetOut = 1;
  Role.FPets[0].Species = 52001;
  Run(2017);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 19"});
  // A pet that carries money is not traded.
  Role.FPets[0].Money = 5;
  Run(2018);
  EXPECT_EQ(LastNotice(), "目前Q宝还有金钱或物品,无法进行Q宝交易");
  Own->FPet.reset();
}

TEST_F(CommandCompanion, ThePetTradeCursorAsksAFreePlayerWithoutAPet) {
  // The pet-trade switch on.
  const TEventAnswer<TCharacterSwitchesAsked> switches(World.Modules, [](TCharacterSwitchesAsked& e) { e.PetTrade = true; });
  Own->FPet = std::make_unique<Tcs_Pet>(Own);
  Role.FPetOut = 1;
  Role.FPets[0].Species = 52001;
  // The id 0x1B59 comes back in the request as 59 1B 00 00, four bytes with the lowest first,
  // after the two bytes 97 15.
  Twb_Man* other = Mans.GetByIndex(Mans.AddMan(0x1B59));
  Twb_NPC keeper;
  struct TCase {
    const char* Name;
    std::function<void()> Set;
    std::vector<std::string> Sent;
    const char* Notice;
    int32_t CursorAfter;  // the cursor kind after the click: 6 while it stays armed
  };
  // A click on another free player ends the trade cursor, whether the request is sent or refused
  // because of a pet. The own figure, a busy player, an NPC or empty ground leaves it armed for
  // another click.
  const std::vector<TCase> cases = {
      {"a free player without a pet", [] {}, {"97 15 59 1B 00 00"}, "", 0},
      {"a player whose pet is out", [&] { other->FPet = std::make_unique<Tcs_Pet>(other), other->FPet->FKind = 52002; },
       {}, "无法与身上已有Q宝的玩家进行交易", 0},
      {"the own figure", [&] { H->Hover = Own; }, {}, "", 6},
      {"a player in a state", [&] { other->FKindByte = 2; }, {}, "", 6},
      {"an NPC", [&] { H->Hover = &keeper; }, {}, "欲进行Q宝交易请点选玩家", 6},
      {"nothing under the mouse", [&] { H->Hover = nullptr; }, {}, "", 6},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    other->FKindByte = 0;
    other->FPet.reset();
    Run(2018);
    ASSERT_EQ(wb_Cursor->Kind, 6);
    H->Hover = other;
    // Set runs after the hover is pointed at the other player, so a case can replace the target.
    // It also runs after the command, so the state is tested at the click and not when the cursor
    // is armed.
    c.Set();
    wb_Cursor->ClickAction(TMouseButton::mbLeft, 0);
    EXPECT_EQ(SentHex(), c.Sent);
    EXPECT_EQ(LastNotice(), c.Notice);
    EXPECT_EQ(wb_Cursor->Kind, c.CursorAfter);
    // Some cases leave the cursor armed; without the reset the next round's check for kind 6 would
    // pass even if its command had done nothing.
    wb_Cursor->Reset();
  }
  other->FPet.reset();
  Own->FPet.reset();
}

TEST_F(CommandCompanion, TheFollowingMercenaryIsListedAndAskedFor) {
  Run(2019);
  EXPECT_EQ(LastNotice(), "目前无佣兵跟随,无法使用此指令");
  Role.FMercenaryOut = 1;
  Role.FMercenaries[0].Name = "ABCDEFGHIJKL";
  Role.FMercenaries[0].Level = 12;
  Role.FMercenaries[0].InUse = 1;
  Run(2019);
  ASSERT_NE(SessionSlot(&TPetsState::wb_MercenaryForm), nullptr);
  // The command created this window itself. The test hands it to the fixture's Owned list, after
  // the check above has ruled out null.
  Owned.push_back(SessionSlot(&TPetsState::wb_MercenaryForm));
  ASSERT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FRecords.size(), 1u);
  // The role's name has 12 letters and the window's record keeps the first 10.
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FRecords[0].Name, "ABCDEFGHIJ");
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FRecords[0].Level, 12);
  EXPECT_EQ(SessionSlot(&TPetsState::wb_MercenaryForm)->FMode, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"97 1A"});
}

TEST_F(CommandCompanion, InlayOffersItsTwoWays) {
  Run(2035);
  // SetUp made Choice the shared choice window, so the command fills this object, and its title
  // and rows can be read directly.
  EXPECT_EQ(Choice.FTitle, "镶嵌强化");
  ASSERT_EQ(Choice.FRows.size(), 2u);
  EXPECT_EQ(Choice.FRows[0].Text, "武防镶嵌");
  EXPECT_EQ(Choice.FRows[1].Text, "石头强化");
  EXPECT_TRUE(Choice.FShown);
}

}  // namespace
