// After entering the world: the own map change (8), a character's jump (113), the
// follower's position fix (28) and the value lists (123, 118, 114), each also cut at
// every length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Folders.h"
#include "features/martial/DrillWugon.h"
#include "features/pets/cs_MercenaryForm.h"
#include "hud/ControlForm.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "support/OwnSender.h"
#include "support/TempFolder.h"
#include "world/Group.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Player.h"
#include "world/Wix_HighLevelSkill.h"
#include "WorldStageFixture.h"
#include "features/martial/MartialState.h"
#include "hud/HudState.h"

namespace {

using namespace worldstage;
using MapChange = WorldStage;

TEST_F(MapChange, TheOwnMapChangeClearsTheOldMapAndPlacesTheOwnCharacterWithWhatItCarries) {
  Twb_Man* other = wb_ManManager->GetByIndex(wb_ManManager->AddMan(501));
  ASSERT_NE(other, nullptr);
  Own()->SetSpeedLevel(25);
  Own()->SetEquipLook(1, 600, 2, 3);
  wb_Role1->FEquip[0] = {600, 2, 3, 0};
  wb_Role1->FGoodEvil = -40;
  Handle(8, MapEnter(2000, 640, 480, 6));
  ASSERT_NE(Own(), nullptr);
  EXPECT_EQ(Own()->FId, 10001);
  EXPECT_EQ(Own()->GetName(), "Hero");  // the known player stays
  EXPECT_EQ(Other(501), nullptr);
  EXPECT_EQ(wb_ManManager->FLiveCount, 1);
  EXPECT_EQ(Own()->GetX(), 640);
  EXPECT_EQ(Own()->GetY(), 480);
  EXPECT_EQ(Own()->FDir, 6);
  EXPECT_EQ(Own()->GetMapNo(), 2000);
  EXPECT_EQ(Own()->GetSpeed(), 330);
  EXPECT_EQ(Own()->FMorality, -40);
  EXPECT_EQ(Own()->FLook1.Item, 600);
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 2000);
  EXPECT_EQ(wb_SceneCtrl->FAwaitingPlacement, 1);
  EXPECT_EQ(Ctrl().FMapEntered, 1);
}

TEST_F(MapChange, TheArenaMapsCloseBothCharacterSheets) {
  ASSERT_NE(SessionSlot(&THudState::wb_InfoForm), nullptr);
  ASSERT_NE(SessionSlot(&THudState::wb_InfoForm2), nullptr);
  struct Case {
    uint16_t Map;
    bool Closed;
  };
  for (const Case c : {Case{17010, false}, Case{17011, true}, Case{17050, true}, Case{17090, true},
                       Case{17091, false}, Case{17001, false}, Case{2000, false}}) {
    SCOPED_TRACE(c.Map);
    SessionSlot(&THudState::wb_InfoForm)->SetVisible(true);
    SessionSlot(&THudState::wb_InfoForm)->FPage = 3;
    SessionSlot(&THudState::wb_InfoForm2)->SetVisible(true);
    Handle(8, MapEnter(c.Map, 640, 480, 6));
    ASSERT_EQ(wb_SceneCtrl->FMapNo, c.Map);
    EXPECT_EQ(SessionSlot(&THudState::wb_InfoForm)->Visible, !c.Closed);
    EXPECT_EQ(SessionSlot(&THudState::wb_InfoForm2)->Visible, !c.Closed);
    // The sheet opens on its first page next time.
    EXPECT_EQ(SessionSlot(&THudState::wb_InfoForm)->FPage, c.Closed ? 0 : 3);
  }
}

TEST_F(MapChange, ACutMapChangeChangesNothing) {
  const std::string full = MapEnter(2000, 640, 480, 6);
  for (size_t n = 0; n < full.size(); ++n) {
    Handle(8, full.substr(0, n));
    ASSERT_NE(Own(), nullptr) << n;
    EXPECT_EQ(Own()->GetMapNo(), 1000) << n;
    EXPECT_EQ(wb_SceneCtrl->FMapNo, 1000) << n;
  }
}

