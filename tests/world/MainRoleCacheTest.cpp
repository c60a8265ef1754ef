// The composer's caches: entry names, lookup and load of one direction, the
// round-robin slot choice and the trim that keeps a cache under its byte budget.
#include <gtest/gtest.h>

#include "FigureWorld.h"

using namespace figureworld;

namespace {

// Figure 1's body for actions 1-7: every frame is 10 x 1 pixels, so each loaded
// direction holds 10 bytes.
std::vector<fixtures::TMrgEntry> TenByteBodies() {
  std::vector<fixtures::TMrgEntry> e;
  for (int a = 1; a <= 7; ++a) e.push_back({"role\\m10000.cp" + std::to_string(a), Entry(Solid(10, 1, 0, 0))});
  return e;
}

}  // namespace

class CacheTest : public TFigureWorld {};

TEST_F(CacheTest, SecondLookupHitsTheSlotWithoutLoading) {
  WriteArchive("role/girl.mrg", {{"role\\g10000.cp3", Entry(Solid(5, 4, 0, 0), 2)}});
  Make();
  int a = -2, b = -2;
  role->GetBodyLayout(128, 3, 6, false, a);
  const int64_t bytes = role->BodyBytes();
  role->GetBodyLayout(128, 3, 6, false, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, a);
  EXPECT_EQ(bytes, 2 * 20);  // only direction 6: two frames of 5 x 4
  EXPECT_EQ(role->BodyBytes(), bytes);
  EXPECT_EQ(role->BodySlotsUsed(), 1);
}

TEST_F(CacheTest, LookupsThatFindNothingAnswerMinusOne) {
  WriteArchive("role/boy01.mrg", {{"role\\m10000.cp1", Entry(Solid(1, 1, 0, 0))}});
  Make();
  int slot = 0;
  role->GetBodyLayout(10, 1, 0, false, slot);  // no archive for figure 10
  EXPECT_EQ(slot, -1);
  role->GetBodyLayout(1, 2, 0, false, slot);  // no such entry
  EXPECT_EQ(slot, -1);
  role->GetBodyLayout(1, 1, 8, false, slot);  // no direction 8
  EXPECT_EQ(slot, -1);
  role->GetSpriteLayout(10598, 7, 0, slot);  // sprite actions end at 6
  EXPECT_EQ(slot, -1);
  EXPECT_EQ(role->BodySlotsUsed(), 0);
  EXPECT_EQ(role->BodyBytes(), 0);
}

// Directions of different sizes and contents: the packed bytes of the asked one are
// found behind the others', and its frames keep their records.
TEST_F(CacheTest, UnpacksOnlyTheAskedDirection) {
  std::vector<TLayoutFrameSpec> frames;
  for (int d = 0; d < 8; ++d)
    for (int f = 0; f < 3; ++f) {
      TLayoutFrameSpec fr = Solid(d + 1, f + 1, -d, f, static_cast<uint8_t>(10 * d + f + 1));
      fr.Pixels[0] = 99;
      frames.push_back(fr);
    }
  WriteArchive("role/boy01.mrg", {{"role\\m10000.cp2", fixtures::BuildLayoutEntry(Palette({0x1234}), frames)}});
  Make();
  int slot = -1;
  role->GetBodyLayout(1, 2, 5, false, slot);
  ASSERT_GE(slot, 0);
  const TBodySlot& s = role->BodySlot(slot);
  ASSERT_EQ(s.FrameCount, 3);
  EXPECT_EQ(s.BlockSize, 6 * (1 + 2 + 3));
  EXPECT_EQ(s.Palette[1], 0x1234);
  for (int f = 0; f < 3; ++f) {
    EXPECT_EQ(s.Frames[f].Width, 6);
    EXPECT_EQ(s.Frames[f].Height, f + 1);
    EXPECT_EQ(s.Frames[f].OffsetX, -5);
    EXPECT_EQ(s.Frames[f].OffsetY, f);
    EXPECT_EQ(s.FramePixels(f)[0], 99);
    EXPECT_EQ(s.FramePixels(f)[6 * (f + 1) - 1], 50 + f + 1);
  }
}

