/*
 * Checks the cache of decoded 8-bit pictures, which keeps them in numbered slots linked in order
 * of last use. A request carries a key, the archive entry to decode on a miss, and a hint: the
 * slot where the key was last found, written back by the cache. Two limits push out the tail: the
 * byte budget, which frees the picture, and the number of slots, which reuses the slot and its
 * picture object for the new key.
 */
#include "engine/pictures/CachePictures.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CacheTestUtil.h"
#include "LogCapture.h"
#include "engine/MrgFile.h"

namespace {

// An 8-bit entry of W x H pixels all of palette colour Colour.
std::string Solid8(int W, int H, uint16_t Colour) {
  return fixtures::BuildRle8Picture(W, H, 0, 0, {0, Colour},
                                    std::vector<uint8_t>(static_cast<size_t>(W) * H, 1));
}

// Get passes the stored request by reference, so hints written by the cache stay in Requests for
// later calls. The requests hold a bare pointer to Archive, which must outlive their use.
class CachePicturesTest : public ::testing::Test {
 protected:
  // Count entries e000.. of W x H; entry i has colour i + 1.
  void MakeArchive(int Count, int W, int H) {
    std::vector<fixtures::TMrgEntry> entries;
    for (int i = 0; i < Count; ++i) {
      char name[16];
      std::snprintf(name, sizeof name, "e%03d", i);
      entries.push_back({name, Solid8(W, H, static_cast<uint16_t>(i + 1))});
    }
    Folder.Write("pic/fx.mrg", std::move(entries));
    Archive = std::make_unique<Twb_MrgFile>("pic\\fx.mrg");
    Requests.assign(static_cast<size_t>(Count), PictureRequest{});
    for (int i = 0; i < Count; ++i)
      Requests[i] = PictureRequest{static_cast<uint32_t>(1000 + i), Archive.get(), i, 0};
  }
  Twb_Mem8bit* Get(int i) { return Cache.GetPicture(Requests[i]); }

  TPictureDataFolder Folder;
  std::unique_ptr<Twb_MrgFile> Archive;
  std::vector<PictureRequest> Requests;
  Twb_CachePictures Cache;
};

TEST_F(CachePicturesTest, DecodesOnceAndFindsAgainThroughTheHint) {
  MakeArchive(3, 4, 2);
  Cache.SetBudget(1 << 20);
  Twb_Mem8bit* a = Get(0);
  ASSERT_EQ(a->Width, 4);
  EXPECT_EQ(a->At(3, 1), 1);
  // Slots count from 1, which leaves 0 to mean none in hints, Head and Tail.
  EXPECT_EQ(Requests[0].Hint, 1);
  EXPECT_EQ(Cache.UsedBytes(), 4 * 2 * 2);
  Get(1);
  EXPECT_EQ(Get(0), a);
  EXPECT_EQ(Cache.Head(), Requests[0].Hint);
  EXPECT_EQ(Cache.Count(), 2);
}

TEST_F(CachePicturesTest, StaleHintFallsBackToTheListAndIsCorrected) {
  MakeArchive(3, 2, 2);
  Cache.SetBudget(1 << 20);
  Get(0);
  Get(1);
  PictureRequest stale = Requests[0];
  stale.Hint = Requests[1].Hint;  // names the slot of another key
  Twb_Mem8bit* p = Cache.GetPicture(stale);
  // The key decides, not the hint: slot 2 holds key 1001, so the list is searched for key 1000 and
  // its slot 1 is written back.
  EXPECT_EQ(stale.Hint, Requests[0].Hint);
  EXPECT_EQ(p->At(0, 0), 1);
  EXPECT_EQ(Cache.Count(), 2);
}

TEST_F(CachePicturesTest, RequestingTheLeastRecentlyUsedMakesItHead) {
  MakeArchive(3, 2, 2);
  Cache.SetBudget(1 << 20);
  Get(0);
  Get(1);
  Get(2);
  EXPECT_EQ(Cache.Tail(), Requests[0].Hint);
  Get(0);
  EXPECT_EQ(Cache.Head(), Requests[0].Hint);
  EXPECT_EQ(Cache.Tail(), Requests[1].Hint);
}

TEST_F(CachePicturesTest, NinthFullScreenPictureEvictsTheFirstUnderEightMiB) {
  MakeArchive(9, 800, 600);
  Cache.SetBudget(8388608);
  for (int i = 0; i < 8; ++i) Get(i);
  EXPECT_EQ(Cache.Count(), 8);
  EXPECT_EQ(Cache.UsedBytes(), 8 * 960000);
  const int first = Requests[0].Hint;
  // Each picture takes 800 * 600 * 2 = 960000 bytes. Eight make 7680000; a ninth would make
  // 8640000, above 8388608, so the tail goes.
  Get(8);
  EXPECT_EQ(Cache.Count(), 8);
  EXPECT_EQ(Cache.SlotPicture(first), nullptr);
  EXPECT_EQ(Cache.Tail(), Requests[1].Hint);
  EXPECT_EQ(Cache.UsedBytes(), 8 * 960000);
}

TEST_F(CachePicturesTest, The301stKeyReusesTheTailSlotAndItsPicture) {
  MakeArchive(301, 1, 1);
  Cache.SetBudget(1 << 20);
  for (int i = 0; i < 300; ++i) Get(i);
  const int tail = Cache.Tail();
  EXPECT_EQ(tail, Requests[0].Hint);
  const Twb_Mem8bit* object = Cache.SlotPicture(tail);
  // 300 pictures of 2 bytes stay far below the budget, so only the slot count forces this reuse.
  // The old picture's bytes are taken off the total, which stays at 600.
  Twb_Mem8bit* p = Get(300);
  EXPECT_EQ(Requests[300].Hint, tail);
  EXPECT_EQ(p, object);
  EXPECT_EQ(p->At(0, 0), 301);
  EXPECT_EQ(Cache.Head(), tail);
  EXPECT_EQ(Cache.Tail(), Requests[1].Hint);
  EXPECT_EQ(Cache.UsedBytes(), 300 * 2);
}

TEST_F(CachePicturesTest, SmallerBudgetEvictsAtOnceAndClearKeepsTheBudget) {
  MakeArchive(4, 10, 10);  // 200 bytes each
  Cache.SetBudget(1000);
  for (int i = 0; i < 4; ++i) Get(i);
  // 800 bytes drop to 600 and then to 400, the first total within 450, so e002 becomes the tail.
  Cache.SetBudget(450);
  EXPECT_EQ(Cache.Count(), 2);
  EXPECT_EQ(Cache.Tail(), Requests[2].Hint);
  Cache.Clear();
  EXPECT_EQ(Cache.Count(), 0);
  EXPECT_EQ(Cache.UsedBytes(), 0);
  EXPECT_EQ(Cache.Head(), 0);
  EXPECT_EQ(Cache.Tail(), 0);
  EXPECT_EQ(Cache.Budget(), 450);
}

TEST_F(CachePicturesTest, PictureLargerThanTheBudgetIsNotFreedBeforeItIsUsed) {
  MakeArchive(2, 20, 20);  // 800 bytes each
  Cache.SetBudget(500);
  // 800 bytes exceed the budget even alone; the picture just requested is spared because the
  // caller is about to use the pointer.
  Twb_Mem8bit* p = Get(0);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->At(19, 19), 1);  // still alive (ASan would catch a freed one)
  Twb_Mem8bit* q = Get(1);      // the next miss lets the first go
  EXPECT_EQ(q->At(0, 0), 2);
  EXPECT_EQ(Cache.Count(), 1);
}

