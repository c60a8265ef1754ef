// The NPC table's look-ups by code, the visibility rule of map 8000, the copies that
// contests place and remove, and the flag pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldFixture.h"
#include "world/NPCManager.h"
#include "world/RankUnion.h"

namespace {

// Checks the NPC table by filling a manager that belongs to the fixture and reading slots, fields
// and figures back. The manager and the rank union are reached through globals that point at the
// fixture's members while a test runs, and the table is emptied before those pointers are cleared.
// Npc() hands out a reference into the table, so a test can set fields after the add and watch the
// same NPC through later calls.
class NpcLists : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    wb_NPCManager = &FNpcs;
    wb_RankUnion = &FUnion;
  }
  void TearDown() override {
    FNpcs.Clear();
    wb_RankUnion = nullptr;
    wb_NPCManager = nullptr;
    WorldFixture::TearDown();
  }
  Twb_NPC& Npc(uint16_t Key, uint16_t Code, int32_t X = 0, int32_t Y = 0) {
    Twb_NPC& n = *FNpcs.GetByIndex(FNpcs.AddNpc(Key, Code, "npc"));
    n.FX = X;
    n.FY = Y;
    return n;
  }
  Twb_NPCManager FNpcs;
  Twb_RankUnion FUnion;
};

TEST_F(NpcLists, LookUpsByCode) {
  // Slots 0-12, the code 500 in slots 3, 9 and 12.
  for (int i = 0; i <= 12; ++i) Npc(static_cast<uint16_t>(i), i == 3 || i == 9 || i == 12 ? 500 : 100, i * 10, 7);
  // The count starts at 1, so n = 0 and a fourth match both give -1.
  struct {
    int32_t code, n, slot;
  } const nth[] = {{500, 1, 3}, {500, 2, 9}, {500, 3, 12}, {500, 4, -1}, {500, 0, -1}, {600, 1, -1}};
  for (const auto& c : nth) EXPECT_EQ(FNpcs.IndexOfNthCode(c.code, c.n), c.slot) << c.n;
  // Code and both coordinates must fit. Slot 10 stands at (100, 7) with code 100, so asking for
  // code 500 there finds nothing.
  struct {
    int32_t code, x, y, slot;
  } const at[] = {{500, 90, 7, 9}, {500, 100, 7, -1}, {100, 100, 7, 10}, {500, 90, 8, -1}};
  for (const auto& c : at) EXPECT_EQ(FNpcs.IndexOfCodeAt(c.code, c.x, c.y), c.slot) << c.x;
  // The second argument is a key. Keys equal slots here, and key 4 carries code 100, so it does
  // not match.
  EXPECT_EQ(FNpcs.FindByCode(500, 9), 9);
  EXPECT_EQ(FNpcs.FindByCode(500, 4), -1);
}

TEST_F(NpcLists, TheExchangeNpcsStayHiddenOnMap8000) {
  struct {
    uint16_t map, code;
    uint8_t shown;
  } const cases[] = {{8000, 39003, 0}, {8000, 39007, 0}, {8000, 39004, 1}, {8001, 39003, 1}, {1000, 39007, 1}};
  for (const auto& c : cases) {
    // SetShown reads the map number, so the map is set first.
    FScene->FMapNo = c.map;
    Twb_NPC& n = Npc(1, c.code);
    n.SetShown(1);
    EXPECT_EQ(n.FShown, c.shown) << c.map << " " << c.code;
    n.SetShown(0);
    EXPECT_EQ(n.FShown, 0);
  }
}