TEST_F(CacheTest, EntryNamesFollowTheFigureTable) {
  WriteArchive("role/girl.mrg", {{"role\\g10000.cp3", Entry(Solid(1, 1, 0, 0))},
                                 {"role\\g10s.cp3", Entry(Solid(2, 1, 0, 0))}});
  WriteArchive("role/boy01.mrg", {{"role\\m1MA01.cp2", Entry(Solid(3, 1, 0, 0))}});
  WriteArchive("role/boy04.mrg", {{"role\\m4MB02.cp3", Entry(Solid(4, 1, 0, 0))}});
  WriteArchive("role/boy10.mrg", {{"role\\B1WA01.cp1", Entry(Solid(5, 1, 0, 0))}});
  WriteArchive("role/Horse.mrg", {{"role\\m10000.cp8", Entry(Solid(6, 1, 0, 0))}});
  WriteArchive("role/boy06.mrg", {{"role\\m60000.cp8", Entry(Solid(7, 1, 0, 0))}});
  items.push_back(Item(20001, "MA0103", "ma0102"));
  items.push_back(Item(20002, "", "MB0200"));
  items.push_back(Item(20003, "", "WA0105"));
  boys1.push_back(PartPalette("M1MA01", 0x100));
  Make();
  int slot = -1, colour = -1;
  role->GetBodyLayout(128, 3, 0, false, slot);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role->BodySlot(slot).Frames[0].Width, 1);
  role->GetBodyLayout(128, 3, 0, true, slot);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role->BodySlot(slot).Frames[0].Width, 2);
  role->GetPartLayout(1, 2, 0, 20001, slot, colour);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(colour, 2);  // the male key, upper-cased
  EXPECT_EQ(role->Palette(role->PartSlot(slot).PaletteIndex).Name, "M1MA01");
  // Figure 4 shows the MB family's action 3 for action 2.
  role->GetPartLayout(4, 2, 0, 20002, slot, colour);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role->PartSlot(slot).Frames[0].Width, 4);
  EXPECT_EQ(role->PartSlot(slot).Key.Action, 3);
  role->GetPartLayout(20, 1, 0, 20003, slot, colour);  // figure 20 takes the family default WA0100
  ASSERT_GE(slot, 0);
  EXPECT_EQ(colour, 0);
  EXPECT_EQ(role->PartSlot(slot).PaletteIndex, 0);  // no record B1WA01: record 0
  // Riding: figure 1 looks in the riding archive, figure 6 in its own.
  role->GetBodyLayout(1, 8, 0, false, slot);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role->BodySlot(slot).Frames[0].Width, 6);
  role->GetBodyLayout(6, 8, 0, false, slot);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role->BodySlot(slot).Frames[0].Width, 7);
}

TEST_F(CacheTest, SpritesComeFromTheFirstArchiveThatHasThem) {
  WriteArchive("role/NPC08.mrg", {{"role\\10598s.cp", Entry(Solid(1, 1, 0, 0), 1, Palette({0x2222}))},
                                  {"role\\0007w-s.cp", Entry(Solid(1, 1, 0, 0), 1, Palette({0x3333}))}});
  WriteArchive("pic/npc14.mrg", {{"role\\10598s.cp", Entry(Solid(1, 1, 0, 0), 1, Palette({0x4444}))},
                                 {"role\\66002.cp", Entry(Solid(1, 1, 0, 0), 1, Palette({0x5555}))}});
  Make();
  int slot = -1;
  role->GetSpriteLayout(10598, 2, 3, slot);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role->SpriteSlot(slot).Palette[1], 0x2222);
  role->GetSpriteLayout(7, 5, 3, slot);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role->SpriteSlot(slot).Palette[1], 0x3333);
  role->GetSpriteLayout(66002, 4, 0, slot);
  ASSERT_GE(slot, 0);
  EXPECT_EQ(role->SpriteSlot(slot).Palette[1], 0x5555);
  EXPECT_EQ(FormatSpriteCode(7), "0007");
  EXPECT_EQ(FormatSpriteCode(70), "0070");
  EXPECT_EQ(FormatSpriteCode(700), "0700");
  EXPECT_EQ(FormatSpriteCode(10598), "10598");
}