TEST_F(MapChange, AJumpMovesAnotherCharacterOnlyAndTheOwnOneIntoTheMapWithoutClearing) {
  Twb_Man* other = wb_ManManager->GetByIndex(wb_ManManager->AddMan(501));
  Handle(113, U32(501) + MapEnter(2000, 100, 200, 2));
  EXPECT_EQ(other->GetX(), 100);
  EXPECT_EQ(other->GetMapNo(), 2000);
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 1000);

  Handle(113, U32(10001) + MapEnter(2000, 300, 400, 2));
  EXPECT_EQ(Own()->GetX(), 300);
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 2000);
  EXPECT_EQ(Other(501), other);  // the old map's characters stay

  Handle(113, U32(777) + MapEnter(3000, 1, 1, 2));  // nobody has the id
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 2000);
}

TEST_F(MapChange, APositionFixWalksOnlyAFollowingMemberToAnEvenPoint) {
  Handle(28, U16(1201) + U16(900));
  EXPECT_EQ(Own()->FAction, 0);  // in no group
  Twb_Group group;
  Own()->FGroup = &group;
  Own()->FGroupLead = 1;
  Handle(28, U16(1201) + U16(900));
  EXPECT_EQ(Own()->FAction, 0);  // the leader
  Own()->FGroupLead = 0;
  Handle(28, U16(1211) + U16(900));
  EXPECT_EQ(Own()->FAction, 1);
  EXPECT_EQ(Own()->FGoalX, 1212);
  EXPECT_EQ(Own()->FGoalY, 900);
  Own()->FGroup = nullptr;
}

