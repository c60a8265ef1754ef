// The character table: slots taken and given back, the used range trimmed, the full
// table, one character per id, the name filter and the ids around the own character.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "world/FactionManager.h"
#include "world/OrgManager.h"
#include "support/ModuleSession.h"
#include "world/WorldState.h"

namespace {

using ManManagerTest = WorldFixture;

// One step of a sequence: add or remove an id, and what the table looks like after it.
struct TStep {
  char Op;  // 'a' add, 'r' remove
  int32_t Id;
  int32_t Slot;  // what AddMan answers (add steps)
  int32_t Count;
  int32_t Live;
};

TEST_F(ManManagerTest, SlotsAreReusedLowestFirstAndTheUsedRangeIsTrimmed) {
  const std::vector<TStep> steps = {
      {'a', 1, 0, 1, 1}, {'a', 2, 1, 2, 2}, {'a', 3, 2, 3, 3},
      {'a', 2, 1, 3, 3},  // present: its slot, nothing counted
      {'r', 2, -1, 3, 2}, // a hole below the end leaves the range
      {'a', 4, 1, 3, 3},  // the hole is filled first
      {'r', 3, -1, 2, 2}, // the last slot: trimmed
      {'r', 1, -1, 2, 1}, // slot 1 still holds 4
      {'r', 9, -1, 2, 1}, // absent: nothing
      {'a', 5, 0, 2, 2},
      {'r', 4, -1, 1, 1},
      {'r', 5, -1, 0, 0}, // the last one: back to empty
  };
  for (size_t i = 0; i < steps.size(); ++i) {
    const TStep& s = steps[i];
    SCOPED_TRACE("step " + std::to_string(i));
    if (s.Op == 'a') {
      EXPECT_EQ(FMans->AddMan(s.Id), s.Slot);
      EXPECT_EQ(FMans->GetByIndex(s.Slot)->FId, s.Id);
    } else {
      FMans->RemoveMan(s.Id);
      EXPECT_EQ(FMans->IndexOfId(s.Id), -1);
    }
    EXPECT_EQ(FMans->FCount, s.Count);
    EXPECT_EQ(FMans->FLiveCount, s.Live);
  }
}

TEST_F(ManManagerTest, TrimmingSkipsEveryHoleBelowTheLastSlot) {
  for (int32_t id = 1; id <= 5; ++id) FMans->AddMan(id);
  FMans->RemoveMan(2);
  FMans->RemoveMan(4);
  FMans->RemoveMan(3);
  EXPECT_EQ(FMans->FCount, 5);
  FMans->RemoveMan(5);
  EXPECT_EQ(FMans->FCount, 1);
  EXPECT_EQ(FMans->GetByIndex(1), nullptr);
}

TEST_F(ManManagerTest, OutsideTheUsedRangeAndInAHoleThereIsNoCharacter) {
  for (int32_t id = 1; id <= 3; ++id) FMans->AddMan(id);
  FMans->RemoveMan(2);
  EXPECT_EQ(FMans->GetByIndex(-1), nullptr);
  EXPECT_EQ(FMans->GetByIndex(3), nullptr);
  EXPECT_EQ(FMans->GetByIndex(1), nullptr);
  EXPECT_EQ(FMans->IndexOfId(2), -1);
}

TEST_F(ManManagerTest, AFullTableTakesNoNewCharacterButStillFindsItsOwn) {
  for (int32_t id = 0; id < Twb_ManManager::kSlots; ++id) ASSERT_EQ(FMans->AddMan(10'000 + id), id);
  EXPECT_EQ(FMans->AddMan(99), -1);
  EXPECT_EQ(FMans->FCount, Twb_ManManager::kSlots);
  EXPECT_EQ(FMans->FLiveCount, Twb_ManManager::kSlots);
  EXPECT_EQ(FMans->AddMan(10'000 + 1234), 1234);
  EXPECT_EQ(FMans->FindSlot(99), std::make_pair(false, -1));
  FMans->RemoveMan(10'000 + 7);
  EXPECT_EQ(FMans->AddMan(99), 7);
}

TEST_F(ManManagerTest, AHoleBelowACharacterNeverGetsASecondCharacterOfItsId) {
  for (int32_t id = 1; id <= 3; ++id) FMans->AddMan(id);
  FMans->RemoveMan(1);  // slot 0 is a hole below the character of id 3
  EXPECT_EQ(FMans->FindSlot(3), std::make_pair(false, 2));
  EXPECT_EQ(FMans->AddMan(3), 2);
  EXPECT_EQ(FMans->FLiveCount, 2);
  EXPECT_EQ(FMans->GetByIndex(0), nullptr);
  EXPECT_EQ(FMans->FindSlot(7), std::make_pair(true, 0));
}

// For each id, the first slot in the used range holding it, found by one walk.
std::map<int32_t, int32_t> WalkTheUsedRange(const Twb_ManManager& t) {
  std::map<int32_t, int32_t> first;
  for (int32_t i = 0; i < t.FCount; ++i)
    if (const Twb_Man* m = t.GetByIndex(i)) first.emplace(m->FId, i);
  return first;
}

TEST_F(ManManagerTest, LookUpsAgreeWithAWalkOverTheUsedRangeThroughAnyChurn) {
  std::mt19937 rng(3);
  std::uniform_int_distribution<int32_t> pick(0, 3999);
  std::vector<int32_t> pool(4000);
  for (auto& id : pool) id = static_cast<int32_t>(rng());
  for (int op = 0; op < 20'000; ++op) {
    const int32_t id = pool[static_cast<size_t>(pick(rng))];
    if (rng() % 3 == 0)
      FMans->RemoveMan(id);
    else
      FMans->AddMan(id);
    if (op % 500 != 0) continue;
    const auto walked = WalkTheUsedRange(*FMans);
    for (int32_t p : pool) {
      const auto it = walked.find(p);
      ASSERT_EQ(FMans->IndexOfId(p), it == walked.end() ? -1 : it->second) << "op " << op;
    }
  }
  // Emptied again, nothing is found.
  for (int32_t p : pool) FMans->RemoveMan(p);
  EXPECT_EQ(FMans->FCount, 0);
  for (int32_t p : pool) ASSERT_EQ(FMans->IndexOfId(p), -1);
}

TEST_F(ManManagerTest, ANewCharacterIsBoundToItsKnownPlayer) {
  const int32_t known = FPlayers->AddPlayer(42);
  FPlayers->GetByIndex(known)->SetName("Known");
  EXPECT_EQ(Add(42)->GetName(), "Known");
  // An id the directory does not know gets a record of its own.
  Twb_Man* fresh = Add(43);
  ASSERT_NE(fresh->FPlayer, nullptr);
  EXPECT_EQ(fresh->FPlayer, FPlayers->GetByIndex(FPlayers->IndexOfId(43)));
  EXPECT_EQ(FPlayers->FCount, 2);
}

TEST_F(ManManagerTest, TheGameMastersHelpersWalkFastOnlyForAGameMaster) {
  TModuleSession world;  // the world the game-master flag belongs to
  EXPECT_EQ(Add(341)->FSpeed, Twb_Man::kNormalSpeed);
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  EXPECT_EQ(Add(1066)->FSpeed, 1000);
  EXPECT_EQ(Add(1067)->FSpeed, Twb_Man::kNormalSpeed);
}

TEST_F(ManManagerTest, RemovingTheOwnCharacterLeavesNoOwnCharacter) {
  AddOwn(5);
  FMans->RemoveMan(5);
  EXPECT_EQ(FMans->FOwnMan, nullptr);
  EXPECT_EQ(FMans->GetOwnWalkDirection(), -1);
}

TEST_F(ManManagerTest, TheOwnWalkDirectionIsKnownOnlyWhileWalking) {
  Twb_Man* own = AddOwn(5);
  own->FDir = 6;
  EXPECT_EQ(FMans->GetOwnWalkDirection(), -1);
  own->FAction = 1;
  EXPECT_EQ(FMans->GetOwnWalkDirection(), 6);
}

TEST_F(ManManagerTest, NamesFiltersDoubleByteCodesBlanksAndNuls) {
  struct TCase {
    std::string In;
    std::string Out;
  };
  const std::vector<TCase> cases = {
      {"Abc_12", "Abc_12"},                                  // plain ASCII stays
      {"a\xA1\x40z", "a!&z"},                                // a listed code
      {"\xA4\xA4\xA4\x40", "\xA4\xA4\xA4\x40"},              // Big5 characters stay
      {"\x81\x40", "$&"},                                    // no Big5 code
      {"\xC8\x58", "\\("},                                   // Big5, but listed
      {"\xFA\x41", "}&"},                                    // lead 0xFA
      {std::string("a b\0c", 5), "a$b!c"},                   // blank and NUL
      {"abc\xA4", ""},                                       // a lead byte at the end
  };
  for (const TCase& c : cases) EXPECT_EQ(Twb_ManManager::NormaliseName(c.In), c.Out) << c.In;
}

TEST_F(ManManagerTest, SectAndOrganisationNamesComeFromTheirTables) {
  TModuleSession tables;  // the world the test lends its tables to
  Twb_FactionManager sects;
  Twb_OrgManager orgs;
  sects.Items[0] = std::make_unique<Twb_Faction>(Twb_Faction{12, "SectTwelveLong"});
  sects.Top = sects.Count = 1;
  orgs.Items[3] = std::make_unique<Twb_Organization>(Twb_Organization{7, "Org7"});
  orgs.Top = 4;
  orgs.Count = 1;
  SessionValue(&TWorldState::wb_FactionManager) = &sects;
  SessionValue(&TWorldState::wb_OrgManager) = &orgs;
  EXPECT_EQ(FMans->GetSectName(12), "SectTwelveLong");
  EXPECT_EQ(FMans->GetSectName(13), "");
  EXPECT_EQ(FMans->GetOrgName(7), "Org7");

  Twb_Man* m = Add(1);
  m->FPlayer->FSectId = 12;
  m->FPlayer->FOrgId = 7;
  Twb_Player* away = FPlayers->GetByIndex(FPlayers->AddPlayer(2));  // known, not on the map
  away->FSectId = 12;
  away->SetOrgName("Old");
  FMans->RefreshSectNames();
  FMans->RefreshOrgNames();
  EXPECT_EQ(m->FPlayer->FSectName, "SectTwel");  // cut to 8 bytes
  EXPECT_EQ(away->FSectName, "SectTwel");
  EXPECT_EQ(m->FPlayer->FOrgName, "Org7");
  EXPECT_EQ(away->FOrgName, "");
  SessionValue(&TWorldState::wb_FactionManager) = nullptr;
  SessionValue(&TWorldState::wb_OrgManager) = nullptr;
}

TEST_F(ManManagerTest, InABattleAtMost250CharactersAroundTheOwnOneAreCollected) {
  FScene->FSceneKind = 2;
  Twb_Man* own = AddOwn(1, 1000, 1000);
  own->FMapNo = 5;
  const auto place = [&](int32_t id, int32_t x, int32_t y, uint16_t map = 5) {
    Twb_Man* m = Add(id, x, y);
    m->FMapNo = map;
    return m;
  };
  // The rectangle reaches 400 left and right and 300 up and down, left and top
  // included.
  place(2, 600, 700);
  place(3, 1400, 1000);  // right edge: outside
  place(4, 1000, 1300);  // bottom edge: outside
  place(5, 1000, 1000, 6);  // another map
  place(6, 1000, 1000)->FOnCartId = 9;  // on a cart
  std::array<int32_t, Twb_ManManager::kNearbyRoom> ids{};
  ASSERT_EQ(FMans->CollectNearbyIds(ids), 1);
  EXPECT_EQ(ids[0], 2);
  for (int32_t id = 100; id < 400; ++id) place(id, 1000, 1000);
  EXPECT_EQ(FMans->CollectNearbyIds(ids), 250);
  EXPECT_EQ(ids[249], 348);
}

TEST_F(ManManagerTest, OnTheTileMapAtMost251DrawnCharactersAreCollected) {
  Twb_Man* own = AddOwn(1);
  FMap->AddDrawOrder(own, 0, 0, 0);
  FMap->AddDrawOrder(nullptr, 3, 0, 1);  // a map component
  Add(2)->FOnCartId = 4;
  FMap->AddDrawOrder(FMans->GetByIndex(FMans->IndexOfId(2)), 0, 0, 2);
  for (int32_t id = 100; id < 400; ++id) FMap->AddDrawOrder(Add(id), 0, 0, id);
  std::array<int32_t, Twb_ManManager::kNearbyRoom> ids{};
  ASSERT_EQ(FMans->CollectNearbyIds(ids), 251);
  EXPECT_EQ(ids[0], 100);
  EXPECT_EQ(ids[250], 350);
}

}  // namespace