// Trims of the body cache (400 slots, never wrapped here): entries of 10 bytes each.
TEST_F(CacheTest, TrimKeepsTheNewestUnderTheBudget) {
  WriteArchive("role/boy01.mrg", TenByteBodies());
  Make();
  struct TCase {
    int Budget;
    int Loads;                  // actions 1, 2, ... in direction 0
    std::vector<int> Actions;   // what the slots hold afterwards, from slot 0
    int Cursor;
  };
  const TCase cases[] = {
      {30, 4, {2, 3, 4}, 2},      // the oldest goes, the rest move down
      {45, 6, {3, 4, 5, 6}, 3},   // two go at once
      {5, 3, {3}, 0},             // a budget below one entry keeps the newest alone
      {1000, 5, {1, 2, 3, 4, 5}, 4},
  };
  for (const TCase& c : cases) {
    for (int s = 0; s < Tmainrole::kBodySlots; ++s) role->FreeBodySlot(s);
    role->FBodyBudget = c.Budget;
    int slot = -1;
    for (int a = 1; a <= c.Loads; ++a) role->GetBodyLayout(1, a, 0, false, slot);
    SCOPED_TRACE("budget " + std::to_string(c.Budget));
    EXPECT_EQ(slot, c.Cursor);
    EXPECT_EQ(role->BodyCursor(), c.Cursor);
    ASSERT_EQ(role->BodySlotsUsed(), static_cast<int>(c.Actions.size()));
    for (size_t i = 0; i < c.Actions.size(); ++i) EXPECT_EQ(role->BodySlot(static_cast<int>(i)).Key.Action, c.Actions[i]);
    EXPECT_EQ(role->BodyBytes(), 10 * static_cast<int64_t>(c.Actions.size()));
  }
}

// The part cache (300 slots) with 1-byte parts: 40 part codes in 8 directions.
class PartRoundRobin : public TFigureWorld {
 protected:
  void SetUp() override {
    TFigureWorld::SetUp();
    std::vector<fixtures::TMrgEntry> parts;
    for (int i = 0; i < 40; ++i) {
      const std::string code = "XA" + std::string(i < 10 ? "0" : "") + std::to_string(i);
      items.push_back(Item(static_cast<uint16_t>(20000 + i), "", code + "00"));
      parts.push_back({"role\\m1" + code + ".cp1", Entry(Solid(1, 1, 0, 0))});
    }
    WriteArchive("role/boy01.mrg", std::move(parts));
    Make();
  }
  int Load(int n) {
    int slot = -1, colour = -1;
    role->GetPartLayout(1, 1, n % 8, static_cast<uint16_t>(20000 + n / 8), slot, colour);
    return slot;
  }
};

TEST_F(PartRoundRobin, AFullCacheWrapsToSlotZero) {
  for (int n = 0; n < 300; ++n) ASSERT_EQ(Load(n), n);
  EXPECT_EQ(role->PartCursor(), 299);
  EXPECT_EQ(Load(300), 0);
  EXPECT_EQ(role->PartCursor(), 0);
  EXPECT_EQ(Load(301), 1);
  EXPECT_EQ(role->PartSlotsUsed(), 300);
  EXPECT_EQ(role->PartBytes(), 300);
  // The entry loaded third still answers from its own slot.
  EXPECT_EQ(Load(2), 2);
  EXPECT_EQ(role->PartBytes(), 300);
}

// After the wrap the entries behind the cursor are the oldest: they go first.
TEST_F(PartRoundRobin, TrimDropsTheEntriesAfterTheCursorFirst) {
  for (int n = 0; n < 300; ++n) Load(n);
  const TPartKey third = role->PartSlot(3).Key;
  role->FPartBudget = 298;
  EXPECT_EQ(Load(300), 0);
  EXPECT_EQ(role->PartCursor(), 0);
  EXPECT_EQ(role->PartSlotsUsed(), 298);
  EXPECT_EQ(role->PartBytes(), 298);
  EXPECT_TRUE(role->PartSlot(1).Key == third);
  EXPECT_TRUE(role->PartSlot(298).Key.Empty());
}

// A trim moves the kept entries down: asked again, each is found in its new slot
// without being loaded again, not in the slot it had when it was asked last.
TEST_F(PartRoundRobin, EntriesAskedAgainAreFoundWhereATrimMovedThem) {
  for (int n = 0; n < 300; ++n) ASSERT_EQ(Load(n), n);
  role->FPartBudget = 298;
  EXPECT_EQ(Load(300), 0);
  for (int n = 3; n < 300; ++n) {
    const int slot = Load(n);
    ASSERT_EQ(slot, n - 2) << n;
    EXPECT_EQ(role->PartSlot(slot).Key.Direction, n % 8);
  }
  EXPECT_EQ(role->PartBytes(), 298);
  EXPECT_EQ(role->PartCursor(), 0);
}