TEST_F(NpcLists, CopiesArePlacedAndRemovedAndCounted) {
  Twb_NPC& source = Npc(5, 700, 10, 20);
  source.FName = "source";
  source.FFacing = 2;
  source.FMoveKind = 3;
  source.FWindow1 = {1, 2, 3, 4, 5};
  FNpcs.HandleNpcCopy(800, 100, 1, 200);  // a code not on the map
  EXPECT_EQ(FNpcs.FCount, 1);
  EXPECT_EQ(FNpcs.FCloneCount, 0);

  // The third argument is the action, 1 to place and 2 to remove; the values around it end up in
  // FX and FBY.
  FNpcs.HandleNpcCopy(700, 100, 1, 200);
  ASSERT_EQ(FNpcs.FCount, 2);
  EXPECT_EQ(FNpcs.FCloneCount, 1);
  const Twb_NPC& copy = *FNpcs.GetByIndex(1);
  EXPECT_EQ(copy.FKey, 5);
  EXPECT_EQ(copy.FName, "source");
  EXPECT_EQ(copy.FX, 100);
  EXPECT_EQ(copy.FBY, 200);
  EXPECT_EQ(copy.FFacing, 2);
  EXPECT_EQ(copy.FMoveKind, 3);
  EXPECT_EQ(copy.FWindow1[4], 5);
  EXPECT_EQ(copy.FShown, 1);

  FNpcs.HandleNpcCopy(700, 101, 2, 200);  // nothing stands there
  FNpcs.HandleNpcCopy(700, 100, 3, 200);  // no such kind
  EXPECT_EQ(FNpcs.FCount, 2);
  // Source and copy share code 700, so the position decides: the one at 100 goes, the source at 10
  // stays.
  FNpcs.HandleNpcCopy(700, 100, 2, 200);
  EXPECT_EQ(FNpcs.FCount, 1);
  EXPECT_EQ(FNpcs.FCloneCount, 0);
  EXPECT_EQ(FNpcs.GetByIndex(0), &source);
}

TEST_F(NpcLists, FlagPictures) {
  Twb_NPC& f36 = Npc(36, 41288);
  Twb_NPC& f37 = Npc(37, 41288);
  Twb_NPC& f38 = Npc(38, 41288);
  Twb_NPC& f39 = Npc(39, 41288);
  // Shares key 38 with a flag but not the code, and so keeps figure 0.
  Twb_NPC& other = Npc(38, 41000);
  FNpcs.ShowFlagStates(2, 1, 0);
  EXPECT_EQ(f38.GetFigure(), 41388);
  EXPECT_EQ(f39.GetFigure(), 41386);
  EXPECT_EQ(f36.GetFigure(), 41378);
  EXPECT_EQ(other.GetFigure(), 0);
  EXPECT_EQ(f38.FDisplayFigure, 41388);

  FNpcs.SetFlagPicture(36, 0);  // a picture 0 changes nothing
  EXPECT_EQ(f36.GetFigure(), 41378);
  FNpcs.SetFlagPictureOrNeutral(36, 41390, true);
  EXPECT_EQ(f36.GetFigure(), 41390);
  FNpcs.SetFlagPictureOrNeutral(36, 41390, false);
  EXPECT_EQ(f36.GetFigure(), 41378);

  // The champion's flag: state 0 with nothing remembered leaves it as it is.
  f37.FRecord.Word25 = 41111;
  FUnion.FStatueKind = 0;
  FNpcs.ShowRankUnionFlag();
  EXPECT_EQ(f37.GetFigure(), 41111);
  // The rows build on each other. State 0 finds 41387 remembered from state 1, so it sets the
  // neutral 41378 and forgets the picture; state 3 then changes nothing.
  struct {
    uint32_t state;
    int figure;
    uint32_t remembered;
  } const steps[] = {{2, 41390, 41390}, {1, 41387, 41387}, {0, 41378, 0}, {3, 41378, 0}};
  for (const auto& s : steps) {
    FUnion.FStatueKind = s.state;
    FNpcs.ShowRankUnionFlag();
    EXPECT_EQ(f37.GetFigure(), s.figure) << s.state;
    EXPECT_EQ(FUnion.FStatuePicture, s.remembered) << s.state;
  }
}

}  // namespace