TEST_F(CachePicturesTest, NothingLeftToEvictIsLogged) {
  TLogCapture log;
  // An empty cache uses 0 bytes, which is above -1, so eviction is asked for with no tail to take.
  Cache.SetBudget(-1);
  EXPECT_TRUE(log.Contains("least used picture error !"));
}

TEST_F(CachePicturesTest, DamagedEntryGivesAnEmptyPictureAndNoStalePixels) {
  Folder.Write("pic/fx.mrg", {{"a", Solid8(2, 2, 7)}, {"b", "\x05\x00"}});
  Twb_MrgFile archive("pic\\fx.mrg");
  TLogCapture log;
  Twb_CachePictures cache;
  cache.SetBudget(1 << 20);
  // Fill every slot so that the damaged entry is loaded into a reused slot.
  PictureRequest good{1, &archive, 0, 0};
  for (uint32_t k = 1; k <= Twb_CachePictures::kSlotCount; ++k) {
    // The same entry under different keys fills separate slots, since identity is the key alone.
    // The hint is reset so that each key starts as a new request.
    good.Key = k;
    good.Hint = 0;
    cache.GetPicture(good);
  }
  PictureRequest bad{999, &archive, 1, 0};
  Twb_Mem8bit* p = cache.GetPicture(bad);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->Width, 0);
  EXPECT_EQ(p->Pixels, nullptr);
  EXPECT_FALSE(log.Lines.empty());
  PictureRequest none{1000, nullptr, 0, 0};
  EXPECT_EQ(cache.GetPicture(none)->Width, 0);
}

TEST(LastCharPosTest, Table) {
  // Positions count from 1 and 0 means not found: in the first case the last backslash is the 6th
  // character.
  const struct {
    char Ch;
    std::string S;
    int Want;
  } cases[] = {
      {'\\', "pic\\a\\b", 6},
      {'.', "nodot", 0},
      {'x', "abcx", 4},
      {'a', "", 0},
      {'z', std::string(254, 'a') + "z", 255},
      {'z', std::string(255, 'a') + "z", 0},  // past the first 255 characters
  };
  for (const auto& c : cases) EXPECT_EQ(LastCharPos(c.Ch, c.S), c.Want) << c.S;
}

}  // namespace