TEST_F(MapChange, TheAttributeListStoresEachValueAndRefusesOneThatDoesNotFit) {
  Handle(123, std::string(1, 60) + Value5(1, 4'000'000'000u) + std::string(1, 69) + Value5(0, static_cast<uint32_t>(-5)));
  EXPECT_EQ(wb_Role1->FMoney, 4'000'000'000u);
  EXPECT_EQ(wb_Role1->FGoodEvil, -5);
  // Flag 0 reads the same bytes as -294,967,296: money refuses it, and the entry
  // after it still holds.
  Handle(123, std::string(1, 60) + Value5(0, 4'000'000'000u) + std::string(1, 74) + Value5(0, 9));
  EXPECT_EQ(wb_Role1->FMoney, 4'000'000'000u);
  EXPECT_EQ(wb_Role1->FLevel, 9);
  // The sect id goes to the own figure's record.
  Handle(123, std::string(1, 65) + Value5(0, 12));
  EXPECT_EQ(Own()->FPlayer->FSectId, 12);
}

TEST_F(MapChange, TheAttributeListSetsOnlyTheSettableCodes) {
  wb_Role1->FMoney = 5;
  Handle(123, std::string(1, 53) + Value5(1, 500) + std::string(1, 100) + Value5(1, 7) + std::string(1, 85) +
                  Value5(1, 70000) + std::string(1, 60) + Value5(1, 99));
  EXPECT_EQ(wb_Role1->FMoney, 99u);
  EXPECT_EQ(wb_Role1->FMaxLoadBonus, 0);
  EXPECT_EQ(wb_Role1->FBasicSkills[0].Level, 0);
  EXPECT_EQ(wb_Role1->FArtSlots[0], 0);
}

TEST_F(MapChange, AnAttributeEntryOutOfRangeLosesOnlyItself) {
  // Each entry (code, flag, value) with what the record holds after the whole list.
  struct TEntry {
    uint8_t Code;
    uint8_t Flag;
    uint32_t Value;
  };
  const std::vector<TEntry> list = {
      {52, 1, 300},                             // satiety is a byte: refused
      {53, 0, static_cast<uint32_t>(-1)},       // not settable, never checked
      {21, 1, 400},                             // essence maximum
      {99, 1, 70000},                           // an art slot: not settable
      {60, 0, 4'000'000'000u},                  // money, negative when signed: refused
      {129, 1, 1},                              // a basic skill: not settable
      {74, 0, static_cast<uint32_t>(-3)},       // level is signed
      {211, 1, 5},                              // a life skill: not settable
      {69, 0, 40000},                           // good/evil is 16-bit signed: refused
      {190, 1, 300},                            // a life skill, out of its range: ignored
      {54, 1, 77},                              // hydration
      {63, 1, 1},                               // addresses nothing
      {61, 1, 4'000'000'000u},                  // fame, unsigned
  };
  wb_Role1->FSatiety = 11;
  wb_Role1->FMoney = 5;
  wb_Role1->FGoodEvil = -40;
  std::string payload;
  for (const TEntry& e : list) payload += std::string(1, static_cast<char>(e.Code)) + Value5(e.Flag, e.Value);
  Handle(123, payload);
  EXPECT_EQ(wb_Role1->FSatiety, 11);
  EXPECT_EQ(wb_Role1->FMaxLoadBonus, 0);
  EXPECT_EQ(wb_Role1->FEssenceMax, 400);
  EXPECT_EQ(wb_Role1->FArtSlots[14], 0);
  EXPECT_EQ(wb_Role1->FMoney, 5u);
  EXPECT_EQ(wb_Role1->FBasicSkills[14].Exp, 0u);
  EXPECT_EQ(wb_Role1->FLevel, -3);
  EXPECT_EQ(wb_Role1->FLifeSkills[10].Exp, 0u);
  EXPECT_EQ(wb_Role1->FGoodEvil, -40);
  EXPECT_EQ(wb_Role1->FLifeSkills[0].Level, 0);
  EXPECT_EQ(wb_Role1->FHydration, 77);
  EXPECT_EQ(wb_Role1->FFame, 4'000'000'000u);
  EXPECT_EQ(Ctrl().FStage, 3);
}

TEST_F(MapChange, TheSkillAndSlotListsStoreTheirValuesAndAnswerProbes) {
  auto entry118 = [](uint8_t kind, uint8_t index, uint8_t field, int32_t v) {
    return std::string{static_cast<char>(kind), static_cast<char>(index), static_cast<char>(field)} +
           Value5(0, static_cast<uint32_t>(v));
  };
  Sent();
  Handle(118, entry118(100, 2, 1, 55) + entry118(181, 49, 4, 1234) + entry118(190, 10, 1, 100));
  EXPECT_EQ(wb_Role1->FBasicSkills[2].Level, 55);
  EXPECT_EQ(wb_Role1->FArts[49].ArtNo, 1234);
  EXPECT_EQ(wb_Role1->FLifeSkills[10].Level, 100);
  EXPECT_TRUE(Sent().empty());
  Ctrl().DispatchServerMessage(118, entry118(181, 3, 5, 0));
  EXPECT_EQ(Sent().size(), 1u);  // the probe's answer
  Handle(118, entry118(181, 50, 4, 1));  // past the records: refused
  Handle(114, std::string{62, 5} + Value5(0, 1) + std::string{85, 14} + Value5(0, 999));
  EXPECT_EQ(wb_Role1->FStatus[5], 1);
  EXPECT_EQ(Own()->FStateByte1 & 0x01, 0x01);
  EXPECT_EQ(wb_Role1->FArtSlots[14], 999);
  Handle(114, std::string{62, 28} + Value5(0, 1));  // no status effect 28
  const std::string list = entry118(100, 1, 2, 7) + entry118(190, 1, 3, 0);
  for (size_t n = 0; n < list.size(); ++n) Handle(118, list.substr(0, n));
  EXPECT_EQ(Ctrl().FStage, 3);
}

TEST_F(MapChange, AMissingServerFileIsLoggedNotRaised) {
  TTempFolder folder;
  const std::string before = wb_ProgramFolder;
  wb_ProgramFolder = folder.Client();
  EXPECT_NO_THROW(Ctrl().CheckServerIni());
  folder.Put("server.ini", "[server]\n");
  EXPECT_NO_THROW(Ctrl().CheckServerIni());
  wb_ProgramFolder = before;
}

TEST_F(MapChange, Map2496IsTimedAndMap66EndsTheStall) {
  Twb_ControlForm panel;
  Twb_ControlForm* before = wb_ControlForm;
  wb_ControlForm = &panel;
  panel.FWarValue = 5;
  Ctrl().DispatchServerMessage(8, MapEnter(2496, 300, 300, 4));
  EXPECT_EQ(panel.FMap2496Time, wb_NowTime);
  EXPECT_EQ(panel.FWarValue, 0);
  Sent();
  TOwnSender sender;
  Twb_MsgSender* beforeSender = wb_MsgSender;
  if (!wb_MsgSender) wb_MsgSender = sender.get();
  wb_Role1->FAutoMode = 1;
  Ctrl().DispatchServerMessage(8, MapEnter(66, 300, 300, 4));
  EXPECT_EQ(panel.FMap2496Time, 0u);
  EXPECT_EQ(wb_Role1->FAutoMode, 0);
  bool stall = false;
  std::string seen;
  for (const std::string& m : Sent()) {
    stall = stall || m == std::string("\xA0\x19", 2);
    seen += std::to_string(static_cast<uint8_t>(m[0])) + " ";
  }
  EXPECT_TRUE(stall) << seen;
  wb_MsgSender = beforeSender;
  wb_ControlForm = before;
}

// The windows bound to the old map go with the move to map 66: the drill form closes,
// the mercenary list is hidden and the automatic skill work that has not begun a step
// ends; elsewhere they stay.
TEST_F(MapChange, Map66ClosesTheWindowsOfTheOldMap) {
  struct Case {
    uint16_t Map;
    bool Closed;
  };
  for (const Case c : {Case{2000, false}, Case{66, true}}) {
    SCOPED_TRACE(c.Map);
    Tcs_MercenaryForm& mercenaries = Tcs_MercenaryForm::Ensure();
    mercenaries.SetVisible(true);
    SessionState<TMartialState>()->wb_DrillWugon = new TOzm_DrillWugon();
    wb_MenuHandler->AddForm(SessionSlot(&TMartialState::wb_DrillWugon));
    ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FRunning = 1;
    Own()->FWorkState = 2;
    Ctrl().DispatchServerMessage(8, MapEnter(c.Map, 300, 300, 4));
    wb_MenuHandler->ProcessQueues();
    EXPECT_EQ(SessionSlot(&TMartialState::wb_DrillWugon) == nullptr, c.Closed);
    EXPECT_EQ(!mercenaries.Visible, c.Closed);
    EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FRunning == 0, c.Closed);
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FRunning = 0;
    if (SessionSlot(&TMartialState::wb_DrillWugon)) SessionSlot(&TMartialState::wb_DrillWugon)->Close();
    wb_MenuHandler->ProcessQueues();
  }
}

}  // namespace

namespace {

using namespace worldstage;
using PlacedMapChange = WorldStage;

// The campfire of the old map (184/21) and its pictures go with the map change; the
// table is the world's and stays, empty.
TEST_F(PlacedMapChange, TheMapChangeFreesThePlacedObjects) {
  Handle(184, std::string{21, 0x11, 0x27, 0, 0, static_cast<char>(0xB0), 4, static_cast<char>(0x84), 3});
  TOzm_ItemNpcManager* const table = SessionSlot(&TWorldState::wb_ItemNpcManager);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->IndexOfId(10001, TOzm_ItemNpc::kCampfire), 0);
  EXPECT_TRUE(table->PicturesLoaded(TOzm_ItemNpc::kCampfire));
  Handle(8, MapEnter(2000, 640, 480, 6));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ItemNpcManager), table);
  EXPECT_EQ(table->Count(), 0);
  EXPECT_EQ(table->Top(), 0);
  EXPECT_EQ(table->IndexOfId(10001, TOzm_ItemNpc::kCampfire), -1);
  EXPECT_FALSE(table->PicturesLoaded(TOzm_ItemNpc::kCampfire));
}

}  // namespace
